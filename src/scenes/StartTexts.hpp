#pragma once
#include "engine/World.hpp"

namespace zb::scenes {

// The start scene's language binder and the labels it fills, over the age gate and the loader
// already built.
void buildStartTexts(World& world);

}  // namespace zb::scenes

#pragma once
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb::scenes {

// The menu's language binder `XMLParser` on `binder` and the label sets it fills, over the
// screens already built.
void buildMenuLanguage(World& world, GameObject& binder);

}  // namespace zb::scenes

#pragma once
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb::scenes {

// The battle's language binders and the label sets they fill, over the screens already built.
void buildBattleTexts(World& world, GameObject& nivoBroj);

}  // namespace zb::scenes

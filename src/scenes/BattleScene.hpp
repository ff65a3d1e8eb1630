#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// Scene 2: one level's battle with its panel, wave, screens and dialogs, wired together.
void buildBattle(World& world);
// Scene 3: the intermediate scene between menu and battle.
void buildIntermediate(World& world);
// Scene 1 until the menu exists: says so and leads back into the battle.
void buildMenuPlaceholder(World& world);

}  // namespace zb::scenes

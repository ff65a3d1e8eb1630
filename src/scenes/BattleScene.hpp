#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// Scene 2: one level's battle with its panel, wave, screens and dialogs, wired together.
void buildBattle(World& world);
// Scene 3: the intermediate scene between menu and battle.
void buildIntermediate(World& world);

}  // namespace zb::scenes

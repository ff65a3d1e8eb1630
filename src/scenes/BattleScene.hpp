#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// Scene 2: one level's battle with its panel, wave, screens and dialogs, wired together.
void buildBattleScene(World& world);

}  // namespace zb::scenes

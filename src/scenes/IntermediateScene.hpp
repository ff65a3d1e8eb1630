#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// Scene 3: the intermediate scene between menu and battle.
void buildIntermediateScene(World& world);

}  // namespace zb::scenes

#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// Scene 0: the objects that live for the whole process and the start screen.
void buildStartScene(World& world);

}  // namespace zb::scenes

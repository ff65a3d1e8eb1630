#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// The objects of the start scene that live for the whole process: the sound manager on
// "HolderZvuci" with its sources, and the host bridge "VideoReklame".
void buildPersistentObjects(World& world);

}  // namespace zb::scenes

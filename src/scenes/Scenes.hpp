#pragma once
#include <optional>

namespace zb {
class World;
}

namespace zb::scenes {

// Builds the objects of a scene of the scene table into the world.
void build(World& world, int scene);
// Loads the first scene: the start scene, or the one asked for on the command line.
void boot(World& world, std::optional<int> scene);

}  // namespace zb::scenes

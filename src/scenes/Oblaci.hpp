#pragma once

namespace zb {
class GameObject;
class World;
}  // namespace zb

namespace zb::scenes {

// The inactive cloud transition "oblaci" a scene leaves through; it covers everything.
GameObject& buildOblaci(World& world);

}  // namespace zb::scenes

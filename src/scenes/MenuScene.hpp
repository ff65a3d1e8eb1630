#pragma once

namespace zb {
class World;
}

namespace zb::scenes {

// The menu scene: `KontrolaSve` with the background and one screen per menu state, the
// inactive clouds "oblaci" and the menu's tune.
void buildMenuScene(World& world);

}  // namespace zb::scenes

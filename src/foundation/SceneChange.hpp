#pragma once
#include <optional>

#include "foundation/MenuState.hpp"

namespace zb {

class GameObject;

// Whether the screen is already leaving through `oblaci`: a later choice then changes nothing.
bool leavingThroughClouds(const GameObject* oblaci);

// Leaves the current scene through its cloud transition `oblaci`: once the clouds have closed,
// the intermediate scene loads `scene`; a second call while they close does nothing.
// `menuState`, when given, is the menu state shown when the menu is entered next; without it
// the last one stored in this process stays.
void leaveThroughClouds(GameObject* oblaci, int scene,
                        std::optional<MenuState> menuState = std::nullopt);

}  // namespace zb

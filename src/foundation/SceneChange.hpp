#pragma once
#include <optional>

namespace zb {

class GameObject;

// Leaves the current scene through its cloud transition `oblaci`: once the clouds have closed,
// the intermediate scene loads `scene`. `menuState`, when given, is the menu state shown when the
// menu is entered next; without it the last one stored in this process stays.
void leaveThroughClouds(GameObject* oblaci, int scene, std::optional<int> menuState = std::nullopt);

}  // namespace zb

/*
 * Turns key releases into queued taps on named buttons. Bindings are tried in order, and one whose
 * button is absent or covered is passed over, so a later binding for the same key can still act.
 */
#include "foundation/KeyboardTaps.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb {

bool KeyboardTaps::tapPoint(const World& world, const GameObject& button, Vec2& point) {
    if (!button.touchTarget() || !button.activeInHierarchy()) return false;
    point = world.camera().worldToScreen(world.touchRect(button).centre);
    // Another object in front makes this false, although point has already been written.
    return world.raycast(point) == &button;
}

void KeyboardTaps::frame() {
    Input& input = world().input();
    if (input.keysReleased.empty()) return;
    for (const Binding& b : Bindings) {
        bool pressed = false;
        for (const std::string& key : b.keys) pressed = pressed || input.keyReleased(key);
        if (!pressed) continue;
        GameObject* button = find(b.button);
        Vec2 point;
        if (button && tapPoint(world(), *button, point)) {
            input.queueTap(point);
            return;  // one tap at a time, as with one finger
        }
    }
}

}  // namespace zb

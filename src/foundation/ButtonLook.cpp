/*
 * Equips a button for pressing: a touch area of the given size and a clip that shrinks it to 0.88
 * of its scale.
 */
#include "foundation/ButtonLook.hpp"

#include "engine/GameObject.hpp"

namespace zb {

Clip ButtonLook::dugmeScale() {
    Clip clip;
    clip.name = "DugmeScale";
    clip.duration = 0.12f;
    clip.track(Clip::Channel::Scale, {{0.0f, 1.0f}, {0.12f, 0.88f}});
    return clip;
}

void ButtonLook::makeButton(GameObject& button, float width, float height) {
    button.addTouchTarget({width, height});
    button.addAnimation().add(dugmeScale());
}

}  // namespace zb

/*
 * Lets the keyboard walk over the buttons that can be tapped at this moment. Each frame with a key
 * or a visible ring collects the buttons afresh, finds the focused one by id, moves the focus,
 * queues a tap if asked and then fits the ring around the button. Only the id outlives the frame,
 * so a button that has gone is simply not found.
 */
#include "foundation/FocusRing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/KeyboardTaps.hpp"

namespace zb {

namespace {
constexpr float kSameRow = 0.6f;   // world units: centres this close in height share a row
constexpr float kPadding = 0.18f;  // the ring stands this far outside the button
}  // namespace

std::vector<GameObject*> FocusRing::Buttons() const {
    const Camera& camera = world().camera();
    float viewWidth = 2 * camera.halfWidth(), viewHeight = 2 * camera.viewHalfHeight();
    std::vector<GameObject*> out;
    for (const auto& o : world().objects()) {
        const TouchTarget* t = o->touchTarget();
        if (!t || !t->enabled || !o->activeInHierarchy()) continue;
        Rect r = world().touchRect(*o);
        // A veil over the whole screen takes taps but is no button.
        if (r.size.x >= viewWidth * 0.9f && r.size.y >= viewHeight * 0.9f) continue;
        Vec2 point;
        if (KeyboardTaps::tapPoint(world(), *o, point) && camera.insideViewport(point))
            out.push_back(o.get());
    }
    std::stable_sort(out.begin(), out.end(), [this](GameObject* a, GameObject* b) {
        Vec2 pa = world().touchRect(*a).centre, pb = world().touchRect(*b).centre;
        if (std::abs(pa.y - pb.y) > kSameRow) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

void FocusRing::hide() {
    // focused_ stays, so the next key moves on from the last button if it is still on the screen.
    shown_ = false;
    if (Prsten) Prsten->setActive(false);
}

void FocusRing::frame() {
    Input& input = world().input();
    if (input.touchBegan && !input.tapQueued()) {
        // A finger or the mouse took over.
        hide();
        return;
    }
    bool next = input.keyReleased("Tab") || input.keyReleased("Right") || input.keyReleased("Down");
    bool previous = input.keyReleased("Left") || input.keyReleased("Up");
    bool press = input.keyReleased("Return") || input.keyReleased("Keypad Enter") ||
                 input.keyReleased("Space");
    // A visible ring goes on even without a key, so it follows a button that moves and hides when
    // the button goes.
    if (!next && !previous && !press && !shown_) return;

    std::vector<GameObject*> buttons = Buttons();
    auto at = std::find_if(buttons.begin(), buttons.end(),
                           [this](GameObject* b) { return b->id() == focused_; });
    int index = at == buttons.end() ? -1 : static_cast<int>(at - buttons.begin());
    int count = static_cast<int>(buttons.size());
    if (count == 0) {
        hide();
        return;
    }
    // Not found is -1, so the first forward key lands on button 0 and the first backward key on
    // the last; both wrap at the ends.
    if (next) index = (index + 1) % count;
    if (previous) index = index <= 0 ? count - 1 : index - 1;
    if (next || previous) shown_ = true;
    if (!shown_ || index < 0) {
        // The screen changed under the ring: it waits for the next key.
        hide();
        return;
    }
    GameObject& button = *buttons[static_cast<size_t>(index)];
    focused_ = button.id();
    // Comes after the move, so Tab and Enter released in the same frame tap the newly focused
    // button.
    if (press) {
        Vec2 point;
        if (KeyboardTaps::tapPoint(world(), button, point)) input.queueTap(point);
    }
    // Without a ring object the keys still move the focus and tap.
    if (!Prsten) return;
    Rect r = world().touchRect(button);
    Prsten->setActive(true);
    Prsten->localPosition = {r.centre.x, r.centre.y, Prsten->localPosition.z};
    Vec2 size{r.size.x + 2 * kPadding, r.size.y + 2 * kPadding};
    if (Sprite* s = Prsten->sprite()) s->size = size;
    // Four sides, when the ring is made of them: top, bottom, left, right.
    const auto& sides = Prsten->children();
    if (sides.size() != 4) return;
    for (size_t i = 0; i < 4; ++i) {
        Sprite* s = sides[i]->sprite();
        if (!s) continue;
        // The thickness is read from the side that is written back unchanged, so it does not grow
        // from frame to frame. The length gets one thickness more to close the corners: a 2 x 1
        // button with sides 0.1 thick has a top side 2.46 long, centred 0.68 above the middle.
        float thickness = i < 2 ? s->size.y : s->size.x;
        bool horizontal = i < 2;
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        if (horizontal) {
            s->size = {size.x + thickness, thickness};
            sides[i]->localPosition = {0, sign * size.y / 2, 0};
        } else {
            s->size = {thickness, size.y + thickness};
            sides[i]->localPosition = {-sign * size.x / 2, 0, 0};
        }
    }
}

}  // namespace zb

#include "foundation/FocusRing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/World.hpp"
#include "foundation/FocusStrip.hpp"
#include "foundation/KeyboardTaps.hpp"

namespace zb {

namespace {
constexpr float kSameRow = 0.6f;   // world units: centres this close in height share a row
constexpr float kPadding = 0.18f;  // the ring stands this far outside the button
constexpr float kGap = 0.04f;      // and at least this far from a caption it would cover
constexpr float kAcross = 2.5f;    // an arrow prefers what lies straight ahead by this much

bool below(const GameObject& o, const GameObject* root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

// Roughly where a label's text is drawn: its em box, as wide as its letters would run.
struct Box {
    float left, right, bottom, top;
};
Box textBox(const GameObject& o) {
    const Label& l = *o.label();
    Vec3 p = o.position();
    Vec2 scale = o.lossyScale();
    size_t letters = 0;
    for (unsigned char c : l.text) letters += (c & 0xC0) != 0x80;
    float w = 0.5f * l.size * scale.x * static_cast<float>(letters);
    if (l.fit.x > 0) w = std::min(w, l.fit.x * scale.x);
    if (l.maxWidth > 0) w = std::min(w, l.maxWidth * scale.x);
    float h = 0.8f * l.size * scale.y;
    float left = l.align == Label::Align::Left    ? p.x
                 : l.align == Label::Align::Right ? p.x - w
                                                  : p.x - w / 2;
    return {left, left + w, p.y - h / 2, p.y + h / 2};
}
}  // namespace

std::vector<FocusStrip*> FocusRing::strips() const {
    std::vector<FocusStrip*> out;
    for (const auto& o : world().objects()) {
        if (o->behaviours().empty() || !o->activeInHierarchy()) continue;
        for (const auto& b : o->behaviours())
            if (auto* s = dynamic_cast<FocusStrip*>(b.get()); s && b->isActiveAndEnabled())
                out.push_back(s);
    }
    return out;
}

FocusStrip* FocusRing::stripOf(const GameObject& button,
                               const std::vector<FocusStrip*>& all) const {
    for (FocusStrip* s : all)
        if (below(button, s->focusStripRoot())) return s;
    return nullptr;
}

bool FocusRing::hasTextField() const {
    for (const auto& o : world().objects())
        if (o->textField() && o->activeInHierarchy()) return true;
    return false;
}

std::vector<GameObject*> FocusRing::Buttons() const {
    const Camera& camera = world().camera();
    float viewWidth = 2 * camera.halfWidth(), viewHeight = 2 * camera.viewHalfHeight();
    std::vector<FocusStrip*> all = strips();
    std::vector<GameObject*> out;
    for (FocusStrip* s : all)
        for (GameObject* b : s->focusStripButtons())
            if (b && b->activeInHierarchy() && b->touchTarget() && b->touchTarget()->enabled)
                out.push_back(b);
    const auto strip = static_cast<std::ptrdiff_t>(out.size());
    for (const auto& o : world().objects()) {
        const TouchTarget* t = o->touchTarget();
        if (!t || !t->enabled || !o->activeInHierarchy()) continue;
        if (stripOf(*o, all)) continue;
        Rect r = world().touchRect(*o);
        // A veil over the whole screen takes taps but is no button.
        if (r.size.x >= viewWidth * 0.9f && r.size.y >= viewHeight * 0.9f) continue;
        Vec2 point;
        if (KeyboardTaps::tapPoint(world(), *o, point) && camera.insideViewport(point))
            out.push_back(o.get());
    }
    std::stable_sort(out.begin() + strip, out.end(), [this](GameObject* a, GameObject* b) {
        Vec2 pa = world().touchRect(*a).centre, pb = world().touchRect(*b).centre;
        if (std::abs(pa.y - pb.y) > kSameRow) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

int FocusRing::inDirection(const std::vector<GameObject*>& buttons, int from, Vec2 d) const {
    const GameObject& a = *buttons[static_cast<size_t>(from)];
    std::vector<FocusStrip*> all = strips();
    // Along a strip an arrow steps to its neighbour, whatever the strip's winding.
    if (FocusStrip* s = stripOf(a, all); s && d.y == 0) {
        int j = from + (d.x > 0 ? 1 : -1);
        bool inside = j >= 0 && j < static_cast<int>(buttons.size());
        return inside && stripOf(*buttons[static_cast<size_t>(j)], all) == s ? j : -1;
    }
    Vec2 p = world().touchRect(a).centre;
    int best = -1;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t j = 0; j < buttons.size(); ++j) {
        if (static_cast<int>(j) == from) continue;
        Vec2 q = world().touchRect(*buttons[j]).centre;
        float dx = q.x - p.x, dy = q.y - p.y;
        float along = dx * d.x + dy * d.y;
        float across = std::abs(dx * d.y - dy * d.x);
        if (along <= 0.05f) continue;
        float cost = along + kAcross * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = static_cast<int>(j);
        }
    }
    return best;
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
    // Where there are text fields, Tab goes from one to the next (the screen does that).
    bool fields = (input.keyReleased("Tab") || input.keyReleased("Shift+Tab")) && hasTextField();
    bool tab = !fields && input.keyReleased("Tab");
    bool backTab = !fields && input.keyReleased("Shift+Tab");
    Vec2 arrow{0, 0};
    if (input.keyReleased("Right"))
        arrow = {1, 0};
    else if (input.keyReleased("Left"))
        arrow = {-1, 0};
    else if (input.keyReleased("Up"))
        arrow = {0, 1};
    else if (input.keyReleased("Down"))
        arrow = {0, -1};
    bool onwards = arrow.x > 0 || arrow.y < 0;
    bool moves = tab || backTab || arrow.x != 0 || arrow.y != 0;
    // A space typed into a name is a letter, not a press.
    bool press = input.keyReleased("Return") || input.keyReleased("Keypad Enter") ||
                 (input.keyReleased("Space") && !world().focusedTextField());
    if (!moves && !press && !shown_) return;

    std::vector<GameObject*> buttons = Buttons();
    auto at = std::find_if(buttons.begin(), buttons.end(),
                           [this](GameObject* b) { return b->id() == focused_; });
    int index = at == buttons.end() ? -1 : static_cast<int>(at - buttons.begin());
    int count = static_cast<int>(buttons.size());
    if (count == 0) {
        hide();
        return;
    }
    auto step = [&](bool forward) {
        return forward ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1);
    };
    if (tab || backTab) {
        index = step(tab);
    } else if (moves) {
        int next = index < 0 ? -1 : inDirection(buttons, index, arrow);
        // Nothing further that way: the ring goes round as Tab does.
        index = next >= 0 ? next : step(onwards);
    }
    if (moves) shown_ = true;
    if (!shown_ || index < 0) {
        // The screen changed under the ring: it waits for the next key.
        hide();
        return;
    }
    GameObject& button = *buttons[static_cast<size_t>(index)];
    focused_ = button.id();
    if (moves)
        if (FocusStrip* s = stripOf(button, strips())) s->bringIntoView(button);
    if (press) {
        Vec2 point;
        if (KeyboardTaps::tapPoint(world(), button, point)) input.queueTap(point);
    }
    place(button);
}

Rect FocusRing::ringRect(const GameObject& button, float thickness) const {
    Rect r = world().touchRect(button);
    const float half = thickness / 2;
    float left = r.centre.x - r.size.x / 2 - kPadding, right = r.centre.x + r.size.x / 2 + kPadding;
    float bottom = r.centre.y - r.size.y / 2 - kPadding, top = r.centre.y + r.size.y / 2 + kPadding;
    // A caption beside the button keeps its letters: the ring's side moves in before it.
    for (const auto& o : world().objects()) {
        const Label* l = o->label();
        if (!l || !l->visible || l->text.empty() || !o->activeInHierarchy()) continue;
        if (below(*o, &button) || below(*o, Prsten)) continue;
        Box c = textBox(*o);
        Vec2 middle{(c.left + c.right) / 2, (c.bottom + c.top) / 2};
        if (r.contains(middle)) continue;  // drawn on the button: it goes with it
        if (c.right <= left - half || c.left >= right + half || c.top <= bottom - half ||
            c.bottom >= top + half)
            continue;
        if (middle.y >= r.centre.y + r.size.y / 2)
            top = std::min(top, c.bottom - half - kGap);
        else if (middle.y <= r.centre.y - r.size.y / 2)
            bottom = std::max(bottom, c.top + half + kGap);
        else if (middle.x > r.centre.x)
            right = std::min(right, c.left - half - kGap);
        else
            left = std::max(left, c.right + half + kGap);
    }
    // Never past the button's middle, however close the captions stand.
    top = std::max(top, r.centre.y + r.size.y / 4);
    bottom = std::min(bottom, r.centre.y - r.size.y / 4);
    right = std::max(right, r.centre.x + r.size.x / 4);
    left = std::min(left, r.centre.x - r.size.x / 4);
    // And whole inside the window.
    const Camera& camera = world().camera();
    float w = camera.halfWidth() - half, h = camera.viewHalfHeight() - half;
    float x = camera.position.x, y = camera.position.y;
    left = std::max(left, x - w);
    right = std::min(right, x + w);
    bottom = std::max(bottom, y - h);
    top = std::min(top, y + h);
    return {{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
}

void FocusRing::place(const GameObject& button) {
    if (!Prsten) return;
    const auto& sides = Prsten->children();
    float thickness = 0;
    if (sides.size() == 4 && sides[0]->sprite()) thickness = sides[0]->sprite()->size.y;
    Rect ring = ringRect(button, thickness);
    Prsten->setActive(true);
    Prsten->localPosition = {ring.centre.x, ring.centre.y, Prsten->localPosition.z};
    Vec2 size = ring.size;
    if (Sprite* s = Prsten->sprite()) s->size = size;
    // Four sides, when the ring is made of them: top, bottom, left, right.
    if (sides.size() != 4) return;
    for (size_t i = 0; i < 4; ++i) {
        Sprite* s = sides[i]->sprite();
        if (!s) continue;
        float t = i < 2 ? s->size.y : s->size.x;
        bool horizontal = i < 2;
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        if (horizontal) {
            s->size = {size.x + t, t};
            sides[i]->localPosition = {0, sign * size.y / 2, 0};
        } else {
            s->size = {t, size.y + t};
            sides[i]->localPosition = {-sign * size.x / 2, 0, 0};
        }
    }
}

}  // namespace zb

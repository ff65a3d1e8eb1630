#include "menus/AgeGateTipke.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "menus/NeutralAgeScreen.hpp"

namespace zb {

namespace {
constexpr Color kFocusEdge{93, 184, 240, 255};
constexpr Color kEdge{217, 199, 164, 255};
}  // namespace

void AgeGateTipke::followScreenOrder() {
    // The language lays the fields out in the order it writes a date; the keys follow that.
    std::vector<GameObject*> order = Polja;
    std::stable_sort(order.begin(), order.end(), [](const GameObject* a, const GameObject* b) {
        return a && b && a->localPosition.x < b->localPosition.x;
    });
    if (order == Polja) return;
    Polja = order;
    Prvo = order.front();
    lengths_.clear();
}

void AgeGateTipke::frame() {
    followScreenOrder();
    Input& input = world().input();
    // Keys typed before any field was chosen: the world had no field to give them to.
    if (!world().focusedTextField() && !input.typedText.empty())
        if (GameObject* o = firstToFill(); o && o->textField()) {
            world().focusTextField(o);
            o->textField()->type(input.typedText);
        }
    if (input.keyReleased("Shift+Tab"))
        moveFocus(-1);
    else if (input.keyReleased("Tab"))
        moveFocus(1);
    else
        moveOnWhenFull();
    runTouchLoop();
    moveOnWhenFull();
    // On a keyboard, Enter confirms like the button.
    if (Ekran && input.keyReleased("Return") && Ekran->isActiveAndEnabled()) Ekran->ButtonClicked();
    showFields();
}

GameObject* AgeGateTipke::firstToFill() const {
    for (GameObject* o : Polja) {
        const TextField* f = o ? o->textField() : nullptr;
        if (f && (f->maxLength == 0 || f->text.size() < f->maxLength)) return o;
    }
    return Prvo;
}

void AgeGateTipke::moveFocus(int step) {
    const int n = static_cast<int>(Polja.size());
    if (n == 0) return;
    GameObject* focused = world().focusedTextField();
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (Polja[static_cast<size_t>(i)] == focused) at = i;
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    if (GameObject* o = Polja[static_cast<size_t>(next)]; o && o->textField())
        world().focusTextField(o);
    lengths_.clear();  // a field reached this way is not one that was just filled
}

void AgeGateTipke::moveOnWhenFull() {
    GameObject* focused = world().focusedTextField();
    bool seen = lengths_.size() == Polja.size();
    for (size_t i = 0; i < Polja.size(); ++i) {
        const TextField* f = Polja[i] ? Polja[i]->textField() : nullptr;
        if (!f || Polja[i] != focused || !seen) continue;
        // Its last digit typed just now, as a key or on the pad; a whole date pasted at once
        // stays where it was put.
        bool filledNow =
            f->maxLength > 0 && f->text.size() == f->maxLength && lengths_[i] + 1 == f->maxLength;
        if (!filledNow) continue;
        for (size_t j = i + 1; j < Polja.size(); ++j) {
            const TextField* g = Polja[j] ? Polja[j]->textField() : nullptr;
            if (g && (g->maxLength == 0 || g->text.size() < g->maxLength)) {
                world().focusTextField(Polja[j]);
                break;
            }
        }
        break;
    }
    lengths_.clear();
    for (GameObject* o : Polja)
        lengths_.push_back(o && o->textField() ? o->textField()->text.size() : 0);
}

// Each field shows what was typed; the one taking input has a thick blue edge.
void AgeGateTipke::showFields() {
    for (GameObject* o : Polja) {
        if (!o || !o->textField()) continue;
        for (GameObject* c : o->children())
            if (c->label() && c->name().size() > 5 &&
                c->name().compare(c->name().size() - 5, 5, "Tekst") == 0)
                c->label()->text = o->textField()->text;
        if (Sprite* s = o->sprite()) {
            bool focused = o->textField()->focused;
            s->outlineColor = focused ? kFocusEdge : kEdge;
            s->outlineWidth = focused ? 0.1f : 0.06f;
        }
    }
}

void AgeGateTipke::buttonReleased(const std::string& name) {
    if (name == "AgeConfirmDugme") {
        if (Ekran) Ekran->ButtonClicked();
        return;
    }
    GameObject* focused = world().focusedTextField();
    if (!focused) {
        // No field has the focus: the key goes to the first one still to fill.
        focused = firstToFill();
        if (focused && focused->textField()) world().focusTextField(focused);
        else focused = nullptr;
    }
    if (!focused) return;
    // "Tipka0Dugme" to "Tipka9Dugme".
    if (name.size() == 11 && name.rfind("Tipka", 0) == 0 && name[5] >= '0' && name[5] <= '9')
        focused->textField()->type(std::string(1, name[5]));
    else if (name == "BrisiDugme")
        focused->textField()->erase();
}

}  // namespace zb

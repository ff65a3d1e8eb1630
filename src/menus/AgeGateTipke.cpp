#include "menus/AgeGateTipke.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "menus/NeutralAgeScreen.hpp"

namespace zb {

namespace {
constexpr Color kFocusEdge{93, 184, 240, 255};
constexpr Color kEdge{217, 199, 164, 255};
}  // namespace

void AgeGateTipke::frame() {
    runTouchLoop();
    // On a keyboard, Enter confirms like the button.
    if (Ekran && world().input().keyReleased("Return") && Ekran->isActiveAndEnabled())
        Ekran->ButtonClicked();
    showFields();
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
        focused = Prvo;
        for (GameObject* o : Polja) {
            const TextField* f = o ? o->textField() : nullptr;
            if (f && (f->maxLength == 0 || f->text.size() < f->maxLength)) {
                focused = o;
                break;
            }
        }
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

#pragma once
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

class NeutralAgeScreen;

// The age gate's buttons: the digit pad types into the focused field (for devices with no
// keyboard), "BrisiDugme" erases, "AgeConfirmDugme" confirms. On a keyboard Tab goes from field
// to field, a full field hands on to the next, and typing with none in focus fills the first.
class AgeGateTipke : public TouchScreen {
public:
    NeutralAgeScreen* Ekran = nullptr;
    GameObject* Prvo = nullptr;      // takes the keys when no field has the focus and all are full
    std::vector<GameObject*> Polja;  // the fields, drawn with their text and focus, left to right

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void followScreenOrder();
    void showFields();
    // The first field still to fill, else `Prvo`.
    GameObject* firstToFill() const;
    // Tab and Shift+Tab: the next or the previous field, round; the first with none in focus.
    void moveFocus(int step);
    // A field whose last digit was just typed hands the focus on to the next one still to fill.
    void moveOnWhenFull();
    std::vector<size_t> lengths_;  // each field's length as last seen
};

}  // namespace zb

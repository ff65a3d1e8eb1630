#pragma once
#include <vector>

#include "foundation/TouchScreen.hpp"

namespace zb {

class NeutralAgeScreen;

// The age gate's buttons: the digit pad types into the focused field (for devices with no
// keyboard), "BrisiDugme" erases, "AgeConfirmDugme" confirms.
class AgeGateTipke : public TouchScreen {
public:
    NeutralAgeScreen* Ekran = nullptr;
    GameObject* Prvo = nullptr;      // takes the keys when no field has the focus and all are full
    std::vector<GameObject*> Polja;  // the fields, drawn with their text and focus

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void showFields();
};

}  // namespace zb

#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// A menu screen still to come: "BackDugme" and the back key return to the state `Nazad`.
class ComingScreen : public TouchScreen {
public:
    GameObject* Kontroler = nullptr;  // the object carrying `KontrolaSve`
    int Nazad = 0;                    // the menu state the way back leads to

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void back();
};

}  // namespace zb

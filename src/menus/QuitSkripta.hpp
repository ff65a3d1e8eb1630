#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The menu's quit dialog (menu state 6).
class QuitSkripta : public TouchScreen {
public:
    GameObject* Kontroler = nullptr;  // the object carrying `KontrolaSve`

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void nazad();
};

}  // namespace zb

#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The pause screen's "leave to the menu?" dialog, a child of the pause screen.
class QuitEkranSkripta : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb

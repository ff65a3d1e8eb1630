#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The pause screen's "start the level again?" dialog, a child of the pause screen.
class RestartEkranSkripta : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb

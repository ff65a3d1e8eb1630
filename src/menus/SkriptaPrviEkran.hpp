#pragma once
#include "foundation/MenuState.hpp"
#include "foundation/TouchScreen.hpp"

namespace zb {

// The main menu (menu state 0): play, settings, educators, heroes; the back key asks to quit.
class SkriptaPrviEkran : public TouchScreen {
public:
    GameObject* KontrolaMenijaGame = nullptr;  // the object carrying `KontrolaSve`
    GameObject* SveIkonice = nullptr;          // hidden when the screen starts

    void start() override;
    void frame() override;

protected:
    void buttonReleased(const std::string& name) override;

private:
    void promeni(MenuState state);
};

}  // namespace zb

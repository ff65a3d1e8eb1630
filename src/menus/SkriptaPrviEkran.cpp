/*
 * Turns each main menu button into a menu state and passes it through promeni to the controller
 * object; the back key takes the same path to the quit dialog.
 */
#include "menus/SkriptaPrviEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/MenuState.hpp"

namespace zb {

void SkriptaPrviEkran::start() {
    if (SveIkonice) SveIkonice->setActive(false);
}

void SkriptaPrviEkran::frame() {
    runTouchLoopOrBack([this] { promeni(MenuState::Quit); });
}

void SkriptaPrviEkran::buttonReleased(const std::string& name) {
    // A name that matches no branch leaves the menu state as it is.
    if (name == "PlayDugme")
        promeni(MenuState::MathOptions);
    else if (name == "SettingsDugme")
        promeni(MenuState::Settings);
    else if (name == "EducatorsDugme")
        promeni(MenuState::Educators);
    else if (name == "HeroesDugme")
        promeni(MenuState::Heroes);
    else if (name == "KoIgraDugme")  // the picture of the child playing: someone else plays
        promeni(MenuState::Picker);
}

void SkriptaPrviEkran::promeni(MenuState state) {
    menu::change(KontrolaMenijaGame, state);
}

}  // namespace zb

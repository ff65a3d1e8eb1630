/*
 * Ends the game on a yes, while a no and the back key both go through nazad to the main menu
 * state.
 */
#include "menus/QuitSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/MenuState.hpp"

namespace zb {

void QuitSkripta::frame() {
    runTouchLoopOrBack([this] { nazad(); });
}

void QuitSkripta::buttonReleased(const std::string& name) {
    if (name == "YesQuitDugme")
        world().requestQuit();
    else if (name == "NoQuitDugme")
        nazad();
}

void QuitSkripta::nazad() {
    menu::change(Kontroler, MenuState::Main);
}

}  // namespace zb

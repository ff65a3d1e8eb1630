/*
 * Sends the player back to the menu state Nazad; key and button share one path.
 */
#include "menus/ComingScreen.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb {

void ComingScreen::frame() {
    runTouchLoopOrBack([this] { back(); });
}

void ComingScreen::buttonReleased(const std::string& name) {
    if (name == "BackDugme") back();
}

void ComingScreen::back() {
    // The state travels as text: 0 becomes "0".
    if (Kontroler) Kontroler->send("PromeniStanje", Value(std::to_string(Nazad)));
}

}  // namespace zb

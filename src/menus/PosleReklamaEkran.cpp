/*
 * Has the gameplay controller show its vignette while this dialog is enabled; the button sends
 * "Oziveo" and then hides the dialog.
 */
#include "menus/PosleReklamaEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

void PosleReklamaEkran::enabled() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
}

void PosleReklamaEkran::disabled() {
    // Nothing is sent when the controller cannot be found.
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void PosleReklamaEkran::buttonReleased(const std::string& name) {
    if (name == "OkThanksDugme") {
        send(names::GeneratorJednacine, "Oziveo");
        gameObject().setActive(false);
    }
}

}  // namespace zb

#include "menus/QuitEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void QuitEkranSkripta::frame() {
    if (world().input().takeBackReleased()) {
        buttonReleased("NoQuitDugme");
        return;
    }
    runTouchLoop();
}

void QuitEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesQuitDugme") {
        UcitajSta::UcitajNivo = scenes::Menu;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "NoQuitDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

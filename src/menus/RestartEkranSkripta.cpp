#include "menus/RestartEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void RestartEkranSkripta::frame() {
    if (world().input().takeBackReleased()) {
        buttonReleased("NoRestartDugme");
        return;
    }
    runTouchLoop();
}

void RestartEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesRestartDugme") {
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "NoRestartDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

#include "progress/LevelFailed.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void LevelFailed::buttonReleased(const std::string& name) {
    if (name == "FailedMenuDugme") {
        KontrolaSve::pomStanje = 5;
        UcitajSta::UcitajNivo = scenes::Menu;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "FailedRestartDugme") {
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "TryMoreDugme") {
        send(names::Komunikacija, "PedesetiPredjen");
    }
}

}  // namespace zb

#include "menus/SezdesetiEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void SezdesetiEkran::loaded() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
}

void SezdesetiEkran::disabled() {
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void SezdesetiEkran::buttonReleased(const std::string& name) {
    if (name == "ClearedMenuDugme") {
        KontrolaSve::pomStanje = 0;
        UcitajSta::UcitajNivo = scenes::Menu;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "ClearedRestartDugme") {
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    }
}

}  // namespace zb

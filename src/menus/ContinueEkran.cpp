#include "menus/ContinueEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void ContinueEkran::enabled() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
}

void ContinueEkran::disabled() {
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void ContinueEkran::buttonReleased(const std::string& name) {
    if (name == "ContinueDugme") {
        // Hidden before the next dialog opens, so the vignette stays on behind it.
        gameObject().setActive(false);
        if (WatchEkran) WatchEkran->setActive(true);
        if (DugmeContinue) DugmeContinue->localScale = {1, 1, 1};
    } else if (name == "EndGameDugme") {
        GeneratorJednacine::PrivremenoMrtav = false;
        KontrolaSve::pomStanje = 5;
        UcitajSta::UcitajNivo = scenes::Menu;
        if (Oblaci) Oblaci->setActive(true);
    } else if (name == "RestartDugme") {
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    }
}

}  // namespace zb

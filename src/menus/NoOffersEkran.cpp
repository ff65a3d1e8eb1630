#include "menus/NoOffersEkran.hpp"

#include "engine/GameObject.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"

namespace zb {

void NoOffersEkran::buttonReleased(const std::string& name) {
    if (name == "OkOffersDugme") {
        GeneratorJednacine::PrivremenoMrtav = false;
        KontrolaSve::pomStanje = 5;
        UcitajSta::UcitajNivo = scenes::Menu;
        if (Oblaci) Oblaci->setActive(true);
    }
}

}  // namespace zb

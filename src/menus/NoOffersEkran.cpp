#include "menus/NoOffersEkran.hpp"

#include "engine/GameObject.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void NoOffersEkran::buttonReleased(const std::string& name) {
    if (name == "OkOffersDugme") {
        GeneratorJednacine::PrivremenoMrtav = false;
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Map);
    }
}

}  // namespace zb

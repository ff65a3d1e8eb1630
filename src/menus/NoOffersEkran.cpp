/*
 * Confirming clears `PrivremenoMrtav` in the session before the clouds lead to the menu scene,
 * opened at the map.
 */
#include "menus/NoOffersEkran.hpp"

#include "engine/GameObject.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"
#include "foundation/Session.hpp"

namespace zb {

void NoOffersEkran::buttonReleased(const std::string& name) {
    if (name == "OkOffersDugme") {
        Session::current().PrivremenoMrtav = false;
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Map);
    }
}

}  // namespace zb

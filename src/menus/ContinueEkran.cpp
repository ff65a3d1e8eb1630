/*
 * Turns the battle's vignette on while the dialog is enabled and off when it is disabled, and
 * routes its three buttons. Continuing opens the video dialog, while the other two leave through
 * the clouds.
 */
#include "menus/ContinueEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"
#include "foundation/Session.hpp"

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
        // The session outlives the battle scene, so the flag is cleared before leaving for the
        // map.
        Session::current().PrivremenoMrtav = false;
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Map);
    } else if (name == "RestartDugme") {
        leaveThroughClouds(Oblaci, scenes::Battle);
    }
}

}  // namespace zb

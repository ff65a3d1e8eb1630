/*
 * Sends the gameplay controller UkljuciVinjetu on loading and IskljuciVinjetu on being disabled;
 * its buttons leave through the clouds for the menu or the battle.
 */
#include "menus/SezdesetiEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void SezdesetiEkran::loaded() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
}

void SezdesetiEkran::disabled() {
    // Without a controller to be found, nothing is sent.
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

void SezdesetiEkran::buttonReleased(const std::string& name) {
    if (name == "ClearedMenuDugme") {
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Main);
    } else if (name == "ClearedRestartDugme") {
        leaveThroughClouds(Oblaci, scenes::Battle);
    }
}

}  // namespace zb

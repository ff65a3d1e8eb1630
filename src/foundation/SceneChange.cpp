/*
 * Starts a scene change by storing the target in the Session and activating the cloud object,
 * whose active state doubles as the mark that a choice was made.
 */
#include "foundation/SceneChange.hpp"

#include "engine/GameObject.hpp"
#include "foundation/Session.hpp"

namespace zb {

bool leavingThroughClouds(const GameObject* oblaci) { return oblaci && oblaci->activeSelf(); }

void leaveThroughClouds(GameObject* oblaci, int scene, std::optional<MenuState> menuState) {
    if (leavingThroughClouds(oblaci)) return;  // the first choice wins
    Session& session = Session::current();
    if (menuState) session.pomStanje = menu::number(*menuState);
    session.UcitajNivo = scene;
    if (oblaci) oblaci->setActive(true);
}

}  // namespace zb

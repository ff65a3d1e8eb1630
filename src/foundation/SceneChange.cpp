/*
 * Records the destination in the shared Session before the clouds are activated, so whatever runs
 * from that activation on already finds it.
 */
#include "foundation/SceneChange.hpp"

#include "engine/GameObject.hpp"
#include "foundation/Session.hpp"

namespace zb {

void leaveThroughClouds(GameObject* oblaci, int scene, std::optional<int> menuState) {
    Session& session = Session::current();
    if (menuState) session.pomStanje = *menuState;
    session.UcitajNivo = scene;
    if (oblaci) oblaci->setActive(true);
}

}  // namespace zb

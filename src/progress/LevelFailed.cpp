/*
 * Turns the name of a released button into one action: leaving through the clouds for the map or a
 * new battle, or sending a message to another object.
 */
#include "progress/LevelFailed.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void LevelFailed::buttonReleased(const std::string& name) {
    if (name == "FailedMenuDugme") {
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Map);
    } else if (name == "FailedRestartDugme") {
        leaveThroughClouds(Oblaci, scenes::Battle);
    } else if (name == "TryMoreDugme") {
        send(names::Komunikacija, "PedesetiPredjen");
    }
}

}  // namespace zb

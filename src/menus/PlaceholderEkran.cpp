/*
 * Turns the release of two named buttons into a change to the menu scene or a request to quit;
 * other names do nothing.
 */
#include "menus/PlaceholderEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

void PlaceholderEkran::buttonReleased(const std::string& name) {
    if (name == "PlayDugme") {
        // The label is optional: the scene loads without it.
        if (Status && Status->label()) Status->label()->text = "Let's play!";
        log().info("PlayDugme pressed");
        world().loadScene(scenes::Menu);
    } else if (name == "IzlazDugme") {
        log().info("IzlazDugme pressed");
        world().requestQuit();
    }
}

}  // namespace zb

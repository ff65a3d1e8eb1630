/*
 * Answers the dialog's two buttons: Yes leaves through the clouds to the menu, No has the parent
 * show its dialog again and hides this one.
 */
#include "menus/QuitEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void QuitEkranSkripta::frame() {
    // The back key counts as No.
    runTouchLoopOrBack([this] { buttonReleased("NoQuitDugme"); });
}

void QuitEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesQuitDugme") {
        leaveThroughClouds(Oblaci, scenes::Menu);
    } else if (name == "NoQuitDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

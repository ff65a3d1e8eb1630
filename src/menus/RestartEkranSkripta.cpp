/*
 * Answers the dialog's two buttons: Yes loads the battle scene anew through the clouds, No has the
 * parent show its dialog again and hides this one.
 */
#include "menus/RestartEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void RestartEkranSkripta::frame() {
    // The back key counts as No.
    runTouchLoopOrBack([this] { buttonReleased("NoRestartDugme"); });
}

void RestartEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesRestartDugme") {
        leaveThroughClouds(Oblaci, scenes::Battle);
    } else if (name == "NoRestartDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

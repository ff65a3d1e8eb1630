#include "menus/RestartEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/History.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void RestartEkranSkripta::frame() {
    // The back key counts as No.
    runTouchLoopOrBack([this] { buttonReleased("NoRestartDugme"); });
}

void RestartEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesRestartDugme") {
        // Left unfinished; a second tap while the clouds close is not a second level.
        if (!leavingThroughClouds(Oblaci)) history::level(world(), HistoryStore::LevelOutcome::Left);
        leaveThroughClouds(Oblaci, scenes::Battle);
    } else if (name == "NoRestartDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

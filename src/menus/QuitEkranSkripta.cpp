#include "menus/QuitEkranSkripta.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/History.hpp"
#include "foundation/Names.hpp"
#include "foundation/SceneChange.hpp"

namespace zb {

void QuitEkranSkripta::frame() {
    // The back key counts as No.
    runTouchLoopOrBack([this] { buttonReleased("NoQuitDugme"); });
}

void QuitEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "YesQuitDugme") {
        // Left unfinished; a second tap while the clouds close is not a second level.
        if (!leavingThroughClouds(Oblaci)) history::level(world(), HistoryStore::LevelOutcome::Left);
        leaveThroughClouds(Oblaci, scenes::Menu);
    } else if (name == "NoQuitDugme") {
        if (GameObject* pauza = gameObject().parent()) pauza->send("UpaliMojDialog");
        gameObject().setActive(false);
    }
}

}  // namespace zb

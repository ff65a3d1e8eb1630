#include "scenes/Scenes.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/FocusRing.hpp"
#include "foundation/PrefKeys.hpp"
#include "menus/KontrolaSve.hpp"
#include "presentation/ascpectTest.hpp"
#include "scenes/Build.hpp"
#include "scenes/PersistentObjects.hpp"
#include "scenes/SceneTable.hpp"

namespace zb::scenes {

void build(World& world, int scene) {
    if (const SceneRow* row = findScene(scene)) {
        // Every scene's camera keeps very wide windows to 16:9.
        world.create("MainCamera").add<ascpectTest>();
        // Tab, the arrows and Enter work every screen's buttons; the ring sits under the clouds.
        GameObject& fokus = world.create("Fokus");
        GameObject& prsten = world.create("FokusPrsten", &fokus);
        for (const char* side : {"Gore", "Dole", "Levo", "Desno"})
            build::shape(world, {.name = std::string("FokusIvica") + side, .parent = &prsten,
                                 .size = {0.14f, 0.14f}, .color = {255, 140, 20, 255},
                                 .kind = Sprite::Shape::Rectangle, .layer = 900});
        prsten.setActive(false);
        fokus.add<FocusRing>().Prsten = &prsten;
        row->build(world);
        return;
    }
    world.log().error("no scene " + std::to_string(scene) + " to build");
}

void boot(World& world, std::optional<int> scene) {
    if (!scene || *scene == Start) {
        world.loadSceneNow(Start);
        return;
    }
    // Started in a later scene: the start scene's lasting objects come first, so the
    // scene's behaviours find them when they load.
    buildPersistentObjects(world);
    // The menu writes a first launch's values itself; any other scene started directly finds
    // them written already.
    if (*scene != Menu) KontrolaSve::PrvoPokretanje(world.prefs());
    // The level map chooses the level before a battle; without it a battle started here
    // plays the first one.
    if (*scene != Menu && !world.prefs().has(keys::TrenutniNivo)) world.prefs().setInt(keys::TrenutniNivo, 1);
    world.loadSceneNow(*scene);
}

}  // namespace zb::scenes

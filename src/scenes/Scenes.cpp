#include "scenes/Scenes.hpp"

#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/PlaceholderEkran.hpp"
#include "menus/PlaceholderMeni.hpp"
#include "scenes/Oblaci.hpp"

#include <tuple>
#include "scenes/BattleScene.hpp"
#include "scenes/Build.hpp"
#include "scenes/PersistentObjects.hpp"

namespace zb::scenes {

namespace {

// The meadow with the two heroes and a friendly dinosaur, behind the start screen's buttons.
void backdrop(World& world) {
    build::picture(world, "Pozadina", nullptr, {0, 0, 20}, "art/backgrounds/bg0", -100);
    // Pictures end 16 px below the feet; the feet stand on the path at 756 px.
    auto standing = [&](const char* name, const char* path, float x, bool faceLeft) {
        Vec2 size = build::pictureSize(world, path);
        float bottom = 5.0f - 772.0f / build::kPixelsPerUnit;
        GameObject& o =
            build::picture(world, name, nullptr, {x, bottom + size.y / 2, 10}, path, -50);
        o.sprite()->flipX = faceLeft;
    };
    standing("Decko", "art/heroes/boy", -6.6f, false);
    standing("Devojka", "art/heroes/girl", -4.9f, false);
    standing("Dinosaurus", "art/enemies/dino-triceratops-green", 6.0f, false);
}

void buildStart(World& world) {
    buildPersistentObjects(world);
    backdrop(world);
    auto& screen = world.create("PocetniEkran");
    auto& title =
        build::label(world, "NaslovTekst", &screen, {0, 2.7f, 0}, "Zbirko", 1.9f, build::kInk, 5);
    title.label()->font = "fonts/ZbirkoSans-Bold.ttf";
    title.label()->outlineColor = build::Palette::white;
    title.label()->outlineWidth = 0.1f;
    auto& status = build::label(world, "StatusTekst", &screen, {0, 1.1f, 0},
                                "Math adventures with dinosaurs", 0.62f, build::kInk, 5);
    status.label()->outlineColor = build::Palette::white;
    status.label()->outlineWidth = 0.06f;
    build::button(world, "PlayDugme", &screen, {-2.5f, -3.45f, 0}, {4.2f, 1.6f}, "Play",
                  build::Palette::green)
        .label()
        ->font = "fonts/ZbirkoSans-Bold.ttf";
    build::button(world, "IzlazDugme", &screen, {2.5f, -3.45f, 0}, {4.2f, 1.6f}, "Quit",
                  build::Palette::orange)
        .label()
        ->font = "fonts/ZbirkoSans-Bold.ttf";
    screen.add<PlaceholderEkran>().Status = &status;
}

// The menu scene until the menus exist: the way into the battle.
void buildMenuPlaceholder(World& world) {
    GameObject& oblaci = buildOblaci(world);
    backdrop(world);
    GameObject& screen = world.create("PrivremeniMeni");
    for (auto [name, text, y, size] :
         {std::tuple{"StatusTekst", "The menu and the level map are on their way.", 2.6f, 0.7f},
          std::tuple{"StatusTekst2", "Until then, the battle goes on here.", 1.7f, 0.6f}}) {
        GameObject& l = build::label(world, name, &screen, {0, y, 0}, text, size, build::kInk, 5);
        l.label()->outlineColor = build::Palette::white;
        l.label()->outlineWidth = 0.06f;
    }
    build::button(world, "PlayDugme", &screen, {0, -3.45f, 0}, {5.0f, 1.7f}, "Play",
                  build::Palette::green)
        .label()
        ->font = "fonts/ZbirkoSans-Bold.ttf";
    screen.add<PlaceholderMeni>().Oblaci = &oblaci;
}

void buildPlaceholder(World& world, int scene) {
    backdrop(world);
    build::label(world, "StatusTekst", nullptr, {0, 0, 0},
                 "Scene " + std::to_string(scene) + " is not built yet", 0.7f, build::Palette::ink,
                 5);
}

// The menu's tune plays by itself; the sound manager only sets its volume.
void buildMenuMusic(World& world) {
    AudioSource& music = world.create(names::PozadinskaPrvaScena).addAudio();
    music.clip = world.resources().acquire("sounds/music/menu");
    music.music = music.loop = music.playOnEnable = true;
    music.setVolume(0.0f);
}

}  // namespace

void build(World& world, int scene) {
    switch (scene) {
        case zb::scenes::Start:
            buildStart(world);
            break;
        case zb::scenes::Menu:
            buildMenuPlaceholder(world);
            buildMenuMusic(world);
            break;
        case zb::scenes::Battle:
            buildBattle(world);
            break;
        case zb::scenes::Intermediate:
            buildIntermediate(world);
            break;
        default:
            buildPlaceholder(world, scene);
            break;
    }
}

void boot(World& world, std::optional<int> scene) {
    if (!scene || *scene == Start) {
        world.loadSceneNow(Start);
        return;
    }
    // Started in a later scene: the start scene's lasting objects come first, so the
    // scene's behaviours find them when they load.
    buildPersistentObjects(world);
    // Until the menu runs first, a battle started directly still finds a first launch's values.
    if (*scene == Battle) KontrolaSve::PrvoPokretanje(world.prefs());
    world.loadSceneNow(*scene);
}

}  // namespace zb::scenes

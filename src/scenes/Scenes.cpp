#include "scenes/Scenes.hpp"

#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/PlaceholderEkran.hpp"
#include "scenes/BattleScene.hpp"
#include "scenes/Build.hpp"
#include "scenes/PersistentObjects.hpp"

namespace zb::scenes {

namespace {

void background(World& world, Color sky) {
    build::shape(world, "Nebo", nullptr, {0, 0, 20}, {40, 12}, sky, Sprite::Shape::Rectangle, -100);
    build::shape(world, "Trava", nullptr, {0, -4.2f, 20}, {40, 3.6f}, build::Palette::grass,
                 Sprite::Shape::Rectangle, -99);
}

void buildStart(World& world) {
    buildPersistentObjects(world);
    background(world, build::Palette::sky);
    auto& screen = world.create("PocetniEkran");
    auto& title = build::label(world, "NaslovTekst", &screen, {0, 2.6f, 0}, "Zbirko", 1.6f,
                               build::Palette::ink, 5);
    title.label()->outlineColor = build::Palette::white;
    title.label()->outlineWidth = 0.08f;
    auto& status = build::label(world, "StatusTekst", &screen, {0, 1.0f, 0}, "Math adventures with dinosaurs",
                                0.6f, build::Palette::ink, 5);
    build::button(world, "PlayDugme", &screen, {-2.6f, -1.4f, 0}, {4.2f, 1.6f}, "Play", build::Palette::green);
    build::button(world, "IzlazDugme", &screen, {2.6f, -1.4f, 0}, {4.2f, 1.6f}, "Quit", build::Palette::orange);
    screen.add<PlaceholderEkran>().Status = &status;
}

void buildPlaceholder(World& world, int scene) {
    background(world, build::Palette::sky);
    build::label(world, "StatusTekst", nullptr, {0, 0, 0}, "Scene " + std::to_string(scene) + " is not built yet",
                 0.7f, build::Palette::ink, 5);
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
        case zb::scenes::Start: buildStart(world); break;
        case zb::scenes::Menu:
            buildMenuPlaceholder(world);
            buildMenuMusic(world);
            break;
        case zb::scenes::Battle: buildBattle(world); break;
        case zb::scenes::Intermediate: buildIntermediate(world); break;
        default: buildPlaceholder(world, scene); break;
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

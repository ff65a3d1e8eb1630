#include "scenes/MenuScene.hpp"

#include "engine/Resources.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/NapomenaCuvanje.hpp"
#include "menus/QuitSkripta.hpp"
#include "menus/SkriptaPrviEkran.hpp"
#include "scenes/MenuLanguage.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/MenuTexts.hpp"
#include "scenes/Oblaci.hpp"

namespace zb::scenes {

namespace {

using build::Palette;

// The main menu: one big button to play and three for the grown-up parts, each with a picture.
GameObject& buildMainMenu(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("GlavniMeni");
    look::figures(world, &screen, -7.5f, -5.0f, 7.0f);  // the girl clear of the boy's water gun
    look::title(world, &screen, {0, 3.15f, 0}, 2.1f);
    look::iconButton(world, "PlayDugme", &screen, {0, 0.35f, 0}, {6.6f, 2.4f}, "Play",
                     Palette::green, "ui/play", 1.0f);
    const Vec2 small{4.5f, 1.55f};
    look::iconButton(world, "SettingsDugme", &screen, {-4.9f, -3.55f, 0}, small, "Settings",
                     Palette::blue, "ui/settings", 0.56f);
    look::iconButton(world, "EducatorsDugme", &screen, {0, -3.55f, 0}, small, "Grown-ups",
                     Palette::orange, "ui/educators", 0.56f);
    GameObject& heroes =
        look::iconButton(world, "HeroesDugme", &screen, {4.9f, -3.55f, 0}, small, "Heroes",
                         Palette::blue, "ui/progress-marker-girl", 0.56f);
    // The two heroes' faces are its picture: the boy peeks from behind the girl.
    GameObject& girl = *heroes.child("Ikona");
    girl.localPosition.x += 0.2f;
    GameObject& boy =
        build::picture(world, "Ikona2", &heroes, girl.localPosition + Vec3{-0.5f, 0, 0},
                       "art/ui/progress-marker-boy", look::kScreen);
    boy.sprite()->size = girl.sprite()->size;
    boy.sprite()->order = 4;

    // Shown by no screen yet: kept hidden.
    GameObject& ikonice = world.create("SveIkonice", &screen);
    for (auto [x, icon] : {std::pair{7.4f, "art/ui/music"}, std::pair{8.2f, "art/ui/sound"}})
        build::picture(world, "Ikonica", &ikonice, {x, 4.3f, 0}, icon, look::kScreen, 0.6f);

    auto& skripta = screen.add<SkriptaPrviEkran>();
    skripta.KontrolaMenijaGame = &parts.kontrola;
    skripta.SveIkonice = &ikonice;
    screen.setActive(false);
    return screen;
}

GameObject& buildQuitDialog(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("QuitEkran");
    GameObject& board =
        look::card(world, "QuitKartica", &screen, {0, -0.2f, -2}, {10.4f, 7.0f}, "Leave the game?");
    look::text(world, "QuitTekst", &board, {0, 1.0f, 0}, engleski(texts::KrajPitanje), 0.56f, 9.0f);
    look::iconButton(world, "NoQuitDugme", &board, {-2.35f, -1.35f, 0}, {4.2f, 1.6f}, "Play on",
                     Palette::green, "ui/play");
    look::iconButton(world, "YesQuitDugme", &board, {2.35f, -1.35f, 0}, {4.2f, 1.6f}, "Quit",
                     Palette::orange, "ui/home");
    screen.add<QuitSkripta>().Kontroler = &parts.kontrola;
    screen.setActive(false);
    return screen;
}

// The menu's tune plays by itself; the sound manager only sets its volume.
void buildMenuMusic(World& world) {
    AudioSource& music = world.create(names::PozadinskaPrvaScena).addAudio();
    music.clip = world.resources().acquire("sounds/music/menu");
    music.music = music.loop = music.playOnEnable = true;
    music.setVolume(0.0f);
}

// One row per menu state, in the state table's order: the screen `KontrolaSve` shows for it.
struct MenuScreenRow {
    MenuState state;
    GameObject& (*build)(World&, const MenuParts&);
};

constexpr MenuScreenRow kMenuScreens[] = {
    {MenuState::Main, buildMainMenu},
    {MenuState::Settings, buildSettingsScreen},
    {MenuState::Educators, buildEducatorsScreen},
    {MenuState::Heroes, buildHeroesScreen},
    {MenuState::MathOptions, buildMathOptionsScreen},
    {MenuState::Map, buildMapScreen},
    {MenuState::Quit, buildQuitDialog},
};

// `Ekrani` is indexed by state: every state has its row, in order.
constexpr bool oneRowPerStateInOrder() {
    if (static_cast<int>(std::size(kMenuScreens)) != menu::kStates) return false;
    for (int i = 0; i < menu::kStates; ++i)
        if (menu::number(kMenuScreens[i].state) != i) return false;
    return true;
}
static_assert(oneRowPerStateInOrder());

}  // namespace

void buildMenuScene(World& world) {
    buildMenuMusic(world);
    // Created first, so it sets up the store before any screen loads.
    GameObject& kontrola = world.create("KontrolaSve");
    GameObject& oblaci = buildOblaci(world);
    GameObject& pozadina = look::meadow(world, "Pozadina");
    // The language binder loads before the screens, which it has filled by then.
    GameObject& jezik = world.create("XMLParser");
    MenuParts parts{kontrola, oblaci, &jezik};
    std::vector<GameObject*> ekrani;
    for (const MenuScreenRow& row : kMenuScreens) ekrani.push_back(&row.build(world, parts));
    NapomenaCuvanje::create(world);
    buildMenuLanguage(world, jezik);
    auto& kontrolaSve = kontrola.add<KontrolaSve>();
    kontrolaSve.Pozadina = &pozadina;
    kontrolaSve.Ekrani = ekrani;
}

}  // namespace zb::scenes

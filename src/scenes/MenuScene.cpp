/*
 * Assembles the menu scene: the tune, the controller object, the clouds, the background, one
 * screen for each menu state, the saving note and the language binder. buildMenuScene creates the
 * shared objects first and passes them to the screen builders through MenuParts, so the builders
 * get the same wiring. It walks kMenuScreens in order and hands the collected screens to
 * KontrolaSve, which finds a screen by its state's number. A compile-time check ties the table to
 * those numbers. The main menu and the quit dialog are built here; the other builders are declared
 * in MenuScreens.hpp.
 */
#include "scenes/MenuScene.hpp"

#include "engine/Resources.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/NapomenaCuvanje.hpp"
#include "menus/QuitSkripta.hpp"
#include "menus/SkriptaPrviEkran.hpp"
#include "menus/SlikaDeteta.hpp"
#include "presentation/ScreenEdge.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/ChildPictures.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuLanguage.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/MenuTexts.hpp"
#include "scenes/Oblaci.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;

// The main menu: one big button to play and three for the grown-up parts, each with a picture.
GameObject& buildMainMenu(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("GlavniMeni");
    look::figures(world, &screen, {-7.5f, -5.0f, 7.0f});  // the girl clear of the boy's water gun
    look::title(world, &screen, {0, 3.15f, 0}, 2.1f);
    look::iconButton(world, {.name = "PlayDugme",
                             .parent = &screen,
                             .position = {0, 0.35f, 0},
                             .size = {6.6f, 2.4f},
                             .text = engleski(texts::Igraj),
                             .face = ButtonFace::Green,
                             .icon = "art/ui/play",
                             .textSize = 1.0f});
    // The three lower buttons stand 4.9 apart and are 4.5 wide, which leaves 0.4 between
    // neighbours; a wider button needs wider spacing.
    const Vec2 small{4.5f, 1.55f};
    look::iconButton(world, {.name = "SettingsDugme",
                             .parent = &screen,
                             .position = {-4.9f, -3.55f, 0},
                             .size = small,
                             .text = engleski(texts::Podesavanja),
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/settings",
                             .textSize = 0.56f});
    look::iconButton(world, {.name = "EducatorsDugme",
                             .parent = &screen,
                             .position = {0, -3.55f, 0},
                             .size = small,
                             .text = "Grown-ups",
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/educators",
                             .textSize = 0.56f});
    // The reference is kept because the button's icon is rearranged below to make room for a
    // second face.
    GameObject& heroes = look::iconButton(world, {.name = "HeroesDugme",
                                                  .parent = &screen,
                                                  .position = {4.9f, -3.55f, 0},
                                                  .size = small,
                                                  .text = engleski(texts::Junaci),
                                                  .face = ButtonFace::Blue,
                                                  .icon = "art/ui/progress-marker-girl",
                                                  .textSize = 0.56f});
    // The two heroes' faces are its picture: the boy peeks from behind the girl.
    GameObject& girl = *heroes.child("Ikona");
    // The girl moves before the boy is placed, since his position is taken from hers: she ends 0.2
    // right of the icon's own place and he ends 0.3 left of it. Swapping the steps would leave
    // them 0.7 apart instead of 0.5.
    girl.localPosition.x += 0.2f;
    GameObject& boy = build::picture(world, {.name = "Ikona2",
                                             .parent = &heroes,
                                             .position = girl.localPosition + Vec3{-0.5f, 0, 0},
                                             .path = "art/ui/progress-marker-boy",
                                             .layer = style::layer::Screen});
    // The boy takes the girl's size, so the two faces match whatever size the button gave its
    // icon.
    boy.sprite()->size = girl.sprite()->size;
    boy.sprite()->order = 4;

    // Shown by no screen yet: kept hidden.
    GameObject& ikonice = world.create("SveIkonice", &screen);
    // The two icons stand 0.8 apart on one line and share the name "Ikonica", so a lookup by that
    // name cannot tell them apart.
    for (auto [x, icon] : {std::pair{7.4f, "art/ui/music"}, std::pair{8.2f, "art/ui/sound"}})
        build::picture(world, {.name = "Ikonica",
                               .parent = &ikonice,
                               .position = {x, 4.3f, 0},
                               .path = icon,
                               .layer = style::layer::Screen,
                               .scale = 0.6f});

    // The child playing now, in the corner, while more than one plays here: a tap asks again.
    GameObject& dete = build::shape(world, {.name = "KoIgraDugme",
                                            .parent = &screen,
                                            .position = {7.75f, 3.95f, 0},
                                            .size = {1.7f, 1.7f},
                                            .color = style::withAlpha(style::White, 235),
                                            .kind = Sprite::Shape::Ellipse,
                                            .layer = style::layer::Screen,
                                            .outlineColor = style::Ink,
                                            .outlineWidth = 0.06f});
    // The button gets the same 1.7 by 1.7 as the circle drawn above; change both together, or the
    // tap area and the picture part ways.
    ButtonLook::makeButton(dete, 1.7f, 1.7f);
    GameObject& slika = build::picture(world, {.name = "Slika",
                                               .parent = &dete,
                                               .path = childpictures::path(1),
                                               .layer = style::layer::Screen,
                                               .order = 1});
    // At 1.5 across in a circle of 1.7, the picture leaves a rim of 0.1 around it.
    slika.sprite()->size = {1.5f, 1.5f};
    dete.add<SlikaDeteta>().samoZaViseDece = true;
    // Both directions are 1, matching the positive x and y of the button's position: it belongs to
    // the top right corner.
    auto& edge = dete.add<ScreenEdge>();
    edge.horizontal = 1;
    edge.vertical = 1;

    // The script is given the controller object and the icon group as plain pointers, so both have
    // to live as long as this screen does.
    auto& skripta = screen.add<SkriptaPrviEkran>();
    skripta.KontrolaMenijaGame = &parts.kontrola;
    skripta.SveIkonice = &ikonice;
    screen.setActive(false);
    return screen;
}

// The question and both answers are children of the card, so their positions count from its centre
// and moving the card moves them along. The answers are 4.2 wide and centred 2.35 to either side:
// 0.5 stays free between them, and their outer edges at 4.45 keep within the card's half width of
// 5.2.
GameObject& buildQuitDialog(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("QuitEkran");
    GameObject& board = look::card(world, {.name = "QuitKartica",
                                           .parent = &screen,
                                           .position = {0, -0.2f, -2},
                                           .size = {10.4f, 7.0f},
                                           .title = "Leave the game?"});
    // Wrapping at 9.0 on a card 10.4 wide keeps 0.7 free on each side.
    build::label(world, {.name = "QuitTekst",
                         .parent = &board,
                         .position = {0, 1.0f, 0},
                         .text = engleski(texts::KrajPitanje),
                         .size = 0.56f,
                         .layer = style::layer::Screen,
                         .order = 2,
                         .maxWidth = 9.0f});
    look::iconButton(world, {.name = "NoQuitDugme",
                             .parent = &board,
                             .position = {-2.35f, -1.35f, 0},
                             .size = {4.2f, 1.6f},
                             .text = "Play on",
                             .face = ButtonFace::Green,
                             .icon = "art/ui/play"});
    look::iconButton(world, {.name = "YesQuitDugme",
                             .parent = &board,
                             .position = {2.35f, -1.35f, 0},
                             .size = {4.2f, 1.6f},
                             .text = "Quit",
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home"});
    screen.add<QuitSkripta>().Kontroler = &parts.kontrola;
    screen.setActive(false);
    return screen;
}

// The menu's tune plays by itself; the sound manager only sets its volume.
void buildMenuMusic(World& world) {
    AudioSource& music = world.create(names::PozadinskaPrvaScena).addAudio();
    music.clip = world.resources().acquire("sounds/music/menu");
    music.music = music.loop = music.playOnEnable = true;
    // The tune starts silent: it runs from the moment its object is enabled but is not heard until
    // the volume is raised.
    music.setVolume(0.0f);
}

// One row per menu state, in the state table's order: the screen `KontrolaSve` shows for it.
struct MenuScreenRow {
    MenuState state;
    // Builders share this one signature, which is what lets the scene create the screens in a
    // single loop.
    GameObject& (*build)(World&, const MenuParts&);
};

// A new state needs its row at the index equal to its number; a row left out or misplaced stops
// the build at the static_assert below.
constexpr MenuScreenRow kMenuScreens[] = {
    {MenuState::Main, buildMainMenu},
    {MenuState::Settings, buildSettingsScreen},
    {MenuState::Educators, buildEducatorsScreen},
    {MenuState::Heroes, buildHeroesScreen},
    {MenuState::MathOptions, buildMathOptionsScreen},
    {MenuState::Map, buildMapScreen},
    {MenuState::Quit, buildQuitDialog},
    {MenuState::Report, buildReportScreen},
    {MenuState::Picker, buildPickerScreen},
    {MenuState::Children, buildChildrenScreen},
};

// `Ekrani` is indexed by state: every state has its row, in order.
constexpr bool oneRowPerStateInOrder() {
    // The count is compared first, so the loop cannot read past the end of a table that is too
    // short.
    if (static_cast<int>(std::size(kMenuScreens)) != menu::kStates) return false;
    for (int i = 0; i < menu::kStates; ++i)
        if (menu::number(kMenuScreens[i].state) != i) return false;
    return true;
}
// With the Main and Settings rows swapped, for example, row 0 would hold state 1 and the build
// would fail, instead of the menu opening the wrong screen.
static_assert(oneRowPerStateInOrder());

}  // namespace

void buildMenuScene(World& world) {
    buildMenuMusic(world);
    // Created first, so it sets up the store before any screen loads.
    GameObject& kontrola = world.create("KontrolaSve");
    // The clouds come before the screens because MenuParts holds a reference to them.
    GameObject& oblaci = buildOblaci(world);
    GameObject& pozadina = look::meadow(world, "Pozadina");
    // The language binder loads before the screens, which it has filled by then.
    GameObject& jezik = world.create("XMLParser");
    // The controller object has no KontrolaSve yet, as that is added at the end. A builder may
    // store the object but cannot look up the component while it builds.
    MenuParts parts{kontrola, oblaci, &jezik};
    std::vector<GameObject*> ekrani;
    // Pushing in table order makes ekrani[i] the screen of the state numbered i.
    for (const MenuScreenRow& row : kMenuScreens) ekrani.push_back(&row.build(world, parts));
    NapomenaCuvanje::create(world);
    // This runs after the loop, when the screens' labels already exist to be bound.
    buildMenuLanguage(world, jezik);
    // The controller comes last, so it can be given the finished list of screens.
    auto& kontrolaSve = kontrola.add<KontrolaSve>();
    kontrolaSve.Pozadina = &pozadina;
    kontrolaSve.Ekrani = ekrani;
}

}  // namespace zb::scenes

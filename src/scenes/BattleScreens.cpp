/*
 * Builds the cards a battle can put over the level: the pause menu with its two confirm dialogs,
 * the win and loss screens, the continue offer with the cards behind it, and the boss description.
 * Each builder creates objects in the World, adds the screen's script component and fills the
 * script's pointer fields with the objects it will need. buildBattleScreens runs the builders and
 * hands back the five entry screens; the other cards are reached through the script fields. Every
 * screen is left inactive, so building them shows nothing. The scripts keep plain pointers, so the
 * objects, and the oblaci object passed in by the caller, must live as long as the screens do.
 */
#include "scenes/BattleScreens.hpp"

#include "battle/PauzaEkranSkripta.hpp"
#include "foundation/Fonts.hpp"
#include "localization/Vezivanje.hpp"
#include "menus/ContinueEkran.hpp"
#include "menus/NoNetEkran.hpp"
#include "menus/NoOffersEkran.hpp"
#include "menus/OpisEkran.hpp"
#include "menus/PosleReklamaEkran.hpp"
#include "menus/QuitEkranSkripta.hpp"
#include "menus/RestartEkranSkripta.hpp"
#include "menus/SezdesetiEkran.hpp"
#include "menus/WatchEkran.hpp"
#include "progress/LevelCleared.hpp"
#include "progress/LevelFailed.hpp"
#include "scenes/BattleFigures.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
using style::kPixelsPerUnit;

// The pause screen is an empty root with three sibling cards below it: the menu, the quit question
// and the restart question. Because the dialogs hang on the root and not on the menu card, the
// menu can be switched off without taking an open dialog with it. The script on the root receives
// its pointers piece by piece, as the objects come into being.
GameObject& buildPauza(World& world, GameObject& oblaci) {
    const texts::Engleski en(world);
    GameObject& pauza = world.create("PauzaEkran");
    pauza.localPosition = {0, 0, -5};
    auto& skripta = pauza.add<PauzaEkranSkripta>();

    // This is the one card here built without .active = false. Its visibility follows the root, so
    // switching the root on brings up the menu while both dialogs stay off.
    GameObject& meni = look::card(world, {.name = "MojDialog",
                                          .parent = &pauza,
                                          .position = {0, 0, -1.0f},
                                          .size = {10.5f, 7.4f},
                                          .title = en[texts::Pauza],
                                          .layer = style::layer::Screen,
                                          .fitTitle = true,
                                          .aroundPaper = true});
    // The menu is laid out in three rows, at y 1.6, -0.3 and -2.1, with two columns at x -2.4 and
    // 2.4 below this wide button. The four smaller buttons give no size and take the default of
    // the icon button, so a change to that default moves their edges here too.
    look::iconButton(world, {.name = "ResumeDugme",
                             .parent = &meni,
                             .position = {0, 1.6f, 0},
                             .size = {6.4f, 1.6f},
                             .text = en[texts::Nastavi],
                             .face = ButtonFace::Green,
                             .icon = "art/ui/play",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    // Buttons get no click action in these builders, just a name. Names also serve for lookup, as
    // the child calls in buildOpis show, and are unique at best within one parent: another
    // RestartDugme sits on the continue offer. Search for the string before renaming a button.
    look::iconButton(world, {.name = "RestartDugme",
                             .parent = &meni,
                             .position = {-2.4f, -0.3f, 0},
                             .text = en[texts::Ispocetka],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/restart",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    look::iconButton(world, {.name = "MenuDugme",
                             .parent = &meni,
                             .position = {2.4f, -0.3f, 0},
                             .text = en[texts::Meni],
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/home",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    // The music and sound buttons are kept in references, unlike the other three, because the off
    // marks are built onto them further down.
    GameObject& music = look::iconButton(world, {.name = "MusicDugme",
                                                 .parent = &meni,
                                                 .position = {-2.4f, -2.1f, 0},
                                                 .text = en[texts::Muzika],
                                                 .face = ButtonFace::Blue,
                                                 .icon = "art/ui/music",
                                                 .layer = style::layer::Screen,
                                                 .layout = look::IconLayout::LeftDialog});
    GameObject& sound = look::iconButton(world, {.name = "SoundDugme",
                                                 .parent = &meni,
                                                 .position = {2.4f, -2.1f, 0},
                                                 .text = en[texts::Zvuci],
                                                 .face = ButtonFace::Blue,
                                                 .icon = "art/ui/sound",
                                                 .layer = style::layer::Screen,
                                                 .layout = look::IconLayout::LeftDialog});
    // A timed level's clock, under the menu: the seconds left stay in sight while paused.
    GameObject& sat = world.create("SatPauza", &meni);
    // The menu card is 7.4 high, so its lower edge lies near y -3.7. The clock's background is 0.8
    // high and centred at -4.42, which puts its top at -4.02 and leaves a gap of about 0.3 under
    // the card. A taller card needs a lower clock.
    sat.localPosition = {0, -4.42f, 0};
    // The background runs from x -1.3 to 2.0 (centre 0.35, width 3.3), and its corner radius of
    // half the height makes the ends fully round. The orders 3, 4 and 5 stack background, digits
    // and clock picture, so the picture at x -1.45 lies over the left end instead of being cut by
    // it.
    build::shape(world, {.name = "SatPozadina",
                         .parent = &sat,
                         .position = {0.35f, 0, 0},
                         .size = {3.3f, 0.8f},
                         .color = {255, 246, 224, 255},
                         .layer = style::layer::Screen,
                         .order = 3,
                         .cornerRadius = 0.4f,
                         .outlineColor = style::Ink,
                         .outlineWidth = 0.055f});
    build::picture(world, {.name = "Sat",
                           .parent = &sat,
                           .position = {-1.45f, 0.02f, 0},
                           .path = "art/ui/clock",
                           .layer = style::layer::Screen,
                           .order = 5,
                           .scale = 0.46f});
    // The text is a placeholder in the widest form the label was laid out for. It sits at x 0.55,
    // right of the background's centre, to leave room for the clock picture.
    GameObject& satTekst = build::label(world, {.name = "SatPauzaTekst",
                                                .parent = &sat,
                                                .position = {0.55f, 0, 0},
                                                .text = "00:00:00",
                                                .layer = style::layer::Screen,
                                                .order = 4,
                                                .font = fonts::Bold});
    // The whole clock group starts hidden, so a level without a time limit shows no clock. The
    // script gets the group for switching it on and, separately, the label for writing the time.
    sat.setActive(false);
    skripta.Sat = &sat;
    skripta.SatTekst = satTekst.label();
    skripta.MojDialog = &meni;
    // offMark creates the mark on the given button and returns it by reference; the script stores
    // the address so that each mark can be switched apart from its button.
    skripta.MuzikaOffIcon = &look::offMark(world, music, style::layer::Screen);
    skripta.ZvuciOffIcon = &look::offMark(world, sound, style::layer::Screen);

    // The dialog shares the menu's position and depth, so it is the Dialog layer that sets it
    // apart from the menu. Everything placed on this card has to use the same layer; a label or
    // button left on Screen would not be sorted with its own card.
    GameObject& quit = look::card(world, {.name = "QuitDialog",
                                          .parent = &pauza,
                                          .position = {0, 0, -1.0f},
                                          .size = {10.5f, 6},
                                          .title = en[texts::Prekid],
                                          .layer = style::layer::Dialog,
                                          .fitTitle = true,
                                          .aroundPaper = true,
                                          .active = false});
    build::label(world, {.name = "Pitanje",
                         .parent = &quit,
                         .position = {0, 0.5f, 0},
                         .text = en[texts::Gubitak],
                         .size = 0.5f,
                         .layer = style::layer::Dialog,
                         .order = 2,
                         .maxWidth = 9.0f});
    build::button(world, {.name = "YesQuitDugme",
                          .parent = &quit,
                          .position = {-2.4f, -1.5f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Da],
                          .face = ButtonFace::Orange,
                          .layer = style::layer::Dialog,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "NoQuitDugme",
                          .parent = &quit,
                          .position = {2.4f, -1.5f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Ne],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Dialog,
                          .order = 3,
                          .font = look::kBold});
    // The script is added and given its pointer in one statement, since nothing later in the
    // builder needs it. The restart dialog below is finished the same way.
    quit.add<QuitEkranSkripta>().Oblaci = &oblaci;

    GameObject& restart = look::card(world, {.name = "RestartDialog",
                                             .parent = &pauza,
                                             .position = {0, 0, -1.0f},
                                             .size = {10.5f, 6},
                                             .title = en[texts::IspocetkaPitanje],
                                             .layer = style::layer::Dialog,
                                             .fitTitle = true,
                                             .aroundPaper = true,
                                             .active = false});
    build::label(world, {.name = "Pitanje",
                         .parent = &restart,
                         .position = {0, 0.5f, 0},
                         .text = en[texts::OdPocetka],
                         .size = 0.5f,
                         .layer = style::layer::Dialog,
                         .order = 2,
                         .maxWidth = 9.0f});
    build::button(world, {.name = "YesRestartDugme",
                          .parent = &restart,
                          .position = {-2.4f, -1.5f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::IspocetkaDa],
                          .face = ButtonFace::Orange,
                          .layer = style::layer::Dialog,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "NoRestartDugme",
                          .parent = &restart,
                          .position = {2.4f, -1.5f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::IspocetkaNe],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Dialog,
                          .order = 3,
                          .font = look::kBold});
    restart.add<RestartEkranSkripta>().Oblaci = &oblaci;

    // The dialogs can be linked only now that both exist. The pause script finds them through
    // these two fields, so a dialog added later needs a field and a line of its own here.
    skripta.QuitDialog = &quit;
    skripta.RestartDialog = &restart;
    // The root comes from world.create and not from look::card, so there is no .active setting to
    // pass and it is switched off by hand. The menu card stays active in itself, ready to appear
    // with the root.
    pauza.setActive(false);
    return pauza;
}

// Called by buildCleared alone, which stores the result in its own script. The screen is therefore
// absent from BattleScreens and is reached through LevelCleared::Pobedio50Ekran.
GameObject& buildSezdeseti(World& world, GameObject& oblaci) {
    const texts::Engleski en(world);
    GameObject& ekran = look::card(world, {.name = "SezdesetiEkran",
                                           .position = {0, 0, -5},
                                           .size = {12, 7},
                                           .title = en[texts::Pobeda],
                                           .layer = style::layer::Screen,
                                           .fitTitle = true,
                                           .aroundPaper = true,
                                           .active = false});
    // The message is put together from two texts: zameni takes the sentence and the level count,
    // and the label is given the finished string. Keeping the count as its own text means the
    // sentence does not have to carry the number.
    build::label(world, {.name = "Poruka",
                         .parent = &ekran,
                         .position = {0, 0.9f, 0},
                         .text = vezivanje::zameni(en[texts::SviNivoi], en[texts::BrojNivoa]),
                         .size = 0.65f,
                         .layer = style::layer::Screen,
                         .order = 2});
    build::label(world, {.name = "Poruka2",
                         .parent = &ekran,
                         .position = {0, 0.05f, 0},
                         .text = en[texts::Sampion],
                         .size = 0.65f,
                         .layer = style::layer::Screen,
                         .order = 2});
    // This button and the next have the same names as two buttons on the level cleared card. They
    // stay distinct because their parents differ, so a lookup has to start from the right screen.
    build::button(world, {.name = "ClearedMenuDugme",
                          .parent = &ekran,
                          .position = {-2.6f, -2, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::MeniKraj],
                          .face = ButtonFace::Blue,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "ClearedRestartDugme",
                          .parent = &ekran,
                          .position = {2.6f, -2, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Ponovo],
                          .face = ButtonFace::Orange,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    ekran.add<SezdesetiEkran>().Oblaci = &oblaci;
    return ekran;
}

// Builds the normal win card and, on the way, the separate card from buildSezdeseti. The script is
// added before the stars because the loop writes each star straight into its ZvezdeHolderi array.
GameObject& buildCleared(World& world, GameObject& oblaci) {
    const texts::Engleski en(world);
    GameObject& ekran = look::card(world, {.name = "LevelClearedEkran",
                                           .position = {0, 0, -5},
                                           .size = {13, 8.4f},
                                           .title = en[texts::Bravo],
                                           .layer = style::layer::Screen,
                                           .fitTitle = true,
                                           .aroundPaper = true,
                                           .active = false});
    auto& skripta = ekran.add<LevelCleared>();
    skripta.Oblaci = &oblaci;
    skripta.Pobedio50Ekran = &buildSezdeseti(world, oblaci);
    const float xs[3] = {-2.6f, 0, 2.6f};
    // Each of the three places gets two stars at the same point: a ZvezdaMesto that stays visible,
    // and a ZvezdaN one layer above that starts hidden. Showing the upper star covers the lower
    // one, so a star not earned still leaves its place on the card.
    for (int i = 0; i < 3; ++i) {
        // The middle star is raised by 0.35 to form a shallow arch: the outer two sit at y 0.6 and
        // the middle one at 0.95.
        Vec3 at{xs[i], 0.6f + (i == 1 ? 0.35f : 0.0f), 0};
        figures::star(world,
                      {.name = "ZvezdaMesto",
                       .parent = &ekran,
                       .position = at,
                       .layer = style::layer::Screen},
                      2.2f, true);
        GameObject& zvezda = figures::star(world,
                                           {.name = "Zvezda" + std::to_string(i + 1),
                                            .parent = &ekran,
                                            .position = at,
                                            .layer = style::layer::Screen + 1},
                                           2.2f, false);
        zvezda.setActive(false);
        // Names count from 1 and slots from 0, so Zvezda1 goes to slot 0 and Zvezda3 to slot 2.
        // The script's array must hold at least three entries, and a fourth star would need a
        // larger array as well as a fourth x value.
        skripta.ZvezdeHolderi[static_cast<size_t>(i)] = &zvezda;
    }
    // Three buttons 3.6 wide at x -4, 0 and 4 leave gaps of 0.4 and reach from -5.8 to 5.8, inside
    // the 13 wide card. A wider button has to move its neighbours too.
    look::iconButton(world, {.name = "ClearedMenuDugme",
                             .parent = &ekran,
                             .position = {-4, -2.6f, 0},
                             .size = {3.6f, 1.5f},
                             .text = en[texts::MeniKraj],
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/home",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    look::iconButton(world, {.name = "ClearedRestartDugme",
                             .parent = &ekran,
                             .position = {0, -2.6f, 0},
                             .size = {3.6f, 1.5f},
                             .text = en[texts::Ponovo],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/restart",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    look::iconButton(world, {.name = "ClearedNextDugme",
                             .parent = &ekran,
                             .position = {4, -2.6f, 0},
                             .size = {3.6f, 1.5f},
                             .text = en[texts::Dalje],
                             .face = ButtonFace::Green,
                             .icon = "art/ui/next",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    return ekran;
}

// The plain loss card: one message and two buttons, with a script that needs no pointer but
// oblaci. The offer to continue is a separate screen, made in buildContinue.
GameObject& buildFailed(World& world, GameObject& oblaci) {
    const texts::Engleski en(world);
    GameObject& ekran = look::card(world, {.name = "LevelFailedEkran",
                                           .position = {0, 0, -5},
                                           .size = {12, 7.2f},
                                           .title = en[texts::Joj],
                                           .layer = style::layer::Screen,
                                           .fitTitle = true,
                                           .aroundPaper = true,
                                           .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &ekran,
                         .position = {0, 0.7f, 0},
                         .text = en[texts::Stigli],
                         .size = 0.65f,
                         .layer = style::layer::Screen,
                         .order = 2});
    // The two buttons are 4.8 wide at x -2.7 and 2.7, so a gap of 0.6 stays between them and their
    // outer edges at 5.1 keep inside the card's half width of 6.
    look::iconButton(world, {.name = "FailedMenuDugme",
                             .parent = &ekran,
                             .position = {-2.7f, -2.1f, 0},
                             .size = {4.8f, 1.5f},
                             .text = en[texts::Mapa],
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/home",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    look::iconButton(world, {.name = "FailedRestartDugme",
                             .parent = &ekran,
                             .position = {2.7f, -2.1f, 0},
                             .size = {4.8f, 1.5f},
                             .text = en[texts::Pokusaj],
                             .face = ButtonFace::Green,
                             .icon = "art/ui/restart",
                             .layer = style::layer::Screen,
                             .layout = look::IconLayout::LeftDialog});
    ekran.add<LevelFailed>().Oblaci = &oblaci;
    return ekran;
}

// The continue chain after a loss: offer, video, thanks, and the two dead ends.
GameObject& buildContinue(World& world, GameObject& oblaci) {
    // Five cards are made here but only the offer is returned. The offer's script points to the
    // watch card, whose script points on to the thanks card and back to the offer. Since these
    // links form a loop, no build order could supply them all at creation; each is set once the
    // card it points to exists.
    const texts::Engleski en(world);
    GameObject& ponuda = look::card(world, {.name = "ContinueEkran",
                                            .position = {0, 0, -5},
                                            .size = {12, 7.5f},
                                            .title = en[texts::Nastaviti],
                                            .layer = style::layer::Screen,
                                            .fitTitle = true,
                                            .aroundPaper = true,
                                            .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &ponuda,
                         .position = {0, 1.45f, 0},
                         .text = en[texts::Video],
                         .size = 0.6f,
                         .layer = style::layer::Screen,
                         .order = 2});
    // The reference is kept because ContinueEkran holds this button in a field of its own, apart
    // from the card; the offer's other two buttons are not handed to the script.
    GameObject& dalje = build::button(world, {.name = "ContinueDugme",
                                              .parent = &ponuda,
                                              .position = {0, -0.15f, 0},
                                              .size = {6, 1.6f},
                                              .text = en[texts::NastaviDugme],
                                              .face = ButtonFace::Green,
                                              .layer = style::layer::Screen,
                                              .order = 3,
                                              .font = look::kBold});
    build::button(world, {.name = "EndGameDugme",
                          .parent = &ponuda,
                          .position = {-2.6f, -2.1f, 0},
                          .size = {3.8f, 1.3f},
                          .text = en[texts::MapaKraj],
                          .face = ButtonFace::Blue,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "RestartDugme",
                          .parent = &ponuda,
                          .position = {2.6f, -2.1f, 0},
                          .size = {3.8f, 1.3f},
                          .text = en[texts::IspocetkaKraj],
                          .face = ButtonFace::Orange,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    // This reference is used again after the watch card has been built, so it must stay valid
    // while further objects and components are added to the world. The same goes for the watch
    // script below.
    auto& continueEkran = ponuda.add<ContinueEkran>();
    continueEkran.Oblaci = &oblaci;
    continueEkran.DugmeContinue = &dalje;

    GameObject& gledaj = look::card(world, {.name = "WatchEkran",
                                            .position = {0, 0, -5},
                                            .size = {12, 7},
                                            .title = en[texts::Nastaviti],
                                            .layer = style::layer::Screen,
                                            .fitTitle = true,
                                            .aroundPaper = true,
                                            .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &gledaj,
                         .position = {0, 0.7f, 0},
                         .text = en[texts::PosleVidea],
                         .size = 0.55f,
                         .layer = style::layer::Screen,
                         .order = 2});
    build::button(world, {.name = "WatchDugme",
                          .parent = &gledaj,
                          .position = {2.6f, -1.8f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Gledaj],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    build::button(world, {.name = "BackDugme",
                          .parent = &gledaj,
                          .position = {-2.6f, -1.8f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::NazadVideo],
                          .face = ButtonFace::Blue,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    auto& watch = gledaj.add<WatchEkran>();
    // The field bears the same name as a script type but takes the card's GameObject, not the
    // component. The fields ContinueEkran and WatchEkran set further down work the same way.
    continueEkran.WatchEkran = &gledaj;

    GameObject& hvala = look::card(world, {.name = "PosleReklamaEkran",
                                           .position = {0, 0, -5},
                                           .size = {11, 6.5f},
                                           .title = en[texts::Hvala],
                                           .layer = style::layer::Screen,
                                           .fitTitle = true,
                                           .aroundPaper = true,
                                           .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &hvala,
                         .position = {0, 0.5f, 0},
                         .text = en[texts::NazadUBitku],
                         .size = 0.65f,
                         .layer = style::layer::Screen,
                         .order = 2});
    build::button(world, {.name = "OkThanksDugme",
                          .parent = &hvala,
                          .position = {0, -1.6f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Ok],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    // The thanks card's script is given no pointers: neither oblaci nor another card.
    hvala.add<PosleReklamaEkran>();
    // The two ways on from the watch card: the thanks card after the video, and the offer it came
    // from.
    watch.PosleVideoEkran = &hvala;
    watch.ContinueEkran = &ponuda;

    GameObject& bezVidea = look::card(world, {.name = "NoOffersEkran",
                                              .position = {0, 0, -5},
                                              .size = {11, 6.5f},
                                              .title = en[texts::BezVidea],
                                              .layer = style::layer::Screen,
                                              .fitTitle = true,
                                              .aroundPaper = true,
                                              .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &bezVidea,
                         .position = {0, 0.5f, 0},
                         .text = en[texts::BiramoNivo],
                         .size = 0.6f,
                         .layer = style::layer::Screen,
                         .order = 2});
    build::button(world, {.name = "OkOffersDugme",
                          .parent = &bezVidea,
                          .position = {0, -1.6f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::Ok],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    // This script is given oblaci and no other card, so it gets no link back into the continue
    // chain, which suits a dead end.
    bezVidea.add<NoOffersEkran>().Oblaci = &oblaci;

    GameObject& bezNeta = look::card(world, {.name = "NoInternetEkran",
                                             .position = {0, 0, -5},
                                             .size = {11, 6.5f},
                                             .title = en[texts::BezInterneta],
                                             .layer = style::layer::Screen,
                                             .fitTitle = true,
                                             .aroundPaper = true,
                                             .active = false});
    build::label(world, {.name = "Poruka",
                         .parent = &bezNeta,
                         .position = {0, 0.5f, 0},
                         .text = en[texts::TrebaInternet],
                         .size = 0.6f,
                         .layer = style::layer::Screen,
                         .order = 2});
    build::button(world, {.name = "OkInternetDugme",
                          .parent = &bezNeta,
                          .position = {0, -1.6f, 0},
                          .size = {4.2f, 1.5f},
                          .text = en[texts::NazadInternet],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    // The no internet card is built last because its script refers to three cards made before it:
    // the one without offers, the watch card and the offer itself.
    auto& noNet = bezNeta.add<NoNetEkran>();
    noNet.NoAdsEkran = &bezVidea;
    noNet.WatchEkran = &gledaj;
    noNet.ContinueEkran = &ponuda;
    return ponuda;
}

// Builds the boss card with a picture on the left and name, description and button on the right.
// Pictures and texts are prepared as hidden or empty slots, and OpisEkran holds pointers to them
// all. No oblaci is needed here.
GameObject& buildOpis(World& world) {
    const texts::Engleski en(world);
    GameObject& ekran = look::card(world, {.name = "OpisEkran",
                                           .position = {0, 0, -5},
                                           .size = {15, 8.2f},
                                           .title = en[texts::VelikiSef],
                                           .layer = style::layer::Screen,
                                           .fitTitle = true,
                                           .aroundPaper = true,
                                           .active = false});
    // Added first, because the picture loop and the pair helper below write directly into its
    // fields.
    auto& opis = ekran.add<OpisEkran>();
    build::shape(world, {.name = "Okvir",
                         .parent = &ekran,
                         .position = {-4.3f, -0.3f, 0},
                         .size = {5.0f, 5.0f},
                         .color = {220, 238, 250, 255},
                         .layer = style::layer::Screen,
                         .order = 1,
                         .cornerRadius = 0.5f,
                         .outlineColor = {93, 184, 240, 255},
                         .outlineWidth = 0.06f});
    // All twelve boss pictures are stacked on the same spot in the frame, so at most one should be
    // active at a time. The art number and the object name count from 1 while the slot counts from
    // 0: k = 0 gives bossArt(1), Dino1 and Dinos[0].
    for (int k = 0; k < 12; ++k) {
        const std::string art = figures::bossArt(k + 1);
        Vec2 natural = build::pictureSize(world, art);
        // Scales the picture to fit a 4.5 square, which leaves 0.25 on each side of the 5.0 frame.
        // The smaller ratio wins so that the longer side fits and the proportions hold: 9 by 6
        // gives min(0.5, 0.75) = 0.5 and a picture of 4.5 by 3. Smaller art is enlarged by the
        // same rule. Both natural sides must be above zero, as they are divisors.
        float fit = std::min(4.5f / natural.x, 4.5f / natural.y);
        GameObject& slika = build::picture(world, {.name = "Dino" + std::to_string(k + 1),
                                                   .parent = &ekran,
                                                   .position = {-4.3f, -0.3f, 0},
                                                   .path = art,
                                                   .layer = style::layer::Screen + 1,
                                                   .order = 2,
                                                   .scale = fit});
        slika.sprite()->whenShown = true;  // one boss a battle at most
        slika.setActive(false);
        opis.Dinos[static_cast<size_t>(k)] = &slika;
    }
    // Each text is drawn twice: the copy behind is a soft shadow.
    // `def` names the front text, its place, size and font.
    auto pair = [&](build::LabelDef def, Label*& front, Label*& behind) {
        // These three settings are the same for every text and overwrite whatever the caller
        // passed. They must come before the copy, or the shadow would lack its parent, layer and
        // wrapping width and could break lines differently from the front. With the texts centred
        // at x 2.4, a width of 8 spans -1.6 to 6.4, just clear of the frame's right edge at -1.8.
        def.parent = &ekran;
        def.layer = style::layer::Screen;
        def.maxWidth = 8.0f;
        build::LabelDef shadow = def;
        // The suffix gives the shadow a name of its own, so Ime2 gets Ime2iza. The lookups that
        // hide the second pair depend on it.
        shadow.name += "iza";
        // The shadow is moved slightly right and down: a name at (2.4, 2.45) has its shadow at
        // (2.44, 2.40). The lower order set below keeps it behind the front text.
        shadow.position = {def.position.x + 0.04f, def.position.y - 0.05f, 0};
        shadow.color = style::withAlpha(style::Ink, 40);
        shadow.order = 2;
        def.order = 3;
        GameObject& iza = build::label(world, shadow);
        GameObject& ispred = build::label(world, def);
        // front and behind are references to the caller's pointers, so these lines fill the fields
        // of OpisEkran. The two labels are independent objects created without text, and whoever
        // writes one has to write the same string to the other.
        front = ispred.label();
        behind = iza.label();
        // Only the front object is returned; a caller that needs the shadow's object has to fetch
        // it from the card by name.
        return &ispred;
    };
    const Vec3 ime{2.4f, 2.45f, 0}, tekst{2.4f, 0.2f, 0};
    pair({.name = "Ime1", .position = ime, .size = 0.9f, .font = fonts::Bold}, opis.Ime1,
         opis.Ime1iza);
    pair({.name = "OpisLikaTekst", .position = tekst, .size = 0.5f}, opis.OpisLikaTekst,
         opis.OpisLikaTekstiza);
    // The second placement of the same texts belongs to a narrower layout; it stays hidden here.
    GameObject* drugo = pair({.name = "Ime2", .position = ime, .size = 0.9f, .font = fonts::Bold},
                             opis.Ime2, opis.Ime2iza);
    // A pair has to be hidden in two steps, since front and shadow are siblings and neither
    // switches the other off. The shadow is found by name and used without a null check, so the
    // string must match the pair's name plus the suffix.
    drugo->setActive(false);
    ekran.child("Ime2iza")->setActive(false);
    // The pointer is reused for the second description once the second name is hidden. Both second
    // texts take the same positions as the first ones, so leaving them on would draw each text
    // twice in one place.
    drugo = pair({.name = "OpisLikaTekst2", .position = tekst, .size = 0.5f}, opis.OpisLikaTekst2,
                 opis.OpisLikaTekst2iza);
    drugo->setActive(false);
    ekran.child("OpisLikaTekst2iza")->setActive(false);
    build::button(world, {.name = "ChooseDugme",
                          .parent = &ekran,
                          .position = {2.4f, -2.55f, 0},
                          .size = {5, 1.6f},
                          .text = en[texts::Izaberi],
                          .face = ButtonFace::Green,
                          .layer = style::layer::Screen,
                          .order = 3,
                          .font = look::kBold});
    return ekran;
}

}  // namespace

// The entry point for the scene. The five builders share no objects except oblaci, so none relies
// on another having run first. The returned pointers refer to objects created through the world,
// and the struct is just a handle to them. A new top-level screen needs a builder, a field in
// BattleScreens and a line here.
BattleScreens buildBattleScreens(World& world, GameObject& oblaci) {
    BattleScreens s;
    s.pauza = &buildPauza(world, oblaci);
    s.cleared = &buildCleared(world, oblaci);
    s.failed = &buildFailed(world, oblaci);
    s.continueEkran = &buildContinue(world, oblaci);
    s.opis = &buildOpis(world);
    return s;
}

}  // namespace zb::scenes

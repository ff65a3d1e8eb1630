#include "scenes/BattleScreens.hpp"

#include "battle/PauzaEkranSkripta.hpp"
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
#include "foundation/Fonts.hpp"

namespace zb::scenes {

namespace {

using build::Palette;
using build::kInk;
constexpr Vec2 kButton{4.2f, 1.5f};
constexpr Color kRed{235, 95, 95, 255};
constexpr Color kPurple{150, 110, 220, 255};

// A screen or dialog: an inactive root in front of the vignette holding the wooden frame and
// the title on a ribbon along its top edge. Children are laid out around the frame's centre.
GameObject& card(World& world, const std::string& name, GameObject* parent, Vec2 size,
                 const std::string& title, Color, int layer, float z = -5) {
    GameObject& root = world.create(name, parent);
    root.localPosition = {0, 0, parent ? -1.0f : z};
    GameObject& face =
        build::picture(world, "Kartica", &root, {0, 0, 0}, "art/ui/dialog-frame", layer);
    // The frame's paper is 1084x672 of its 1200x800; the wood adds a little to the given size.
    face.sprite()->size = {std::min(size.x * 1.06f, 16.4f), std::min(size.y * 1.08f, 9.0f)};
    face.sprite()->sliceEdge = 0.14f;  // the corners with their leaves; one picture for every card
    face.sprite()->sliceSize = 1.1f;
    Vec2 frame = face.sprite()->size;
    float ribbonWidth = std::min(frame.x * 0.72f, 8.4f);
    Vec3 top{0, std::min(frame.y / 2 - 0.3f, 4.05f), 0};
    GameObject& band = build::picture(world, "Traka", &root, top, "art/ui/level-caption", layer);
    band.sprite()->size = {ribbonWidth, ribbonWidth * 212.0f / 960.0f};
    band.sprite()->order = 1;
    // One line on the ribbon's face: long titles get a smaller font instead of wrapping.
    float fits = ribbonWidth * 0.5f / (0.36f * static_cast<float>(std::max<size_t>(title.size(), 1)));
    build::label(world, {.name = "Naslov", .parent = &root, .position = {0, top.y + 0.1f, 0},
                         .text = title, .size = std::min(0.74f, fits), .layer = layer, .order = 2,
                         .font = fonts::Bold});
    root.setActive(false);
    return root;
}

GameObject& text(World& world, const std::string& name, GameObject& parent, Vec3 at,
                 const std::string& s, float size, int layer, float maxWidth = 0) {
    return build::label(world, {.name = name, .parent = &parent, .position = at, .text = s,
                                .size = size, .layer = layer, .order = 2, .maxWidth = maxWidth});
}

GameObject& button(World& world, const std::string& name, GameObject& parent, Vec3 at,
                   const std::string& s, Color face, int layer, Vec2 size = kButton) {
    return build::button(world, {.name = name, .parent = &parent, .position = at, .size = size,
                                 .text = s, .face = face, .layer = layer, .order = 3,
                                 .font = fonts::Bold});
}

// A button with an icon on its left; the text moves right to make room.
GameObject& iconButton(World& world, const std::string& name, GameObject& parent, Vec3 at,
                       const std::string& s, Color face, const char* icon, int layer,
                       Vec2 size = kButton) {
    GameObject& b = button(world, name, parent, at, "", face, layer, size);
    float iconSize = std::min(size.y * 0.62f, 0.85f);
    GameObject& slika = build::picture(world, "Ikona", &b, {-size.x / 2 + iconSize * 0.5f + 0.3f, 0.06f, 0},
                                       std::string("art/ui/") + icon, layer,
                                       iconSize / build::pictureSize(world, std::string("art/ui/") + icon).x);
    slika.sprite()->order = 5;
    if (!s.empty()) {
        build::label(
            world, {.name = "Natpis", .parent = &b, .position = {iconSize * 0.5f + 0.1f, 0, 0},
                    .text = s, .size = b.label()->size, .layer = layer, .order = 4,
                    .font = fonts::Bold, .maxWidth = size.x - iconSize - 0.3f});
    }
    return b;
}

// The off mark goes exactly over the icon it crosses out.
GameObject& strike(World& world, GameObject& button, int layer) {
    GameObject& icon = *button.child("Ikona");
    GameObject& o = build::picture(world, {.name = "Precrtano", .parent = &button,
                                           .position = icon.localPosition,
                                           .path = "art/ui/off-mark", .layer = layer, .order = 6});
    o.sprite()->size = icon.sprite()->size;
    return o;
}

GameObject& buildPauza(World& world, GameObject& oblaci) {
    GameObject& pauza = world.create("PauzaEkran");
    pauza.localPosition = {0, 0, -5};
    auto& skripta = pauza.add<PauzaEkranSkripta>();

    GameObject& meni =
        card(world, "MojDialog", &pauza, {10.5f, 7.4f}, "Paused", Palette::blue, layers::Screen);
    meni.setActive(true);
    iconButton(world, "ResumeDugme", meni, {0, 1.6f, 0}, "Play on", Palette::green, "play",
               layers::Screen, {6.4f, 1.6f});
    iconButton(world, "RestartDugme", meni, {-2.4f, -0.3f, 0}, "Restart", Palette::orange,
               "restart", layers::Screen);
    iconButton(world, "MenuDugme", meni, {2.4f, -0.3f, 0}, "Menu", kPurple, "home",
               layers::Screen);
    GameObject& music = iconButton(world, "MusicDugme", meni, {-2.4f, -2.1f, 0}, "Music",
                                   Palette::blue, "music", layers::Screen);
    GameObject& sound = iconButton(world, "SoundDugme", meni, {2.4f, -2.1f, 0}, "Sounds",
                                   Palette::blue, "sound", layers::Screen);
    // A timed level's clock, under the menu: the seconds left stay in sight while paused.
    GameObject& sat = world.create("SatPauza", &meni);
    sat.localPosition = {0, -4.42f, 0};
    build::shape(world, {.name = "SatPozadina",
                         .parent = &sat,
                         .position = {0.35f, 0, 0},
                         .size = {3.3f, 0.8f},
                         .color = {255, 246, 224, 255},
                         .layer = layers::Screen,
                         .order = 3,
                         .cornerRadius = 0.4f,
                         .outlineColor = kInk,
                         .outlineWidth = 0.055f});
    build::picture(world, {.name = "Sat",
                           .parent = &sat,
                           .position = {-1.45f, 0.02f, 0},
                           .path = "art/ui/clock",
                           .layer = layers::Screen,
                           .order = 5,
                           .scale = 0.46f});
    GameObject& satTekst = build::label(world, {.name = "SatPauzaTekst",
                                                .parent = &sat,
                                                .position = {0.55f, 0, 0},
                                                .text = "00:00:00",
                                                .layer = layers::Screen,
                                                .order = 4,
                                                .font = fonts::Bold});
    sat.setActive(false);
    skripta.Sat = &sat;
    skripta.SatTekst = satTekst.label();
    skripta.MojDialog = &meni;
    skripta.MuzikaOffIcon = &strike(world, music, layers::Screen);
    skripta.ZvuciOffIcon = &strike(world, sound, layers::Screen);

    GameObject& quit =
        card(world, "QuitDialog", &pauza, {10.5f, 6}, "Leave the battle?", kPurple, layers::Dialog);
    text(world, "Pitanje", quit, {0, 0.5f, 0}, "Your progress in this level is lost.", 0.5f,
         layers::Dialog, 9.0f);
    button(world, "YesQuitDugme", quit, {-2.4f, -1.5f, 0}, "Yes", Palette::orange, layers::Dialog);
    button(world, "NoQuitDugme", quit, {2.4f, -1.5f, 0}, "No", Palette::green, layers::Dialog);
    quit.add<QuitEkranSkripta>().Oblaci = &oblaci;

    GameObject& restart = card(world, "RestartDialog", &pauza, {10.5f, 6}, "Start again?",
                               Palette::orange, layers::Dialog);
    text(world, "Pitanje", restart, {0, 0.5f, 0}, "The level starts from the beginning.", 0.5f,
         layers::Dialog, 9.0f);
    button(world, "YesRestartDugme", restart, {-2.4f, -1.5f, 0}, "Yes", Palette::orange,
           layers::Dialog);
    button(world, "NoRestartDugme", restart, {2.4f, -1.5f, 0}, "No", Palette::green,
           layers::Dialog);
    restart.add<RestartEkranSkripta>().Oblaci = &oblaci;

    skripta.QuitDialog = &quit;
    skripta.RestartDialog = &restart;
    pauza.setActive(false);
    return pauza;
}

GameObject& buildSezdeseti(World& world, GameObject& oblaci) {
    GameObject& ekran = card(world, "SezdesetiEkran", nullptr, {12, 7}, "You did it!",
                             Palette::green, layers::Screen);
    text(world, "Poruka", ekran, {0, 0.9f, 0}, "All 60 levels are cleared.", 0.65f, layers::Screen);
    text(world, "Poruka2", ekran, {0, 0.05f, 0}, "You are a math champion!", 0.65f, layers::Screen);
    button(world, "ClearedMenuDugme", ekran, {-2.6f, -2, 0}, "Menu", kPurple, layers::Screen);
    button(world, "ClearedRestartDugme", ekran, {2.6f, -2, 0}, "Play again", Palette::orange,
           layers::Screen);
    ekran.add<SezdesetiEkran>().Oblaci = &oblaci;
    return ekran;
}

GameObject& buildCleared(World& world, GameObject& oblaci) {
    GameObject& ekran = card(world, "LevelClearedEkran", nullptr, {13, 8.4f}, "Level cleared!",
                             Palette::green, layers::Screen);
    auto& skripta = ekran.add<LevelCleared>();
    skripta.Oblaci = &oblaci;
    skripta.Pobedio50Ekran = &buildSezdeseti(world, oblaci);
    const float xs[3] = {-2.6f, 0, 2.6f};
    for (int i = 0; i < 3; ++i) {
        Vec3 at{xs[i], 0.6f + (i == 1 ? 0.35f : 0.0f), 0};
        figures::star(world, "ZvezdaMesto", &ekran, at, 2.2f, true, layers::Screen);
        GameObject& zvezda = figures::star(world, "Zvezda" + std::to_string(i + 1), &ekran, at,
                                           2.2f, false, layers::Screen + 1);
        zvezda.setActive(false);
        skripta.ZvezdeHolderi[static_cast<size_t>(i)] = &zvezda;
    }
    iconButton(world, "ClearedMenuDugme", ekran, {-4, -2.6f, 0}, "Menu", kPurple, "home",
               layers::Screen, {3.6f, 1.5f});
    iconButton(world, "ClearedRestartDugme", ekran, {0, -2.6f, 0}, "Again", Palette::orange,
               "restart", layers::Screen, {3.6f, 1.5f});
    iconButton(world, "ClearedNextDugme", ekran, {4, -2.6f, 0}, "Next", Palette::green, "next",
               layers::Screen, {3.6f, 1.5f});
    return ekran;
}

GameObject& buildFailed(World& world, GameObject& oblaci) {
    GameObject& ekran =
        card(world, "LevelFailedEkran", nullptr, {12, 7.2f}, "Oh no!", kRed, layers::Screen);
    text(world, "Poruka", ekran, {0, 0.7f, 0}, "They caught up with you.", 0.65f, layers::Screen);
    iconButton(world, "FailedMenuDugme", ekran, {-2.7f, -2.1f, 0}, "Map", kPurple, "home",
               layers::Screen, {4.8f, 1.5f});
    iconButton(world, "FailedRestartDugme", ekran, {2.7f, -2.1f, 0}, "Try again", Palette::green,
               "restart", layers::Screen, {4.8f, 1.5f});
    ekran.add<LevelFailed>().Oblaci = &oblaci;
    return ekran;
}

// The continue chain after a loss: offer, video, thanks, and the two dead ends.
GameObject& buildContinue(World& world, GameObject& oblaci) {
    GameObject& ponuda = card(world, "ContinueEkran", nullptr, {12, 7.5f}, "Keep playing?",
                              Palette::blue, layers::Screen);
    text(world, "Poruka", ponuda, {0, 1.45f, 0}, "Watch a short video and carry on.", 0.6f,
         layers::Screen);
    GameObject& dalje = button(world, "ContinueDugme", ponuda, {0, -0.15f, 0}, "Continue",
                               Palette::green, layers::Screen, {6, 1.6f});
    button(world, "EndGameDugme", ponuda, {-2.6f, -2.1f, 0}, "Map", kPurple, layers::Screen,
           {3.8f, 1.3f});
    button(world, "RestartDugme", ponuda, {2.6f, -2.1f, 0}, "Restart", Palette::orange,
           layers::Screen, {3.8f, 1.3f});
    auto& continueEkran = ponuda.add<ContinueEkran>();
    continueEkran.Oblaci = &oblaci;
    continueEkran.DugmeContinue = &dalje;

    GameObject& gledaj =
        card(world, "WatchEkran", nullptr, {12, 7}, "A short video", Palette::blue, layers::Screen);
    text(world, "Poruka", gledaj, {0, 0.7f, 0}, "After the video your hero gets up again.", 0.55f,
         layers::Screen);
    button(world, "WatchDugme", gledaj, {2.6f, -1.8f, 0}, "Watch", Palette::green, layers::Screen);
    button(world, "BackDugme", gledaj, {-2.6f, -1.8f, 0}, "Back", kPurple, layers::Screen);
    auto& watch = gledaj.add<WatchEkran>();
    continueEkran.WatchEkran = &gledaj;

    GameObject& hvala = card(world, "PosleReklamaEkran", nullptr, {11, 6.5f}, "Thank you!",
                             Palette::green, layers::Screen);
    text(world, "Poruka", hvala, {0, 0.5f, 0}, "Back to the battle!", 0.65f, layers::Screen);
    button(world, "OkThanksDugme", hvala, {0, -1.6f, 0}, "OK", Palette::green, layers::Screen);
    hvala.add<PosleReklamaEkran>();
    watch.PosleVideoEkran = &hvala;
    watch.ContinueEkran = &ponuda;

    GameObject& bezVidea =
        card(world, "NoOffersEkran", nullptr, {11, 6.5f}, "No video now", kPurple, layers::Screen);
    text(world, "Poruka", bezVidea, {0, 0.5f, 0}, "Let's pick a level on the map.", 0.6f,
         layers::Screen);
    button(world, "OkOffersDugme", bezVidea, {0, -1.6f, 0}, "OK", Palette::green, layers::Screen);
    bezVidea.add<NoOffersEkran>().Oblaci = &oblaci;

    GameObject& bezNeta =
        card(world, "NoInternetEkran", nullptr, {11, 6.5f}, "No internet", kPurple, layers::Screen);
    text(world, "Poruka", bezNeta, {0, 0.5f, 0}, "The video needs the internet.", 0.6f,
         layers::Screen);
    button(world, "OkInternetDugme", bezNeta, {0, -1.6f, 0}, "OK", Palette::green, layers::Screen);
    auto& noNet = bezNeta.add<NoNetEkran>();
    noNet.NoAdsEkran = &bezVidea;
    noNet.WatchEkran = &gledaj;
    noNet.ContinueEkran = &ponuda;
    return ponuda;
}

GameObject& buildOpis(World& world) {
    GameObject& ekran = card(world, "OpisEkran", nullptr, {15, 8.2f}, "The big boss is coming!",
                             kRed, layers::Screen);
    auto& opis = ekran.add<OpisEkran>();
    build::shape(world, {.name = "Okvir",
                         .parent = &ekran,
                         .position = {-4.3f, -0.3f, 0},
                         .size = {5.0f, 5.0f},
                         .color = {220, 238, 250, 255},
                         .layer = layers::Screen,
                         .order = 1,
                         .cornerRadius = 0.5f,
                         .outlineColor = {93, 184, 240, 255},
                         .outlineWidth = 0.06f});
    for (int k = 0; k < 12; ++k) {
        const std::string art = figures::bossArt(k + 1);
        Vec2 natural = build::pictureSize(world, art);
        float fit = std::min(4.5f / natural.x, 4.5f / natural.y);
        GameObject& slika = build::picture(
            world, {.name = "Dino" + std::to_string(k + 1), .parent = &ekran,
                    .position = {-4.3f, -0.3f, 0}, .path = art, .layer = layers::Screen + 1,
                    .order = 2, .scale = fit});
        slika.sprite()->whenShown = true;  // one boss a battle at most
        slika.setActive(false);
        opis.Dinos[static_cast<size_t>(k)] = &slika;
    }
    // Each text is drawn twice: the copy behind is a soft shadow.
    auto pair = [&](const std::string& name, Vec3 at, float size, bool bold, Label*& front,
                    Label*& behind) {
        GameObject& iza = text(world, name + "iza", ekran, {at.x + 0.04f, at.y - 0.05f, 0}, "",
                               size, layers::Screen, 8.0f);
        iza.label()->color = build::withAlpha(kInk, 40);
        iza.label()->order = 2;
        GameObject& ispred = text(world, name, ekran, at, "", size, layers::Screen, 8.0f);
        ispred.label()->order = 3;
        if (bold) ispred.label()->font = iza.label()->font = fonts::Bold;
        front = ispred.label();
        behind = iza.label();
        return &ispred;
    };
    pair("Ime1", {2.4f, 2.45f, 0}, 0.9f, true, opis.Ime1, opis.Ime1iza);
    pair("OpisLikaTekst", {2.4f, 0.2f, 0}, 0.5f, false, opis.OpisLikaTekst, opis.OpisLikaTekstiza);
    // The second placement of the same texts belongs to a narrower layout; it stays hidden here.
    GameObject* drugo = pair("Ime2", {2.4f, 2.45f, 0}, 0.9f, true, opis.Ime2, opis.Ime2iza);
    drugo->setActive(false);
    ekran.child("Ime2iza")->setActive(false);
    drugo = pair("OpisLikaTekst2", {2.4f, 0.2f, 0}, 0.5f, false, opis.OpisLikaTekst2,
                 opis.OpisLikaTekst2iza);
    drugo->setActive(false);
    ekran.child("OpisLikaTekst2iza")->setActive(false);
    button(world, "ChooseDugme", ekran, {2.4f, -2.55f, 0}, "Fight!", Palette::green, layers::Screen,
           {5, 1.6f});
    return ekran;
}

}  // namespace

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

#include "engine/Label.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "menus/SettingsMeni.hpp"
#include "scenes/Build.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"
#include "scenes/ScreenLook.hpp"

namespace zb::scenes {

namespace {

using build::Palette;
namespace look = screenlook;
constexpr int L = look::Screen;

// The chosen tier's glow behind its button, with a star badge on its corner. Its rim stays
// narrow enough to clear the captions above and below and the board's wooden edge.
GameObject& mark(World& world, GameObject& button, Vec2 size) {
    constexpr float kRim = 0.36f;
    GameObject& glow =
        build::shape(world, "Oznaka", &button, {0, 0, 0}, {size.x + kRim, size.y + kRim},
                     {255, 210, 63, 255}, Sprite::Shape::RoundedRectangle, L, 0.55f);
    glow.sprite()->outlineColor = build::kInk;
    glow.sprite()->outlineWidth = 0.06f;
    glow.sprite()->order = 2;
    GameObject& badge =
        build::picture(world, "Zvezda", &glow, {size.x / 2 + 0.05f, size.y / 2 + 0.05f, 0},
                       "art/ui/star-full", L, 0.6f);
    badge.sprite()->order = 8;
    return glow;
}

// A tier button: its word and as many stars as the tier.
GameObject& tier(World& world, const char* name, GameObject& parent, float x,
                 const std::string& word, Color face, int stars) {
    constexpr Vec2 size{4.3f, 1.5f};
    GameObject& b = look::button(world, name, parent, {x, 0.1f, 0}, "", face, L, size);
    float starSize = 0.6f;
    float left = -size.x / 2 + 0.45f;
    for (int i = 0; i < stars; ++i) {
        GameObject& s =
            build::picture(world, "Zvezdica", &b, {left + static_cast<float>(i) * 0.5f, 0.05f, 0},
                           "art/ui/star-full", L, starSize * 108.0f / 124.0f / 1.15f);
        s.sprite()->order = 5 + i;
    }
    float textX = left + 0.5f * static_cast<float>(stars) + 0.1f;
    float middle = (textX + size.x / 2 - 0.2f) / 2;
    GameObject& natpis =
        build::label(world, "Natpis", &b, {middle, 0.17f, 0}, word, 0.58f, build::kInk, L);
    natpis.label()->font = look::kBold;
    natpis.label()->order = 4;
    // How far the tier has come, in digits every language reads: the level reached of 60.
    GameObject& nivoi = build::label(world, "DostignutoTekst", &b, {middle, -0.38f, 0}, "1/60",
                                     0.36f, build::kInk, L);
    nivoi.label()->order = 4;
    nivoi.label()->color.a = 200;
    return b;
}

}  // namespace

// Menu state 1.
GameObject& buildSettingsScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    GameObject& screen =
        look::board(world, "SettingsEkran", nullptr, {16.4f, 9.4f}, en[texts::Podesavanja], L, -2);
    SettingsMeni& meni = screen.add<SettingsMeni>();
    meni.KontrolaMenija = &parts.kontrola;
    meni.JezikSkripta = parts.jezik;

    constexpr Vec2 zvuk{4.6f, 1.5f};
    GameObject& music = look::iconButton(world, "MusicDugme", screen, {-2.7f, 2.35f, 0},
                                         en[texts::Muzika], Palette::blue, "art/ui/music", L, zvuk);
    GameObject& sounds = look::iconButton(world, "SoundsDugme", screen, {2.7f, 2.35f, 0},
                                          en[texts::Zvuci], Palette::blue, "art/ui/sound", L, zvuk);
    meni.DisableIkonice = {&look::offMark(world, music, L), &look::offMark(world, sounds, L)};

    look::text(world, "TezinaTekst", screen, {0, 1.4f, 0}, en[texts::Tezina], 0.5f, L);
    GameObject& easy =
        tier(world, "1EasyDugme", screen, -4.85f, en[texts::Lako], Palette::green, 1);
    GameObject& normal =
        tier(world, "2NormalDugme", screen, 0, en[texts::Normalno], Palette::blue, 2);
    GameObject& hard =
        tier(world, "3HardDugme", screen, 4.85f, en[texts::Tesko], Palette::orange, 3);
    meni.DostignutiNivoi = {easy.child("DostignutoTekst")->label(),
                            normal.child("DostignutoTekst")->label(),
                            hard.child("DostignutoTekst")->label()};
    meni.TezinaDugmici = {&mark(world, easy, {4.3f, 1.5f}), &mark(world, normal, {4.3f, 1.5f}),
                          &mark(world, hard, {4.3f, 1.5f})};
    // The Normal mark until the store says otherwise.
    meni.TezinaDugmici[0]->setActive(false);
    meni.TezinaDugmici[2]->setActive(false);

    look::text(world, "JezikTekst", screen, {0, -1.2f, 0}, en[texts::Jezik], 0.5f, L);
    constexpr Vec2 jezik{6.2f, 1.5f};
    GameObject& language =
        look::button(world, "LanguageDugme", screen, {0, -2.3f, 0}, "", Palette::green, L, jezik);
    for (int i = 0; i < JezikTabela::kBroj; ++i) {
        std::string path = std::string("art/flags/") + JezikTabela::kJezici[i].ImeLok;
        GameObject& flag = build::picture(
            world, std::string("Zastava") + JezikTabela::kJezici[i].ImeLok, &language,
            {-jezik.x / 2 + 1.05f, 0.05f, 0}, path, L, 0.95f / build::pictureSize(world, path).y);
        flag.sprite()->order = 5;
        flag.setActive(i == 0);
        meni.IkoniceJezici[i] = &flag;
    }
    // The name and its shadow, as the language files fill both.
    GameObject& senka = build::label(world, "ImeJezika2", &language, {0.78f, -0.04f, 0},
                                     JezikTabela::kJezici[0].Ime, 0.62f, Palette::white, L);
    senka.label()->order = 4;
    senka.label()->color.a = 170;
    GameObject& ime = build::label(world, "ImeJezika", &language, {0.75f, 0, 0},
                                   JezikTabela::kJezici[0].Ime, 0.62f, build::kInk, L);
    ime.label()->order = 5;
    for (GameObject* l : {&ime, &senka}) {
        l->label()->font = look::kBold;
        l->label()->maxWidth = jezik.x - 2.4f;
    }
    meni.ImeJezika = ime.label();
    meni.ImeJezika2 = senka.label();

    constexpr Vec2 malo{3.6f, 1.2f};
    look::iconButton(world, "BackDugme", screen, {-5.6f, -3.5f, 0}, en[texts::Nazad],
                     Palette::orange, "art/ui/home", L, malo);
    look::button(world, "PrivacyDugme", screen, {5.35f, -3.5f, 0}, en[texts::Privatnost],
                 Palette::blue, L, {4.4f, malo.y});
    // What became of the privacy page, for a few seconds between the two bottom buttons.
    auto napomena = [&](const char* name, int position) {
        GameObject& holder = world.create(name, &screen);
        holder.localPosition = {-0.3f, -3.42f, 0};
        GameObject& tekst = build::label(world, "NapomenaTekst", &holder, {0, 0, 0},
                                         engleski(position), 0.4f, build::kInk, L);
        tekst.label()->maxWidth = 6.4f;
        tekst.label()->order = 4;
        holder.setActive(false);
        return &holder;
    };
    meni.NapomenaOtvorena = napomena("NapomenaOtvorena", SettingsMeni::kOtvorenaPozicija);
    meni.NapomenaNeotvorena = napomena("NapomenaNeotvorena", SettingsMeni::kNeotvorenaPozicija);
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

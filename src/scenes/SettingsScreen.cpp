/*
 * Builds the settings screen as one tree of objects under a card and hands its SettingsMeni
 * component pointers to the parts it works with: off marks, tier marks, level labels, flags,
 * language names and notes. The helpers mark and tier make the difficulty row, and
 * buildSettingsScreen places everything else by fixed coordinates around the card's centre. Lists
 * handed to the menu are ordered, so position in them carries meaning. Parts that depend on the
 * player's state are all created here and switched on or off, and the finished screen is returned
 * inactive, for other code to show.
 */
#include "engine/Label.hpp"
#include "localization/CitanjeTekstovi.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "menus/SettingsMeni.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
// Everything on this screen shares one layer, so the order values alone settle overlap: glows and
// captions 2, button faces 3, words 4, stars, flags and the language name from 5, the chosen
// tier's badge 8.
constexpr int L = style::layer::Board;

// The chosen tier's glow behind its button, with a star badge on its corner. Its rim stays
// narrow enough to clear the captions above and below and the board's wooden edge.
GameObject& mark(World& world, GameObject& button, Vec2 size) {
    // The rim is the total added to each dimension, 0.18 a side: a 4.3 by 1.5 button gets a glow
    // of 4.66 by 1.86. Tier buttons stand 4.85 apart, so two neighbouring glows would still leave
    // 0.19 between them.
    constexpr float kRim = 0.36f;
    // Although a child of the button, the glow takes order 2, below the face at 3, so only its rim
    // shows.
    GameObject& glow = build::shape(world, {.name = "Oznaka",
                                            .parent = &button,
                                            .position = {0, 0, 0},
                                            .size = {size.x + kRim, size.y + kRim},
                                            .color = {255, 210, 63, 255},
                                            .kind = Sprite::Shape::RoundedRectangle,
                                            .layer = L,
                                            .order = 2,
                                            .cornerRadius = 0.55f,
                                            .outlineColor = style::Ink,
                                            .outlineWidth = 0.06f});
    // The badge hangs under the glow rather than the button, so switching the glow switches both.
    // Order 8 puts it above the tier's own stars, which reach 7.
    build::picture(world, {.name = "Zvezda",
                           .parent = &glow,
                           .position = {size.x / 2 + 0.05f, size.y / 2 + 0.05f, 0},
                           .path = "art/ui/star-full",
                           .layer = L,
                           .order = 8,
                           .scale = 0.6f});
    return glow;
}

// A tier button: its word and as many stars as the tier.
struct TierDef {
    const char* name;
    float x;
    std::string word;
    ButtonFace face;
    // Three is the most that fits the drawing order: a fourth star would get order 8, the same as
    // the badge from mark.
    int stars;
};

GameObject& tier(World& world, GameObject& parent, const TierDef& def) {
    const char* name = def.name;
    float x = def.x;
    const std::string& word = def.word;
    ButtonFace face = def.face;
    int stars = def.stars;
    // The calls to mark repeat this size by hand; change both together or the glow and badge no
    // longer fit the button.
    constexpr Vec2 size{4.3f, 1.5f};
    // The button's own text stays empty because the stars take its left side; the word is a
    // separate label, centred in what remains.
    GameObject& b = build::button(world, {.name = name,
                                          .parent = &parent,
                                          .position = {x, 0.1f, 0},
                                          .size = size,
                                          .text = "",
                                          .face = face,
                                          .layer = L,
                                          .order = 3,
                                          .font = look::kBold});
    float starSize = 0.6f;
    // Centre of the first star, 0.45 in from the left edge: -2.15 + 0.45 = -1.7. Further stars
    // follow at steps of 0.5, so three stand at -1.7, -1.2 and -0.7.
    float left = -size.x / 2 + 0.45f;
    for (int i = 0; i < stars; ++i) {
        build::picture(world, {.name = "Zvezdica",
                               .parent = &b,
                               .position = {left + static_cast<float>(i) * 0.5f, 0.05f, 0},
                               .path = "art/ui/star-full",
                               .layer = L,
                               .order = 5 + i,
                               .scale = starSize * 108.0f / 124.0f / 1.15f});
    }
    // The text area begins after the stars and ends 0.2 before the right edge, and both labels are
    // centred in it. One star gives textX -1.1 and middle 0.425; three give -0.1 and 0.925.
    float textX = left + 0.5f * static_cast<float>(stars) + 0.1f;
    float middle = (textX + size.x / 2 - 0.2f) / 2;
    build::label(world, {.name = "Natpis",
                         .parent = &b,
                         .position = {middle, 0.17f, 0},
                         .text = word,
                         .size = 0.58f,
                         .color = style::Ink,
                         .layer = L,
                         .order = 4,
                         .font = look::kBold});
    // How far the tier has come, in digits every language reads: the level reached of 60.
    GameObject& nivoi = build::label(world, {.name = "DostignutoTekst",
                                             .parent = &b,
                                             .position = {middle, -0.38f, 0},
                                             .text = "1/60",
                                             .size = 0.36f,
                                             .color = style::Ink,
                                             .layer = L,
                                             .order = 4});
    // Slightly see-through, so the count stays quieter than the tier's word above it.
    nivoi.label()->color.a = 200;
    return b;
}

}  // namespace

// Menu state 1.
GameObject& buildSettingsScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    GameObject& screen = look::card(world, {.name = "SettingsEkran",
                                            .parent = nullptr,
                                            .position = {0, 0, -2},
                                            .size = {16.4f, 9.4f},
                                            .title = en[texts::Podesavanja],
                                            .layer = L,
                                            .ribbon = 0.6f,
                                            .fitTitle = true});
    SettingsMeni& meni = screen.add<SettingsMeni>();
    // The menu keeps a pointer, so the controller must live as long as this screen.
    meni.KontrolaMenija = &parts.kontrola;
    meni.JezikSkripta = parts.jezik;

    // Music, sounds and reading aloud in one row, over the three tiers.
    constexpr Vec2 zvuk{4.3f, 1.5f};
    // The three buttons use the same centres as the tiers below, -4.85, 0 and 4.85, so the two
    // rows line up in columns. At a width of 4.3 that leaves gaps of 0.55.
    GameObject& music = look::iconButton(world, {.name = "MusicDugme",
                                                 .parent = &screen,
                                                 .position = {-4.85f, 2.35f, 0},
                                                 .size = zvuk,
                                                 .text = en[texts::Muzika],
                                                 .face = ButtonFace::Blue,
                                                 .icon = "art/ui/music",
                                                 .layer = L,
                                                 .layout = look::IconLayout::Left});
    GameObject& sounds = look::iconButton(world, {.name = "SoundsDugme",
                                                  .parent = &screen,
                                                  .position = {0, 2.35f, 0},
                                                  .size = zvuk,
                                                  .text = en[texts::Zvuci],
                                                  .face = ButtonFace::Blue,
                                                  .icon = "art/ui/sound",
                                                  .layer = L,
                                                  .layout = look::IconLayout::Left});
    // Music comes first and sounds second; swapping them would make each mark report the other
    // button's state.
    meni.DisableIkonice = {&look::offMark(world, music, L), &look::offMark(world, sounds, L)};
    // This caption is fetched through engleski by a position that citanje defines, not through the
    // texts table used for its neighbours.
    GameObject& citaj = look::iconButton(world, {.name = "CitajDugme",
                                                 .parent = &screen,
                                                 .position = {4.85f, 2.35f, 0},
                                                 .size = zvuk,
                                                 .text = engleski(citanje::kCitaj),
                                                 .face = ButtonFace::Blue,
                                                 .icon = "art/ui/read-aloud",
                                                 .layer = L,
                                                 .layout = look::IconLayout::Left});
    meni.CitajIskljuceno = &look::offMark(world, citaj, L);

    // The caption lies between the sound row, which ends at 1.6, and the tier glows, which reach
    // up to 1.03.
    build::label(world, {.name = "TezinaTekst",
                         .parent = &screen,
                         .position = {0, 1.4f, 0},
                         .text = en[texts::Tezina],
                         .size = 0.5f,
                         .layer = L,
                         .order = 2});
    GameObject& easy =
        tier(world, screen, {"1EasyDugme", -4.85f, en[texts::Lako], ButtonFace::Green, 1});
    GameObject& normal =
        tier(world, screen, {"2NormalDugme", 0, en[texts::Normalno], ButtonFace::Blue, 2});
    GameObject& hard =
        tier(world, screen, {"3HardDugme", 4.85f, en[texts::Tesko], ButtonFace::Orange, 3});
    // The labels are found by the name tier gives them, so renaming that child means changing it
    // here too. The order easy, normal, hard matches TezinaDugmici below.
    meni.DostignutiNivoi = {easy.child("DostignutoTekst")->label(),
                            normal.child("DostignutoTekst")->label(),
                            hard.child("DostignutoTekst")->label()};
    // A mark is built for each tier now, so a change of tier only needs to switch which one is
    // active.
    meni.TezinaDugmici = {&mark(world, easy, {4.3f, 1.5f}), &mark(world, normal, {4.3f, 1.5f}),
                          &mark(world, hard, {4.3f, 1.5f})};
    // The Normal mark until the store says otherwise.
    meni.TezinaDugmici[0]->setActive(false);
    meni.TezinaDugmici[2]->setActive(false);

    // Between the tier glows, which end at -0.83, and the language button, whose top is at -1.55.
    build::label(world, {.name = "JezikTekst",
                         .parent = &screen,
                         .position = {0, -1.2f, 0},
                         .text = en[texts::Jezik],
                         .size = 0.5f,
                         .layer = L,
                         .order = 2});
    constexpr Vec2 jezik{6.2f, 1.5f};
    GameObject& language = build::button(world, {.name = "LanguageDugme",
                                                 .parent = &screen,
                                                 .position = {0, -2.3f, 0},
                                                 .size = jezik,
                                                 .text = "",
                                                 .face = ButtonFace::Green,
                                                 .layer = L,
                                                 .order = 3,
                                                 .font = look::kBold});
    // Makes one flag for each language, all in the same spot on the button. The table's index is
    // also the index in IkoniceJezici, so the array needs at least kBroj places and must follow
    // the table's order.
    for (int i = 0; i < JezikTabela::kBroj; ++i) {
        std::string path = std::string("art/flags/") + JezikTabela::kJezici[i].ImeLok;
        // Dividing by the picture's height makes every flag 0.95 high, whatever the size of its
        // file. Each table row needs a picture under art/flags named by its ImeLok.
        GameObject& flag =
            build::picture(world, {.name = std::string("Zastava") + JezikTabela::kJezici[i].ImeLok,
                                   .parent = &language,
                                   .position = {-jezik.x / 2 + 1.05f, 0.05f, 0},
                                   .path = path,
                                   .layer = L,
                                   .order = 5,
                                   .scale = 0.95f / build::pictureSize(world, path).y});
        // Only the first language's flag starts active, matching the name both labels start with;
        // more than one active flag would overlap.
        flag.setActive(i == 0);
        meni.IkoniceJezici[i] = &flag;
    }
    // The name and its shadow, as the language files fill both.
    GameObject& senka = build::label(world, {.name = "ImeJezika2",
                                             .parent = &language,
                                             .position = {0.78f, -0.04f, 0},
                                             .text = JezikTabela::kJezici[0].Ime,
                                             .size = 0.62f,
                                             .color = style::White,
                                             .layer = L,
                                             .order = 4});
    // The half-clear white copy sits 0.03 right of the name and 0.04 below it, one order step
    // behind.
    senka.label()->color.a = 170;
    GameObject& ime = build::label(world, {.name = "ImeJezika",
                                           .parent = &language,
                                           .position = {0.75f, 0, 0},
                                           .text = JezikTabela::kJezici[0].Ime,
                                           .size = 0.62f,
                                           .color = style::Ink,
                                           .layer = L,
                                           .order = 5});
    // Both labels need the same font and width limit, or a long name would be laid out differently
    // from its shadow. The limit is 6.2 - 2.4 = 3.8, which around 0.75 spans -1.15 to 2.65 and
    // stays clear of the flag centred at -2.05.
    for (GameObject* l : {&ime, &senka}) {
        l->label()->font = look::kBold;
        l->label()->maxWidth = jezik.x - 2.4f;
    }
    meni.ImeJezika = ime.label();
    meni.ImeJezika2 = senka.label();

    // The bottom buttons reach up to -2.9, higher than the language button's lower edge at -3.05,
    // so they must clear it sideways. Back ends at -3.8 and privacy begins at 3.15, while the
    // language button spans -3.1 to 3.1; widening any of them needs a new check.
    constexpr Vec2 malo{3.6f, 1.2f};
    look::iconButton(world, {.name = "BackDugme",
                             .parent = &screen,
                             .position = {-5.6f, -3.5f, 0},
                             .size = malo,
                             .text = en[texts::Nazad],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    build::button(world, {.name = "PrivacyDugme",
                          .parent = &screen,
                          .position = {5.35f, -3.5f, 0},
                          .size = {4.4f, malo.y},
                          .text = en[texts::Privatnost],
                          .face = ButtonFace::Blue,
                          .layer = L,
                          .order = 3,
                          .font = look::kBold});
    // What became of the privacy page, for a few seconds between the two bottom buttons.
    auto napomena = [&](const char* name, int position) {
        // An empty holder carries the position and the active state, and the label hangs inside
        // it. The holder belongs to the world's tree, so the returned pointer stays good after the
        // lambda ends.
        GameObject& holder = world.create(name, &screen);
        holder.localPosition = {-0.3f, -3.42f, 0};
        build::label(world, {.name = "NapomenaTekst",
                             .parent = &holder,
                             .position = {0, 0, 0},
                             .text = engleski(position),
                             .size = 0.4f,
                             .color = style::Ink,
                             .layer = L,
                             .order = 4,
                             .maxWidth = 6.4f});
        // Notes start hidden; the menu receives the holder and can show the text by activating it.
        holder.setActive(false);
        return &holder;
    };
    // Both notes occupy the same place, so no more than one should be active at a time. Their
    // limit of 6.4 around -0.3 spans -3.5 to 2.9, inside the gap of -3.8 to 3.15 between the
    // bottom buttons.
    meni.NapomenaOtvorena = napomena("NapomenaOtvorena", SettingsMeni::kOtvorenaPozicija);
    meni.NapomenaNeotvorena = napomena("NapomenaNeotvorena", SettingsMeni::kNeotvorenaPozicija);
    // In the same place, a little lower and smaller so two lines clear the language button:
    // reading aloud is on and nothing here speaks the language.
    GameObject& bezGlasa = world.create("NapomenaBezGlasa", &screen);
    // This note overlaps the two privacy notes, so it cannot be shown together with either. Its
    // 6.6 limit spans -3.6 to 3.0, still between the bottom buttons.
    bezGlasa.localPosition = {-0.3f, -3.62f, 0};
    build::label(world, {.name = "NapomenaTekst",
                         .parent = &bezGlasa,
                         .position = {0, 0, 0},
                         .text = engleski(citanje::kBezGlasa),
                         .size = 0.34f,
                         .color = style::Ink,
                         .layer = L,
                         .order = 4,
                         .maxWidth = 6.6f});
    bezGlasa.setActive(false);
    meni.NapomenaBezGlasa = &bezGlasa;
    // Hidden last, once every part is attached and the menu's pointers are filled; the caller gets
    // a complete but inactive screen.
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

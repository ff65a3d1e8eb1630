#include "engine/Label.hpp"
#include "menus/IzvestajMeni.hpp"
#include "menus/IzvestajTekstovi.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
constexpr int L = style::layer::Board;

// The chart's place on the board: its left end and width, the rows' baselines.
constexpr float kLevo = -7.3f;
constexpr float kSirina = 6.4f;
constexpr float kPola = 0.42f;  // room above (right) and below (wrong) the baseline
constexpr float kRedovi[IzvestajMeni::kGrupe] = {2.35f, 1.3f, 0.25f, -0.8f, -1.85f};
constexpr float kTekstX = -0.55f;  // the plain words, left of the board's right edge
constexpr float kTekstSirina = 8.4f;

// The option shades, the easiest lightest.
constexpr Color kTacni[IzvestajMeni::kNijanse] = {
    {190, 232, 150, 255}, style::Leaf, {78, 160, 60, 255}, {46, 112, 48, 255}};
constexpr Color kNetacni[IzvestajMeni::kNijanse] = {
    {250, 180, 180, 255}, style::Coral, {200, 55, 70, 255}, {140, 30, 45, 255}};
// The decimals' sign is the language's separator, written when the screen shows.
constexpr const char* kZnaci[IzvestajMeni::kGrupe] = {"+", "\u2212", "\u00d7", "\u00f7", "0.5"};

GameObject& tekst(World& world, GameObject& parent, const build::LabelDef& def,
                  Label::Align align = Label::Align::Left) {
    build::LabelDef d = def;
    d.parent = &parent;
    d.layer = L;
    d.order = 3;
    GameObject& o = build::label(world, d);
    o.label()->align = align;
    return o;
}

// One operation's row: its sign, the chart's track and baseline, the bars, the plain words.
void red(World& world, IzvestajMeni& meni, GameObject& screen, int g) {
    GameObject& r = world.create("Red" + std::to_string(g), &screen);
    r.localPosition = {0, kRedovi[g], 0};
    GameObject& znak = tekst(world, r, {.name = "Znak", .position = {kLevo - 0.4f, 0, 0},
                                        .text = kZnaci[g], .size = 0.55f, .font = look::kBold},
                             Label::Align::Centre);
    znak.label()->fit = {0.7f, 0.7f};
    if (g == HistorySummary::kDecimals) meni.DecimalniZnak = znak.label();
    build::shape(world, {.name = "Staza",
                         .parent = &r,
                         .position = {kLevo + kSirina / 2, 0, 0},
                         .size = {kSirina + 0.2f, 2 * kPola + 0.14f},
                         .color = {236, 230, 244, 255},
                         .kind = Sprite::Shape::RoundedRectangle,
                         .layer = L,
                         .order = 1,
                         .cornerRadius = 0.12f});
    GameObject& grafik = world.create("Grafik", &r);
    for (int i = 0; i < IzvestajMeni::kStubova; ++i)
        for (int k = 0; k < HistorySummary::shades(g); ++k) {
            auto& stubac = meni.Stubici[static_cast<size_t>(g)][static_cast<size_t>(i)];
            for (bool tacni : {true, false}) {
                GameObject& o = build::shape(
                    world, {.name = (tacni ? "Tacni" : "Netacni") + std::to_string(i) + "_" +
                                    std::to_string(k),
                            .parent = &grafik,
                            .size = {0.1f, 0.1f},
                            .color = (tacni ? kTacni : kNetacni)[k],
                            .kind = Sprite::Shape::Rectangle,
                            .layer = L,
                            .order = 2});
                o.setActive(false);
                (tacni ? stubac.tacni : stubac.netacni)[static_cast<size_t>(k)] = &o;
            }
        }
    build::shape(world, {.name = "Osnova",
                         .parent = &r,
                         .position = {kLevo + kSirina / 2, 0, 0},
                         .size = {kSirina + 0.2f, 0.035f},
                         .color = style::Ink,
                         .kind = Sprite::Shape::Rectangle,
                         .layer = L,
                         .order = 3});
    GameObject& reci = tekst(world, r, {.name = "RedTekst", .position = {kTekstX, 0, 0},
                                        .text = "", .size = 0.34f, .maxWidth = kTekstSirina});
    reci.label()->fit = {kTekstSirina, 0.95f};
    meni.Redovi[static_cast<size_t>(g)] = reci.label();
}

// The two colours of the chart and their words, top right beside the title.
void legenda(World& world, GameObject& screen, const texts::Engleski& en) {
    GameObject& l = world.create("Legenda", &screen);
    l.localPosition = {4.55f, 3.05f, 0};
    float x = 0;
    for (auto [ime, boja, pozicija] :
         {std::tuple{"TacnoTekst", style::Leaf, texts::Tacno},
          std::tuple{"NetacnoTekst", style::Coral, texts::Netacno}}) {
        build::shape(world, {.name = std::string("Boja") + ime,
                             .parent = &l,
                             .position = {x, 0, 0},
                             .size = {0.3f, 0.3f},
                             .color = boja,
                             .kind = Sprite::Shape::RoundedRectangle,
                             .layer = L,
                             .order = 2,
                             .cornerRadius = 0.06f});
        GameObject& t = tekst(world, l, {.name = ime, .position = {x + 0.28f, 0, 0},
                                         .text = en[pozicija], .size = 0.32f,
                                         .font = look::kBold});
        t.label()->fit = {1.2f, 0.5f};
        x += 1.6f;
    }
}

GameObject& dialog(World& world, IzvestajMeni& meni, GameObject& screen,
                   const texts::Engleski& en) {
    GameObject& d = look::card(world, {.name = "ObrisiDialog",
                                       .parent = &screen,
                                       .position = {0, -0.3f, -2},
                                       .size = {10.4f, 5.4f},
                                       .title = en[izvestaj::Obrisi],
                                       .layer = style::layer::BoardDialog,
                                       .ribbon = 0.6f,
                                       .fitTitle = true});
    d.localPosition = {0, -0.3f, -2};
    build::shape(world, {.name = "Zatamnjenje",
                         .parent = &d,
                         .position = {0, 0.3f, 0.5f},
                         .size = {40, 12},
                         .color = {59, 44, 74, 110},
                         .kind = Sprite::Shape::Rectangle,
                         .layer = style::layer::BoardDialog - 1,
                         .order = 0});
    GameObject& pitanje = build::label(world, {.name = "PitanjeTekst",
                                               .parent = &d,
                                               .position = {0, 0.45f, 0},
                                               .text = en[izvestaj::ObrisiPitanje],
                                               .size = 0.55f,
                                               .layer = style::layer::BoardDialog,
                                               .order = 2,
                                               .font = look::kBold,
                                               .maxWidth = 9.0f});
    pitanje.label()->fit = {9.2f, 1.6f};
    meni.DialogPitanje = pitanje.label();
    for (auto [ime, x, pozicija, lice] :
         {std::tuple{"DaObrisiDugme", -2.4f, texts::Da, ButtonFace::Orange},
          std::tuple{"NeObrisiDugme", 2.4f, texts::Ne, ButtonFace::Green}})
        build::button(world, {.name = ime,
                              .parent = &d,
                              .position = {x, -1.2f, 0},
                              .size = {4.2f, 1.5f},
                              .text = en[pozicija],
                              .face = lice,
                              .layer = style::layer::BoardDialog,
                              .order = 3,
                              .font = look::kBold});
    d.setActive(false);
    return d;
}

}  // namespace

GameObject& buildReportScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    GameObject& screen = look::card(world, {.name = "IzvestajEkran",
                                            .parent = nullptr,
                                            .position = {0, 0, -2},
                                            .size = {17.2f, 9.5f},
                                            .title = en[izvestaj::Napredak],
                                            .layer = L,
                                            .ribbon = 0.5f,
                                            .fitTitle = true});
    IzvestajMeni& meni = screen.add<IzvestajMeni>();
    meni.KontrolaMenija = &parts.kontrola;
    meni.LevoGrafika = kLevo;
    meni.SirinaGrafika = kSirina;
    meni.VisinaPola = kPola;
    for (int g = 0; g < IzvestajMeni::kGrupe; ++g) red(world, meni, screen, g);
    legenda(world, screen, en);

    const float osa = kRedovi[IzvestajMeni::kGrupe - 1] - kPola - 0.25f;
    meni.OsaStaro = tekst(world, screen, {.name = "OsaStaro", .position = {kLevo - 0.1f, osa, 0},
                                          .text = "", .size = 0.28f})
                        .label();
    meni.OsaNovo = tekst(world, screen,
                         {.name = "OsaNovo", .position = {kLevo + kSirina + 0.1f, osa, 0},
                          .text = "", .size = 0.28f},
                         Label::Align::Right)
                       .label();
    for (Label* l : {meni.OsaStaro, meni.OsaNovo}) {
        l->color = {110, 96, 130, 255};
        l->fit = {kSirina / 2 - 0.2f, 0.4f};
    }
    meni.NivoiTekst = tekst(world, screen, {.name = "NivoiTekst", .position = {kTekstX, osa, 0},
                                            .text = "", .size = 0.3f, .font = look::kBold})
                          .label();
    meni.NivoiTekst->fit = {kTekstSirina, 0.45f};
    meni.PraznoTekst = tekst(world, screen,
                             {.name = "PraznoTekst",
                              .position = {kLevo + kSirina / 2, kRedovi[2], 0},
                              .text = "", .size = 0.42f, .font = look::kBold, .maxWidth = 5.8f},
                             Label::Align::Centre)
                           .label();
    meni.PraznoTekst->fit = {6.0f, 1.2f};
    meni.PorukaTekst = tekst(world, screen,
                             {.name = "PorukaTekst", .position = {0, osa - 0.42f, 0}, .text = "",
                              .size = 0.27f, .color = style::BerryRed, .maxWidth = 15.5f},
                             Label::Align::Centre)
                           .label();
    meni.PorukaTekst->fit = {15.8f, 0.4f};

    constexpr Vec2 malo{3.6f, 1.2f};
    constexpr float dno = -3.55f;
    look::iconButton(world, {.name = "BackDugme",
                             .parent = &screen,
                             .position = {-6.0f, dno, 0},
                             .size = malo,
                             .text = en[texts::Nazad],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    GameObject& raspon = look::iconButton(world, {.name = "RasponDugme",
                                                  .parent = &screen,
                                                  .position = {-2.0f, dno, 0},
                                                  .size = malo,
                                                  .text = en[izvestaj::Dani],
                                                  .face = ButtonFace::Green,
                                                  .icon = "art/ui/clock",
                                                  .layer = L,
                                                  .layout = look::IconLayout::Left});
    meni.RasponTekst = raspon.child("Natpis")->label();
    look::iconButton(world, {.name = "IzvozDugme",
                             .parent = &screen,
                             .position = {2.0f, dno, 0},
                             .size = malo,
                             .text = en[izvestaj::Izvoz],
                             .face = ButtonFace::Green,
                             .icon = "art/ui/next",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    look::iconButton(world, {.name = "ObrisiDugme",
                             .parent = &screen,
                             .position = {6.0f, dno, 0},
                             .size = malo,
                             .text = en[izvestaj::Obrisi],
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/erase",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    meni.Dialog = &dialog(world, meni, screen, en);
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

/*
 * Builds the progress report in two layouts, a wide board and a tall one, from one set of code.
 * Each layout is a Geometrija constant with its measures; izgled turns it into a board with chart
 * rows, legend, axis words, messages and buttons, and stores what changes later in an
 * IzvestajMeni::Izgled. The bars are created hidden and the changing texts start empty, so this
 * code fixes the places and IzvestajMeni fills them in. A single dialog for erasing serves both
 * layouts.
 */
#include <array>
#include <tuple>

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

// Where the parts of one layout go: the board, the chart (its left end, width, room above
// and below the baseline), the rows' baselines and their words, the buttons.
struct Geometrija {
    const char* ime;
    Vec2 tabla;
    // The chart runs from levo to levo + sirina, and pola is the height on one side of the
    // baseline. On the wide board that is -7.3 to -0.9, just left of the words at -0.55.
    float levo, sirina, pola;
    // One baseline per operation group, indexed by the same g as the signs and the stored rows.
    std::array<float, IzvestajMeni::kGrupe> redovi;
    Vec2 tekst;  // the plain words' place from the row's baseline
    float tekstSirina, tekstVelicina;
    float znakX, znakVelicina;
    float osaY, osaVelicina;  // the time axis
    Vec2 nivoi;               // the levels' line
    float malaVelicina;       // levels, status
    float porukaY;
    Vec2 legenda;
    float legendaVelicina;
    Vec2 dugme;                  // the buttons' size
    // The order has to match the button table in izgled, which pairs the two by index.
    std::array<Vec2, 4> dugmad;  // back, span, export, clear
};

constexpr Geometrija kPolozeno{
    .ime = "Polozeno",
    .tabla = {17.2f, 9.5f},
    .levo = -7.3f,
    .sirina = 6.4f,
    .pola = 0.42f,
    .redovi = {2.35f, 1.3f, 0.25f, -0.8f, -1.85f},
    .tekst = {-0.55f, 0},
    .tekstSirina = 8.4f,
    .tekstVelicina = 0.34f,
    .znakX = -7.7f,
    .znakVelicina = 0.55f,
    .osaY = -2.52f,
    .osaVelicina = 0.28f,
    .nivoi = {-0.55f, -2.52f},
    .malaVelicina = 0.3f,
    .porukaY = -2.94f,
    .legenda = {4.0f, 3.05f},
    .legendaVelicina = 0.32f,
    .dugme = {3.6f, 1.2f},
    .dugmad = {{{-6.0f, -3.55f}, {-2.0f, -3.55f}, {2.0f, -3.55f}, {6.0f, -3.55f}}}};
// The tall board: each chart across the board with its words below it, two rows of buttons.
constexpr Geometrija kUspravno{
    .ime = "Uspravno",
    .tabla = {17.2f, 27.5f},
    .levo = -6.55f,
    .sirina = 14.25f,
    .pola = 0.75f,
    .redovi = {9.9f, 6.3f, 2.7f, -0.9f, -4.5f},
    .tekst = {-7.7f, -1.5f},
    .tekstSirina = 15.4f,
    .tekstVelicina = 0.6f,
    .znakX = -7.2f,
    .znakVelicina = 0.7f,
    .osaY = 10.95f,
    .osaVelicina = 0.45f,
    .nivoi = {-7.7f, -7.15f},
    .malaVelicina = 0.5f,
    .porukaY = -8.0f,
    .legenda = {-7.5f, 11.8f},
    .legendaVelicina = 0.5f,
    .dugme = {7.6f, 1.9f},
    .dugmad = {{{-3.95f, -9.6f}, {3.95f, -9.6f}, {-3.95f, -11.8f}, {3.95f, -11.8f}}}};

// The option shades, the easiest lightest.
constexpr Color kTacni[IzvestajMeni::kNijanse] = {
    {190, 232, 150, 255}, style::Leaf, {78, 160, 60, 255}, {46, 112, 48, 255}};
// Indexed by the same shade number as the colours for right answers, so one option has the same
// strength in both; keep the two lists in step.
constexpr Color kNetacni[IzvestajMeni::kNijanse] = {
    {250, 180, 180, 255}, style::Coral, {200, 55, 70, 255}, {140, 30, 45, 255}};
// The decimals' sign is the language's separator, written when the screen shows.
constexpr const char* kZnaci[IzvestajMeni::kGrupe] = {"+", "\u2212", "\u00d7", "\u00f7", "0.5"};

// Parent, layer and order are set here and replace whatever the definition holds, so callers leave
// them out. Order 3 puts the words above the tracks and bars.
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
void red(World& world, IzvestajMeni::Izgled& iz, GameObject& board, const Geometrija& m, int g) {
    // The row object sits on the baseline, so y = 0 in its children is the chart's zero line and
    // the same code serves any row.
    GameObject& r = world.create("Red" + std::to_string(g), &board);
    r.localPosition = {0, m.redovi[static_cast<size_t>(g)], 0};
    GameObject& znak =
        tekst(world, r,
              {.name = "Znak",
               .position = {m.znakX, 0, 0},
               .text = kZnaci[g],
               .size = g == HistorySummary::kDecimals ? m.znakVelicina * 0.6f : m.znakVelicina,
               .font = look::kBold},
              Label::Align::Centre);
    // The box is a square of 1.3 times the sign's size. The decimals' sign has several characters,
    // so it is also written at 0.6 of that size: 0.33 instead of 0.55 on the wide board.
    znak.label()->fit = {m.znakVelicina * 1.3f, m.znakVelicina * 1.3f};
    // Only this sign is kept for later, since the other four read the same in each language.
    if (g == HistorySummary::kDecimals) iz.DecimalniZnak = znak.label();
    // The track is a little larger than the plotting area, 0.1 beyond each end and 0.07 above and
    // below, so a full bar still has a border. It has the lowest order of the row's parts: track
    // 1, bars 2, baseline and words 3.
    build::shape(world, {.name = "Staza",
                         .parent = &r,
                         .position = {m.levo + m.sirina / 2, 0, 0},
                         .size = {m.sirina + 0.2f, 2 * m.pola + 0.14f},
                         .color = {236, 230, 244, 255},
                         .kind = Sprite::Shape::RoundedRectangle,
                         .layer = L,
                         .order = 1,
                         .cornerRadius = 0.12f});
    GameObject& grafik = world.create("Grafik", &r);
    // The bars are made once, here, for each place along the chart and each shade the group has, a
    // right one and a wrong one. Groups can differ in their number of shades, so code that walks
    // the stored bars should use the same shades(g) as its limit.
    for (int i = 0; i < IzvestajMeni::kStubova; ++i)
        for (int k = 0; k < HistorySummary::shades(g); ++k) {
            auto& stubac = iz.Stubici[static_cast<size_t>(g)][static_cast<size_t>(i)];
            for (bool tacni : {true, false}) {
                // A bar's name holds its place and then its shade: "Tacni3_1" is the right-answer
                // bar at place 3 in shade 1. The size of 0.1 is just a start value.
                GameObject& o =
                    build::shape(world, {.name = (tacni ? "Tacni" : "Netacni") + std::to_string(i) +
                                                 "_" + std::to_string(k),
                                         .parent = &grafik,
                                         .size = {0.1f, 0.1f},
                                         .color = (tacni ? kTacni : kNetacni)[k],
                                         .kind = Sprite::Shape::Rectangle,
                                         .layer = L,
                                         .order = 2});
                // Bars start hidden, so a place with no data shows nothing until the bar is sized
                // and switched on.
                o.setActive(false);
                (tacni ? stubac.tacni : stubac.netacni)[static_cast<size_t>(k)] = &o;
            }
        }
    // The baseline is drawn over the bars, so it stays visible where right and wrong meet.
    build::shape(world, {.name = "Osnova",
                         .parent = &r,
                         .position = {m.levo + m.sirina / 2, 0, 0},
                         .size = {m.sirina + 0.2f, 0.035f},
                         .color = style::Ink,
                         .kind = Sprite::Shape::Rectangle,
                         .layer = L,
                         .order = 3});
    GameObject& reci = tekst(world, r,
                             {.name = "RedTekst",
                              .position = {m.tekst.x, m.tekst.y, 0},
                              .text = "",
                              .size = m.tekstVelicina,
                              .maxWidth = m.tekstSirina});
    // The box is 2.8 text sizes high, room for wrapped lines: 0.95 on the wide board, still under
    // the 1.05 between rows.
    reci.label()->fit = {m.tekstSirina, m.tekstVelicina * 2.8f};
    iz.Redovi[static_cast<size_t>(g)] = reci.label();
    // The label is stored with its left x and its width, which are enough to place it again later
    // without the layout's measures.
    iz.Poravnati.push_back({&reci, m.tekst.x, m.tekstSirina});
}

// The two colours of the chart and their words.
void legenda(World& world, GameObject& board, const Geometrija& m, const texts::Engleski& en) {
    GameObject& l = world.create("Legenda", &board);
    l.localPosition = {m.legenda.x, m.legenda.y, 0};
    // Sizes and steps in the legend are multiples of v, so the legend scales as a whole with the
    // layout.
    const float v = m.legendaVelicina;
    float x = 0;
    // Leaf and Coral are the second shades of the two bar scales, so each stands for its whole
    // scale.
    for (auto [ime, boja, pozicija] :
         {std::tuple{"TacnoTekst", style::Leaf, izvestaj::Tacno},
          std::tuple{"NetacnoTekst", style::Coral, izvestaj::Netacno}}) {
        build::shape(world, {.name = std::string("Boja") + ime,
                             .parent = &l,
                             .position = {x, 0, 0},
                             .size = {v, v},
                             .color = boja,
                             .kind = Sprite::Shape::RoundedRectangle,
                             .layer = L,
                             .order = 2,
                             .cornerRadius = 0.06f});
        GameObject& t = tekst(world, l,
                              {.name = ime,
                               .position = {x + v * 0.9f, 0, 0},
                               .text = en[pozicija],
                               .size = v,
                               .font = look::kBold});
        t.label()->fit = {v * 3.8f, v * 1.5f};
        // A pair takes 6 v: the word starts at 0.9 v and its box ends at 4.7 v, while the next
        // square begins at 5.5 v. With v = 0.32 the second square stands at 1.92.
        x += v * 6.0f;
    }
}

// One layout's board with all it shows, wired into `iz`.
void izgled(World& world, IzvestajMeni::Izgled& iz, GameObject& screen, const Geometrija& m,
            const texts::Engleski& en) {
    GameObject& board = look::card(world, {.name = m.ime,
                                           .parent = &screen,
                                           .position = {0, 0, 0},
                                           .size = m.tabla,
                                           .title = en[izvestaj::Napredak],
                                           .layer = L,
                                           .ribbon = 0.5f,
                                           .fitTitle = true});
    iz.Koren = &board;
    // A card keeps its title within the wide board's height; the tall board's goes on top.
    const float top = m.tabla.y / 2 - 0.3f;
    // For the tall board top is 27.5 / 2 - 0.3 = 13.45, and the ribbon is only ever moved up. The
    // wide board, 9.5 high, does not pass the height test and keeps its ribbon. The title moves by
    // the same shift, so it stays in place on the ribbon.
    GameObject* traka = board.child("Traka");
    if (traka && m.tabla.y > 10.0f && traka->localPosition.y < top) {
        float shift = top - traka->localPosition.y;
        traka->localPosition.y += shift;
        if (GameObject* naslov = board.child("Naslov")) naslov->localPosition.y += shift;
    }
    // The chart's measures are copied into the layout because the bars are placed later, when the
    // Geometrija is no longer at hand.
    iz.LevoGrafika = m.levo;
    iz.SirinaGrafika = m.sirina;
    iz.VisinaPola = m.pola;
    for (int g = 0; g < IzvestajMeni::kGrupe; ++g) red(world, iz, board, m, g);
    legenda(world, board, m, en);
    // The two axis words start from opposite ends of the chart, the old one aligned left and the
    // new one aligned right, so longer words grow towards the middle.
    iz.OsaStaro = tekst(world, board,
                        {.name = "OsaStaro",
                         .position = {m.levo - 0.1f, m.osaY, 0},
                         .text = "",
                         .size = m.osaVelicina})
                      .label();
    iz.OsaNovo = tekst(world, board,
                       {.name = "OsaNovo",
                        .position = {m.levo + m.sirina, m.osaY, 0},
                        .text = "",
                        .size = m.osaVelicina},
                       Label::Align::Right)
                     .label();
    // Each word gets half the chart less 0.2, which is 3.0 on the wide board, so the two cannot
    // run into each other.
    for (Label* l : {iz.OsaStaro, iz.OsaNovo}) {
        l->color = {110, 96, 130, 255};
        l->fit = {m.sirina / 2 - 0.2f, m.osaVelicina * 1.5f};
    }
    GameObject& nivoi = tekst(world, board,
                              {.name = "NivoiTekst",
                               .position = {m.nivoi.x, m.nivoi.y, 0},
                               .text = "",
                               .size = m.malaVelicina,
                               .font = look::kBold});
    iz.NivoiTekst = nivoi.label();
    iz.NivoiTekst->fit = {m.tekstSirina, m.malaVelicina * 1.5f};
    iz.Poravnati.push_back({&nivoi, m.nivoi.x, m.tekstSirina});
    // The third of five baselines is the middle of the chart, so the message for an empty report
    // is centred there.
    const float sredina = m.redovi[2];
    iz.PraznoTekst = tekst(world, board,
                           {.name = "PraznoTekst",
                            .position = {m.levo + m.sirina / 2, sredina, 0},
                            .text = "",
                            .size = m.tekstVelicina * 1.25f,
                            .font = look::kBold,
                            .maxWidth = m.sirina - 0.6f},
                           Label::Align::Centre)
                         .label();
    iz.PraznoTekst->fit = {m.sirina - 0.4f, m.pola * 2.6f};
    // This message spans nearly the whole board, as it belongs to no single row. It is empty at
    // first and so takes its place without showing.
    iz.PorukaTekst = tekst(world, board,
                           {.name = "PorukaTekst",
                            .position = {0, m.porukaY, 0},
                            .text = "",
                            .size = m.malaVelicina * 0.9f,
                            .color = style::BerryRed,
                            .maxWidth = m.tabla.x - 1.7f},
                           Label::Align::Centre)
                         .label();
    iz.PorukaTekst->fit = {m.tabla.x - 1.4f, m.malaVelicina * 2.6f};

    struct Dugme {
        const char* ime;
        int pozicija;
        ButtonFace lice;
        const char* ikona;
    };
    // Each row holds the button's name, its text's position in the interface file, its colour and
    // its picture. The index picks the place in the layout's dugmad.
    const Dugme dugmad[4] = {{"BackDugme", izvestaj::Nazad, ButtonFace::Orange, "art/ui/home"},
                             {"RasponDugme", izvestaj::Dani, ButtonFace::Green, "art/ui/clock"},
                             {"IzvozDugme", izvestaj::Izvoz, ButtonFace::Green, "art/ui/next"},
                             {"ObrisiDugme", izvestaj::Obrisi, ButtonFace::Blue, "art/ui/erase"}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.dugmad[static_cast<size_t>(i)];
        GameObject& b = look::iconButton(world, {.name = dugmad[i].ime,
                                                 .parent = &board,
                                                 .position = {p.x, p.y, 0},
                                                 .size = m.dugme,
                                                 .text = en[dugmad[i].pozicija],
                                                 .face = dugmad[i].lice,
                                                 .icon = dugmad[i].ikona,
                                                 .layer = L,
                                                 .layout = look::IconLayout::Left});
        // The span button's label is kept because its wording changes with the chosen span. The 1
        // is that button's index in the table above and has to follow it if the rows move.
        if (i == 1) iz.RasponTekst = b.child("Natpis")->label();
    }
}

// The dialog hangs on the screen and not on a board, so it stays usable whichever layout is
// showing. Its veil of 40 by 40 reaches past the tall board's 27.5.
GameObject& dialog(World& world, IzvestajMeni& meni, GameObject& screen,
                   const texts::Engleski& en) {
    GameObject& d = look::questionCard(world, {.name = "ObrisiDialog",
                                               .parent = &screen,
                                               .title = en[izvestaj::Obrisi],
                                               .questionName = "PitanjeTekst",
                                               .question = en[izvestaj::ObrisiPitanje],
                                               .questionSize = 0.55f,
                                               .veil = {40, 40},  // over the tall board too
                                               .yesName = "DaObrisiDugme",
                                               .yes = en[texts::Da],
                                               .noName = "NeObrisiDugme",
                                               .no = en[texts::Ne]});
    // The question's label is handed to the behaviour, so the text can be set again after the
    // dialog is built.
    meni.DialogPitanje = d.child("PitanjeTekst")->label();
    return d;
}

}  // namespace

GameObject& buildReportScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    // The screen holds both layouts; its behaviour shows the one that fits the window.
    GameObject& screen = world.create("IzvestajEkran");
    screen.localPosition = {0, 0, -2};
    // The behaviour is added first because both layouts are written straight into its Izgledi.
    IzvestajMeni& meni = screen.add<IzvestajMeni>();
    meni.KontrolaMenija = &parts.kontrola;
    // Index 0 is the wide layout and 1 the tall one; the lines below and the behaviour depend on
    // that order.
    izgled(world, meni.Izgledi[0], screen, kPolozeno, en);
    izgled(world, meni.Izgledi[1], screen, kUspravno, en);
    // The wide board is left on and the tall one off, so the two never start on top of each other.
    meni.Izgledi[1].Koren->setActive(false);
    // The tall layout's height is its board plus 1.0, or 28.5: half a unit free above and below.
    meni.VisinaUspravnog = kUspravno.tabla.y + 1.0f;
    meni.Dialog = &dialog(world, meni, screen, en);
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

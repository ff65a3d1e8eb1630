/*
 * Builds a table of right and wrong counts per category and hands its changing parts to the
 * EducatorsMeni behaviour. buildEducatorsScreen makes the board and the behaviour first, then
 * calls half twice; each half stacks two operations, with heading for the word and row for a
 * category. The category number k ties this together: it picks the caption, goes into object names
 * and selects the EducatorsMeni slots that row fills. The reset question is built last as a child
 * of the screen, and both start inactive.
 */
#include "engine/Label.hpp"
#include "menus/EducatorsMeni.hpp"
#include "scenes/Build.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"
#include "scenes/ScreenLook.hpp"

namespace zb::scenes {

namespace {

using build::Palette;
namespace look = screenlook;
constexpr int L = look::Screen;
constexpr float kRowSize = 0.42f;
constexpr float kTrack = 1.7f;
constexpr Color kRightInk{46, 122, 52, 255};  // a green that still reads on the paper
constexpr Color kWrongInk{184, 50, 63, 255};  // Berry red, for text on paper only

// Columns of one half of the table, in the half's own x.
constexpr float kCaption = -3.55f;
constexpr float kRight = 0.3f;
constexpr float kWrong = 1.35f;
// Centre of the track: at a width of 1.7 it runs from 1.95 to 3.65, just inside the row band's
// edge at 3.75.
constexpr float kBar = 2.8f;

GameObject& count(World& world, const std::string& name, GameObject& row, float x, Color ink) {
    GameObject& o = look::text(world, name, row, {x, 0, 0}, "0", kRowSize, L);
    o.label()->font = look::kBold;
    o.label()->color = ink;
    return o;
}

// An operation's word over its rows; the first one also heads the columns.
void heading(World& world, GameObject& half, const std::string& operation, float y,
             const texts::Engleski* columns) {
    GameObject& head = world.create("Naslovi", &half);
    head.localPosition = {0, y, 0};
    GameObject& op =
        look::text(world, "OperacijaTekst", head, {kCaption, 0, 0}, operation, 0.4f, L);
    // Left alignment makes kCaption the word's left edge, so words of different lengths start at
    // the same x.
    op.label()->align = Label::Align::Left;
    op.label()->font = look::kBold;
    if (!columns) return;
    const texts::Engleski& en = *columns;
    GameObject& t =
        look::text(world, "TacnoTekst", head, {kRight, 0, 0}, en[texts::Tacno], 0.34f, L);
    t.label()->color = kRightInk;
    GameObject& n =
        look::text(world, "NetacnoTekst", head, {kWrong, 0, 0}, en[texts::Netacno], 0.34f, L);
    n.label()->color = kWrongInk;
    GameObject& u = look::text(world, "UdeoTekst", head, {kBar, 0, 0}, "%", 0.36f, L);
    for (GameObject* o : {&t, &n, &u}) o->label()->font = look::kBold;
}

void row(World& world, EducatorsMeni& meni, GameObject& half, int k, float y, bool band,
         const std::string& decimals) {
    GameObject& r = world.create("Kategorija" + std::to_string(k), &half);
    r.localPosition = {0, y, 0};
    if (band) {
        GameObject& b =
            build::shape(world, "Traka", &r, {0, 0, 0}, {7.5f, 0.52f}, {255, 240, 200, 255},
                         Sprite::Shape::RoundedRectangle, L, 0.2f);
        b.sprite()->order = 1;
    }
    // The decimal categories take the word, which the language binder replaces; their sign
    // stands on a label of its own so that every language keeps it. The others are signs and
    // numbers only.
    float captionX = kCaption + 0.2f;
    std::string opis = texts::Opsezi[k];
    // These are the last categories of the two five-row groups, 0 to 4 and 5 to 9.
    if (k == 4 || k == 9) {
        GameObject& sign = look::text(world, "Znak" + std::to_string(k), r, {captionX, 0, 0}, opis, kRowSize, L);
        sign.label()->align = Label::Align::Left;
        // The word starts at -3.55 + 0.2 + 0.38 = -2.97, leaving the sign its room at -3.35.
        captionX += 0.38f;
        opis = decimals;
    }
    GameObject& caption = look::text(world, "Opis" + std::to_string(k), r, {captionX, 0, 0}, opis, kRowSize, L);
    caption.label()->align = Label::Align::Left;
    // The behaviour gets pointers to the labels themselves, so a row must not be destroyed while
    // the behaviour still uses them.
    meni.TacniTekstovi[k] =
        count(world, "TacniTekst" + std::to_string(k), r, kRight, kRightInk).label();
    meni.NetacniTekstovi[k] =
        count(world, "NetacniTekst" + std::to_string(k), r, kWrong, kWrongInk).label();
    GameObject& track =
        build::shape(world, "Staza", &r, {kBar, 0, 0}, {kTrack, 0.34f}, {225, 218, 236, 255},
                     Sprite::Shape::RoundedRectangle, L, 0.17f);
    track.sprite()->outlineColor = build::kInk;
    track.sprite()->outlineWidth = 0.04f;
    track.sprite()->order = 2;
    // The bar starts with zero width, so no share shows until its size is set.
    GameObject& bar = build::shape(world, "Udeo", &track, {0, 0, 0}, {0, 0.34f}, Palette::green,
                                   Sprite::Shape::RoundedRectangle, L, 0.17f);
    bar.sprite()->order = 3;
    meni.Udeli[k] = &bar;
    // The text hangs on the track and not on the bar, so resizing or moving the bar leaves it in
    // place; order 4 draws it over both.
    GameObject& percent = look::text(world, "UdeoTekst", track, {0, 0, 0}, "", 0.28f, L);
    percent.label()->font = look::kBold;
    percent.label()->order = 4;
    meni.UdeliTekstovi[k] = percent.label();
}

// Describes a run of consecutive categories: first 10 with count 3 covers 10, 11 and 12.
struct Group {
    int operation;  // position of the operation's word
    int first;      // its first category
    int count;
};

// One half of the table: an operation's five rows over another's three.
void half(World& world, EducatorsMeni& meni, GameObject& screen, const texts::Engleski& en,
          const char* name, float x, Group top, Group bottom) {
    GameObject& h = world.create(name, &screen);
    h.localPosition = {x, 0, 0};
    constexpr float kStep = 0.55f;
    // The top heading sits at 2.7 and its five rows run from 2.15 down to -0.05; the lower heading
    // follows at -0.65, with rows from -1.2 to -2.3.
    float y = 2.7f;
    int line = 0;
    for (const Group& g : {top, bottom}) {
        // The top group is recognised by its first category, so the two groups must start at
        // different ones or the column titles would appear twice.
        heading(world, h, en[g.operation], y, g.first == top.first ? &en : nullptr);
        y -= kStep;
        for (int k = g.first; k < g.first + g.count; ++k, ++line, y -= kStep)
            row(world, meni, h, k, y, line % 2 == 0, en[texts::Decimalni]);
        y -= 0.05f;
    }
}

GameObject& resetDialog(World& world, GameObject& screen, const texts::Engleski& en) {
    GameObject& d = look::board(world, "ResetDialog", &screen, {10.4f, 5.4f}, en[texts::Resetuj],
                                look::Dialog, -2);
    // The dialog sits 0.3 low; the dimming shape's own offset of 0.3 cancels that and keeps it
    // centred on the screen.
    d.localPosition = {0, -0.3f, -2};
    // The table dims behind the question; the back button below stays in reach.
    GameObject& dim = build::shape(world, "Zatamnjenje", &d, {0, 0.3f, 0.5f}, {40, 12},
                                   {59, 44, 74, 110}, Sprite::Shape::Rectangle, look::Dialog - 1);
    dim.sprite()->order = 0;
    GameObject& pitanje = look::text(world, "ResetPitanje", d, {0, 0.45f, 0},
                                     en[texts::ResetPitanje], 0.6f, look::Dialog, 9.0f);
    pitanje.label()->font = look::kBold;
    look::button(world, "YesResetDugme", d, {-2.4f, -1.2f, 0}, en[texts::Da], Palette::orange,
                 look::Dialog);
    look::button(world, "NoResetDugme", d, {2.4f, -1.2f, 0}, en[texts::Ne], Palette::green,
                 look::Dialog);
    d.setActive(false);
    return d;
}

}  // namespace

// Menu state 2.
GameObject& buildEducatorsScreen(World& world, const MenuParts& parts) {
    const texts::Engleski en(world);
    GameObject& screen =
        look::board(world, "EducatorsEkran", nullptr, {17.2f, 9.5f}, en[texts::Edukatori], L, -2);
    EducatorsMeni& meni = screen.add<EducatorsMeni>();
    meni.KontrolaMenija = &parts.kontrola;
    // The same constant sizes the tracks in row, so the behaviour's track width cannot drift from
    // the drawn one.
    meni.SirinaTrake = kTrack;
    // The four groups together cover categories 0 to 15 once each. An overlap would overwrite
    // slots that row has already filled, and a gap would leave slots without their labels and bar.
    half(world, meni, screen, en, "LevaPolovina", -3.85f, {texts::Sabiranje, 0, 5},
         {texts::Mnozenje, 10, 3});
    half(world, meni, screen, en, "DesnaPolovina", 3.85f, {texts::Oduzimanje, 5, 5},
         {texts::Deljenje, 13, 3});
    constexpr Vec2 malo{3.6f, 1.2f};
    look::iconButton(world, "BackDugme", screen, {-6.0f, -3.55f, 0}, en[texts::Nazad],
                     Palette::orange, "art/ui/home", L, malo);
    look::iconButton(world, "ResetDugme", screen, {6.0f, -3.55f, 0}, en[texts::Resetuj],
                     Palette::blue, "art/ui/restart", L, malo);
    meni.Dialog = &resetDialog(world, screen, en);
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

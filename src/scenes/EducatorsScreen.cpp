/*
 * Builds the educators' screen: a table of right and wrong answers for sixteen categories, the
 * equations being practised again, a row of buttons, and a header for the child whose counts these
 * are. The table is made of two halves, each with two operations, and every row hands its labels
 * and bar to EducatorsMeni at the category's index. Nothing is counted here: numbers start at "0",
 * bars at no width and lists empty, for the menu to fill. The screen is returned switched off.
 */
#include "engine/Label.hpp"
#include "foundation/ChildPictures.hpp"
#include "foundation/ChildTexts.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/GreskeTekstovi.hpp"
#include "menus/EducatorsMeni.hpp"
#include "menus/IzvestajTekstovi.hpp"
#include "menus/SlikaDeteta.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
constexpr int L = style::layer::Board;
constexpr float kRowSize = 0.42f;
// Width of a bar's track, also given to the menu as SirinaTrake, so that a full bar and its track
// stay equally long.
constexpr float kTrack = 1.7f;
constexpr Color kRightInk{46, 122, 52, 255};  // a green that still reads on the paper
constexpr Color kWrongInk{184, 50, 63, 255};  // Berry red, for text on paper only

// Columns of one half of the table, in the half's own x.
constexpr float kCaption = -3.55f;
// Centre of the right answers; the heading and the counts both use it, so a column moves as one.
constexpr float kRight = 0.3f;
constexpr float kWrong = 1.35f;
// Centre of the track, which reaches from 1.95 to 3.65 and so ends just inside the row's band,
// whose edge is at 3.75.
constexpr float kBar = 2.8f;

// A count of a row: its name, column and ink.
struct CountDef {
    // Measured from the row's centre, like the column constants.
    float x;
    Color ink;
};

// Makes one number of a row. The caller keeps the returned object's label, since the text is
// written through that pointer later.
GameObject& count(World& world, const std::string& name, GameObject& row, const CountDef& def) {
    float x = def.x;
    Color ink = def.ink;
    GameObject& o = build::label(world, {.name = name,
                                         .parent = &row,
                                         .position = {x, 0, 0},
                                         .text = "0",
                                         .size = kRowSize,
                                         .layer = L,
                                         .order = 2});
    o.label()->font = look::kBold;
    o.label()->color = ink;
    return o;
}

// An operation's word and where it stands; `columns` also heads the columns.
struct HeadingDef {
    std::string operation;
    float y;
    // Null for a heading that shows the operation's word alone.
    const texts::Engleski* columns;
};

// An operation's word over its rows; the first one also heads the columns.
void heading(World& world, GameObject& half, const HeadingDef& def) {
    const std::string& operation = def.operation;
    float y = def.y;
    const texts::Engleski* columns = def.columns;
    // Both headings of a half get this same name, so they cannot be told apart by name under their
    // half.
    GameObject& head = world.create("Naslovi", &half);
    head.localPosition = {0, y, 0};
    GameObject& op = build::label(world, {.name = "OperacijaTekst",
                                          .parent = &head,
                                          .position = {kCaption, 0, 0},
                                          .text = operation,
                                          .size = 0.4f,
                                          .layer = L,
                                          .order = 2});
    // Left aligned, so words of different lengths begin on the same line as one another.
    op.label()->align = Label::Align::Left;
    op.label()->font = look::kBold;
    // The lower group stands under the same columns, so repeating their headings would only take
    // up room.
    if (!columns) return;
    const texts::Engleski& en = *columns;
    GameObject& t = build::label(world, {.name = "TacnoTekst",
                                         .parent = &head,
                                         .position = {kRight, 0, 0},
                                         .text = en[texts::Tacno],
                                         .size = 0.34f,
                                         .layer = L,
                                         .order = 2});
    t.label()->color = kRightInk;
    GameObject& n = build::label(world, {.name = "NetacnoTekst",
                                         .parent = &head,
                                         .position = {kWrong, 0, 0},
                                         .text = en[texts::Netacno],
                                         .size = 0.34f,
                                         .layer = L,
                                         .order = 2});
    n.label()->color = kWrongInk;
    // The sign is written directly rather than taken from the table of words, as it is not
    // translated.
    GameObject& u = build::label(world, {.name = "UdeoTekst",
                                         .parent = &head,
                                         .position = {kBar, 0, 0},
                                         .text = "%",
                                         .size = 0.36f,
                                         .layer = L,
                                         .order = 2});
    for (GameObject* o : {&t, &n, &u}) o->label()->font = look::kBold;
}

// A row of the table: its category, height, band and the decimals' word.
struct RowDef {
    // Category from 0 to 15. It picks the caption, forms the object names and is the index into
    // the menu's arrays, so the three must keep the same numbering.
    int k;
    float y;
    // Whether a pale stripe is drawn behind the row.
    bool band;
    // Used by categories 4 and 9; the other rows ignore it.
    std::string decimals;
};

// Builds one category's row and registers its two counts, bar and percentage with the menu. A
// category must be built exactly once: a second row with the same `k` would take over the menu's
// pointers and leave the first one showing its starting values.
void row(World& world, EducatorsMeni& meni, GameObject& half, const RowDef& def) {
    int k = def.k;
    float y = def.y;
    bool band = def.band;
    const std::string& decimals = def.decimals;
    GameObject& r = world.create("Kategorija" + std::to_string(k), &half);
    r.localPosition = {0, y, 0};
    // Drawn at order 1, below the captions and counts at 2.
    if (band) {
        build::shape(world, {.name = "Traka",
                             .parent = &r,
                             .position = {0, 0, 0},
                             .size = {7.5f, 0.46f},
                             .color = {255, 240, 200, 255},
                             .kind = Sprite::Shape::RoundedRectangle,
                             .layer = L,
                             .order = 1,
                             .cornerRadius = 0.2f});
    }
    // The decimal categories take the word, which the language binder replaces; their sign
    // stands on a label of its own so that every language keeps it. The others are signs and
    // numbers only.
    float captionX = kCaption + 0.2f;
    std::string opis = texts::Opsezi[k];
    // These are the last rows of the two five-row groups. Their sign stands at -3.35 and the word
    // after it at -2.97, so replacing the word leaves the sign alone; in other rows the caption
    // itself starts at -3.35.
    if (k == 4 || k == 9) {
        GameObject& sign = build::label(world, {.name = "Znak" + std::to_string(k),
                                                .parent = &r,
                                                .position = {captionX, 0, 0},
                                                .text = opis,
                                                .size = kRowSize,
                                                .layer = L,
                                                .order = 2});
        sign.label()->align = Label::Align::Left;
        captionX += 0.38f;
        opis = decimals;
    }
    // Gets a numbered name in both cases, but for categories 4 and 9 it holds just the word, with
    // the sign in "Znak" beside it.
    GameObject& caption = build::label(world, {.name = "Opis" + std::to_string(k),
                                               .parent = &r,
                                               .position = {captionX, 0, 0},
                                               .text = opis,
                                               .size = kRowSize,
                                               .layer = L,
                                               .order = 2});
    caption.label()->align = Label::Align::Left;
    // The menu keeps bare pointers to labels owned by the row's objects, so rows must not be
    // destroyed while the menu still writes to them.
    meni.TacniTekstovi[k] =
        count(world, "TacniTekst" + std::to_string(k), r, {kRight, kRightInk}).label();
    meni.NetacniTekstovi[k] =
        count(world, "NetacniTekst" + std::to_string(k), r, {kWrong, kWrongInk}).label();
    // The full length against which the share is read. Its outline keeps it visible when the bar
    // on it is empty.
    GameObject& track = build::shape(world, {.name = "Staza",
                                             .parent = &r,
                                             .position = {kBar, 0, 0},
                                             .size = {kTrack, 0.34f},
                                             .color = {225, 218, 236, 255},
                                             .kind = Sprite::Shape::RoundedRectangle,
                                             .layer = L,
                                             .order = 2,
                                             .cornerRadius = 0.17f,
                                             .outlineColor = style::Ink,
                                             .outlineWidth = 0.04f});
    // Starts with no width, at the track's centre. A shape grows from its centre, so showing a
    // share from the left takes a shift as well as a width: for half of the 1.7 track the bar is
    // 0.85 wide and centred at -0.425.
    GameObject& bar = build::shape(world, {.name = "Udeo",
                                           .parent = &track,
                                           .position = {0, 0, 0},
                                           .size = {0, 0.34f},
                                           .color = style::Leaf,
                                           .kind = Sprite::Shape::RoundedRectangle,
                                           .layer = L,
                                           .order = 3,
                                           .cornerRadius = 0.17f});
    // The object is kept rather than its sprite, because both its position and its size may have
    // to change.
    meni.Udeli[k] = &bar;
    // A child of the track and not of the bar, so it stays in the middle however long the bar is,
    // and at order 4 it is drawn over it.
    GameObject& percent = build::label(world, {.name = "UdeoTekst",
                                               .parent = &track,
                                               .position = {0, 0, 0},
                                               .text = "",
                                               .size = 0.28f,
                                               .layer = L,
                                               .order = 4,
                                               .font = look::kBold});
    meni.UdeliTekstovi[k] = percent.label();
}

// A run of neighbouring categories, from `first` to `first + count - 1`, under one operation's
// word.
struct Group {
    int operation;  // position of the operation's word
    int first;      // its first category
    int count;
};

// One half of the table: an operation's five rows over another's three.
struct HalfDef {
    // Borrowed for the time of building; nothing made from this struct keeps the pointer.
    const texts::Engleski* en;
    const char* name;
    float x;
    // The upper group must start at another category than the lower one, since half() tells them
    // apart by `first`.
    Group top, bottom;
};

// Walks down from y 2.7 with a step of 0.47. The first heading is at 2.7 and its five rows run
// from 2.23 to 0.35; after an extra 0.05 the second heading comes at -0.17 and its three rows end
// at -1.58. The practice section starts right below, so another row or a larger step would run
// into it.
void half(World& world, EducatorsMeni& meni, GameObject& screen, const HalfDef& def) {
    const texts::Engleski& en = *def.en;
    const char* name = def.name;
    float x = def.x;
    const Group& top = def.top;
    const Group& bottom = def.bottom;
    GameObject& h = world.create(name, &screen);
    h.localPosition = {x, 0, 0};
    constexpr float kStep = 0.47f;
    float y = 2.7f;
    // Counts rows through both groups, so the stripes keep alternating: the lower group begins
    // with row 5, which has none, and row 6 has one.
    int line = 0;
    for (const Group& g : {top, bottom}) {
        // The loop goes over copies of the two groups, so the upper one is known by its first
        // category and not by its address.
        heading(world, h, {en[g.operation], y, g.first == top.first ? &en : nullptr});
        y -= kStep;
        for (int k = g.first; k < g.first + g.count; ++k, ++line, y -= kStep)
            row(world, meni, h, {k, y, line % 2 == 0, en[texts::Decimalni]});
        y -= 0.05f;
    }
}

// The caller stores the returned card as the menu's Dialog; the names of the two buttons are what
// tells an answer apart.
GameObject& resetDialog(World& world, GameObject& screen, const texts::Engleski& en) {
    // The table dims behind the question; the back button below stays in reach.
    return look::questionCard(world, {.name = "ResetDialog",
                                      .parent = &screen,
                                      .title = en[texts::Resetuj],
                                      .questionName = "ResetPitanje",
                                      .question = en[texts::ResetPitanje],
                                      .yesName = "YesResetDugme",
                                      .yes = en[texts::Da],
                                      .noName = "NoResetDugme",
                                      .no = en[texts::Ne]});
}

// The equations being practised again, between the table and the buttons: their number on a badge
// beside the line, and the equations themselves (signs and numbers only) on two lines.
void practiceList(World& world, EducatorsMeni& meni, GameObject& screen) {
    constexpr float kWidth = 7.9f;
    constexpr float kLeft = -kWidth / 2;
    // At -3.2, clear of the badge, which ends at -3.35. A text that is 0.75 narrower than the
    // whole section then ends exactly on its right edge at 3.95.
    constexpr float kText = kLeft + 0.75f;  // where the line and the equations begin
    // One parent for the badge, the line and both lists, so the whole section can be shown or
    // hidden at once.
    GameObject& deo = world.create("GreskeDeo", &screen);
    deo.localPosition = {0, -1.95f, 0};
    GameObject& badge = build::shape(world, {.name = "GreskeZnak",
                                             .parent = &deo,
                                             .position = {kLeft + 0.3f, -0.2f, 0},
                                             .size = {0.6f, 0.6f},
                                             .color = kWrongInk,
                                             .kind = Sprite::Shape::Ellipse,
                                             .layer = L,
                                             .order = 2});
    // Placed relative to the badge, slightly below its centre.
    GameObject& count = build::label(world, {.name = "GreskeBroj",
                                             .parent = &badge,
                                             .position = {0, -0.02f, 0},
                                             .text = "0",
                                             .size = 0.32f,
                                             .color = style::White,
                                             .layer = L,
                                             .order = 3,
                                             .font = look::kBold});
    // A little narrower than the 0.6 badge, so a longer number still has to keep inside the
    // circle.
    count.label()->fit = {0.52f, 0.4f};
    // An empty object marks the place and its child carries the text, so the line can be moved
    // without touching the label's own settings.
    GameObject& naslov = world.create("GreskeNaslov", &deo);
    naslov.localPosition = {kText, 0.05f, 0};
    GameObject& line = build::label(world, {.name = "GreskeNaslovTekst",
                                            .parent = &naslov,
                                            .text = zb::engleski(zb::texts::GreskeNaVezbi),
                                            .size = 0.34f,
                                            .color = kWrongInk,
                                            .layer = L,
                                            .order = 2,
                                            .font = look::kBold});
    line.label()->align = Label::Align::Left;
    line.label()->fit = {kWidth - 0.75f, 0.45f};
    // The lists stand at -0.35 and -0.71 in the section, that is -2.30 and -2.66 on the card,
    // above the buttons, whose tops are at -2.95.
    for (int r = 0; r < 2; ++r) {
        GameObject& list =
            build::label(world, {.name = "GreskeLista" + std::to_string(r),
                                 .parent = &deo,
                                 .position = {kText, -0.35f - 0.36f * static_cast<float>(r), 0},
                                 .text = "",
                                 .size = 0.34f,
                                 .layer = L,
                                 .order = 2});
        list.label()->align = Label::Align::Left;
        list.label()->fit = {kWidth - 0.75f, 0.4f};
        // Index 0 is the upper line, so the equations read on from the first list into the second.
        meni.GreskeListe[static_cast<size_t>(r)] = list.label();
    }
    meni.GreskeDeo = &deo;
    meni.GreskeBroj = count.label();
    // Hidden from the start, with the lists empty and the badge at "0"; the menu holds the
    // section's pointer to bring it up.
    deo.setActive(false);
}

}  // namespace

// Menu state 2.
GameObject& buildEducatorsScreen(World& world, const MenuParts& parts) {
    // Local to this call: it supplies the starting words while the table and the dialog are built.
    const texts::Engleski en(world);
    GameObject& screen = look::card(world, {.name = "EducatorsEkran",
                                            .parent = nullptr,
                                            .position = {0, 0, -2},
                                            .size = {17.2f, 9.5f},
                                            .title = en[texts::Edukatori],
                                            .layer = L,
                                            .ribbon = 0.6f,
                                            .fitTitle = true});
    EducatorsMeni& meni = screen.add<EducatorsMeni>();
    meni.KontrolaMenija = &parts.kontrola;
    // Set from the constant the tracks are built with, so the two cannot drift apart.
    meni.SirinaTrake = kTrack;
    // The left half takes categories 0 to 4 and 10 to 12, the right one 5 to 9 and 13 to 15, so
    // together they fill each of the sixteen places once. Centred at -3.85 and 3.85 with stripes
    // 7.5 wide, the halves leave a gap of 0.2 in the middle.
    half(world, meni, screen,
         {&en, "LevaPolovina", -3.85f, {texts::Sabiranje, 0, 5}, {texts::Mnozenje, 10, 3}});
    half(world, meni, screen,
         {&en, "DesnaPolovina", 3.85f, {texts::Oduzimanje, 5, 5}, {texts::Deljenje, 13, 3}});
    constexpr Vec2 malo{3.6f, 1.2f};
    look::iconButton(world, {.name = "BackDugme",
                             .parent = &screen,
                             .position = {-6.0f, -3.55f, 0},
                             .size = malo,
                             .text = en[texts::Nazad],
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/home",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    look::iconButton(world, {.name = "ResetDugme",
                             .parent = &screen,
                             .position = {6.0f, -3.55f, 0},
                             .size = malo,
                             .text = en[texts::Resetuj],
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/restart",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    practiceList(world, meni, screen);
    // The four buttons share one line: the outer pair is 3.6 wide and the inner pair 3.9. This one
    // spans -4.05 to -0.15, just after the back button's edge at -4.2, so a wider face would
    // overlap its neighbour.
    look::iconButton(world, {.name = "IzvestajDugme",
                             .parent = &screen,
                             .position = {-2.1f, -3.55f, 0},
                             .size = {3.9f, 1.2f},
                             .text = en[izvestaj::Napredak],
                             .face = ButtonFace::Green,
                             .layer = L});
    look::iconButton(world, {.name = "DecaDugme",
                             .parent = &screen,
                             .position = {2.1f, -3.55f, 0},
                             .size = {3.9f, 1.2f},
                             .text = engleski(childtexts::kDeca),
                             .face = ButtonFace::Green,
                             .icon = "art/ui/progress-marker-girl",
                             .layer = L,
                             .layout = look::IconLayout::Left});
    // Whose counts these are: the child playing now, and a note when its store started afresh.
    GameObject& dete = world.create("DeteZaglavlje", &screen);
    // The first picture holds the place until the child's own is set. The header object stays at
    // the card's origin, so the positions of its parts are the card's own coordinates.
    GameObject& slika = build::picture(world, {.name = "Slika",
                                               .parent = &dete,
                                               .position = {-7.3f, 3.78f, 0},
                                               .path = childpictures::path(1),
                                               .layer = L,
                                               .order = 3});
    // A fixed square, so pictures with different boxes take the same room.
    slika.sprite()->size = {1.05f, 1.05f};
    GameObject& ime = build::label(world, {.name = "Ime",
                                           .parent = &dete,
                                           .position = {-6.6f, 3.78f, 0},
                                           .size = 0.5f,
                                           .layer = L,
                                           .order = 3,
                                           .font = fonts::Bold});
    ime.label()->align = Label::Align::Left;
    // Keeps a long name within 2.1 from its left edge, so it ends at -4.5.
    ime.label()->fit = {2.1f, 0.6f};
    // Has no text at first, so it stays unseen until there is something to note.
    GameObject& napomena = build::label(world, {.name = "Napomena",
                                                .parent = &dete,
                                                .position = {6.5f, 3.85f, 0},
                                                .size = 0.3f,
                                                .color = {184, 50, 63, 255},
                                                .layer = L,
                                                .order = 3,
                                                .maxWidth = 3.2f});
    napomena.label()->fit = {3.3f, 0.95f};
    // Added once the picture, the name and the note exist under the same object.
    dete.add<SlikaDeteta>();
    meni.Dialog = &resetDialog(world, screen, en);
    // Comes last, when the table, the dialog and the header are in place and the menu has its
    // pointers.
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

/*
 * Builds the card where the children are managed, as four panels on one board: a check with a
 * two-digit number and a hold button, the list of children, the entry of a name, and the question
 * before a removal. The DecaEkran component on the card gets pointers to the panels and rows. The
 * check is the one panel left active, so it is what stands on the card when the screen is first
 * switched on. Texts are set in English here, and message lines start empty.
 */
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/TextField.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/ChildPictures.hpp"
#include "foundation/ChildTexts.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "menus/DecaEkran.hpp"
#include "scenes/Build.hpp"
#include "scenes/Look.hpp"
#include "scenes/MenuScreens.hpp"
#include "scenes/ScreenTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
// Everything made here shares this layer, so `order` alone decides what covers what: row bands at
// 1, fields, pictures and button faces at 3, lines and button words at 4, typed text at 5.
constexpr int L = style::layer::Board;
constexpr Color kPaper{255, 252, 240, 255};
constexpr Color kEdge{120, 104, 140, 255};
constexpr Color kWarning{184, 50, 63, 255};

GameObject& line(World& world, GameObject& parent, const std::string& name, Vec3 at, float size,
                 const std::string& text = "", Color color = style::Ink) {
    GameObject& o = build::label(world, {.name = name,
                                         .parent = &parent,
                                         .position = at,
                                         .text = text,
                                         .size = size,
                                         .color = color,
                                         .layer = L,
                                         .order = 4,
                                         .maxWidth = 14.5f});
    // The box grows with the letters: size 0.46 gives a height of about 1.2, room for a text that
    // wraps once.
    o.label()->fit = {15.0f, size * 2.6f};
    return o;
}

GameObject& button(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                   const std::string& text, ButtonFace face) {
    GameObject& b = build::button(world, {.name = name,
                                          .parent = &parent,
                                          .position = at,
                                          .size = size,
                                          .text = text,
                                          .face = face,
                                          .layer = L,
                                          .order = 3,
                                          .font = fonts::Bold});
    // Leaves a border inside the face, so a 3.6 by 1.2 button keeps its word within 3.24 by 0.96.
    b.label()->fit = {size.x * 0.9f, size.y * 0.8f};
    return b;
}

// A field to type into, drawn with what is typed in it (`shows`).
GameObject& field(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                  const std::string& shows) {
    GameObject& o = build::shape(world, {.name = name,
                                         .parent = &parent,
                                         .position = at,
                                         .size = size,
                                         .color = kPaper,
                                         .layer = L,
                                         .order = 3,
                                         .cornerRadius = 0.36f,
                                         .outlineColor = kEdge,
                                         .outlineWidth = 0.06f});
    // The whole drawn field can be touched, not just the text in it.
    o.addTouchTarget(size);
    o.addTextField();
    // The typed text is a child with no position of its own, so it sits at the field's centre and
    // moves with it. Its size is 55% of the field's height up to 0.8: a 1.5 high field would give
    // 0.825 and gets 0.8.
    GameObject& text = build::label(world, {.name = shows,
                                            .parent = &o,
                                            .text = "",
                                            .size = std::min(0.8f, size.y * 0.55f),
                                            .layer = L,
                                            .order = 5,
                                            .font = fonts::Bold});
    // Keeps 0.2 free at either side, so a 3.0 wide field shows its text within 2.6.
    text.label()->fit = {size.x - 0.4f, size.y * 0.8f};
    return o;
}

// Builds the check's panel and leaves it active. The digit words, the typed number and the message
// have no content yet; they are found later by their object names, so those names are part of the
// contract with the screen's component.
GameObject& check(World& world, GameObject& card) {
    GameObject& panel = world.create("ProveraPanel", &card);
    line(world, panel, "UputstvoTekst", {0, 2.65f, 0}, 0.46f, engleski(childtexts::kProvera));
    // The number's two digits, each a word, in reading order (the screen swaps them for a
    // language written from the right).
    for (auto [name, x] : {std::pair{"PrvaCifra", -DecaEkran::kCifraX}, std::pair{"DrugaCifra", DecaEkran::kCifraX}}) {
        // line() prepares a text as wide as the card, which would let the two digits run into each
        // other, so font, wrapping and box are replaced below.
        GameObject& broj = line(world, panel, name, {x, 1.55f, 0}, 0.9f);
        broj.label()->font = fonts::Bold;
        broj.label()->maxWidth = 0;
        // The words are centred at minus and plus kCifraX, so each has twice that width before it
        // meets the other; taking off 0.4 keeps a gap between them.
        broj.label()->fit = {DecaEkran::kCifraX * 2 - 0.4f, 1.2f};
    }
    GameObject& f = field(world, panel, "BrojField", {-4.3f, 0.05f, 0}, {3.0f, 1.5f}, "BrojPolje");
    // With digits alone and a length of 2, the field holds numbers up to 99. The pad below has to
    // respect the same limits when it adds a digit.
    f.textField()->digitsOnly = true;
    f.textField()->maxLength = 2;
    // The pad, for a tablet without keys.
    for (int d = 0; d <= 9; ++d)
        button(world, panel, "TipkaDugme" + std::to_string(d), {-6.5f + 1.35f * static_cast<float>(d), -1.8f, 0},
               {1.2f, 1.2f}, std::to_string(d), ButtonFace::Blue);
    // The ten digit keys are 1.35 apart, so the last is centred at 5.65 and ends at 6.25. The
    // erase key begins at 6.625, which leaves little room for widening either.
    look::iconButton(world, {.name = "BrisiDugme",
                             .parent = &panel,
                             .position = {7.35f, -1.8f, 0},
                             .size = {1.45f, 1.2f},
                             .face = ButtonFace::Orange,
                             .icon = "art/ui/erase",
                             .layer = L});
    button(world, panel, "DrziDugme", {2.6f, 0.05f, 0}, {5.2f, 1.5f}, engleski(childtexts::kDrzi), ButtonFace::Green);
    // How long it has been held, filling from the left under the button.
    build::shape(world, {.name = "DrziStaza",
                         .parent = &panel,
                         .position = {DecaEkran::kTrakaLevo + DecaEkran::kTrakaSirina / 2, -0.95f, 0},
                         .size = {DecaEkran::kTrakaSirina, 0.22f},
                         .color = {226, 220, 236, 255},
                         .layer = L,
                         .order = 3,
                         .cornerRadius = 0.1f});
    // Starts as a 0.02 wide sliver on the left end of the track. Shapes are placed by their
    // centre, as the track's own position shows, so filling from the left means moving the bar
    // right by half of the width it gains.
    build::shape(world, {.name = "DrziTraka",
                         .parent = &panel,
                         .position = {DecaEkran::kTrakaLevo, -0.95f, 0},
                         .size = {0.02f, 0.22f},
                         .color = {76, 175, 80, 255},
                         .layer = L,
                         .order = 4,
                         .cornerRadius = 0.1f});
    line(world, panel, "PorukaTekst", {0, -2.75f, 0}, 0.42f, "", kWarning);
    button(world, panel, "BackDugme", {-6.0f, -3.55f, 0}, {3.6f, 1.2f}, engleski(texts::Nazad), ButtonFace::Orange);
    return panel;
}

// Builds row `k`, counted from 0 at the top. Rows stand 1.12 apart and are 1.0 high: row 0 is at
// 2.75 and row 1 at 1.63. The row and its buttons carry `k` in their names, so a press tells which
// row it belongs to, while "Slika", "Ime" and "Oznaka" repeat and must be looked up under their
// own row.
GameObject& row(World& world, GameObject& list, int k) {
    std::string n = std::to_string(k);
    GameObject& red = build::shape(world, {.name = "Red" + n,
                                           .parent = &list,
                                           .position = {0, 2.75f - 1.12f * static_cast<float>(k), 0},
                                           .size = {15.8f, 1.0f},
                                           .color = k % 2 ? style::None : Color{255, 240, 200, 255},
                                           .layer = L,
                                           .order = 1,
                                           .cornerRadius = 0.3f});
    GameObject& slika = build::picture(world, {.name = "Slika",
                                               .parent = &red,
                                               .position = {-7.3f, 0, 0},
                                               .path = childpictures::path(1),
                                               .layer = L,
                                               .order = 3});
    // Fixes a square whatever the file's own box is, so a change of picture does not change the
    // row's layout.
    slika.sprite()->size = {0.95f, 0.95f};
    GameObject& ime = build::label(world, {.name = "Ime",
                                           .parent = &red,
                                           .position = {-6.6f, 0, 0},
                                           .size = 0.5f,
                                           .layer = L,
                                           .order = 3,
                                           .font = fonts::Bold});
    // With left alignment the position is where the name begins, just right of the picture, whose
    // edge is at -6.825.
    ime.label()->align = Label::Align::Left;
    ime.label()->fit = {5.6f, 0.62f};
    build::picture(world, {.name = "Oznaka",
                           .parent = &red,
                           .position = {-0.9f, 0, 0},
                           .path = "art/ui/star-full",
                           .layer = L,
                           .order = 3})
        .sprite()
        ->size = {0.7f, 0.7f};
    // The buttons are 2.8 apart and 2.7 wide, and the last column ends at 7.8, just inside the
    // row's edge at 7.9.
    const Vec2 size{2.7f, 0.86f};
    button(world, red, "SlikaDugme" + n, {0.85f, 0, 0}, size, engleski(childtexts::kSlika), ButtonFace::Blue);
    button(world, red, "PromeniDugme" + n, {3.65f, 0, 0}, size, engleski(childtexts::kPreimenuj), ButtonFace::Blue);
    button(world, red, "UkloniDugme" + n, {6.45f, 0, 0}, size, engleski(childtexts::kUkloni), ButtonFace::Orange);
    // Stands exactly on the "UkloniDugme" of the same row, so the two must not be shown together.
    button(world, red, "VratiDugme" + n, {6.45f, 0, 0}, size, engleski(childtexts::kVrati), ButtonFace::Green);
    return red;
}

}  // namespace

// Returns the finished screen switched off. The component keeps the address of the menu's
// controller from `parts`, so that controller has to outlive the screen.
GameObject& buildChildrenScreen(World& world, const MenuParts& parts) {
    GameObject& screen = look::card(world, {.name = "DecaEkran",
                                            .parent = nullptr,
                                            .position = {0, 0, -2},
                                            .size = {17.2f, 9.5f},
                                            .title = engleski(childtexts::kDeca),
                                            .layer = L,
                                            .ribbon = 0.45f,
                                            .fitTitle = true});
    auto& skripta = screen.add<DecaEkran>();
    skripta.KontrolaMenija = &parts.kontrola;
    skripta.Provera = &check(world, screen);

    GameObject& list = world.create("SpisakPanel", &screen);
    // Pushed in order, so index `k` in Redovi is the object named "Red" with the same number.
    for (int k = 0; k < DecaEkran::kRedova; ++k) skripta.Redovi.push_back(&row(world, list, k));
    // "PorukaTekst" is used in the check, list and name panels and "BackDugme" in the first two,
    // so a search must start from the right panel.
    line(world, list, "PorukaTekst", {0, -2.75f, 0}, 0.4f, "", kWarning);
    button(world, list, "BackDugme", {-6.0f, -3.55f, 0}, {3.6f, 1.2f}, engleski(texts::Nazad), ButtonFace::Orange);
    button(world, list, "DodajDugme", {6.0f, -3.55f, 0}, {3.6f, 1.2f}, engleski(childtexts::kDodaj), ButtonFace::Green);
    GameObject& prev = look::iconButton(world, {.name = "PrethodnaDugme",
                                                .parent = &list,
                                                .position = {-2.0f, -3.55f, 0},
                                                .size = {1.8f, 1.1f},
                                                .face = ButtonFace::Blue,
                                                .icon = "art/ui/next",
                                                .layer = L});
    // There is one arrow picture, pointing to the next page; a negative x scale mirrors it for the
    // previous one.
    if (GameObject* icon = prev.child("Ikona")) icon->localScale.x = -icon->localScale.x;
    look::iconButton(world, {.name = "SledecaDugme",
                             .parent = &list,
                             .position = {2.0f, -3.55f, 0},
                             .size = {1.8f, 1.1f},
                             .face = ButtonFace::Blue,
                             .icon = "art/ui/next",
                             .layer = L});
    line(world, list, "StranaTekst", {0, -3.55f, 0}, 0.5f, "1 / 1").label()->font = fonts::Bold;
    // Switched off after it is filled; its children stay as they are and appear with it.
    list.setActive(false);
    skripta.Spisak = &list;

    GameObject& name = world.create("ImePanel", &screen);
    line(world, name, "UputstvoTekst", {0, 2.4f, 0}, 0.55f, engleski(childtexts::kUnesiIme));
    GameObject& f = field(world, name, "ImeField", {0, 0.9f, 0}, {10.0f, 1.5f}, "ImePolje");
    f.textField()->maxLength = 200;  // bytes; the name's own rules count characters
    // Separate from the list's message, so a refused name is explained beside the field.
    line(world, name, "PorukaTekst", {0, -0.45f, 0}, 0.45f, "", kWarning);
    button(world, name, "OdustaniDugme", {-3.0f, -2.3f, 0}, {3.8f, 1.3f}, engleski(texts::Nazad), ButtonFace::Orange);
    button(world, name, "SacuvajDugme", {3.0f, -2.3f, 0}, {3.8f, 1.3f}, engleski(childtexts::kSacuvaj), ButtonFace::Green);
    name.setActive(false);
    skripta.ImePanel = &name;

    GameObject& dialog = world.create("UkloniDialog", &screen);
    line(world, dialog, "PitanjeTekst", {0, 1.2f, 0}, 0.6f, engleski(childtexts::kUkloniPitanje));
    // Colours follow the rows: orange for removing, green for keeping.
    button(world, dialog, "DaUkloniDugme", {-2.6f, -1.2f, 0}, {3.6f, 1.3f}, engleski(58), ButtonFace::Orange);
    button(world, dialog, "NeUkloniDugme", {2.6f, -1.2f, 0}, {3.6f, 1.3f}, engleski(59), ButtonFace::Green);
    dialog.setActive(false);
    skripta.Dialog = &dialog;

    // Hides the card as a whole without touching the panels' own states, so the check is still the
    // active one beneath it.
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

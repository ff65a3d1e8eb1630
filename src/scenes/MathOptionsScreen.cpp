/*
 * Builds the maths options screen as a tree of objects: a title, four rows for the operations, a
 * card for repeating mistakes, a hidden message and two bottom buttons. buildMathOptionsScreen
 * walks kRows, calls buildSwitch and buildOption for each row, and stores the knobs, chosen marks
 * and shades it gets back in the screen's MatematikaMeni. IzgledPrekidaca sits on each switch and
 * matches the track to the knob's position alone. Object names matter beyond this code, because
 * the language binding finds labels by their paths.
 */
#include <tuple>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/Fonts.hpp"
#include "menus/MatematikaMeni.hpp"
#include "presentation/ScreenEdge.hpp"
#include "scenes/Build.hpp"
#include "scenes/MenuScreens.hpp"
#include "localization/GreskeTekstovi.hpp"
#include "scenes/MenuTexts.hpp"

namespace zb::scenes {

namespace {

using style::ButtonFace;
using style::Ink;
using Shape = Sprite::Shape;

constexpr Color kCard{255, 246, 224, 235};
constexpr Color kOptionFace{255, 253, 245, 255};
constexpr Color kSun{255, 210, 63, 255};
constexpr Color kLeaf{124, 203, 75, 255};
constexpr Color kLeafDark{78, 176, 74, 255};
constexpr Color kStarGrey{189, 180, 208, 255};
// An operation that is off washes its options out to a pale grey: they stay readable, but
// what is chosen there plainly counts for nothing until the switch is on.
constexpr Color kShade{205, 203, 212, 200};
// Indexed by row number, like kRows, texts::Znaci and texts::Operacije, so the colours have to
// stay in row order.
constexpr Color kBadges[4] = {
    {124, 203, 75, 255}, {93, 184, 240, 255}, {255, 176, 46, 255}, {169, 139, 234, 255}};

// Rows are centred at kRowTop - kRowStep * r, which gives 2.85, 1.23, -0.39 and -2.01. The step
// exceeds kRowHeight by 0.17, the gap left between two cards.
constexpr float kRowTop = 2.85f;
constexpr float kRowStep = 1.62f;
constexpr float kRowWidth = 17.2f;
constexpr float kRowHeight = 1.45f;
// The options of a row share the span from -3.2 to 8.45, 11.65 units, whatever their number. The
// card reaches 8.6 to each side, so the last option ends 0.15 inside it.
constexpr float kOptionsLeft = -3.2f;
constexpr float kOptionsRight = 8.45f;
constexpr float kOptionGap = 0.15f;
constexpr float kOptionHeight = 1.1f;
constexpr float kGreskeSirina = 8.8f;  // the mistakes switch's card, between Back and Next
// The row's shade is drawn over the options; the switch and the name stay bright above it.
constexpr int kRowLayer = 1, kOptionLayer = 3, kShadeLayer = 5, kSwitchLayer = 7;

// What differs between the operations. The strings become object names and are matched literally
// by the paths in MenuLanguage.cpp, so a change here needs the same change there.
struct Row {
    const char* kratko;  // the operation's short name, as in its switch's name
    const char* prekidac;
    // A prefix: the option's index is appended, so SabiranjeOpseg gives SabiranjeOpseg0,
    // SabiranjeOpseg1 and so on.
    const char* dugme;
    const int* opcije;  // positions of the options' texts
    // How many entries of opcije are read and how many faces share the span; it must be at least
    // 1, as the width is divided by it, and no more than the array holds.
    int broj;
};

// The order is fixed by code that goes by index: in buildMathOptionsScreen the switch on r and the
// knob assignments tie row 0 to Sabiranje, 1 to Oduzimanje, 2 to Mnozenje and 3 to Deljenje.
constexpr Row kRows[4] = {
    {"Sab", "HolderSliderSab", "SabiranjeOpseg", texts::OpcijeSabiranja, 5},
    {"Odu", "HolderSliderOdu", "OduzimanjeOpseg", texts::OpcijeOduzimanja, 5},
    {"Mno", "HolderSliderMno", "MnozenjeOpseg", texts::OpcijeMnozenja, 3},
    {"Delj", "HolderSliderDelj", "DeljenjeOpseg", texts::OpcijeDeljenja, 3},
};

// The switch's track follows its knob: all green with "ON" beside the knob on the right, all
// grey with "OFF" beside it on the left, so no colour of the other state peeks out.
class IzgledPrekidaca : public Behaviour {
  public:
    // The knob; the sign of its local x is the only state read here.
    GameObject* klizac = nullptr;
    // The green fill and, below, the grey one. Each has its word as a child, so hiding a fill
    // hides the word with it.
    GameObject* ukljuceno = nullptr;
    GameObject* iskljuceno = nullptr;

    void enabled() override { uskladi(); }
    // Polling each frame means that whoever moves the knob need not tell the track about it.
    void frame() override { uskladi(); }

  private:
    // Derives on or off from the knob and shows exactly one of the two fills. A knob at exactly 0
    // counts as off, so a sliding knob turns the track green only once it has passed the middle.
    void uskladi() {
        // buildSwitch adds this component first and fills in the pointers afterwards; until all
        // three are set there is nothing to match.
        if (!klizac || !ukljuceno || !iskljuceno) return;
        bool on = klizac->localPosition.x > 0;
        // setActive is called only on a difference, so a switch at rest changes nothing. In the
        // second test equality is the wrong state, because the grey fill must be the opposite of
        // on.
        if (ukljuceno->activeSelf() != on) ukljuceno->setActive(on);
        if (iskljuceno->activeSelf() == on) iskljuceno->setActive(!on);
    }
};

// The switch: an outlined track with a round white knob, at the off end. Returns the knob.
// `touchable` false leaves the touch to what holds it.
GameObject& buildSwitch(World& world, GameObject& row, const char* name, Vec3 at,
                        bool touchable = true) {
    GameObject& holder = world.create(name, &row);
    holder.localPosition = at;
    // Slightly larger than the track of 2.1 by 0.86, which gives a finger some margin.
    if (touchable) holder.addTouchTarget({2.3f, 1.1f});
    // The dark track doubles as the outline: the fills of 1.98 by 0.74 lie on it and leave a rim
    // of 0.06 all round. Each corner radius is half the height, which makes the ends round.
    build::shape(world, {.name = "Staza",
                         .parent = &holder,
                         .size = {2.1f, 0.86f},
                         .color = style::Ink,
                         .layer = kSwitchLayer,
                         .cornerRadius = 0.43f});
    IzgledPrekidaca& look = holder.add<IzgledPrekidaca>();
    // The text sits in the half the knob leaves free.
    constexpr float kTekstX = 0.37f;
    // Both fills are centred on the track; x places only the word. Its sign also carries the
    // state: negative means the on fill, whose word goes left because the knob then stands right.
    // Changing a sign would therefore also change the text colour and the pointer chosen below.
    // The loop's name hides the parameter, which the holder has already used.
    for (auto [name, x, color, text, size] :
         {std::tuple{"Ukljuceno", -kTekstX, kLeafDark, engleski(texts::Ukljuceno).c_str(), 0.34f},
          std::tuple{"Iskljuceno", kTekstX, kStarGrey, engleski(texts::Iskljuceno).c_str(), 0.3f}}) {
        GameObject& fill = build::shape(world, {.name = std::string("Staza") + name,
                                                .parent = &holder,
                                                .size = {1.98f, 0.74f},
                                                .color = color,
                                                .layer = kSwitchLayer,
                                                .order = 1,
                                                .cornerRadius = 0.37f});
        build::label(world, {.name = std::string(name) + "Tekst",
                             .parent = &fill,
                             .position = {x, -0.02f, 0},
                             .text = text,
                             .size = size,
                             .color = x < 0 ? style::White : style::Ink,
                             .layer = kSwitchLayer,
                             .order = 2,
                             .font = fonts::Bold});
        (x < 0 ? look.ukljuceno : look.iskljuceno) = &fill;
    }
    // Starts at minus kUkljuceno, the mirror of the on position, so IzgledPrekidaca reads it as
    // off. Order 3 keeps the knob above the fills at 1 and the words at 2.
    look.klizac = &build::shape(world, {.name = "Klizac",
                                        .parent = &holder,
                                        .position = {-MatematikaMeni::kUkljuceno, 0, 0},
                                        .size = {0.78f, 0.78f},
                                        .kind = Shape::Ellipse,
                                        .layer = kSwitchLayer,
                                        .order = 3,
                                        .outlineColor = style::Ink,
                                        .outlineWidth = 0.05f});
    return *look.klizac;
}

// An option of a row: its name, place, width and label.
struct OptionDef {
    std::string name;
    // Centre of the face, relative to the row.
    Vec3 at;
    float width;
    const char* label;
};

// One option: a light face with a round mark in its top left corner and the label. Returns the
// chosen look (a sun-yellow frame and a filled dot), inactive until chosen.
GameObject& buildOption(World& world, GameObject& row, const OptionDef& def) {
    const std::string& name = def.name;
    Vec3 at = def.at;
    float width = def.width;
    const char* label = def.label;
    const float h = kOptionHeight;
    GameObject& b = build::shape(world, {.name = name,
                                         .parent = &row,
                                         .position = at,
                                         .size = {width, h},
                                         .color = kOptionFace,
                                         .layer = kOptionLayer,
                                         .outlineColor = style::Ink,
                                         .outlineWidth = 0.04f});
    ButtonLook::makeButton(b, width, h);
    // Centre of the mark, 0.24 in from the left and top edges: a face of 2.21 by 1.1 puts it at
    // (-0.865, 0.31). Ring and dot share it, so the dot of 0.2 falls in the middle of the ring of
    // 0.3.
    const Vec3 dot{-width / 2 + 0.24f, h / 2 - 0.24f, 0};
    build::shape(world, {.name = "Krug",
                         .parent = &b,
                         .position = dot,
                         .size = {0.3f, 0.3f},
                         .kind = Shape::Ellipse,
                         .layer = kOptionLayer,
                         .order = 1,
                         .outlineColor = style::Ink,
                         .outlineWidth = 0.04f});
    // Lowered by 0.13 to leave the corner mark free. buildMenuLanguage works out the caption's box
    // from this position and maxWidth, so a change here changes that box too.
    build::label(world, {.name = "OpcijaTekst",
                         .parent = &b,
                         .position = {0, -0.13f, 0},
                         .text = label,
                         .size = 0.36f,
                         .layer = kOptionLayer,
                         .order = 2,
                         .font = fonts::Bold,
                         .maxWidth = width - 0.24f});
    // An empty holder, so that one setActive shows or hides the frame and the dot together.
    GameObject& mark = world.create("Izabrano", &b);
    // Drawn behind the face and 0.2 larger both ways, so only a border of 0.1 shows around it.
    // That stays within the 0.15 gap between neighbours.
    build::shape(world, {.name = "Okvir",
                         .parent = &mark,
                         .size = {width + 0.2f, h + 0.2f},
                         .color = kSun,
                         .layer = kOptionLayer,
                         .order = -1,
                         .cornerRadius = 0.38f,
                         .outlineColor = style::Ink,
                         .outlineWidth = 0.03f});
    build::shape(world, {.name = "Tacka",
                         .parent = &mark,
                         .position = dot,
                         .size = {0.2f, 0.2f},
                         .color = kLeafDark,
                         .kind = Shape::Ellipse,
                         .layer = kOptionLayer,
                         .order = 3});
    mark.setActive(false);
    return mark;
}

}  // namespace

// Menu state 4.
GameObject& buildMathOptionsScreen(World& world, const MenuParts& parts) {
    GameObject& screen = world.create("MatematikaEkran");
    // The rest of the function fills this component's pointers as the objects come into being.
    MatematikaMeni& meni = screen.add<MatematikaMeni>();
    meni.KontrolaMenijaGame = &parts.kontrola;

    build::label(world, {.name = "NaslovTekst",
                         .parent = &screen,
                         .position = {0, 4.3f, 0},
                         .text = engleski(texts::MatematikaNaslov),
                         .size = 0.78f,
                         .layer = 5,
                         .font = fonts::Bold,
                         .outlineColor = style::White,
                         .outlineWidth = 0.08f});

    // Collected by row and handed over after the loop, since the menu keeps its knobs in four
    // separately named fields.
    GameObject* knobs[4] = {};
    for (int r = 0; r < 4; ++r) {
        const Row& row = kRows[r];
        GameObject& red = world.create(std::string("Red") + row.kratko, &screen);
        red.localPosition = {0, kRowTop - kRowStep * static_cast<float>(r), 0};
        build::shape(world, {.name = "Kartica",
                             .parent = &red,
                             .size = {kRowWidth, kRowHeight},
                             .color = kCard,
                             .layer = kRowLayer,
                             .cornerRadius = 0.4f});
        // On layer 2, above the card and below the shade at 5, so the badge is dimmed along with
        // the options, while the name at 7 is not.
        GameObject& badge = build::shape(world, {.name = "Znak",
                                                 .parent = &red,
                                                 .position = {-7.85f, 0, 0},
                                                 .size = {1.1f, 1.1f},
                                                 .color = kBadges[r],
                                                 .kind = Shape::Ellipse,
                                                 .layer = kRowLayer + 1,
                                                 .outlineColor = style::Ink,
                                                 .outlineWidth = 0.05f});
        build::label(world, {.name = "ZnakTekst",
                             .parent = &badge,
                             .position = {0, 0.02f, 0},
                             .text = texts::Znaci[r],
                             .size = 0.9f,
                             .layer = kRowLayer + 1,
                             .order = 1,
                             .font = fonts::Bold});
        build::label(world, {.name = "ImeTekst",
                             .parent = &red,
                             .position = {-5.05f, 0.47f, 0},
                             .text = engleski(texts::Operacije[r]),
                             .size = 0.42f,
                             .layer = kSwitchLayer,
                             .font = fonts::Bold});
        // Shares x with the name above it. The name's y of 0.47 matters as well: buildMenuLanguage
        // recognises the name as a label of the row higher than 0.3.
        knobs[r] = &buildSwitch(world, red, row.prekidac, {-5.05f, -0.26f, 0});

        // The span without its gaps, shared equally. Five options get (11.65 - 4 * 0.15) / 5 =
        // 2.21 each; three get (11.65 - 2 * 0.15) / 3, about 3.78.
        float width =
            (kOptionsRight - kOptionsLeft - kOptionGap * static_cast<float>(row.broj - 1)) /
            static_cast<float>(row.broj);
        for (int n = 0; n < row.broj; ++n) {
            // Centre of option n. With five options x starts at -3.2 + 1.105 = -2.095 and goes in
            // steps of 2.36 to 7.345, whose right edge is 8.45, the end of the span.
            float x = kOptionsLeft + width / 2 + (width + kOptionGap) * static_cast<float>(n);
            // What is kept is the chosen look inside the button, not the button itself.
            GameObject* mark = &buildOption(
                world, red,
                {row.dugme + std::to_string(n), {x, 0, 0}, width, engleski(row.opcije[n]).c_str()});
            // The menu has one array per operation, so the row picks the array and n the place in
            // it. Each array needs room for the broj of its row.
            switch (r) {
                case 0:
                    meni.SabiranjeRadioB[static_cast<size_t>(n)] = mark;
                    break;
                case 1:
                    meni.OduzimanjeRadioB[static_cast<size_t>(n)] = mark;
                    break;
                case 2:
                    meni.MnozenjeRadioB[static_cast<size_t>(n)] = mark;
                    break;
                default:
                    meni.DeljenjeRadioB[static_cast<size_t>(n)] = mark;
                    break;
            }
        }
        // Same size and corners as the card, so it covers the row exactly. Its layer, not the
        // order of creation, puts it over the options.
        meni.Zatamni[static_cast<size_t>(r)] =
            &build::shape(world, {.name = std::string("Zatamni") + row.kratko,
                                  .parent = &red,
                                  .size = {kRowWidth, kRowHeight},
                                  .color = kShade,
                                  .layer = kShadeLayer,
                                  .cornerRadius = 0.4f});
    }
    meni.SliderSabiranjePravi = knobs[0];
    meni.SliderOduzimanje = knobs[1];
    meni.SliderMnozenje = knobs[2];
    meni.SliderDeljenje = knobs[3];

    // Ask my mistakes again: one card between the two buttons, all of it a switch.
    GameObject& greske = world.create("RedGreske", &screen);
    greske.localPosition = {0, -4.1f, 0};
    // The mistakes card, the message and both bottom buttons share y -4.1 and this setting, so
    // change them together to keep them in line.
    greske.add<ScreenEdge>().vertical = -1;
    GameObject& prekidac = build::shape(world, {.name = "PrekidacGreske",
                                                .parent = &greske,
                                                .size = {kGreskeSirina, 1.3f},
                                                .color = kCard,
                                                .layer = kRowLayer,
                                                .cornerRadius = 0.5f,
                                                .outlineColor = style::Ink,
                                                .outlineWidth = 0.05f});
    // The whole card takes the touch, which is why buildSwitch gets false below: a target on the
    // inner switch would compete with this one.
    prekidac.addTouchTarget({kGreskeSirina, 1.3f});
    // 8.8 / 2 - 1.45 = 2.95, so the track of 2.1 ends at 4.0, which is 0.4 from the card's edge.
    constexpr float kPrekidacX = kGreskeSirina / 2 - 1.45f;
    constexpr float kTekstSirina = kGreskeSirina - 3.3f;
    // The text is 8.8 - 3.3 = 5.5 wide and centred at 2.95 - 1.35 - 2.75 = -1.15. It spans -3.9 to
    // 1.6, and the track begins at 1.9.
    GameObject& natpis = build::label(world, {.name = "GreskeTekst",
                                              .parent = &prekidac,
                                              .position = {kPrekidacX - 1.35f - kTekstSirina / 2, -0.02f, 0},
                                              .text = engleski(texts::PonoviGreske),
                                              .size = 0.4f,
                                              .layer = kSwitchLayer,
                                              .font = fonts::Bold,
                                              .maxWidth = kTekstSirina});
    // The fitting passes in buildMenuLanguage do not reach this label, so it gets its box here.
    natpis.label()->fit = {kTekstSirina, 1.0f};
    meni.KlizacGreske = &buildSwitch(world, prekidac, "KlizacGreske", {kPrekidacX, 0, 0}, false);
    meni.RedGreske = &greske;

    // Why the last switch that is on does not move; shown for a moment after a touch on it.
    GameObject& poruka = world.create("PorukaPoslednja", &screen);
    // The same place as the mistakes card. The menu holds both, as RedGreske and PorukaPoslednja,
    // and the message starts hidden.
    poruka.localPosition = {0, -4.1f, 0};
    poruka.add<ScreenEdge>().vertical = -1;
    build::shape(world, {.name = "Kartica",
                         .parent = &poruka,
                         .size = {8.6f, 1.0f},
                         .color = kCard,
                         .layer = kSwitchLayer,
                         .cornerRadius = 0.5f,
                         .outlineColor = style::Ink,
                         .outlineWidth = 0.05f});
    build::label(world, {.name = "PorukaTekst",
                         .parent = &poruka,
                         .text = engleski(texts::JednaOstaje),
                         .size = 0.45f,
                         .layer = kSwitchLayer,
                         .order = 2,
                         .font = fonts::Bold});
    poruka.setActive(false);
    meni.PorukaPoslednja = &poruka;

    build::button(world, {.name = "BackDugme",
                          .parent = &screen,
                          .position = {-6.6f, -4.1f, 0},
                          .size = {3.0f, 1.3f},
                          .text = engleski(texts::Nazad),
                          .face = ButtonFace::Orange,
                          .font = fonts::Bold})
        .add<ScreenEdge>()
        .vertical = -1;
    build::button(world, {.name = "MatNextDugme",
                          .parent = &screen,
                          .position = {6.6f, -4.1f, 0},
                          .size = {3.0f, 1.3f},
                          .text = engleski(texts::Dalje),
                          .face = ButtonFace::Green,
                          .font = fonts::Bold})
        .add<ScreenEdge>()
        .vertical = -1;
    // The finished screen is handed back inactive, so showing it is up to the caller's side.
    screen.setActive(false);
    return screen;
}

}  // namespace zb::scenes

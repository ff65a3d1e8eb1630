/*
 * Builds the scene pieces that several screens have in common, each as a small tree of objects
 * made through build:: and placed relative to its parent. The question dialog starts from the
 * plain card and adds a veil, a text and two buttons before hiding the whole. Icon buttons go
 * through one entry point that picks a layout, and the off mark is laid over such a button
 * afterwards, finding the icon by its child name. Nothing is kept between calls: the world owns
 * what is built, and most builders return a reference for the caller to adjust further.
 */
#include "scenes/Look.hpp"

#include <algorithm>
#include <tuple>

#include "presentation/LayerPozadina.hpp"
#include "presentation/ScreenBleed.hpp"

namespace zb::scenes::look {

using style::kPixelsPerUnit;

// Depth 20 puts the picture behind the figures, which stand at 10. Both are tied to
// style::kWalkLine, so changing the anchor here without the figures' base line would part the feet
// from the path.
GameObject& meadow(World& world, const std::string& name, GameObject* parent) {
    GameObject& pozadina = build::picture(world, {.name = name,
                                                  .parent = parent,
                                                  .position = {0, 0, 20},
                                                  .path = "Pozadine/poz0",
                                                  .layer = style::layer::Background});
    pozadina.add<LayerPozadina>();
    // Taller screens see more sky and grass; the path stays under the feet.
    pozadina.add<ScreenBleed>().anchor = {0, style::kWalkLine};
    return pozadina;
}

void figures(World& world, GameObject* parent, Standing x) {
    auto standing = [&](const char* name, const char* path, float at) {
        // A picture is placed by its centre, so half its height is added to the common base line.
        // Figures of different heights then stand on the same ground: one 3 units tall has its
        // centre 1.5 above `bottom`, one 2 units tall has it 1 above.
        Vec2 size = build::pictureSize(world, path);
        float bottom = style::kWalkLine - style::kBelowFeet;
        build::picture(world, {.name = name,
                               .parent = parent,
                               .position = {at, bottom + size.y / 2, 10},
                               .path = path,
                               .layer = style::layer::MenuFigures});
    };
    standing("Decko", "art/heroes/boy", x.boy);
    standing("Devojka", "art/heroes/girl", x.girl);
    standing("Dinosaurus", "art/enemies/dino-triceratops-green", x.dino);
}

GameObject& title(World& world, GameObject* parent, Vec3 at, float size) {
    return build::label(world, {.name = "NaslovTekst",
                                .parent = parent,
                                .position = at,
                                .text = "Zbirko",
                                .size = size,
                                .layer = 5,
                                .font = kBold,
                                .outlineColor = style::White,
                                .outlineWidth = size * 0.055f});
}

// The root is an unscaled holder at the card's centre, and the frame, ribbon and title are its
// children. Callers can therefore add content in plain units from the centre; an order of 2 or
// more keeps it above the frame and the ribbon.
GameObject& card(World& world, const CardDef& def) {
    GameObject& root = world.create(def.name, def.parent);
    // With aroundPaper a 10 by 6 paper gets a 10.6 by 6.48 frame. The caps of 16.4 and 9 hold back
    // only the frame, so a very large paper gets less wood around it than the factors ask for.
    root.localPosition = def.position;
    // The frame's paper is 1084x672 of its 1200x800.
    Vec2 frame = def.aroundPaper
                     ? Vec2{std::min(def.size.x * 1.06f, 16.4f), std::min(def.size.y * 1.08f, 9.0f)}
                     : def.size;
    GameObject& face = build::picture(
        world,
        {.name = "Kartica", .parent = &root, .path = "art/ui/dialog-frame", .layer = def.layer});
    // The size is set on the sprite rather than by scaling the object, so the nine-slice set up
    // below can stretch its middle and leave the corners alone.
    face.sprite()->size = frame;
    // A nine-slice: the corners with their leaves keep their size; one picture for every card.
    face.sprite()->sliceEdge = 0.14f;
    face.sprite()->sliceSize = 1.1f;
    // The ribbon's centre sits 0.3 below the frame's top edge, but never above 4.05, a limit that
    // takes over once the frame is taller than 8.7.
    float ribbonWidth = std::min(frame.x * def.ribbon, 8.4f);
    Vec3 top{0, std::min(frame.y / 2 - 0.3f, 4.05f), 0};
    GameObject& band = build::picture(world, {.name = "Traka",
                                              .parent = &root,
                                              .position = top,
                                              .path = "art/ui/level-caption",
                                              .layer = def.layer,
                                              .order = 1});
    // The height follows from the width by the ratio 212 to 960, so the ribbon is never distorted:
    // 6.24 wide gives about 1.38 high.
    band.sprite()->size = {ribbonWidth, ribbonWidth * 212.0f / 960.0f};
    // One line on the ribbon's face.
    float size = 0.74f;
    // Takes a letter as 0.36 of the font size wide and lets the title fill half the ribbon. On a
    // 6.24 ribbon 11 letters keep 0.74, while 12 shrink to about 0.72. The length is counted in
    // bytes, so letters outside ASCII count more than once in UTF-8 and shrink the title sooner.
    // The lower bound of 1 keeps an empty title from dividing by zero.
    if (def.fitTitle)
        size =
            std::min(size, ribbonWidth * 0.5f /
                               (0.36f * static_cast<float>(std::max<size_t>(def.title.size(), 1))));
    build::label(world, {.name = "Naslov",
                         .parent = &root,
                         .position = {0, top.y + 0.1f, 0},
                         .text = def.title,
                         .size = size,
                         .layer = def.layer,
                         .order = 2,
                         .font = kBold});
    root.setActive(def.active);
    return root;
}

// The card stays active while its parts are added and is switched off as the last step, so the
// caller has to activate the returned object to ask the question.
GameObject& questionCard(World& world, const QuestionCardDef& def) {
    GameObject& d = card(world, {.name = def.name,
                                 .parent = def.parent,
                                 .position = {0, -0.3f, -2},
                                 .size = {10.4f, 5.4f},
                                 .title = def.title,
                                 .layer = style::layer::BoardDialog,
                                 .ribbon = 0.6f,
                                 .fitTitle = true});
    // The offset of 0.3 undoes the card's own -0.3, which centres the veil on the parent. One
    // layer lower and 0.5 deeper than the card, it dims what lies behind without covering the card
    // itself.
    build::shape(world, {.name = "Zatamnjenje",
                         .parent = &d,
                         .position = {0, 0.3f, 0.5f},
                         .size = def.veil,
                         .color = {59, 44, 74, 110},
                         .kind = Sprite::Shape::Rectangle,
                         .layer = style::layer::BoardDialog - 1,
                         .order = 0});
    GameObject& question = build::label(world, {.name = def.questionName,
                                                .parent = &d,
                                                .position = {0, 0.45f, 0},
                                                .text = def.question,
                                                .size = def.questionSize,
                                                .layer = style::layer::BoardDialog,
                                                .order = 2,
                                                .font = kBold,
                                                .maxWidth = 9.0f});
    // The box spans -0.35 to 1.25 in height, between the buttons, whose top edge is at -0.45, and
    // the ribbon, which ends near 1.7. A taller box would run into one of them.
    question.label()->fit = {9.2f, 1.6f};
    // The tuples hold pointers to the strings in `def`, so nothing is copied. At 4.2 wide and 2.4
    // from the middle, the buttons leave a gap of 0.6 between them.
    for (auto [name, x, text, face] : {std::tuple{&def.yesName, -2.4f, &def.yes, style::ButtonFace::Orange},
                                       std::tuple{&def.noName, 2.4f, &def.no, style::ButtonFace::Green}})
        build::button(world, {.name = *name,
                              .parent = &d,
                              .position = {x, -1.2f, 0},
                              .size = {4.2f, 1.5f},
                              .text = *text,
                              .face = face,
                              .layer = style::layer::BoardDialog,
                              .order = 3,
                              .font = kBold});
    d.setActive(false);
    return d;
}

namespace {

// The icon's room at the left edge of a button, by layout.
struct LeftIcon {
    float largest;  // the icon's height at most
    float inset;    // from the button's left edge to the icon's
    float gap;      // from the icon's centre line to the word's, beyond half the icon
    float room;     // what the word leaves of the face beside the icon
    bool alone;     // an icon with no word sits in the middle
};
constexpr LeftIcon kBoardIcon{0.95f, 0.35f, 0.15f, 0.5f, true};
constexpr LeftIcon kDialogIcon{0.85f, 0.3f, 0.1f, 0.3f, false};

// Without an icon the button's own label shows the word. With one, that label stays empty and
// serves only as the source of the font size, while the word becomes a separate "Natpis" child
// that can be moved aside for the icon.
GameObject& centred(World& world, const IconButtonDef& def) {
    GameObject& b = build::button(world, {.name = def.name,
                                          .parent = def.parent,
                                          .position = def.position,
                                          .size = def.size,
                                          .text = def.icon.empty() ? def.text : "",
                                          .face = def.face,
                                          .layer = def.layer,
                                          .order = 3,
                                          .font = kBold});
    b.label()->size = def.textSize > 0 ? def.textSize : std::min(def.size.y * 0.4f, 0.62f);
    if (def.icon.empty()) return b;
    const std::string& word = def.text;
    float iconSize = std::min(def.size.y * 0.62f, 1.3f);
    Vec2 own = build::pictureSize(world, def.icon);
    // Dividing by the longer side fits wide and tall pictures alike into a square of iconSize
    // without distorting them.
    float scale = iconSize / std::max(own.x, own.y);
    // Icon and word side by side, the pair centred on the face.
    const float gap = 0.3f;
    // The width is an estimate of half the font size per byte, capped at what the face leaves
    // free. A 4.2 by 1.5 button with a four-letter word has a 0.93 icon, font size 0.6 and a word
    // 1.2 wide, so the pair is 2.43 wide: the icon's centre lands at -0.75 and the word's at
    // 0.615.
    float wordWidth = word.empty()
                          ? 0.0f
                          : std::min(0.5f * b.label()->size * static_cast<float>(word.size()),
                                     def.size.x - iconSize - gap - 0.5f);
    float total = iconSize + (word.empty() ? 0.0f : gap + wordWidth);
    float iconX = -total / 2 + iconSize / 2;
    build::picture(world, {.name = "Ikona",
                           .parent = &b,
                           .position = {iconX, 0.06f, 0},
                           .path = def.icon,
                           .layer = def.layer,
                           .order = 5,
                           .scale = scale});
    if (!word.empty())
        build::label(world, {.name = "Natpis",
                             .parent = &b,
                             .position = {iconX + iconSize / 2 + gap + wordWidth / 2, 0, 0},
                             .text = word,
                             .size = b.label()->size,
                             .layer = def.layer,
                             .order = 4,
                             .font = kBold,
                             .maxWidth = def.size.x - iconSize - 0.5f});
    return b;
}

// The icon is pinned to the left edge whatever the word's length, so icons line up in a column of
// equally wide buttons. This layout builds its icon unconditionally, so def.icon has to name a
// picture.
GameObject& left(World& world, const IconButtonDef& def, const LeftIcon& room) {
    GameObject& b = build::button(world, {.name = def.name,
                                          .parent = def.parent,
                                          .position = def.position,
                                          .size = def.size,
                                          .face = def.face,
                                          .layer = def.layer,
                                          .order = 3,
                                          .font = kBold});
    float iconSize = std::min(def.size.y * 0.62f, room.largest);
    Vec2 box = build::pictureSize(world, def.icon);
    // On a 4.2 by 1.5 board button the icon is 0.93 high and its centre lands at -1.285, which
    // leaves the inset of 0.35 between its edge and the button's.
    float x = -def.size.x / 2 + iconSize * 0.5f + room.inset;
    if (def.text.empty() && room.alone) x = 0;
    build::picture(world, {.name = "Ikona",
                           .parent = &b,
                           .position = {x, 0.06f, 0},
                           .path = def.icon,
                           .layer = def.layer,
                           .order = 5,
                           .scale = iconSize / std::max(box.x, box.y)});
    // The word is centred a little right of the button's middle, at 0.615 in the same example, and
    // may be 2.77 wide. It then runs from -0.77 to 2.0, clear of the icon's right edge at -0.82.
    if (!def.text.empty())
        build::label(world, {.name = "Natpis",
                             .parent = &b,
                             .position = {iconSize * 0.5f + room.gap, 0, 0},
                             .text = def.text,
                             .size = b.label()->size,
                             .layer = def.layer,
                             .order = 4,
                             .font = kBold,
                             .maxWidth = def.size.x - iconSize - room.room});
    return b;
}

}  // namespace

// Centred leaves the switch and shares the final return, so a layout added to the enum without a
// case of its own would also be built centred.
GameObject& iconButton(World& world, const IconButtonDef& def) {
    switch (def.layout) {
        case IconLayout::Left:
            return left(world, def, kBoardIcon);
        case IconLayout::LeftDialog:
            return left(world, def, kDialogIcon);
        case IconLayout::Centred:
            break;
    }
    return centred(world, def);
}

// Needs a button that already has its "Ikona" child, since the pointer is used unchecked; a
// centred button built without an icon has none. Both pictures share the button as parent, so the
// icon's local position can be taken over as it is, and order 6 draws the mark above the icon's 5.
GameObject& offMark(World& world, GameObject& button, int layer) {
    GameObject& icon = *button.child("Ikona");
    GameObject& o = build::picture(world, {.name = "Precrtano",
                                           .parent = &button,
                                           .position = icon.localPosition,
                                           .path = "art/ui/off-mark",
                                           .layer = layer,
                                           .order = 6});
    o.sprite()->size = icon.sprite()->size;
    return o;
}

}  // namespace zb::scenes::look

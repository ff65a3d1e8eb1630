/*
 * Builds the pieces the menu screens share: the meadow with its figures, the title, plain texts,
 * cards with a ribbon, and buttons with an icon. Each function creates its objects under the given
 * parent and, except for figures, returns the one to build on. They agree on a drawing order
 * within the kScreen layer: ribbon 1, texts 2, button face 3, words 4, icon 5. Heights in the
 * meadow are given in pixels from the top of the picture, which lies at y 5.
 */
#include "scenes/MenuLook.hpp"

#include <algorithm>

#include "presentation/LayerPozadina.hpp"
#include "presentation/ScreenBleed.hpp"

namespace zb::scenes::look {

GameObject& meadow(World& world, const std::string& name, GameObject* parent) {
    GameObject& pozadina = build::picture(world, name, parent, {0, 0, 20}, "Pozadine/poz0", kBackground);
    // The same conversion as in figures: y is 5 minus pixels divided by kPixelsPerUnit. At 100
    // pixels to a unit, 756 px would give -2.56.
    pozadina.add<LayerPozadina>();
    // Taller screens see more sky and grass; the path stays under the feet.
    pozadina.add<ScreenBleed>().anchor = {0, 5.0f - 756.0f / build::kPixelsPerUnit};
    return pozadina;
}

// The three x values place the figures along the path; their height is worked out from the
// pictures.
void figures(World& world, GameObject* parent, float boyX, float girlX, float dinoX) {
    // Pictures end 16 px below the feet; the feet stand on the path at 756 px.
    auto standing = [&](const char* name, const char* path, float x) {
        // Pictures are placed by their centre, so half the height is added to the bottom line at
        // 756 + 16 = 772 px. Pictures of different heights thus stand on the same line.
        Vec2 size = build::pictureSize(world, path);
        float bottom = 5.0f - 772.0f / build::kPixelsPerUnit;
        build::picture(world, name, parent, {x, bottom + size.y / 2, 10}, path, kFigures);
    };
    standing("Decko", "art/heroes/boy", boyX);
    standing("Devojka", "art/heroes/girl", girlX);
    standing("Dinosaurus", "art/enemies/dino-triceratops-green", dinoX);
}

GameObject& title(World& world, GameObject* parent, Vec3 at, float size) {
    // The outline is a fixed share of the letter size, so a title of size 2 gets 0.11 and keeps
    // its look at any scale.
    return build::label(world, {.name = "NaslovTekst",
                                .parent = parent,
                                .position = at,
                                .text = "Zbirko",
                                .size = size,
                                .layer = 5,
                                .font = kBold,
                                .outlineColor = build::Palette::white,
                                .outlineWidth = size * 0.055f});
}

GameObject& text(World& world, const std::string& name, GameObject* parent, Vec3 at,
                 const std::string& s, float size, float maxWidth, bool bold) {
    // Order 2 puts the text over a card's ribbon and under a button's face. card passes 0 as
    // maxWidth for its heading.
    return build::label(world, {.name = name,
                                .parent = parent,
                                .position = at,
                                .text = s,
                                .size = size,
                                .layer = kScreen,
                                .order = 2,
                                .font = bold ? kBold : fonts::Regular,
                                .maxWidth = maxWidth});
}

GameObject& card(World& world, const std::string& name, GameObject* parent, Vec3 at, Vec2 size,
                 const std::string& heading) {
    // The empty root is what callers get, so children are placed from the card's centre and do not
    // hang on the stretched face.
    GameObject& root = world.create(name, parent);
    root.localPosition = at;
    GameObject& face =
        build::picture(world, "Kartica", &root, {0, 0, 0}, "art/ui/dialog-frame", kScreen);
    // Replaces the picture's own size, so the card may have any proportions.
    face.sprite()->size = size;
    // A nine-slice, as the battle's cards: one small picture for every card, whatever its size.
    face.sprite()->sliceEdge = 0.14f;
    face.sprite()->sliceSize = 1.1f;
    // 72 percent of the card's width, at most 8.4; the limit takes over from a width of about
    // 11.67.
    float ribbonWidth = std::min(size.x * 0.72f, 8.4f);
    // The ribbon's centre lies 0.3 below the card's top edge, so the ribbon juts out above it.
    Vec3 top{0, size.y / 2 - 0.3f, 0};
    GameObject& band = build::picture(world, {.name = "Traka",
                                              .parent = &root,
                                              .position = top,
                                              .path = "art/ui/level-caption",
                                              .layer = kScreen,
                                              .order = 1});
    // Height follows from the width at the fixed ratio 212 to 960: a card 10 wide gets a ribbon of
    // 7.2 by 1.59.
    band.sprite()->size = {ribbonWidth, ribbonWidth * 212.0f / 960.0f};
    text(world, "Naslov", &root, {0, top.y + 0.1f, 0}, heading, 0.74f, 0, true);
    return root;
}

GameObject& iconButton(World& world, const std::string& name, GameObject* parent, Vec3 at,
                       Vec2 size, const std::string& word, Color face, const std::string& icon,
                       float wordSize) {
    // With an icon the button's own label stays empty and the word becomes a separate child, so
    // that it can stand beside the icon.
    GameObject& b =
        build::button(world, name, parent, at, size, icon.empty() ? word : "", face, kScreen);
    b.label()->font = kBold;
    // A wordSize of 0 or less means automatic: 0.4 of the height, so 0.52 for a button 1.3 high,
    // and never above 0.62. The separate word reads its size from here too.
    b.label()->size = wordSize > 0 ? wordSize : std::min(size.y * 0.4f, 0.62f);
    b.sprite()->order = 3;
    b.label()->order = 4;
    if (icon.empty()) return b;
    std::string path = "art/" + icon;
    float iconSize = std::min(size.y * 0.62f, 1.3f);
    Vec2 own = build::pictureSize(world, path);
    // Scaling by the longer side fits any picture into a square of iconSize without distorting it.
    float scale = iconSize / std::max(own.x, own.y);
    // Icon and word side by side, the pair centred on the face.
    const float gap = 0.3f;
    // An estimate of half the letter size per character, capped by the room left beside the icon.
    // For a 3.0 by 1.3 button with a word of 4 letters it is 0.5 * 0.52 * 4 = 1.04, under the cap
    // of 1.394.
    float wordWidth = word.empty()
                          ? 0.0f
                          : std::min(0.5f * b.label()->size * static_cast<float>(word.size()),
                                     size.x - iconSize - gap - 0.5f);
    float total = iconSize + (word.empty() ? 0.0f : gap + wordWidth);
    // The pair starts at -total / 2. In the same example total is 0.806 + 0.3 + 1.04 = 2.146, the
    // icon's centre -0.67 and the word's about 0.55. Without a word the icon lands at 0.
    float iconX = -total / 2 + iconSize / 2;
    build::picture(world, {.name = "Ikona",
                           .parent = &b,
                           .position = {iconX, 0.06f, 0},
                           .path = path,
                           .layer = kScreen,
                           .order = 5,
                           .scale = scale});
    if (!word.empty())
        build::label(world, {.name = "Natpis",
                             .parent = &b,
                             .position = {iconX + iconSize / 2 + gap + wordWidth / 2, 0, 0},
                             .text = word,
                             .size = b.label()->size,
                             .layer = kScreen,
                             .order = 4,
                             .font = kBold,
                             .maxWidth = size.x - iconSize - 0.5f});
    return b;
}

}  // namespace zb::scenes::look

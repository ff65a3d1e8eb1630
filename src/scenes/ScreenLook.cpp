/*
 * Composes the shared pieces of a board screen from the build helpers, then adjusts the sprite and
 * label of each new object. A screen's pieces share the caller's layer, so the order numbers
 * decide what covers what: ribbon 1, title and texts 2, button faces 3, captions 4, icons 5, off
 * marks 6. iconButton builds on button, and offMark depends on the child that iconButton names
 * Ikona.
 */
#include "scenes/ScreenLook.hpp"

#include <algorithm>

#include "scenes/Build.hpp"

namespace zb::scenes::screenlook {

GameObject& board(World& world, const std::string& name, GameObject* parent, Vec2 size,
                  const std::string& title, int layer, float z) {
    GameObject& root = world.create(name, parent);
    root.localPosition = {0, 0, z};
    GameObject& face =
        build::picture(world, "Kartica", &root, {0, 0, 0}, "art/ui/dialog-frame", layer);
    face.sprite()->size = size;
    // A nine-slice, as the battle's cards: one small picture for every card, whatever its size.
    face.sprite()->sliceEdge = 0.14f;
    face.sprite()->sliceSize = 1.1f;
    // The ribbon takes 60% of the board's width up to 8.4, a limit reached at a width of 14.
    float ribbonWidth = std::min(size.x * 0.6f, 8.4f);
    Vec3 top{0, std::min(size.y / 2 - 0.3f, 4.05f), 0};
    GameObject& band = build::picture(world, "Traka", &root, top, "art/ui/level-caption", layer);
    band.sprite()->size = {ribbonWidth, ribbonWidth * 212.0f / 960.0f};
    band.sprite()->order = 1;
    // Shrinks a long title to the ribbon: at width 8.4, 15 bytes keep the full 0.74, while 20 give
    // 4.2 / 7.2 = 0.58. Counting at least 1 keeps an empty title from dividing by zero.
    float fits =
        ribbonWidth * 0.5f / (0.36f * static_cast<float>(std::max<size_t>(title.size(), 1)));
    GameObject& heading = build::label(world, "Naslov", &root, {0, top.y + 0.1f, 0}, title,
                                       std::min(0.74f, fits), build::kInk, layer);
    heading.label()->font = kBold;
    heading.label()->order = 2;
    return root;
}

GameObject& text(World& world, const std::string& name, GameObject& parent, Vec3 at,
                 const std::string& s, float size, int layer, float maxWidth) {
    GameObject& o = build::label(world, name, &parent, at, s, size, build::kInk, layer);
    o.label()->order = 2;
    o.label()->maxWidth = maxWidth;
    return o;
}

GameObject& button(World& world, const std::string& name, GameObject& parent, Vec3 at,
                   const std::string& s, Color face, int layer, Vec2 size) {
    GameObject& b = build::button(world, name, &parent, at, size, s, face, layer);
    b.label()->font = kBold;
    b.sprite()->order = 3;
    b.label()->order = 4;
    return b;
}

GameObject& iconButton(World& world, const std::string& name, GameObject& parent, Vec3 at,
                       const std::string& s, Color face, const std::string& icon, int layer,
                       Vec2 size) {
    // The base button gets an empty caption; the words go into a separate label that can sit clear
    // of the icon.
    GameObject& b = button(world, name, parent, at, "", face, layer, size);
    float iconSize = std::min(size.y * 0.62f, 0.95f);
    Vec2 box = build::pictureSize(world, icon);
    // At 4.2 by 1.5 the icon is 0.93 and its centre lands at -2.1 + 0.465 + 0.35 = -1.285.
    float left = -size.x / 2 + iconSize * 0.5f + 0.35f;
    GameObject& slika = build::picture(world, "Ikona", &b, {s.empty() ? 0 : left, 0.06f, 0}, icon,
                                       layer, iconSize / std::max(box.x, box.y));
    slika.sprite()->order = 5;
    if (!s.empty()) {
        GameObject& natpis = build::label(world, "Natpis", &b, {iconSize * 0.5f + 0.15f, 0, 0}, s,
                                          b.label()->size, build::kInk, layer);
        natpis.label()->font = kBold;
        natpis.label()->order = 4;
        natpis.label()->maxWidth = size.x - iconSize - 0.5f;
    }
    return b;
}

GameObject& offMark(World& world, GameObject& button, int layer) {
    // The button must come from iconButton, because the child is dereferenced as found.
    GameObject& icon = *button.child("Ikona");
    GameObject& o =
        build::picture(world, "Precrtano", &button, icon.localPosition, "art/ui/off-mark", layer);
    o.sprite()->size = icon.sprite()->size;
    o.sprite()->order = 6;
    return o;
}

}  // namespace zb::scenes::screenlook

#include "scenes/Build.hpp"

#include "foundation/ButtonLook.hpp"

namespace zb::build {

GameObject& shape(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  Vec2 size, Color color, Sprite::Shape kind, int layer, float cornerRadius) {
    GameObject& o = world.create(name, parent);
    o.localPosition = position;
    Sprite& s = o.addSprite();
    s.shape = kind;
    s.size = size;
    s.color = color;
    s.layer = layer;
    s.cornerRadius = cornerRadius;
    return o;
}

GameObject& label(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  const std::string& text, float size, Color color, int layer) {
    GameObject& o = world.create(name, parent);
    o.localPosition = position;
    Label& l = o.addLabel();
    l.text = text;
    l.size = size;
    l.color = color;
    l.layer = layer;
    return o;
}

GameObject& button(World& world, const std::string& name, GameObject* parent, Vec3 position,
                   Vec2 size, const std::string& text, Color face, int layer) {
    GameObject& b = shape(world, name, parent, position, size, face, Sprite::Shape::RoundedRectangle,
                          layer, size.y * 0.28f);
    b.sprite()->outlineColor = {255, 255, 255, 255};
    b.sprite()->outlineWidth = 0.06f;
    ButtonLook::makeButton(b, size.x, size.y);
    Label& l = b.addLabel();
    l.text = text;
    l.size = size.y * 0.42f;
    l.color = Palette::white;
    l.outlineColor = {0, 0, 0, 70};
    l.outlineWidth = 0.03f;
    l.layer = layer;
    l.order = 1;
    return b;
}

}  // namespace zb::build

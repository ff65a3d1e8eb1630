#include "scenes/Build.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Resources.hpp"
#include "foundation/ButtonLook.hpp"

namespace zb::build {

namespace {

// Reads the viewBox (or width/height) from the head of an SVG file, in pixels.
Vec2 svgBox(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {0, 0};
    char head[1024] = {};
    size_t n = std::fread(head, 1, sizeof head - 1, f);
    std::fclose(f);
    std::string s(head, n);
    auto number = [&](const std::string& attribute, int skip) -> float {
        size_t at = s.find(attribute + "=\"");
        if (at == std::string::npos) return 0;
        const char* p = s.c_str() + at + attribute.size() + 2;
        float v = 0;
        for (int i = 0; i <= skip; ++i) {
            char* end = nullptr;
            v = std::strtof(p, &end);
            if (end == p) return 0;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
        return v;
    };
    Vec2 box{number("viewBox", 2), number("viewBox", 3)};
    if (box.x <= 0 || box.y <= 0) box = {number("width", 0), number("height", 0)};
    return box;
}

}  // namespace

Vec2 pictureSize(World& world, const std::string& path) {
    static std::map<std::string, Vec2> known;
    auto it = known.find(path);
    if (it != known.end()) return it->second;
    AssetRef asset = world.resources().acquire(path);
    Vec2 box = asset && !asset->file.empty() ? svgBox(asset->file) : Vec2{0, 0};
    Vec2 size = box.x > 0 && box.y > 0
                    ? Vec2{box.x / kPixelsPerUnit, box.y / kPixelsPerUnit}
                    : Vec2{1, 1};
    return known[path] = size;
}

GameObject& picture(World& world, const std::string& name, GameObject* parent, Vec3 position,
                    const std::string& path, int layer, float scale) {
    GameObject& o = world.create(name, parent);
    o.localPosition = position;
    Sprite& s = o.addSprite();
    s.shape = Sprite::Shape::Picture;
    setPicture(world, s, path);
    Vec2 size = pictureSize(world, path);
    s.size = {size.x * scale, size.y * scale};
    s.layer = layer;
    return o;
}

void setPicture(World& world, Sprite& sprite, const std::string& path) {
    auto material = std::make_shared<Material>();
    material->mainTexture = world.resources().acquire(path);
    sprite.material = material;
}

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
    // The pictures are 400x140 faces in a 412x152 box; Ink reads on all three faces.
    const char* art = "art/ui/button-blue";
    if (face.g > face.r && face.g > face.b) art = "art/ui/button-green";
    else if (face.r > face.b) art = "art/ui/button-orange";
    GameObject& b = picture(world, name, parent, position, art, layer);
    b.sprite()->size = {size.x * 412.0f / 400.0f, size.y * 152.0f / 140.0f};
    ButtonLook::makeButton(b, size.x, size.y);
    Label& l = b.addLabel();
    l.text = text;
    l.size = std::min(size.y * 0.42f, 0.6f);
    l.color = kInk;
    l.maxWidth = size.x * 0.9f;
    l.layer = layer;
    l.order = 1;
    return b;
}

}  // namespace zb::build

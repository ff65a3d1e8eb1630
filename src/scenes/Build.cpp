/*
 * Turns the definition structs into game objects: a helper creates the object under its parent,
 * gives it a sprite or a label and copies the fields across. A picture takes its size from the
 * head of its SVG file, and a button is a picture that gets a new size, a press look and a label
 * on the same object. The rising panel is separate: it returns an animator controller for the
 * caller to attach.
 */
#include "scenes/Build.hpp"

#include <algorithm>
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
    // Reads at most 1023 bytes, so the size attributes must stand near the start of the file to be
    // found.
    char head[1024] = {};
    size_t n = std::fread(head, 1, sizeof head - 1, f);
    std::fclose(f);
    std::string s(head, n);
    // Returns the number at index `skip` in an attribute's list. With viewBox="0 0 412 152", skip
    // 2 gives 412 and skip 3 gives 152. A missing attribute or too short a list gives 0.
    auto number = [&](const std::string& attribute, int skip) -> float {
        size_t at = s.find(attribute + "=\"");
        if (at == std::string::npos) return 0;
        const char* p = s.c_str() + at + attribute.size() + 2;
        float v = 0;
        for (int i = 0; i <= skip; ++i) {
            char* end = nullptr;
            v = std::strtof(p, &end);
            // strtof leaves `end` at `p` when it finds no number there.
            if (end == p) return 0;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
        return v;
    };
    Vec2 box{number("viewBox", 2), number("viewBox", 3)};
    // One bad side drops the whole box, so a width from one source is never paired with a height
    // from the other.
    if (box.x <= 0 || box.y <= 0) box = {number("width", 0), number("height", 0)};
    return box;
}

}  // namespace

Vec2 pictureSize(World& world, const std::string& path) {
    AssetRef asset = world.resources().acquire(path);
    // This answer is not remembered, so a path that has no file yet is looked up again next time.
    if (!asset || asset->file.empty()) return {1, 1};
    // Stays: the size is read from the file on disk, which does not change while the game
    // runs, so each file is read once rather than once per picture built. Kept by file, not by
    // path, so two resource folders never share an answer.
    static std::map<std::string, Vec2> known;
    auto it = known.find(asset->file);
    if (it != known.end()) return it->second;
    Vec2 box = svgBox(asset->file);
    // An unreadable box becomes a unit square and is stored too, so that file is not opened again
    // during the run.
    Vec2 size = box.x > 0 && box.y > 0
                    ? Vec2{box.x / kPixelsPerUnit, box.y / kPixelsPerUnit}
                    : Vec2{1, 1};
    return known[asset->file] = size;
}

GameObject& picture(World& world, const PictureDef& def) {
    GameObject& o = world.create(def.name, def.parent);
    o.localPosition = def.position;
    Sprite& s = o.addSprite();
    s.shape = Sprite::Shape::Picture;
    setPicture(world, s, def.path);
    Vec2 size = pictureSize(world, def.path);
    s.size = {size.x * def.scale, size.y * def.scale};
    s.layer = def.layer;
    s.order = def.order;
    return o;
}

// Makes a new material at each call, so changing one sprite's picture leaves other sprites alone.
void setPicture(World& world, Sprite& sprite, const std::string& path) {
    auto material = std::make_shared<Material>();
    material->mainTexture = world.resources().acquire(path);
    sprite.material = material;
}

GameObject& shape(World& world, const ShapeDef& def) {
    GameObject& o = world.create(def.name, def.parent);
    o.localPosition = def.position;
    Sprite& s = o.addSprite();
    s.shape = def.kind;
    s.size = def.size;
    s.color = def.color;
    s.layer = def.layer;
    s.order = def.order;
    s.cornerRadius = def.cornerRadius;
    s.outlineColor = def.outlineColor;
    s.outlineWidth = def.outlineWidth;
    return o;
}

GameObject& label(World& world, const LabelDef& def) {
    GameObject& o = world.create(def.name, def.parent);
    o.localPosition = def.position;
    Label& l = o.addLabel();
    l.text = def.text;
    l.font = def.font;
    l.size = def.size;
    l.color = def.color;
    l.layer = def.layer;
    l.order = def.order;
    l.maxWidth = def.maxWidth;
    l.outlineColor = def.outlineColor;
    l.outlineWidth = def.outlineWidth;
    return o;
}

GameObject& button(World& world, const ButtonDef& def) {
    // The pictures are 400x140 faces in a 412x152 box; Ink reads on all three faces.
    const char* art = style::buttonArt(def.face);
    GameObject& b = picture(
        world, {.name = def.name, .parent = def.parent, .position = def.position, .path = art,
                .layer = def.layer, .order = def.order});
    // Replaces the size picture() took from the file, so that the face, not the whole box,
    // measures `size`. A 4.2 by 1.6 button gets a picture of about 4.33 by 1.74.
    b.sprite()->size = {def.size.x * 412.0f / 400.0f, def.size.y * 152.0f / 140.0f};
    // The touch area is the face alone, without the margin added above.
    ButtonLook::makeButton(b, def.size.x, def.size.y);
    Label& l = b.addLabel();
    l.text = def.text;
    l.font = def.font;
    // Text is 42% of the face's height, up to 0.6: a 1.2 high button gets 0.504, while a 1.6 high
    // one would get 0.672 and is held at 0.6.
    l.size = std::min(def.size.y * 0.42f, 0.6f);
    l.color = style::Ink;
    l.maxWidth = def.size.x * 0.9f;
    l.layer = def.layer;
    l.order = def.order + 1;
    return b;
}

std::shared_ptr<const AnimatorController> risingPanel(const char* flag, float down, float rise,
                                                      float sink) {
    auto c = std::make_shared<AnimatorController>();
    auto state = [](const char* name, float duration, std::vector<Clip::Key> keys, bool loop) {
        Clip clip;
        clip.name = name;
        clip.duration = duration;
        clip.loop = loop;
        clip.track(Clip::Channel::OffsetY, std::move(keys));
        return AnimatorController::State{name, clip};
    };
    // The resting states hold one key, and the moving ones run between the same two heights, so
    // each clip ends where the next begins.
    c->states = {state("Dole", 1, {{0, down}}, true),
                 state("Dize", rise, {{0, down}, {rise, 0}}, false),
                 state("Gore", 1, {{0, 0}}, true),
                 state("Spusta", sink, {{0, 0}, {sink, down}}, false)};
    // Rows name their states by text, so a renamed state must change here too. The flag may turn
    // in mid-movement, which is why "Dize" and "Spusta" lead to each other; the rows with an empty
    // flag carry a finished movement into its resting state.
    c->transitions = {{"Dole", "Dize", flag, true},    {"Dize", "Spusta", flag, false},
                      {"Gore", "Spusta", flag, false}, {"Spusta", "Dize", flag, true},
                      {"Dize", "Gore", "", true},      {"Spusta", "Dole", "", true}};
    return c;
}

}  // namespace zb::build

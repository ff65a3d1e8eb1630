#include "platform/sdl/LabelLayout.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "platform/sdl/CachedTexture.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/TextCache.hpp"
#include "platform/sdl/TextLayout.hpp"

namespace zb {

// A label on its way to the screen: what is known of it so far.
struct LabelLayout::Setting {
    Setting(const GameObject& object, const Label& label, const Camera& view)
        : o(object), l(label), camera(view) {}

    const GameObject& o;
    const Label& l;
    const Camera& camera;
    float ppu = 0;
    Vec2 base, drawn;
    float alpha = 0;
    std::string cut;  // the text cut to its cap; "" when it is not that long
    const std::string* file = nullptr;  // "" when the font is missing
    Color opaque;
    int px = 0;
    float stretchX = 1, stretchY = 1;
    int wrap = 0;
    int boxWrap = 0;
    bool boxed = false;

    const std::string& text() const { return cut.empty() ? l.text : cut; }
};

float LabelLayout::fitShrink(const GameObject& o, const Label& l, int w, int h, float ppu) {
    if (w <= 0 || h <= 0) return 1.0f;
    Vec2 parent = o.parent() ? o.parent()->lossyScale() : Vec2{1, 1};
    Vec2 own = o.lossyScale();
    // The texture is drawn stretched by the label's scale over its height's.
    float stretch = own.y != 0 ? std::abs(own.x / own.y) : 1.0f;
    float shrink = 1.0f;
    if (l.fit.x > 0) shrink = std::min(shrink, l.fit.x * ppu * std::abs(parent.x) / (w * stretch));
    if (l.fit.y > 0) shrink = std::min(shrink, l.fit.y * ppu * std::abs(parent.y) / h);
    return shrink;
}

void LabelLayout::list(const World& world, const GameObject& o, DrawList& list) {
    Setting s(o, *o.label(), world.camera());
    if (!begin(s)) return;
    fitBox(s);
    shrinkToFit(s);
    CachedTexture* front = drawnText(s);
    Vec2 centre = s.camera.worldToScreen(o.drawnPosition().xy());
    if (front) listText(s, *front, centre, list);
    else listMissing(s, centre, list);
}

// The size and wrapping width the label asks for; false when nothing is to be drawn.
bool LabelLayout::begin(Setting& s) {
    const Label& l = s.l;
    s.ppu = s.camera.pixelsPerUnit();
    s.base = s.o.lossyScale();
    s.drawn = s.o.drawnScale();
    s.alpha = s.o.drawnAlpha() * (l.color.a / 255.0f);
    if (s.alpha <= 0.001f || l.text.empty()) return false;
    s.cut = TextLayout::cutText(l.text);
    if (!s.cut.empty() && log_.once("long label text"))
        log_.warning("the text of " + s.o.name() + " has " + std::to_string(TextLayout::characters(l.text)) +
                     " characters; it and any other text that long are drawn up to their first " +
                     std::to_string(TextLayout::kMaxLabelChars));
    s.px = std::max(4, static_cast<int>(std::lround(l.size * std::abs(s.base.y) * s.ppu)));
    s.stretchX = s.base.y != 0 ? std::abs(s.drawn.x / s.base.y) : 1.0f;
    s.stretchY = s.base.y != 0 ? std::abs(s.drawn.y / s.base.y) : 1.0f;
    s.wrap = l.maxWidth > 0
                 ? static_cast<int>(l.maxWidth * s.ppu * std::abs(s.base.y) / std::max(0.01f, std::abs(s.base.x)))
                 : 0;
    s.file = &texts_.fontFile(l.font);
    s.opaque = l.color;
    s.opaque.a = 255;
    return true;
}

// A text with a box wraps inside it, but never inside a word: while a word is wider than the
// box the text stays on one line and gets smaller.
void LabelLayout::fitBox(Setting& s) {
    const Label& l = s.l;
    s.boxed = s.wrap > 0 && l.fit.x > 0;
    if (s.boxed) {
        Vec2 parent = s.o.parent() ? s.o.parent()->lossyScale() : Vec2{1, 1};
        float stretch = s.base.y != 0 ? std::abs(s.base.x / s.base.y) : 1.0f;
        int inside = static_cast<int>(l.fit.x * s.ppu * std::abs(parent.x) / std::max(0.01f, stretch));
        if (inside > 0 && inside < s.wrap) s.wrap = inside;
    }
    s.boxWrap = s.wrap;
    if (!s.file->empty()) s.wrap = wrapAt(s, s.px);
    // On one line while that keeps it large enough to read well.
    if (!s.file->empty() && s.boxed && s.wrap > 0) {
        auto [lineW, lineH] = texts_.measured(*s.file, s.px, s.text(), 0);
        if (lineW > 0 && fitShrink(s.o, l, lineW, lineH, s.ppu) >= kOneLineShrink) {
            s.boxed = false;
            s.wrap = 0;
        }
    }
}

// The wrapping width at `px`: a boxed text whose widest word is wider than its box stays on
// one line.
int LabelLayout::wrapAt(const Setting& s, int px) {
    if (!s.boxed) return s.wrap;
    return texts_.widestWord(*s.file, px, s.text()) > s.boxWrap ? 0 : s.boxWrap;
}

// Text wider or taller than its box, the screen or a texture is set smaller: the largest size
// that fits, wrapping at the same width, is found by measuring, and only it is drawn.
void LabelLayout::shrinkToFit(Setting& s) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    auto side = [](float screen, int texture) {
        int most = texture > 0 ? std::min(texture, TextLayout::kMaxTextSide) : TextLayout::kMaxTextSide;
        return screen >= 1 ? std::min(most, static_cast<int>(screen)) : most;
    };
    const int maxW = side(s.camera.screenSize().x, info.max_texture_width);
    const int maxH = side(s.camera.screenSize().y, info.max_texture_height);
    auto fitsAt = [&](int size) {
        auto [tw, th] = texts_.measured(*s.file, size, s.text(), wrapAt(s, size));
        return tw <= maxW && th <= maxH && fitShrink(s.o, s.l, tw, th, s.ppu) >= 1.0f;
    };
    if (s.file->empty() || s.px <= 4 || fitsAt(s.px)) return;
    int fits = 4;
    for (int low = 4, high = s.px - 1; low <= high;) {
        int mid = (low + high) / 2;
        if (fitsAt(mid)) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    s.px = fits;
    s.wrap = wrapAt(s, s.px);
}

// The texture of the text at the size found; where the measure was a little short of the
// drawn text, smaller steps as drawn.
CachedTexture* LabelLayout::drawnText(Setting& s) {
    if (s.file->empty()) return nullptr;
    CachedTexture* front = texts_.text(*s.file, s.px, s.text(), s.opaque, s.wrap, 0);
    for (int tries = 0; front && tries < 4; ++tries) {
        float shrink = fitShrink(s.o, s.l, front->w, front->h, s.ppu);
        if (shrink >= 1.0f || s.px <= 4) break;
        int next = std::min(s.px - 1, static_cast<int>(std::floor(static_cast<float>(s.px) *
                                                                  std::max(shrink, 0.88f))));
        s.px = std::max(4, next);
        s.wrap = wrapAt(s, s.px);
        front = texts_.text(*s.file, s.px, s.text(), s.opaque, s.wrap, 0);
    }
    return front;
}

void LabelLayout::listMissing(const Setting& s, Vec2 centre, DrawList& list) {
    const Label& l = s.l;
    const std::string& file = *s.file;
    // Said as it is: a font file that is not there, one that does not open, or a text the
    // font has but that cannot be drawn.
    if (file.empty()) {
        if (!reported_[l.font]) {
            reported_[l.font] = true;
            log_.warning("missing font " + l.font + "; drawing a placeholder");
        }
    } else if (!texts_.font(file, s.px, 0)) {
        if (log_.once("unopened font " + l.font + " " + std::to_string(s.px)))
            log_.warning("cannot open the font " + l.font + " at " + std::to_string(s.px) + " px: " +
                         TTF_GetError() + "; drawing a placeholder");
    } else if (log_.once("undrawable text " + s.o.name())) {
        auto [tw, th] = texts_.measured(file, s.px, s.text(), s.wrap);
        std::string why = SDL_GetError();
        log_.warning("cannot draw the text of " + s.o.name() + " (" + std::to_string(tw) + " x " +
                     std::to_string(th) + " pixels at " + std::to_string(s.px) +
                     " px): " + (why.empty() ? "too large" : why) + "; drawing a placeholder");
    }
    // Where the text would have been: inside its box and its wrapping width.
    float w = std::min<float>(static_cast<float>(TextLayout::characters(s.text())), 24.0f) * s.px * 0.5f * s.stretchX;
    float h = s.px * s.stretchY;
    Vec2 parent = s.o.parent() ? s.o.parent()->lossyScale() : Vec2{1, 1};
    float animatedX = s.base.x != 0 ? std::abs(s.drawn.x / s.base.x) : 1.0f;
    if (l.fit.x > 0) w = std::min(w, l.fit.x * s.ppu * std::abs(parent.x) * animatedX);
    if (l.fit.y > 0) h = std::min(h, l.fit.y * s.ppu * std::abs(parent.y) * s.stretchY);
    if (s.wrap > 0) w = std::min(w, s.wrap * s.stretchX);
    list.placeholder(centre, {w, h}, 0, s.alpha);
}

// The text placed by its alignment, under it its outline where it has one.
void LabelLayout::listText(const Setting& s, const CachedTexture& front, Vec2 centre, DrawList& list) {
    const Label& l = s.l;
    float w = front.w * s.stretchX, h = front.h * s.stretchY;
    float left = centre.x - w / 2;
    if (l.align == Label::Align::Left) left = centre.x;
    if (l.align == Label::Align::Right) left = centre.x - w;
    float top = centre.y - h / 2;
    auto alphaByte = static_cast<std::uint8_t>(std::clamp(s.alpha, 0.0f, 1.0f) * 255);
    int outline = static_cast<int>(std::lround(l.outlineWidth * s.ppu * std::abs(s.base.y)));
    if (outline > 0 && l.outlineColor.a > 0) {
        Color oc = l.outlineColor;
        oc.a = 255;
        if (CachedTexture* back = texts_.text(*s.file, s.px, s.text(), oc, s.wrap, outline)) {
            DrawList::Copy copy;
            copy.w = back->w * s.stretchX;
            copy.h = back->h * s.stretchY;
            copy.x = left - (copy.w - w) / 2;
            copy.y = top - (copy.h - h) / 2;
            copy.alpha = static_cast<std::uint8_t>(alphaByte * l.outlineColor.a / 255);
            list.copy(*back, copy);
        }
    }
    DrawList::Copy copy;
    copy.x = left;
    copy.y = top;
    copy.w = w;
    copy.h = h;
    copy.alpha = alphaByte;
    list.copy(front, copy);
}

}  // namespace zb

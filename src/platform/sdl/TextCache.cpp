/*
 * Renders strings to textures and keeps them, along with the opened fonts, resolved font files and
 * measured sizes they depend on. A lookup that misses in text(), measured() or widestWord() gets
 * its font from font(), which opens each combination of file, size and outline once. Failures are
 * remembered like successes, so a missing font or an unrenderable string is not tried again on
 * each call. Textures carry the frame they were last asked for, by which evict() drops the stale
 * ones; fonts stay open until clear().
 */
#include "platform/sdl/TextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>

#include "engine/Resources.hpp"
#include "platform/sdl/PixelMath.hpp"
#include "platform/sdl/SoftwarePath.hpp"
#include "platform/sdl/TextLayout.hpp"

namespace zb {

using pixel::pack;

namespace {

// About four seconds at 60 frames a second.
constexpr std::uint64_t kTextKeepFrames = 240;
// Entries of the widest-word cache before it starts again (texts change, so it cannot grow for ever).
constexpr std::size_t kWidestKept = 4096;

}  // namespace

size_t TextCache::bytes() const {
    size_t sum = 0;
    for (const auto& [k, t] : texts_) sum += static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
    return sum;
}

void TextCache::clear() {
    // Needs the renderer and SDL_ttf still running, and ends all pointers that text() and font()
    // gave out. Measured sizes and font paths stay, as they hold no SDL objects.
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    texts_.clear();
    fonts_.clear();
}

const std::string& TextCache::fontFile(const std::string& resourcePath) {
    auto it = fontFiles_.find(resourcePath);
    if (it != fontFiles_.end()) return it->second;
    // An unresolved path is stored as an empty string, which font() takes as having no font.
    return fontFiles_[resourcePath] = resources_.resolve(resourcePath, {".ttf", ".otf"}).value_or("");
}

TTF_Font* TextCache::font(const std::string& file, int px, int outline) {
    // The outline is a setting of the TTF_Font itself, so it belongs in the key: sharing one font
    // would outline the plain text too.
    auto key = std::make_tuple(file, px, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (!file.empty()) {
        f = TTF_OpenFont(file.c_str(), px);
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = f;
    return f;
}

CachedTexture* TextCache::text(const std::string& fontFile, int px, const std::string& str, Color color, int wrap,
                               int outline) {
    auto it = texts_.find(std::tuple<std::string_view, int, std::string_view, std::uint32_t, int, int>(
        fontFile, px, str, pack(color), wrap, outline));
    if (it != texts_.end()) {
        // Failed entries are refreshed as well, so a string in steady use is not rendered again
        // until it has gone unused long enough for evict().
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextKey key{fontFile, px, str, pack(color), wrap, outline};
    CachedTexture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = font(fontFile, px, outline)) {
        SDL_Color c{color.r, color.g, color.b, color.a};
        SDL_Surface* surface = nullptr;
        SDL_ClearError();  // so a failure below is told by its own cause
        // Tested first, because this text must be broken from its right end. The lines come back
        // already broken, so the wrap width passed on is 0, which breaks at newlines only.
        if (wrap > 0 && TextLayout::inDisplayOrder(str)) {
            std::string lines = TextLayout::rightToLeftLines(f, str, wrap);
            TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_RIGHT);
            surface = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), c, 0);
            // The alignment stays with the cached font, so it is put back; otherwise the next text
            // in this font would be aligned right.
            TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
        } else if (wrap > 0 && TextLayout::hasBreakPoints(str)) {
            surface = TTF_RenderUTF8_Blended_Wrapped(f, TextLayout::linesAtBreakPoints(f, str, wrap).c_str(), c, 0);
        } else {
            surface = TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), c, static_cast<Uint32>(wrap));
        }
        if (surface) {
            entry.texture = software_.makeTexture(surface, entry.direct);
            // A new number for each rendering: draw commands compare this id, while a texture
            // pointer could be reused by SDL for different contents.
            entry.id = nextTextureId_++;
            entry.w = surface->w;
            entry.h = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    auto& stored = texts_[key] = entry;
    // Points into the cache, so it holds only until evict() or clear() removes the entry.
    return stored.texture ? &stored : nullptr;
}

std::pair<int, int> TextCache::measured(const std::string& fontFile, int px, const std::string& str, int wrap) {
    auto it = measured_.find(std::tuple<std::string_view, int, std::string_view, int>(fontFile, px, str, wrap));
    if (it != measured_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (TTF_Font* f = font(fontFile, px, 0)) {
        // As text() draws it.
        if (wrap > 0 && TextLayout::inDisplayOrder(str))
            size = TextLayout::wrappedSize(f, TextLayout::rightToLeftLines(f, str, wrap), 0);
        else
            size = TextLayout::wrappedSize(f, str, wrap);
    }
    // Checked before adding, so the cache peaks at 4097 entries and is then emptied whole.
    if (measured_.size() > kWidestKept) measured_.clear();
    measured_.emplace(std::tuple<std::string, int, std::string, int>(fontFile, px, str, wrap), size);
    return size;
}

int TextCache::widestWord(const std::string& file, int px, const std::string& str) {
    auto known = widest_.find(std::tuple<std::string_view, int, std::string_view>(file, px, str));
    if (known == widest_.end()) {
        TTF_Font* f = font(file, px, 0);
        if (widest_.size() > kWidestKept) widest_.clear();
        // Sets `known` anew, so emptying the cache just above leaves no stale iterator. Without a
        // font the width is 0.
        known = widest_.emplace(std::tuple<std::string, int, std::string>(file, px, str),
                                f ? TextLayout::widestWord(f, str) : 0)
                    .first;
    }
    return known->second;
}

void TextCache::evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 100 survives frame 340 and goes in 341; one used in the
        // current frame has age 0 and is kept.
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zb

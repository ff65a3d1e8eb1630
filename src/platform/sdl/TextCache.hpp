#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Math.hpp"
#include "platform/sdl/CachedTexture.hpp"
#include "platform/sdl/SdlRenderer.hpp"

typedef struct _TTF_Font TTF_Font;

namespace zb {

class Resources;
class SoftwarePath;

// Fonts, the textures of drawn texts and what measuring texts found, kept while they are used.
class TextCache {
public:
    TextCache(Resources& resources, SoftwarePath& software, std::uint32_t& nextTextureId)
        : resources_(resources), software_(software), nextTextureId_(nextTextureId) {}
    ~TextCache() { clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The frame texts used now are marked with.
    void setFrame(std::uint64_t frame) { frame_ = frame; }
    // The file of a font resource, "" if it is missing.
    const std::string& fontFile(const std::string& resourcePath);
    TTF_Font* font(const std::string& file, int px, int outline);
    // The texture of a text (null: it cannot be drawn), wrapped at `wrap` pixels (0: at line
    // breaks only), with an outline of `outline` pixels.
    CachedTexture* text(const std::string& font, int px, const std::string& text, Color color, int wrap,
                        int outline);
    // The pixel size text() draws a text at, found by measuring alone; {0, 0} when nothing
    // would be drawn.
    std::pair<int, int> measured(const std::string& font, int px, const std::string& text, int wrap);
    // The pixel width of the text's widest word at `px`.
    int widestWord(const std::string& font, int px, const std::string& text);
    // Drops the textures of texts not drawn for a while.
    void evict();
    void clear();
    size_t size() const { return texts_.size(); }
    // The pixels of the cached texts' textures, four bytes each.
    size_t bytes() const;

private:
    using TextKey = std::tuple<std::string, int, std::string, std::uint32_t, int, int>;

    Resources& resources_;
    SoftwarePath& software_;
    std::uint32_t& nextTextureId_;
    std::uint64_t frame_ = 0;
    // Looked up every frame with views of the caller's strings, so a lookup allocates nothing.
    std::map<TextKey, CachedTexture, ViewKeyLess> texts_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> fontFiles_;  // resource path -> file, "" if missing
    // The widest word of a boxed text at a size, asked every frame while the text is shown:
    // measured once, not by shaping every word again each frame.
    std::map<std::tuple<std::string, int, std::string>, int, ViewKeyLess> widest_;
    // Likewise the drawn size of a text at a size and wrap: shrinking to fit tries sizes by
    // measuring them and draws only the one it keeps.
    std::map<std::tuple<std::string, int, std::string, int>, std::pair<int, int>, ViewKeyLess> measured_;
};

}  // namespace zb

#pragma once
#include <cstddef>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace zb {

// How a text is broken into lines and how large SDL_ttf draws it, worked out by measuring.
class TextLayout {
public:
    // No shipped text comes near this many characters. A language file can hold far longer
    // ones within its size cap, and the time and memory drawing a text takes grow faster than
    // its length.
    static constexpr size_t kMaxLabelChars = 2000;
    // Many GPUs refuse a texture with a longer side.
    static constexpr int kMaxTextSide = 16384;

    // Display-order right-to-left text broken into lines of at most `wrap` pixels. It reads
    // from its right end, so the first line takes the words from the right; each keeps their
    // order.
    static std::string rightToLeftLines(TTF_Font* font, const std::string& s, int wrap);
    // Text broken into lines of at most `wrap` pixels at its spaces and zero-width spaces,
    // which it drops (a word wider than `wrap` has a line of its own).
    static std::string linesAtBreakPoints(TTF_Font* font, const std::string& s, int wrap);
    // Pixel width of the widest word of `s`; zero-width spaces end words as spaces do.
    static int widestWord(TTF_Font* font, const std::string& s);
    // Shaped Arabic comes in display order: its letters are the Arabic presentation forms.
    static bool inDisplayOrder(const std::string& s);
    static bool hasBreakPoints(const std::string& s);
    // The size of TTF_RenderUTF8_Blended_Wrapped's surface for `s` at `wrap` (0: break only
    // at line breaks), without drawing it.
    static std::pair<int, int> wrappedSize(TTF_Font* font, const std::string& s, int wrap);
    // The first kMaxLabelChars characters of `s` and an ellipsis; "" when `s` is not longer.
    static std::string cutText(const std::string& s);
    static size_t characters(const std::string& s);
};

}  // namespace zb

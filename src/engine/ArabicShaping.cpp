/*
 * Decodes UTF-8 into code points, lets FriBidi put them in display order with joined letter forms,
 * drops the fillers and encodes the rest again.
 */
#include "engine/ArabicShaping.hpp"

#include <fribidi.h>

#include <vector>

namespace zb {

std::string shapeArabic(std::string_view utf8) {
    if (utf8.empty()) return {};
    // A code point takes at least one UTF-8 byte, so the byte count bounds the decoded length.
    std::vector<FriBidiChar> logical(utf8.size() + 1);
    FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                   static_cast<FriBidiStrIndex>(utf8.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    // ON is neutral: FriBidi then derives the paragraph direction from the text itself.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr,
                         nullptr))
        return std::string(utf8);
    // Ligatures leave zero-width no-break spaces where a letter was merged; they would show.
    std::vector<FriBidiChar> kept;
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (visual[static_cast<size_t>(i)] != 0xFEFF)
            kept.push_back(visual[static_cast<size_t>(i)]);
    // Four bytes is the longest UTF-8 form of a code point; one more holds the terminating zero.
    std::string out(kept.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, kept.data(), static_cast<FriBidiStrIndex>(kept.size()), out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

}  // namespace zb

/*
 * Converts UTF-8 to code points, lets FriBidi join and reorder them, and encodes the result as
 * UTF-8 again. For paragraphs the text is cut into lines while still in reading order, and each
 * finished line then goes through shapeArabic by itself.
 */
#include "localization/ArabicShaping.hpp"

#include <fribidi.h>

#include <vector>

namespace zb {

namespace {

// FriBidi's own UTF-8 reader trusts its input and reads past the end of a broken sequence;
// text from files is decoded here, every broken sequence, overlong form, surrogate or value
// past U+10FFFF becoming U+FFFD.
std::vector<FriBidiChar> decodeUtf8(std::string_view s) {
    constexpr FriBidiChar kReplacement = 0xFFFD;
    std::vector<FriBidiChar> out;
    // One code point per byte at most, plus room for the terminating 0 that shapeArabic appends.
    out.reserve(s.size() + 1);
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a stray continuation
        // byte or a byte from 0xF8 up, which is replaced by itself.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
        // For D8 A8 it leaves 0x18, and the loop makes (0x18 << 6) | 0x28 = 0x628.
        FriBidiChar code = extra == 0 ? c : c & (0x3F >> extra);
        size_t n = 1;
        for (; n <= static_cast<size_t>(extra) && i + n < s.size(); ++n) {
            auto next = static_cast<unsigned char>(s[i + n]);
            // The byte that breaks the sequence is not consumed, so it is decoded next as a start
            // of its own and a valid letter after a broken one survives.
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest value that needs each length, indexed by extra: C0 80 decodes to 0, below 0x80,
        // and is rejected as overlong.
        static constexpr FriBidiChar kLeast[] = {0, 0x80, 0x800, 0x10000};
        bool whole = n == static_cast<size_t>(extra) + 1;
        bool valid = whole && code >= kLeast[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out.push_back(valid ? code : kReplacement);
        i += n;
    }
    return out;
}

}  // namespace

std::string shapeArabic(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::vector<FriBidiChar> logical = decodeUtf8(utf8);
    auto length = static_cast<FriBidiStrIndex>(logical.size());
    logical.push_back(0);
    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    // Neutral, so FriBidi takes the base direction from the text's own first strong letter.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr,
                         nullptr))
        return std::string(utf8);
    // Ligatures leave zero-width no-break spaces where a letter was merged; they would show.
    std::vector<FriBidiChar> kept;
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (visual[static_cast<size_t>(i)] != 0xFEFF)
            kept.push_back(visual[static_cast<size_t>(i)]);
    // UTF-8 needs at most four bytes per code point; the extra byte holds the terminator, and the
    // resize below trims to the length FriBidi reports.
    std::string out(kept.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, kept.data(), static_cast<FriBidiStrIndex>(kept.size()), out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

namespace {

// Letters, not bytes: UTF-8 continuation bytes do not count.
int letters(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string shapeArabicLines(std::string_view utf8, int lineLength) {
    std::string out, line;
    auto flush = [&] {
        if (line.empty()) return;
        if (!out.empty()) out += '\n';
        out += shapeArabic(line);
        line.clear();
    };
    size_t at = 0;
    while (at < utf8.size()) {
        size_t space = utf8.find(' ', at);
        std::string_view word =
            utf8.substr(at, space == std::string_view::npos ? utf8.npos : space - at);
        at = space == std::string_view::npos ? utf8.size() : space + 1;
        if (word.empty()) continue;
        // The 1 is the joining space. With lineLength 10, a line of 6 letters takes a word of 3 (6
        // + 1 + 3 = 10) but not one of 4. A word longer than lineLength is not split and gets a
        // line to itself.
        if (!line.empty() && letters(line) + 1 + letters(word) > lineLength) flush();
        if (!line.empty()) line += ' ';
        line += word;
    }
    flush();
    return out;
}

}  // namespace zb

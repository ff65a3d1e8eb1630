#include "localization/ArabicShaping.hpp"

#include <fribidi.h>

#include <vector>

namespace zb {

std::string shapeArabic(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::vector<FriBidiChar> logical(utf8.size() + 1);
    FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                   static_cast<FriBidiStrIndex>(utf8.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr,
                         nullptr))
        return std::string(utf8);
    // Ligatures leave zero-width no-break spaces where a letter was merged; they would show.
    std::vector<FriBidiChar> kept;
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (visual[static_cast<size_t>(i)] != 0xFEFF)
            kept.push_back(visual[static_cast<size_t>(i)]);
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
        if (!line.empty() && letters(line) + 1 + letters(word) > lineLength) flush();
        if (!line.empty()) line += ' ';
        line += word;
    }
    flush();
    return out;
}

}  // namespace zb

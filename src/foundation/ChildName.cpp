/*
 * Checks a typed name and compares names. The text is first decoded strictly into code points, on
 * which the control character, space and length rules work, and the accepted name is then cut from
 * the original bytes. Strict decoding matters for that cut, because it lets the byte width of a
 * character be worked out from its value alone.
 */
#include "foundation/ChildName.hpp"

#include <cstdint>
#include <vector>

namespace zb::childname {

namespace {

// Decodes UTF-8 strictly (no overlong forms, no surrogates, nothing past U+10FFFF).
bool decode(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char b = byte(i);
        int extra;
        char32_t cp;
        if (b < 0x80) {
            extra = 0;
            // Lead bytes start at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms; that
            // is why the range test further down has no case for two bytes.
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(extra) >= text.size()) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            unsigned char c = byte(i + static_cast<size_t>(k));
            if ((c & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool isSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFFFD;
}

}  // namespace

// Gives 0 for text that is not valid UTF-8 as well as for empty text.
int characters(const std::string& text) {
    std::vector<char32_t> cps;
    return decode(text, cps) ? static_cast<int>(cps.size()) : 0;
}

Problem check(const std::string& typed, std::string& cleaned) {
    cleaned.clear();
    std::vector<char32_t> cps;
    if (!decode(typed, cps)) return Problem::NotUtf8;
    // Runs before trimming, so a tab or line break at either end is refused and not stripped.
    for (char32_t c : cps)
        if (isControl(c)) return Problem::ControlCharacter;
    // The spaces around the name go; the bytes kept are those of the characters between.
    size_t first = 0, last = cps.size();
    while (first < last && isSpace(cps[first])) ++first;
    while (last > first && isSpace(cps[last - 1])) --last;
    if (first == last) return Problem::Empty;
    if (last - first > static_cast<size_t>(kMaxCharacters)) return Problem::TooLong;
    size_t from = 0, to = 0, at = 0;
    // Turns code point positions into byte offsets. For " Žan" first is 1 and last is 4; Ž takes
    // two bytes, so from is 1, to is 5 and four bytes are kept. The loop goes one past the final
    // character so that `to` is set when nothing was trimmed at the end.
    for (size_t k = 0; k <= cps.size(); ++k) {
        if (k == first) from = at;
        if (k == last) to = at;
        if (k == cps.size()) break;
        char32_t c = cps[k];
        at += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    cleaned = typed.substr(from, to - from);
    return Problem::None;
}

bool same(const std::string& a, const std::string& b) {
    // Folding A to Z never changes the length, so different sizes settle it. Bytes of characters
    // beyond ASCII are compared as they are.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

const char* describe(Problem problem) {
    switch (problem) {
        case Problem::None:
            return "the name is fine";
        case Problem::Empty:
            return "the name is empty (or only spaces)";
        case Problem::TooLong:
            // The 20 is written out here, so it has to change together with kMaxCharacters.
            return "the name is longer than 20 characters";
        case Problem::ControlCharacter:
            return "the name holds a control character";
        case Problem::NotUtf8:
            return "the name is not valid UTF-8 text";
        case Problem::Duplicate:
            return "another child already has this name";
        case Problem::Unchanged:
            return "the name is the same as before";
    }
    return "the name is not accepted";
}

}  // namespace zb::childname

#include "platform/sdl/TextLayout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zb {

namespace {

// A zero-width space marks where a line may break inside a run of letters: Thai writes no
// spaces between words, and SDL_ttf breaks lines only at white space.
constexpr std::string_view kBreakPoint = "\xE2\x80\x8B";

// The end of the word that starts at `start`: the next space, break point or newline.
size_t wordEnd(const std::string& s, size_t start) {
    size_t end = std::min(s.find_first_of(" \n", start), s.find(kBreakPoint, start));
    return end == std::string::npos ? s.size() : end;
}

int widthOf(TTF_Font* font, std::string_view s) {
    std::string text(s);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// How many lines SDL_ttf breaks `s` into at `wrap` pixels: at line breaks, at the last space
// before the edge, inside a word wider than a line. Each word is measured once, so long texts
// cost their length, not its square.
int wrappedLines(TTF_Font* font, const std::string& s, int wrap) {
    const int space = widthOf(font, " ");
    int lines = 0;
    for (size_t start = 0;;) {
        size_t end = s.find_first_of("\r\n", start);
        std::string_view para(s.data() + start, (end == std::string::npos ? s.size() : end) - start);
        ++lines;
        int line = -1;  // the width so far; -1 before the first word
        for (size_t from = 0; from <= para.size();) {
            size_t to = std::min(para.find_first_of(" \t", from), para.size());
            if (to > from) {
                int w = widthOf(font, para.substr(from, to - from));
                // A word stays on the line only if the space after it does too.
                bool last = para.find_first_not_of(" \t", to) == std::string_view::npos;
                if (line >= 0 && line + space + w + (last ? 0 : space) <= wrap) {
                    line += space + w;
                } else {
                    if (line >= 0) ++lines;
                    int cuts = w > wrap ? (w - 1) / wrap : 0;
                    lines += cuts;
                    line = w - cuts * wrap;
                }
            }
            from = to + 1;
        }
        if (end == std::string::npos || end + 1 >= s.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool TextLayout::inDisplayOrder(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 == 0xEF && ((b1 >= 0xAD && b1 <= 0xB7) || (b1 >= 0xB9 && b1 <= 0xBB))) return true;
    }
    return false;
}

bool TextLayout::hasBreakPoints(const std::string& s) {
    return s.find(kBreakPoint) != std::string::npos;
}

std::pair<int, int> TextLayout::wrappedSize(TTF_Font* font, const std::string& s, int wrap) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0 || w == 0) return {0, 0};
    int lines = 1;
    if (wrap > 0) {
        lines = wrappedLines(font, s, wrap);
        w = lines > 1 ? wrap : std::min(wrap, w);
    } else {
        w = 1;
        for (size_t start = 0;;) {
            size_t end = s.find('\n', start);
            w = std::max(w, widthOf(font, std::string_view(s).substr(start, end == std::string::npos ? end : end - start)));
            if (end == std::string::npos || end + 1 >= s.size()) break;
            ++lines;
            start = end + 1;
        }
    }
    const int skip = TTF_FontLineSkip(font);
    return {w, std::max(h, skip) + skip * (lines - 1)};
}

std::string TextLayout::cutText(const std::string& s) {
    if (s.size() <= kMaxLabelChars) return {};
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == kMaxLabelChars)
            return s.substr(0, i) + "\u2026";
    return {};
}

size_t TextLayout::characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string TextLayout::linesAtBreakPoints(TTF_Font* font, const std::string& s, int wrap) {
    if (size_t nl = s.find('\n'); nl != std::string::npos)
        return linesAtBreakPoints(font, s.substr(0, nl), wrap) + '\n' +
               linesAtBreakPoints(font, s.substr(nl + 1), wrap);
    std::string out, line, gap;
    for (size_t start = 0; start <= s.size();) {
        size_t end = wordEnd(s, start);
        std::string word = s.substr(start, end - start);
        if (!word.empty()) {
            std::string wider = line + gap + word;
            int w = 0, h = 0;
            if (line.empty() || (TTF_SizeUTF8(font, wider.c_str(), &w, &h) == 0 && w <= wrap)) {
                line = line.empty() ? word : wider;
            } else {
                out += line + '\n';
                line = word;
            }
        }
        // A space stays between the words of a line; a break point is never drawn.
        bool space = end < s.size() && s[end] == ' ';
        if (!word.empty() || space) gap = space ? " " : "";
        start = end + (end >= s.size() ? 1 : space ? 1 : kBreakPoint.size());
    }
    return out + line;
}

std::string TextLayout::rightToLeftLines(TTF_Font* font, const std::string& s, int wrap) {
    // Lines the text already breaks stay in their order, each wrapped on its own.
    if (size_t nl = s.find('\n'); nl != std::string::npos)
        return rightToLeftLines(font, s.substr(0, nl), wrap) + '\n' + rightToLeftLines(font, s.substr(nl + 1), wrap);
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= s.size()) {
        size_t space = s.find(' ', start);
        if (space == std::string::npos) space = s.size();
        if (space > start) words.push_back(s.substr(start, space - start));
        start = space + 1;
    }
    std::string out;
    size_t end = words.size();
    while (end > 0) {
        size_t begin = end - 1;
        std::string line = words[begin];
        while (begin > 0) {
            std::string wider = words[begin - 1] + " " + line;
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, wider.c_str(), &w, &h) != 0 || w > wrap) break;
            line = wider;
            --begin;
        }
        if (!out.empty()) out += '\n';
        out += line;
        end = begin;
    }
    return out;
}

int TextLayout::widestWord(TTF_Font* font, const std::string& s) {
    int widest = 0;
    size_t start = 0;
    while (start < s.size()) {
        size_t end = wordEnd(s, start);
        if (end > start) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, s.substr(start, end - start).c_str(), &w, &h) == 0)
                widest = std::max(widest, w);
        }
        start = end + (s.compare(end, kBreakPoint.size(), kBreakPoint) == 0 ? kBreakPoint.size() : 1);
    }
    return widest;
}

}  // namespace zb

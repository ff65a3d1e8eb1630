// Checks the positional language files against the catalogue in docs/texts.md: the shape the
// binders rely on (root element first, nothing that would shift a position), enough texts, no
// empty text, each text within its budget, the same "#" and numbers as the English text, and,
// with --fonts, a glyph for every character in the font that draws it (Arabic after shaping).
//
//   check_texts CATALOGUE LOKALIZACIJA_DIR [--fonts DIR] [--file FILE interface|info]
//
// Without --file every language is checked, both kinds of file; a single file takes its
// language from its name.

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"

namespace {

// Describes one family of language files: where its budgets stand in the catalogue, how its paths
// are built and how many texts a file must hold. The folder and suffix surround the language name,
// as in Interfejs/EngleskiInterfejs.xml.
struct Kind {
    // Compared with the whole heading line, so the catalogue must spell it exactly, with no
    // trailing characters.
    const char* section;  // heading of its table in the catalogue
    const char* folder;
    const char* suffix;
    // Applies to the catalogue's positions as well as to the texts of each file; 88 means
    // positions 0 to 87.
    int minimum;
};
constexpr Kind kInterface{"## Interface positions", "Interfejs", "Interfejs", 88};
constexpr Kind kInfo{"## Description positions", "OpisLikova", "Info", 28};

// Raised only by report(); main turns a count above zero into exit status 1.
int problems = 0;

// Records a finding and lets checking go on, so one run can list many. Failures that prevent
// checking go to stderr from main instead.
void report(const std::string& file, const std::string& what) {
    std::cout << file << ": " << what << "\n";
    ++problems;
}

// Reads in binary so that the offsets used for fonts and for XML errors match the bytes on disk.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Budget {
    int characters = 0;
    double room = 0;  // measured, in average letters of the game's font; 0 = no room given
};

// Budget per position from the catalogue table of that kind: rows "| 12 | ... | 20 |" or
// "| 2-13 | ... | 160 |", and in the interface table a last column "Room" ("| 16 | 11 |").
std::map<int, Budget> budgets(const std::string& catalogue, const Kind& kind) {
    std::map<int, Budget> result;
    std::istringstream in(catalogue);
    std::string line;
    bool inside = false;
    size_t columns = 0;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inside = line == kind.section;
        if (!inside || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        for (size_t at = 1; at < line.size();) {
            size_t bar = line.find(" |", at);
            if (bar == std::string::npos) break;
            cells.push_back(line.substr(at, bar - at));
            at = bar + 2;
        }
        if (cells.size() < 3) continue;
        int from = 0, to = 0;
        char dash = 0;
        std::istringstream a(cells[0]);
        if (!(a >> from)) {
            columns = cells.size();  // the heading row
            continue;
        }
        to = (a >> dash >> to) && dash == '-' ? to : from;
        // Texts in the middle columns may hold " |"; the budgets are the last cells.
        bool withRoom = columns >= 5 && cells.size() >= 5;
        Budget budget;
        std::istringstream b(cells[cells.size() - (withRoom ? 2 : 1)]);
        if (!(b >> budget.characters)) continue;
        if (withRoom) {
            std::istringstream r(cells.back());
            if (!(r >> budget.room)) budget.room = 0;
        }
        for (int p = from; p <= to; ++p) result[p] = budget;
    }
    return result;
}

// Code points of a UTF-8 text, or nullopt when it is not valid UTF-8.
std::optional<std::vector<char32_t>> decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many continuation bytes follow; -1 marks a byte
        // that can't start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last continuation byte sits at i + extra and must lie inside the string, so a
        // sequence cut off at the end is refused.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size())
            return std::nullopt;
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // extra bytes. For C5 A1, 0xC5 & 0x1F is 5, and the loop makes it (5 << 6) | 0x21 =
        // U+0161.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d >> 6) != 2) return std::nullopt;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Marks drawn on the letter before them take no room of their own.
bool isMark(char32_t c) {
    // The ranges cover combining diacritics, Arabic vowel signs, and Thai vowels and tone marks
    // set above or below a consonant.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// A zero-width space: where a line may break inside a run of Thai letters. It takes no room.
constexpr char32_t kBreakPoint = 0x200B;
// Longer runs of Thai letters without a space or a break point would shrink a whole text onto
// one line; tools/texts/thai_breaks.py breaks runs of more than 12 between their words.
constexpr int kLongestThaiRun = 16;

int width(const std::vector<char32_t>& text) {
    int n = 0;
    for (char32_t c : text) n += isMark(c) || c == kBreakPoint ? 0 : 1;
    return n;
}

// Includes the no-break space, which is easy to miss in an editor.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Break points stand only between two letters, and long Thai runs have them.
void checkBreakPoints(const std::string& path, const std::string& at, const std::vector<char32_t>& cps) {
    int run = 0, longest = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == kBreakPoint &&
            (i == 0 || i + 1 == cps.size() || isSpace(cps[i - 1]) || isSpace(cps[i + 1]) ||
             cps[i - 1] == kBreakPoint || isMark(cps[i + 1])))
            report(path, at + " has a break point (U+200B) that is not between two letters");
        run = isThai(cps[i]) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    if (longest > kLongestThaiRun)
        report(path, at + " has a run of " + std::to_string(longest) +
                         " Thai characters without a break point (U+200B): run tools/texts/thai_breaks.py");
}

// Reduces a text to its numbers in order, parted by single spaces, so that translations can be
// compared whatever words surround them. "Win 3 of 10!" gives "3 10". Only ASCII digits count.
std::string digitRuns(const std::string& s) {
    std::string runs;
    bool in = false;
    for (char c : s) {
        bool digit = c >= '0' && c <= '9';
        if (digit) runs += c;
        else if (in) runs += ' ';
        in = digit;
    }
    while (!runs.empty() && runs.back() == ' ') runs.pop_back();
    return runs;
}

// Joins all character data below a node in document order, going down through nested elements:
// "a<b>c</b>d" gives "acd". Comments add nothing, since they have no children.
void collect(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node n : node.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        else collect(n, out);
    }
}

// Wording for the reports in texts(), phrased to follow "is" or "holds".
const char* nodeName(pugi::xml_node_type t) {
    switch (t) {
        case pugi::node_comment: return "a comment";
        case pugi::node_pi: return "a processing instruction";
        case pugi::node_declaration: return "an XML declaration";
        case pugi::node_doctype: return "a document type";
        case pugi::node_pcdata: return "loose text";
        case pugi::node_cdata: return "a CDATA section";
        default: return "a node that is not an element";
    }
}

// The texts of one file, or nullopt after reporting why there are none to compare.
std::optional<std::vector<std::string>> texts(const std::string& path, const Kind& kind) {
    auto bytes = readFile(path);
    if (!bytes) {
        report(path, "missing");
        return std::nullopt;
    }
    pugi::xml_document doc;
    // parse_full keeps comments, processing instructions, the declaration and the document type,
    // which pugixml drops by default; without it the checks below could not see them. White space
    // alone between elements still makes no node.
    pugi::xml_parse_result parsed = doc.load_buffer(
        bytes->data(), bytes->size(), pugi::parse_full, pugi::encoding_utf8);
    if (!parsed) {
        report(path, std::string("not well-formed XML at byte ") +
                         std::to_string(parsed.offset) + ": " + parsed.description());
        return std::nullopt;
    }
    // A shape problem is reported but does not stop the reading, so the texts can still be
    // compared in the same run.
    pugi::xml_node first = doc.first_child();
    if (!first || first.type() != pugi::node_element)
        report(path, std::string("the first node is ") +
                         (first ? nodeName(first.type()) : "missing") + ", not the root element");
    // Looks at nodes of any depth, while the loop over the root's children further down sees only
    // one level.
    struct Walker : pugi::xml_tree_walker {
        std::string path;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_comment || n.type() == pugi::node_pi ||
                n.type() == pugi::node_declaration || n.type() == pugi::node_doctype)
                report(path, std::string("holds ") + nodeName(n.type()) +
                                 " (it would shift the positions after it)");
            // Returning false would end the traversal at the first finding.
            return true;
        }
    } walker;
    walker.path = path;
    doc.traverse(walker);

    pugi::xml_node root = doc.document_element();
    std::vector<std::string> result;
    int position = 0;
    for (pugi::xml_node child : root.children()) {
        // Comments and processing instructions are left out here because the walker has already
        // reported them.
        if (child.type() != pugi::node_element && child.type() != pugi::node_comment &&
            child.type() != pugi::node_pi)
            report(path, "position " + std::to_string(position) + " is " + nodeName(child.type()));
        std::string text;
        if (child.type() == pugi::node_element) collect(child, text);
        // Every child takes a slot, even one that is not an element, so an index here equals the
        // node's place under the root. Such a child gets an empty text.
        result.push_back(text);
        ++position;
    }
    if (static_cast<int>(result.size()) < kind.minimum)
        report(path, std::to_string(result.size()) + " texts, at least " +
                         std::to_string(kind.minimum) + " needed");
    return result;
}

// The characters a TrueType font maps to a glyph, read from its cmap (formats 4 and 12).
class Font {
public:
    std::string name;
    bool loaded = false;

    // Leaves loaded false when the file can't be read or has no usable character table; main tests
    // the flag before any glyph check.
    Font(const std::string& dir, const std::string& file) : name(file) {
        auto bytes = readFile(dir + "/" + file);
        if (!bytes) return;
        data_ = std::move(*bytes);
        loaded = readCmap();
    }

    bool has(char32_t c) const {
        for (const Range& r : ranges_)
            if (c >= r.first && c <= r.last) return true;
        return false;
    }

private:
    // Both ends are inclusive.
    struct Range {
        char32_t first, last;
    };
    std::string data_;
    std::vector<Range> ranges_;

    // Font numbers are big-endian. A read beyond the end of the data gives 0, which the callers
    // take as "none" for counts, offsets and glyphs.
    uint32_t u16(size_t at) const {
        if (at + 2 > data_.size()) return 0;
        return static_cast<uint32_t>(static_cast<unsigned char>(data_[at]) << 8 |
                                     static_cast<unsigned char>(data_[at + 1]));
    }
    uint32_t u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }

    // Finds the cmap table, picks one subtable and fills ranges_ from it. Offset 0 serves as "not
    // found" throughout, since the file header occupies that place.
    bool readCmap() {
        size_t cmap = 0;
        for (uint32_t i = 0, n = u16(4); i < n; ++i) {
            // The table directory starts at byte 12 with 16 bytes per record: the tag comes first
            // and the table's offset at byte 8.
            size_t record = 12 + 16 * static_cast<size_t>(i);
            if (data_.compare(record, 4, "cmap") == 0) cmap = u32(record + 8);
        }
        if (cmap == 0) return false;
        size_t best = 0;
        for (uint32_t i = 0, n = u16(cmap + 2); i < n; ++i) {
            size_t record = cmap + 4 + 8 * static_cast<size_t>(i);
            // Subtable offsets count from the start of cmap, not from the start of the file.
            size_t table = cmap + u32(record + 4);
            uint32_t format = u16(table);
            // Format 12 wins over format 4 in whatever order they come, because it also reaches
            // characters above U+FFFF.
            if (format == 12) best = table;
            if (format == 4 && (best == 0 || u16(best) != 12)) best = table;
        }
        if (best == 0) return false;
        if (u16(best) == 12) {
            for (uint32_t g = 0, n = u32(best + 12); g < n; ++g) {
                size_t group = best + 16 + 12 * static_cast<size_t>(g);
                // A group gives its first character, last character and first glyph. One that
                // starts at glyph 0 is left out, as that is the missing-glyph picture.
                if (u32(group + 8) != 0) ranges_.push_back({u32(group), u32(group + 4)});
            }
            return true;
        }
        // Format 4: a segment maps a run of characters; glyph 0 means none.
        size_t segments = u16(best + 6) / 2;
        // The extra 2 skips a padding word between the two arrays. With 3 segments the ends begin
        // at byte 14, the starts at 22, the deltas at 28 and the offsets at 34.
        size_t ends = best + 14, starts = ends + 2 * segments + 2;
        size_t deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
        for (size_t i = 0; i < segments; ++i) {
            uint32_t first = u16(starts + 2 * i), last = u16(ends + 2 * i);
            uint32_t delta = u16(deltas + 2 * i), offset = u16(offsets + 2 * i);
            // U+FFFF is passed over because the format closes its list with a segment for it.
            for (uint32_t c = first; c <= last && c != 0xFFFF; ++c) {
                // With offset 0 the glyph is the character plus delta, modulo 65536: 0x41 + 0xFFE3
                // gives 0x24. Otherwise the offset counts from its own position in the offsets
                // array and leads to a glyph list.
                uint32_t glyph = offset == 0 ? (c + delta) & 0xFFFF
                                             : u16(offsets + 2 * i + offset + 2 * (c - first));
                // A 0 in the glyph list already means no glyph, so delta must not be added to it.
                if (offset != 0 && glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                if (glyph != 0) ranges_.push_back({c, c});
            }
        }
        return true;
    }
};

// Widths as the game draws them (SDL_ttf with HarfBuzz), in average letters: the mean advance
// of the English lowercase letters in the same font, so that a room of 10 holds "Start over"
// and fewer wide letters or more narrow ones.
class Measure {
  public:
    Measure() = default;
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;
    ~Measure() {
        if (bold_) TTF_CloseFont(bold_);
        if (thai_) TTF_CloseFont(thai_);
        if (TTF_WasInit()) TTF_Quit();
    }
    bool open(const std::string& dir) {
        if (TTF_Init() != 0) return false;
        bold_ = TTF_OpenFont((dir + "/ZbirkoSans-Bold.ttf").c_str(), kPx);
        thai_ = TTF_OpenFont((dir + "/ZbirkoThai-Regular.ttf").c_str(), kPx);
        if (!bold_ || !thai_) return false;
        letter_ = width(bold_, "abcdefghijklmnopqrstuvwxyz") / 26.0;
        return letter_ > 0;
    }
    // The width of `text` on screen in `language`, its text scale included.
    double letters(const std::string& text, const std::string& language) const {
        const std::string drawn = language == "Arapski" ? zb::shapeArabic(text) : text;
        TTF_Font* font = language == "Tajlandski" ? thai_ : bold_;
        return width(font, drawn) * scale(language) / letter_;
    }
    static const char* fontOf(const std::string& language) {
        return language == "Tajlandski" ? "ZbirkoThai-Regular.ttf" : "ZbirkoSans-Bold.ttf";
    }

  private:
    static constexpr int kPx = 64;
    TTF_Font* bold_ = nullptr;
    TTF_Font* thai_ = nullptr;
    double letter_ = 0;

    static double width(TTF_Font* font, const std::string& text) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
    }
    // The larger of the binders' two scales: a text fits in the scene where it is biggest.
    static double scale(const std::string& language) {
        if (language == "Vijetnamski" || language == "Grcki") return 0.75;
        if (language == "Ruski") return 0.85;
        return 1.0;
    }
};

struct Fonts {
    std::vector<Font> ordinary;  // regular and bold: labels use both
    std::vector<Font> thai;
    Measure measure;
};

std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Reports one line per font, naming each missing character once however often the text repeats it.
void checkGlyphs(const std::string& path, const std::string& at, const std::string& text,
                 const std::string& language, const Fonts& fonts) {
    // Arabic is drawn with joined forms, which have code points of their own, so the font must be
    // tested on the shaped text.
    const std::string drawn = language == "Arapski" ? zb::shapeArabic(text) : text;
    auto cps = decode(drawn);
    if (!cps) return;
    for (const Font& font : language == "Tajlandski" ? fonts.thai : fonts.ordinary) {
        std::string missing;
        for (char32_t c : *cps)
            if (!font.has(c) && missing.find(hex(c)) == std::string::npos)
                missing += " " + hex(c);
        if (!missing.empty()) report(path, at + ": no glyph in " + font.name + " for" + missing);
    }
}

void check(const std::string& path, const Kind& kind, const std::vector<std::string>& english,
           const std::map<int, Budget>& budget, const std::string& language, const Fonts* fonts) {
    auto own = texts(path, kind);
    if (!own) return;
    // Past the minimum every position of the catalogue is still needed: the binders read them.
    if (static_cast<int>(own->size()) >= kind.minimum && !budget.empty() &&
        budget.rbegin()->first >= static_cast<int>(own->size()))
        report(path, "lacks positions " + std::to_string(own->size()) + " to " +
                         std::to_string(budget.rbegin()->first) + " of the catalogue");
    for (size_t p = 0; p < own->size(); ++p) {
        const std::string& text = (*own)[p];
        const std::string at = "position " + std::to_string(p);
        auto cps = decode(text);
        if (!cps) {
            report(path, at + " is not valid UTF-8");
            continue;
        }
        if (cps->empty()) {
            report(path, at + " is empty");
            continue;
        }
        if (isSpace(cps->front()) || isSpace(cps->back()))
            report(path, at + " starts or ends with white space");
        auto b = budget.find(static_cast<int>(p));
        if (b != budget.end() && width(*cps) > b->second.characters)
            report(path, at + " has " + std::to_string(width(*cps)) + " characters, budget " +
                             std::to_string(b->second.characters) + ": \"" + text + "\"");
        // A box is as wide as it is, whatever the count of letters: what it holds is measured.
        if (fonts && b != budget.end() && b->second.room > 0) {
            double wide = fonts->measure.letters(text, language);
            if (wide > b->second.room) {
                char figures[64];
                std::snprintf(figures, sizeof figures, "%.1f letters wide, room %g", wide,
                              b->second.room);
                report(path, at + " is " + figures + " in " + Measure::fontOf(language) + ": \"" +
                                 text + "\"");
            }
        }
        checkBreakPoints(path, at, *cps);
        if (fonts) checkGlyphs(path, at, text, language, *fonts);
        if (p >= english.size()) continue;
        auto hashes = [](const std::string& s) { return std::count(s.begin(), s.end(), '#'); };
        if (hashes(text) != hashes(english[p]))
            report(path, at + " has " + std::to_string(hashes(text)) + " \"#\", English has " +
                             std::to_string(hashes(english[p])));
        if (digitRuns(text) != digitRuns(english[p]))
            report(path, at + " has the numbers \"" + digitRuns(text) + "\", English has \"" +
                             digitRuns(english[p]) + "\"");
    }
}

std::string fileOf(const std::string& dir, const Kind& kind, const std::string& language) {
    return dir + "/" + kind.folder + "/" + language + kind.suffix + ".xml";
}

}  // namespace

// The language of a file, from its name: "OpisLikova/ArapskiInfo.xml" is "Arapski".
std::string languageOf(const std::string& path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is taken
    // as the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The first table entry that begins the file name wins. With no match the empty result makes
    // checkGlyphs use the ordinary fonts without shaping.
    for (const zb::Jezik& jezik : zb::JezikTabela::kJezici)
        if (name.rfind(jezik.ImeLok, 0) == 0) return jezik.ImeLok;
    return "";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string fontDir, file, fileKind;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fonts" && i + 1 < args.size()) fontDir = args[++i];
        else if (args[i] == "--file" && i + 2 < args.size()) {
            file = args[++i];
            fileKind = args[++i];
        } else positional.push_back(args[i]);
    }
    if (positional.size() != 2 || (!file.empty() && fileKind != "interface" && fileKind != "info")) {
        std::cerr << "usage: check_texts CATALOGUE LOKALIZACIJA_DIR [--fonts DIR] "
                     "[--file FILE interface|info]\n";
        return 2;
    }
    auto catalogue = readFile(positional[0]);
    if (!catalogue) {
        std::cerr << positional[0] << ": cannot read the catalogue\n";
        return 2;
    }
    Fonts fonts;
    if (!fontDir.empty()) {
        fonts.ordinary = {Font(fontDir, "ZbirkoSans-Regular.ttf"), Font(fontDir, "ZbirkoSans-Bold.ttf")};
        fonts.thai = {Font(fontDir, "ZbirkoThai-Regular.ttf")};
        for (const auto* list : {&fonts.ordinary, &fonts.thai})
            for (const Font& font : *list)
                if (!font.loaded) {
                    std::cerr << fontDir << "/" << font.name << ": no character map\n";
                    return 2;
                }
        if (!fonts.measure.open(fontDir)) {
            std::cerr << fontDir << ": cannot measure texts with its fonts\n";
            return 2;
        }
    }
    const Fonts* withFonts = fontDir.empty() ? nullptr : &fonts;
    const std::string dir = positional[1];
    for (const Kind* kind : {&kInterface, &kInfo}) {
        std::map<int, Budget> budget = budgets(*catalogue, *kind);
        if (static_cast<int>(budget.size()) < kind->minimum) {
            std::cerr << positional[0] << ": the table \"" << kind->section << "\" has "
                      << budget.size() << " positions\n";
            return 2;
        }
        if (!file.empty() && fileKind != (kind == &kInterface ? "interface" : "info")) continue;
        auto english = texts(fileOf(dir, *kind, "Engleski"), *kind);
        if (!english) continue;
        if (!file.empty()) {
            check(file, *kind, *english, budget, languageOf(file), withFonts);
            continue;
        }
        for (const zb::Jezik& jezik : zb::JezikTabela::kJezici)
            check(fileOf(dir, *kind, jezik.ImeLok), *kind, *english, budget, jezik.ImeLok,
                  withFonts);
    }
    if (problems > 0) {
        std::cout << problems << " problem(s)\n";
        return 1;
    }
    std::cout << "all language files are sound\n";
    return 0;
}

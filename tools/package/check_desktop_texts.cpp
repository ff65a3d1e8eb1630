// Checks the table of menu texts (packaging/desktop-texts.tsv) that the desktop entry and the
// AppStream file are written from: one row for each interface language, a locale each, and
// texts a menu can show (valid UTF-8, no stray white space, keywords each ended by ";").
//
//   check_desktop_texts TABLE

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization/JezikTabela.hpp"

namespace {

// Each row is split at its tabs and its six fields go to the helpers below; once the table is
// read, main looks for interface languages that had no row. Findings go through report(), which
// prints them and counts them in problems, so one run lists many faults instead of stopping at the
// first, and the count decides the exit status. tableName prefixes every finding, so main sets it
// before the first check.
int problems = 0;
std::string tableName;

void report(int line, const std::string& what) {
    std::cout << tableName << ":" << line << ": " << what << "\n";
    ++problems;
}

// Number of code points, or -1 when the text is not valid UTF-8.
int codePoints(const std::string& s) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte tell how many bytes follow: 0xC5 >> 5 is 6, so one does. A
        // continuation byte in this place, such as 0x85, matches no case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before s[i + k] is read.
        if (extra < 0 || i + extra >= s.size()) return -1;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return -1;
        i += extra + 1;
    }
    return count;
}

bool validLocale(const std::string& l) {
    // lang[_COUNTRY][@MODIFIER], as the desktop entry's keys take it.
    size_t i = 0;
    // Advances the shared i over the longest stretch that ok accepts and returns its length, which
    // may be 0.
    auto run = [&](auto ok) {
        size_t from = i;
        while (i < l.size() && ok(l[i])) ++i;
        return i - from;
    };
    auto lowerCase = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upperCase = [](char c) { return c >= 'A' && c <= 'Z'; };
    size_t lang = run(lowerCase);
    if (lang < 2 || lang > 3) return false;
    if (i < l.size() && l[i] == '_') {
        ++i;
        if (run(upperCase) != 2) return false;
    }
    if (i < l.size() && l[i] == '@') {
        ++i;
        if (run(lowerCase) == 0) return false;
    }
    // Anything left over fails: "en-US" stops at i = 2 of 5, while "sr_RS@latin" is used up to its
    // end.
    return i == l.size();
}

void checkText(int line, const char* field, const std::string& text, int budget) {
    int length = codePoints(text);
    if (length < 0) return report(line, std::string(field) + " is not valid UTF-8");
    // Returning here keeps front() and back() from being called on an empty string.
    if (text.empty()) return report(line, std::string(field) + " is empty");
    if (text.front() == ' ' || text.back() == ' ') report(line, std::string(field) + " starts or ends with a space");
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\') {
            report(line, std::string(field) + " holds a control character or a backslash");
            break;
        }
    if (length > budget)
        report(line, std::string(field) + " has " + std::to_string(length) + " characters, budget " +
                         std::to_string(budget));
}

void checkKeywords(int line, const std::string& words) {
    checkText(line, "keywords", words, 200);
    // The split below gives the same words for "a;b" and "a;b;", so a missing last ";" has to be
    // caught here.
    if (words.empty() || words.back() != ';') return report(line, "keywords must each end with \";\"");
    std::set<std::string> seen;
    std::istringstream in(words);
    std::string word;
    while (std::getline(in, word, ';')) {
        if (word.empty() || word.front() == ' ' || word.back() == ' ')
            report(line, "keyword \"" + word + "\" is empty or padded");
        else if (!seen.insert(word).second)
            report(line, "keyword \"" + word + "\" comes twice");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_desktop_texts TABLE\n");
        return 2;
    }
    tableName = argv[1];
    // Binary mode keeps a carriage return at the end of a row on every platform, so it shows up as
    // a fault in the last field.
    std::ifstream in(tableName, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    std::set<std::string> languages, locales;
    std::string row;
    // line counts comments and blank lines too, to match an editor; rows counts only rows with six
    // fields.
    int line = 0, rows = 0;
    while (std::getline(in, row)) {
        ++line;
        if (row.empty() || row[0] == '#') continue;
        std::vector<std::string> f;
        std::istringstream fields(row);
        std::string field;
        while (std::getline(fields, field, '\t')) f.push_back(field);
        // getline yields nothing after a final tab, so a row whose keywords are empty arrives with
        // five fields and is reported here.
        if (f.size() != 6) {
            report(line, "has " + std::to_string(f.size()) + " fields, 6 needed (separated by one tab)");
            continue;
        }
        const std::string &language = f[0], &locale = f[1], &name = f[2], &generic = f[3], &comment = f[4];
        if (zb::JezikTabela::broj(language) < 0) report(line, "\"" + language + "\" is no interface language");
        if (!languages.insert(language).second) report(line, language + " has a second row");
        if (!validLocale(locale)) report(line, "\"" + locale + "\" is no locale (lang[_COUNTRY][@MODIFIER])");
        if (!locales.insert(locale).second) report(line, "locale " + locale + " has a second row");
        if (rows++ == 0 && locale != "en") report(line, "the first row must be English (locale en)");
        checkText(line, "name", name, 20);
        checkText(line, "generic name", generic, 40);
        checkText(line, "comment", comment, 70);
        if (!comment.empty() && comment.back() == '.') report(line, "the comment ends with a full stop");
        if (comment == generic || comment == name) report(line, "the comment repeats the name");
        checkKeywords(line, f[5]);
    }
    // line still holds the number of the last line read, so missing languages are reported at the
    // end of the table.
    for (const auto& jezik : zb::JezikTabela::kJezici)
        if (!languages.count(jezik.ImeLok)) report(line, std::string("no row for ") + jezik.ImeLok);
    if (problems) std::cout << problems << " problem(s)\n";
    return problems ? 1 : 0;
}

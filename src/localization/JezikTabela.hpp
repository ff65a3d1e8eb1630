#pragma once
#include <string>

namespace zb {

// The 26 interface languages: internal name (also the first part of the file names), the name
// shown in settings, and the voice set that speaks for it.
struct Jezik {
    const char* ImeLok;
    const char* Ime;
    int Glas;
};

class JezikTabela {
public:
    static constexpr int kBroj = 26;
    // Thai has a voice set of its own (13), used for its spoken feedback.
    static constexpr Jezik kJezici[kBroj] = {
        {"Engleski", "English", 0},      {"Francuski", "Français", 3},   {"Spanski", "Español", 2},
        {"Ruski", "Pусский", 6},         {"Nemacki", "Deutsch", 1},      {"Portugalski", "Português", 5},
        {"Arapski", "العربية", 9},       {"Holandski", "Nederlands", 0}, {"Srpski", "Srpski", 0},
        {"Hrvatski", "Hrvatski", 0},     {"Malezijski", "Melayu", 0},    {"Turski", "Türk", 7},
        {"Italijanski", "Italiano", 4},  {"Indonezanski", "Indonesia", 11}, {"Vijetnamski", "Việt", 0},
        {"Grcki", "Eλληνικά", 10},       {"Danski", "Danske", 8},        {"Bugarski", "Български", 0},
        {"Ceski", "Čeština", 0},         {"Finski", "Suomi", 0},         {"Korejski", "한국어", 0},
        {"Norveski", "Norsk", 0},        {"Rumunski", "Română", 0},      {"Svedski", "Svenska", 0},
        {"Poljski", "Polski", 12},       {"Tajlandski", "ภาษาไทย", 13},
    };

    // Number of an internal name, or -1: only these names may become part of a file path.
    static int broj(const std::string& imeLok) {
        for (int i = 0; i < kBroj; ++i)
            if (imeLok == kJezici[i].ImeLok) return i;
        return -1;
    }
};

}  // namespace zb

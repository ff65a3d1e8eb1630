#pragma once
#include <string>

#include "foundation/Fonts.hpp"

namespace zb {

// The 26 interface languages and what each needs of the screens and the voice: readers ask the
// row, never the name.
struct Jezik {
    const char* ImeLok;  // internal name, also the first part of the file names
    const char* Ime;     // the name shown in settings
    int Glas;            // the stored voice number ("IDJezik")
    // A clip set of its own beyond the voice number (the stored number stays 0 for these), or -1.
    int Skup = -1;
    bool zdesna = false;            // written right to left: its letters are joined before showing
    const char* font = nullptr;     // a font of its own where the ordinary one lacks its letters
    float meniSkala = 1.0f;         // text scale in the menu scene
    float bitkaSkala = 1.0f;        // text scale in the battle scene
};

class JezikTabela {
public:
    static constexpr int kBroj = 26;
    // Thai has a voice set of its own (13), used for its spoken feedback.
    static constexpr Jezik kJezici[kBroj] = {
        {.ImeLok = "Engleski", .Ime = "English", .Glas = 0},
        {.ImeLok = "Francuski", .Ime = "Français", .Glas = 3},
        {.ImeLok = "Spanski", .Ime = "Español", .Glas = 2},
        {.ImeLok = "Ruski", .Ime = "Pусский", .Glas = 6, .meniSkala = 0.85f, .bitkaSkala = 0.85f},
        {.ImeLok = "Nemacki", .Ime = "Deutsch", .Glas = 1, .meniSkala = 0.9f},
        {.ImeLok = "Portugalski", .Ime = "Português", .Glas = 5},
        {.ImeLok = "Arapski", .Ime = "العربية", .Glas = 9, .zdesna = true},
        {.ImeLok = "Holandski", .Ime = "Nederlands", .Glas = 0, .Skup = 14},
        {.ImeLok = "Srpski", .Ime = "Srpski", .Glas = 0, .Skup = 15},
        {.ImeLok = "Hrvatski", .Ime = "Hrvatski", .Glas = 0, .Skup = 16},
        {.ImeLok = "Malezijski", .Ime = "Melayu", .Glas = 0, .Skup = 17},
        {.ImeLok = "Turski", .Ime = "Türk", .Glas = 7},
        {.ImeLok = "Italijanski", .Ime = "Italiano", .Glas = 4},
        {.ImeLok = "Indonezanski", .Ime = "Indonesia", .Glas = 11},
        {.ImeLok = "Vijetnamski", .Ime = "Việt", .Glas = 0, .Skup = 18, .meniSkala = 0.7f, .bitkaSkala = 0.75f},
        {.ImeLok = "Grcki", .Ime = "Eλληνικά", .Glas = 10, .meniSkala = 0.75f, .bitkaSkala = 0.75f},
        {.ImeLok = "Danski", .Ime = "Danske", .Glas = 8},
        {.ImeLok = "Bugarski", .Ime = "Български", .Glas = 0, .Skup = 19},
        {.ImeLok = "Ceski", .Ime = "Čeština", .Glas = 0, .Skup = 20},
        {.ImeLok = "Finski", .Ime = "Suomi", .Glas = 0, .Skup = 21},
        {.ImeLok = "Korejski", .Ime = "한국어", .Glas = 0, .Skup = 22},
        {.ImeLok = "Norveski", .Ime = "Norsk", .Glas = 0, .Skup = 23},
        {.ImeLok = "Rumunski", .Ime = "Română", .Glas = 0, .Skup = 24},
        {.ImeLok = "Svedski", .Ime = "Svenska", .Glas = 0, .Skup = 25},
        {.ImeLok = "Poljski", .Ime = "Polski", .Glas = 12},
        {.ImeLok = "Tajlandski", .Ime = "ภาษาไทย", .Glas = 13, .font = fonts::Thai},
    };
    // The source language: its texts are built into the scenes.
    static constexpr const char* kEngleski = kJezici[0].ImeLok;

    // Number of an internal name, or -1: only these names may become part of a file path.
    static int broj(const std::string& imeLok) {
        for (int i = 0; i < kBroj; ++i)
            if (imeLok == kJezici[i].ImeLok) return i;
        return -1;
    }
    // The row of an internal name; a name the table lacks has no traits.
    static const Jezik& red(const std::string& imeLok) {
        static constexpr Jezik kNepoznat{.ImeLok = "", .Ime = "", .Glas = 0};
        int i = broj(imeLok);
        return i < 0 ? kNepoznat : kJezici[i];
    }
    static bool engleski(const std::string& imeLok) { return imeLok == kEngleski; }
};

}  // namespace zb

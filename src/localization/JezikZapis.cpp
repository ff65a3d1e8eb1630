/*
 * Looks up how a language writes decimals and dates, and matches device locales to interface
 * languages. The lookups by name go through za, so an unknown name behaves as English throughout.
 * Locale strings are taken apart by kodJezika and kodRegije; datum uses both to choose the English
 * date order, while jezikUredjaja needs the language code alone. The tables are constant, so calls
 * may come in any order.
 */
#include "localization/JezikZapis.hpp"

#include "localization/JezikTabela.hpp"

namespace zb {

namespace {

using P = JezikZapis::Poredak;
constexpr P DMG = P::DanMesecGodina;

// Dates as a parent in each language writes them by hand: day first nearly everywhere, the
// year first in Korean and Swedish.
const JezikZapis::Zapis kZapisi[] = {
    {"Engleski", "en", '.', P::MesecDanGodina, "/"},
    {"Francuski", "fr", ',', DMG, "/"},
    {"Spanski", "es", ',', DMG, "/"},
    {"Ruski", "ru", ',', DMG, "."},
    {"Nemacki", "de", ',', DMG, "."},
    {"Portugalski", "pt", ',', DMG, "/"},
    {"Arapski", "ar", '.', DMG, "/"},
    {"Holandski", "nl", ',', DMG, "-"},
    {"Srpski", "sr", ',', DMG, "."},
    {"Hrvatski", "hr", ',', DMG, "."},
    {"Malezijski", "ms", '.', DMG, "/"},
    {"Turski", "tr", ',', DMG, "."},
    {"Italijanski", "it", ',', DMG, "/"},
    {"Indonezanski", "id", ',', DMG, "/"},
    {"Vijetnamski", "vi", ',', DMG, "/"},
    {"Grcki", "el", ',', DMG, "/"},
    {"Danski", "da", ',', DMG, "."},
    {"Bugarski", "bg", ',', DMG, "."},
    {"Ceski", "cs", ',', DMG, "."},
    {"Finski", "fi", ',', DMG, "."},
    {"Korejski", "ko", '.', P::GodinaMesecDan, "."},
    {"Norveski", "nb", ',', DMG, "."},
    {"Rumunski", "ro", ',', DMG, "."},
    {"Svedski", "sv", ',', P::GodinaMesecDan, "-"},
    {"Poljski", "pl", ',', DMG, "."},
    {"Tajlandski", "th", '.', DMG, "/"},
};

// Codes a device may use for one of the languages besides its own.
struct Drugi {
    const char* kod;
    const char* ImeLok;
};
const Drugi kDrugi[] = {
    {"no", "Norveski"}, {"nn", "Norveski"}, {"in", "Indonezanski"}, {"mo", "Rumunski"}};

// Changes ASCII letters only and does not depend on the process locale, which suits codes that are
// compared byte by byte.
char malo(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char veliko(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool slovo(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// The returned row lives in the static table, so callers may keep the reference.
const JezikZapis::Zapis& JezikZapis::za(const std::string& imeLok) {
    for (const Zapis& z : kZapisi)
        if (imeLok == z.ImeLok) return z;
    return kZapisi[0];
}

std::string JezikZapis::decimalni(const std::string& tekst, const std::string& imeLok) {
    char znak = za(imeLok).decimalni;
    if (znak == '.') return tekst;
    // "0.25" becomes "0,25", while the point ending a sentence stays, having no digit after it.
    // The loop's bounds keep both neighbours inside the text, also when it is empty.
    std::string out = tekst;
    // Only a point between two digits is a decimal point.
    for (size_t i = 1; i + 1 < out.size(); ++i)
        if (out[i] == '.' && out[i - 1] >= '0' && out[i - 1] <= '9' && out[i + 1] >= '0' &&
            out[i + 1] <= '9')
            out[i] = znak;
    return out;
}

std::string JezikZapis::kodJezika(const std::string& lokal) {
    std::string kod;
    for (char c : lokal) {
        // Stops at the first character that is no ASCII letter: "pt-BR" gives "pt", "C" gives "c",
        // and a text starting otherwise gives "".
        if (!slovo(c)) break;
        kod += malo(c);
    }
    return kod;
}

std::string JezikZapis::kodRegije(const std::string& lokal) {
    // "en_US.UTF-8", "en-US", "sr-Latn-RS": the region is the part of two letters (or three
    // digits) after the language, skipping a script of four letters.
    size_t i = kodJezika(lokal).size();
    // For "sr-Latn-RS" i starts at 2, the part "Latn" has n = 4 and moves i to 7, and "RS" is then
    // returned. In "en_US.UTF-8" the point ends the part, so the encoding is never read as a
    // region.
    while (i < lokal.size() && (lokal[i] == '_' || lokal[i] == '-')) {
        size_t j = i + 1;
        while (j < lokal.size() && (slovo(lokal[j]) || (lokal[j] >= '0' && lokal[j] <= '9'))) ++j;
        size_t n = j - i - 1;
        if (n == 2 || n == 3) {
            std::string regija;
            for (size_t k = i + 1; k < j; ++k) regija += veliko(lokal[k]);
            return regija;
        }
        if (n != 4) break;
        i = j;
    }
    return "";
}

JezikZapis::Poredak JezikZapis::datum(const std::string& imeLok,
                                      const std::vector<std::string>& lokali) {
    const Zapis& z = za(imeLok);
    // Asks the row found, not the name given, so a name that fell back to English also gets the
    // regional order.
    if (!JezikTabela::engleski(z.ImeLok)) return z.datum;
    for (const std::string& lokal : lokali) {
        // The first English locale decides, wherever it stands: "de_DE" followed by "en_GB" gives
        // day first. With no English locale the row's month first holds.
        if (kodJezika(lokal) != "en") continue;
        std::string regija = kodRegije(lokal);
        bool mesecPrvi = regija.empty() || regija == "US" || regija == "PH" || regija == "CA";
        return mesecPrvi ? P::MesecDanGodina : P::DanMesecGodina;
    }
    return z.datum;
}

std::string JezikZapis::jezikUredjaja(const std::vector<std::string>& lokali) {
    for (const std::string& lokal : lokali) {
        std::string kod = kodJezika(lokal);
        if (kod.size() < 2 || kod.size() > 3) continue;
        // Each locale is tried against both tables before the next one, so the device's order of
        // preference wins: "zh_CN" followed by "no_NO" gives "Norveski".
        for (const Zapis& z : kZapisi)
            if (kod == z.kod) return z.ImeLok;
        for (const Drugi& d : kDrugi)
            if (kod == d.kod) return d.ImeLok;
    }
    return "";
}

}  // namespace zb

/*
 * Turns the list of wrongly answered equations into one text and back, and decides which of them
 * comes up again and when it leaves the list. Once the first line is recognised, reading checks
 * each entry by itself, so a damaged line costs one equation and not the list. In a battle sledece
 * picks a repeat and marks it as asked, and odgovor then moves its streak or opens a window for
 * it. The window and the repeat mark are not written out, so a list read back starts without them.
 */
#include "foundation/Greske.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/DateTime.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"

namespace zb {

namespace {

// "g1" on the first line, then one equation a line: twelve fields split by "|", the last the
// check sum of the rest. A text escapes "\", "|" and the line break.
constexpr const char* kVerzija = "g1";
// Eight numbers, two texts, the draws and the check sum. A field added in zapisi changes this
// count and the indexes in procitajRed.
constexpr int kPolja = 12;
constexpr int kNajvisiDan = 10'000'000;
constexpr int kVarijanti = 7;

// Leaves no bare "|" or line break in a text, so lines and fields can be split before the escapes
// are undone: a|b is stored as a\pb.
std::string izbegni(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '|')
            out += "\\p";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Undoes izbegni. A backslash at the very end, or before a character izbegni does not write, fails
// the whole text.
bool vrati(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        if (s[i] == '\\')
            out += '\\';
        else if (s[i] == 'p')
            out += '|';
        else if (s[i] == 'n')
            out += '\n';
        else
            return false;
    }
    return true;
}

std::uint32_t suma(const std::string& s) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Taken as unsigned, bytes above 127 give the same sum whether or not plain char is signed.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string hex(std::uint32_t v) {
    // Eight digits and the closing zero; the fixed width lets sums be compared as texts.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::vector<std::string> podeli(const std::string& s, char sep) {
    // There is always at least one piece, even for an empty text, so citaj may look at the first
    // without a check.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Splits at the separators that no backslash escapes.
std::vector<std::string> polja(const std::string& s) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            // The escaped pair is copied whole for vrati to undo later. Stepping over its second
            // character matters for a text ending in a backslash: it is stored as two, and the "|"
            // after them still splits.
            out.back() += s[i];
            out.back() += s[++i];
        } else if (s[i] == '|') {
            out.emplace_back();
        } else {
            out.back() += s[i];
        }
    }
    return out;
}

bool broj(const std::string& s, int od, int doBroja, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole field must be the number: "12x" fails, as does a value too large for int. On
    // failure out may already be changed, so the entry has to be dropped.
    return ec == std::errc() && p == end && out >= od && out <= doBroja;
}

bool tekst(const std::string& polje, std::string& out) {
    return vrati(polje, out) && !out.empty() && out.size() <= Greske::kNajduziTekst;
}

// One line read back, or the reason it cannot be.
const char* procitajRed(const std::string& red, Greske::Stavka& s) {
    // The sum is the last field, and what stands before it is exactly what zapisi summed, escapes
    // included.
    size_t crta = red.rfind('|');
    if (crta == std::string::npos || red.substr(crta + 1) != hex(suma(red.substr(0, crta))))
        return "its check sum does not match";
    std::vector<std::string> f = polja(red);
    if (static_cast<int>(f.size()) != kPolja) return "it has the wrong number of fields";
    // The streak may be at most kTacnihDana - 1, here 1, because odgovor removes an equation that
    // reaches 2.
    if (!broj(f[0], 0, 3, s.operacija) || !broj(f[1], 0, kVarijanti - 1, s.varijanta) ||
        !broj(f[2], 0, keys::kPracticeSlots - 1, s.slot) ||
        !broj(f[3], 0, keys::kTiers - 1, s.tezina) || !broj(f[4], -1, 3, s.drugi) ||
        !broj(f[5], 0, Greske::kTacnihDana - 1, s.nizTacnih) ||
        !broj(f[6], -1, kNajvisiDan, s.danTacnog) || !broj(f[7], -1, kNajvisiDan, s.danPitanja))
        return "a number is out of range";
    if (!tekst(f[8], s.tacan) || !tekst(f[9], s.jednacina)) return "a text is empty or too long";
    s.izvlacenja.clear();
    // An empty field means no draws; podeli would turn it into one empty piece, which fails as a
    // draw.
    if (!f[10].empty()) {
        std::vector<std::string> d = podeli(f[10], ';');
        if (d.size() > Greske::kNajviseIzvlacenja) return "it has too many draws";
        for (const std::string& jedno : d) {
            std::vector<std::string> t = podeli(jedno, ',');
            Greske::Izvlacenje iz;
            constexpr int kMax = 2'000'000'000;
            // The upper bound is exclusive: 1,10,9 passes and 1,10,10 does not, while 5,5,5 passes
            // because equal bounds give the lower one.
            if (t.size() != 3 || !broj(t[0], -kMax, kMax, iz.a) || !broj(t[1], -kMax, kMax, iz.b) ||
                !broj(t[2], -kMax, kMax, iz.v) || !iz.moguce())
                return "a draw cannot be";
            s.izvlacenja.push_back(iz);
        }
    }
    return nullptr;
}

}  // namespace

std::string Greske::zapisi(const std::vector<Stavka>& stavke) {
    std::string out = kVerzija;
    for (const Stavka& s : stavke) {
        std::string red;
        for (int n : {s.operacija, s.varijanta, s.slot, s.tezina, s.drugi, s.nizTacnih,
                      s.danTacnog, s.danPitanja})
            red += std::to_string(n) + "|";
        red += izbegni(s.tacan) + "|" + izbegni(s.jednacina) + "|";
        for (size_t i = 0; i < s.izvlacenja.size(); ++i) {
            const auto& d = s.izvlacenja[i];
            if (i) red += ";";
            red += std::to_string(d.a) + "," + std::to_string(d.b) + "," + std::to_string(d.v);
        }
        out += "\n" + red + "|" + hex(suma(red));
    }
    return out;
}

std::vector<Greske::Stavka> Greske::citaj(const std::string& tekst, Log& log) {
    std::vector<Stavka> out;
    if (tekst.empty()) return out;
    std::vector<std::string> redovi = podeli(tekst, '\n');
    if (redovi[0] != kVerzija) {
        log.warning("kept mistakes: the list is not of a known kind; it starts anew");
        return out;
    }
    for (size_t i = 1; i < redovi.size(); ++i) {
        Stavka s;
        if (const char* razlog = procitajRed(redovi[i], s)) {
            log.warning("kept mistakes: entry " + std::to_string(i) + " is skipped: " + razlog);
            continue;
        }
        // odgovor and pusti stop at the first match, so a second copy would never be updated or
        // removed by the same call.
        bool vec = false;
        for (const Stavka& o : out) vec = vec || o.ista(s);
        if (vec || static_cast<int>(out.size()) >= kNajvise) {
            log.warning("kept mistakes: entry " + std::to_string(i) + " is skipped: " +
                        (vec ? "it is there twice" : "the list is full"));
            continue;
        }
        out.push_back(std::move(s));
    }
    return out;
}

Greske Greske::procitaj(const PreferenceStore& store, Log& log) {
    Greske g;
    if (store.kind(keys::GreskeLista) == PreferenceStore::Kind::String)
        g.stavke_ = citaj(store.getString(keys::GreskeLista), log);
    else if (store.has(keys::GreskeLista))
        log.warning("kept mistakes: the list is not a text; it starts anew");
    return g;
}

void Greske::upisi(PreferenceStore& store) const {
    store.setString(keys::GreskeLista, zapisi(stavke_));
}

const Greske::Stavka* Greske::sledece(int n, int dan,
                                      const std::function<bool(const Stavka&)>& moze) {
    // After a repeat at question 5 the next can come at question 9. The starting value of -1000
    // keeps this from holding back the first.
    if (n - poslednjePonavljanje_ < kRazmak) return nullptr;
    Stavka* izbor = nullptr;
    // A mistake of this battle first: its window is short.
    for (Stavka& s : stavke_)
        if (s.od >= 0 && !s.ponovljenaUBici && s.od <= n && n <= s.doPitanja && moze(s) &&
            (!izbor || s.doPitanja < izbor->doPitanja))
            izbor = &s;
    if (izbor) {
        izbor->ponovljenaUBici = true;
        // The window closes here, and the mark set above keeps odgovor from opening another in
        // this battle.
        izbor->od = izbor->doPitanja = -1;
    } else {
        // Then one from an earlier day, oldest first.
        for (Stavka& s : stavke_)
            if (s.danPitanja < dan && s.od < 0 && moze(s)) {
                // New mistakes are added at the end, so the first match is the one kept longest.
                izbor = &s;
                break;
            }
    }
    if (!izbor) return nullptr;
    // With today's date the equation no longer counts as one from an earlier day, so the second
    // search passes over it until tomorrow.
    izbor->danPitanja = dan;
    poslednjePonavljanje_ = n;
    return izbor;
}

void Greske::odgovor(const Stavka& pitanje, bool tacno, int n, int dan) {
    Stavka* s = nullptr;
    size_t i = 0;
    for (; i < stavke_.size(); ++i)
        if (stavke_[i].ista(pitanje)) {
            s = &stavke_[i];
            break;
        }
    if (tacno) {
        if (!s) return;
        // Right again on the same day counts once.
        if (s->nizTacnih == 0 || s->danTacnog != dan) {
            // Right on day 10 gives 1, again on day 10 changes nothing, and right on day 12 gives
            // 2 and removes it. The days need not be adjacent.
            ++s->nizTacnih;
            s->danTacnog = dan;
        }
        if (s->nizTacnih >= kTacnihDana) stavke_.erase(stavke_.begin() + static_cast<long>(i));
        return;
    }
    if (!s) {
        // The copy is made before the list changes, and its battle mark is cleared so that the
        // window below opens.
        Stavka nova = pitanje;
        nova.od = -1;
        nova.ponovljenaUBici = false;
        stavke_.push_back(std::move(nova));
        if (static_cast<int>(stavke_.size()) > kNajvise) stavke_.erase(stavke_.begin());
        // Taken only after the possible erase, which shifts the elements and would leave an
        // earlier pointer wrong.
        s = &stavke_.back();
    }
    s->nizTacnih = 0;
    s->danTacnog = -1;
    s->danPitanja = dan;
    if (!s->ponovljenaUBici) {
        // A mistake at question 5 may return at questions 8 to 11.
        s->od = n + kOdPitanja;
        s->doPitanja = n + kDoPitanja;
    }
}

void Greske::pusti(const Stavka& pitanje) {
    for (size_t i = 0; i < stavke_.size(); ++i)
        if (stavke_[i].ista(pitanje)) {
            stavke_.erase(stavke_.begin() + static_cast<long>(i));
            return;
        }
}

int Greske::dan(long long utcTicks) {
    DateTime::Parts p = DateTime::localParts(utcTicks);
    constexpr long long kDan = DateTime::kTicksPerSecond * 86400;
    // The local date is counted as if it were a UTC one, so the number changes at local midnight
    // and a clock change cannot shift it.
    return static_cast<int>(DateTime::fromCivilUtc(p.year, p.month, p.day) / kDan);
}

}  // namespace zb

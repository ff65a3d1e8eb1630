/*
 * Turns a shown sum or equation into the sentence a voice reads in the interface language. The
 * text is cut into words, rastavi accepts them only as terms and operators taking turns with at
 * most one "=", and izraz joins the parts again with the words of the language's row. Text that
 * does not parse is handed back as it came, so callers get something to say either way. Nothing is
 * kept between calls.
 */
#include "localization/Izgovor.hpp"

#include "localization/IzgovorTabela.hpp"
#include "localization/JezikZapis.hpp"

namespace zb {

namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

// A minus is a sign only when something follows it, so "-" alone is left for jeOperacija. At least
// one digit is needed, so "." is no number.
bool jeBroj(const std::string& t) {
    size_t i = t.size() > 1 && t[0] == '-' ? 1 : 0;
    bool ima = false;
    for (; i < t.size(); ++i) {
        if (cifra(t[i])) ima = true;
        else if (t[i] != '.') return false;
    }
    return ima;
}

bool jeOperacija(const std::string& t) {
    return t == "+" || t == "-" || t == "x" || t == "\xC3\xB7" || t == ":";
}

// Words split at spaces, with "=" always a word of its own ("3 =8" as the generators write it).
std::vector<std::string> reci(const std::string& tekst) {
    std::vector<std::string> out;
    std::string rec;
    // Ends the current word. An empty one is dropped, so runs of spaces, or a space beside "=",
    // give no empty words for rastavi to reject.
    auto kraj = [&] {
        // A decimal comma as the language shows it reads as the point.
        for (size_t i = 1; i + 1 < rec.size(); ++i)
            if (rec[i] == ',' && cifra(rec[i - 1]) && cifra(rec[i + 1])) rec[i] = '.';
        if (!rec.empty()) out.push_back(rec);
        rec.clear();
    };
    for (char c : tekst) {
        if (c == ' ' || c == '\t') {
            kraj();
        } else if (c == '=') {
            kraj();
            out.push_back("=");
        } else {
            rec += c;
        }
    }
    kraj();
    return out;
}

std::string umetni(const char* obrazac, const std::string& sta) {
    std::string out = obrazac;
    size_t at = out.find("{}");
    if (at != std::string::npos) out.replace(at, 2, sta);
    return out;
}

bool imaOperaciju(const std::string& tekst) {
    Izgovor::Delovi d = Izgovor::rastavi(tekst);
    return d.ispravno && !d.operacije.empty();
}

}  // namespace

const ReciRacuna& Izgovor::reci(const std::string& imeLok) {
    for (const ReciRacuna& r : IzgovorTabela::kReci)
        if (imeLok == r.ImeLok) return r;
    return IzgovorTabela::kReci[0];
}

// The language's own code names its espeak-ng voice and its browser voices alike.
std::string Izgovor::glas(const std::string& imeLok) { return JezikZapis::za(imeLok).kod; }

// "? + 3 = 8" gives clanovi "?" and "3", operacije "+" and desno "8". A word out of turn returns a
// fresh Delovi, whose ispravno is false.
Izgovor::Delovi Izgovor::rastavi(const std::string& jednacina) {
    Delovi d;
    bool desnaStrana = false;
    bool cekaClan = true;  // a term comes next, else an operator or "="
    // The namespace is spelled out because plain reci would find the class member that looks up a
    // language's row.
    for (const std::string& w : zb::reci(jednacina)) {
        if (w == "=") {
            if (desnaStrana || cekaClan) return {};
            desnaStrana = true;
            cekaClan = true;
            continue;
        }
        if (cekaClan) {
            if (w != "?" && !jeBroj(w)) return {};
            if (w == "?") d.nepoznat = true;
            (desnaStrana ? d.desno : d.clanovi).push_back(w);
            cekaClan = desnaStrana;  // the other side is one term
            continue;
        }
        if (desnaStrana || !jeOperacija(w)) return {};
        d.operacije.push_back(w == ":" ? "\xC3\xB7" : w);
        cekaClan = true;
    }
    // Without "=" the text must end on a term, so "3 +" fails here. After "=" cekaClan stays true,
    // and "3 =" or "3 = 8 5" fails on the count of desno instead.
    if (d.clanovi.empty() || cekaClan != desnaStrana) return {};
    if (desnaStrana && d.desno.size() != 1) return {};
    d.ispravno = true;
    return d;
}

std::string Izgovor::broj(const std::string& b, const ReciRacuna& r, const std::string& imeLok) {
    if (b == "?") return r.nepoznato;
    size_t tacka = b.find('.');
    if (tacka == std::string::npos) return b;
    // 0.25 becomes "0,25" in German, "0 komma 25" in Swedish and "0 점 2 5" in Korean.
    if (!r.zarez) return JezikZapis::decimalni(b, imeLok);
    std::string out = b.substr(0, tacka) + " " + r.zarez;
    std::string deo = b.substr(tacka + 1);
    if (!r.cifre) return out + " " + deo;
    for (char c : deo) {
        out += ' ';
        out += c;
    }
    return out;
}

std::string Izgovor::izraz(const std::vector<std::string>& clanovi,
                           const std::vector<std::string>& operacije, const ReciRacuna& r,
                           const std::string& imeLok) {
    std::string out;
    for (size_t i = 0; i < clanovi.size(); ++i) {
        if (i > 0) {
            // Needs one operator between each two terms, which a successful rastavi guarantees.
            // Division is what remains after the other three, since rastavi lets no other sign
            // through.
            const std::string& o = operacije[i - 1];
            out += ' ';
            out += o == "+" ? r.plus : o == "-" ? r.minus : o == "x" ? r.puta : r.podeljeno;
            out += ' ';
        }
        out += broj(clanovi[i], r, imeLok);
    }
    return out;
}

std::string Izgovor::odgovor(const std::string& tekst, const std::string& imeLok) {
    Delovi d = rastavi(tekst);
    if (!d.ispravno || !d.desno.empty()) return tekst;
    return izraz(d.clanovi, d.operacije, reci(imeLok), imeLok);
}

std::string Izgovor::pitanje(const std::string& jednacina, const std::vector<std::string>& odgovori,
                             const std::string& imeLok) {
    const ReciRacuna& r = reci(imeLok);
    Delovi d = rastavi(jednacina);
    if (!d.ispravno) return jednacina;
    std::string levo = izraz(d.clanovi, d.operacije, r, imeLok);
    if (!d.desno.empty())
        return umetni(r.pitanje, levo + " " + r.jednako + " " + broj(d.desno[0], r, imeLok));
    bool zbiroviDole = false;
    for (const std::string& o : odgovori) zbiroviDole = zbiroviDole || imaOperaciju(o);
    if (!zbiroviDole) return levo;
    // With sums as answers, "8" asks "Which one makes 8?" and "4 + 4" asks "Which one makes the
    // same as 4 plus 4?".
    return umetni(d.operacije.empty() ? r.koji : r.isto, levo);
}

}  // namespace zb

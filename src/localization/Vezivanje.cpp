/*
 * Builds a complete set of interface texts for a language and applies it to lists of labels.
 * ucitajInterfejs fills gaps from the English texts, so binders can index the first kPozicija
 * entries directly. The other functions work on parallel lists, where entry i of a font, size or
 * position list belongs to object i, and null objects are skipped without shifting the rest. Fonts
 * and sizes are recorded from the labels as built, before a language is applied, and later changes
 * start from those records.
 */
#include "localization/Vezivanje.hpp"

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/PositionalXml.hpp"

namespace zb::vezivanje {

namespace {

// Text made only of spaces, tabs or line breaks counts as empty too.
bool prazan(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// "3, 7 to 9, 40 to 72": short enough for one log line even when everything is missing.
std::string opsezi(const std::vector<int>& pozicije) {
    std::string out;
    // Needs ascending positions. For 3, 7, 8, 9 the first pass writes "3", then j runs from 7 to 9
    // and the second writes "7 to 9"; i then jumps past the whole run.
    for (size_t i = 0; i < pozicije.size();) {
        size_t j = i;
        while (j + 1 < pozicije.size() && pozicije[j + 1] == pozicije[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(pozicije[i]);
        if (j > i) out += " to " + std::to_string(pozicije[j]);
        i = j + 1;
    }
    return out;
}

}  // namespace

std::string putanjaInterfejsa(const std::string& jezik) {
    return "Lokalizacija/Interfejs/" + jezik + "Interfejs";
}

std::vector<std::string> ucitajInterfejs(const Resources& resources, Log& log,
                                         const std::string& jezik) {
    std::vector<std::string> texts;
    if (JezikTabela::broj(jezik) < 0)
        log.warning("unknown language \"" + jezik + "\"; its texts are shown in English");
    else
        texts = positional::load(resources, log, putanjaInterfejsa(jezik));
    const auto& english = engleskiInterfejs();
    // Both resizes only ever grow the list. After them at least kPozicija entries exist, even for
    // an unknown language or an unreadable file, so the loop below may index freely.
    if (texts.size() < english.size()) texts.resize(english.size());
    if (texts.size() < static_cast<size_t>(kPozicija)) texts.resize(kPozicija);
    std::vector<int> missing;
    // Only these first 88 positions fall back on English; later ones stay as the file gave them.
    for (size_t p = 0; p < static_cast<size_t>(kPozicija); ++p) {
        if (!prazan(texts[p])) continue;
        missing.push_back(static_cast<int>(p));
        if (p < english.size()) texts[p] = english[p];
    }
    // An unknown language has already been logged above, so its positions are not listed as well.
    if (!missing.empty() && JezikTabela::broj(jezik) >= 0)
        log.warning(putanjaInterfejsa(jezik) + " lacks positions " + opsezi(missing) +
                    "; English is shown there");
    return texts;
}

std::string zameni(const std::string& tekst, const std::string& zamena) {
    std::string out;
    // The inserted text is not scanned again, so a "#" inside zamena stays as it is. Comparing
    // single bytes is enough in UTF-8, where "#" is never part of a longer character.
    for (char c : tekst) {
        if (c == '#')
            out += zamena;
        else
            out += c;
    }
    return out;
}

void prikazi(const std::vector<GameObject*>& objekti, bool aktivni) {
    for (GameObject* o : objekti)
        if (o) o->setActive(aktivni);
}

void dajFont(const std::vector<GameObject*>& objekti, bool thai, const std::string& thaiFont,
             const MaterialRef& thaiMat, const std::vector<std::string>& obicni,
             const MaterialRef& obicanMat) {
    for (size_t i = 0; i < objekti.size(); ++i) {
        Label* l = objekti[i] ? objekti[i]->label() : nullptr;
        if (!l) continue;
        if (thai) {
            l->font = thaiFont;
            l->material = thaiMat;
        } else {
            // An object beyond the end of obicni keeps its present font but still gets the
            // ordinary material.
            if (i < obicni.size()) l->font = obicni[i];
            l->material = obicanMat;
        }
    }
}

void prikaziJezik(bool engleski, const Liste& popunjeni, const Liste& engleskiTekstovi) {
    for (const auto* lista : popunjeni) prikazi(*lista, !engleski);
    for (const auto* lista : engleskiTekstovi) prikazi(*lista, engleski);
}

void Fontovi::zapamti(const Liste& liste) {
    // Recording again replaces the earlier record. Call it while the labels still wear their built
    // fonts; after a Thai pass the Thai font would be stored as the ordinary one.
    liste_.clear();
    // The list is kept by pointer and its fonts by value, so the record outlasts a change of the
    // labels' fonts.
    for (const auto* lista : liste) liste_.emplace_back(lista, fontovi(*lista));
}

void Fontovi::dajFont(bool thai, const std::string& thaiFont, const MaterialRef& thaiMat,
                      const MaterialRef& obicanMat) const {
    for (const auto& [lista, obicni] : liste_)
        vezivanje::dajFont(*lista, thai, thaiFont, thaiMat, obicni, obicanMat);
}

std::vector<std::string> fontovi(const std::vector<GameObject*>& objekti) {
    std::vector<std::string> out;
    // An object without a label still adds an entry, which keeps the indices in step with objekti.
    for (GameObject* o : objekti) out.push_back(o && o->label() ? o->label()->font : "");
    return out;
}

std::vector<float> velicine(const std::vector<GameObject*>& objekti) {
    std::vector<float> out;
    for (GameObject* o : objekti) out.push_back(o ? o->localScale.x : 1.0f);
    return out;
}

void skaliraj(const std::vector<GameObject*>& objekti, const std::vector<float>& velicine,
              float f) {
    // Stops at the shorter list. The recorded x scale serves both axes: 0.5 with f = 0.8 gives 0.4
    // by 0.4.
    for (size_t i = 0; i < objekti.size() && i < velicine.size(); ++i)
        if (objekti[i]) objekti[i]->localScale = {velicine[i] * f, velicine[i] * f, 1};
}

void skaliraj(const std::vector<GameObject*>& tekstovi, const std::vector<GameObject*>& tekstovi2,
              const std::vector<float>& velicine, const std::vector<GameObject*>& kopije,
              const std::vector<GameObject*>& kopije2, const std::vector<float>& velicineKopija,
              float f) {
    // Front and back layers share one list of sizes, so both must hold their labels in the same
    // order.
    skaliraj(tekstovi, velicine, f);
    skaliraj(tekstovi2, velicine, f);
    skaliraj(kopije, velicineKopija, f);
    skaliraj(kopije2, velicineKopija, f);
}

void popuniKopije(const std::vector<GameObject*>& kopije, const std::vector<GameObject*>& kopije2,
                  const std::vector<int>& pozicije, const std::vector<std::string>& aset) {
    for (size_t k = 0; k < kopije.size() && k < pozicije.size(); ++k) {
        auto p = static_cast<size_t>(pozicije[k]);
        // Each "#" is filled with the text at position 65, so aset must reach that far, as a list
        // from ucitajInterfejs does. A negative position turns into a huge index and, like one
        // past the end, gives an empty text.
        const std::string t = p < aset.size() ? zameni(aset[p], aset[65]) : std::string();
        postaviTekst(kopije[k], t);
        if (k < kopije2.size()) postaviTekst(kopije2[k], t);
    }
}

std::string tekst(const GameObject* o) {
    return o && o->label() ? o->label()->text : std::string();
}

void postaviTekst(GameObject* o, const std::string& tekst) {
    if (o && o->label()) o->label()->text = tekst;
}

}  // namespace zb::vezivanje

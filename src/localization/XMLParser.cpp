/*
 * Binds the menu's labels to the current language when the scene loads and again on the
 * "PromeniJezik" message. Loading first records the built sizes and fonts, then settles the
 * language name in the session and the preferences, and only then binds. Binding either shows the
 * ready English set or fills the other set in a fixed order: font, texts, copies, Arabic shaping,
 * scale, and last the switch of visibility.
 */
#include "localization/XMLParser.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

using namespace vezivanje;

XMLParser::XMLParser() {
    on("PromeniJezik", [this] { PromeniJezik(); });
}

void XMLParser::loaded() {
    if (Tekstovi.size() != kSlotovi || Tekstovi2.size() != kSlotovi)
        log().error("XMLParser: Tekstovi not wired (" + std::to_string(Tekstovi.size()) + " and " +
                    std::to_string(Tekstovi2.size()) + " of " + std::to_string(kSlotovi) + ")");
    // Sizes and fonts must be recorded before the first PromeniJezik() below, which changes both;
    // every later scaling is given these recorded sizes.
    velicine = vezivanje::velicine(Tekstovi);
    fontovi_.zapamti(popunjeni());
    velicineKopija_ = vezivanje::velicine(Kopije);
    std::string& jezik = Session::current().jezik;
    if (prefs().has(keys::jezik)) {
        jezik = prefs().getString(keys::jezik);
        // A name outside the table would end up in file paths; the game starts in English.
        if (JezikTabela::broj(jezik) < 0) {
            log().warning("stored language \"" + jezik + "\" is unknown; English is used");
            prefs().setString(keys::jezik, JezikTabela::kEngleski);
            jezik = JezikTabela::kEngleski;
        }
    } else {
        prefs().setString(keys::jezik, JezikTabela::kEngleski);
        jezik = JezikTabela::kEngleski;
    }
    PromeniJezik();
}

void XMLParser::PromeniJezik() {
    const std::string& jezik = Session::current().jezik;
    const Jezik& red = JezikTabela::red(jezik);
    // English has labels of its own, so the filled set is left as it was, and `aset` keeps the
    // texts of the last other language.
    if (JezikTabela::engleski(jezik)) {
        prikaziJezik(true, popunjeni(), engleskiTekstovi());
        return;
    }
    fontovi_.dajFont(red.font != nullptr, ThaiFont, ThaiMat, ObicanMat);

    aset = ucitajInterfejs(world().resources(), log(), jezik);
    for (size_t s = 0; s < Tekstovi.size() && s < kMapa.size(); ++s)
        postaviTekst(Tekstovi[s], aset[static_cast<size_t>(kMapa[s])]);
    for (size_t i = 0; i < Tekstovi2.size() && i < Tekstovi.size(); ++i)
        postaviTekst(Tekstovi2[i], tekst(Tekstovi[i]));
    popuniKopije(Kopije, Kopije2, KopijePozicija, aset);
    // Shaping rewrites the text each label already holds, so it has to follow the filling of both
    // sets and the copies.
    if (red.zdesna) SrediArapski();
    skaliraj(red.meniSkala);

    prikaziJezik(false, popunjeni(), engleskiTekstovi());
}

// The OstaliTekstovi lists share the font and visibility of the filled set, but PromeniJezik()
// writes no text into them.
vezivanje::Liste XMLParser::popunjeni() {
    return {&Tekstovi, &Tekstovi2, &OstaliTekstovi, &OstaliTekstovi2, &Kopije, &Kopije2};
}

void XMLParser::skaliraj(float f) {
    vezivanje::skaliraj(Tekstovi, Tekstovi2, velicine, Kopije, Kopije2, velicineKopija_, f);
}

void XMLParser::VratiVelicinu() {
    skaliraj(1.0f);
}
void XMLParser::SrediRuski() {
    skaliraj(JezikTabela::red("Ruski").meniSkala);
}
void XMLParser::SrediGrcki() {
    skaliraj(JezikTabela::red("Grcki").meniSkala);
}
void XMLParser::SrediNemacki() {
    skaliraj(JezikTabela::red("Nemacki").meniSkala);
}
void XMLParser::SrediVietnamski() {
    skaliraj(JezikTabela::red("Vijetnamski").meniSkala);
}

void XMLParser::SrediArapski() {
    for (auto* lista : {&Tekstovi, &Tekstovi2, &Kopije, &Kopije2})
        for (GameObject* o : *lista) postaviTekst(o, shapeArabic(tekst(o)));
}

}  // namespace zb

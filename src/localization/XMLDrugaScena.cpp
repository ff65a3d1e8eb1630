/*
 * Binds the battle scene's labels to the session's language. Loading records fonts and sizes as
 * built, then PromeniJezik either shows the ready-made English labels or dresses, fills and scales
 * its own. Texts reach the front labels by slot and the copies by position; the labels behind
 * repeat the front ones at the end.
 */
#include "localization/XMLDrugaScena.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

using namespace vezivanje;

void XMLDrugaScena::loaded() {
    if (Tekstovi.size() != kSlotovi || Tekstovi2.size() != kSlotovi || !NivoBroj)
        log().error("XMLDrugaScena: Tekstovi or NivoBroj not wired (" +
                    std::to_string(Tekstovi.size()) + " and " + std::to_string(Tekstovi2.size()) +
                    " of " + std::to_string(kSlotovi) + ")");
    // Sizes and fonts are recorded before the first PromeniJezik, since later scaling starts from
    // these values.
    velicine = vezivanje::velicine(Tekstovi);
    nivo_ = {NivoBroj};
    fontovi_.zapamti({&Tekstovi, &Tekstovi2, &nivo_, &Kopije, &Kopije2});
    velicineKopija_ = vezivanje::velicine(Kopije);
    PromeniJezik();
}

void XMLDrugaScena::PromeniJezik() {
    const std::string& jezik = Session::current().jezik;
    const Jezik& red = JezikTabela::red(jezik);
    if (JezikTabela::engleski(jezik)) {
        prikaziJezik(true, popunjeni(), engleskiTekstovi());
        // The caption is one object for all languages, so English must write its text too.
        postaviTekst(NivoBroj, engleski(kNivo));
        return;
    }
    fontovi_.dajFont(red.font != nullptr, ThaiFont, ThaiMat, ObicanMat);

    aset = ucitajInterfejs(world().resources(), log(), jezik);
    // The caption's word is joined too: unjoined Arabic letters read as nonsense.
    postaviTekst(NivoBroj, red.zdesna ? shapeArabic(aset[kNivo]) : aset[kNivo]);
    for (size_t s = 0; s < Tekstovi.size() && s < kMapa.size(); ++s) {
        int p = kMapa[s];
        // Must come before the lookup: this mark means the slot keeps its text and is not used as
        // an index.
        if (p == kZadrzi) continue;
        const std::string& t = aset[static_cast<size_t>(p)];
        postaviTekst(Tekstovi[s], p == kSaZamenom ? zameni(t, aset[kZamena]) : t);
    }
    popuniKopije(Kopije, Kopije2, KopijePozicija, aset);
    if (red.zdesna) SrediArapski();
    skaliraj(red.bitkaSkala);

    // Comes after SrediArapski, which leaves Tekstovi2 out, so the back layer receives letters
    // already joined.
    for (size_t i = 0; i < Tekstovi2.size() && i < Tekstovi.size(); ++i)
        postaviTekst(Tekstovi2[i], tekst(Tekstovi[i]));
    prikaziJezik(false, popunjeni(), engleskiTekstovi());
}

void XMLDrugaScena::skaliraj(float f) {
    // Factors apply to the recorded size: a label built at 2 becomes 1.7 for Russian's 0.85,
    // however often this runs.
    vezivanje::skaliraj(Tekstovi, Tekstovi2, velicine, Kopije, Kopije2, velicineKopija_, f);
}

void XMLDrugaScena::VratiVelicinu() {
    skaliraj(1.0f);
}
void XMLDrugaScena::SrediRuski() {
    skaliraj(JezikTabela::red("Ruski").bitkaSkala);
}
void XMLDrugaScena::SrediGrcki() {
    skaliraj(JezikTabela::red("Grcki").bitkaSkala);
}
void XMLDrugaScena::SrediVietnamski() {
    skaliraj(JezikTabela::red("Vijetnamski").bitkaSkala);
}

void XMLDrugaScena::SrediArapski() {
    for (auto* lista : {&Tekstovi, &Kopije, &Kopije2})
        for (GameObject* o : *lista) postaviTekst(o, shapeArabic(tekst(o)));
}

}  // namespace zb

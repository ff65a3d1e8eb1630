#include "localization/XMLDrugaScena.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

using namespace vezivanje;

void XMLDrugaScena::loaded() {
    if (Tekstovi.size() != kSlotovi || Tekstovi2.size() != kSlotovi || !NivoBroj)
        log().error("XMLDrugaScena: Tekstovi or NivoBroj not wired (" +
                    std::to_string(Tekstovi.size()) + " and " + std::to_string(Tekstovi2.size()) +
                    " of " + std::to_string(kSlotovi) + ")");
    velicine = vezivanje::velicine(Tekstovi);
    nivo_ = {NivoBroj};
    fontovi_.zapamti({&Tekstovi, &Tekstovi2, &nivo_, &Kopije, &Kopije2});
    velicineKopija_ = vezivanje::velicine(Kopije);
    PromeniJezik();
}

void XMLDrugaScena::PromeniJezik() {
    const std::string& jezik = Session::current().jezik;
    if (jezik == "Engleski") {
        prikaziJezik(true, popunjeni(), engleskiTekstovi());
        postaviTekst(NivoBroj, engleski(kNivo));
        return;
    }
    fontovi_.dajFont(jezik == "Tajlandski", ThaiFont, ThaiMat, ObicanMat);

    aset = ucitajInterfejs(world().resources(), log(), jezik);
    // The caption's word is joined too: unjoined Arabic letters read as nonsense.
    postaviTekst(NivoBroj, jezik == "Arapski" ? shapeArabic(aset[kNivo]) : aset[kNivo]);
    for (size_t s = 0; s < Tekstovi.size() && s < kMapa.size(); ++s) {
        int p = kMapa[s];
        if (p == kZadrzi) continue;
        const std::string& t = aset[static_cast<size_t>(p)];
        postaviTekst(Tekstovi[s], p == kSaZamenom ? zameni(t, aset[kZamena]) : t);
    }
    popuniKopije(Kopije, Kopije2, KopijePozicija, aset);
    if (jezik == "Arapski") SrediArapski();

    if (jezik == "Vijetnamski")
        SrediVietnamski();
    else if (jezik == "Ruski")
        SrediRuski();
    else if (jezik == "Grcki")
        SrediGrcki();
    else
        VratiVelicinu();

    for (size_t i = 0; i < Tekstovi2.size() && i < Tekstovi.size(); ++i)
        postaviTekst(Tekstovi2[i], tekst(Tekstovi[i]));
    prikaziJezik(false, popunjeni(), engleskiTekstovi());
}

void XMLDrugaScena::skaliraj(float f) {
    vezivanje::skaliraj(Tekstovi, Tekstovi2, velicine, Kopije, Kopije2, velicineKopija_, f);
}

void XMLDrugaScena::VratiVelicinu() {
    skaliraj(1.0f);
}
void XMLDrugaScena::SrediRuski() {
    skaliraj(0.85f);
}
void XMLDrugaScena::SrediGrcki() {
    skaliraj(0.75f);
}
void XMLDrugaScena::SrediVietnamski() {
    skaliraj(0.75f);
}

void XMLDrugaScena::SrediArapski() {
    for (auto* lista : {&Tekstovi, &Kopije, &Kopije2})
        for (GameObject* o : *lista) postaviTekst(o, shapeArabic(tekst(o)));
}

}  // namespace zb

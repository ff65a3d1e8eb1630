#include "localization/XMLPrvaScena.hpp"

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/TouchTarget.hpp"
#include "engine/World.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/JezikZapis.hpp"

namespace zb {

using namespace vezivanje;

void XMLPrvaScena::loaded() {
    if (Tekstovi.size() != kSlotovi || Tekstovi2.size() != kSlotovi)
        log().error("XMLPrvaScena: Tekstovi not wired (" + std::to_string(Tekstovi.size()) +
                    " and " + std::to_string(Tekstovi2.size()) + " of " + std::to_string(kSlotovi) +
                    ")");
    fontovi_.zapamti(popunjeni());
    izaberiJezik();
    PromeniJezik();
}

void XMLPrvaScena::izaberiJezik() {
    std::string& jezik = Session::current().jezik;
    if (prefs().has(keys::jezik)) {
        // An unknown stored name is the menu's to mend; until then the start speaks English.
        const std::string stored = prefs().getString(keys::jezik);
        jezik = JezikTabela::broj(stored) >= 0 ? stored : JezikTabela::kEngleski;
        return;
    }
    // The very first launch: the device's language when the game has it. Otherwise nothing is
    // stored here, and the first menu load stores English as it always has.
    std::string uredjaj = JezikZapis::jezikUredjaja(Session::current().lokaliUredjaja);
    if (uredjaj.empty()) return;
    prefs().setString(keys::jezik, uredjaj);
    jezik = uredjaj;
    log().info("first launch in the device's language: " + uredjaj);
}

void XMLPrvaScena::PromeniJezik() {
    const std::string& jezik = Session::current().jezik;
    PoredajPolja();
    const Jezik& red = JezikTabela::red(jezik);
    if (JezikTabela::engleski(jezik)) {
        prikaziJezik(true, popunjeni(), engleskiTekstovi());
        return;
    }
    fontovi_.dajFont(red.font != nullptr, ThaiFont, ThaiMat, ObicanMat);
    aset = ucitajInterfejs(world().resources(), log(), jezik);
    for (size_t s = 0; s < Tekstovi.size() && s < kMapa.size(); ++s) {
        const std::string& t = aset[static_cast<size_t>(kMapa[s])];
        postaviTekst(Tekstovi[s], red.zdesna ? shapeArabic(t) : t);
    }
    // No text scale here: every text of these two screens has a box that sizes it.
    for (size_t i = 0; i < Tekstovi2.size() && i < Tekstovi.size(); ++i)
        postaviTekst(Tekstovi2[i], tekst(Tekstovi[i]));
    prikaziJezik(false, popunjeni(), engleskiTekstovi());
}

void XMLPrvaScena::PoredajPolja() {
    if (Polja.size() != 3) return;
    using P = JezikZapis::Poredak;
    const std::string& jezik = Session::current().jezik;
    std::vector<GameObject*> red = Polja;  // month, day, year
    switch (JezikZapis::datum(jezik, Session::current().lokaliUredjaja)) {
        case P::DanMesecGodina:
            red = {Polja[1], Polja[0], Polja[2]};
            break;
        case P::GodinaMesecDan:
            red = {Polja[2], Polja[0], Polja[1]};
            break;
        case P::MesecDanGodina:
            break;
    }
    // The fields keep their widths and the row its span; the marks sit in the gaps.
    auto sirina = [](const GameObject* o) {
        return o->touchTarget() ? o->touchTarget()->size.x : 0;
    };
    float levo = 0;
    for (size_t i = 0; i < Polja.size(); ++i) {
        float x = Polja[i]->localPosition.x - sirina(Polja[i]) / 2;
        if (i == 0 || x < levo) levo = x;
    }
    const float razmaci[2] = {0.5f, 0.65f};
    for (size_t i = 0; i < red.size(); ++i) {
        red[i]->localPosition.x = levo + sirina(red[i]) / 2;
        levo += sirina(red[i]);
        if (i < 2) {
            if (i < Crte.size() && Crte[i]) {
                Crte[i]->localPosition.x = levo + razmaci[i] / 2;
                postaviTekst(Crte[i], JezikZapis::za(jezik).crta);
            }
            levo += razmaci[i];
        }
    }
}

}  // namespace zb

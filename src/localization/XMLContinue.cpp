/*
 * Fills the continue offer's title, front and behind, with its text in the session's language. For
 * English it only switches to the ready-made labels; otherwise it sets the font, loads the text,
 * joins Arabic letters and then shows the filled pair.
 */
#include "localization/XMLContinue.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/Vezivanje.hpp"

namespace zb {

using namespace vezivanje;

void XMLContinue::loaded() {
    if (Tekstovi.size() != 1 || Tekstovi2.size() != 1)
        log().error("XMLContinue: Tekstovi not wired");
    // Fonts must be recorded before PromeniJezik, which may replace them.
    fontovi_.zapamti(popunjeni());
    PromeniJezik();
}

void XMLContinue::PromeniJezik() {
    const std::string& jezik = Session::current().jezik;
    const Jezik& red = JezikTabela::red(jezik);
    if (JezikTabela::engleski(jezik)) {
        prikaziJezik(true, popunjeni(), engleskiTekstovi());
        return;
    }
    fontovi_.dajFont(red.font != nullptr, ThaiFont, ThaiMat, ObicanMat);

    aset = ucitajInterfejs(world().resources(), log(), jezik);
    // The class's own kPozicija, 28, hides the binders' constant of that name here.
    std::string t = aset[kPozicija];
    log().info("text je : " + t);
    if (red.zdesna) t = shapeArabic(t);
    for (GameObject* o : Tekstovi) postaviTekst(o, t);
    for (GameObject* o : Tekstovi2) postaviTekst(o, t);
    prikaziJezik(false, popunjeni(), engleskiTekstovi());
}

}  // namespace zb

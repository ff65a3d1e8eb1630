/*
 * Fills the boss screen from the current level: loaded() picks a description and a name out of the
 * language's text list, prepares them for its script and font, writes them to every label and
 * shows the matching figure. Closing, by button or back, starts the next step through a message to
 * the gameplay controller.
 */
#include "menus/OpisEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/PositionalXml.hpp"

namespace zb {

namespace {

void postavi(Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

std::vector<std::string> OpisEkran::ucitajTekstove(const std::string& xml) {
    return positional::texts(xml);
}

void OpisEkran::loaded() {
    // Integer division gives the boss number: levels 5 to 9 give 1, level 15 gives 3. Boss 3 has
    // its description at index 4, its name at 18 and its figure at `Dinos[2]`.
    int k = prefs::readInt(prefs(), keys::TrenutniNivo, log()) / 5;
    aset = positional::load(world().resources(), log(),
                            "Lokalizacija/OpisLikova/" + Session::current().jezik + "Info");
    size_t opis = static_cast<size_t>(k + 1), ime = static_cast<size_t>(k + 15);
    // `ime` is always the larger index, so testing it covers `opis` too. Levels below 5 give 0 and
    // leave the screen unfilled.
    if (k < 1 || ime >= aset.size()) {
        log().warning("no boss description for level " +
                      std::to_string(prefs::readInt(prefs(), keys::TrenutniNivo, log())));
        return;
    }
    std::string tekst = aset[opis];
    std::string naziv = aset[ime];
    const Jezik& red = JezikTabela::red(Session::current().jezik);
    if (red.zdesna) {
        // Shaping works on the copies, so `aset` keeps the text as loaded.
        tekst = shapeArabic(tekst);
        naziv = shapeArabic(naziv);
    }
    for (Label* l : {OpisLikaTekst, OpisLikaTekstiza, OpisLikaTekst2, OpisLikaTekst2iza})
        postavi(l, tekst);
    for (Label* l : {Ime1, Ime1iza, Ime2, Ime2iza}) postavi(l, naziv);
    // Thai letters are only in the Thai font.
    if (red.font)
        for (Label* l : {OpisLikaTekst, OpisLikaTekstiza, OpisLikaTekst2, OpisLikaTekst2iza, Ime1,
                         Ime1iza, Ime2, Ime2iza})
            if (l) l->font = red.font;
    if (k <= static_cast<int>(Dinos.size()) && Dinos[static_cast<size_t>(k - 1)])
        Dinos[static_cast<size_t>(k - 1)]->setActive(true);
}

void OpisEkran::frame() {
    // Back takes the same path as the button, so the message is sent either way.
    runTouchLoopOrBack([this] { buttonReleased("ChooseDugme"); });
}

void OpisEkran::buttonReleased(const std::string& name) {
    if (name == "ChooseDugme") {
        send(names::GameplayKontroler, "UkljuciMatematiku", 5);
        gameObject().setActive(false);
    }
}

}  // namespace zb

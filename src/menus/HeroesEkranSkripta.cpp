#include "menus/HeroesEkranSkripta.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/PositionalXml.hpp"

namespace zb {

namespace {

constexpr const char* kEngleski = JezikTabela::kEngleski;
constexpr const char* kObicanFont = fonts::Regular;
constexpr const char* kObicanBold = fonts::Bold;

void postavi(Label* label, const std::string& text, const char* font) {
    if (!label) return;
    label->text = text;
    label->font = font;
}

constexpr float kThaiVelicina = 0.9f;

}  // namespace

void HeroesEkranSkripta::loaded() {
    if (!prefs().has(keys::Igrac)) {
        prefs().setInt(keys::Igrac, 1);
        prikaziIzabranog(true);
    } else {
        prikaziIzabranog(prefs::readInt(prefs(), keys::Igrac, log()) == 1);
    }
}

void HeroesEkranSkripta::enabled() {
    // Each showing starts from the chosen hero: the panel tells about it and its choose button
    // picks it, until a hero is tapped.
    deckopodignut = decko;
    PromeniInfo(decko ? 0 : 1);
}

void HeroesEkranSkripta::frame() {
    if (world().input().takeBackReleased()) {
        if (Podignuto) {
            SpustiOpis();
        } else {
            menu::change(KontrolaMenijaGame, MenuState::Main);
        }
        return;
    }
    runTouchLoop();
}

void HeroesEkranSkripta::buttonReleased(const std::string& name) {
    if (name == "Decko") {
        PodigniDecko();
        send("HolderZvuci", "KlikNaIgraca");
    } else if (name == "Devojka") {
        PodigniDevojka();
        send("HolderZvuci", "KlikNaIgraca");
    } else if (name == "Ostalo") {
        SpustiOpis();
    } else if (name == "ChooseDugme") {
        prikaziIzabranog(deckopodignut);
        prefs().setInt(keys::Igrac, deckopodignut ? 1 : 2);
        SpustiOpis();
    } else if (name == "BackDugme") {
        if (Ostalo) Ostalo->setActive(false);
        menu::change(KontrolaMenijaGame, MenuState::Main);
    } else if (name == "BackDialogDugme") {
        SpustiOpis();
    }
}

// An unknown language gives an empty list, which PromeniInfo() handles like a file with too few
// texts.
std::vector<std::string> HeroesEkranSkripta::tekstovi(const std::string& jezik) {
    // Only the table's names may become part of a path.
    if (JezikTabela::broj(jezik) < 0) return {};
    return positional::load(world().resources(), log(),
                            "Lokalizacija/OpisLikova/" + jezik + "Info");
}

void HeroesEkranSkripta::PromeniInfo(int Lik) {
    if (velicinaOpisa <= 0 && OpisLikaTekst) {
        velicinaOpisa = OpisLikaTekst->size;
        sirinaOpisa = OpisLikaTekst->maxWidth;
    }
    if (SlikaDecko) SlikaDecko->setActive(Lik == 0);
    if (SlikaDevojka) SlikaDevojka->setActive(Lik != 0);
    const std::string& jezik = Session::current().jezik;
    const size_t opis = static_cast<size_t>(Lik), ime = static_cast<size_t>(Lik + kImeOd);
    std::vector<std::string> aset = tekstovi(jezik);
    bool svoj = ime < aset.size();
    if (!svoj) {
        // An empty panel would leave a child puzzled: the English texts stand in.
        log().warning("hero texts missing in Lokalizacija/OpisLikova/" + jezik + "Info (" +
                      std::to_string(aset.size()) + " texts), showing English");
        if (jezik != kEngleski) aset = tekstovi(kEngleski);
        if (ime >= aset.size()) return;
    }
    std::string tekst = aset[opis];
    std::string naziv = aset[ime];
    if (svoj && JezikTabela::red(jezik).zdesna) {
        // Lines are broken before shaping, so the first sentence stays on top.
        int red = sirinaOpisa > 0 && velicinaOpisa > 0
                      ? static_cast<int>(sirinaOpisa / (velicinaOpisa * 0.6f))
                      : 40;
        tekst = shapeArabicLines(tekst, red);
        naziv = shapeArabic(naziv);
    }
    // Thai puts spaces only between phrases; its file marks the word boundaries with zero-width
    // spaces, where the renderer breaks its lines as it does at spaces. Its letters stay a
    // tenth smaller than the others' on this panel, as they were when it broke only at phrases.
    const char* svojFont = svoj ? JezikTabela::red(jezik).font : nullptr;
    bool thai = svojFont != nullptr;
    const char* font = thai ? svojFont : kObicanFont;
    const char* bold = thai ? svojFont : kObicanBold;
    for (Label* l : {OpisLikaTekst, OpisLikaTekstiza, OpisLikaTekst2, OpisLikaTekst2iza}) {
        postavi(l, tekst, font);
        if (!l) continue;
        l->size = thai ? velicinaOpisa * kThaiVelicina : velicinaOpisa;
        l->maxWidth = sirinaOpisa;
    }
    for (Label* l : {Ime1, Ime1iza, Ime2, Ime2iza}) postavi(l, naziv, bold);
}

void HeroesEkranSkripta::PodigniDecko() {
    podigni(0);
}
void HeroesEkranSkripta::PodigniDevojka() {
    podigni(1);
}

void HeroesEkranSkripta::podigni(int lik) {
    PromeniInfo(lik);
    // Stays as it is when the panel goes down, so it names the hero last described.
    deckopodignut = lik == 0;
    if (Ostalo) Ostalo->setActive(true);
    if (OpisAnimator) OpisAnimator->setBool("IdiGore", true);
    Podignuto = true;
}

void HeroesEkranSkripta::SpustiOpis() {
    if (Ostalo) Ostalo->setActive(false);
    if (OpisAnimator) OpisAnimator->setBool("IdiGore", false);
    Podignuto = false;
}

void HeroesEkranSkripta::prikaziIzabranog(bool boy) {
    decko = boy;
    if (OkvirDecko) OkvirDecko->setActive(boy);
    if (OkvirDevojka) OkvirDevojka->setActive(!boy);
}

}  // namespace zb

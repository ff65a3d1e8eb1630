#include "menus/EducatorsMeni.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Greske.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Session.hpp"
#include "localization/JezikZapis.hpp"

namespace zb {

namespace {

// Counts only grow; a damaged store must not show a negative count or a bar past its track.
int brojac(const PreferenceStore& store, const std::string& key, Log& log) {
    return std::max(0, prefs::readInt(store, key, log));
}

// Bar colours by share: a glance tells where practice is needed.
constexpr Color kDobro{124, 203, 75, 255};    // Leaf
constexpr Color kSrednje{255, 176, 46, 255};  // Amber
constexpr Color kSlabo{242, 84, 91, 255};     // Coral

}  // namespace

void EducatorsMeni::enabled() {
    PrikaziScore();
    PrikaziGreske();
}

void EducatorsMeni::PrikaziGreske() {
    if (!GreskeDeo) return;
    const bool ukljuceno = prefs().kind(keys::PonoviGreske) == PreferenceStore::Kind::String &&
                           prefs().getString(keys::PonoviGreske) == keys::On;
    const std::vector<Greske::Stavka> stavke = Greske::procitaj(prefs(), log()).stavke();
    GreskeDeo->setActive(ukljuceno || !stavke.empty());
    if (GreskeBroj) GreskeBroj->text = std::to_string(stavke.size());
    // The newest first, as the child last saw them, decimals as the language writes them.
    const size_t poRedu = (kPrikazGresaka + 1) / 2;
    std::array<std::string, 2> redovi;
    size_t n = 0;
    for (auto it = stavke.rbegin(); it != stavke.rend() && n < kPrikazGresaka; ++it, ++n) {
        std::string& red = redovi[n / poRedu];
        if (!red.empty()) red += "    ";
        // A question whose answers are expressions (a number to make, two to compare) reads
        // as its right answer beside it; the others as they were asked.
        std::string shown = it->tacan.find(' ') != std::string::npos
                                ? it->tacan + " = " + it->jednacina
                                : it->jednacina;
        red += JezikZapis::decimalni(shown, Session::current().jezik);
    }
    for (size_t r = 0; r < redovi.size(); ++r)
        if (GreskeListe[r]) GreskeListe[r]->text = redovi[r];
}

void EducatorsMeni::frame() {
    runTouchLoopOrBack([this] {
        // The back key first closes an open dialog and leaves the screen only on the next press.
        if (Dialog && Dialog->activeSelf())
            Dialog->setActive(false);
        else
            nazad();
    });
}

void EducatorsMeni::buttonReleased(const std::string& name) {
    if (name == "BackDugme") {
        nazad();
    } else if (name == "IzvestajDugme") {
        menu::change(KontrolaMenija, MenuState::Report);
    } else if (name == "ResetDugme") {
        if (Dialog) Dialog->setActive(true);
    } else if (name == "YesResetDugme") {
        ResetujSve();
        if (Dialog) Dialog->setActive(false);
    } else if (name == "NoResetDugme") {
        if (Dialog) Dialog->setActive(false);
    } else if (name == "DecaDugme") {  // the list of children, behind a grown-up check
        menu::change(KontrolaMenija, MenuState::Children);
    }
}

void EducatorsMeni::PrikaziScore() {
    for (int k = 0; k < kKategorije; ++k)
        prikazi(k, brojac(prefs(), keys::Tacni(k), log()),
                brojac(prefs(), keys::Netacni(k), log()));
}

void EducatorsMeni::ResetujSve() {
    for (int k = 0; k < kKategorije; ++k) {
        prefs().setInt(keys::Tacni(k), 0);
        prefs().setInt(keys::Netacni(k), 0);
        prikazi(k, 0, 0);
    }
}

// With 7 right and 3 wrong the share is 0.7: "70 %", amber, and on a track 2 wide a bar 1.4 wide
// centred at -1 + 0.7 = -0.3.
void EducatorsMeni::prikazi(int k, int tacni, int netacni) {
    if (TacniTekstovi[k]) TacniTekstovi[k]->text = std::to_string(tacni);
    if (NetacniTekstovi[k]) NetacniTekstovi[k]->text = std::to_string(netacni);
    // Widened before adding, since two large int counts could overflow.
    long long ukupno = static_cast<long long>(tacni) + netacni;
    // No answers yet: no bar and no percentage, rather than a misleading 0 %.
    float udeo = ukupno > 0
                     ? static_cast<float>(static_cast<double>(tacni) / static_cast<double>(ukupno))
                     : 0.0f;
    if (UdeliTekstovi[k])
        UdeliTekstovi[k]->text =
            ukupno > 0 ? std::to_string(static_cast<int>(udeo * 100.0f + 0.5f)) + " %" : "";
    GameObject* bar = Udeli[k];
    if (!bar) return;
    // With wrong answers only, the text reads "0 %" and the bar is hidden.
    bar->setActive(ukupno > 0 && tacni > 0);
    if (Sprite* s = bar->sprite()) {
        s->size.x = SirinaTrake * udeo;
        s->color = udeo >= 0.8f ? kDobro : udeo >= 0.5f ? kSrednje : kSlabo;
        // Moving the centre by half the width keeps the left end at -SirinaTrake / 2 whatever the
        // share.
        bar->localPosition.x = -SirinaTrake / 2 + s->size.x / 2;
    }
}

void EducatorsMeni::nazad() {
    menu::change(KontrolaMenija, MenuState::Main);
}

}  // namespace zb

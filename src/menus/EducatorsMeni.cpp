#include "menus/EducatorsMeni.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/PrefRanges.hpp"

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
}

void EducatorsMeni::frame() {
    runTouchLoopOrBack([this] {
        if (Dialog && Dialog->activeSelf())
            Dialog->setActive(false);
        else
            nazad();
    });
}

void EducatorsMeni::buttonReleased(const std::string& name) {
    if (name == "BackDugme") {
        nazad();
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

void EducatorsMeni::prikazi(int k, int tacni, int netacni) {
    if (TacniTekstovi[k]) TacniTekstovi[k]->text = std::to_string(tacni);
    if (NetacniTekstovi[k]) NetacniTekstovi[k]->text = std::to_string(netacni);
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
    bar->setActive(ukupno > 0 && tacni > 0);
    if (Sprite* s = bar->sprite()) {
        s->size.x = SirinaTrake * udeo;
        s->color = udeo >= 0.8f ? kDobro : udeo >= 0.5f ? kSrednje : kSlabo;
        bar->localPosition.x = -SirinaTrake / 2 + s->size.x / 2;
    }
}

void EducatorsMeni::nazad() {
    menu::change(KontrolaMenija, MenuState::Main);
}

}  // namespace zb

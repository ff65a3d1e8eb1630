#include "menus/KoIgraEkran.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "engine/World.hpp"
#include "foundation/MenuState.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "menus/ImeDeteta.hpp"
#include "menus/KontrolaSve.hpp"

namespace zb {

void KoIgraEkran::enabled() {
    deca_.clear();
    strana_ = 0;
    if (Profiles* profiles = RoutingPreferenceStore::of(prefs()))
        for (const auto& c : profiles->playing()) deca_.push_back(c.id);
    prikazi();
}

int KoIgraEkran::strane() const {
    return deca_.empty() ? 1 : (static_cast<int>(deca_.size()) + kMesta - 1) / kMesta;
}

void KoIgraEkran::prikazi() {
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    jezik_ = Session::current().jezik;
    std::vector<std::string> texts = ImeDeteta::tekstovi(world());
    int onPage = std::min(kMesta, static_cast<int>(deca_.size()) - strana_ * kMesta);
    for (int k = 0; k < static_cast<int>(Mesta.size()); ++k) {
        GameObject* mesto = Mesta[static_cast<size_t>(k)];
        if (!mesto) continue;
        size_t at = static_cast<size_t>(strana_ * kMesta + k);
        const Profiles::Child* child = profiles && at < deca_.size() ? profiles->find(deca_[at]) : nullptr;
        mesto->setActive(child != nullptr);
        if (!child) continue;
        // A short page stands in the middle: one row alone, the second row's cards centred.
        int perRow = kMesta / 2, top = onPage <= perRow ? onPage : (onPage + 1) / 2;
        int row = k < top ? 0 : 1, inRow = row == 0 ? top : onPage - top;
        float x = (static_cast<float>(row == 0 ? k : k - top) - static_cast<float>(inRow - 1) / 2) * kRazmak.x;
        float y = onPage <= perRow ? kSredina : kRedovi[row];
        mesto->localPosition = {x, y, mesto->localPosition.z};
        if (GameObject* slika = mesto->child("Slika"); slika && slika->sprite())
            ImeDeteta::postaviSliku(world(), *slika->sprite(), child->picture);
        if (GameObject* ime = mesto->child("Ime"); ime && ime->label())
            ImeDeteta::pokazi(*ime->label(), ImeDeteta::tekst(*child, texts));
    }
    if (Oznaka) Oznaka->setActive(strana_ == 0 && !deca_.empty());
    int pages = strane();
    if (PrethodnaDugme) PrethodnaDugme->setActive(strana_ > 0);
    if (SledecaDugme) SledecaDugme->setActive(strana_ + 1 < pages);
    if (Strana) {
        Strana->setActive(pages > 1);
        if (Label* l = Strana->label()) l->text = std::to_string(strana_ + 1) + " / " + std::to_string(pages);
    }
}

void KoIgraEkran::frame() {
    // The first screen of a launch is shown before the language binder has chosen the language.
    if (jezik_ != Session::current().jezik) prikazi();
    runTouchLoopOrBack([this] { menu::change(KontrolaMenija, MenuState::Main); });
}

void KoIgraEkran::buttonReleased(const std::string& name) {
    if (name == "SledecaDugme" && strana_ + 1 < strane()) {
        ++strana_;
        prikazi();
        return;
    }
    if (name == "PrethodnaDugme" && strana_ > 0) {
        --strana_;
        prikazi();
        return;
    }
    const std::string prefix = "DeteDugme";
    if (name.rfind(prefix, 0) != 0) return;
    int k = std::atoi(name.c_str() + prefix.size());
    size_t at = static_cast<size_t>(strana_ * kMesta + k);
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    if (!profiles || at >= deca_.size() || !profiles->pick(deca_[at])) return;
    // A child's very first game starts from the values every first launch gets.
    KontrolaSve::PrvoPokretanje(prefs());
    menu::change(KontrolaMenija, MenuState::Main);
}

}  // namespace zb

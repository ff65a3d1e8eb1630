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
#include "localization/JezikTabela.hpp"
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

KoIgraEkran::Raspored KoIgraEkran::rasporedi(float halfHeight, float halfWidth) {
    // Five across and two down, or two across and five down on a tall screen: whichever lets
    // the cards be larger, between the title and the arrows.
    // On a tall screen the arrows grow too, and take a little more of the height.
    const float width = 2 * halfWidth - 0.4f;
    auto scale = [&](int across, int down, float arrows) {
        float height = 2 * halfHeight - 3.0f - (arrows - 1) * 1.6f;
        return std::min(width / (static_cast<float>(across) * kRazmak.x),
                        height / (static_cast<float>(down) * kRazmak.y));
    };
    Raspored r;
    float wide = scale(5, 2, 1.0f), tall = scale(2, 5, 1.4f);
    r.uKoloni = tall > wide * 1.15f ? 2 : 5;
    r.strelice = r.uKoloni == 5 ? 1.0f : 1.4f;
    r.skala = std::min(2.2f, r.uKoloni == 5 ? wide : tall);
    int rows = kMesta / r.uKoloni;
    r.sredina = -0.3f;
    r.dno = r.sredina - static_cast<float>(rows) * kRazmak.y * r.skala / 2;
    return r;
}

Vec2 KoIgraEkran::mesto_(int k, int onPage, const Raspored& r) {
    // Cards fill rows from the top; a short last row stands in the middle, and a page of
    // a few cards in the middle of the screen.
    int across = r.uKoloni, rows = (onPage + across - 1) / across;
    if (across == 5 && onPage > 5) across = (onPage + 1) / 2;  // two rows as even as can be
    int row = k / across, inRow = std::min(across, onPage - row * across);
    float x = (static_cast<float>(k % across) - static_cast<float>(inRow - 1) / 2) * kRazmak.x * r.skala;
    float y = r.sredina + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRazmak.y * r.skala;
    return {x, y};
}

int KoIgraEkran::strane() const {
    return deca_.empty() ? 1 : (static_cast<int>(deca_.size()) + kMesta - 1) / kMesta;
}

void KoIgraEkran::prikazi() {
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    jezik_ = Session::current().jezik;
    bool zdesna = JezikTabela::red(jezik_).zdesna;
    std::vector<std::string> texts = ImeDeteta::tekstovi(world());
    int onPage = std::min(kMesta, static_cast<int>(deca_.size()) - strana_ * kMesta);
    Raspored raspored = rasporedi(world().camera().viewHalfHeight(), world().camera().halfWidth());
    ekran_ = world().camera().screenSize();
    for (int k = 0; k < static_cast<int>(Mesta.size()); ++k) {
        GameObject* mesto = Mesta[static_cast<size_t>(k)];
        if (!mesto) continue;
        size_t at = static_cast<size_t>(strana_ * kMesta + k);
        const Profiles::Child* child = profiles && at < deca_.size() ? profiles->find(deca_[at]) : nullptr;
        mesto->setActive(child != nullptr);
        if (!child) continue;
        Vec2 where = mesto_(k, onPage, raspored);
        if (zdesna) where.x = -where.x;  // read from the right, the first card is on the right
        mesto->localPosition = {where.x, where.y, mesto->localPosition.z};
        mesto->localScale = {raspored.skala, raspored.skala, 1};
        if (GameObject* slika = mesto->child("Slika"); slika && slika->sprite())
            ImeDeteta::postaviSliku(world(), *slika->sprite(), child->picture);
        if (GameObject* ime = mesto->child("Ime"); ime && ime->label())
            ImeDeteta::pokazi(*ime->label(), ImeDeteta::tekst(*child, texts));
    }
    if (Oznaka) Oznaka->setActive(strana_ == 0 && !deca_.empty());
    int pages = strane();
    if (PrethodnaDugme) PrethodnaDugme->setActive(strana_ > 0);
    if (SledecaDugme) SledecaDugme->setActive(strana_ + 1 < pages);
    // The arrows and the page number stand under the cards.
    for (GameObject* o : {PrethodnaDugme, SledecaDugme, Strana}) {
        if (!o) continue;
        o->localPosition.y = raspored.dno - 0.62f * raspored.strelice;
        o->localScale = {raspored.strelice, raspored.strelice, 1};
    }
    if (GameObject* naslov = gameObject().child("NaslovTekst"))
        naslov->localScale = {raspored.strelice, raspored.strelice, 1};
    if (PrethodnaDugme) PrethodnaDugme->localPosition.x = -kStrelicaX * raspored.strelice;
    if (SledecaDugme) SledecaDugme->localPosition.x = kStrelicaX * raspored.strelice;
    if (Strana) {
        Strana->setActive(pages > 1);
        if (Label* l = Strana->label()) l->text = std::to_string(strana_ + 1) + " / " + std::to_string(pages);
    }
}

void KoIgraEkran::frame() {
    // The first screen of a launch is shown before the language binder has chosen the language.
    if (jezik_ != Session::current().jezik || ekran_ != world().camera().screenSize()) prikazi();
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

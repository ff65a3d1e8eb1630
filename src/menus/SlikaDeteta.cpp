/*
 * Brings the current child's picture, name and note up to date whenever the object is enabled. The
 * whole subtree is shown or hidden first, and then the parts that exist are filled in.
 */
#include "menus/SlikaDeteta.hpp"

#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/TouchTarget.hpp"
#include "engine/World.hpp"
#include "foundation/ChildTexts.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "menus/ImeDeteta.hpp"

namespace zb {

namespace {

// Sets flags down the subtree and leaves the active state of each object alone; a hidden touch
// target is disabled too.
void show(GameObject& o, bool visible) {
    if (Sprite* s = o.sprite()) s->visible = visible;
    if (Label* l = o.label()) l->visible = visible;
    if (TouchTarget* t = o.touchTarget()) t->enabled = visible;
    for (GameObject* c : o.children()) show(*c, visible);
}

}  // namespace

void SlikaDeteta::enabled() {
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    const Profiles::Child* child = profiles ? profiles->find(profiles->current()) : nullptr;
    bool visible = child && (!samoZaViseDece || profiles->count() >= 2);
    show(gameObject(), visible);
    if (!visible) return;
    std::vector<std::string> texts = ImeDeteta::tekstovi(world());
    if (GameObject* slika = gameObject().child("Slika"); slika && slika->sprite())
        ImeDeteta::postaviSliku(world(), *slika->sprite(), child->picture);
    if (GameObject* ime = gameObject().child("Ime"); ime && ime->label())
        ImeDeteta::pokazi(*ime->label(), ImeDeteta::tekst(*child, texts));
    if (GameObject* napomena = gameObject().child("Napomena")) {
        bool fresh = profiles->note(child->id) != Profiles::Note::None;
        // Has to follow the call for the whole object, which has just made the note visible along
        // with the rest.
        show(*napomena, fresh);
        auto at = static_cast<size_t>(childtexts::kPocetak);
        if (fresh && napomena->label() && at < texts.size()) ImeDeteta::pokazi(*napomena->label(), texts[at]);
    }
}

}  // namespace zb

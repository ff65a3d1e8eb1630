/*
 * Drives an enemy through walking, standing and dying, and leaves the look of each to the virtual
 * methods. frame() walks while hodaj is set and Health is above 0, and starts the Richi sequence,
 * which stops and resumes the walk. Damage and Damage2 lead to the two deaths, which report to the
 * wave through Cale, since the enemy has by then left its parent.
 */
#include "battle/Neprijatelj.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

namespace {

constexpr float kDalekoLevo = -1000.0f;
constexpr float kPocetakRikanja = 25.0f;  // the roar cycle runs only left of this x
constexpr float kDalekiKraj = 1000.0f;    // where an enemy of the timed mode comes back
constexpr int kZvukPada = 15;

}  // namespace

Neprijatelj::Neprijatelj() {
    on("Damage", [this](const Value& v) { Damage(v.asInt()); });
    on("Damage2", [this](const Value& v) { Damage2(v.asInt()); });
    on("Stani", [this] { Stani(); });
    on("Kreni", [this] { Kreni(); });
    on("PodesiBrzinu", [this](const Value& v) { PodesiBrzinu(v.asFloat()); });
    defineSequence("Richi", [this](const Value&) { return Richi(); });
}

// Looks the visual up on each call, so Stani and Kreni also work before start() has filled
// MojAnimator.
Animator* Neprijatelj::animatorPrvogDeteta() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front()->animator();
}

void Neprijatelj::loaded() {
    Vec3 p = gameObject().position();
    // The target shares the enemy's y and z, so the walk is purely horizontal.
    Destinacija = {kDalekoLevo, p.y, p.z};
}

void Neprijatelj::start() {
    Cale = gameObject().parent() ? gameObject().parent()->ref() : ObjectRef();
    MojAnimator = animatorPrvogDeteta();
    // The walk plays at the speed value itself: 0.7 plays it at 0.7 times.
    if (MojAnimator) MojAnimator->speed = Brzina;
}

void Neprijatelj::frame() {
    GameObject& me = gameObject();
    if (hodaj && Health > 0) {
        Vec3 p = moveTowards(me.position(), Destinacija,
                             Brzina * static_cast<float>(world().deltaTime()));
        me.setPosition(p);
        // Goes to the present parent, so an enemy that has left the wave can no longer report an
        // arrival. The message repeats each frame while it walks at or beyond the limit.
        if (p.x <= GranicaDoIgraca && me.parent()) me.parent()->send("IzgubioSi");
    }
    if (Dino && me.position().x < kPocetakRikanja && hodaj && Moze && Health > 0) {
        // Closed here and reopened at the end of Richi, otherwise every frame would start another
        // cycle.
        Moze = false;
        startSequence("Richi");
    }
}

Sequence Neprijatelj::Richi() {
    ZavrshiRikanje();
    co_await wait(DuzinaKoraka);
    hodaj = false;
    Brzina = 0;
    RichiBre();
    co_await wait(1.0);
    hodaj = true;
    Brzina = Brzina2;
    Moze = true;
}

void Neprijatelj::Stani() {
    UgasiZvuke();
    hodaj = false;
    // A cycle left running would set hodaj again after its wait and walk the stopped enemy on.
    stopSequence("Richi");
    Moze = false;
    if (Animator* a = animatorPrvogDeteta()) a->enabled = false;  // the visual freezes in its pose
}

void Neprijatelj::Kreni() {
    stopSequence("Richi");
    Moze = true;
    if (Animator* a = animatorPrvogDeteta()) a->enabled = true;
    hodaj = true;
    // The stopped cycle may have left Brzina at 0, so it is taken from the cruising speed.
    Brzina = Brzina2;
    ZavrshiRikanje();
}

void Neprijatelj::Damage(int tip) {
    Health -= 1;
    if (Health > 0) {
        Povredjen(tip);
        return;
    }
    send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukPada);
    Umri(tip);
}

void Neprijatelj::Damage2(int tip) {
    Health -= 1;
    if (Health > 0) {
        Povredjen2(tip);
        return;
    }
    stopSequence("Richi");
    Umri2(tip);
}

// The position is read before detaching and written back after, so the enemy stays in place
// whatever the change of parent does to it.
void Neprijatelj::napustiTalas() {
    GameObject& me = gameObject();
    Vec3 p = me.position();
    me.setParent(nullptr);
    me.setPosition(p);
}

Sequence Neprijatelj::SacekajIUmri() {
    if (Efekat) Efekat->setActive(true);
    if (MojAnimator) MojAnimator->setBool("Umri", true);
    if (GameObject* cale = Cale.get()) cale->send("UmreoNeko", 1);
    co_await wait(2.0);
    world().destroy(gameObject());
}

// Health stays at 0 or below through the wait, so frame() neither walks the enemy nor starts a
// roar. It then returns needing a single hit, whatever it needed at first.
Sequence Neprijatelj::SacekajIUmri2(float speed) {
    if (Efekat) Efekat->setActive(true);
    if (MojAnimator) MojAnimator->setBool("Umri", true);
    if (GameObject* cale = Cale.get()) cale->send("UmreoNeko", 1);
    co_await wait(1.0);
    if (MojAnimator) MojAnimator->setBool("Umri", false);
    Brzina = speed;
    GameObject& me = gameObject();
    Vec3 p = me.position();
    me.setPosition({kDalekiKraj, p.y, p.z});
    if (GameObject* cale = Cale.get()) {
        p = me.position();
        me.setParent(cale);  // rejoins the wave at its far end
        me.setPosition(p);
    }
    if (Efekat) Efekat->setActive(false);
    Health = 1;
}

}  // namespace zb

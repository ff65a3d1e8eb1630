/*
 * Gives the dinosaur its animation triggers, sounds, hit effect and deaths. Its stands alternate
 * between a roar and a quiet idle, with footsteps silenced at each stand and started again
 * afterwards. The footsteps run as named sequences, so a pending start can be cancelled by name
 * when the animal stops or dies.
 */
#include "battle/NeprijateljDinosaurus.hpp"

#include "engine/GameObject.hpp"
#include "foundation/Session.hpp"

namespace zb {

namespace {

constexpr float kKorakZvuka = 25.0f;  // footsteps are heard only left of this x

void pusti(AudioSource* source) {
    if (source && Session::current().Zvuci) source->play();
}

}  // namespace

NeprijateljDinosaurus::NeprijateljDinosaurus() {
    defineSequence("PustiHodanje", [this](const Value&) { return PustiHodanje(); });
    defineSequence("ZustaviZvukHodanje", [this](const Value&) { return ZustaviZvukHodanje(); });
    defineSequence("Ranjen", [this](const Value&) { return Ranjen(); });
}

void NeprijateljDinosaurus::ZavrshiRikanje() {
    if (MojAnimator) MojAnimator->setTrigger("Hodaj");
    startSequence("PustiHodanje");
}

// The position is checked after the delay, so a dinosaur still at x 25 or beyond walks silently.
Sequence NeprijateljDinosaurus::PustiHodanje() {
    co_await wait(0.3);
    if (gameObject().position().x < kKorakZvuka) pusti(ZvukHodanje);
}

// Footsteps stop at once, and the delayed sequence silences them again 0.3 s later. A dead
// dinosaur gets no further trigger or sound.
void NeprijateljDinosaurus::RichiBre() {
    startSequence("ZustaviZvukHodanje");
    if (ZvukHodanje) ZvukHodanje->stop();
    stopSequence("PustiHodanje");
    if (Health <= 0) return;
    // The flag flips at each stand, so roar and idle take turns.
    if (Richi) {
        Richi = false;
        if (MojAnimator) MojAnimator->setTrigger("Richi");
        pusti(ZvukRikanje);
    } else {
        Richi = true;
        if (MojAnimator) MojAnimator->setTrigger("Idle");
        pusti(ZvukDisanje);
    }
}

Sequence NeprijateljDinosaurus::ZustaviZvukHodanje() {
    co_await wait(0.3);
    UgasiZvuke();
}

void NeprijateljDinosaurus::UgasiZvuke() {
    stopSequence("PustiHodanje");
    if (ZvukHodanje) ZvukHodanje->stop();
}

void NeprijateljDinosaurus::Povredjen(int) {
    startSequence("Ranjen");
}

Sequence NeprijateljDinosaurus::Ranjen() {
    if (Efekat) Efekat->setActive(true);
    co_await wait(0.3);
    if (Efekat) Efekat->setActive(false);
}

void NeprijateljDinosaurus::Povredjen2(int) {}

void NeprijateljDinosaurus::Umri(int) {
    stopSequence("PustiHodanje");
    Brzina = 0;
    napustiTalas();
    startSequence(SacekajIUmri());
}

void NeprijateljDinosaurus::Umri2(int) {
    // The speed is saved before it is zeroed, because the timed death needs it for the enemy's
    // return.
    float speed = Brzina;
    Brzina = 0;
    napustiTalas();
    startSequence(SacekajIUmri2(speed));
}

}  // namespace zb

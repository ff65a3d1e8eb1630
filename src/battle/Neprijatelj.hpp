#pragma once
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectRef.hpp"

namespace zb {

class Animator;
class GameObject;

// An enemy of the wave: walks left towards the hero, stops and goes on when told, takes hits
// and reports its arrival at the hero. The kinds decide how a hit, a death and a stand look.
// It must be a direct child of the wave's object when it first becomes active.
class Neprijatelj : public Behaviour {
public:
    // Set per enemy in the scene.
    float DuzinaKoraka = 1.7f;  // seconds of walking before each stand of the roar cycle
    bool Dino = false;          // runs the roar cycle
    int Health = 1;             // hits still needed

    bool Moze = true;      // a roar cycle may start
    bool hodaj = true;     // walks
    float Brzina = 0.3f;   // current speed, world units per second
    float Brzina2 = 0.3f;  // cruising speed, restored after each stop
    Vec3 Destinacija;
    float GranicaDoIgraca = -5.6f;  // at or left of this x the hero is reached

    // Taken before the first frame: the visual's controller, the hit effect, the wave.
    Animator* MojAnimator = nullptr;
    GameObject* Efekat = nullptr;  // set with the scene
    ObjectRef Cale;

    void Stani();
    void Kreni();
    void Damage(int tip);
    void Damage2(int tip);
    void PodesiBrzinu(float speed) { Brzina = Brzina2 = speed; }

    void loaded() override;
    void start() override;
    void frame() override;

protected:
    Neprijatelj();

    virtual void RichiBre() = 0;
    virtual void ZavrshiRikanje() = 0;
    virtual void UgasiZvuke() = 0;
    virtual void Povredjen(int tip) = 0;
    virtual void Umri(int tip) = 0;
    virtual void Povredjen2(int tip) = 0;
    virtual void Umri2(int tip) = 0;

    // Leaves the wave where it stands.
    void napustiTalas();
    // The two deaths: for good in the ordinary mode, back to the far end in the timed mode.
    Sequence SacekajIUmri();
    Sequence SacekajIUmri2(float speed);

private:
    Sequence Richi();
    Animator* animatorPrvogDeteta() const;
};

}  // namespace zb

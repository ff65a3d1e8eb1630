#pragma once
#include "engine/Behaviour.hpp"
#include "engine/ObjectRef.hpp"

namespace zb {

class GameObject;

// The battle outcome on "GameplayKontroler": wakes the wave, starts the fight, closes a won
// battle with the level-cleared screen and the unlock of the next level, owns the vignette.
class GamePlayKontroler : public Behaviour {
public:
    // Set with the scene.
    GameObject* GamePlayEkran = nullptr;  // the heads-up display, hidden when the level ends
    GameObject* Matematika = nullptr;     // the answer panel, inactive until the fight
    GameObject* Neprijatelji = nullptr;   // "EnemiesKontroler"
    GameObject* PobedioEkran = nullptr;   // the level-cleared screen
    GameObject* IzgubioEkran = nullptr;
    ObjectRef Zatamni;  // the vignette
    GameObject* ContinueEkran = nullptr;

    int TrenutniNivo = 0;
    int OtkljucanoDo = 0;  // highest unlocked level of the tier when the battle began
    int tezina = 0;

    GamePlayKontroler();
    void start() override;

    void UkljuciVinjetu();
    void IskljuciVinjetu();

private:
    void UkljuciMatematiku();
    void Pobedio();
    void Ozivi();
    Sequence PobedioSam();
    Sequence IzgubioSam();

    bool zabelezenPoraz_ = false;
};

}  // namespace zb

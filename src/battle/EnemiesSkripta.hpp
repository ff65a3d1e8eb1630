#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Material.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectRef.hpp"
#include "foundation/Levels.hpp"
#include "foundation/WaveCalls.hpp"

namespace zb {

class Animator;
class GameObject;
struct Label;

// The wave controller on "EnemiesKontroler". The enemies of the wave are its direct children:
// it builds the wave, fires the hero's bullet at the front enemy, moves the progress marker,
// runs the countdown of timed levels and decides win and loss.
class EnemiesSkripta : public Behaviour, public WaveCalls {
public:
    // Set with the scene.
    GameObject* Decko = nullptr;    // the boy hero
    GameObject* Devojka = nullptr;  // the girl hero
    MaterialRef PozadinaMat;        // the battlefield background
    Animator* KameraShake = nullptr;
    GameObject* Metak = nullptr;        // the bullet, inactive while not flying
    GameObject* SpecialInfo = nullptr;  // the boss introduction
    Label* TekstNivo = nullptr;         // the level caption; the number is appended
    GameObject* NivoBroj = nullptr;     // shows the caption
    GameObject* ContinueEkran = nullptr;
    GameObject* FailedEkran = nullptr;
    std::vector<GameObject*> GlavniNeprijatelji;  // entry k is the boss of level 5(k+1)
    GameObject* HolderEnemies1 = nullptr;
    GameObject* HolderEnemies2 = nullptr;
    GameObject* HolderEnemies3 = nullptr;
    GameObject* Progress = nullptr;  // the marker on the progress bar
    GameObject* Bar = nullptr;       // the progress bar, hidden on timed levels
    GameObject* Counter = nullptr;   // the countdown display
    Label* CounterText = nullptr;

    Vec3 LetiKa;  // where the bullet flies
    bool LetiMetak = false;
    Vec3 PocetnaMetak;          // where the bullet starts
    bool presao = false;        // the level is won
    bool mrtav = false;         // the hero has been reached and not revived
    ObjectRef Prvi, Drugi;      // the current target
    float GranicaDesno = 0.0f;  // right edge of the battlefield
    float VelicinaNeprijatelja = 0.5f;
    int Nivo = 0;    // level number minus one
    int tezina = 0;  // tier as stored: 1 Easy, 2 Normal, 3 Hard
    int PocetniBrojNeprijatelja = 0;
    float RazmakProgres = 0.0f;
    Vec3 MrdajProgresKa;
    bool NaVreme = false;  // a timed level whose countdown runs
    double PocetnoVreme = 0.0;
    double VremeUPauzi = 0.0;  // seconds paused or with the hero down; the countdown skips them
    double VremePocetakPauze = 0.0;
    double TrenutnoVreme = 0.0;  // seconds left
    double VremePocetnoCount = 0.0;
    double VremePoziva = 0.0;

    // Enemies per level (entry i for level i+1) and seconds of the timed levels 3, 7, 13, ...
    static const std::array<int, 66> BrojNeprijateljaEasy, BrojNeprijateljaMedium,
        BrojNeprijateljaHard;
    static const std::array<int, 12> VremeEasy, VremeMedium, VremeHard;

    // `nivo` counts from 0, as `Nivo` does.
    static bool jeNaVreme(int nivo) { return levels::isTimed(nivo + 1); }
    static bool jeBoss(int nivo) { return levels::isBoss(nivo + 1); }
    static int indeksNaVreme(int nivo);
    // Minutes, seconds and hundredths: 75.5 s is "01:15:50".
    static std::string FormatSeconds(double e);

    EnemiesSkripta();
    void start() override;
    void frame() override;

    // Called by the answer panel.
    void Pogodio() override;
    void Stani() override;
    void Kreni() override;
    void Ozivi() override;
    void PoceoPauzu() override { VremePocetakPauze = time(); }
    void ZavrshioPauzu() override { VremeUPauzi += time() - VremePocetakPauze; }

    void PomeriBlize() { dovediDoIvice(); }
    void PomeriNazad() { dovediDoIvice(); }
    void PobedioSi();
    void IzgubioSi();

private:
    void napraviObicanTalas();
    void napraviTalasNaVreme();
    bool postavi(GameObject* store, float& x0, float razmak, float brzina);
    GameObject* DamagePrvi() const;
    GameObject* front(float below) const;
    void dovediDoIvice();
    void posaljiSvima(const std::string& message);
    void ProverioSve(const std::string& answer);

    Sequence PrikaziKojiNivo();
    Sequence PogodioBre();
    Sequence UmreoNekoCekaj();
    Sequence KraljicaPrikazana();
    Sequence Proslava();
};

}  // namespace zb

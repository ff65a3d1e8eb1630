#pragma once
#include <array>

#include "engine/Behaviour.hpp"

namespace zb {

// One level button of the map: its picture by kind, its pedestal by state, and its stars.
class PodesiLevel : public Behaviour {
  public:
    enum Stanje { Zakljucan = 0, Predjen = 1, Sledeci = 2 };  // locked, cleared, next to play
    enum Vrsta { Obican = 0, NaVreme = 1, Boss = 2 };         // ordinary, timed, boss

    std::array<GameObject*, 3> Slicice{};  // picture for each kind
    // [0] locked ordinary or timed, [1] locked boss, [2] cleared, [3] next to play
    std::array<GameObject*, 4> Postolja{};
    GameObject* Efekat = nullptr;  // highlight of the next level to play
    std::array<GameObject*, 3> Zvezde{};
    std::array<GameObject*, 2> Katanci{};  // the padlocks of the two locked pedestals

    PodesiLevel();

    // "PodesiSve": stars, kind digit and state digit in one decimal number ("201", "022").
    void PodesiSve(const std::string& opis);
    void PodesiNivo(int stanje, int vrsta, int zvezdice);
    // "Protresi": a locked level shakes its head at a tap and its padlock wiggles, for players
    // who cannot hear the refusal sound. Plays the clip kProtresi of each from its start.
    void Protresi();
    static constexpr const char* kProtresi = "Protresi";

    // The kind digit of a level: boss every fifth level, timed on levels ending in 3 or 7.
    static int VrstaNivoa(int nivo);
};

}  // namespace zb

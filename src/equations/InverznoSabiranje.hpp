#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Inverse addition: the sum is shown and a pair of addends with that sum is asked.
// Each wrong pair keeps one true addend and moves the other.
class InverznoSabiranje : public Behaviour {
public:
    int PrviSabirak = 0;
    int DrugiSabirak = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni11 = 0;
    int Lazni2 = 0;
    int Lazni22 = 0;

    void GenerishiSabiranje(int opcija);  // the option chosen in the menus
    void SabiranjeNivo1();
    void SabiranjeNivo2();
    void SabiranjeNivo3();
    void SabiranjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void wrongPairs(int k1, int k2);
};

}  // namespace zb

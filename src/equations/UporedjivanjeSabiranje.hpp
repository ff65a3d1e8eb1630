#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Comparison addition: a pair of addends is shown and another pair with the same sum
// is asked; the wrong pairs add up to the sum moved by k1 or k2.
class UporedjivanjeSabiranje : public Behaviour {
public:
    int PrviSabirak = 0;
    int DrugiSabirak = 0;
    int Rezultat = 0;
    int Lazni1 = 0;  // not written by any step
    int Lazni2 = 0;  // not written by any step
    int TreciSabirak = 0;
    int CetvrtiSabirak = 0;
    int fake1 = 0;
    int fake2 = 0;
    int fake3 = 0;
    int fake4 = 0;
    int fakerez1 = 0;
    int fakerez2 = 0;
    // While true the right pair still shares an addend with the shown one; true between questions.
    bool Isti = true;

    void GenerishiSabiranje(int opcija);  // the option chosen in the menus
    void SabiranjeNivo1();
    void SabiranjeNivo2();
    void SabiranjeNivo3();
    void SabiranjeNivo4();
    void PosaljiRezultat();
    void GenerishiDrugiTacanZbir();
    bool RandomJe();

private:
    void drawPairs(int k1, int k2);
};

}  // namespace zb

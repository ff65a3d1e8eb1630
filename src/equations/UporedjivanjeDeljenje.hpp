#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Comparison division: a division is shown and another one with the same quotient is asked.
class UporedjivanjeDeljenje : public Behaviour {
public:
    int Deljenik = 0;  // the right division
    int Delilac = 0;
    int Deljenik2 = 0;  // the shown division
    int Delilac2 = 0;
    int Rezultat = 0;
    int Lazni1 = 0;  // not written by any step
    int Lazni2 = 0;  // not written by any step
    int fake1 = 0;
    int fake2 = 0;
    int fake3 = 0;
    int fake4 = 0;
    // While true the shown divisor is still the right one's; true between questions.
    bool Isti = true;

    void GenerishiDeljenje(int opcija);  // the option chosen in the menus
    void DeljenjeNivo1();
    void DeljenjeNivo2();
    void DeljenjeNivo3();
    void PosaljiRezultat();
    bool RandomJe();
    void NadjiDelilac(int tezina);

private:
    void take(int step);
};

}  // namespace zb

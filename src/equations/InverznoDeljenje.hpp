#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Inverse division: the quotient is shown and a division with that quotient is asked.
class InverznoDeljenje : public Behaviour {
public:
    int Deljenik = 0;
    int Delilac = 0;
    int Rezultat = 0;
    int Lazni1 = 0;  // not written by any step
    int Lazni2 = 0;  // not written by any step
    int fake1 = 0;
    int fake2 = 0;
    int fake3 = 0;
    int fake4 = 0;

    void GenerishiDeljenje(int opcija);  // the option chosen in the menus
    void DeljenjeNivo1();
    void DeljenjeNivo2();
    void DeljenjeNivo3();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void take(int step);
};

}  // namespace zb

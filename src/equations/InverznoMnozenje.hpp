#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Inverse multiplication: the product is shown and a pair of factors is asked. Each wrong
// pair keeps one true factor and moves the other by one.
class InverznoMnozenje : public Behaviour {
public:
    int Cinilac1 = 0;
    int Cinilac2 = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni11 = 0;
    int Lazni2 = 0;
    int Lazni22 = 0;

    void GenerishiMnozenje(int opcija);  // the option chosen in the menus
    void MnozenjeNivo1();
    void MnozenjeNivo2();
    void MnozenjeNivo3();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void take(int step);
};

}  // namespace zb

#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Inverse subtraction: the difference is shown and a subtraction with it is asked. The first
// wrong subtraction keeps the minuend and moves the subtrahend, the second the other way.
class InverznoOduzimanje : public Behaviour {
public:
    int Umanjilac = 0;
    int Rezultat = 0;
    int Umanjenik = 0;
    int Lazni1 = 0;
    int Lazni11 = 0;
    int Lazni2 = 0;
    int Lazni22 = 0;
    bool Isti = true;  // not read by any step

    void GenerishiOduzimanje(int opcija);  // the option chosen in the menus
    void OduzimanjeNivo1();
    void OduzimanjeNivo2();
    void OduzimanjeNivo3();
    void OduzimanjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void complete();
};

}  // namespace zb

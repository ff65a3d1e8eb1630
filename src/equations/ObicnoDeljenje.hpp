#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Plain division: "35 ÷ 5", the quotient asked. Every division comes out whole.
class ObicnoDeljenje : public Behaviour {
public:
    int Deljenik = 0;
    int Delilac = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;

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

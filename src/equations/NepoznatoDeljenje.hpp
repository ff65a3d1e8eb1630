#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Missing dividend: "? ÷ 5 = 7"; the dividend Deljenik is asked.
class NepoznatoDeljenje : public Behaviour {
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

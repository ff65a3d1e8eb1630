#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Plain multiplication: "7 x 5", the product asked. The wrong answers follow the
// mistakes children make with a factor of 10, 5 or 2.
class ObicnoMnozenje : public Behaviour {
public:
    int Cinilac1 = 0;
    int Cinilac2 = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;

    void GenerishiMnozenje(int opcija);  // the option chosen in the menus
    void MnozenjeNivo1();
    void MnozenjeNivo2();
    void MnozenjeNivo3();
    void PosaljiRezultat();
    bool RandomJe();
    void GenerishiLazni10();
    void GenerishiLazni5();
    void GenerishiLazni2();
    void GenerishiLazni();

private:
    void take(int step);
};

}  // namespace zb

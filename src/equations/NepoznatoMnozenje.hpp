#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Missing-factor multiplication: "5 x ? = 35"; the missing factor is Cinilac1.
class NepoznatoMnozenje : public Behaviour {
public:
    // Fields and GenerishiLazni methods must stay public: equations::takeFactors, a free function
    // template, writes and calls them.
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

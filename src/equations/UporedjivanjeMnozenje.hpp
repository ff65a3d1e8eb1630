#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Comparison multiplication: "8 x 5" is shown and "4 x 10" asked, halving one factor and
// doubling the other. The first factor is always 4 x MnozisSa, so the halving is exact.
class UporedjivanjeMnozenje : public Behaviour {
public:
    int MnozisSa = 0;
    int Cinilac1 = 0;
    int Cinilac2 = 0;
    int Rezultat = 0;
    int Cinilac3 = 0;
    int Cinilac4 = 0;
    int fake1 = 0;
    int fake2 = 0;
    int fake3 = 0;
    int fake4 = 0;

    void GenerishiMnozenje(int opcija);  // the option chosen in the menus
    void MnozenjeNivo1();
    void MnozenjeNivo2();
    void MnozenjeNivo3();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void complete();
};

}  // namespace zb

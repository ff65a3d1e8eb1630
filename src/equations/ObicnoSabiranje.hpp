#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Plain addition: two addends are shown and their sum is asked.
class ObicnoSabiranje : public Behaviour {
public:
    int PrviSabirak = 0;
    int DrugiSabirak = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;

    void GenerishiSabiranje(int opcija);  // the option chosen in the menus
    void SabiranjeNivo1();
    void SabiranjeNivo2();
    void SabiranjeNivo3();
    void SabiranjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();
};

}  // namespace zb

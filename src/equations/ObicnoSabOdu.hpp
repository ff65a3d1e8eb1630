#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Mixed addition and subtraction: "3 + 5 - 4", two addends and a subtracted number.
class ObicnoSabOdu : public Behaviour {
public:
    int PrviSabirak = 0;
    int DrugiSabirak = 0;
    int TreciStoOduzima = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;

    void GenerishiSabiranje(int opcijaSabiranja, int opcijaOduzimanja);
    void SabiranjeNivo1();
    void SabiranjeNivo2();
    void SabiranjeNivo3();
    void SabiranjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();
};

}  // namespace zb

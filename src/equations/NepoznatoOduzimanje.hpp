#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Missing subtrahend: "42 - ? =17"; the number after "=" is the drawn subtrahend, so the
// right answer is the drawn difference.
class NepoznatoOduzimanje : public Behaviour {
public:
    int Umanjilac = 0;
    int Rezultat = 0;
    int Umanjenik = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;

    void GenerishiOduzimanje(int opcija);  // the option chosen in the menus
    void OduzimanjeNivo1();
    void OduzimanjeNivo2();
    void OduzimanjeNivo3();
    void OduzimanjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();

private:
    void take(int step);
};

}  // namespace zb

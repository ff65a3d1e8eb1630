#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Comparison subtraction: a subtraction is shown and another one with the same difference is
// asked; the wrong subtractions have the difference moved by k1 or k2.
class UporedjivanjeOduzimanje : public Behaviour {
public:
    int Umanjilac = 0;
    int Umanjenik = 0;
    int Umanjilac2 = 0;
    int Umanjenik2 = 0;
    int Rezultat = 0;
    int Lazni1 = 0;
    int Lazni2 = 0;
    int fake1 = 0;
    int fake2 = 0;
    int fake3 = 0;
    int fake4 = 0;
    int fakerez1 = 0;  // not written by any step
    int fakerez2 = 0;  // not written by any step
    // While true the right subtraction is still the shown one; true between questions.
    bool Isti = true;

    void GenerishiOduzimanje(int opcija);  // the option chosen in the menus
    void OduzimanjeNivo1();
    void OduzimanjeNivo2();
    void OduzimanjeNivo3();
    void OduzimanjeNivo4();
    void PosaljiRezultat();
    bool RandomJe();
    void GenerishiDruguRazliku(int tezina);

private:
    void complete(int k1, int k2, int tezina);
};

}  // namespace zb

#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Decimal subtraction, "7 - 2.5", in single precision. The number range follows the tier
// it is given at every level, despite the name of OduzimanjeNivo1.
class DecimalniOduzimanje : public Behaviour {
public:
    float Umanjilac = 0.0f;
    float Rezultat = 0.0f;
    float Umanjenik = 0.0f;
    float Lazni1 = 0.0f;
    float Lazni2 = 0.0f;

    void GenerishiOduzimanje(int tezina);  // the tier: 0 Easy, 1 Normal, 2 Hard
    void OduzimanjeNivo1(int tezina);
    void PosaljiRezultat();  // rounds, then sends
    bool RandomJe();
};

}  // namespace zb

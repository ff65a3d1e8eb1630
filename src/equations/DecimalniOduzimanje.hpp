#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Decimal subtraction, "7 - 2.5", in single precision. The number range follows the tier
// (GeneratorJednacine::Tezina) at every level, despite the name of OduzimanjeNivo1.
class DecimalniOduzimanje : public Behaviour {
public:
    float Umanjilac = 0.0f;
    float Rezultat = 0.0f;
    float Umanjenik = 0.0f;
    float Lazni1 = 0.0f;
    float Lazni2 = 0.0f;

    void GenerishiOduzimanje();
    void OduzimanjeNivo1();
    void PosaljiRezultat();  // rounds, then sends
    bool RandomJe();
};

}  // namespace zb

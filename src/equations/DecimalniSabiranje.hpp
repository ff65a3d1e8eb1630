#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Decimal addition, "2.3 + 4.5", in single precision. The number range follows the tier
// it is given, not the addition option.
class DecimalniSabiranje : public Behaviour {
public:
    float PrviSabirak = 0.0f;
    float DrugiSabirak = 0.0f;
    float Rezultat = 0.0f;
    float Lazni1 = 0.0f;
    float Lazni2 = 0.0f;

    void GenerishiDecimalniSabiranje(int tezina);  // the tier: 0 Easy, 1 Normal, 2 Hard
    void PosaljiRezultat();
    bool RandomJe();

private:
    void easy();
    void normal();
    void hard();
    void movedFromRightOrWrong(float step);
};

}  // namespace zb

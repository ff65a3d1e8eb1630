#include "equations/ObicnoOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

void ObicnoOduzimanje::GenerishiOduzimanje() {
    switch (equations::additionStep(GeneratorJednacine::TezinaOduzimanje)) {
        case 1:
            OduzimanjeNivo1();
            break;
        case 2:
            OduzimanjeNivo2();
            break;
        case 3:
            OduzimanjeNivo3();
            break;
        default:
            OduzimanjeNivo4();
            break;
    }
    PosaljiRezultat();
}

void ObicnoOduzimanje::OduzimanjeNivo1() {
    take(1);
}
void ObicnoOduzimanje::OduzimanjeNivo2() {
    take(2);
}
void ObicnoOduzimanje::OduzimanjeNivo3() {
    take(3);
}
void ObicnoOduzimanje::OduzimanjeNivo4() {
    take(4);
}

void ObicnoOduzimanje::take(int step) {
    equations::SubtractionDraw s = equations::drawSubtraction(random(), step);
    Umanjenik = s.minuend;
    Umanjilac = s.subtrahend;
    Rezultat = s.difference;
    Lazni1 = s.wrong1;
    Lazni2 = s.wrong2;
}

void ObicnoOduzimanje::PosaljiRezultat() {
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2),
                                  equations::joined(Umanjenik, " - ", Umanjilac));
}

bool ObicnoOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb

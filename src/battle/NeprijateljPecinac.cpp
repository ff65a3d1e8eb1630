/*
 * Both deaths halt the caveman and detach it first; the timed one also passes on the old speed for
 * its return.
 */
#include "battle/NeprijateljPecinac.hpp"

namespace zb {

void NeprijateljPecinac::Umri(int) {
    Brzina = 0;
    napustiTalas();
    startSequence(SacekajIUmri());
}

void NeprijateljPecinac::Umri2(int) {
    float speed = Brzina;
    Brzina = 0;
    napustiTalas();
    startSequence(SacekajIUmri2(speed));
}

}  // namespace zb

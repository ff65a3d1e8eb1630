#include "menus/ProveraOdraslih.hpp"

#include "engine/Random.hpp"

namespace zb {

void ProveraOdraslih::novi(Random& random) {
    broj_ = random.range(10, 100);
    drzano_ = 0;
}

ProveraOdraslih::Ishod ProveraOdraslih::korak(bool drzi, double dt, const std::string& upisano) {
    if (!drzi) {
        drzano_ = 0;
        pusten_ = true;
        return Ishod::Ceka;
    }
    if (!pusten_) return Ishod::Ceka;  // a full hold counts once; the next needs a new press
    drzano_ += dt;
    if (drzano_ < kDrzanje) return Ishod::Ceka;
    pusten_ = false;
    drzano_ = 0;
    return upisano == std::to_string(broj_) ? Ishod::Prosao : Ishod::PogresanBroj;
}

}  // namespace zb

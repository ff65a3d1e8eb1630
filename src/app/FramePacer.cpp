#include "app/FramePacer.hpp"

#include <algorithm>
#include <cmath>

namespace zb {

int FramePacer::steps(double real) const {
    if (!slow()) return 1;
    // Only the steps that are due: an early wake (a tap) runs one, a late one no more than
    // a still wake holds, so a stall never makes the game race to catch up.
    int due = static_cast<int>(std::lround(real / kStep));
    return std::clamp(due, 1, kStepsPerStillWake);
}

double FramePacer::untilCap(double real, int cap) {
    if (cap <= 0) return 0.0;
    return std::max(0.0, 1.0 / cap - real);
}

double FramePacer::stepped(int steps, bool drew) {
    still_ = drew ? 0 : std::min(still_ + steps, kStillFramesBeforeSlow);
    return slow() ? kStepsPerStillWake * kStep : kStep;
}

}  // namespace zb

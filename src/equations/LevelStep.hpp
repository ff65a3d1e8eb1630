#pragma once

namespace zb::equations {

// Runs level step 1 to 4 of a generator (3 at most when `fourth` is null).
template <class Generator>
void runLevelStep(int step, Generator& g, void (Generator::*first)(), void (Generator::*second)(),
                  void (Generator::*third)(), void (Generator::*fourth)() = nullptr) {
    if (step == 1)
        (g.*first)();
    else if (step == 2)
        (g.*second)();
    else if (step == 3 || !fourth)
        (g.*third)();
    else
        (g.*fourth)();
}

}  // namespace zb::equations

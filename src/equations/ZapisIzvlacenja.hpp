#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Random.hpp"
#include "foundation/Greske.hpp"

namespace zb {

// The integer draws a generator made for one question, and the same draws given back: a kept
// question is asked again by running its generator with the draws that made its numbers held
// and the others drawn afresh.
class ZapisIzvlacenja : public Random::Tap {
public:
    using Izvlacenje = Greske::Izvlacenje;

    // Keeps every draw of `random` from now on, until `stani`.
    void snimaj(Random& random);
    // Answers draw i with zapis[i] where drzi[i] is set and the bounds asked are the same;
    // every other draw is fresh. Until `stani`.
    void vodi(Random& random, const std::vector<Izvlacenje>& zapis, const std::vector<bool>& drzi);
    void stani();
    bool radi() const { return random_ != nullptr; }
    const std::vector<Izvlacenje>& zapis() const { return zapis_; }

    std::optional<int> steer(int a, int b) override;
    void drawn(int a, int b, int value) override;

private:
    Random* random_ = nullptr;
    bool snima_ = false;
    std::vector<Izvlacenje> zapis_;
    const std::vector<Izvlacenje>* vodic_ = nullptr;
    const std::vector<bool>* drzi_ = nullptr;
    std::size_t sledeci_ = 0;
};

}  // namespace zb

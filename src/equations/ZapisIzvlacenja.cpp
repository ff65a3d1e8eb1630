#include "equations/ZapisIzvlacenja.hpp"

namespace zb {

void ZapisIzvlacenja::snimaj(Random& random) {
    stani();
    random_ = &random;
    snima_ = true;
    zapis_.clear();
    random.setTap(this);
}

void ZapisIzvlacenja::vodi(Random& random, const std::vector<Izvlacenje>& zapis,
                           const std::vector<bool>& drzi) {
    // Only pointers to both vectors are kept, so the caller must keep them alive and unchanged
    // until `stani`.
    stani();
    random_ = &random;
    vodic_ = &zapis;
    drzi_ = &drzi;
    sledeci_ = 0;
    random.setTap(this);
}

void ZapisIzvlacenja::stani() {
    // A tap that someone else has set since is left in place. The recorded draws also stay
    // readable after stopping.
    if (random_ && random_->tap() == this) random_->setTap(nullptr);
    random_ = nullptr;
    snima_ = false;
    vodic_ = nullptr;
    drzi_ = nullptr;
}

std::optional<int> ZapisIzvlacenja::steer(int a, int b) {
    if (!vodic_ || !drzi_) return std::nullopt;
    std::size_t i = sledeci_;
    if (i >= vodic_->size() || i >= drzi_->size() || !(*drzi_)[i]) return std::nullopt;
    const Izvlacenje& d = (*vodic_)[i];
    if (d.a != a || d.b != b) return std::nullopt;
    return d.v;
}

void ZapisIzvlacenja::drawn(int a, int b, int value) {
    // Counts held and fresh draws alike, so the position keeps matching the recorded order;
    // `steer` itself does not advance it.
    ++sledeci_;
    if (snima_) zapis_.push_back({a, b, value});
}

}  // namespace zb

/*
 * Draws integers and reals from one Mersenne Twister engine, with a value queued for that kind
 * taking the place of a fresh draw. Integer draws pass through the tap, which may answer before
 * the queue is looked at and is then told the result; real draws bypass it.
 */
#include "engine/Random.hpp"

namespace zb {

void Random::seed(std::uint64_t seed) { engine_.seed(seed); }

void Random::clearQueue() {
    queuedInts_.clear();
    queuedReals_.clear();
}

int Random::range(int a, int b) {
    std::optional<int> steered = tap_ ? tap_->steer(a, b) : std::nullopt;
    // A steered draw leaves both the queue and the engine untouched.
    int v = steered ? *steered : drawInt(a, b);
    if (tap_) tap_->drawn(a, b, v);
    return v;
}

int Random::drawInt(int a, int b) {
    if (!queuedInts_.empty()) {
        int v = queuedInts_.front();
        queuedInts_.pop_front();
        return v;
    }
    if (b <= a) return a;
    // The distribution includes its upper bound, hence b - 1: range(3, 6) gives 3, 4 or 5.
    std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::range(float a, float b) {
    if (!queuedReals_.empty()) {
        float v = queuedReals_.front();
        queuedReals_.pop_front();
        return v;
    }
    if (b <= a) return a;
    // Inclusive of b: draw on a fine integer grid that reaches both ends.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    return a + (b - a) * (static_cast<float>(dist(engine_)) / static_cast<float>(steps));
}

}  // namespace zb

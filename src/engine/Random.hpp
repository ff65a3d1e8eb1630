#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace zb {

// The game's one source of random draws. Tests queue exact values to replay a case.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed);

    // Integer from a to b-1; a when a == b; the first bound when the bounds are crossed.
    int range(int a, int b);
    // Real from a to b inclusive.
    float range(float a, float b);

    // Queued values are returned, in order, by the next draws of their kind.
    void queue(int value) { queuedInts_.push_back(value); }
    void queueReal(float value) { queuedReals_.push_back(value); }
    size_t queuedCount() const { return queuedInts_.size() + queuedReals_.size(); }
    void clearQueue();

private:
    std::mt19937_64 engine_;
    std::deque<int> queuedInts_;
    std::deque<float> queuedReals_;
};

}  // namespace zb

#pragma once
#include <cstdint>
#include <deque>
#include <optional>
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

    // Sees every integer draw while set, and may answer one itself: a draw recorded or
    // replayed. Only one is set at a time; null takes it away.
    class Tap {
    public:
        virtual ~Tap() = default;
        // The value this draw gives instead of a fresh one, or nullopt to draw as usual.
        virtual std::optional<int> steer(int a, int b) = 0;
        // What the draw gave, steered or not.
        virtual void drawn(int a, int b, int value) = 0;
    };
    void setTap(Tap* tap) { tap_ = tap; }
    Tap* tap() const { return tap_; }

private:
    int drawInt(int a, int b);

    Tap* tap_ = nullptr;
    std::mt19937_64 engine_;
    std::deque<int> queuedInts_;
    std::deque<float> queuedReals_;
};

}  // namespace zb

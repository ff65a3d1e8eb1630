#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace zb {

// Mono 16-bit samples written by one thread (speech being made) and read by another (the
// audio device), so a voice plays while the rest of it is still being made.
class PcmStream {
public:
    explicit PcmStream(int rate) : rate_(rate) {}
    int rate() const { return rate_; }

    // Appends samples; beyond kMaxSamples they are dropped (nothing reads them).
    void write(const std::int16_t* samples, size_t count);
    // Takes up to `count` samples; returns how many there were.
    size_t read(std::int16_t* out, size_t count);
    // No more samples will come.
    void finish() { finished_ = true; }
    // Whoever writes stops at the next chance, and whoever reads gets nothing more.
    void cancel();
    bool cancelled() const { return cancelled_; }
    // Finished and read to the end, or cancelled.
    bool done() const;
    size_t written() const { return written_; }

    static constexpr size_t kMaxSamples = 22050 * 30;  // half a minute at the speech rate

private:
    int rate_;
    mutable std::mutex mutex_;
    std::deque<std::int16_t> samples_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<size_t> written_{0};
};

}  // namespace zb

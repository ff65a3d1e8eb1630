/*
 * Passes samples from a writer to a reader through a queue guarded by one mutex, while atomic
 * flags carry finish and cancel. Neither side waits for samples or room: read may return 0 before
 * the end, so done tells when to stop.
 */
#include "engine/PcmStream.hpp"

namespace zb {

void PcmStream::write(const std::int16_t* samples, size_t count) {
    if (cancelled_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // With 661000 samples queued, a write of 1000 keeps the first 500.
    size_t room = kMaxSamples > samples_.size() ? kMaxSamples - samples_.size() : 0;
    if (count > room) count = room;
    samples_.insert(samples_.end(), samples, samples + count);
    written_ += count;
}

size_t PcmStream::read(std::int16_t* out, size_t count) {
    if (cancelled_) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = count < samples_.size() ? count : samples_.size();
    for (size_t i = 0; i < n; ++i) out[i] = samples_[i];
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

void PcmStream::cancel() {
    cancelled_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    samples_.clear();
}

bool PcmStream::done() const {
    if (cancelled_) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_ && samples_.empty();
}

}  // namespace zb

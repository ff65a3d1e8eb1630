/*
 * Logs play, stop and volume events instead of making sound, each with the source's owner, clip
 * path, volume and the clock's time, which is 0 without a clock. A separate set of sources answers
 * whether something is playing, so clearing the log does not change that answer.
 */
#include "engine/RecordingAudioDevice.hpp"

#include "engine/AudioSource.hpp"

namespace zb {

void RecordingAudioDevice::record(Kind kind, const AudioSource& source) {
    events_.push_back({kind, source.owner(), source.clip ? source.clip->path : "", source.volume(),
                       clock_ ? clock_() : 0.0});
    // The oldest half goes in one step, so 50001 events become 25001 and a long run stays bounded.
    if (events_.size() > 50000) events_.erase(events_.begin(), events_.begin() + 25000);
}

void RecordingAudioDevice::play(AudioSource& source) {
    playing_.insert(&source);
    record(Kind::Play, source);
}

void RecordingAudioDevice::stop(AudioSource& source) {
    playing_.erase(&source);
    record(Kind::Stop, source);
}

void RecordingAudioDevice::volumeChanged(AudioSource& source) { record(Kind::Volume, source); }

bool RecordingAudioDevice::isPlaying(const AudioSource& source) const {
    // Looping sources play until stopped; one-shots are taken as finished at once.
    return playing_.count(&source) > 0 && source.loop;
}

void RecordingAudioDevice::playStream(std::shared_ptr<PcmStream> stream) {
    stream_ = std::move(stream);
    ++streams_;
}

// Drops the pointer without logging a Stop.
void RecordingAudioDevice::forget(AudioSource& source) { playing_.erase(&source); }

std::vector<RecordingAudioDevice::Event> RecordingAudioDevice::plays() const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.kind == Kind::Play) out.push_back(e);
    return out;
}

}  // namespace zb

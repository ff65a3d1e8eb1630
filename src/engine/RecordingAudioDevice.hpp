#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioDevice.hpp"

namespace zb {

// Remembers what was played, so tests and headless runs can check the sounds.
class RecordingAudioDevice : public AudioDevice {
public:
    enum class Kind { Play, Stop, Volume };
    struct Event {
        Kind kind;
        std::string owner;  // object name of the source
        std::string clip;   // resource path of its clip
        float volume;
        double time;
    };

    explicit RecordingAudioDevice(std::function<double()> clock = {}) : clock_(std::move(clock)) {}
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void volumeChanged(AudioSource& source) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(AudioSource& source) override;
    // Streams are only counted; their samples are left to the one who made them.
    void playStream(std::shared_ptr<PcmStream> stream) override;
    void stopStream() override { stream_.reset(); }
    int streamsPlayed() const { return streams_; }

    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> plays() const;
    void clear() { events_.clear(); }

private:
    void record(Kind kind, const AudioSource& source);

    std::function<double()> clock_;
    std::vector<Event> events_;
    std::set<const AudioSource*> playing_;
    std::shared_ptr<PcmStream> stream_;
    int streams_ = 0;
};

}  // namespace zb

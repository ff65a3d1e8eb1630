#pragma once
#include <map>
#include <string>

#include "engine/AudioDevice.hpp"

struct Mix_Chunk;

namespace zb {

class Log;

// Plays audio sources through SDL_mixer: each playing source holds one mixer channel, so
// a scene's music can be muted and unmuted without restarting it.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the audio device; ok() is false when there is none (then nothing plays).
    explicit SdlAudioDevice(Log& log);
    ~SdlAudioDevice() override;
    bool ok() const { return open_; }

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void volumeChanged(AudioSource& source) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(AudioSource& source) override;

private:
    Mix_Chunk* chunk(const std::string& file);

    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<const AudioSource*, Playing> playing_;
};

}  // namespace zb

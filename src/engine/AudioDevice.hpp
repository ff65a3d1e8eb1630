#pragma once

namespace zb {

class AudioSource;

// Plays audio sources. The SDL_mixer device is the real one; tests record instead.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(AudioSource& source) = 0;  // from the start; restarts a playing source
    virtual void stop(AudioSource& source) = 0;
    virtual void volumeChanged(AudioSource& source) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    virtual void forget(AudioSource& source) = 0;  // the source is going away
};

}  // namespace zb

#pragma once
#include <memory>

namespace zb {

class AudioSource;
class PcmStream;

// Plays audio sources. The SDL_mixer device is the real one; tests record instead.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(AudioSource& source) = 0;  // from the start; restarts a playing source
    virtual void stop(AudioSource& source) = 0;
    virtual void volumeChanged(AudioSource& source) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    virtual void forget(AudioSource& source) = 0;  // the source is going away
    // A voice still being made (speech): mixed over everything else from its first samples
    // until it is done or another takes its place. A device without the path drops it.
    virtual void playStream(std::shared_ptr<PcmStream> stream) { (void)stream; }
    virtual void stopStream() {}
};

}  // namespace zb

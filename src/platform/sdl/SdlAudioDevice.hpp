#pragma once
#include <map>
#include <memory>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioDevice.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zb {

class Log;

// Plays audio sources through SDL_mixer: each playing source holds one mixer channel, so
// a scene's music can be muted and unmuted without restarting it. Music (AudioSource::music)
// is streamed from its file, one tune at a time: decoded whole it would hold megabytes.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the audio device, or with `later` waits for open(): opening can take a good part of
    // a launch, so the window shows first. ok() is false when there is none (nothing plays).
    explicit SdlAudioDevice(Log& log, bool later = false);
    ~SdlAudioDevice() override;
    bool ok() const { return open_; }
    // Opens the device and starts what was asked to play before.
    void open();
    // The window shows its first frame: open now if something waits, else at the first sound,
    // so a screen that plays nothing keeps no audio thread busy.
    void windowShown();

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void volumeChanged(AudioSource& source) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(AudioSource& source) override;
    void playStream(std::shared_ptr<PcmStream> stream) override;
    void stopStream() override;

private:
    Mix_Chunk* chunk(const std::string& file);
    // After the mixer, on the audio thread: adds the stream's samples to the buffer.
    static void mixStream(void* self, unsigned char* buffer, int bytes);
    void mixStream(unsigned char* buffer, int bytes);
    void playMusic(AudioSource& source);
    void stopMusic();

    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<const AudioSource*, Playing> playing_;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    const AudioSource* musicSource_ = nullptr;  // the source the tune plays for
    bool opened_ = false;                 // open() has run, whatever came of it
    bool openOnPlay_ = false;
    std::vector<AudioSource*> waiting_;   // asked to play before the device was open
    std::mutex streamMutex_;
    std::shared_ptr<PcmStream> stream_;  // the voice being made and played
    int deviceRate_ = 22050;
    int deviceChannels_ = 2;
    double streamStep_ = 1.0;  // stream samples per device frame
    double streamPhase_ = 0;
    std::vector<std::int16_t> streamBuffer_;
};

}  // namespace zb

#pragma once
#include <string>

#include "engine/Resources.hpp"

namespace zb {

class AudioDevice;

// A sound an object can play: an effect, a voice clip or a scene's music.
class AudioSource {
public:
    AudioSource(AudioDevice* device, std::string owner) : device_(device), owner_(std::move(owner)) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AssetRef clip;
    bool loop = false;
    bool music = false;         // streamed, one at a time
    bool playOnEnable = false;  // starts by itself when its object becomes active

    void play();
    void stop();
    void setVolume(float volume);
    float volume() const { return volume_; }
    bool isPlaying() const;
    const std::string& owner() const { return owner_; }

private:
    AudioDevice* device_;
    std::string owner_;
    float volume_ = 1.0f;
};

}  // namespace zb

/*
 * Forwards playback to the device given at construction; without a device the calls do nothing,
 * though the volume is still clamped and stored.
 */
#include "engine/AudioSource.hpp"

#include "engine/AudioDevice.hpp"

namespace zb {

AudioSource::~AudioSource() {
    // The device is called even here, so it must outlive the source.
    if (device_) device_->forget(*this);
}

void AudioSource::play() {
    if (device_) device_->play(*this);
}

void AudioSource::stop() {
    if (device_) device_->stop(*this);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (device_) device_->volumeChanged(*this);
}

bool AudioSource::isPlaying() const { return device_ && device_->isPlaying(*this); }

}  // namespace zb

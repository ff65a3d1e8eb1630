/*
 * Keeps a playback state for each named clip, moves the playing ones forward in advance() and
 * blends them all in pose(). Time is stored as a fraction of the clip's length.
 */
#include "engine/LegacyAnimation.hpp"

namespace zb {

void LegacyAnimation::add(Clip clip) {
    std::string name = clip.name;
    // Adding a name again swaps only the clip; speed, time, layer and playing flag stay.
    clips_[name].clip = std::move(clip);
}

LegacyAnimation::ClipState* LegacyAnimation::state(const std::string& name) {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool LegacyAnimation::play(const std::string& name) {
    auto* s = state(name);
    if (!s) return false;
    for (auto& [other, st] : clips_)
        if (other != name && st.layer == s->layer) st.playing = false;
    s->playing = true;
    return true;
}

void LegacyAnimation::stop(const std::string& name) {
    if (auto* s = state(name)) s->playing = false;
}

bool LegacyAnimation::isPlaying(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.playing;
}

void LegacyAnimation::advance(float dt) {
    for (auto& [name, s] : clips_) {
        if (!s.playing) continue;
        float duration = s.clip.duration > 0 ? s.clip.duration : 1.0f;
        // With a duration of 2, speed 1 and dt 0.5 this adds 0.25. play() does not rewind, so a
        // finished clip needs its normalizedTime reset to run again.
        s.normalizedTime += dt * s.speed / duration;
        if (s.clip.loop) continue;
        if (s.normalizedTime >= 1.0f && s.speed >= 0) {
            s.normalizedTime = 1.0f;
            s.playing = false;
        } else if (s.normalizedTime <= 0.0f && s.speed < 0) {
            s.normalizedTime = 0.0f;
            s.playing = false;
        }
    }
}

Pose LegacyAnimation::pose() const {
    Pose pose;
    for (const auto& [name, s] : clips_) {
        float duration = s.clip.duration > 0 ? s.clip.duration : 1.0f;
        // Stopped clips contribute too, in name order.
        pose.combine(s.clip.sample(s.normalizedTime * duration));
    }
    return pose;
}

}  // namespace zb

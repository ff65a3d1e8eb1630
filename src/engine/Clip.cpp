/*
 * Evaluates keyframed clips into poses and merges poses. Clip::sample wraps and quantises the
 * time, reads each track through valueAt, and folds the value into a neutral pose: offsets and
 * rotation add, scales and alpha multiply, frame and glow overwrite.
 */
#include "engine/Clip.hpp"

#include <cmath>

namespace zb {

void Pose::combine(const Pose& o) {
    offset = offset + o.offset;
    scale = {scale.x * o.scale.x, scale.y * o.scale.y};
    rotation += o.rotation;
    alpha *= o.alpha;
    if (o.frame >= 0) frame = o.frame;
    // The glow with the higher alpha wins whole; colours are not mixed, and a tie keeps the
    // present one.
    if (o.glow.a > glow.a) glow = o.glow;
}

Clip& Clip::track(Channel channel, std::vector<Key> keys) {
    tracks.push_back({channel, std::move(keys)});
    return *this;
}

namespace {

// Keys must be in ascending time order; outside their range the first or last value holds. With
// Smooth keys 0 at time 0 and 10 at time 1, t = 0.25 gives u = 0.15625 and the value 1.5625.
float valueAt(const std::vector<Clip::Key>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        float u = span > 0 ? (t - a.time) / span : 1.0f;
        switch (b.ease) {
            case Clip::Ease::Linear: break;
            case Clip::Ease::Smooth: u = u * u * (3.0f - 2.0f * u); break;
            case Clip::Ease::Step: u = u < 1.0f ? 0.0f : 1.0f; break;
        }
        return a.value + (b.value - a.value) * u;
    }
    return keys.back().value;
}

}  // namespace

Pose Clip::sample(float time) const {
    float t = time;
    if (loop && duration > 0) {
        t = std::fmod(time, duration);
        // fmod keeps the sign of time: with duration 1, -0.25 stays -0.25 and becomes 0.75 here.
        if (t < 0) t += duration;
    }
    // Rounds down to the start of a pose step: at 10 poses a second, 0.37 becomes 0.3.
    if (posesPerSecond > 0) t = std::floor(t * posesPerSecond) / posesPerSecond;
    Pose pose;
    for (const auto& tr : tracks) {
        float v = valueAt(tr.keys, t);
        switch (tr.channel) {
            case Channel::OffsetX: pose.offset.x += v; break;
            case Channel::OffsetY: pose.offset.y += v; break;
            case Channel::ScaleX: pose.scale.x *= v; break;
            case Channel::ScaleY: pose.scale.y *= v; break;
            case Channel::Scale:
                pose.scale.x *= v;
                pose.scale.y *= v;
                break;
            case Channel::Rotation: pose.rotation += v; break;
            case Channel::Alpha: pose.alpha *= v; break;
            case Channel::Frame: pose.frame = static_cast<int>(v); break;
            case Channel::Glow: {
                float a = v < 0 ? 0 : (v > 1 ? 1 : v);
                pose.glow = glowColor;
                pose.glow.a = static_cast<std::uint8_t>(a * glowColor.a);
                break;
            }
        }
    }
    return pose;
}

}  // namespace zb

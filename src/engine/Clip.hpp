#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace zb {

// How an animation moves an object for drawing; combined over the hierarchy and all clips.
struct Pose {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0.0f;  // degrees, counter-clockwise
    float alpha = 1.0f;
    int frame = -1;         // sprite frame, -1 = unchanged
    Color glow{0, 0, 0, 0}; // extra light drawn over the object

    void combine(const Pose& o);
};

// A procedural clip: keyframed tracks of pose channels.
struct Clip {
    enum class Channel { OffsetX, OffsetY, ScaleX, ScaleY, Scale, Rotation, Alpha, Frame, Glow };
    enum class Ease { Linear, Smooth, Step };

    struct Key {
        float time;
        float value;
        Ease ease = Ease::Smooth;  // easing from the previous key to this one
    };
    struct Track {
        Channel channel;
        std::vector<Key> keys;
    };

    std::string name;
    float duration = 1.0f;
    bool loop = false;
    Color glowColor{255, 240, 120, 255};
    std::vector<Track> tracks;
    // Poses a second, for a slow ornament (a glow that breathes): its frames change only this
    // often, so a still screen is drawn that often instead of every frame. 0: continuous.
    float posesPerSecond = 0;

    Clip& track(Channel channel, std::vector<Key> keys);
    Pose sample(float time) const;  // time in seconds, wrapped when looping
};

}  // namespace zb

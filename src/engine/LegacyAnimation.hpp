#pragma once
#include <map>
#include <string>

#include "engine/Clip.hpp"

namespace zb {

// Clips played by name, each with its own speed, normalized time and layer. A clip that
// reaches either end stops there and keeps that pose.
class LegacyAnimation {
public:
    struct ClipState {
        Clip clip;
        float speed = 1.0f;
        float normalizedTime = 0.0f;
        int layer = 0;
        bool playing = false;
    };

    void add(Clip clip);
    ClipState* state(const std::string& name);
    bool has(const std::string& name) const { return clips_.count(name) > 0; }
    // Plays from the clip's current position; other clips of the same layer stop.
    bool play(const std::string& name);
    void stop(const std::string& name);
    bool isPlaying(const std::string& name) const;

    void advance(float dt);
    Pose pose() const;

private:
    std::map<std::string, ClipState> clips_;
};

}  // namespace zb

#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace zb {

// What the player did during one frame. Screen points are pixels, origin at the top left.
struct Input {
    bool touchBegan = false;
    bool touchEnded = false;
    bool touchHeld = false;
    Vec2 touchPoint;
    float pointerDeltaX = 0.0f;
    bool backReleased = false;
    std::vector<std::string> keysReleased;
    std::string typedText;

    bool keyReleased(const std::string& key) const {
        return std::find(keysReleased.begin(), keysReleased.end(), key) != keysReleased.end();
    }
    // The back release of this frame for the one screen that acts on it: later readers in the
    // same frame see none.
    bool takeBackReleased() {
        bool released = backReleased;
        backReleased = false;
        return released;
    }
    // Clears what lasts one frame; a held touch stays held.
    void nextFrame() {
        touchBegan = touchEnded = backReleased = false;
        pointerDeltaX = 0.0f;
        keysReleased.clear();
        typedText.clear();
    }
};

}  // namespace zb

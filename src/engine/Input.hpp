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
    float scrollPixels = 0.0f;  // mouse wheel this frame, as a sideways drag of that many pixels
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
    // A tap the keyboard stands in for: the touch begins at `point` next frame and ends the
    // frame after, so every screen sees it exactly as a finger's. Ignored while a finger is down.
    void queueTap(Vec2 point) {
        if (!touchHeld && !tapPending_ && !tapEnding_) {
            tapPending_ = true;
            tapPoint_ = point;
        }
    }
    bool tapQueued() const { return tapPending_ || tapEnding_; }
    // Clears what lasts one frame; a held touch stays held.
    void nextFrame() {
        touchBegan = touchEnded = backReleased = false;
        pointerDeltaX = 0.0f;
        scrollPixels = 0.0f;
        keysReleased.clear();
        typedText.clear();
        if (tapEnding_) {
            tapEnding_ = false;
            touchEnded = true;
            touchHeld = false;
            touchPoint = tapPoint_;
        } else if (tapPending_) {
            tapPending_ = false;
            tapEnding_ = true;
            touchBegan = touchHeld = true;
            touchPoint = tapPoint_;
        }
    }

private:
    bool tapPending_ = false;
    bool tapEnding_ = false;
    Vec2 tapPoint_;
};

}  // namespace zb

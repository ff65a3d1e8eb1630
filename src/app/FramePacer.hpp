#pragma once

namespace zb {

// When the window loop wakes and how many logic steps it runs then. Logic always steps at
// 60 Hz of game time. While the screen stands still (nothing drawn for half a second) the
// loop wakes only every third step and runs the steps it missed before drawing once, so a
// still screen costs about a third; anything drawn goes back to one step a wake, and a tap or
// a key wakes the loop at once whatever the pace.
class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kStillFramesBeforeSlow = 30;
    static constexpr int kStepsPerStillWake = 3;

    // Steps to run on a wake `real` seconds after the last one.
    int steps(double real) const;
    // After those steps: whether the last one drew. Returns the seconds until the next wake
    // is due, measured from this wake.
    double stepped(int steps, bool drew);
    bool slow() const { return still_ >= kStillFramesBeforeSlow; }
    // Seconds a wake that comes `real` seconds after the last one must still wait under a cap
    // of `cap` frames a second (0 = no cap): input may wake the loop, but never faster.
    static double untilCap(double real, int cap);

private:
    int still_ = 0;  // steps in a row that drew nothing
};

}  // namespace zb

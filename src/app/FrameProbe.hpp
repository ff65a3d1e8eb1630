#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace zb {

class Log;

// Times each window frame by its parts, so a stall can be told from a slow machine: with a
// file, one line a frame; without one, only a log line for each frame over kSlowMs.
class FrameProbe {
public:
    static constexpr double kSlowMs = 50.0;

    struct Parts {
        double stepMs = 0;     // the world's logic, scene loads included
        double drawMs = 0;     // building and drawing the frame, rasterising included
        double rasterMs = 0;   // of drawMs: rasterising pictures the frame waited for
        double presentMs = 0;  // handing the frame to the screen
        int scene = 0;
        bool sceneLoaded = false;
        bool clouds = false;   // the cloud transition is on screen
        bool covered = false;  // closed over the whole screen
        bool drew = false;
        std::string biggest{};  // the biggest picture rasterised, "file WxH"
    };

    explicit FrameProbe(Log& log) : log_(log) {}
    ~FrameProbe();
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;

    // Opens the per-frame file; false when it cannot be made (logged).
    bool open(const std::string& path);
    // Whether frames go to a file (the parts only a file shows need not be gathered otherwise).
    bool writing() const { return file_ != nullptr; }
    // Called as a frame begins.
    void begin();
    void end(const Parts& parts);
    // A line such as "tap SettingsDugme" between the frames, to find what a frame followed.
    void mark(const std::string& what);

    // Why a frame took long, in a few words.
    static std::string cause(const Parts& parts);

private:
    double sinceStartMs(std::chrono::steady_clock::time_point t) const;

    Log& log_;
    std::FILE* file_ = nullptr;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point frameStart_ = start_;
    long long frame_ = 0;
};

}  // namespace zb

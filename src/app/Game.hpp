#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/FramePacer.hpp"
#include "app/FrameProbe.hpp"
#include "app/Options.hpp"
#include "engine/AudioDevice.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "platform/sdl/BrowserLauncher.hpp"
#include "platform/sdl/SdlPlatform.hpp"

namespace zb {

class Profiles;
class RecordingAudioDevice;
class SdlAudioDevice;

// The desktop has no host activity: its calls are written to the log, and nothing answers.
class LoggingHost : public HostActivity {
public:
    explicit LoggingHost(Log& log) : log_(log) {}
    void call(const std::string& method, const std::string& argument) override {
        log_.info("host call " + method + " " + argument);
    }

private:
    Log& log_;
};

// Owns everything a running game needs and runs its frames.
class Game {
public:
    static constexpr double kFixedStep = FramePacer::kStep;

    Game(const Options& options, const std::string& argv0);
    ~Game();

    // Opens the data folder, store, window or surface and loads the first scene.
    bool start(std::string& error);

    // One frame: input already in world().input(); steps the world, then draws when asked.
    // Returns whether anything was drawn.
    bool frame(double dt, double realDt, bool draw);
    // The window loop at the real clock until the window closes or the game quits.
    int runWindow();
    // One frame for a script: the fixed step headless, or with --real-time the next frame of
    // the window at the real clock, drawn and shown as the window loop does.
    void scriptFrame();
    // A line in the frame log between frames (what a script did), when there is one.
    void markFrame(const std::string& what) { probe_.mark(what); }
    // Draws the current frame and writes it as PNG.
    bool screenshot(const std::string& path);

    // After the first frame is on screen: logs the time since start and opens audio.
    void firstFrameShown();
    void goToBackground();
    void comeBack();
    void quit();

    World& world() { return *world_; }
    Log& log() { return log_; }
    PreferenceStore& prefs() { return *prefs_; }
    Profiles& profiles() { return *profiles_; }
    Random& random() { return random_; }
    SdlPlatform& platform() { return *platform_; }
    RecordingAudioDevice* recordingAudio() { return recording_; }
    const Options& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    void syncScreenSize();
    std::string menuPlanFile() const;
    void prefetchMenu();
    // Steps the world `steps` times over `real` seconds, then draws and shows the frame, timed
    // by the probe. Returns whether anything was drawn.
    bool showFrame(double real, int steps);
    // Whether the world waits this frame: a covering transition is up and the next scene's
    // pictures are still being made behind it, for at most kMaxHoldSeconds.
    bool holdUnderCover(double real);
    static constexpr double kMaxHoldSeconds = 2.5;
    // The spill folder of pictures (PictureLoader::make) is cut back to this at each launch.
    static constexpr unsigned long long kSpillKeepBytes = 192ull << 20;
    static constexpr int kTrimAfterFrames = 90;

    Options options_;
    std::string argv0_;
    std::string dataDir_;
    Log log_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Profiles> profiles_;  // routes prefs_'s child keys
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AudioDevice> audio_;
    RecordingAudioDevice* recording_ = nullptr;
    SdlAudioDevice* sdlAudio_ = nullptr;
    std::unique_ptr<LoggingHost> host_;
    std::unique_ptr<SpeechDevice> speech_;  // after the world, before the audio it plays on
    BrowserLauncher browser_{log_};
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<World> world_;
    bool quitDone_ = false;
    FrameProbe probe_{log_};
    bool firstShown_ = false;
    int framesInScene_ = 0;  // frames since the scene last changed, for trimming the heap
    double scriptLast_ = -1;
    double heldSeconds_ = 0;  // real-time scripts: when the last frame began
    std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
};

}  // namespace zb

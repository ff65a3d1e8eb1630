#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/DateTime.hpp"
#include "engine/HostActivity.hpp"
#include "engine/SpeechDevice.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Scheduler.hpp"

namespace zb {

class AudioDevice;
class Log;
class PreferenceStore;
class Random;
class Resources;

// Services the world hands to behaviours; the app owns them.
struct Services {
    PreferenceStore& prefs;
    Random& random;
    Log& log;
    AudioDevice& audio;
    Resources& resources;
};

// The object registry, the frame loop and scene loading.
class World {
public:
    using SceneBuilder = std::function<void(World&, int scene)>;

    explicit World(Services services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    PreferenceStore& prefs() const { return services_.prefs; }
    Random& random() const { return services_.random; }
    Log& log() const { return services_.log; }
    AudioDevice& audio() const { return services_.audio; }
    Resources& resources() const { return services_.resources; }
    Scheduler& scheduler() { return scheduler_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    // Which touch the primary pointer is on: each touch begin counts one up, so a behaviour can
    // tell the touch it saw begin from a later one.
    std::uint64_t touchNumber() const { return touchNumber_; }
    // The farthest the pointer has gone, in pixels, from where the current touch began.
    float touchTravel() const { return touchTravel_; }

    // Objects.
    GameObject& create(const std::string& name, GameObject* parent = nullptr);
    void destroy(GameObject& object);  // at the end of the frame, with its children
    // The active object of that name, or null; several active ones: the first created.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findAll(std::string_view name, bool includeInactive = false) const;
    bool send(std::string_view target, const std::string& message, const Value& value = {},
              bool optional = false);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Places in objects() of the active objects that draw something (a sprite or a label), in
    // that order. A still scene then walks only what it shows.
    const std::vector<size_t>& activeDrawn() const;

    // Scenes. Loading takes effect at the end of the current frame (or at once between frames).
    void setSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    void loadScene(int scene);
    void loadSceneNow(int scene);
    int scene() const { return scene_; }
    int pendingScene() const { return pendingScene_; }

    // Time.
    double time() const { return time_; }
    double deltaTime() const { return delta_; }
    double realTime() const { return realTime_; }
    long long frameCount() const { return frame_; }

    // One frame: starts, per-frame work, due sequences, animation, then the end-of-frame
    // commit of destructions, scene load and preferences.
    void step(double dt, double realDt);
    void step(double dt) { step(dt, dt); }

    // The wall clock (ticks, see DateTime) and the host activity; both can be replaced.
    std::int64_t wallClock() const { return wallClock_ ? wallClock_() : DateTime::nowUtcTicks(); }
    void setWallClock(std::function<std::int64_t()> clock) { wallClock_ = std::move(clock); }
    HostActivity& host() const { return *host_; }
    void setHost(HostActivity* host) { host_ = host ? host : &noHost_; }
    // What says questions aloud; silent unless the app gives one.
    SpeechDevice& speech() const { return *speech_; }
    void setSpeech(SpeechDevice* speech) { speech_ = speech ? speech : &noSpeech_; }
    // Opens an address in the system's browser. Without an opener (tests, headless runs) the
    // address is only logged, so a test can see what would have been opened. The opener says
    // whether it could start; `progress`, when given, tells later whether the browser came up.
    enum class UrlOpening { Pending, Opened, Failed };
    void setUrlOpener(std::function<bool(const std::string&)> opener,
                      std::function<UrlOpening()> progress = {}) {
        urlOpener_ = std::move(opener);
        urlProgress_ = std::move(progress);
    }
    bool openUrl(const std::string& url);
    // How the last openUrl went, as far as is known yet.
    UrlOpening urlOpening() const;

    // Frames per second the game asks for; 0 = the platform's own rate. The app treats it as
    // a cap: it never runs faster, and with vsync the display's rate rules.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps < 0 ? 0 : fps; }

    // Text fields: the one on `object` takes the focus (null: none has it).
    void focusTextField(GameObject* object);
    GameObject* focusedTextField() const;

    // Drawing the screen into a PNG at `scale` times its pixels, and the folder the game keeps
    // its files in; the app provides both (tests may leave them out).
    using ScreenCapture = std::function<bool(const std::string& path, int scale)>;
    void setScreenCapture(ScreenCapture capture) { capture_ = std::move(capture); }
    bool captureScreen(const std::string& path, int scale) const { return capture_ && capture_(path, scale); }
    void setDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    // Hands a file to the user as a download where the platform has one (the browser); false
    // when it has not or the download could not start.
    void setDownloader(std::function<bool(const std::string&, const std::string&)> downloader) {
        downloader_ = std::move(downloader);
    }
    bool canDownload() const { return static_cast<bool>(downloader_); }
    bool download(const std::string& name, const std::string& bytes) const {
        return downloader_ && downloader_(name, bytes);
    }
    const std::string& dataFolder() const { return dataFolder_; }

    // A transition covers the whole screen (the closed clouds): what lies under it need not be
    // drawn yet, so its pictures may be prepared while the screen shows the cover.
    void setCovered(bool covered) { covered_ = covered; }
    bool covered() const { return covered_; }

    // Application moments.
    void applicationPaused(bool paused);
    void applicationQuit();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The front-most active object whose touch target is under the screen point, within
    // `maxDistance` of the camera.
    GameObject* raycast(Vec2 screenPoint, float maxDistance = 30.0f) const;
    Rect touchRect(const GameObject& object) const;  // world rectangle of its touch target

    // Behaviours call these through their objects.
    void activationChanged(GameObject& object, bool nowActive);
    void behaviourAdded(GameObject& object, Behaviour& behaviour);
    void behaviourEnabledChanged(Behaviour& behaviour);
    void renamed(GameObject& object, const std::string& oldName);
    void textFieldAdded() { ++textFields_; }
    // Something became active or inactive, or gained or lost a behaviour or a drawn part.
    void activeSetChanged() { ++shape_; }

private:
    void runHooksOnActivation(GameObject& object);
    void runHooksOnDeactivation(GameObject& object);
    void noteTouch();
    void routeTextInput();
    void runStarts();
    void runFrames();
    void advanceAnimation(float dt);
    void endOfFrame();
    void destroyNow(const std::vector<GameObject*>& roots);
    void buildScene(int scene);
    template <class F>
    void forEachLiveBehaviour(F&& f);
    void refreshActiveLists() const;

    Services services_;
    Scheduler scheduler_;
    Camera camera_;
    Input input_;
    std::uint64_t touchNumber_ = 0;
    Vec2 touchStart_;
    float touchTravel_ = 0.0f;
    SceneBuilder builder_;
    std::function<std::int64_t()> wallClock_;
    ScreenCapture capture_;
    std::string dataFolder_;
    std::function<bool(const std::string&, const std::string&)> downloader_;
    std::function<bool(const std::string&)> urlOpener_;
    std::function<UrlOpening()> urlProgress_;
    bool urlStarted_ = false;
    NoHostActivity noHost_;
    HostActivity* host_ = &noHost_;
    mutable NoSpeech noSpeech_;
    SpeechDevice* speech_ = &noSpeech_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::vector<GameObject*> toDestroy_;
    // The active objects with behaviours, with animations and with something drawn, as places
    // in objects_; made again when shape_ moved on since they were made.
    std::uint64_t shape_ = 0;
    mutable std::uint64_t listsShape_ = ~std::uint64_t{0};
    mutable std::vector<size_t> behaving_, animated_, drawn_;
    int textFields_ = 0;  // objects with a text field: most scenes have none to route to
    // Something may have a behaviour to start: an object was made or switched on, a behaviour
    // added or enabled. A still scene then skips the walk over every behaviour.
    bool startsPending_ = true;
    std::uint64_t nextId_ = 1;
    bool building_ = false;
    int scene_ = -1;
    int pendingScene_ = -1;
    double time_ = 0.0;
    double delta_ = 0.0;
    double realTime_ = 0.0;
    long long frame_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool covered_ = false;
    int targetFrameRate_ = 0;
};

}  // namespace zb

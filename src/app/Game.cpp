#include "app/Game.hpp"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/DateTime.hpp"
#include "app/Config.hpp"
#include "app/FramePacer.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "foundation/Names.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "platform/sdl/PictureDiskCache.hpp"
#include "platform/sdl/PictureLoader.hpp"
#include "platform/sdl/RendererChoice.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"
#include "platform/sdl/SdlAudioDevice.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserSpeech.hpp"
#else
#include "platform/speech/EspeakSpeech.hpp"
#endif
#include "scenes/Scenes.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserPage.hpp"
#endif

namespace zb {

namespace {

// The languages the device asks for, most wanted first: the browser's list, or on the desktop
// the first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library picks it.
std::vector<std::string> deviceLocales() {
#ifdef __EMSCRIPTEN__
    return web::browserLanguages();
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return {value};
    return {};
#endif
}

}  // namespace

Game::Game(const Options& options, const std::string& argv0) : options_(options), argv0_(argv0) {
    auto seed = options.seed ? *options.seed
                             : static_cast<unsigned long long>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    random_.seed(seed);
#if defined(__GLIBC__)
    // glibc gives every thread that allocates an arena of its own and keeps it for good; the
    // picture loaders would make memory grow from load to load.
    mallopt(M_ARENA_MAX, 2);
    // Pictures are big, short-lived buffers: mapped and unmapped directly they go back to the
    // system when freed instead of staying in a fragmented heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

namespace {

// The data folder must be this user's alone: whoever else can write into it could plant
// files there for the game to write through.
bool prepareDataFolder(const std::string& dir, Log& log, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = fs::path(dir).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();  // "DIR/"
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        // Nothing of the game can be written there: it plays on without saving, and says so.
        log.error("cannot create the data folder " + dir + ": " + std::strerror(errno));
        return true;
    }
#ifndef __EMSCRIPTEN__  // the browser's file system is the page's own and has no users
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        error = "cannot use the data folder " + Log::clip(dir) + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = "the data folder " + Log::clip(dir) + " is not a folder";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        error = "the data folder " + Log::clip(dir) + " belongs to another user (uid " +
                std::to_string(st.st_uid) + "); give a folder of your own with --data-dir DIR";
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        // An older launch under a lax umask made it so: the folder is the player's, so it is
        // made theirs alone (what another user left in it is never followed or opened).
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        if (::chmod(dir.c_str(), st.st_mode & 07755 & ~static_cast<mode_t>(S_IWGRP | S_IWOTH)) != 0) {
            error = "the data folder " + Log::clip(dir) + " can be written by other users (mode " + mode +
                    ") and cannot be changed (" + std::strerror(errno) +
                    "); make it yours alone with chmod go-w, or give another with --data-dir DIR";
            return false;
        }
        log.warning("the data folder " + Log::clip(dir) + " could be written by other users (mode " + mode +
                    "): now only its owner can write it");
    }
#endif
    return true;
}

}  // namespace

Game::~Game() {
    quit();
    world_.reset();
    speech_.reset();
    host_.reset();
    platform_.reset();
    audio_.reset();
    profiles_.reset();
    prefs_.reset();
}

bool Game::start(std::string& error) {
    namespace fs = std::filesystem;
    dataDir_ = options_.dataDir.empty() ? defaultDataDir(error) : options_.dataDir;
    if (dataDir_.empty()) return false;
    if (!prepareDataFolder(dataDir_, log_, error)) return false;
    std::error_code ec;
    log_.setVerbose(options_.verbose);
    log_.openFile((fs::path(dataDir_) / "zbirko.log").string());
    if (!options_.frameLog.empty()) probe_.open(options_.frameLog);
    {
        // One dated line opens each launch's part of the file.
        DateTime::Parts t = DateTime::localParts(DateTime::nowUtcTicks());
        char header[80];
        std::snprintf(header, sizeof header, "=== Zbirko started %04d-%02d-%02d %02d:%02d:%02d ===", t.year,
                      t.month, t.day, t.hour, t.minute, t.second);
        log_.debug(header);
    }
#ifndef __EMSCRIPTEN__  // the browser's files are kept in memory: no use spilling pictures there
    {
        std::string spill = (fs::path(dataDir_) / "picture-cache" / "spill").string();
        picturecache::prune(spill, kSpillKeepBytes);
        PictureLoader::setSpillFolder(spill);
    }
#endif
    {
        // The device's values stay in the data folder's store; each child's in a store of its own.
        auto routing = std::make_unique<RoutingPreferenceStore>(
            std::make_unique<SqlitePreferenceStore>((fs::path(dataDir_) / "prefs.db").string(), log_));
        profiles_ = std::make_unique<Profiles>(*routing, dataDir_, [this](const std::string& path) {
            auto store = std::make_unique<SqlitePreferenceStore>(path, log_);
            bool damaged = store->movedAside();
            return Profiles::Opened{std::move(store), damaged};
        }, log_);
        routing->setProfiles(profiles_.get());
        prefs_ = std::move(routing);
        if (!profiles_->start(options_.child)) {
            error = "--child: no child on the list has that id or name (see zbirko children list)";
            return false;
        }
    }
    resources_ = std::make_unique<Resources>(findResourceDir(argv0_), log_);
    log_.info("resource folder: " + resources_->root());
    if (!fs::is_directory(resources_->root(), ec))
        log_.error("the resource folder " + resources_->root() +
                   " is missing: pictures, sounds and texts will not load");
    // The command line wins over the settings file.
    Session::current().privacyUrl =
        options_.privacyUrl.empty()
            ? Config::read((fs::path(dataDir_) / Config::kFile).string(), log_).privacyUrl
            : options_.privacyUrl;
    Session::current().lokaliUredjaja = deviceLocales();

    int w = options_.width, h = options_.height;
    if (options_.headless && !options_.sizeGiven) {
        w = 1920;  // screenshots at the design resolution unless asked otherwise
        h = 1080;
    }
    // Decided first, while this process has one thread: it may need a probe in a child process.
    std::optional<RendererChoice> renderer;
    if (!options_.headless) {
#ifndef __EMSCRIPTEN__
        std::string note;
        renderer = chooseRenderer(gatherRendererFacts(dataDir_, note));
        if (!note.empty()) log_.warning(note);
#endif
        // Opened once the first frame is on screen (or at the first sound after it); what plays
        // before waits for it.
        auto device = std::make_unique<SdlAudioDevice>(log_, true);
        sdlAudio_ = device.get();
        audio_ = std::move(device);
    } else {
        auto rec = std::make_unique<RecordingAudioDevice>();
        recording_ = rec.get();
        audio_ = std::move(rec);
    }
    world_ = std::make_unique<World>(Services{*prefs_, random_, log_, *audio_, *resources_});
    if (recording_) recording_->setClock([this] { return world_->time(); });
    host_ = std::make_unique<LoggingHost>(log_);
    world_->setHost(host_.get());
    // Headless runs speak too, into the recording device, so scripts see what is said.
#ifdef __EMSCRIPTEN__
    speech_ = std::make_unique<BrowserSpeech>(log_);
#else
    speech_ = std::make_unique<EspeakSpeech>(log_, *audio_);
#endif
    world_->setSpeech(speech_.get());
    // Headless runs never start a browser: the address is only logged.
    if (!options_.headless)
        world_->setUrlOpener([this](const std::string& url) { return browser_.open(url); },
                             [this] { return browser_.progress(); });
    world_->setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
    world_->setDataFolder(dataDir_);
    world_->setScreenCapture([this](const std::string& path, int scale) {
        Camera& camera = world_->camera();
        Vec2 size = camera.screenSize();
        camera.setScreenSize(size * static_cast<float>(scale));
        bool ok = platform_->drawToFile(*world_, camera.screenSize(), path);
        camera.setScreenSize(size);
        return ok;
    });

    // A window takes a while to open; the first scene is built meanwhile and what it shows
    // first is rasterised, for the size the window is asked to have.
    std::vector<PictureLoader::Key> shown;
    std::vector<SDL_Surface*> rasterised;
    std::thread early;
#ifdef __EMSCRIPTEN__
    const bool buildEarly = false;  // no threads in the browser
#else
    const bool buildEarly = !options_.headless;
#endif
    if (buildEarly) {
        world_->camera().setScreenSize({static_cast<float>(w), static_cast<float>(h)});
        scenes::boot(*world_, options_.scene);
        shown = SdlRenderer::shownPictures(*world_);
        // One set a first scene: a development launch straight into the battle leaves the start
        // screen's set alone.
        std::string cache = (fs::path(dataDir_) / "picture-cache" / std::to_string(world_->scene())).string();
        // What the last launch rasterised for this screen comes from the data folder.
        early = std::thread([&, cache] { rasterised = picturecache::rasteriseKeeping(cache, shown); });
    }
    platform_ = SdlPlatform::create({options_.headless, w, h, "Zbirko", dataDir_, renderer}, *resources_, log_);
    if (early.joinable()) early.join();
    if (!platform_) {
        for (SDL_Surface* s : rasterised) SDL_FreeSurface(s);
        error = "cannot open the game window: it needs a screen (without one, try --headless --script FILE)";
        return false;
    }
    syncScreenSize();
    if (!buildEarly) scenes::boot(*world_, options_.scene);
    else platform_->renderer().adopt(shown, rasterised);
    return true;
}

void Game::syncScreenSize() { world_->camera().setScreenSize(platform_->screenSize()); }

bool Game::frame(double dt, double realDt, bool draw) {
    syncScreenSize();
    world_->step(dt, realDt);
    world_->input().nextFrame();
    return draw && platform_->draw(*world_);
}

bool Game::screenshot(const std::string& path) {
    syncScreenSize();
    platform_->draw(*world_);
    return platform_->screenshot(path);
}

void Game::goToBackground() { world_->applicationPaused(true); }
void Game::comeBack() { world_->applicationPaused(false); }

std::string Game::menuPlanFile() const {
    return (std::filesystem::path(dataDir_) / "picture-cache" / "plan-menu").string();
}

void Game::prefetchMenu() {
    // The loader plays for seconds before the menu: time to make the menu's pictures, as the
    // last launch needed them, so its screens open without rasterising.
    int height = static_cast<int>(platform_->screenSize().y);
    platform_->renderer().prefetch(picturecache::loadPlan(menuPlanFile(), resources_->root(), height));
}

void Game::quit() {
    if (quitDone_ || !world_) return;
    quitDone_ = true;
    if (platform_ && !options_.headless) {
        auto made = platform_->renderer().picturesMadeIn(scenes::Menu);
        if (!made.empty())
            picturecache::savePlan(menuPlanFile(), resources_->root(), static_cast<int>(platform_->screenSize().y), made);
    }
    world_->applicationQuit();
    prefs_->save();
}

namespace {

double secondsNow() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

double msBetween(double from, double to) { return (to - from) * 1000.0; }

}  // namespace

bool Game::holdUnderCover(double real) {
    SdlRenderer& renderer = platform_->renderer();
    if (!world_->covered()) {
        heldSeconds_ = 0;
        renderer.setDeferUnderCover(true);
        return false;
    }
    if (renderer.lastCost().waiting == 0) return false;
    heldSeconds_ += real;
    if (heldSeconds_ <= kMaxHoldSeconds) return true;
    // A machine this slow makes the rest in the frames that need it rather than hold on.
    renderer.setDeferUnderCover(false);
    return false;
}

bool Game::showFrame(double real, int steps) {
    probe_.begin();
    FrameProbe::Parts parts;
    int sceneBefore = world_->scene();
    // A stall (a dragged window, a debugger) must not make the game jump ahead.
    double dt = real > 0.1 ? 0.1 : real;
    double t0 = secondsNow();
    if (holdUnderCover(real)) {
        // The world waits, the screen shows the closed clouds; what was touched meanwhile
        // touched nothing the child could see.
        syncScreenSize();
        world_->input().nextFrame();
    } else {
        for (int s = 0; s < steps; ++s) {
            syncScreenSize();
            world_->step(dt / steps, real / steps);
            world_->input().nextFrame();
        }
    }
    double t1 = secondsNow();
    bool drew = platform_->draw(*world_);
    double t2 = secondsNow();
    platform_->present();
    double t3 = secondsNow();
    if (!firstShown_) {
        firstShown_ = true;
        firstFrameShown();
        if (world_->scene() == scenes::Start) prefetchMenu();
    }
    parts.stepMs = msBetween(t0, t1);
    parts.drawMs = msBetween(t1, t2);
    parts.presentMs = msBetween(t2, t3);
    const auto& cost = platform_->renderer().lastCost();
    parts.rasterMs = cost.rasterMs;
    parts.biggest = cost.biggest;
    parts.scene = world_->scene();
    parts.sceneLoaded = parts.scene != sceneBefore;
    parts.covered = world_->covered();
    if (probe_.writing()) parts.clouds = world_->find(names::oblaci) != nullptr;
    parts.drew = drew;
    probe_.end(parts);
    if (parts.sceneLoaded) framesInScene_ = 0;
#if defined(__GLIBC__)
    // A scene's load leaves the heap full of holes its pictures and objects were freed from;
    // once the new scene has settled they go back to the system.
    if (++framesInScene_ == kTrimAfterFrames) malloc_trim(0);
#endif
    return drew;
}

int Game::runWindow() {
    double last = secondsNow();
    double due = last;
    FramePacer pacer;
    while (!world_->quitRequested()) {
        // Sleep on events until the next wake is due; a tap or a key wakes the loop at once.
        int waitMs = static_cast<int>(std::ceil((due - secondsNow()) * 1000.0));
        auto events = platform_->pumpEvents(world_->input(), waitMs);
        if (events.quit) break;
        if (events.wentToBackground) goToBackground();
        if (events.cameBack) comeBack();
        double now = secondsNow();
        if (now < due && !events.input) continue;
        // The frame-rate target caps the wakes: a burst of input (a trackpad's scroll) waits
        // for the next slot, its events gathered meanwhile.
        if (double wait = FramePacer::untilCap(now - last, world_->targetFrameRate()); wait > 0) {
            due = now + wait;
            continue;
        }
        double real = now - last;
        last = now;
        int steps = pacer.steps(real);
        bool drew = showFrame(real, steps);
        double pace = pacer.stepped(steps, drew);
        due = std::max(due + pace, now);
        if (due > now + pace) due = now + pace;
    }
    quit();
    return 0;
}

void Game::scriptFrame() {
    if (!options_.realTime || !platform_ || options_.headless) {
        frame(kFixedStep, kFixedStep, false);
        return;
    }
    // The next frame is due a fixed step after the last one began, as in the window loop;
    // and as there, a touch or a key is taken at once, under only the frame-rate cap.
    double now = secondsNow();
    if (scriptLast_ < 0) scriptLast_ = now - kFixedStep;
    const Input& input = world_->input();
    bool touched = input.touchBegan || input.touchEnded || input.backReleased || !input.keysReleased.empty();
    double due = touched ? scriptLast_ + FramePacer::untilCap(0.0, world_->targetFrameRate()) : scriptLast_ + kFixedStep;
    int waitMs = static_cast<int>(std::ceil((due - now) * 1000.0));
    auto events = platform_->pumpEvents(world_->input(), std::max(0, waitMs));
    if (events.quit) world_->requestQuit();
    now = std::max(secondsNow(), due);
    while (secondsNow() < due) SDL_Delay(1);
    double real = now - scriptLast_;
    scriptLast_ = now;
    showFrame(real, 1);
}

void Game::firstFrameShown() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - created_);
    log_.info("first frame shown " + std::to_string(ms.count()) + " ms after start");
    if (sdlAudio_) sdlAudio_->windowShown();
}

}  // namespace zb

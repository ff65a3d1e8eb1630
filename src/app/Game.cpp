#include "app/Game.hpp"

#include <SDL.h>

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
#include "foundation/Session.hpp"
#include "platform/sdl/PictureDiskCache.hpp"
#include "platform/sdl/PictureLoader.hpp"
#include "platform/sdl/RendererChoice.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"
#include "platform/sdl/SdlAudioDevice.hpp"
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

Game::~Game() {
    quit();
    world_.reset();
    host_.reset();
    platform_.reset();
    audio_.reset();
    prefs_.reset();
}

bool Game::start(std::string& error) {
    namespace fs = std::filesystem;
    dataDir_ = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec) log_.error("cannot create the data folder " + dataDir_ + ": " + ec.message());
    log_.setVerbose(options_.verbose);
    log_.openFile((fs::path(dataDir_) / "zbirko.log").string());
    {
        // One dated line opens each launch's part of the file.
        DateTime::Parts t = DateTime::localParts(DateTime::nowUtcTicks());
        char header[80];
        std::snprintf(header, sizeof header, "=== Zbirko started %04d-%02d-%02d %02d:%02d:%02d ===", t.year,
                      t.month, t.day, t.hour, t.minute, t.second);
        log_.debug(header);
    }
    prefs_ = std::make_unique<SqlitePreferenceStore>((fs::path(dataDir_) / "prefs.db").string(), log_);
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
    // Headless runs never start a browser: the address is only logged.
    if (!options_.headless) world_->setUrlOpener([](const std::string& url) { return SdlPlatform::openUrl(url); });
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

void Game::quit() {
    if (quitDone_ || !world_) return;
    quitDone_ = true;
    world_->applicationQuit();
    prefs_->save();
}

int Game::runWindow() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = seconds();
    double due = last;
    bool firstShown = false;
    FramePacer pacer;
    while (!world_->quitRequested()) {
        // Sleep on events until the next wake is due; a tap or a key wakes the loop at once.
        int waitMs = static_cast<int>(std::ceil((due - seconds()) * 1000.0));
        auto events = platform_->pumpEvents(world_->input(), waitMs);
        if (events.quit) break;
        if (events.wentToBackground) goToBackground();
        if (events.cameBack) comeBack();
        double now = seconds();
        if (now < due && !events.input) continue;
        double real = now - last;
        last = now;
        // A stall (a dragged window, a debugger) must not make the game jump ahead.
        double dt = real > 0.1 ? 0.1 : real;
        int steps = pacer.steps(real);
        bool drew = false;
        for (int s = 0; s < steps; ++s) drew = frame(dt / steps, real / steps, s == steps - 1);
        platform_->present();
        if (!firstShown) {
            firstShown = true;
            firstFrameShown();
        }
        double pace = pacer.stepped(steps, drew);
        due = std::max(due + pace, now);
        if (due > now + pace) due = now + pace;
    }
    quit();
    return 0;
}

void Game::firstFrameShown() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - created_);
    log_.info("first frame shown " + std::to_string(ms.count()) + " ms after start");
    if (sdlAudio_) sdlAudio_->windowShown();
}

}  // namespace zb

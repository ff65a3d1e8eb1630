#include "app/Game.hpp"

#include <SDL.h>

#include <chrono>
#include <filesystem>

#include "engine/RecordingAudioDevice.hpp"
#include "engine/SqlitePreferenceStore.hpp"
#include "platform/sdl/SdlAudioDevice.hpp"
#include "scenes/Scenes.hpp"

namespace zb {

Game::Game(const Options& options, const std::string& argv0) : options_(options), argv0_(argv0) {
    auto seed = options.seed ? *options.seed
                             : static_cast<unsigned long long>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    random_.seed(seed);
}

Game::~Game() {
    quit();
    world_.reset();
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
    log_.openFile((fs::path(dataDir_) / "zbirko.log").string());
    prefs_ = std::make_unique<SqlitePreferenceStore>((fs::path(dataDir_) / "prefs.db").string(), log_);
    resources_ = std::make_unique<Resources>(findResourceDir(argv0_), log_);

    if (!options_.headless) {
        auto device = std::make_unique<SdlAudioDevice>(log_);
        if (device->ok()) audio_ = std::move(device);
    }
    if (!audio_) {
        auto rec = std::make_unique<RecordingAudioDevice>();
        recording_ = rec.get();
        audio_ = std::move(rec);
    }

    int w = options_.width, h = options_.height;
    if (options_.headless && !options_.sizeGiven) {
        w = 1920;  // screenshots at the design resolution unless asked otherwise
        h = 1080;
    }
    platform_ = SdlPlatform::create({options_.headless, w, h, "Zbirko"}, *resources_, log_);
    if (!platform_) {
        error = "cannot open the game window (is a display available? try --headless)";
        return false;
    }
    world_ = std::make_unique<World>(Services{*prefs_, random_, log_, *audio_, *resources_});
    if (recording_) recording_->setClock([this] { return world_->time(); });
    world_->setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
    syncScreenSize();
    scenes::boot(*world_, options_.scene);
    return true;
}

void Game::syncScreenSize() { world_->camera().setScreenSize(platform_->screenSize()); }

void Game::frame(double dt, double realDt, bool draw) {
    syncScreenSize();
    world_->step(dt, realDt);
    world_->input().nextFrame();
    if (draw) platform_->draw(*world_);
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
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!world_->quitRequested()) {
        auto events = platform_->pumpEvents(world_->input());
        if (events.quit) break;
        if (events.wentToBackground) goToBackground();
        if (events.cameBack) comeBack();
        Uint64 now = SDL_GetPerformanceCounter();
        double real = static_cast<double>(now - last) / frequency;
        last = now;
        // A stall (a dragged window, a debugger) must not make the game jump ahead.
        double dt = real > 0.1 ? 0.1 : real;
        frame(dt, real, true);
        platform_->present();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < kFixedStep) SDL_Delay(static_cast<Uint32>((kFixedStep - spent) * 1000.0));
    }
    quit();
    return 0;
}

}  // namespace zb

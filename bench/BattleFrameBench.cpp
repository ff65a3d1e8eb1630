#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "BenchWorld.hpp"

#include <memory>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "scenes/Scenes.hpp"

namespace zb {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The software renderer on a surface, drawing as the software window path does.
struct Drawn : bench::BenchWorld {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlRenderer> drawer;

    Drawn() {
        random.seed(7);
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log, true);
        SDL_Surface* target = surface;
        drawer->setDirectTarget([target] { return target; });
        world.camera().setScreenSize({kWidth, kHeight});
        world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        prefs.setInt("Tezina", 2);
        prefs.setInt("TrenutniNivo", 12);
        prefs.setString("Sabiranje", "a");
        prefs.setString("PokrenuoIkada", "a");
    }
    ~Drawn() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    void battle() {
        world.loadSceneNow(2);
        for (int i = 0; i < 6 * 60; ++i) world.step(1.0 / 60.0);  // clouds open, panel up
        drawer->draw(world);
        drawer->finishBackgroundWork();
    }
};

// A frame whose draw list did not change: built, compared, not drawn.
void StillFrameUnchangedDrawList(benchmark::State& state) {
    Drawn d;
    d.world.loadSceneNow(0);
    d.world.step(1.0 / 60.0);
    d.drawer->draw(d.world);
    d.drawer->finishBackgroundWork();
    d.drawer->draw(d.world);
    for (auto _ : state) benchmark::DoNotOptimize(d.drawer->draw(d.world));
}
BENCHMARK(StillFrameUnchangedDrawList)->Unit(benchmark::kMicrosecond);

// One battle frame at 1280x720: logic step, draw list, changed rectangles redrawn.
void BattleFrameSoftware1280x720(benchmark::State& state) {
    Drawn d;
    d.battle();
    long long pixels = 0, frames = 0;
    for (auto _ : state) {
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world);
        for (const auto& r : d.drawer->dirtyRects()) pixels += static_cast<long long>(r.w) * r.h;
        ++frames;
    }
    state.counters["redrawn_px"] = static_cast<double>(pixels) / static_cast<double>(std::max(frames, 1LL));
}
BENCHMARK(BattleFrameSoftware1280x720)->Unit(benchmark::kMillisecond);

// The same frame drawn whole, as before only changed rectangles were redrawn.
void BattleFrameSoftwareFullRedraw(benchmark::State& state) {
    Drawn d;
    d.battle();
    for (auto _ : state) {
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world, true);
    }
}
BENCHMARK(BattleFrameSoftwareFullRedraw)->Unit(benchmark::kMillisecond);

// Loading the battle and drawing its first frame: with nothing rasterised yet, and again
// after the menu, when the picture cache already holds the battle's pictures.
void BattleLoadColdPictureCache(benchmark::State& state) {
    Drawn d;
    for (auto _ : state) {
        state.PauseTiming();
        d.drawer->clearCaches();
        d.world.loadSceneNow(1);
        d.world.step(1.0 / 60.0);
        state.ResumeTiming();
        d.world.loadSceneNow(2);
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world);
    }
    state.counters["pictures"] = static_cast<double>(d.drawer->cachedPictures());
}
BENCHMARK(BattleLoadColdPictureCache)->Unit(benchmark::kMillisecond);

// The start screen's first frame at launch: every picture it shows rasterised.
void StartScreenFirstFrameCold(benchmark::State& state) {
    Drawn d;
    for (auto _ : state) {
        state.PauseTiming();
        d.drawer->clearCaches();
        state.ResumeTiming();
        d.world.loadSceneNow(0);
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world);
    }
    state.counters["pictures"] = static_cast<double>(d.drawer->cachedPictures());
}
BENCHMARK(StartScreenFirstFrameCold)->Unit(benchmark::kMillisecond);

void BattleLoadWarmPictureCache(benchmark::State& state) {
    Drawn d;
    d.battle();
    for (auto _ : state) {
        state.PauseTiming();
        d.world.loadSceneNow(1);
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world);
        d.drawer->finishBackgroundWork();
        state.ResumeTiming();
        d.world.loadSceneNow(2);
        d.world.step(1.0 / 60.0);
        d.drawer->draw(d.world);
    }
    state.counters["pictures"] = static_cast<double>(d.drawer->cachedPictures());
    state.counters["MB"] = static_cast<double>(d.drawer->pictureBytes()) / (1 << 20);
}
BENCHMARK(BattleLoadWarmPictureCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zb

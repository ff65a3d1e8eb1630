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

// A battle on level 12 with the panel up, drawn by the software renderer at 1920x1080.
struct DrawnBattle : bench::BenchWorld {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlRenderer> drawer;

    DrawnBattle() {
        random.seed(7);
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log);
        world.camera().setScreenSize({1920, 1080});
        world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        prefs.setInt("Tezina", 2);
        prefs.setInt("TrenutniNivo", 12);
        prefs.setString("Sabiranje", "a");
        prefs.setString("PokrenuoIkada", "a");
        scenes::boot(world, 2);
        for (int i = 0; i < 6 * 60; ++i) world.step(1.0 / 60.0);  // clouds open, panel up
    }
    ~DrawnBattle() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
};

void BattleFrameFirstRasterisation(benchmark::State& state) {
    DrawnBattle b;
    for (auto _ : state) {
        b.drawer->clearCaches();
        b.drawer->draw(b.world);
    }
    state.counters["pictures"] = static_cast<double>(b.drawer->cachedPictures());
}
BENCHMARK(BattleFrameFirstRasterisation)->Unit(benchmark::kMillisecond);

void BattleFrameCached(benchmark::State& state) {
    DrawnBattle b;
    b.drawer->draw(b.world);
    for (auto _ : state) {
        b.world.step(1.0 / 60.0);
        b.drawer->draw(b.world);
    }
    state.counters["pictures"] = static_cast<double>(b.drawer->cachedPictures());
}
BENCHMARK(BattleFrameCached)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zb

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "BenchWorld.hpp"

#include <memory>

#include "engine/World.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "scenes/Scenes.hpp"

namespace zb {
namespace {

// The main menu on a later launch, standing still: what one window frame costs when nothing
// moves (a logic step and the draw list's comparison, no drawing), against a full redraw.
struct StillMenu : bench::BenchWorld {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlRenderer> drawer;

    StillMenu() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<SdlRenderer>(renderer, resources, log);
        world.camera().setScreenSize({1920, 1080});
        world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        scenes::boot(world, 1);
        for (int i = 0; i < 60; ++i) world.step(1.0 / 60.0);
        drawer->draw(world);
    }
    ~StillMenu() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
};

void MenuIdleFrame(benchmark::State& state) {
    StillMenu m;
    for (auto _ : state) {
        m.world.step(1.0 / 60.0);
        if (m.drawer->draw(m.world)) state.SkipWithError("the still menu moved");
    }
}
BENCHMARK(MenuIdleFrame)->Unit(benchmark::kMicrosecond);

void MenuRedrawnFrame(benchmark::State& state) {
    StillMenu m;
    for (auto _ : state) {
        m.world.step(1.0 / 60.0);
        m.drawer->draw(m.world, true);
    }
}
BENCHMARK(MenuRedrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zb

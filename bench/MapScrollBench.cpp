#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchWorld.hpp"
#include "engine/GameObject.hpp"
#include "foundation/PrefKeys.hpp"
#include "progress/MapaSve.hpp"
#include "scenes/MenuScreens.hpp"

namespace zb {
namespace {

// The map's drag and glide move by fixed amounts per frame, so how fast it scrolls depends on the
// frame rate. This runs the same swipe (a finger moving `pxPerSecond` for `seconds` on a
// 1920x1080 screen, then lifted) at a given rate and reports what the map did, in world units.
void MapSwipe(benchmark::State& state) {
    const double fps = static_cast<double>(state.range(0));
    const double pxPerSecond = static_cast<double>(state.range(1));
    const double seconds = 0.25;
    bench::BenchWorld b;
    b.world.camera().setScreenSize({1920, 1080});
    b.prefs.setInt(keys::Tezina, 1);
    b.prefs.setInt(keys::OtkljucanoDo(1), 30);
    GameObject& kontrola = b.world.create("KontrolaSve");
    GameObject& oblaci = b.world.create("oblaci");
    oblaci.setActive(false);
    GameObject& ekran = scenes::buildMapScreen(b.world, {kontrola, oblaci});
    MapaSve& mapa = *ekran.get<MapaSve>();
    ekran.setActive(true);

    double dragged = 0, total = 0, stopsAfter = 0, peak = 0, glideStart = 0;
    for (auto _ : state) {
        ekran.setActive(false);
        ekran.setActive(true);  // re-centred on level 30, far from both limits
        const double dt = 1.0 / fps;
        Input& in = b.world.input();
        auto step = [&] {
            float before = mapa.MapaCela->localPosition.x;
            b.world.step(dt);
            in.nextFrame();
            double moved = std::abs(mapa.MapaCela->localPosition.x - before);
            peak = std::max(peak, moved / dt);
            return moved;
        };
        float start = mapa.MapaCela->localPosition.x;
        in.touchBegan = in.touchHeld = true;
        in.touchPoint = {1500, 540};
        step();
        int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 1; i <= frames; ++i) {
            in.pointerDeltaX = static_cast<float>(-pxPerSecond * dt);
            in.touchPoint.x += in.pointerDeltaX;
            if (i == frames) {
                in.touchEnded = true;
                in.touchHeld = false;
            }
            step();
        }
        dragged = std::abs(mapa.MapaCela->localPosition.x - start);
        glideStart = mapa.MouseSpeed / 10.0 * fps;  // the glide's first step, per second
        int n = 0;
        while ((mapa.ZavrshiScrollBool ||
                std::abs(mapa.MapaCela->localPosition.x - mapa.Pozicija) > 1e-4f) &&
               n < 100000) {
            step();
            ++n;
        }
        stopsAfter = n / fps;
        total = std::abs(mapa.MapaCela->localPosition.x - start);
        benchmark::DoNotOptimize(total);
    }
    state.counters["dragged"] = dragged;
    state.counters["glided"] = total - dragged;
    state.counters["glide_s"] = stopsAfter;
    state.counters["peak_per_s"] = peak;
    state.counters["glide_start_per_s"] = std::abs(glideStart);
    state.counters["mean_per_s"] = total / (seconds + stopsAfter);
}

// Frame rates 30, 60 and 144; a finger that drags slowly, a swipe, and a fast flick.
BENCHMARK(MapSwipe)
    ->ArgsProduct({{30, 60, 144}, {600, 3000, 8000}})
    ->ArgNames({"fps", "px_per_s"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zb

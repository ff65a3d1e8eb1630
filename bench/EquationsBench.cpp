#include <benchmark/benchmark.h>

#include "BenchWorld.hpp"

#include "app/EquationsCommand.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"

namespace zb {
namespace {

// A battle's equation controller with all four operations on a late Hard level, where
// every variant and generator comes up.
struct EquationWorld : bench::BenchWorld {
    GameObject& object = world.create(names::GeneratorJednacine);
    GeneratorJednacine* generator = nullptr;

    EquationWorld() {
        EquationChoices choices;
        choices.tier = 3;
        choices.level = 45;
        choices.add = choices.sub = choices.mul = choices.div = true;
        choices.optionAdd = 2;
        choices.optionSub = 3;
        choices.optionMul = 2;
        choices.optionDiv = 1;
        storeEquationChoices(prefs, choices);
        object.setActive(false);
        generator = &object.add<GeneratorJednacine>();
        buildEquationObjects(world, object);
        object.setActive(true);
    }
};

// One question: variant draw, operation sequence, generator and the "PrimiRezultat" delivery.
// The frame that ends the finished sequences is stepped outside the timing every 64 calls.
void GenerishiJednacinu(benchmark::State& state) {
    EquationWorld w;
    int sinceStep = 0;
    for (auto _ : state) {
        w.generator->GenerishiJednacinu();
        benchmark::DoNotOptimize(w.generator->PoslednjiRezultat.data());
        if (++sinceStep == 64) {
            state.PauseTiming();
            w.world.step(1.0 / 60.0);
            sinceStep = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(GenerishiJednacinu);

// The same with the frame after every question, as the equations command runs.
void GenerishiJednacinuAndFrame(benchmark::State& state) {
    EquationWorld w;
    for (auto _ : state) {
        w.generator->GenerishiJednacinu();
        w.world.step(1.0 / 60.0);
        benchmark::DoNotOptimize(w.generator->PoslednjiRezultat.data());
    }
}
BENCHMARK(GenerishiJednacinuAndFrame);

}  // namespace
}  // namespace zb

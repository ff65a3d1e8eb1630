/*
 * Times four engine costs: delivering a message, finding an object by name, stepping a populated
 * world, and writing preferences to SQLite. The first three build their world before the timed
 * loop, so only the send, find or step is measured. The last one works on a real database in a
 * temporary folder, which it deletes afterwards.
 */
#include <benchmark/benchmark.h>

#include "BenchWorld.hpp"
#include <unistd.h>

#include <filesystem>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"
#include "engine/World.hpp"

namespace zb {
namespace {

class Counter : public Behaviour {
public:
    int hits = 0;
    Counter() {
        on("Damage", [this](const Value& v) { hits += v.asInt(); });
    }
};

void MessageToObjectWithThreeBehaviours(benchmark::State& state) {
    bench::BenchWorld b;
    auto& o = b.world.create("Enemy");
    o.add<Counter>();
    o.add<Counter>();
    auto& last = o.add<Counter>();
    for (auto _ : state) o.send("Damage", 1);
    benchmark::DoNotOptimize(last.hits);
}
BENCHMARK(MessageToObjectWithThreeBehaviours);

void FindAmong500Objects(benchmark::State& state) {
    bench::BenchWorld b;
    for (int i = 0; i < 500; ++i) b.world.create("Neprijatelj" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        // Lookups alternate between the last object created (even i, starting with 499) and one
        // from the middle (odd i, 250).
        benchmark::DoNotOptimize(b.world.find(i++ % 2 ? "Neprijatelj250" : "Neprijatelj499"));
    }
}
BENCHMARK(FindAmong500Objects);

class Walker : public Behaviour {
public:
    void frame() override {
        auto& p = gameObject().localPosition;
        p.x -= 1.5f * static_cast<float>(world().deltaTime());
        // Wrapping keeps the walk bounded however many iterations run: at 1/60 s a step moves
        // 0.025 units, so 0 to -9 takes about 360 frames.
        if (p.x < -9) p.x = 9;
    }
};

void FrameOf300ObjectsWith60Walkers(benchmark::State& state) {
    bench::BenchWorld b;
    auto controller = std::make_shared<AnimatorController>();
    Clip walk;
    walk.name = "Hodaj";
    walk.loop = true;
    walk.track(Clip::Channel::OffsetY, {{0, 0}, {0.5f, 0.1f}, {1, 0}});
    controller->states = {{"Hodaj", walk}};
    for (int i = 0; i < 300; ++i) {
        auto& o = b.world.create("Objekat" + std::to_string(i));
        o.addSprite();
        // The first 60 objects walk and share one animator controller; the other 240 carry just a
        // sprite.
        if (i < 60) {
            o.add<Walker>();
            o.addAnimator(controller);
        }
    }
    for (auto _ : state) b.world.step(1.0 / 60.0);
}
BENCHMARK(FrameOf300ObjectsWith60Walkers);

void PreferenceSetAndCommit(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("zbirko-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Log log;
    log.setEcho(false);
    {
        // The enclosing block destroys the store before remove_all deletes the folder its database
        // lies in.
        SqlitePreferenceStore store((dir / "prefs.db").string(), log);
        const int keys = static_cast<int>(state.range(0));
        int v = 0;
        for (auto _ : state) {
            // The growing v gives a key a new value each round, so no write repeats the stored
            // one: with 200 keys, "Tacni0" gets 1, then 201.
            for (int k = 0; k < keys; ++k) store.setInt("Tacni" + std::to_string(k), ++v);
            store.commitFrame();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(PreferenceSetAndCommit)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zb

#pragma once
#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"

namespace zb::bench {

// A world with in-memory services and a silent log, as the benchmarks need it.
struct BenchWorld {
    MemoryPreferenceStore prefs;
    Random random{1};
    Log log;
    RecordingAudioDevice audio;
    Resources resources{ZBIRKO_RESOURCE_DIR, log};
    World world{Services{prefs, random, log, audio, resources}};

    BenchWorld() { log.setEcho(false); }
};

}  // namespace zb::bench

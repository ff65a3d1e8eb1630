// The `equations` flags, then the real battle start-up and generators with what they accept.
#include <algorithm>
#include <cstdlib>

#include "FuzzInput.hpp"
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

// Arguments that parse are carried through to real questions; refused ones must come with a
// message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto args = zb::fuzz::arguments(data, size);
    std::string error;
    auto choices = zb::parseEquationChoices(args, error);
    if (!choices) {
        if (error.empty()) std::abort();
        return 0;
    }
    zb::MemoryPreferenceStore prefs;
    zb::storeEquationChoices(prefs, *choices);
    // Without a seed the value is fixed at 1, so the same input gives the same questions each
    // time.
    zb::Random random(choices->seed.value_or(1));
    zb::Log log;
    log.setEcho(false);
    zb::RecordingAudioDevice audio;
    zb::Resources resources(ZBIRKO_RESOURCE_DIR, log);
    zb::World world(zb::Services{prefs, random, log, audio, resources});
    zb::GameObject& object = world.create(zb::names::GeneratorJednacine);
    // The object stays inactive until its equation objects are built, so that the generator starts
    // up with them in place. Activation makes the first question, which is why the loop below
    // generates only from its second pass.
    object.setActive(false);
    auto& generator = object.add<zb::GeneratorJednacine>();
    zb::buildEquationObjects(world, object);
    object.setActive(true);
    // The cap of 30 bounds the time of one input; a count of zero or less checks nothing.
    for (int i = 0; i < std::min(choices->count, 30); ++i) {
        if (i > 0) {
            world.step(1.0 / 60.0);
            // Emptied first, so the four strings of the previous question cannot pass for a new
            // one.
            generator.PoslednjiRezultat.clear();
            generator.GenerishiJednacinu();
        }
        if (generator.PoslednjiRezultat.size() != 4) std::abort();
        for (const auto& s : generator.PoslednjiRezultat)
            if (s.empty()) std::abort();
    }
    return 0;
}

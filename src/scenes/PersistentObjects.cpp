/*
 * Creates the sound holder, the VideoReklame bridge and the Slikanje object, and marks each
 * persistent. The holder's audio sources are its children, and their pointers go into the
 * SkriptaZvuci1 lists in number order, so a position in a list is also the clip's number or the
 * language's.
 */
#include "scenes/PersistentObjects.hpp"

#include <string>

#include "audio/SkriptaZvuci1.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "host/VideoReklame.hpp"
#include "localization/GovorJezika.hpp"
#include "presentation/Slikanje.hpp"

namespace zb::scenes {

namespace {

constexpr int kEffects = 16;
constexpr int kVoiceClips = 9;
// Numbers the game never plays have no clip; playing one is a log line.
constexpr int kEffectsWithClips[] = {1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15};
constexpr int kVoiceClipsWithSound[] = {1, 2, 3, 4, 6, 7, 8};

// An empty clip name still gives a real source, only without a sound, so the caller's list has no
// gap.
AudioSource* source(World& world, GameObject& parent, const std::string& name, const std::string& clip) {
    GameObject& o = world.create(name, &parent);
    AudioSource& a = o.addAudio();
    if (!clip.empty()) a.clip = world.resources().acquire(clip);
    return &a;
}

template <class Numbers>
bool has(const Numbers& numbers, int n) {
    for (int k : numbers)
        if (k == n) return true;
    return false;
}

}  // namespace

void buildPersistentObjects(World& world) {
    GameObject& holder = world.create(names::HolderZvuci);
    holder.markPersistent();
    auto& zvuci = holder.add<SkriptaZvuci1>();
    // Numbers without a clip get a source too: if 0 and 2 were skipped, clip 3 would land at index
    // 1.
    for (int n = 0; n < kEffects; ++n)
        zvuci.Zvuci.push_back(source(world, holder, "Zvuk" + std::to_string(n),
                                     has(kEffectsWithClips, n) ? "sounds/effects/" + std::to_string(n) : ""));
    for (int lang = 0; lang < GovorJezika::kSkupova; ++lang) {
        auto& list = *zvuci.govor(lang);
        std::string folder = "sounds/voices/" + std::to_string(lang) + "/";
        // Language 1 and clip 3, for example, give the source "Govor1_3" and the clip
        // "sounds/voices/1/3".
        for (int n = 0; n < kVoiceClips; ++n)
            list.push_back(source(world, holder, "Govor" + std::to_string(lang) + "_" + std::to_string(n),
                                  has(kVoiceClipsWithSound, n) ? folder + std::to_string(n) : ""));
        // One boss line is pushed per language, so BossGovor is indexed by language.
        zvuci.BossGovor.push_back(source(world, holder, "BossGovor" + std::to_string(lang), folder + "boss"));
    }

    GameObject& bridge = world.create(names::VideoReklame);
    bridge.markPersistent();
    bridge.add<VideoReklame>();

    GameObject& slikanje = world.create("Slikanje");
    slikanje.markPersistent();
    slikanje.add<Slikanje>();
}

}  // namespace zb::scenes

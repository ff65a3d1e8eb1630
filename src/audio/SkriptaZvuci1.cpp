/*
 * Plays effects and voice clips and sets the music volume in answer to messages from other
 * objects. The constructor ties message names to methods; effects and speech first check the
 * session's Zvuci switch, then go through play, which tolerates missing entries. Voice clips come
 * from the list that JezikID selects. Music objects are looked up by name when a scene asks for it
 * and then follow the Muzika setting.
 */
#include "audio/SkriptaZvuci1.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"

namespace zb {

SkriptaZvuci1::SkriptaZvuci1() {
    on("PustiZvukDugme", [this](const Value& v) { PustiZvuk(v.asInt()); });
    on("PustiZvukObican", [this](const Value& v) { PustiZvuk(v.asInt()); });
    on("KlikNaIgraca", [this] { PustiZvuk(13); });
    on("PustiGovor", [this](const Value& v) { PustiGovor(v.asInt()); });
    on("PustiPoruku", [this] { PustiGovor(random().range(6, 9)); });
    on("PustiPresao", [this](const Value& v) { startSequence("Presao", v); });
    on("BossFight", [this] {
        // The boss list has one entry per language, so the language number itself is the index.
        if (Session::current().Zvuci) play(BossGovor, JezikID, "boss voice");
    });
    // The lookup is followed by a toggle at once, so newly found music takes the current setting.
    // A failed lookup stores an empty reference, which applyMusic skips.
    on("PotraziPozadinsku1", [this] {
        GameObject* o = find(names::PozadinskaPrvaScena);
        Pozadinska = o ? o->ref() : ObjectRef();
        TooglePozadinska(Session::current().Muzika);
    });
    on("PotraziPozadinsku2", [this] {
        GameObject* o = find(names::PozadinskaGlavnaScena);
        Pozadinska2 = o ? o->ref() : ObjectRef();
        TooglePozadinska(Session::current().Muzika);
    });
    on("TooglePozadinska", [this](const Value& v) { TooglePozadinska(v.asBool()); });
    defineSequence("Presao", [this](const Value& v) { return Presao(v.asInt()); });
}

void SkriptaZvuci1::loaded() {
    // Without a stored language the session's value stays as it is.
    if (prefs().has(keys::IDJezik)) JezikID = prefs::readInt(prefs(), keys::IDJezik, log());
    gameObject().markPersistent();
}

// The position in this table is the voice language number, 0 for EngleskiGovor up to 13 for
// ThaiGovor, so the order must not change. Any other number gives null and callers stay silent.
std::vector<AudioSource*>* SkriptaZvuci1::govor(int jezikId) {
    std::vector<AudioSource*>* lists[kVoiceLanguages] = {
        &EngleskiGovor, &NemackiGovor, &SpanskiGovor,  &FrancuskiGovor, &ItalijanskiGovor,
        &PortugalskiGovor, &RuskiGovor, &TurskiGovor,  &DanskiGovor,    &ArapskiGovor,
        &GrckiGovor,    &IndoneziaGovor, &PoljskiGovor, &ThaiGovor};
    if (jezikId < 0 || jezikId >= kVoiceLanguages) return nullptr;
    return lists[jezikId];
}

// A bad number, an empty slot or a source without a clip file is logged and skipped, so incomplete
// scene data costs a sound and not the game.
void SkriptaZvuci1::play(std::vector<AudioSource*>& list, int n, const char* what) {
    if (n < 0 || n >= static_cast<int>(list.size()) || !list[static_cast<size_t>(n)]) {
        log().warning(std::string("no ") + what + " " + std::to_string(n));
        return;
    }
    AudioSource* source = list[static_cast<size_t>(n)];
    if (!source->clip || source->clip->file.empty()) {
        log().warning(std::string("no clip for ") + what + " " + std::to_string(n));
        return;
    }
    source->play();
}

void SkriptaZvuci1::PustiZvuk(int n) {
    if (Session::current().Zvuci) play(Zvuci, n, "effect");
}

void SkriptaZvuci1::PustiGovor(int n) {
    if (!Session::current().Zvuci) return;
    if (auto* list = govor(JezikID)) play(*list, n, "voice clip");
}

// The sound switch is read once at the start: turning sounds off during the wait does not hold
// back the closing effect.
Sequence SkriptaZvuci1::Presao(int k) {
    if (!Session::current().Zvuci) co_return;
    if (auto* list = govor(JezikID)) play(*list, k, "voice clip");
    co_await wait(0.5);
    play(Zvuci, 7, "effect");
}

void SkriptaZvuci1::applyMusic(const ObjectRef& music, bool on) {
    GameObject* o = music.get();  // a source of a scene that was left is gone: skipped
    // Switching music off only sets the volume to 0; the source is not stopped here.
    if (o && o->audio()) o->audio()->setVolume(on ? 0.7f : 0.0f);
}

void SkriptaZvuci1::TooglePozadinska(bool on) {
    applyMusic(Pozadinska, on);
    applyMusic(Pozadinska2, on);
}

}  // namespace zb

/*
 * Turns messages from the game into sound. The constructor binds the messages to methods, and
 * effects and voices both end in play(), which checks the number and the clip before it starts a
 * source. A voice request first goes through skupGovora(), which picks a clip set, and govor(),
 * which maps the set to a list. Two session switches are shared by all of this: Zvuci gates
 * effects and voices, Muzika decides the volume of the music found by name.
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
#include "foundation/Session.hpp"
#include "localization/GovorJezika.hpp"

namespace zb {

SkriptaZvuci1::SkriptaZvuci1() {
    on("PustiZvukDugme", [this](const Value& v) { PustiZvuk(v.asInt()); });
    on("PustiZvukObican", [this](const Value& v) { PustiZvuk(v.asInt()); });
    on("KlikNaIgraca", [this] { PustiZvuk(13); });
    on("PustiGovor", [this](const Value& v) { PustiGovor(v.asInt()); });
    on("PustiPoruku", [this] { PustiGovor(random().range(6, 9)); });
    on("PustiPresao", [this](const Value& v) { startSequence("Presao", v); });
    on("BossFight", [this] {
        if (!Session::current().Zvuci) return;
        int skup = skupGovora();
        if (skup < 0)
            log().warning("no boss voice " + std::to_string(Session::current().JezikID));
        else
            play(BossGovor, skup, "boss voice");
    });
    // The music object is looked up on request and the current Muzika setting is applied at once,
    // so newly found music does not wait for the next switch. If nothing is found, the reference
    // becomes empty and applyMusic skips it.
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
    if (prefs().has(keys::IDJezik))
        Session::current().JezikID = prefs::readInt(prefs(), keys::IDJezik, log());
    gameObject().markPersistent();
}

// The table is ordered by clip set number, so 15 gives SrpskiGovor. The result points at a member
// list of this object; a number outside the table gives null, which callers must check.
std::vector<AudioSource*>* SkriptaZvuci1::govor(int skup) {
    std::vector<AudioSource*>* lists[GovorJezika::kSkupova] = {
        &EngleskiGovor, &NemackiGovor,   &SpanskiGovor,   &FrancuskiGovor,  &ItalijanskiGovor,
        &PortugalskiGovor, &RuskiGovor,  &TurskiGovor,    &DanskiGovor,     &ArapskiGovor,
        &GrckiGovor,    &IndoneziaGovor, &PoljskiGovor,   &ThaiGovor,       &HolandskiGovor,
        &SrpskiGovor,   &HrvatskiGovor,  &MalezijskiGovor, &VijetnamskiGovor, &BugarskiGovor,
        &CeskiGovor,    &FinskiGovor,    &KorejskiGovor,  &NorveskiGovor,   &RumunskiGovor,
        &SvedskiGovor};
    if (skup < 0 || skup >= GovorJezika::kSkupova) return nullptr;
    return lists[skup];
}

// Looks only at the set that speaks now and at the boss clips. Without a valid set `lista` is null
// and the boss clips are still checked.
bool SkriptaZvuci1::GovorSvira() {
    std::vector<AudioSource*>* lista = govor(skupGovora());
    for (std::vector<AudioSource*>* l : {lista, &BossGovor}) {
        if (!l) continue;
        for (AudioSource* s : *l)
            if (s && s->isPlaying()) return true;
    }
    return false;
}

// The fallback is limited by kVoiceLanguages, not kSkupova: a JezikID of 14 gives -1, although set
// 14 exists.
int SkriptaZvuci1::skupGovora() const {
    int vlastiti = GovorJezika::skup(Session::current().jezik);
    if (vlastiti >= 0) return vlastiti;
    const int glas = Session::current().JezikID;
    return glas >= 0 && glas < kVoiceLanguages ? glas : -1;
}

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
    if (auto* list = govor(skupGovora())) play(*list, n, "voice clip");
}

// `k` is the star count sent by the wave controller's Proslava, used directly as the clip number.
// Effect 7 follows half a second later even if no voice could be played.
Sequence SkriptaZvuci1::Presao(int k) {
    if (!Session::current().Zvuci) co_return;
    if (auto* list = govor(skupGovora())) play(*list, k, "voice clip");
    co_await wait(0.5);
    play(Zvuci, 7, "effect");
}

// Music is muted through its volume; the source itself is neither stopped nor restarted here.
void SkriptaZvuci1::applyMusic(const ObjectRef& music, bool on) {
    GameObject* o = music.get();  // a source of a scene that was left is gone: skipped
    if (o && o->audio()) o->audio()->setVolume(on ? 0.7f : 0.0f);
}

void SkriptaZvuci1::TooglePozadinska(bool on) {
    applyMusic(Pozadinska, on);
    applyMusic(Pozadinska2, on);
}

}  // namespace zb

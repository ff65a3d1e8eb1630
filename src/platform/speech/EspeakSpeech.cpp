#include "platform/speech/EspeakSpeech.hpp"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <type_traits>

#include "engine/AudioDevice.hpp"
#include "engine/Log.hpp"
#include "engine/PcmStream.hpp"

namespace zb {

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";
// A child listens better a little slower than the voice's own pace (175 words a minute).
constexpr int kRate = 150;
// Samples reach the callback in pieces of this many milliseconds: the first sound comes after
// one piece is made.
constexpr int kPieceMs = 40;

// The entry points the game uses, found in the library at run time.
struct Api {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByProperties) setVoiceByProperties = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_Cancel) cancel = nullptr;
};

struct Job {
    std::string words;
    std::string language;
    std::uintptr_t id;
};

// The process's one espeak-ng. `mutex` guards the state and every call into espeak-ng but the
// callback's; `streamMutex` (taken inside it, never around an espeak-ng call) guards which
// sentence's samples are wanted, so espeak-ng's thread can always finish a piece.
struct Engine {
    std::mutex mutex;
    std::mutex streamMutex;
    bool loadTried = false;
    std::optional<Api> api;
    enum class State { Off, Starting, Ready, Failed } state = State::Off;
    std::thread starter;
    std::set<std::string> languages;
    int rate = 22050;
    std::string voice;               // the voice set now
    std::optional<Job> waiting;      // asked for while starting
    std::uintptr_t current = 0;      // the sentence whose samples are wanted (streamMutex)
    std::shared_ptr<PcmStream> stream;  // (streamMutex)
    std::uintptr_t nextId = 1;
    std::atomic<long long> askedNs{0};  // steady clock of the last say()
    std::atomic<long long> firstNs{-1};
    std::atomic<bool> making{false};
};

Engine& engine() {
    // Never destroyed: espeak-ng's thread may still be winding down at exit.
    static Engine* e = new Engine;
    return *e;
}

long long now();

int onSamples(short* samples, int count, espeak_EVENT* events) {
    Engine& e = engine();
    auto id = events ? reinterpret_cast<std::uintptr_t>(events->user_data) : 0;
    std::shared_ptr<PcmStream> stream;
    {
        std::lock_guard<std::mutex> lock(e.streamMutex);
        if (id == e.current) stream = e.stream;
    }
    if (!stream || stream->cancelled()) return 1;  // cut off: stop making it
    if (!samples) {  // the sentence is made
        stream->finish();
        e.making = false;
        return 0;
    }
    if (count > 0) {
        if (e.firstNs < 0)
            e.firstNs = now() - e.askedNs;
        stream->write(samples, static_cast<size_t>(count));
    }
    return 0;
}

long long now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool hidden() {
    const char* v = std::getenv("ZBIRKO_NO_SPEECH");
    return v && *v && std::strcmp(v, "0") != 0;
}

bool hasLanguage(const std::set<std::string>& languages, const std::string& code) {
    auto it = languages.lower_bound(code);
    return it != languages.end() && (*it == code || it->rfind(code + "-", 0) == 0);
}

// Under e.mutex, with espeak-ng ready and no one else calling it: the voice, then the sentence
// queued for espeak-ng's thread.
void finishCurrent(Engine& e) {
    std::lock_guard<std::mutex> lock(e.streamMutex);
    if (e.stream) e.stream->finish();
}

void synthesise(Engine& e, const Job& job) {
    if (job.language != e.voice) {
        // The voice must not change under a sentence being made.
        e.api->cancel();  // waits for espeak-ng's thread to leave what it was making
        espeak_VOICE wanted{};
        wanted.languages = job.language.c_str();
        if (e.api->setVoiceByProperties(&wanted) != EE_OK) {
            finishCurrent(e);
            return;
        }
        e.voice = job.language;
        e.api->setParameter(espeakRATE, kRate, 0);
    }
    e.making = true;
    e.api->synth(job.words.c_str(), job.words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, reinterpret_cast<void*>(job.id));
}

}  // namespace

EspeakSpeech::EspeakSpeech(Log& log, AudioDevice& audio) : log_(log), audio_(audio) {}

EspeakSpeech::~EspeakSpeech() {
    stop();
    Engine& e = engine();
    std::thread starter;
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        e.waiting.reset();
        starter = std::move(e.starter);
    }
    if (starter.joinable()) starter.join();
}

bool EspeakSpeech::load() {
    Engine& e = engine();
    std::lock_guard<std::mutex> lock(e.mutex);
    if (e.loadTried) return e.api.has_value();
    e.loadTried = true;
    if (hidden()) {
        log_.info("speech: off (ZBIRKO_NO_SPEECH is set)");
        return false;
    }
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        log_.warning(std::string("speech: no espeak-ng library, questions stay silent (") +
                     (why ? why : kLibrary) + ")");
        return false;
    }
    Api api;
    bool ok = true;
    auto find = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        ok = ok && slot != nullptr;
    };
    find(api.initialize, "espeak_Initialize");
    find(api.setSynthCallback, "espeak_SetSynthCallback");
    find(api.setVoiceByProperties, "espeak_SetVoiceByProperties");
    find(api.setParameter, "espeak_SetParameter");
    find(api.synth, "espeak_Synth");
    find(api.listVoices, "espeak_ListVoices");
    find(api.cancel, "espeak_Cancel");
    if (!ok) {
        log_.warning("speech: the espeak-ng library lacks what the game needs, questions stay silent");
        dlclose(handle);
        return false;
    }
    e.api = api;  // the library stays open for the process
    return true;
}

void EspeakSpeech::start() {
    Engine& e = engine();
    // Under e.mutex.
    if (e.state != Engine::State::Off) return;
    e.state = Engine::State::Starting;
    e.starter = std::thread([&e] {
        // Reading the phoneme data and the voice list takes tens of milliseconds: not in a
        // frame. espeak-ng starts its own thread here, which makes every sentence after.
        int rate = e.api->initialize(AUDIO_OUTPUT_RETRIEVAL, kPieceMs, nullptr, 0);
        std::set<std::string> languages;
        if (rate > 0) {
            e.api->setSynthCallback(onSamples);
            if (const espeak_VOICE** voices = e.api->listVoices(nullptr))
                for (const espeak_VOICE** v = voices; *v; ++v)
                    // A list of (priority byte, name, NUL), ended by a zero priority.
                    for (const char* p = (*v)->languages; p && *p; p += std::strlen(p + 1) + 2)
                        languages.insert(p + 1);
        }
        std::lock_guard<std::mutex> lock(e.mutex);
        e.rate = rate > 0 ? rate : e.rate;
        e.languages = std::move(languages);
        e.state = rate > 0 ? Engine::State::Ready : Engine::State::Failed;
        if (e.state == Engine::State::Ready && e.waiting && hasLanguage(e.languages, e.waiting->language))
            synthesise(e, *e.waiting);
        else if (e.waiting)
            finishCurrent(e);
        e.waiting.reset();
    });
}

void EspeakSpeech::prepare() {
    if (!load()) return;
    std::lock_guard<std::mutex> lock(engine().mutex);
    start();
}

SpeechDevice::Voice EspeakSpeech::voice(const std::string& language) {
    if (!load()) return Voice::No;
    Engine& e = engine();
    std::lock_guard<std::mutex> lock(e.mutex);
    switch (e.state) {
        case Engine::State::Ready:
            return hasLanguage(e.languages, language) ? Voice::Yes : Voice::No;
        case Engine::State::Failed:
            return Voice::No;
        default:
            return Voice::Unknown;
    }
}

bool EspeakSpeech::say(const std::string& words, const std::string& language) {
    if (!load()) return false;
    Engine& e = engine();
    std::shared_ptr<PcmStream> stream;
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        if (e.state == Engine::State::Failed) {
            if (log_.once("speech failed"))
                log_.warning("speech: espeak-ng could not start (no voice data?), questions stay silent");
            return false;
        }
        if (e.state == Engine::State::Ready && !hasLanguage(e.languages, language)) {
            if (log_.once("speech voice " + language))
                log_.warning("speech: espeak-ng has no voice for \"" + Log::clip(language) +
                             "\", questions stay silent");
            return false;
        }
        stream = std::make_shared<PcmStream>(e.rate);
        Job job{words, language, e.nextId++};
        {
            std::lock_guard<std::mutex> streamLock(e.streamMutex);
            if (e.stream) e.stream->cancel();
            e.stream = stream;
            e.current = job.id;
        }
        e.askedNs = now();
        e.firstNs = -1;
        if (e.state == Engine::State::Ready) {
            synthesise(e, job);
        } else {
            e.waiting = job;
            start();
        }
    }
    audio_.playStream(stream);
    return true;
}

void EspeakSpeech::stop() {
    Engine& e = engine();
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        e.waiting.reset();
        std::lock_guard<std::mutex> streamLock(e.streamMutex);
        if (e.stream) e.stream->cancel();  // espeak-ng stops at its next piece
        e.stream.reset();
        e.current = 0;
        e.making = false;
    }
    audio_.stopStream();
}

double EspeakSpeech::firstSampleSeconds() const {
    long long ns = engine().firstNs;
    return ns < 0 ? -1.0 : static_cast<double>(ns) / 1e9;
}

bool EspeakSpeech::idle() const {
    Engine& e = engine();
    std::lock_guard<std::mutex> lock(e.mutex);
    return !e.waiting && !e.making;
}

}  // namespace zb

#include "platform/speech/EspeakSpeech.hpp"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <cstring>

#include "engine/AudioDevice.hpp"
#include "engine/Log.hpp"
#include "engine/PcmStream.hpp"

namespace zb {

// The few entry points the game uses, found in the library at run time.
struct EspeakSpeech::Api {
    void* handle = nullptr;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByProperties) setVoiceByProperties = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_Terminate) terminate = nullptr;
};

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";
// A child listens better a little slower than the voice's own pace (175 words a minute).
constexpr int kRate = 150;
// Samples reach the callback in pieces of this many milliseconds: the first sound comes
// after one piece.
constexpr int kPieceMs = 40;

// The sentence being made and its first-sample clock; espeak-ng calls back on the worker,
// inside synth(), so these belong to that thread alone.
thread_local PcmStream* tStream = nullptr;
thread_local std::atomic<long long>* tFirst = nullptr;
thread_local std::chrono::steady_clock::time_point tAsked;

int onSamples(short* samples, int count, espeak_EVENT*) {
    if (!tStream || tStream->cancelled()) return 1;  // cut off: stop making it
    if (samples && count > 0) {
        if (tFirst && *tFirst < 0)
            *tFirst = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now() - tAsked)
                          .count();
        tStream->write(samples, static_cast<size_t>(count));
    }
    return 0;
}

bool hidden() {
    const char* v = std::getenv("ZBIRKO_NO_SPEECH");
    return v && *v && std::strcmp(v, "0") != 0;
}

}  // namespace

EspeakSpeech::EspeakSpeech(Log& log, AudioDevice& audio) : log_(log), audio_(audio) {}

EspeakSpeech::~EspeakSpeech() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        job_.reset();
        if (current_) current_->cancel();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    audio_.stopStream();
    if (api_ && ready_ && api_->terminate) api_->terminate();
}

bool EspeakSpeech::load() {
    if (loadTried_) return api_ != nullptr;
    loadTried_ = true;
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
    auto api = std::make_unique<Api>();
    api->handle = handle;
    bool ok = true;
    auto find = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        ok = ok && slot != nullptr;
    };
    find(api->initialize, "espeak_Initialize");
    find(api->setSynthCallback, "espeak_SetSynthCallback");
    find(api->setVoiceByProperties, "espeak_SetVoiceByProperties");
    find(api->setParameter, "espeak_SetParameter");
    find(api->synth, "espeak_Synth");
    find(api->listVoices, "espeak_ListVoices");
    find(api->terminate, "espeak_Terminate");
    if (!ok) {
        log_.warning("speech: the espeak-ng library lacks what the game needs, questions stay silent");
        dlclose(handle);
        return false;
    }
    api_ = std::move(api);
    return true;
}

void EspeakSpeech::wake() {
    // Under mutex_.
    if (running_) return;
    if (worker_.joinable()) worker_.join();  // it has ended by itself
    running_ = true;
    worker_ = std::thread([this] { run(); });
}

void EspeakSpeech::prepare() {
    if (!load()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_ || failed_) return;
    prepareAsked_ = true;
    wake();
    wake_.notify_all();
}

SpeechDevice::Voice EspeakSpeech::voice(const std::string& language) {
    if (!load()) return Voice::No;
    std::lock_guard<std::mutex> lock(mutex_);
    if (failed_) return Voice::No;
    if (!ready_) return Voice::Unknown;
    return hasLanguage(languages_, language) ? Voice::Yes : Voice::No;
}

bool EspeakSpeech::hasLanguage(const std::set<std::string>& languages, const std::string& code) {
    auto it = languages.lower_bound(code);
    return it != languages.end() && (*it == code || it->rfind(code + "-", 0) == 0);
}

bool EspeakSpeech::say(const std::string& words, const std::string& language) {
    if (!load()) return false;
    std::shared_ptr<PcmStream> stream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (failed_) {
            if (log_.once("speech failed"))
                log_.warning("speech: espeak-ng could not start (no voice data?), questions stay silent");
            return false;
        }
        if (ready_ && !hasLanguage(languages_, language)) {
            if (log_.once("speech voice " + language))
                log_.warning("speech: espeak-ng has no voice for \"" + Log::clip(language) +
                             "\", questions stay silent");
            return false;
        }
        if (current_) current_->cancel();
        stream = std::make_shared<PcmStream>(rate_ > 0 ? rate_ : 22050);
        current_ = stream;
        job_ = Job{words, language, stream};
        asked_ = std::chrono::steady_clock::now();
        firstSampleNs_ = -1;
        wake();
    }
    wake_.notify_all();
    audio_.playStream(stream);
    return true;
}

void EspeakSpeech::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_.reset();
        if (current_) current_->cancel();
        current_.reset();
    }
    audio_.stopStream();
}

double EspeakSpeech::firstSampleSeconds() const {
    long long ns = firstSampleNs_;
    return ns < 0 ? -1.0 : static_cast<double>(ns) / 1e9;
}

bool EspeakSpeech::idle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !job_ && !busy_;
}

bool EspeakSpeech::initialise() {
    // On the worker, before any sentence: loading the phoneme data takes a while.
    int rate = api_->initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMs, nullptr, 0);
    std::set<std::string> languages;
    if (rate > 0) {
        api_->setSynthCallback(onSamples);
        if (const espeak_VOICE** voices = api_->listVoices(nullptr)) {
            for (const espeak_VOICE** v = voices; *v; ++v) {
                // A list of (priority byte, name, NUL), ended by a zero priority.
                for (const char* p = (*v)->languages; p && *p; p += std::strlen(p + 1) + 2)
                    languages.insert(p + 1);
            }
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    rate_ = rate;
    ready_ = rate > 0;
    failed_ = rate <= 0;
    languages_ = std::move(languages);
    return ready_;
}

void EspeakSpeech::synthesise(const Job& job) {
    if (job.language != voiceNow_) {
        espeak_VOICE wanted{};
        wanted.languages = job.language.c_str();
        if (api_->setVoiceByProperties(&wanted) != EE_OK) {
            job.stream->finish();
            return;
        }
        voiceNow_ = job.language;
        api_->setParameter(espeakRATE, kRate, 0);
    }
    tStream = job.stream.get();
    tFirst = &firstSampleNs_;
    api_->synth(job.words.c_str(), job.words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                nullptr, nullptr);
    tStream = nullptr;
    job.stream->finish();
}

void EspeakSpeech::run() {
    bool initialised = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        initialised = ready_;
    }
    if (!initialised && !initialise()) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (job_) job_->stream->finish();
        job_.reset();
        running_ = false;
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        if (!job_) {
            if (!wake_.wait_for(lock, kIdleExit, [this] { return quit_ || job_.has_value(); }))
                break;  // idle: the thread ends, the next sentence starts another
            continue;
        }
        Job job = std::move(*job_);
        job_.reset();
        busy_ = true;
        tAsked = asked_;
        lock.unlock();
        synthesise(job);
        lock.lock();
        busy_ = false;
    }
    running_ = false;
}

}  // namespace zb

#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/SpeechDevice.hpp"

namespace zb {

class AudioDevice;
class Log;
class PcmStream;

// Speech made on the device with the espeak-ng library, loaded at the first sentence (the
// game starts and plays without it). One worker thread makes the samples into a stream that
// the audio device plays from its first samples; it ends after a while without sentences.
// ZBIRKO_NO_SPEECH=1 hides the library. espeak-ng is called from the worker only.
class EspeakSpeech : public SpeechDevice {
public:
    EspeakSpeech(Log& log, AudioDevice& audio);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    bool say(const std::string& words, const std::string& language) override;
    void stop() override;
    Voice voice(const std::string& language) override;
    void prepare() override;

    // Seconds from the last say() to its first sample, or a negative number before it comes.
    double firstSampleSeconds() const;
    // Whether the last sentence has been made to its end (or was cut off).
    bool idle() const;

    static constexpr auto kIdleExit = std::chrono::seconds(10);

private:
    struct Api;
    struct Job {
        std::string words;
        std::string language;
        std::shared_ptr<PcmStream> stream;
    };
    bool load();  // the library, once; false (logged once) without it
    void wake();  // starts the worker when it is not running
    void run();
    bool initialise();  // on the worker
    void synthesise(const Job& job);
    static bool hasLanguage(const std::set<std::string>& languages, const std::string& code);

    Log& log_;
    AudioDevice& audio_;
    std::unique_ptr<Api> api_;
    bool loadTried_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    std::shared_ptr<PcmStream> current_;  // the stream being made or played
    bool prepareAsked_ = false;
    bool quit_ = false;
    bool running_ = false;
    bool busy_ = false;
    std::thread worker_;
    // Filled by the worker once espeak-ng is up.
    int rate_ = 0;
    bool ready_ = false;
    bool failed_ = false;
    std::set<std::string> languages_;
    std::string voiceNow_;

    std::chrono::steady_clock::time_point asked_;
    std::atomic<long long> firstSampleNs_{-1};
};

}  // namespace zb

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/Log.hpp"
#include "engine/PcmStream.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "localization/Izgovor.hpp"
#include "platform/speech/EspeakSpeech.hpp"

namespace zb {
namespace {

// Keeps the stream it is given, so the samples made can be counted.
struct KeepingAudio : RecordingAudioDevice {
    std::shared_ptr<PcmStream> last;
    void playStream(std::shared_ptr<PcmStream> stream) override { last = std::move(stream); }
};

// Resident memory of this process in KiB.
long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// From the question arriving to the first sample of its voice: the sentence built from the
// equation, handed to the worker, the voice chosen and the first piece made. Run it pinned to
// one core (taskset -c 0) so the worker and the caller share it as on a small device.
double firstSample(EspeakSpeech& speech, const char* equation, const char* jezik) {
    auto start = std::chrono::steady_clock::now();
    std::string words = Izgovor::pitanje(equation, {"12", "11", "13"}, jezik);
    if (!speech.say(words, Izgovor::glas(jezik))) return -1;
    while (speech.firstSampleSeconds() < 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return -1;
        std::this_thread::yield();
    }
    return speech.firstSampleSeconds();
}

void waitIdle(EspeakSpeech& speech) {
    while (!speech.idle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The voice already loaded (the battle prepares it when it starts): each new question.
void SpeechQuestionToFirstSample(benchmark::State& state, const char* jezik, const char* equation) {
    Log log;
    log.setEcho(false);
    KeepingAudio audio;
    EspeakSpeech speech(log, audio);
    speech.prepare();
    if (firstSample(speech, equation, jezik) < 0) {
        state.SkipWithError("no espeak-ng");
        return;
    }
    waitIdle(speech);
    for (auto _ : state) {
        double s = firstSample(speech, equation, jezik);
        state.SetIterationTime(s);
        waitIdle(speech);
    }
    // How long the sentence plays, as a check that the whole of it was made.
    if (audio.last) state.counters["spoken_s"] = static_cast<double>(audio.last->written()) / audio.last->rate();
}
BENCHMARK_CAPTURE(SpeechQuestionToFirstSample, English, "Engleski", "? + 3 =8")
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpeechQuestionToFirstSample, German, "Nemacki", "5.4 + 1")
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpeechQuestionToFirstSample, Arabic, "Arapski", "7 + 5")
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The first question of the process: the library opened, espeak-ng started on a new worker,
// its voice list read and the voice loaded, then the first piece. Also the memory this adds.
void SpeechFirstQuestionCold(benchmark::State& state) {
    for (auto _ : state) {
        Log log;
        log.setEcho(false);
        RecordingAudioDevice audio;
        long before = residentKiB();
        auto speech = std::make_unique<EspeakSpeech>(log, audio);
        double s = firstSample(*speech, "7 + 5", "Engleski");
        waitIdle(*speech);
        long after = residentKiB();
        if (s < 0) {
            state.SkipWithError("no espeak-ng");
            return;
        }
        state.SetIterationTime(s);
        state.counters["added_KiB"] = static_cast<double>(after - before);
    }
}
// One iteration: espeak-ng starts once per process, so run it alone
// (--benchmark_filter=SpeechFirstQuestionCold) for the cold figure.
BENCHMARK(SpeechFirstQuestionCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// What the caller (the frame) spends in say() when the language changes: the new voice's
// dictionary is loaded there (Russian's is the largest, 2 MB).
void SpeechVoiceChangeInTheFrame(benchmark::State& state) {
    Log log;
    log.setEcho(false);
    RecordingAudioDevice audio;
    EspeakSpeech speech(log, audio);
    if (firstSample(speech, "7 + 5", "Engleski") < 0) {
        state.SkipWithError("no espeak-ng");
        return;
    }
    waitIdle(speech);
    bool ruski = true;
    for (auto _ : state) {
        const char* jezik = ruski ? "Ruski" : "Engleski";
        std::string words = Izgovor::pitanje("7 + 5", {}, jezik);
        auto start = std::chrono::steady_clock::now();
        speech.say(words, Izgovor::glas(jezik));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        waitIdle(speech);
        ruski = !ruski;
    }
}
BENCHMARK(SpeechVoiceChangeInTheFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Memory once every language's voice has spoken: what a child switching languages costs.
void SpeechMemoryAllLanguages(benchmark::State& state) {
    for (auto _ : state) {
        Log log;
        log.setEcho(false);
        RecordingAudioDevice audio;
        long before = residentKiB();
        EspeakSpeech speech(log, audio);
        double worst = 0;
        for (const char* jezik : {"Engleski", "Nemacki", "Arapski", "Tajlandski", "Korejski", "Ruski",
                                  "Grcki", "Vijetnamski"}) {
            double s = firstSample(speech, "? + 3 =8", jezik);
            worst = s > worst ? s : worst;
            waitIdle(speech);
        }
        state.SetIterationTime(worst);
        state.counters["added_KiB"] = static_cast<double>(residentKiB() - before);
    }
}
BENCHMARK(SpeechMemoryAllLanguages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zb

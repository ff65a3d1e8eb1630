#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/SpeechDevice.hpp"

namespace zb {

class AudioDevice;
class Log;

// Speech made on the device with the espeak-ng library, opened at the first sentence (the game
// starts and plays without it). espeak-ng makes the samples on its own thread, which it starts
// with the library; they go into a stream that the audio device plays from its first samples.
// Starting the library (reading its voice list and data) is done on a short-lived thread of its
// own, so no frame waits for it. ZBIRKO_NO_SPEECH=1 hides the library.
//
// espeak-ng is one per process, so its state is too: every EspeakSpeech shares it.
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
    // The last sentence has been made to its end, or cut off.
    bool idle() const;

private:
    bool load();  // the library, once per process; false (logged once) without it
    void start();  // espeak-ng started on its thread, once

    Log& log_;
    AudioDevice& audio_;
};

}  // namespace zb

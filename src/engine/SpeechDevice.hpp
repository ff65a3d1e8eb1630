#pragma once
#include <string>

namespace zb {

// Says sentences aloud on the device. The desktop makes the voice itself and plays it through
// the audio device; the browser asks the page. Without either nothing is said.
class SpeechDevice {
public:
    enum class Voice { Unknown, Yes, No };

    virtual ~SpeechDevice() = default;
    // Starts saying `words` in the voice `language` (a code such as "en", "de", "ar"), cutting
    // off whatever was being said. False when nothing can say it: then nothing is heard.
    virtual bool say(const std::string& words, const std::string& language) = 0;
    // Silence at once.
    virtual void stop() = 0;
    // Whether `language` can be said here; Unknown until the device has looked.
    virtual Voice voice(const std::string& language) = 0;
    // Gets ready to speak soon (loads the voices), so the first sentence comes quickly.
    virtual void prepare() {}
};

// The silent device of tests and of builds that cannot speak.
class NoSpeech : public SpeechDevice {
public:
    bool say(const std::string&, const std::string&) override { return false; }
    void stop() override {}
    Voice voice(const std::string&) override { return Voice::No; }
};

}  // namespace zb

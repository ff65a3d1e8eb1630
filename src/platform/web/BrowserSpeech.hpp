#pragma once
#include <string>

#include "engine/SpeechDevice.hpp"

namespace zb {

class Log;

// Speech in the browser: the page's own voices (the Web Speech API), where it has one for
// the language. The browser loads its voice list late; until then a voice is Unknown.
class BrowserSpeech : public SpeechDevice {
public:
    explicit BrowserSpeech(Log& log) : log_(log) {}
    bool say(const std::string& words, const std::string& language) override;
    void stop() override;
    Voice voice(const std::string& language) override;
    void prepare() override;

private:
    static constexpr double kListWaitMs = 1500;
    Log& log_;
    double askedMs_ = -1;  // when the voice list was first found empty
};

}  // namespace zb

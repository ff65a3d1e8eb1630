/*
 * Logs each sentence with its language, in order, and accepts them all. The speaking flag stays
 * true until stop() is called, since no sentence ends by itself.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/SpeechDevice.hpp"

namespace zb {

// Remembers what it was asked to say, for tests.
class RecordingSpeech : public SpeechDevice {
public:
    struct Said {
        std::string words;
        std::string language;
    };
    bool say(const std::string& words, const std::string& language) override {
        said.push_back({words, language});
        speaking = true;
        return true;
    }
    // Counts calls even when nothing is being said.
    void stop() override {
        speaking = false;
        ++stops;
    }
    Voice voice(const std::string&) override { return Voice::Yes; }

    std::vector<Said> said;
    bool speaking = false;
    int stops = 0;
};

}  // namespace zb

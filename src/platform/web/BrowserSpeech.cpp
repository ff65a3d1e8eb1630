#include "platform/web/BrowserSpeech.hpp"

#include <emscripten.h>

#include "engine/Log.hpp"

namespace zb {

namespace {

// 1 the page has a voice for the language, 0 it has none (or no speech at all), -1 its voice
// list has not come yet. "nb" also takes a voice that calls itself "no".
EM_JS(int, zb_speech_voice, (const char* code), {
    if (typeof speechSynthesis === "undefined" || typeof SpeechSynthesisUtterance === "undefined")
        return 0;
    const voices = speechSynthesis.getVoices();
    if (!voices || voices.length === 0) return -1;
    return Module.zbSpeechVoice(UTF8ToString(code)) ? 1 : 0;
});

EM_JS(void, zb_speech_setup, (), {
    if (Module.zbSpeechVoice) return;
    Module.zbSpeechVoice = function(code) {
        const wanted = code === "nb" ? ["nb", "no"] : [code];
        const voices = typeof speechSynthesis === "undefined" ? [] : speechSynthesis.getVoices();
        for (const v of voices) {
            const lang = String(v.lang || "").toLowerCase().replace("_", "-");
            for (const w of wanted)
                if (lang === w || lang.startsWith(w + "-")) return v;
        }
        return null;
    };
    // Asking once makes browsers that load voices late start loading them.
    if (typeof speechSynthesis !== "undefined") speechSynthesis.getVoices();
});

EM_JS(int, zb_speech_say, (const char* words, const char* code), {
    if (typeof speechSynthesis === "undefined" || typeof SpeechSynthesisUtterance === "undefined")
        return 0;
    const voice = Module.zbSpeechVoice(UTF8ToString(code));
    if (!voice) return 0;
    speechSynthesis.cancel();
    const u = new SpeechSynthesisUtterance(UTF8ToString(words));
    u.voice = voice;
    u.lang = voice.lang;
    u.rate = 0.9;
    speechSynthesis.speak(u);
    return 1;
});

EM_JS(void, zb_speech_cancel, (), {
    if (typeof speechSynthesis !== "undefined") speechSynthesis.cancel();
});

}  // namespace

void BrowserSpeech::prepare() { zb_speech_setup(); }

SpeechDevice::Voice BrowserSpeech::voice(const std::string& language) {
    zb_speech_setup();
    int v = zb_speech_voice(language.c_str());
    if (v >= 0) return v > 0 ? Voice::Yes : Voice::No;
    // A browser whose list stays empty has no voices at all (headless ones, some Linux
    // builds without a speech service): after a little while that is what the setting says.
    double now = emscripten_get_now();
    if (askedMs_ < 0) askedMs_ = now;
    return now - askedMs_ > kListWaitMs ? Voice::No : Voice::Unknown;
}

bool BrowserSpeech::say(const std::string& words, const std::string& language) {
    zb_speech_setup();
    if (zb_speech_say(words.c_str(), language.c_str())) return true;
    if (log_.once("speech voice " + language))
        log_.warning("speech: the browser has no voice for \"" + Log::clip(language) +
                     "\", questions stay silent");
    return false;
}

void BrowserSpeech::stop() { zb_speech_cancel(); }

}  // namespace zb

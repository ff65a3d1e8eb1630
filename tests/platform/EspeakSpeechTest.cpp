#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "engine/PcmStream.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "platform/speech/EspeakSpeech.hpp"

namespace zb {
namespace {

// Keeps the streams it is given, as the SDL device would play them.
struct KeepingAudio : RecordingAudioDevice {
    std::vector<std::shared_ptr<PcmStream>> streams;
    void playStream(std::shared_ptr<PcmStream> stream) override { streams.push_back(std::move(stream)); }
};

template <class F>
bool within(double seconds, F done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The real library (a build dependency) makes the sentence into the stream the audio device
// plays; a second sentence cuts the first off; a language it has no voice for stays silent.
TEST(EspeakSpeech, MakesTheSentenceIntoTheStreamAndCutsItOffForTheNext) {
    Log log;
    log.setEcho(false);
    KeepingAudio audio;
    EspeakSpeech speech(log, audio);
    ASSERT_TRUE(speech.say("7 plus 5", "en"));
    ASSERT_EQ(audio.streams.size(), 1u);
    PcmStream& first = *audio.streams[0];
    ASSERT_TRUE(within(10, [&] { return speech.idle(); }));
    EXPECT_TRUE(first.done() || first.written() > 0);
    // About a second of speech at the voice's rate, not a click.
    EXPECT_GT(first.written(), static_cast<size_t>(first.rate() / 2));
    EXPECT_GE(speech.firstSampleSeconds(), 0.0);
    EXPECT_EQ(speech.voice("de"), SpeechDevice::Voice::Yes);

    ASSERT_TRUE(speech.say("Was ergibt genauso viel wie 4 plus 4?", "de"));
    ASSERT_TRUE(speech.say("wie viel plus 3 ergibt 8?", "de"));
    ASSERT_EQ(audio.streams.size(), 3u);
    EXPECT_TRUE(audio.streams[1]->cancelled());
    ASSERT_TRUE(within(10, [&] { return speech.idle(); }));
    EXPECT_GT(audio.streams[2]->written(), 0u);

    speech.stop();
    EXPECT_TRUE(audio.streams[2]->done());

    EXPECT_EQ(speech.voice("zz"), SpeechDevice::Voice::No);
    EXPECT_FALSE(speech.say("7 plus 5", "zz"));
    EXPECT_FALSE(speech.say("7 plus 5", "zz"));
    EXPECT_EQ(log.count("no voice for \"zz\""), 1u);
}

TEST(PcmStream, PassesSamplesInOrderUpToItsCapAndNothingOnceCancelled) {
    PcmStream s(22050);
    std::int16_t in[5] = {1, 2, 3, 4, 5};
    s.write(in, 5);
    std::int16_t out[8] = {};
    EXPECT_EQ(s.read(out, 3), 3u);
    EXPECT_EQ(out[2], 3);
    EXPECT_FALSE(s.done());
    s.finish();
    EXPECT_EQ(s.read(out, 8), 2u);
    EXPECT_EQ(out[1], 5);
    EXPECT_TRUE(s.done());

    PcmStream full(22050);
    std::vector<std::int16_t> lots(PcmStream::kMaxSamples + 100, 7);
    full.write(lots.data(), lots.size());
    EXPECT_EQ(full.written(), PcmStream::kMaxSamples);
    full.cancel();
    EXPECT_EQ(full.read(out, 8), 0u);
    EXPECT_TRUE(full.done());
}

}  // namespace
}  // namespace zb

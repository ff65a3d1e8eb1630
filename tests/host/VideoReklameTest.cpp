/*
 * Checks how the VideoReklame component links the platform host with the game: texts sent to it
 * become preferences, log lines or messages to named objects. Bridge builds a world with a clock
 * set by hand, recorders under the object names the component reports to, and the component
 * itself. The tests then send it messages, or pause, resume and quit the world, and compare what
 * the recorders, the preferences and the log hold.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/DateTime.hpp"
#include "host/VideoReklame.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

constexpr std::int64_t kMinute = 60LL * DateTime::kTicksPerSecond;

// Writes a call down as "method(argument)", so one string comparison checks both the name and the
// argument.
struct RecordingHost : HostActivity {
    std::vector<std::string> calls;
    void call(const std::string& m, const std::string& a) override { calls.push_back(m + "(" + a + ")"); }
};

// The clock lambda holds this, so a Bridge must stay where it was built and not be copied or
// moved. Tests move time by changing now.
struct Bridge : test::TestWorld {
    std::int64_t now = DateTime::fromUnixSeconds(1'800'000'000);
    test::MessageRecorder* sounds;
    test::MessageRecorder* enemies;
    test::MessageRecorder* noNet;
    test::MessageRecorder* watch;
    GameObject* bridge;
    Bridge() {
        // Set before the component is added, since the component stores its launch time while this
        // constructor runs.
        world.setWallClock([this] { return now; });
        sounds = &world.create("HolderZvuci").add<test::MessageRecorder>(std::vector<std::string>{"PustiPoruku"});
        enemies = &world.create("EnemiesKontroler").add<test::MessageRecorder>(std::vector<std::string>{"ProverioSve"});
        noNet = &world.create("NoInternetEkran")
                     .add<test::MessageRecorder>(std::vector<std::string>{"NemaNet", "ImaReklame", "NemaReklame"});
        watch = &world.create("WatchEkran")
                     .add<test::MessageRecorder>(std::vector<std::string>{"OdgledaoReklame", "PrekinuoReklame"});
        bridge = &world.create("VideoReklame");
        bridge->add<VideoReklame>();
        frames(1);
    }
    VideoReklame& b() { return *bridge->get<VideoReklame>(); }
};

TEST(HostBridge, StoredTimesAreNegativeTextThatParsesBackToTheSameMoment) {
    std::int64_t t = DateTime::fromUnixSeconds(1'766'480'000.25);
    std::string text = DateTime::encodeLocal(t);
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(DateTime::decode(text), t);
    EXPECT_EQ(DateTime::decode("12x"), std::nullopt);
    EXPECT_EQ(DateTime::decode(""), std::nullopt);
    EXPECT_EQ(DateTime::fromUnixSeconds(0), DateTime::kUnixEpochTicks);
}

TEST(HostBridge, CountsLaunchesAndKeepsTheFirstLaunchTime) {
    Bridge first;
    EXPECT_EQ(first.prefs.getInt("Sesija"), 1);
    std::string firstTime = first.prefs.getString("StaroVreme");
    EXPECT_EQ(DateTime::decode(firstTime), first.now);
    EXPECT_TRUE(first.bridge->persistent());

    // The next launch finds the store as the first one left it.
    test::TestWorld second;
    second.prefs.setInt("Sesija", 1);
    second.prefs.setString("StaroVreme", firstTime);
    second.world.create("VideoReklame").add<VideoReklame>();
    second.frames(1);
    EXPECT_EQ(second.prefs.getInt("Sesija"), 2);
    EXPECT_EQ(second.prefs.getString("StaroVreme"), firstTime);

    test::TestWorld last;  // the count stops at the top instead of wrapping
    last.prefs.setInt("Sesija", INT_MAX);
    last.world.create("VideoReklame").add<VideoReklame>();
    last.frames(1);
    EXPECT_EQ(last.prefs.getInt("Sesija"), INT_MAX);
}

TEST(HostBridge, WelcomesBackOnlyAfterMoreThanAnHourAway) {
    Bridge t;
    t.world.applicationPaused(true);
    EXPECT_EQ(DateTime::decode(t.prefs.getString("VremeKadUsao")), t.now);
    t.now += 60 * kMinute;  // exactly an hour is not more than an hour
    t.world.applicationPaused(false);
    EXPECT_TRUE(t.sounds->received.empty());
    // The resume at 60 minutes left the stored time alone, so this one is measured from the pause:
    // 61 minutes, which passes the limit. Had the time been overwritten, only 1 minute would count
    // and no greeting would come.
    t.now += 1 * kMinute;
    t.world.applicationPaused(false);
    EXPECT_EQ(t.sounds->received, std::vector<std::string>{"PustiPoruku:none"});
    EXPECT_EQ(DateTime::decode(t.prefs.getString("VremeKadUsao")), t.now);
}

TEST(HostBridge, QuittingStoresTheTime) {
    Bridge t;
    t.world.applicationQuit();
    EXPECT_EQ(DateTime::decode(t.prefs.getString("VremeKadUsao")), t.now);
}

TEST(HostBridge, OutsideTextReachesTheLogCutAndEscaped) {
    Bridge t;
    // The escape sequence is 5 bytes and the run of x is 1,048,576, which gives the 1048581 bytes
    // named in the cut line below.
    std::string huge = "\x1b[31m" + std::string(1 << 20, 'x');
    for (int i = 0; i < 50; ++i) {
        t.bridge->send("PromeniJezik", huge);
        t.bridge->send("ProverioReklame", huge);
        t.bridge->send(huge);  // a message nobody handles
    }
    size_t bytes = 0;
    for (const auto& line : t.log.lines()) {
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos);
        EXPECT_LE(line.text.size(), 2 * Log::kMaxArgument + 100) << line.text.substr(0, 80);
        bytes += line.text.size();
    }
    // The 150 messages would come to about 157 million bytes uncut; 204,800 leaves roughly 1,365
    // for each.
    EXPECT_LT(bytes, 200u * 1024);
    EXPECT_TRUE(t.log.contains("PromeniJezik: \\x1B[31mxxx"));
    EXPECT_TRUE(t.log.contains("…(1048581 bytes)"));
}

TEST(HostBridge, LanguageFromTheHostIsStoredOnceAndOnlyWhenItIsOurs) {
    Bridge t;
    t.bridge->send("PromeniJezik", "Srpski");
    EXPECT_TRUE(t.log.contains("PromeniJezik: Srpski"));
    EXPECT_EQ(t.prefs.getString("jezik"), "Srpski");
    EXPECT_EQ(t.world.scene(), 1);  // between frames the load is immediate
    t.world.loadSceneNow(0);

    t.bridge = t.world.find("VideoReklame");  // persistent, still there
    ASSERT_NE(t.bridge, nullptr);
    t.bridge->send("PromeniJezik", "Ruski");
    EXPECT_EQ(t.prefs.getString("jezik"), "Srpski");  // only when absent

    t.prefs.deleteKey("jezik");
    // Starting from scene 0 with no language stored, a bad name can show both effects it must not
    // have: a stored key and a scene load.
    t.world.loadSceneNow(0);
    // The last name differs from the known one only in its first letter, so the match is
    // case-sensitive.
    for (const char* bad : {"../x", "Engleski/../../etc", "", "engleski"}) {
        t.bridge->send("PromeniJezik", bad);
        EXPECT_FALSE(t.prefs.has("jezik")) << bad;
        EXPECT_EQ(t.world.scene(), 0) << bad;
    }
    EXPECT_TRUE(t.log.contains("unknown language ignored"));
}

TEST(HostBridge, RoutesNetworkAndVideoAnswersByWhereTheCheckCameFrom) {
    Bridge t;
    // The number stays in Pozicija and decides who hears the later answers: 1 sends them to
    // EnemiesKontroler as ProverioSve with a text, 2 to NoInternetEkran as separate messages.
    t.b().ProveriInternet(1);
    t.bridge->send("ProverioInternet", "nemanet");
    EXPECT_EQ(t.enemies->received, std::vector<std::string>{"ProverioSve:\"NemaReklame\""});
    // With a network the component goes on to check for a video under the same position, and the
    // video answer then decides the message.
    t.bridge->send("ProverioInternet", "imanet");
    EXPECT_TRUE(t.log.contains("ProveriReklame: 1"));
    t.bridge->send("ProverioReklame", "imavideo");
    EXPECT_TRUE(t.log.contains("ProverioReklame: imavideo"));
    EXPECT_EQ(t.enemies->received.back(), "ProverioSve:\"ImaReklame\"");

    t.b().ProveriInternet(2);
    // An empty answer counts as no network, just like "nemanet" above.
    t.bridge->send("ProverioInternet", "");
    EXPECT_EQ(t.noNet->received, std::vector<std::string>{"NemaNet:none"});
    t.bridge->send("ProverioInternet", "imanet");
    EXPECT_EQ(t.b().Pozicija, 2);
    t.bridge->send("ProverioReklame", "nemavideo");
    EXPECT_EQ(t.noNet->received.back(), "NemaReklame:none");

    // The host's argument is not passed on: the recorder sees none for "x" as well as for the
    // empty text.
    t.bridge->send("OdgledaoReklame", "x");
    t.bridge->send("PrekinuoReklame", "");
    EXPECT_EQ(t.watch->received, (std::vector<std::string>{"OdgledaoReklame:none", "PrekinuoReklame:none"}));
}

TEST(HostBridge, AdsAreInitialisedThroughTheHostAndTheDesktopHostIgnoresThem) {
    Bridge t;
    t.b().InicializeAllAds("nije");  // no host: nothing happens
    RecordingHost host;
    t.world.setHost(&host);
    t.b().InicializeAllAds("jeste");
    EXPECT_EQ(host.calls, std::vector<std::string>{"InicializeAllAds(jeste)"});
}

}  // namespace
}  // namespace zb

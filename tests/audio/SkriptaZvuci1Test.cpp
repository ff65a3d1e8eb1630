/*
 * Drives the sound manager by sending messages to the persistent HolderZvuci object and reads back
 * the clips that the test audio device recorded. Which clip plays depends on the message, its
 * number and the shared Session: Zvuci and Muzika switch effects and music, jezik and JezikID pick
 * the voice folder. Tests therefore set the Session before the message it should affect, and clear
 * the recorded plays when earlier ones would blur the result. The later tests also compare the
 * voice files themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "audio/SkriptaZvuci1.hpp"
#include "localization/JezikTabela.hpp"
#include "menus/SettingsMeni.hpp"
#include "scenes/PersistentObjects.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// A test world with the persistent objects already built. They are built in the constructor, so a
// stored setting that has to be read at that moment cannot be tested through this type.
struct Sounds : test::TestWorld {
    GameObject* holder;
    Sounds() {
        scenes::buildPersistentObjects(world);
        holder = world.find("HolderZvuci");
    }
    // The clip paths in the order they were started, without their times.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (const auto& e : audio.plays()) out.push_back(e.clip);
        return out;
    }
    // A scene's music source, as the menu and battle scenes carry it.
    GameObject& music(const char* name, const char* clip) {
        // The clip and flags are set before play(), and the start is recorded like any other
        // sound, so tests that count plays must allow for it.
        GameObject& o = world.create(name);
        AudioSource& a = o.addAudio();
        a.clip = resources.acquire(clip);
        a.loop = a.music = true;
        a.play();
        return o;
    }
};

TEST(SoundManager, PlaysEffectsAndVoicesOfTheVoiceLanguage) {
    Sounds s;
    s.holder->send("PustiZvukDugme", 1);
    s.holder->send("PustiZvukObican", 12);
    s.holder->send("KlikNaIgraca");
    s.holder->send("PustiGovor", 4);
    // The voice number is read at each message: the same PustiGovor 4 moves from folder 0 to
    // folder 9 with no reload.
    Session::current().JezikID = 9;
    s.holder->send("PustiGovor", 4);
    s.holder->send("BossFight");
    EXPECT_EQ(s.played(), (std::vector<std::string>{"sounds/effects/1", "sounds/effects/12", "sounds/effects/13",
                                                    "sounds/voices/0/4", "sounds/voices/9/4", "sounds/voices/9/boss"}));
    for (const auto& e : s.audio.plays()) EXPECT_FALSE(e.clip.empty());
}

TEST(SoundManager, SoundsOffSilencesEffectsAndVoicesButNotTheMusic) {
    Sounds s;
    GameObject& battle = s.music("PozadinskaGlavnaScena", "sounds/music/battle");
    s.holder->send("PotraziPozadinsku2");
    Session::current().Zvuci = false;
    // Drops the start of the battle music from the record, so that the list must stay empty from
    // here on.
    s.audio.clear();
    for (const char* m : {"PustiZvukDugme", "PustiGovor", "PustiPresao"}) s.holder->send(m, 3);
    s.holder->send("BossFight");
    s.holder->send("KlikNaIgraca");
    s.holder->send("PustiPoruku");
    // PustiPresao plays its jingle half a second later; waiting a full second catches one that
    // slips past the switch.
    s.seconds(1);
    EXPECT_TRUE(s.audio.plays().empty());
    EXPECT_FLOAT_EQ(battle.audio()->volume(), 0.7f);
    EXPECT_TRUE(battle.audio()->isPlaying());
}

TEST(SoundManager, LevelClearedSaysTheStarsThenPlaysTheJingleHalfASecondLater) {
    Sounds s;
    s.holder->send("PustiPresao", 3);
    ASSERT_EQ(s.played(), std::vector<std::string>{"sounds/voices/0/3"});
    // The two waits sit on either side of the half second: nothing new at 0.45, the jingle by
    // 0.55.
    s.seconds(0.45);
    EXPECT_EQ(s.played().size(), 1u);
    s.seconds(0.1);
    ASSERT_EQ(s.played().size(), 2u);
    EXPECT_EQ(s.played()[1], "sounds/effects/7");
    // Time moves in frames, so the jingle may be off by up to one frame of 1/60 second, plus a
    // little for rounding.
    EXPECT_NEAR(s.audio.plays()[1].time - s.audio.plays()[0].time, 0.5, 1.0 / 60 + 1e-6);
}

TEST(SoundManager, MusicSwitchChangesTheVolumeWithoutRestartingAndSkipsALeftScene) {
    Sounds s;
    GameObject& menu = s.music("PozadinskaPrvaScena", "sounds/music/menu");
    s.holder->send("PotraziPozadinsku1");
    EXPECT_FLOAT_EQ(menu.audio()->volume(), 0.7f);
    // The manager was last pointed at this source, so the next messages must work although that
    // object is gone.
    s.world.destroy(menu);  // the menu scene was left
    GameObject& battle = s.music("PozadinskaGlavnaScena", "sounds/music/battle");
    // Switched off before the manager looks for the battle music, so the source has to be muted as
    // it is found, not only when the switch is toggled.
    Session::current().Muzika = false;
    s.holder->send("PotraziPozadinsku2");
    EXPECT_FLOAT_EQ(battle.audio()->volume(), 0.0f);
    size_t playsBefore = s.audio.plays().size();
    s.holder->send("TooglePozadinska", true);
    EXPECT_FLOAT_EQ(battle.audio()->volume(), 0.7f);
    EXPECT_EQ(s.audio.plays().size(), playsBefore);  // muted and unmuted, never restarted
    EXPECT_TRUE(battle.audio()->isPlaying());
}

TEST(SoundManager, NumbersWithoutAClipOrOutOfRangeAreLogLinesNotCrashes) {
    Sounds s;
    // Two different messages are expected: effect 0 is a known number with no clip, while 99 lies
    // outside the range.
    s.holder->send("PustiZvukDugme", 0);
    s.holder->send("PustiZvukDugme", 99);
    s.holder->send("PustiGovor", -1);
    // As a stored voice number 14 is refused, though a folder 14 exists and is reached through the
    // language name in the last test.
    Session::current().JezikID = 14;
    s.holder->send("PustiGovor", 1);
    s.holder->send("BossFight");
    EXPECT_TRUE(s.audio.plays().empty());
    EXPECT_TRUE(s.log.contains("no clip for effect 0"));
    EXPECT_TRUE(s.log.contains("no effect 99"));
    EXPECT_TRUE(s.log.contains("no boss voice 14"));
}

TEST(SoundManager, VoiceLanguageComesFromTheStoreWhenLoadedAndTheHolderPersists) {
    test::TestWorld t;
    // The setting must be stored before the persistent objects are built, since building them is
    // what copies it into the Session.
    t.prefs.setInt("IDJezik", 6);
    scenes::buildPersistentObjects(t.world);
    EXPECT_EQ(Session::current().JezikID, 6);
    // A scene change must not remove the holder; it still answers afterwards, and with voice 6.
    t.world.loadSceneNow(3);
    ASSERT_NE(t.world.find("HolderZvuci"), nullptr);
    t.world.find("HolderZvuci")->send("PustiGovor", 2);
    ASSERT_EQ(t.audio.plays().size(), 1u);
    EXPECT_EQ(t.audio.plays()[0].clip, "sounds/voices/6/2");
    Session::current().JezikID = 0;
}

// A file that cannot be opened gives an empty string, so callers first make sure that it exists.
std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one language says: the clip paths of every spoken message, with the voice number the
// settings menu stores for it.
std::vector<std::string> spokenIn(Sounds& s, const Jezik& jezik) {
    Session::current().jezik = jezik.ImeLok;
    Session::current().JezikID = jezik.Glas;
    s.audio.clear();
    // Seven numbered messages, without 5, and the boss line make the eight clips expected of a
    // language.
    for (int n : {1, 2, 3, 4, 6, 7, 8}) s.holder->send("PustiGovor", n);
    s.holder->send("BossFight");
    return s.played();
}

TEST(SoundManager, EveryLanguageWithAVoiceSpeaksItsOwnClipsNotTheEnglishOnes) {
    Sounds s;
    std::vector<std::string> english = spokenIn(s, JezikTabela::kJezici[0]);
    ASSERT_EQ(english.size(), 8u);
    std::set<std::string> folders;
    for (const Jezik& jezik : JezikTabela::kJezici) {
        // espeak-ng cannot read Thai script, so Thai keeps the English voice.
        if (std::string(jezik.ImeLok) == "Engleski" || std::string(jezik.ImeLok) == "Tajlandski") continue;
        std::vector<std::string> clips = spokenIn(s, jezik);
        // This has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(clips.size(), english.size()) << jezik.ImeLok;
        for (size_t i = 0; i < clips.size(); ++i) {
            auto file = s.resources.resolve(clips[i], {".ogg"});
            ASSERT_TRUE(file) << clips[i];
            auto englishFile = s.resources.resolve(english[i], {".ogg"});
            ASSERT_TRUE(englishFile);
            // Contents are compared rather than paths, so an English recording copied into another
            // language's folder is caught.
            EXPECT_NE(bytesOf(*file), bytesOf(*englishFile)) << jezik.ImeLok << " says " << clips[i];
        }
        // Cuts the clip name off: "sounds/voices/14/1" becomes "sounds/voices/14".
        folders.insert(clips[0].substr(0, clips[0].rfind('/')));
    }
    // English and Thai were skipped, hence the 2. A set keeps equal paths once, so two languages
    // sharing a folder would make it too small.
    EXPECT_EQ(folders.size(), static_cast<size_t>(JezikTabela::kBroj - 2));  // one set per language
}

TEST(SoundManager, TheLanguagesOwnSetWinsOverTheStoredVoiceNumberWhichStaysTheFallback) {
    Sounds s;
    Session::current().jezik = "Holandski";
    Session::current().JezikID = 0;  // what the settings menu stores for Dutch
    s.holder->send("PustiGovor", 2);
    s.holder->send("PustiPresao", 3);
    s.holder->send("BossFight");
    // Folder 14 comes from the name "Holandski"; following the stored 0 would have given folder 0.
    EXPECT_EQ(s.played(), (std::vector<std::string>{"sounds/voices/14/2", "sounds/voices/14/3",
                                                    "sounds/voices/14/boss"}));
    s.audio.clear();
    Session::current().jezik = "Francuski";
    Session::current().JezikID = 3;
    s.holder->send("PustiGovor", 1);
    // With no set of its own, this language follows the stored number, here 13.
    Session::current().jezik = "Tajlandski";
    Session::current().JezikID = 13;
    s.holder->send("PustiGovor", 1);
    EXPECT_EQ(s.played(), (std::vector<std::string>{"sounds/voices/3/1", "sounds/voices/13/1"}));
}

}  // namespace
}  // namespace zb

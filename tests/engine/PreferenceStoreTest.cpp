/*
 * Holds the in-memory and the SQLite preference stores to one shared contract, then tests what
 * only the file-backed one faces. Those tests reopen the file, start from a damaged one, use a
 * folder that cannot be written and kill a process in the middle of writing. A frame's changes are
 * gathered and written by commitFrame() or save(), and a second store on the same path shows what
 * really reached the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "platform/StoreFixture.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

using storetest::TempDir;

// The contract both stores keep.
void checkContract(PreferenceStore& s) {
    // Expects an empty store. It leaves Tezina at -5, ZvezdiceT1N7 at 3 and Sabiranje present, and
    // the reopening test relies on those values.
    EXPECT_FALSE(s.has("Tezina"));
    EXPECT_EQ(s.getInt("Tezina"), 0);
    EXPECT_EQ(s.getString("jezik"), "");
    EXPECT_EQ(s.getString("ChildBool", "jeste"), "jeste");

    s.setInt("Tezina", 2);
    s.setString("Sabiranje", "a");
    EXPECT_EQ(s.getInt("Tezina"), 2);
    EXPECT_TRUE(s.has("Sabiranje"));
    s.deleteKey("Sabiranje");
    EXPECT_FALSE(s.has("Sabiranje"));
    s.setString("Sabiranje", "anything");  // presence is what counts
    EXPECT_TRUE(s.has("Sabiranje"));

    // Keys are case-sensitive and built keys are independent.
    s.setInt("ZvezdiceT1N7", 3);
    s.setInt("ZvezdiceT2N7", 1);
    EXPECT_EQ(s.getInt("ZvezdiceT1N7"), 3);
    // The same key in lower case is a different, absent key, so it reads as the default 0.
    EXPECT_EQ(s.getInt("zvezdicet1n7"), 0);

    // A key keeps one type: the last write decides, the other type reads as absent.
    s.setString("Tezina", "x");
    EXPECT_EQ(s.kind("Tezina"), PreferenceStore::Kind::String);
    EXPECT_EQ(s.getInt("Tezina"), 0);
    s.setInt("Tezina", -5);
    EXPECT_EQ(s.getString("Tezina", "def"), "def");
    EXPECT_EQ(s.getInt("Tezina"), -5);
}

TEST(PreferenceStore, MemoryStoreKeepsTheContract) {
    MemoryPreferenceStore s;
    checkContract(s);
}

TEST(PreferenceStore, SqliteStoreKeepsTheContractAndSurvivesReopening) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    {
        // The scope closes this store, so the one opened below has to read everything from the
        // file.
        SqlitePreferenceStore s(dir.file("prefs.db"), log);
        ASSERT_TRUE(s.durable());
        checkContract(s);
        s.setString("VremeKadUsao", "-8584729845839000000");
        s.setString("Kljuc'; DROP TABLE prefs; --", "ok");  // keys are data, never SQL
        s.setString("Arapski", "العربية");
        s.commitFrame();
        EXPECT_EQ(s.pendingChanges(), 0u);
        // This deletion comes after the commit, so it reaches the file only through save().
        s.deleteKey("ZvezdiceT2N7");
        s.save();
    }
    SqlitePreferenceStore s(dir.file("prefs.db"), log);
    EXPECT_EQ(s.getInt("Tezina"), -5);
    EXPECT_EQ(s.getInt("ZvezdiceT1N7"), 3);
    EXPECT_FALSE(s.has("ZvezdiceT2N7"));
    EXPECT_EQ(s.getString("Kljuc'; DROP TABLE prefs; --"), "ok");
    EXPECT_EQ(s.getString("Arapski"), "العربية");
    EXPECT_EQ(s.kind("Sabiranje"), PreferenceStore::Kind::String);
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndTheStoreStartsFresh) {
    TempDir dir;
    {
        std::ofstream junk(dir.file("prefs.db"), std::ios::binary);
        // The fixed seed writes the same 65536 bytes of junk in each run, so a failure can be
        // repeated.
        std::mt19937 gen(5);
        for (int i = 0; i < 64 * 1024; ++i) junk.put(static_cast<char>(gen()));
    }
    Log log;
    log.setEcho(false);
    SqlitePreferenceStore s(dir.file("prefs.db"), log);
    // Durable despite the damage, because a new file takes the place of the old one.
    EXPECT_TRUE(s.durable());
    EXPECT_TRUE(log.contains("moved aside to"));
    EXPECT_FALSE(s.has("Tezina"));
    s.setInt("Tezina", 3);
    s.save();
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir.path))
        aside |= e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0;
    EXPECT_TRUE(aside);
    // Opened while the first store is still alive, so the value must already be in the file and
    // not just in that store's memory.
    SqlitePreferenceStore again(dir.file("prefs.db"), log);
    EXPECT_EQ(again.getInt("Tezina"), 3);
}

TEST(PreferenceStore, AnUnwritableFolderStillGivesAWorkingStore) {
    Log log;
    log.setEcho(false);
    // On Linux a folder cannot be created under /proc, even by root, so opening fails whoever runs
    // the test.
    SqlitePreferenceStore s("/proc/zbirko-no-such-dir/prefs.db", log);
    EXPECT_FALSE(s.durable());
    s.setInt("Tezina", 1);
    s.commitFrame();
    s.save();
    EXPECT_EQ(s.getInt("Tezina"), 1);
    EXPECT_TRUE(log.contains("changes are kept in memory for this launch"));
}

TEST(PreferenceStore, AKilledProcessLosesNoCommittedFrame) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    // The values are derived from the frame number, so a mixture of two frames would show: frame 7
    // stores 703 under Tacni3.
    storetest::FrameWriter writer(path, [](SqlitePreferenceStore& s, int frame) {
        s.setInt("frame", frame);
        for (int k = 0; k < 20; ++k) s.setInt("Tacni" + std::to_string(k), frame * 100 + k);
        s.setString("VremeKadUsao", std::string(200, static_cast<char>('a' + frame % 26)));
        s.commitFrame();
    });
    ASSERT_TRUE(writer.started());
    // Holds the newest frame the writer has reported; at least 150 have to arrive before the kill.
    int last = 0, got = 0;
    while (last < 150 && writer.next(got)) last = got;
    ASSERT_TRUE(writer.kill(last));  // drains what it reported

    Log log;
    log.setEcho(false);
    SqlitePreferenceStore s(path, log);
    EXPECT_FALSE(log.contains("damaged"));
    int frame = s.getInt("frame");
    // A reported frame must have survived. One more is allowed, since the kill can fall between a
    // commit and its report.
    EXPECT_GE(frame, last);
    EXPECT_LE(frame, last + 1);  // at most the frame in flight, and then all of it
    // All 20 values must belong to the frame found, which shows that a frame is stored whole or
    // not at all.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(s.getInt("Tacni" + std::to_string(k)), frame * 100 + k);
}

}  // namespace
}  // namespace zb

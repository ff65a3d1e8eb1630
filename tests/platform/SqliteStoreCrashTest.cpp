// A writing game killed at random moments, again and again: the store stays whole, nothing
// is moved aside, and every frame reported as committed reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/Log.hpp"
#include "platform/StoreFixture.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

using namespace storetest;

TEST(SqliteStoreCrash, KillsAtRandomMomentsLoseNothingCommitted) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    std::mt19937 gen(20261223);
    int stored = 0;  // the frame read back after the last round
    // ZBIRKO_CRASH_ROUNDS=200 for a longer campaign than the suite's.
    const char* asked = std::getenv("ZBIRKO_CRASH_ROUNDS");
    const int rounds = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 40;
    int checked = 0, early = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FrameWriter writer(path, [](SqlitePreferenceStore& s, int frame) {
            s.setInt("frame", frame);
            for (int k = 0; k < 16; ++k) s.setInt("Tacni" + std::to_string(k), frame * 100 + k);
            s.setString("VremeKadUsao", std::string(300 + frame % 700, char('a' + frame % 26)));
            if (frame % 7 == 0)
                s.deleteKey("Sabiranje");
            else
                s.setString("Sabiranje", "a");
            if (frame % 50 == 0)
                s.save();  // the checkpoint path too
            else
                s.commitFrame();
        });
        ASSERT_TRUE(writer.started());
        // Anywhere from inside the open to some hundred frames in.
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(gen));
        int last = stored;
        ASSERT_TRUE(writer.kill(last));

        if (!fs::exists(path)) {  // killed before the file was made
            ++early;
            continue;
        }
        ++checked;
        Log log;
        log.setEcho(false);
        SqlitePreferenceStore s(path, log);
        EXPECT_TRUE(s.savingWorks());
        {  // checked beside the open store, as SQLite itself sees the file
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr),
                      SQLITE_OK);
            sqlite3_stmt* check = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr),
                      SQLITE_OK)
                << sqlite3_errmsg(raw);
            ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
            sqlite3_finalize(check);
            sqlite3_close(raw);
        }
        for (const auto& line : log.lines())  // an empty file is only possible before any commit
            if (stored != 0 || line.text.find("is empty") == std::string::npos)
                ADD_FAILURE() << line.text;
        int frame = stored = s.getInt("frame");
        EXPECT_GE(frame, last);
        EXPECT_LE(frame, last + 1);  // at most the frame in flight, and then all of it
        if (frame > 0) {
            for (int k = 0; k < 16; ++k)
                EXPECT_EQ(s.getInt("Tacni" + std::to_string(k)), frame * 100 + k);
            EXPECT_EQ(s.getString("VremeKadUsao").size(), size_t(300 + frame % 700));
            EXPECT_EQ(s.has("Sabiranje"), frame % 7 != 0);
        }
        EXPECT_EQ(countStarting(dir.path, "prefs.db.damaged-") +
                      countStarting(dir.path, "prefs.db-wal.stale-"),
                  0);
    }
    std::cout << "[  NOTE    ] " << rounds << " kills: " << checked << " stores checked (" << early
              << " killed before the file existed), the last at frame " << stored << "\n";
}

}  // namespace
}  // namespace zb

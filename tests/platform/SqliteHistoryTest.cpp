// The history beside the preferences: committed with the counters it mirrors, checked on read,
// kept through a kill at any moment.
#include <gtest/gtest.h>

#include <random>

#include "engine/Log.hpp"
#include "platform/StoreFixture.hpp"
#include "platform/sqlite/SqliteHistory.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {
namespace {

using namespace storetest;
using Outcome = HistoryStore::LevelOutcome;

// Checks that answers and level results reach the store file in the same commits as the counters
// in the preferences, and that bad rows, foreign tables, clearing and killed writers do not spoil
// them. The tests open a store on a prefs.db in a temporary folder, add rows through history(),
// and commit with commitFrame() or save(). They then read back through a store, or through
// SqliteHistory::readFile, which needs none. Where raw SQL changes the file, the store is closed
// first and a new one opened afterwards. Days are whole numbers such as 20270105, so the range 0
// to kAll takes in every eight-digit day.
constexpr int kAll = 99999999;

bool logged(const Log& log, const std::string& text) {
    for (const auto& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Looks through a read-only connection of its own, so it can run beside an open store. LIKE
// matches from the start of the name: "history_aside_%" does not count "level_history_aside_..."
// tables. Returns -1 when the query gives no row, which no expected count equals.
int tableCount(const std::string& path, const std::string& like) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::string sql = "SELECT count(*) FROM sqlite_master WHERE name LIKE '" + like + "'";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

TEST(SqliteHistory, RowsReachTheFileWithTheFramesCountersAndReadBack) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    {
        // The inner scope closes this store, so the second one below can only know what reached
        // the file.
        SqlitePreferenceStore s(path, log);
        ASSERT_NE(s.history(), nullptr);
        s.setInt("Tacni5", 1);
        s.history()->addAnswer(20270105, 5, true, 3.25);
        s.history()->addLevel(20270105, 2, 4, Outcome::Won, 3);
        // Read before the commit: what waits counts.
        EXPECT_EQ(s.history()->read(0, kAll).answers.size(), 1u);
        s.commitFrame();
        s.history()->addLevel(20270105, 2, 4, Outcome::Failed, 0);
        s.history()->addAnswer(20270105, 5, false, 1.0);
        s.setInt("Netacni5", 1);
        s.commitFrame();
    }
    SqlitePreferenceStore s(path, log);
    auto rows = s.history()->read(0, kAll);
    ASSERT_EQ(rows.answers.size(), 1u);
    // Both answers share day and second number, so they merge into one row: one right, one wrong,
    // and 3.25 s + 1.0 s = 4250 ms.
    EXPECT_EQ(rows.answers[0], (HistoryStore::AnswerRow{20270105, 5, 1, 1, 4250}));
    ASSERT_EQ(rows.levels.size(), 1u);
    // The failed try raises its own count in the same row and leaves the 3 from the win untouched.
    EXPECT_EQ(rows.levels[0], (HistoryStore::LevelRow{20270105, 2, 4, 1, 3, 1, 0}));
    EXPECT_EQ(rows.skipped, 0);
    // A healthy round trip logs nothing, so each line found here fails the test with its text.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

TEST(SqliteHistory, RowsOutOfRangeAreSkippedCountedAndLogged) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    {
        SqlitePreferenceStore s(path, log);
        s.history()->addAnswer(20270105, 1, true, 1.0);
        s.history()->addLevel(20270105, 1, 1, Outcome::Won, 2);
        s.commitFrame();
    }
    // Each row breaks one thing. In history: a negative count, a day in the year 3000, 16 in the
    // second column, text for a number, and 31 February. In level_history: 9 in the second column,
    // 4 in the fifth, and -1 in the last. Five and three make the 8 skipped rows expected below.
    ASSERT_TRUE(rawSql(path,
                       "INSERT INTO history VALUES (20270106, 2, -4, 1, 10);"
                       "INSERT INTO history VALUES (30000101, 2, 1, 1, 10);"
                       "INSERT INTO history VALUES (20270107, 16, 1, 1, 10);"
                       "INSERT INTO history VALUES (20270108, 3, 'many', 1, 10);"
                       "INSERT INTO history VALUES (20270231, 3, 1, 1, 10);"
                       "INSERT INTO level_history VALUES (20270105, 9, 1, 1, 1, 0, 0);"
                       "INSERT INTO level_history VALUES (20270105, 1, 2, 1, 4, 0, 0);"
                       "INSERT INTO level_history VALUES (20270105, 1, 3, 1, 1, 0, -1);"));
    SqlitePreferenceStore s(path, log);
    auto rows = s.history()->read(0, kAll);
    EXPECT_EQ(rows.skipped, 8);
    ASSERT_EQ(rows.answers.size(), 1u);
    EXPECT_EQ(rows.answers[0].day, 20270105);
    ASSERT_EQ(rows.levels.size(), 1u);
    EXPECT_TRUE(logged(log, "history: 8 rows could not be read and were skipped"));
    // The good rows still take new answers.
    s.history()->addAnswer(20270105, 1, true, 1.0);
    s.commitFrame();
    // The new answer joins the surviving row, 1 + 1 = 2, so skipping bad rows does not stop later
    // commits.
    EXPECT_EQ(s.history()->read(0, kAll).answers[0].right, 2);
    EXPECT_TRUE(s.savingWorks());
}

TEST(SqliteHistory, ATableOfAnotherShapeIsSetAsideAndThePreferencesStay) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    {
        SqlitePreferenceStore s(path, log);
        s.setInt("Tezina", 3);
        s.save();
    }
    // The store may have made its own history table already, hence the DROP before the misshapen
    // one is created.
    ASSERT_TRUE(rawSql(path,
                       "DROP TABLE IF EXISTS history; CREATE TABLE history (x TEXT);"
                       "INSERT INTO history VALUES ('old');"));
    SqlitePreferenceStore s(path, log);
    EXPECT_EQ(s.getInt("Tezina"), 3);
    EXPECT_TRUE(s.savingWorks());
    EXPECT_TRUE(logged(log, "history: the table \"history\" has the wrong shape"));
    // Only the table is renamed inside the file; the file itself, with the preferences in it, must
    // not be moved.
    EXPECT_EQ(countStarting(dir.path, "prefs.db.damaged-"), 0);
    s.history()->addAnswer(20270105, 0, true, 1.0);
    s.commitFrame();
    EXPECT_EQ(s.history()->read(0, kAll).answers.size(), 1u);
    EXPECT_EQ(tableCount(path, "history_damaged_%"), 1);
}

TEST(SqliteHistory, ClearingMovesTheOldTablesAsideWithWhatWaited) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    SqlitePreferenceStore s(path, log);
    s.history()->addAnswer(20270105, 0, true, 1.0);
    s.commitFrame();
    s.history()->addAnswer(20270105, 0, true, 1.0);  // not committed yet
    ASSERT_TRUE(s.history()->clearAside());
    EXPECT_TRUE(s.history()->read(0, kAll).answers.empty());
    // Were the waiting answer still queued after the clearing, this commit would write it into the
    // new table, and the readFile below would find it.
    s.commitFrame();
    EXPECT_EQ(tableCount(path, "history_aside_%"), 1);
    EXPECT_EQ(tableCount(path, "level_history_aside_%"), 1);
    HistoryStore::Rows now;
    std::string error;
    ASSERT_TRUE(SqliteHistory::readFile(path, 0, kAll, now, error)) << error;
    EXPECT_TRUE(now.answers.empty());
    // A second clearing finds a free name.
    s.history()->addAnswer(20270106, 0, true, 1.0);
    // The pattern matches both set-aside tables, so a count of 2 shows that the second did not
    // replace the first.
    ASSERT_TRUE(s.history()->clearAside());
    EXPECT_EQ(tableCount(path, "history_aside_%"), 2);
}

TEST(SqliteHistory, TheCommandLineReadsAFileWithoutChangingIt) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    HistoryStore::Rows rows;
    std::string error;
    EXPECT_FALSE(SqliteHistory::readFile(path, 0, kAll, rows, error));
    EXPECT_NE(error.find("no store"), std::string::npos);
    ASSERT_TRUE(rawSql(path,
                       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value "
                       "INTEGER, text_value TEXT) WITHOUT ROWID"));
    // A store without history tables is no error: the call succeeds and gives no rows.
    EXPECT_TRUE(SqliteHistory::readFile(path, 0, kAll, rows, error)) << error;  // no history yet
    EXPECT_TRUE(rows.answers.empty());
    Log log;
    log.setEcho(false);
    {
        SqlitePreferenceStore s(path, log);
        for (int day : {20270103, 20270104, 20270105}) s.history()->addAnswer(day, 2, true, 1.0);
        s.save();
    }
    std::string before = readAll(path);
    // Both ends of the range belong to it: of the days 3, 4 and 5 January, the last two come back.
    ASSERT_TRUE(SqliteHistory::readFile(path, 20270104, 20270105, rows, error)) << error;
    EXPECT_EQ(rows.answers.size(), 2u);
    EXPECT_EQ(readAll(path), before);
    // Random bytes are no database, so reading must fail rather than report an empty history.
    writeAll(path, randomBytes(4096, 7));
    EXPECT_FALSE(SqliteHistory::readFile(path, 0, kAll, rows, error));
}

// Every answer counted in "Tacni0" is in the history exactly once, whenever the game dies.
TEST(SqliteHistory, KillsInTheMiddleOfADayCountEveryAnswerOnce) {
    TempDir dir;
    std::string path = dir.file("prefs.db");
    // The fixed seed repeats the waiting times, though the frame a kill lands on still varies with
    // the machine.
    std::mt19937 gen(20270105);
    int checked = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FrameWriter writer(path, [](SqlitePreferenceStore& s, int frame) {
            s.setInt("frame", frame);
            s.setInt("Tacni0", s.getInt("Tacni0") + 1);
            // The day moves on every 400 frames, so frame 850 falls on 20270107 and the sums span
            // several rows. It remains a real date up to frame 10799 (20270131); reading skips
            // days that do not exist, so far more rounds would upset the totals.
            s.history()->addAnswer(20270105 + frame / 400, 0, true, 2.0);
            if (frame % 3 == 0) s.history()->addLevel(20270105, 1, 1 + frame % 60, Outcome::Won, 1);
            s.commitFrame();
        });
        ASSERT_TRUE(writer.started());
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(gen));
        int last = 0;
        ASSERT_TRUE(writer.kill(last));
        // A kill may come before the file exists; such a round proves nothing and is left out of
        // the count checked at the end.
        if (!fs::exists(path)) continue;
        ++checked;
        Log log;
        log.setEcho(false);
        SqlitePreferenceStore s(path, log);
        int frame = s.getInt("frame");
        EXPECT_EQ(s.getInt("Tacni0"), frame);
        auto rows = s.history()->read(0, kAll);
        long long right = 0, millis = 0, won = 0;
        for (const auto& r : rows.answers) {
            right += r.right;
            millis += r.millis;
        }
        for (const auto& r : rows.levels) won += r.won;
        // Frames are numbered on from round to round, and each adds one right answer of 2 s, with
        // a win on every third. At frame 250 that makes 250 right, 500000 ms and 83 wins. A lost
        // or doubled commit would break one of these sums.
        EXPECT_EQ(right, frame);
        EXPECT_EQ(millis, 2000LL * frame);
        EXPECT_EQ(won, frame / 3);
        EXPECT_EQ(rows.skipped, 0);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zb

/*
 * Checks how days, answers and level results are validated, added up and read back, using an
 * in-memory store. Days travel as plain integers such as 20270105, and the static helpers turn
 * them into text, into a running day number and back. Answers and levels are merged into rows as
 * they are added, and a read returns the rows of a range of days in sorted order. Input out of
 * range is refused with false and leaves no row behind.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.hpp"
#include "engine/MemoryHistoryStore.hpp"
#include "engine/MemoryPreferenceStore.hpp"

namespace zb {
namespace {

using Outcome = HistoryStore::LevelOutcome;

TEST(HistoryStore, DaysAreRealCalendarDaysOfTheKeptYears) {
    // The invalid cases cover a leap day in a common year, month 13, day 0, year 3000, the eve of
    // 1970, zero and a negative number.
    struct Case {
        int day;
        bool valid;
    } cases[] = {{20270101, true},  {20240229, true},  {20230229, false}, {20271301, false},
                 {20270100, false}, {30000101, false}, {29991231, true},  {19691231, false},
                 {0, false},        {-20270101, false}};
    for (const Case& c : cases) EXPECT_EQ(HistoryStore::validDay(c.day), c.valid) << c.day;
    // A text that fails to parse gives 0, which is itself not a valid day, so a caller can tell
    // failure from a date.
    EXPECT_EQ(HistoryStore::parseDay("2027-01-05"), 20270105);
    for (const char* bad :
         {"2027-1-05", "2027-02-30", "3000-01-01", "2027-01-05x", "", "abcd-ef-gh"})
        EXPECT_EQ(HistoryStore::parseDay(bad), 0) << bad;
    EXPECT_EQ(HistoryStore::dayText(20270105), "2027-01-05");
    // The calendar walk agrees with itself across month, leap and year ends.
    for (int day : {19700101, 20240228, 20240229, 20241231, 20270301, 29991230}) {
        // Day numbers count from 1970-01-01 as 0, so adding 1 is enough to cross a month or a leap
        // day.
        int n = HistoryStore::dayNumber(day);
        EXPECT_EQ(HistoryStore::fromDayNumber(n), day);
        EXPECT_TRUE(HistoryStore::validDay(HistoryStore::fromDayNumber(n + 1)));
    }
    EXPECT_EQ(HistoryStore::dayNumber(19700101), 0);
    EXPECT_EQ(HistoryStore::fromDayNumber(HistoryStore::dayNumber(20240228) + 1), 20240229);
    // Noon UTC on 4 March may fall on a neighbouring day in a far time zone, so the division by
    // 100 drops the day and compares year and month.
    EXPECT_EQ(HistoryStore::localDay(DateTime::fromCivilUtc(2027, 3, 4, 12)) / 100, 202703);
}

TEST(HistoryStore, AnswersAddUpPerDayAndCategory) {
    MemoryHistoryStore h;
    EXPECT_TRUE(h.addAnswer(20270105, 6, true, 2.5));
    EXPECT_TRUE(h.addAnswer(20270105, 6, false, 4.0));
    EXPECT_TRUE(h.addAnswer(20270105, 6, true, -3.0));  // a clock oddity costs no time
    EXPECT_TRUE(h.addAnswer(20270106, 15, true, 1.0));
    // A clock set back adds to the earlier day and loses nothing of the later one.
    EXPECT_TRUE(h.addAnswer(20270104, 6, true, 1.0));
    EXPECT_TRUE(h.addAnswer(20270105, 6, true, 1.0));
    // Category 15 was accepted above, so 16 and -1 lie just outside the range or below it.
    for (auto [day, cat] : {std::pair{30000101, 0}, {20270105, 16}, {20270105, -1}, {19000101, 3}})
        EXPECT_FALSE(h.addAnswer(day, cat, true, 1.0));
    auto rows = h.read(20270101, 20271231);
    ASSERT_EQ(rows.answers.size(), 3u);
    EXPECT_EQ(rows.answers[0], (HistoryStore::AnswerRow{20270104, 6, 1, 0, 1000}));
    // Three right and one wrong answer; the time is 2.5 + 4.0 + 0 + 1.0 seconds, kept as 7500
    // milliseconds.
    EXPECT_EQ(rows.answers[1], (HistoryStore::AnswerRow{20270105, 6, 3, 1, 7500}));
    EXPECT_EQ(rows.answers[2], (HistoryStore::AnswerRow{20270106, 15, 1, 0, 1000}));
    // Both ends of the range are included, so equal bounds read a single day.
    EXPECT_EQ(h.read(20270105, 20270105).answers.size(), 1u);
}

TEST(HistoryStore, LevelsKeepWinsWithTheBestStarsFailuresAndLeaves) {
    MemoryHistoryStore h;
    EXPECT_TRUE(h.addLevel(20270105, 2, 7, Outcome::Failed, 0));
    EXPECT_TRUE(h.addLevel(20270105, 2, 7, Outcome::Won, 2));
    EXPECT_TRUE(h.addLevel(20270105, 2, 7, Outcome::Won, 3));
    EXPECT_TRUE(h.addLevel(20270105, 2, 7, Outcome::Won, 1));
    EXPECT_TRUE(h.addLevel(20270105, 1, 7, Outcome::Left, 0));
    EXPECT_FALSE(h.addLevel(20270105, 4, 7, Outcome::Won, 1));
    EXPECT_FALSE(h.addLevel(20270105, 2, 61, Outcome::Won, 1));
    EXPECT_FALSE(h.addLevel(20270105, 2, 0, Outcome::Won, 1));
    auto rows = h.read(20270105, 20270105);
    ASSERT_EQ(rows.levels.size(), 2u);
    EXPECT_EQ(rows.levels[0], (HistoryStore::LevelRow{20270105, 1, 7, 0, 0, 0, 1}));
    // Three wins with 2, 3 and 1 stars keep the best, 3, although the last win was worse; then
    // come one failure and no leaves.
    EXPECT_EQ(rows.levels[1], (HistoryStore::LevelRow{20270105, 2, 7, 3, 3, 1, 0}));
}

TEST(HistoryStore, TheMemoryStoreKeepsOneAndClearingStartsAfresh) {
    MemoryPreferenceStore prefs;
    ASSERT_NE(prefs.history(), nullptr);
    prefs.history()->addAnswer(20270105, 0, true, 1.0);
    EXPECT_TRUE(prefs.history()->clearAside());
    EXPECT_TRUE(prefs.history()->read(0, 99999999).answers.empty());
    EXPECT_EQ(prefs.memoryHistory().asideCount(), 1);
}

}  // namespace
}  // namespace zb

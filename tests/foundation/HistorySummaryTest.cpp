#include <gtest/gtest.h>

#include "engine/MemoryHistoryStore.hpp"
#include "foundation/HistorySummary.hpp"

namespace zb {
namespace {

using T = HistorySummary::Trend;
constexpr int kToday = 20270120;

int daysAgo(int n) {
    return HistoryStore::fromDayNumber(HistoryStore::dayNumber(kToday) - n);
}

struct Filled {
    MemoryHistoryStore h;
    void add(int ago, int category, int right, int wrong) {
        h.merge(HistoryStore::AnswerRow{daysAgo(ago), category, right, wrong, 1000});
    }
    HistorySummary weeks() const {
        return HistorySummary::build(h.read(0, 99999999), kToday, HistorySummary::Span::Weeks);
    }
};

TEST(HistorySummary, WeeksAreSevenDaySpansEndingTodayWithTheOptionsApart) {
    Filled f;
    f.add(0, 5, 3, 1);   // subtraction option 0, today
    f.add(6, 7, 2, 0);   // option 2, still this week
    f.add(7, 5, 1, 1);   // the week before
    f.add(83, 6, 4, 0);  // the oldest week shown
    f.add(84, 6, 9, 9);  // just before it: only the levels and lines could see it
    f.add(-1, 5, 5, 5);  // tomorrow, after a clock was set back: not shown
    f.add(0, 9, 1, 0);   // decimal subtraction goes with the decimals
    HistorySummary s = f.weeks();
    const auto& sub = s.groups[1];
    ASSERT_EQ(sub.bars.size(), 12u);
    EXPECT_EQ(sub.bars[11].right, (std::array<int, 4>{3, 0, 2, 0}));
    EXPECT_EQ(sub.bars[11].totalWrong, 1);
    EXPECT_EQ(sub.bars[10].totalRight, 1);
    EXPECT_EQ(sub.bars[0].right[1], 4);
    EXPECT_EQ(sub.peak, 5);
    EXPECT_EQ(s.groups[HistorySummary::kDecimals].bars[11].right[1], 1);
    EXPECT_FALSE(s.empty);
    HistorySummary days =
        HistorySummary::build(f.h.read(0, 99999999), kToday, HistorySummary::Span::Days);
    ASSERT_EQ(days.groups[1].bars.size(), 30u);
    EXPECT_EQ(days.groups[1].bars[29].totalRight, 3);
    EXPECT_EQ(days.groups[1].bars[23].totalRight, 2);
}

TEST(HistorySummary, EachOperationsLineComparesThisWeekWithTheOneBefore) {
    Filled f;
    f.add(1, 0, 86, 14);  // addition: 86 % this week
    f.add(9, 1, 71, 29);  // 71 % the week before: up
    f.add(2, 5, 1, 1);    // subtraction: 50 % after 75 %: down
    f.add(8, 6, 3, 1);
    f.add(0, 10, 2, 2);  // multiplication: the same
    f.add(10, 10, 1, 1);
    f.add(3, 13, 2, 1);  // division: this week only
    HistorySummary s = f.weeks();
    auto line = [&](int g) { return s.line(g); };
    EXPECT_EQ(line(0).trend, T::Up);
    EXPECT_EQ(line(0).percentNow, 86);
    EXPECT_EQ(line(0).percentBefore, 71);
    EXPECT_EQ(line(1).trend, T::Down);
    EXPECT_EQ(line(2).trend, T::Steady);
    EXPECT_EQ(line(3).trend, T::First);
    EXPECT_EQ(line(3).percentNow, 67);
    EXPECT_EQ(line(4).trend, T::Never);

    Filled g;
    g.add(10, 13, 1, 0);  // division last practised 10 days ago
    g.add(22, 10, 1, 0);  // multiplication 22 days ago: 3 weeks
    EXPECT_EQ(g.weeks().line(3).trend, T::SinceLastWeek);
    EXPECT_EQ(g.weeks().line(2).trend, T::Weeks);
    EXPECT_EQ(g.weeks().line(2).weeks, 3);
    EXPECT_TRUE(Filled{}.weeks().empty);
}

TEST(HistorySummary, TheHighestLevelWonOfEachTier) {
    HistoryStore::Rows rows;
    rows.levels = {{20270101, 1, 12, 1, 3, 0, 0},
                   {20270102, 1, 9, 1, 1, 0, 0},
                   {20270102, 2, 30, 0, 0, 2, 0},  // failed only: not reached
                   {20270103, 2, 4, 1, 2, 0, 1}};
    HistorySummary s = HistorySummary::build(rows, kToday, HistorySummary::Span::Weeks);
    EXPECT_EQ(s.highestLevel, (std::array<int, 3>{12, 4, 0}));
}

}  // namespace
}  // namespace zb

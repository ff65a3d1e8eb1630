#pragma once
#include <array>
#include <vector>

#include "engine/HistoryStore.hpp"

namespace zb {

// What the report screen shows of a child's history: per operation, right and wrong answers in
// each of the last 12 weeks (seven-day spans ending today) or the last 30 days, split by the
// option practised; this week against the week before; the highest level won in each tier.
class HistorySummary {
  public:
    enum class Span { Weeks, Days };
    static constexpr int kWeeks = 12;
    static constexpr int kDays = 30;
    // Addition, subtraction, multiplication, division, then the decimals of both.
    static constexpr int kGroups = 5;
    static constexpr int kDecimals = 4;
    static constexpr int kShades = 4;  // options of a group, the easiest first

    struct Bar {
        std::array<int, kShades> right{}, wrong{};
        int totalRight = 0, totalWrong = 0;
    };
    struct Group {
        std::vector<Bar> bars;             // oldest first
        int peak = 0;                      // the most right or wrong answers of one bar
        int thisRight = 0, thisWrong = 0;  // the last seven days
        int lastRight = 0, lastWrong = 0;  // the seven before
        int daysSince = -1;                // days since the last practice up to today, -1 for never
    };
    // How a group's line reads.
    enum class Trend { Up, Down, Steady, First, SinceLastWeek, Weeks, Never };
    struct Line {
        Trend trend = Trend::Never;
        int percentNow = 0, percentBefore = 0;
        int weeks = 0;  // for Weeks: whole weeks without practice
    };

    Span span = Span::Weeks;
    std::array<Group, kGroups> groups{};
    std::array<int, 3> highestLevel{};  // per tier (Easy, Normal, Hard), 0 = none won
    int skipped = 0;
    bool empty = true;  // no answer in the chart's span

    // From every row of the history up to `today` (later rows, after a clock was set back,
    // count where they fall: not in the chart, still in the levels).
    static HistorySummary build(const HistoryStore::Rows& rows, int today, Span span);
    static int group(int category);
    static int shade(int category);
    // Options a group has (the number of its shades).
    static int shades(int group);
    int bars() const { return span == Span::Weeks ? kWeeks : kDays; }

    Line line(int group) const;
};

}  // namespace zb

/*
 * Folds a child's answer and level rows into chart bars and the figures behind one line of text
 * per group. build goes once over the answers, placing each by its age in days, then takes the
 * peaks from the finished bars and the best levels from the level rows. line reads only the
 * seven-day totals and daysSince that build filled in, so it needs a built summary.
 */
#include "foundation/HistorySummary.hpp"

#include <algorithm>

namespace zb {

namespace {

// Integer rounding, a half upwards: 2 right and 1 wrong give (400 + 3) / 6 = 67. The sums are long
// long so that large counts do not overflow an int.
int percent(int right, int wrong) {
    long long all = static_cast<long long>(right) + wrong;
    return all > 0 ? static_cast<int>((static_cast<long long>(right) * 200 + all) / (2 * all)) : 0;
}

}  // namespace

int HistorySummary::group(int category) {
    // Tested first, because the ranges below would put 4 with addition and 9 with subtraction.
    if (category == 4 || category == 9) return kDecimals;
    if (category < 5) return 0;
    if (category < 10) return 1;
    if (category < 13) return 2;
    return 3;
}

int HistorySummary::shade(int category) {
    if (category == 4) return 0;
    if (category == 9) return 1;
    if (category < 5) return category;
    if (category < 10) return category - 5;
    if (category < 13) return category - 10;
    return category - 13;
}

int HistorySummary::shades(int g) {
    return g <= 1 ? 4 : g == kDecimals ? 2 : 3;
}

HistorySummary HistorySummary::build(const HistoryStore::Rows& rows, int today, Span span) {
    HistorySummary s;
    s.span = span;
    s.skipped = rows.skipped;
    const int n = s.bars();
    const int length = span == Span::Weeks ? 7 : 1;
    const int now = HistoryStore::dayNumber(today);
    for (Group& g : s.groups) g.bars.assign(static_cast<size_t>(n), Bar{});
    for (const auto& r : rows.answers) {
        // Without this, a category of 99 would give shade 86, far past the end of a bar's arrays.
        if (r.category < 0 || r.category >= HistoryStore::kCategories) continue;
        int ago = now - HistoryStore::dayNumber(r.day);
        if (ago < 0) continue;  // a day after today: the clock was set back
        Group& g = s.groups[static_cast<size_t>(group(r.category))];
        // The smallest age wins, so the rows may come in any order; a row without answers is no
        // practice.
        if (r.right + r.wrong > 0 && (g.daysSince < 0 || ago < g.daysSince)) g.daysSince = ago;
        // Today has age 0, so these seven days are 0 to 6 and the ones before are 7 to 13,
        // whichever span the chart shows.
        if (ago < 7) {
            g.thisRight += r.right;
            g.thisWrong += r.wrong;
        } else if (ago < 14) {
            g.lastRight += r.right;
            g.lastWrong += r.wrong;
        }
        int bucket = ago / length;
        if (bucket >= n) continue;
        // Bars run from oldest to newest: in weeks, an age of 15 days is bucket 2 and lands in bar
        // 12 - 1 - 2 = 9.
        Bar& b = g.bars[static_cast<size_t>(n - 1 - bucket)];
        size_t k = static_cast<size_t>(shade(r.category));
        b.right[k] += r.right;
        b.wrong[k] += r.wrong;
        b.totalRight += r.right;
        b.totalWrong += r.wrong;
        if (r.right + r.wrong > 0) s.empty = false;
    }
    for (Group& g : s.groups)
        for (const Bar& b : g.bars) g.peak = std::max({g.peak, b.totalRight, b.totalWrong});
    for (const auto& l : rows.levels)
        if (l.won > 0 && l.tier >= 1 && l.tier <= 3)
            s.highestLevel[static_cast<size_t>(l.tier - 1)] =
                std::max(s.highestLevel[static_cast<size_t>(l.tier - 1)], l.level);
    return s;
}

HistorySummary::Line HistorySummary::line(int g) const {
    const Group& x = groups[static_cast<size_t>(g)];
    Line l;
    if (x.daysSince < 0) return l;  // Never
    if (x.thisRight + x.thisWrong == 0) {
        // The last practice was at least 7 days ago here: 13 days give 1 week, 14 give 2.
        l.weeks = x.daysSince / 7;
        l.trend = l.weeks <= 1 ? Trend::SinceLastWeek : Trend::Weeks;
        return l;
    }
    l.percentNow = percent(x.thisRight, x.thisWrong);
    // Older practice may exist; First only means that the week before had none.
    if (x.lastRight + x.lastWrong == 0) {
        l.trend = Trend::First;
        return l;
    }
    l.percentBefore = percent(x.lastRight, x.lastWrong);
    // The rounded percentages are compared, so 2 of 3 and 67 of 100, both 67, read as Steady.
    l.trend = l.percentNow > l.percentBefore   ? Trend::Up
              : l.percentNow < l.percentBefore ? Trend::Down
                                               : Trend::Steady;
    return l;
}

}  // namespace zb

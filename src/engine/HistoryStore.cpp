/*
 * Packs calendar days into YYYYMMDD integers, checks history rows against fixed limits, and
 * converts days to text and to serial day numbers. Both row checks and parseDay go through
 * validDay, so they share one idea of a real day. dayNumber and fromDayNumber undo each other and
 * check nothing themselves.
 */
#include "engine/HistoryStore.hpp"

#include <cstdio>

#include "engine/DateTime.hpp"

namespace zb {

namespace {
constexpr int kMaxLevel = 60;
constexpr int kMaxTier = 3;
// A day holds at most this many answers in a row: more is a damaged row, not play.
constexpr int kMaxCount = 1'000'000;
// One hour for each of kMaxCount answers, 3.6e12 in all. The cast comes first because the product
// does not fit a 32-bit int.
constexpr std::int64_t kMaxMillis = std::int64_t(kMaxCount) * 3'600'000;
}  // namespace

int HistoryStore::localDay(std::int64_t utcTicks) {
    DateTime::Parts p = DateTime::localParts(utcTicks);
    return p.year * 10000 + p.month * 100 + p.day;
}

bool HistoryStore::validDay(int day) {
    int year = day / 10000, month = day / 100 % 100, d = day % 100;
    return year >= kFirstYear && year <= kLastYear && d >= 1 &&
           d <= DateTime::daysInMonth(year, month);
}

bool HistoryStore::validAnswer(const AnswerRow& r) {
    return validDay(r.day) && r.category >= 0 && r.category < kCategories && r.right >= 0 &&
           r.wrong >= 0 && r.right <= kMaxCount && r.wrong <= kMaxCount && r.millis >= 0 &&
           r.millis <= kMaxMillis;
}

bool HistoryStore::validLevel(const LevelRow& r) {
    // Stars come only with a win: a row with 2 stars and won at 0 is refused.
    return validDay(r.day) && r.tier >= 1 && r.tier <= kMaxTier && r.level >= 1 &&
           r.level <= kMaxLevel && r.won >= 0 && r.won <= kMaxCount && r.stars >= 0 &&
           r.stars <= 3 && (r.stars == 0 || r.won > 0) && r.failed >= 0 && r.failed <= kMaxCount &&
           r.left >= 0 && r.left <= kMaxCount;
}

std::string HistoryStore::dayText(int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", day / 10000 % 10000, day / 100 % 100,
                  day % 100);
    return buf;
}

int HistoryStore::parseDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return 0;
    int value = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + (text[i] - '0');
    }
    return validDay(value) ? value : 0;
}

int HistoryStore::dayNumber(int day) {
    // Days from civil, proleptic Gregorian.
    int y = day / 10000, m = day / 100 % 100, d = day % 100;
    // The year is counted from March, so a leap day falls at its end; January and February belong
    // to the year before. 19700101 becomes y 1969, era 4, yoe 369, doy 306, doe 135080, and the
    // return gives 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int HistoryStore::fromDayNumber(int z) {
    z += 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int doe = z - era * 146097;
    int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = yoe + era * 400;
    int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0: doy 306 gives mp 10, so m is 1 and d is 1, and the year
    // goes up by one below.
    int mp = (5 * doy + 2) / 153;
    int d = doy - (153 * mp + 2) / 5 + 1;
    int m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
    return y * 10000 + m * 100 + d;
}

}  // namespace zb

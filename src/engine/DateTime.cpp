/*
 * Converts between tick counts, calendar fields and two text forms. Ticks fill the low 62 bits of
 * a stored value and the top two are flags, which encoding sets and decoding strips. Calendar
 * dates become ticks by counting whole days, and typed dates are checked against the same month
 * lengths.
 */
#include "engine/DateTime.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace zb {

namespace {
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kKindBits = 3ULL << 62;
}  // namespace

std::int64_t DateTime::nowUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, hence the division.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int64_t DateTime::fromUnixSeconds(double seconds) {
    return kUnixEpochTicks + static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

std::string DateTime::encodeLocal(std::int64_t utcTicks) {
    // The highest bit makes the signed text negative: kUnixEpochTicks is stored as
    // -8602016068854775808.
    std::uint64_t bits = (static_cast<std::uint64_t>(utcTicks) & ~kKindBits) | kLocalBit;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> DateTime::decode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject good text.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    auto bits = static_cast<std::uint64_t>(v);
    // The flag bits are dropped without a check, so values that differ only there decode to the
    // same ticks.
    return static_cast<std::int64_t>(bits & ~kKindBits);
}

DateTime::Parts DateTime::localParts(std::int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t DateTime::fromCivilUtc(int year, int month, int day, int hour, int minute, int second) {
    // Days since 1 January of year 1 in the proleptic Gregorian calendar.
    std::int64_t y = year - 1;
    // Counts the complete years before this one, with a leap day every fourth year except
    // centuries not divisible by 400. For 1970, y is 1969 and the sum is 719162 days, which times
    // 86400 seconds gives kUnixEpochTicks.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += daysInMonth(year, m);
    days += day - 1;
    std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * kTicksPerSecond;
}

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime::Parts> DateTime::parseMonthDayYear(const std::string& text) {
    int numbers[3] = {0, 0, 0};
    size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        size_t digits = 0;
        long value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Nine digits at most keep the value within an int.
            if (++digits > 9) return std::nullopt;
            value = value * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        numbers[k] = static_cast<int>(value);
        // Steps over the slash as it tests it; after the third number nothing may follow.
        if (k < 2 && (at >= text.size() || text[at++] != '/')) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    int month = numbers[0], day = numbers[1], year = numbers[2];
    // A month outside 1..12 has 0 days, so each day fails the comparison and no separate month
    // test is needed.
    if (year < 1 || year > 9999 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return Parts{year, month, day, 0, 0, 0};
}

}  // namespace zb

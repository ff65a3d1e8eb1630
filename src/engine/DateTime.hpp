#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zb {

// Moments as 100-nanosecond ticks since 1 January of year 1, universal time, and the stored
// text form: the ticks with the highest bit set (a local time), as signed decimal text.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t nowUtcTicks();
    static std::int64_t fromUnixSeconds(double seconds);
    // The ticks of a universal calendar date and time (year 1 to 9999).
    static std::int64_t fromCivilUtc(int year, int month, int day, int hour = 0, int minute = 0,
                                     int second = 0);

    static std::string encodeLocal(std::int64_t utcTicks);
    // Ticks of a stored text, or nullopt for text that is not such a value.
    static std::optional<std::int64_t> decode(const std::string& text);

    struct Parts {
        int year, month, day, hour, minute, second;
    };
    // The local calendar parts of a moment.
    static Parts localParts(std::int64_t utcTicks);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);  // 0 for a month outside 1..12
    // A "month/day/year" text (whole numbers, no signs) that names a real calendar day from
    // year 1 to 9999; nullopt otherwise (30 February, 13/1/2000, "2/x/2000").
    static std::optional<Parts> parseMonthDayYear(const std::string& text);
};

}  // namespace zb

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

    static std::string encodeLocal(std::int64_t utcTicks);
    // Ticks of a stored text, or nullopt for text that is not such a value.
    static std::optional<std::int64_t> decode(const std::string& text);

    struct Parts {
        int year, month, day, hour, minute, second;
    };
    // The local calendar parts of a moment.
    static Parts localParts(std::int64_t utcTicks);
};

}  // namespace zb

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
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int64_t DateTime::fromUnixSeconds(double seconds) {
    return kUnixEpochTicks + static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

std::string DateTime::encodeLocal(std::int64_t utcTicks) {
    std::uint64_t bits = (static_cast<std::uint64_t>(utcTicks) & ~kKindBits) | kLocalBit;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> DateTime::decode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    auto bits = static_cast<std::uint64_t>(v);
    return static_cast<std::int64_t>(bits & ~kKindBits);
}

DateTime::Parts DateTime::localParts(std::int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace zb

#pragma once
#include <optional>
#include <string>

namespace zb {
class Log;
class PreferenceStore;
}  // namespace zb

// The valid range of every integer preference, and the one checked way to read them.
namespace zb::prefs {

struct Range {
    int min, max;
    int fallback;  // read in place of a stored value outside [min, max]
};

// The range of an integer key; nullopt for a key whose every value means something.
std::optional<Range> rangeOf(const std::string& key);

// The stored integer, 0 when absent. A value outside the key's range (a hand-edited or damaged
// store) is logged once per key and read as the key's fallback.
int readInt(const PreferenceStore& store, const std::string& key, Log& log);

// Counters stop at the largest int instead of wrapping.
inline int plusOne(int value) { return value == 2147483647 ? value : value + 1; }

}  // namespace zb::prefs

#pragma once
#include <string>

// The rules for a child's name, typed by a grown-up in any of the game's scripts.
namespace zb::childname {

inline constexpr int kMaxCharacters = 20;

enum class Problem { None, Empty, TooLong, ControlCharacter, NotUtf8, Duplicate, Unchanged };

// Checks a typed name. On success `cleaned` holds it without the spaces around it.
Problem check(const std::string& typed, std::string& cleaned);

// The characters (code points) of valid UTF-8 text.
int characters(const std::string& text);

// Whether two cleaned names would look the same to a child (case of Latin letters ignored).
bool same(const std::string& a, const std::string& b);

// A one-line English explanation, for the command line and the log.
const char* describe(Problem problem);

}  // namespace zb::childname

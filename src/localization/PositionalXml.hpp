#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zb {

class Log;
class Resources;

// The positional XML files of the language folders: what counts is the place of each child of
// the document's first node, not its name.
namespace positional {

// A text file larger than this is no language file; it is not read.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

// The text of each child of the first node, by position: all the character data inside it, at
// any depth. Empty when the text is not XML.
std::vector<std::string> texts(const std::string& xml);

// The texts of the resource file `path`; empty, with a log line, when it is missing, too large
// or not XML.
std::vector<std::string> load(const Resources& resources, Log& log, const std::string& path);

}  // namespace positional

}  // namespace zb

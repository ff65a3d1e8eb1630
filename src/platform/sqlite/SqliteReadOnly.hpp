#pragma once
#include <string>

struct sqlite3;

namespace zb::sqliteread {

// Opens the store file at `path` for reading only, never through a link, without taking the
// store's lock (a running game keeps it), so commands can read while the game plays. Null with
// `error` when there is no such file or it cannot be opened.
sqlite3* open(const std::string& path, std::string& error);

}  // namespace zb::sqliteread

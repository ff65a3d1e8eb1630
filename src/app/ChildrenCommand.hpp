#pragma once
#include <string>
#include <vector>

namespace zb {

// `zbirko children list|add NAME [--picture N]|rename ID NAME|remove ID|restore ID
// [--data-dir DIR]` (args after the word), for grown-ups who set up many devices. Exit 0 when
// done, 1 when refused (a bad name, no such child, the game running), 2 for a bad command line.
int runChildrenCommand(const std::vector<std::string>& args);

}  // namespace zb

#pragma once
#include <string>
#include <vector>

namespace zb {

// A child whose history the report can read: its number, its name and its store's file.
struct ReportChild {
    int id = 1;
    std::string name;
    std::string store;
};

// The children of a data folder, in order. One store today: child 1, "Player 1".
std::vector<ReportChild> reportChildren(const std::string& dataDir);

// `zbirko report [--child ID|NAME|all] [--from DATE] [--to DATE] [--format csv|json]
// [--levels] [--data-dir DIR]` (args after the word): the history on standard output. Exit 0,
// 1 when nothing matches or a store cannot be read, 2 for a bad flag.
int runReportCommand(const std::vector<std::string>& args);

}  // namespace zb

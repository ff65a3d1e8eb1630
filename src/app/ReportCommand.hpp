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

// The children on the list of a data folder, in the list's order (removed ones left out); a
// folder from before children had stores of their own is child 1, "Player 1", in its one store.
// Empty with `error` when the folder's store cannot be read.
std::vector<ReportChild> reportChildren(const std::string& dataDir, std::string& error);

// `zbirko report [--child ID|NAME|all] [--from DATE] [--to DATE] [--format csv|json]
// [--levels] [--data-dir DIR]` (args after the word): the history on standard output. Exit 0,
// 1 when nothing matches or a store cannot be read, 2 for a bad flag.
int runReportCommand(const std::vector<std::string>& args);

}  // namespace zb

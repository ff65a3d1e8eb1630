#pragma once
#include <string>
#include <vector>

#include "engine/HistoryStore.hpp"

// The history as files a teacher opens: CSV with a header row (one table for the answers, one
// for the levels) and JSON for scripts. Shared by `zbirko report` and the report screen.
namespace zb::HistoryExport {

struct Child {
    int id = 1;
    std::string name;
    HistoryStore::Rows rows;
};

// The operation of a practice category ("addition", "subtraction", "multiplication",
// "division") and its option there (addition and subtraction option 4 are the decimals).
const char* operation(int category);
int option(int category);
const char* tierName(int tier);  // "easy", "normal", "hard"

// child,date,operation,option,right,wrong,seconds
std::string answersCsv(const std::vector<Child>& children);
// child,date,tier,level,won,stars,failed,left
std::string levelsCsv(const std::vector<Child>& children);
std::string json(const std::vector<Child>& children);

// "zbirko-report-<child>-<date>.csv" ("-levels" before ".csv" for the levels), the child's
// name made safe for a file name.
std::string fileName(const std::string& child, int day, bool levels);

}  // namespace zb::HistoryExport

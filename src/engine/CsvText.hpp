#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zb {

// CSV as spreadsheets open it without an import dialog: fields quoted when they hold a comma,
// a quote or a line break, and a text a spreadsheet would take for a formula (a leading "=",
// "+", "-", "@", tab or carriage return) led by an apostrophe, so it is shown, never run.
class CsvText {
  public:
    static std::string field(std::string_view text);
    // The fields joined with commas, ended with CR LF.
    static std::string row(const std::vector<std::string>& fields);
};

}  // namespace zb

#pragma once
#include <string>
#include <vector>

namespace zb {

// The English interface texts by position, from the English interface file as it was when the
// game was built: the ready-made English labels take their texts from here, and every other
// language falls back on them for a position its file lacks.
const std::vector<std::string>& engleskiInterfejs();

// The English text at `position`, "" when the file has no such position.
const std::string& engleski(int position);

}  // namespace zb

#pragma once
#include <string>
#include <string_view>

namespace zb {

// Arabic text for a left-to-right text renderer: the letters in their joined presentation
// forms, in display order. Text without Arabic comes back unchanged. One line at a time.
std::string shapeArabic(std::string_view utf8);

}  // namespace zb

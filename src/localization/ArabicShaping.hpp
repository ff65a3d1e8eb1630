#pragma once
#include <string>
#include <string_view>

namespace zb {

// Arabic text for a left-to-right text renderer: the letters in their joined presentation
// forms, in display order. Text without Arabic comes back unchanged. One line at a time.
std::string shapeArabic(std::string_view utf8);

// A paragraph for a renderer that wraps left to right: broken into lines of at most
// `lineLength` letters in reading order first, each line shaped on its own, joined with "\n".
// Shaped as one line, a wrapped paragraph would show its last line on top.
std::string shapeArabicLines(std::string_view utf8, int lineLength);

}  // namespace zb

#include <gtest/gtest.h>

#include "localization/ArabicShaping.hpp"

namespace zb {
namespace {

TEST(ArabicShapingLines, ParagraphsBreakInReadingOrderBeforeEachLineIsShaped) {
    // "Mia adds fast. She is brave." in two lines: the first words on the first line.
    const std::string first = "ميا تجمع بسرعة.";
    const std::string second = "إنها شجاعة.";
    EXPECT_EQ(shapeArabicLines(first + " " + second, 16),
              shapeArabic(first) + "\n" + shapeArabic(second));
    // Letters are counted, not bytes: both fit one line of 30.
    EXPECT_EQ(shapeArabicLines(first + " " + second, 30), shapeArabic(first + " " + second));
    // A word longer than a line still stands, on a line of its own; spaces do not pile up.
    EXPECT_EQ(shapeArabicLines("Max  loves", 3), "Max\nloves");
    EXPECT_EQ(shapeArabicLines("", 10), "");
}

// Broken UTF-8 from a damaged file is shown as U+FFFD, never read past its end.
TEST(ArabicShaping, BrokenUtf8BecomesReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\xFF", r},                    // no lead byte at all
        {"\x80x", r + "x"},             // a lone continuation byte
        {"a\xC3", "a" + r},             // cut short at the end
        {"\xE2\x82x", r + "x"},         // cut short before a letter
        {"\xC0\xAF", r},                // an overlong "/"
        {"\xED\xA0\x80", r},            // a surrogate
        {"\xF4\x90\x80\x80", r},        // past U+10FFFF
        {"\xC3\xA9", "\xC3\xA9"},        // a valid letter stays
    };
    for (const Case& c : cases) EXPECT_EQ(shapeArabic(c.in), c.out) << c.in.size();
    // What a fuzzer found: a long run of 0xFF before Arabic letters.
    std::string found = std::string(200, '\xFF') + "\xD8\xA8\xD8\xA7";
    EXPECT_NE(shapeArabic(found).find(r), std::string::npos);
}

}  // namespace
}  // namespace zb

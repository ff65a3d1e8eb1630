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

}  // namespace
}  // namespace zb

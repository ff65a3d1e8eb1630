/*
 * Checks how numbers become text and how they are rounded, including under a locale that writes a
 * decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/NumberText.hpp"

namespace zb {
namespace {

TEST(NumberText, IntegersArePlainDecimal) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(42), "42");
    EXPECT_EQ(integerText(-19), "-19");
}

TEST(NumberText, DecimalsHaveNoTrailingZerosAndAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {6.0f, "6"},
        {0.5f, "0.5"},
        {0.50f, "0.5"},
        {-0.1f, "-0.1"},
        {3.4f, "3.4"},
        {10.0f, "10"},
        {0.35f, "0.35"},
        {-0.06f, "-0.06"},
        {19.98f, "19.98"},
        {0.1f + 0.2f, "0.3"},
        {1234.567f, "1234.567"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
    };
    // Rows worth noting: 0.1f + 0.2f gives plain "0.3", one third stops at seven digits, and
    // negative zero loses its sign.
    for (const auto& c : cases) EXPECT_EQ(decimalText(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsToTwoDecimalsTiesToEvenOnTheWidenedValue) {
    // For 0.125 the scaled value is exactly 12.5, which goes to the even 12 and gives 0.12; 0.375
    // gives 37.5 and goes to 38.
    struct Case {
        float value;
        float rounded;
    } cases[] = {
        {0.125f, 0.12f},                        // exact tie, down to even
        {0.375f, 0.38f},                        // exact tie, up to even
        {-0.125f, -0.12f},    {2.675f, 2.67f},  // the float lies below the tie
        {1.13999999f, 1.14f}, {0.100000024f, 0.1f}, {-0.0599999f, -0.06f}, {7.0f, 7.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(roundTwoDecimals(c.value), c.rounded) << c.value;
    // Rounding twice changes nothing.
    for (int i = -1000; i <= 1000; ++i) {
        // The added 0.004 moves the input off the two-decimal grid, so the first rounding has
        // something to do.
        float once = roundTwoDecimals(static_cast<float>(i) / 100.0f + 0.004f);
        EXPECT_EQ(roundTwoDecimals(once), once);
    }
}

TEST(NumberText, UsesAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the returned pointer.
    std::string saved = previous ? previous : "C";
    const char* comma = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "sr_RS.UTF-8"})
        if ((comma = std::setlocale(LC_NUMERIC, name))) break;
    // Nothing needs restoring here, since a failed setlocale leaves the locale as it was.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(decimalText(2.5f), "2.5");
    EXPECT_EQ(decimalText(-0.06f), "-0.06");
    // The locale belongs to the whole process and would otherwise affect later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace zb

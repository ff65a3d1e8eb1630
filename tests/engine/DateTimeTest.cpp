/*
 * Checks month/day/year parsing against a table of good and bad texts, then the fields of one
 * parsed date.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.hpp"

namespace zb {
namespace {

TEST(DateTime, MonthDayYearTextNamesARealCalendarDay) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Leap years follow the Gregorian rule: 2000 divides by 400 and has a February 29, while 1900
    // divides only by 100 and has none. The last row exceeds a 32-bit integer and must be refused,
    // not wrapped into some year.
    for (const Case& c : {Case{"2/28/2010", true}, {"2/29/2012", true},
                          {"02/09/2019", true},    {"12/31/1900", true},
                          {"2/29/2000", true},     {"2/30/2010", false},
                          {"2/29/2011", false},    {"2/29/1900", false},
                          {"4/31/2019", false},    {"13/1/2019", false},
                          {"0/5/2019", false},     {"5/0/2019", false},
                          {"5/5/0", false},        {"//", false},
                          {"5/5", false},          {"5/5/2019/1", false},
                          {"-5/5/2019", false},    {"5/x/2019", false},
                          {"5/5/2019 ", false},    {"5/5/99999999999", false}}) {
        auto parts = DateTime::parseMonthDayYear(c.text);
        EXPECT_EQ(parts.has_value(), c.valid) << c.text;
    }
    // Leading zeros are dropped: "02" gives 2 and "09" gives 9.
    auto parts = DateTime::parseMonthDayYear("02/09/2019");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->year, 2019);
    EXPECT_EQ(parts->month, 2);
    EXPECT_EQ(parts->day, 9);
}

}  // namespace
}  // namespace zb

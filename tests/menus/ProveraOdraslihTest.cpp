#include "menus/ProveraOdraslih.hpp"

#include <gtest/gtest.h>

#include "engine/Random.hpp"

namespace zb {
namespace {

using Ishod = ProveraOdraslih::Ishod;

// A finger on the hold button for `seconds` at 60 frames a second, then lifted; the outcome of
// the first frame that was not Ceka.
Ishod hold(ProveraOdraslih& p, double seconds, const std::string& typed) {
    Ishod out = Ishod::Ceka;
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f)
        if (Ishod i = p.korak(true, 1.0 / 60, typed); out == Ishod::Ceka) out = i;
    p.korak(false, 1.0 / 60, typed);
    return out;
}

TEST(ProveraOdraslih, OnlyTheTypedNumberAndAFullHoldPass) {
    Random random;
    random.queue(74);
    ProveraOdraslih p;
    p.novi(random);
    ASSERT_EQ(p.broj(), 74);
    struct Case {
        const char* what;
        double seconds;
        const char* typed;
        Ishod expected;
    } cases[] = {
        {"a plain tap", 0.1, "74", Ishod::Ceka},
        {"a short hold", 2.5, "74", Ishod::Ceka},
        {"nothing typed", 3.1, "", Ishod::PogresanBroj},
        {"the digits swapped", 3.1, "47", Ishod::PogresanBroj},
        {"a digit short", 3.1, "7", Ishod::PogresanBroj},
        {"the number", 3.1, "74", Ishod::Prosao},
    };
    for (const auto& c : cases) EXPECT_EQ(hold(p, c.seconds, c.typed), c.expected) << c.what;
}

TEST(ProveraOdraslih, HoldsDoNotAddUpAndAFullOneCountsOnce) {
    Random random;
    random.queue(35);
    ProveraOdraslih p;
    p.novi(random);
    // Two holds of two seconds each are not one of four.
    EXPECT_EQ(hold(p, 2.0, "35"), Ishod::Ceka);
    EXPECT_EQ(p.udeo(), 0.0);
    EXPECT_EQ(hold(p, 2.0, "35"), Ishod::Ceka);
    // Held on after a wrong number, nothing more is judged until the finger is lifted.
    int judged = 0;
    for (int f = 0; f < 600; ++f) judged += p.korak(true, 1.0 / 60, "99") != Ishod::Ceka;
    EXPECT_EQ(judged, 1);
    p.korak(false, 1.0 / 60, "");
    EXPECT_EQ(hold(p, 3.1, "35"), Ishod::Prosao);
    // A new number is always two digits.
    Random any(7);
    for (int k = 0; k < 200; ++k) {
        p.novi(any);
        EXPECT_GE(p.broj(), 10);
        EXPECT_LE(p.broj(), 99);
    }
}

}  // namespace
}  // namespace zb

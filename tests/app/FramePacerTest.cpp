#include <gtest/gtest.h>

#include "app/FramePacer.hpp"

namespace zb {
namespace {

constexpr double kStep = FramePacer::kStep;

TEST(FramePacer, AStillScreenWakesEveryThirdStepAndAnyDrawingGoesBackToEveryStep) {
    FramePacer pacer;
    // Something moves: one step a wake, every step.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(pacer.steps(kStep), 1);
        EXPECT_DOUBLE_EQ(pacer.stepped(1, true), kStep);
    }
    // Half a second of nothing drawn, then the slow pace.
    for (int i = 1; i < FramePacer::kStillFramesBeforeSlow; ++i) EXPECT_DOUBLE_EQ(pacer.stepped(1, false), kStep);
    EXPECT_DOUBLE_EQ(pacer.stepped(1, false), 3 * kStep);
    EXPECT_EQ(pacer.steps(3 * kStep), 3);
    EXPECT_DOUBLE_EQ(pacer.stepped(3, false), 3 * kStep);
    // The first step that draws again: back to every step at once.
    EXPECT_DOUBLE_EQ(pacer.stepped(3, true), kStep);
    EXPECT_EQ(pacer.steps(kStep), 1);
}

TEST(FramePacer, AWakeRunsOnlyTheStepsDueAndNeverRacesAfterAStall) {
    FramePacer pacer;
    for (int i = 0; i < FramePacer::kStillFramesBeforeSlow; ++i) pacer.stepped(1, false);
    ASSERT_TRUE(pacer.slow());
    struct Case {
        double real;
        int steps;
    };
    for (Case c : {Case{0.002, 1}, Case{kStep, 1}, Case{2 * kStep, 2}, Case{3 * kStep, 3}, Case{2.0, 3}})
        EXPECT_EQ(pacer.steps(c.real), c.steps) << c.real;
}

TEST(FramePacer, TheFrameRateCapHoldsBackAWakeThatComesTooSoon) {
    EXPECT_DOUBLE_EQ(FramePacer::untilCap(0.001, 300), 1.0 / 300 - 0.001);
    EXPECT_DOUBLE_EQ(FramePacer::untilCap(1.0 / 300, 300), 0.0);
    EXPECT_DOUBLE_EQ(FramePacer::untilCap(kStep, 300), 0.0);
    EXPECT_DOUBLE_EQ(FramePacer::untilCap(0.0, 0), 0.0);  // no target set: no cap
}

}  // namespace
}  // namespace zb

/*
 * Checks both directions of the menu state's text form and its delivery to a controller object.
 * States are numbered from 0 up to, but not including, kStates.
 */
#include "foundation/MenuState.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace zb {
namespace {

TEST(MenuState, EveryStateTravelsAsItsDecimalTextAndOnlyThoseTextsNameOne) {
    for (int n = 0; n < menu::kStates; ++n) {
        MenuState state = *menu::fromNumber(n);
        EXPECT_EQ(menu::text(state), std::to_string(n));
        EXPECT_EQ(menu::parse(menu::text(state)), state);
    }
    EXPECT_EQ(menu::text(MenuState::Map), "5");
    // Parsing is exact: "01", "+1" and " 1" fail although a lenient number reader would take each
    // as 1.
    for (const char* bad : {"", "10", "-1", "01", " 1", "+1", "1 ", "x"})
        EXPECT_FALSE(menu::parse(bad)) << '"' << bad << '"';
    EXPECT_FALSE(menu::fromNumber(-1));
    EXPECT_FALSE(menu::fromNumber(menu::kStates));
}

TEST(MenuState, ChangeSendsTheStateToTheControllerAndNothingWithoutOne) {
    test::TestWorld t;
    GameObject& k = t.world.create("KontrolaSve");
    auto& recorder = k.add<test::MessageRecorder>(std::vector<std::string>{"PromeniStanje"});
    menu::change(&k, MenuState::Heroes);
    // The null target must be harmless; the single recorded message shows it sent nothing.
    menu::change(nullptr, MenuState::Main);
    EXPECT_EQ(recorder.received, std::vector<std::string>{"PromeniStanje:\"3\""});
}

}  // namespace
}  // namespace zb

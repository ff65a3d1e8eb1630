#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FocusRing.hpp"
#include "foundation/KeyboardTaps.hpp"
#include "foundation/TouchScreen.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::TestWorld;

class Screen : public TouchScreen {
  public:
    std::vector<std::string> pressed;
    void frame() override { runTouchLoop(); }

  protected:
    void buttonReleased(const std::string& name) override { pressed.push_back(name); }
};

GameObject& button(TestWorld& t, const std::string& name, Vec2 at) {
    GameObject& b = t.world.create(name);
    b.localPosition = {at.x, at.y, 0};
    b.addTouchTarget({2, 1});
    return b;
}

void release(TestWorld& t, const std::string& key, int frames = 3) {
    t.world.input().keysReleased.push_back(key);
    t.frames(frames);
}

TEST(KeyboardTaps, AKeyTapsItsButtonOnlyWhereAFingerCouldHitIt) {
    TestWorld t;
    auto& screen = t.world.create("Ekran").add<Screen>();
    button(t, "DugmeLevo", {-4, 0});
    button(t, "DugmeDesno", {4, 0});
    t.world.create("Tastatura").add<KeyboardTaps>().Bindings = {{{"1", "Keypad 1"}, "DugmeLevo"},
                                                                {{"3", "Keypad 3"}, "DugmeDesno"}};
    release(t, "1");
    release(t, "Keypad 3");
    release(t, "2");  // no button of its own
    EXPECT_EQ(screen.pressed, (std::vector<std::string>{"DugmeLevo", "DugmeDesno"}));
    // Under a veil that takes taps, the key does what a tap would: nothing.
    GameObject& veil = button(t, "Zatamni", {0, 0});
    veil.touchTarget()->size = {40, 24};
    veil.localPosition.z = -1;
    release(t, "1");
    EXPECT_EQ(screen.pressed.size(), 2u);
    // While a finger is down the key waits for nothing: it is simply not a second finger.
    veil.setActive(false);
    t.world.input().touchHeld = true;
    release(t, "1");
    EXPECT_EQ(screen.pressed.size(), 2u);
}

TEST(FocusRing, TabAndArrowsWalkTheButtonsInReadingOrderAndEnterPressesOne) {
    TestWorld t;
    auto& screen = t.world.create("Ekran").add<Screen>();
    button(t, "DoleDugme", {0, -3});
    button(t, "GoreDesnoDugme", {5, 3.2f});
    button(t, "GoreLevoDugme", {-5, 3});  // the same row, a little lower
    GameObject& ring = t.world.create("FokusPrsten");
    ring.addSprite();
    ring.setActive(false);
    auto& focus = t.world.create("Fokus").add<FocusRing>();
    focus.Prsten = &ring;

    std::vector<std::string> order;
    for (GameObject* b : focus.Buttons()) order.push_back(b->name());
    EXPECT_EQ(order, (std::vector<std::string>{"GoreLevoDugme", "GoreDesnoDugme", "DoleDugme"}));

    release(t, "Return");  // nothing in the ring yet
    EXPECT_TRUE(screen.pressed.empty());
    EXPECT_FALSE(ring.activeSelf());
    release(t, "Tab", 1);
    EXPECT_TRUE(ring.activeSelf());
    EXPECT_NEAR(ring.localPosition.x, -5, 1e-4);
    release(t, "Right", 1);
    release(t, "Down", 1);
    release(t, "Tab", 1);   // round to the first again
    release(t, "Left", 1);  // and back to the last
    release(t, "Space");
    EXPECT_EQ(screen.pressed, std::vector<std::string>{"DoleDugme"});
    EXPECT_GT(ring.sprite()->size.x, 2.0f);  // around the button, not on it

    // A finger's touch hides the ring; the next key brings it back.
    t.tap(*t.world.find("GoreLevoDugme"));
    EXPECT_FALSE(ring.activeSelf());
    release(t, "Up", 1);
    EXPECT_TRUE(ring.activeSelf());
    // A button that goes away takes the ring with it.
    t.world.find("DoleDugme")->setActive(false);
    t.world.find("GoreDesnoDugme")->setActive(false);
    t.world.find("GoreLevoDugme")->setActive(false);
    t.frames(1);
    EXPECT_FALSE(ring.activeSelf());
}

}  // namespace
}  // namespace zb

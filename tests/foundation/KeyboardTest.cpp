#include <gtest/gtest.h>

#include <array>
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

struct RingFixture {
    TestWorld t;
    Screen* screen;
    GameObject* ring;
    FocusRing* focus;
    RingFixture() {
        screen = &t.world.create("Ekran").add<Screen>();
        ring = &t.world.create("FokusPrsten");
        for (int i = 0; i < 4; ++i) {
            GameObject& side = t.world.create("Ivica", ring);
            side.addSprite().size = {0.14f, 0.14f};
        }
        ring->setActive(false);
        focus = &t.world.create("Fokus").add<FocusRing>();
        focus->Prsten = ring;
    }
    // The name of the button the ring is around, by the ring's centre.
    std::string inRing() {
        if (!ring->activeSelf()) return "none";
        Vec2 at{ring->localPosition.x, ring->localPosition.y};
        for (GameObject* b : focus->Buttons())
            if (t.world.touchRect(*b).contains(at)) return b->name();
        return "?";
    }
    // The ring's outer edges: left, right, bottom, top.
    std::array<float, 4> edges() {
        float t2 = 0.07f;
        Vec3 c = ring->localPosition;
        float w = ring->children()[0]->sprite()->size.x - 0.14f;
        float h = ring->children()[2]->sprite()->size.y - 0.14f;
        return {c.x - w / 2 - t2, c.x + w / 2 + t2, c.y - h / 2 - t2, c.y + h / 2 + t2};
    }
};

TEST(FocusRing, ShiftTabGoesBackAndArrowsGoToTheNearestButtonTheirWay) {
    RingFixture f;
    // Two rows: A B C on top, D below B, E below and right of C.
    button(f.t, "A", {-5, 2});
    button(f.t, "B", {0, 2});
    button(f.t, "C", {5, 2});
    button(f.t, "D", {0, -1});
    button(f.t, "E", {6, -3});
    struct Step {
        const char* key;
        const char* lands;
    };
    for (const Step& s : {Step{"Tab", "A"}, Step{"Tab", "B"}, Step{"Shift+Tab", "A"},
                          Step{"Shift+Tab", "E"},  // round to the last
                          Step{"Up", "C"},         // straight up is nothing; up and left is C
                          Step{"Left", "B"}, Step{"Down", "D"}, Step{"Right", "E"}, Step{"Up", "C"},
                          Step{"Right", "E"},  // the one right and below
                          Step{"Left", "D"}, Step{"Left", "A"},
                          Step{"Left", "E"}}) {  // nothing left of A: round, as Shift+Tab
        release(f.t, s.key, 1);
        EXPECT_EQ(f.inRing(), s.lands) << "after " << s.key;
    }
    release(f.t, "Return");
    EXPECT_EQ(f.screen->pressed, std::vector<std::string>{"E"});
}

TEST(FocusRing, TheRingStaysInsideTheWindowAndOffTheCaptionsBesideItsButton) {
    RingFixture f;
    const Camera& camera = f.t.world.camera();
    float right = camera.halfWidth(), top = camera.viewHalfHeight();
    // A button flush with the top right corner.
    button(f.t, "Ugao", {right - 1, top - 0.5f});
    release(f.t, "Tab", 1);
    ASSERT_EQ(f.inRing(), "Ugao");
    std::array<float, 4> e = f.edges();
    EXPECT_LE(e[1], right + 1e-4);
    EXPECT_LE(e[3], top + 1e-4);
    EXPECT_LT(e[0], right - 2);  // still around the whole button on the open sides
    f.t.world.find("Ugao")->setActive(false);

    // A switch with its name just above it and a word just to its right.
    button(f.t, "Prekidac", {0, -2});
    GameObject& ime = f.t.world.create("ImeTekst");
    ime.localPosition = {0, -1.28f, 0};
    ime.addLabel().text = "Addition";
    ime.label()->size = 0.42f;
    GameObject& rec = f.t.world.create("Rec");
    rec.localPosition = {1.9f, -2, 0};
    rec.addLabel().text = "ON";
    rec.label()->size = 0.4f;
    release(f.t, "Tab", 1);
    ASSERT_EQ(f.inRing(), "Prekidac");
    e = f.edges();
    EXPECT_LE(e[3], -1.28f - 0.42f * 0.4f);  // below the name's letters
    EXPECT_LE(e[1], 1.9f - 0.4f * 0.5f);     // left of the word
    EXPECT_GE(e[3], -1.5f);                  // and still outside the button
    EXPECT_LE(e[0], -1.0f);
    EXPECT_LE(e[2], -2.5f);
}

}  // namespace
}  // namespace zb

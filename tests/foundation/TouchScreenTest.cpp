/*
 * Drives touches through the touch loop of a small screen and checks three separate effects: the
 * button name acted on, the sound message sent and the press animation. A press picks the object
 * under the finger and starts the sound and look; a release acts only if it is over that same
 * object. The fixture offers one button with "Dugme" in its name and one object without, since the
 * look depends on the name.
 */
#include <gtest/gtest.h>

#include "foundation/ButtonLook.hpp"
#include "foundation/TouchScreen.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

class Screen : public TouchScreen {
public:
    std::vector<std::string> acted;
    // The flag belongs to the base class, so it is assigned in the body; a constructor's
    // initializer list cannot set an inherited member.
    explicit Screen(bool everyObject = false) { clickForEveryObject = everyObject; }
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override { acted.push_back(name); }
};

// The pointers refer to objects in the fixture's own world and are valid only as long as the
// fixture.
struct Fixture : TestWorld {
    MessageRecorder* sounds;
    GameObject* play;
    GameObject* help;
    Fixture() {
        sounds = &world.create("HolderZvuci").add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
        play = &world.create("PlayDugme");
        play->localPosition = {-3, 0, 0};
        ButtonLook::makeButton(*play, 2, 1);
        help = &world.create("Pomoc");  // touchable, but not a "Dugme"
        help->localPosition = {3, 0, 0};
        help->addTouchTarget({2, 1});
        // The object gets the same clip as a real button, so a scale that stays at 1 shows that
        // the screen left it alone, not that it had nothing to play.
        help->addAnimation().add(ButtonLook::dugmeScale());
    }
    float pressScale(GameObject& o) const { return o.animationPose().scale.x; }
};

TEST(TouchScreen, ReleaseOverTheSameButtonActsAndPlaysTheLook) {
    Fixture f;
    auto& screen = f.world.create("Ekran").add<Screen>();
    f.touchBegin(f.screenPointOf(*f.play));
    EXPECT_EQ(screen.rez, "PlayDugme");
    EXPECT_EQ(f.sounds->received, std::vector<std::string>{"PustiZvukDugme:1"});
    // The clip changes the scale over time, so frames must pass before the pressed size can be
    // measured.
    f.frames(10);
    EXPECT_LT(f.pressScale(*f.play), 0.95f);  // pressed look
    f.touchEnd(f.screenPointOf(*f.play));
    EXPECT_EQ(screen.acted, std::vector<std::string>{"PlayDugme"});
    f.frames(10);
    EXPECT_NEAR(f.pressScale(*f.play), 1.0f, 1e-4);  // released look ran back
    EXPECT_EQ(screen.rez, "PlayDugme");               // not cleared after a release
}

TEST(TouchScreen, SlidingOffPlaysPressAndReleaseButDoesNothing) {
    Fixture f;
    auto& screen = f.world.create("Ekran").add<Screen>();
    f.touchBegin(f.screenPointOf(*f.play));
    f.frames(10);
    // No touch target lies under this point, so the release finds a different object from the
    // press.
    f.touchEnd({5, 5});
    f.frames(10);
    EXPECT_TRUE(screen.acted.empty());
    // The one sound is from the press; the release adds none, even though it plays the look back.
    EXPECT_EQ(f.sounds->received.size(), 1u);
    EXPECT_NEAR(f.pressScale(*f.play), 1.0f, 1e-4);
}

// The release is over a real button, but with no press to match it there is no action, sound or
// look.
TEST(TouchScreen, ATouchBegunOnNothingDoesNothingWhereverItEnds) {
    Fixture f;
    auto& screen = f.world.create("Ekran").add<Screen>();
    f.touchBegin({5, 5});
    EXPECT_EQ(screen.rez, "");
    f.touchEnd(f.screenPointOf(*f.play));
    f.frames(5);
    EXPECT_TRUE(screen.acted.empty());
    EXPECT_TRUE(f.sounds->received.empty());
    EXPECT_NEAR(f.pressScale(*f.play), 1.0f, 1e-4);
}

TEST(TouchScreen, NamesWithoutDugmeActButGetNoLookUnlessTheScreenClicksForAll) {
    Fixture f;
    auto& screen = f.world.create("Ekran").add<Screen>();
    f.tap(*f.help);
    EXPECT_EQ(screen.acted, std::vector<std::string>{"Pomoc"});
    EXPECT_TRUE(f.sounds->received.empty());

    auto& options = f.world.create("Opcije").add<Screen>(/*everyObject=*/true);
    // Every active screen sees a touch, so the first is switched off and the sound and action
    // below can come only from the second.
    screen.gameObject().setActive(false);
    f.touchBegin(f.screenPointOf(*f.help));
    f.frames(10);
    EXPECT_EQ(f.sounds->received, std::vector<std::string>{"PustiZvukDugme:1"});
    EXPECT_NEAR(f.pressScale(*f.help), 1.0f, 1e-4);  // the clip still only for "Dugme" names
    f.touchEnd(f.screenPointOf(*f.help));
    EXPECT_EQ(options.acted, std::vector<std::string>{"Pomoc"});
}

TEST(TouchScreen, TwoActiveScreensBothSeeTheTouchAndInactiveButtonsCannotBeHit) {
    Fixture f;
    auto& a = f.world.create("EkranA").add<Screen>();
    auto& b = f.world.create("EkranB").add<Screen>();
    f.tap(*f.play);
    EXPECT_EQ(a.acted, std::vector<std::string>{"PlayDugme"});
    EXPECT_EQ(b.acted, std::vector<std::string>{"PlayDugme"});
    EXPECT_EQ(f.sounds->received.size(), 2u);  // each screen animates the press it saw

    // The point is taken while the button is still active, so the second tap lands on the same
    // spot and only the active state has changed.
    Vec2 p = f.screenPointOf(*f.play);
    f.play->setActive(false);
    f.touchBegin(p);
    f.touchEnd(p);
    EXPECT_EQ(a.acted.size(), 1u);
}

}  // namespace
}  // namespace zb

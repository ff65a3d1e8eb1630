#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/TouchScreen.hpp"
#include "scenes/Scenes.hpp"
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

namespace zb {
namespace {

// A release reaches only a screen that saw its touch begin while shown as it is now. Two ways
// a screen can otherwise hear one: it is shown while the finger is down (another screen's
// button opened it), or it is hidden and shown again while the finger is down. Either way it
// still remembers the button of an earlier touch at that very point.
TEST(TouchScreen, AReleaseWhosePressTheScreenDidNotSeeIsIgnored) {
    Fixture f;
    auto& screen = f.world.create("Ekran").add<Screen>();
    Vec2 p = f.screenPointOf(*f.play);
    f.tap(*f.play);
    ASSERT_EQ(screen.acted.size(), 1u);

    screen.gameObject().setActive(false);
    f.touchBegin(p);  // another screen's touch
    screen.gameObject().setActive(true);
    f.touchEnd(p);
    EXPECT_EQ(screen.acted.size(), 1u);
    EXPECT_EQ(screen.rez, "");  // forgotten when it was shown

    f.touchBegin(p);
    screen.gameObject().setActive(false);
    screen.gameObject().setActive(true);
    f.touchEnd(p);
    EXPECT_EQ(screen.acted.size(), 1u);

    screen.setEnabled(false);  // the behaviour alone switched off and on counts the same
    f.touchBegin(p);
    screen.setEnabled(true);
    f.touchEnd(p);
    EXPECT_EQ(screen.acted.size(), 1u);

    f.tap(*f.play);  // a touch it sees from its begin acts again
    EXPECT_EQ(screen.acted.size(), 2u);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// Every kind of screen in the real scenes, each with a button that leaves it (or, for the
// answer panel, takes an answer): a release at that button's spot of a touch the screen did
// not see begin leaves it where it is.
TEST(TouchScreen, EveryScreenKindIgnoresAReleaseWhosePressItDidNotSee) {
    struct Case {
        const char* screen;
        int state;  // the menu state that shows it
        const char* button;
    };
    const Case cases[] = {{"SettingsEkran", 1, "BackDugme"},  {"EducatorsEkran", 2, "BackDugme"},
                          {"HeroesEkran", 3, "BackDugme"},    {"MatematikaEkran", 4, "BackDugme"},
                          {"MapaEkran", 5, "BackDugme"},      {"QuitEkran", 6, "NoQuitDugme"}};
    for (const Case& c : cases) {
        TestWorld t;
        GameObject& holder = t.world.create("HolderZvuci");
        holder.markPersistent();
        holder.add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme", "KlikNaIgraca"});
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(1);
        t.frames(2);
        auto show = [&](int state) {
            t.world.find("KontrolaSve")->send("PromeniStanje", Value(std::to_string(state)));
            t.frames(1);
        };
        auto shown = [&] { return t.world.find(c.screen) != nullptr; };
        show(c.state);
        ASSERT_TRUE(shown()) << c.screen;
        Vec2 p = t.screenPointOf(*t.world.find(c.button));
        t.touchBegin(p);
        t.touchEnd(p);
        ASSERT_FALSE(shown()) << c.screen << ": its button leaves it";

        // Opened while the finger is down on another screen, at the same spot.
        show(c.state);
        show(0);
        t.touchBegin(p);
        show(c.state);
        t.touchEnd(p);
        EXPECT_TRUE(shown()) << c.screen << " heard a touch begun on the main menu";

        // Hidden and shown again while its own button is held.
        t.touchBegin(p);
        show(0);
        show(c.state);
        t.touchEnd(p);
        EXPECT_TRUE(shown()) << c.screen << " heard a touch begun before it was shown again";
    }
}

TEST(TouchScreen, TheAnswerPanelIgnoresAReleaseWhosePressItDidNotSee) {
    test::BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.waitForPanel());
    int slot = f.panel->TacanPozicija;
    Vec2 p = *f.tapPoint(slot);
    f.tapSlot(slot);
    int answers = f.t.prefs.getInt(keys::Tacni(0));
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(f.waitForPanel());
    GameObject& panel = f.panel->gameObject();
    // The same spot, whatever the button holds now: the touch begins with the panel hidden.
    panel.setActive(false);
    f.t.touchBegin(p);
    panel.setActive(true);
    f.t.touchEnd(p);
    f.t.frames(2);
    EXPECT_EQ(f.t.prefs.getInt(keys::Tacni(0)) + f.t.prefs.getInt(keys::Netacni(0)), answers);
    EXPECT_TRUE(f.gore());
}

}  // namespace
}  // namespace zb

#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "menus/NeutralAgeScreen.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

struct RecordingHost : HostActivity {
    std::vector<std::string> calls;
    // Joins name and argument into one string, so a test can compare the whole list of calls,
    // their order and their number at once.
    void call(const std::string& m, const std::string& a) override {
        calls.push_back(m + "(" + a + ")");
    }
};

// The real start scene on a fixed day: 15 June 2026.
struct StartScene : test::TestWorld {
    RecordingHost host;
    StartScene() {
        world.setHost(&host);
        // Noon UTC is still 15 June in any zone less than twelve hours away from it.
        world.setWallClock([] { return DateTime::fromCivilUtc(2026, 6, 15, 12); });
        world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
    }
    // Kept apart from the constructor so that a test can store preferences before the scene loads.
    void launch() {
        world.loadSceneNow(0);
        frames(1);
    }
    // The object must exist, as the result of find() is dereferenced unchecked. Once the age
    // screen is gone its fields must not be asked for.
    GameObject& field(const char* name) { return *world.find(name); }
    std::string caption(const char* name) {
        return field(name).child("Natpis")->animator()->currentState();
    }
    // Focuses the field directly, without a tap, and delivers the text in the next frame. Taking
    // the focus also makes the field that held it a left one, which the tests use to trigger its
    // check.
    void type(const char* name, const std::string& text) {
        world.focusTextField(&field(name));
        world.input().typedText = text;
        frames(1);
    }
};

TEST(AgeGate, YearsCountWholeYearsByTheCalendarDate) {
    struct Case {
        DateTime::Parts birth;
        int years;
    };
    const DateTime::Parts today{2026, 6, 15, 12, 0, 0};
    // The year difference loses one while this year's birthday is still ahead: 16 June 2013 gives
    // 13 - 1 = 12, and 16 June 2026 gives 0 - 1 = -1. The 1 July and 30 May rows catch a
    // comparison of days that ignores the month.
    for (const Case& c : {Case{{2013, 6, 15, 0, 0, 0}, 13},  // thirteen today
                          Case{{2013, 6, 16, 0, 0, 0}, 12},  // tomorrow
                          Case{{2013, 7, 1, 0, 0, 0}, 12},   // later this year
                          Case{{2013, 5, 30, 0, 0, 0}, 13},  // earlier this year
                          Case{{2019, 6, 14, 0, 0, 0}, 7},
                          Case{{2026, 6, 16, 0, 0, 0}, -1},  // born "later this year": under 13 too
                          Case{{2026, 6, 15, 0, 0, 0}, 0}}) {
        EXPECT_EQ(NeutralAgeScreen::Years(c.birth, today), c.years)
            << c.birth.month << "/" << c.birth.day << "/" << c.birth.year;
    }
}

TEST(AgeGate, ALaterLaunchSendsTheStoredAnswerAndGoesStraightToTheLoader) {
    for (auto [stored, sent] : {std::pair{"nije", "nije"}, std::pair{"", "jeste"}}) {
        StartScene t;
        t.prefs.setString("PitaoZaAgeGate", "aaa");
        // A first entry without characters leaves ChildBool out of the store, and the launch then
        // has to send "jeste".
        if (*stored) t.prefs.setString("ChildBool", stored);
        t.launch();
        EXPECT_EQ(t.host.calls,
                  std::vector<std::string>{std::string("InicializeAllAds(") + sent + ")"});
        EXPECT_EQ(t.world.find("NeutralAgeScreen"), nullptr);
        EXPECT_NE(t.world.find("LoaderEkran"), nullptr);
        // The answer sent in place of an absent one is not written back to the store.
        EXPECT_EQ(t.prefs.has("ChildBool"), *stored != 0);
    }
}

TEST(AgeGate, FocusChangesMoveTheCaptionsAndLeavingAFieldChecksIt) {
    StartScene t;
    t.launch();
    EXPECT_TRUE(t.host.calls.empty());
    EXPECT_EQ(t.caption("MonthField"), "Dole");

    t.tap(t.field("MonthField"));
    t.frames(1);
    EXPECT_TRUE(t.log.contains("MonthChangedFocus"));
    EXPECT_TRUE(t.log.contains("focused"));
    EXPECT_EQ(t.caption("MonthField"), "Gore");

    // Left empty: the caption goes back down, no note.
    t.type("DayField", "15");
    t.frames(1);
    EXPECT_EQ(t.caption("MonthField"), "Spusta");
    EXPECT_EQ(t.world.find("InvalidDate"), nullptr);
    EXPECT_TRUE(t.log.contains("Day Value Changed"));
    EXPECT_FALSE(t.log.contains("15"));

    // Left holding a good day: done. Left holding 0: down, with the note, and emptied.
    t.type("MonthField", "0");
    t.frames(1);
    EXPECT_EQ(t.caption("DayField"), "Gotovo");
    t.type("YearField", "2019");
    t.frames(1);
    EXPECT_EQ(t.caption("MonthField"), "Spusta");
    EXPECT_NE(t.world.find("InvalidDate"), nullptr);
    EXPECT_EQ(t.field("MonthField").textField()->text, "");

    // A second note within the second keeps it up a full second from then.
    t.seconds(0.6);
    t.world.find("NeutralAgeScreen")->get<NeutralAgeScreen>()->ShowInvalid();
    t.seconds(0.6);
    EXPECT_NE(t.world.find("InvalidDate"), nullptr);
    t.seconds(0.5);
    EXPECT_EQ(t.world.find("InvalidDate"), nullptr);
    EXPECT_FALSE(t.prefs.has("PitaoZaAgeGate"));
}

TEST(AgeGate, AValidDateStoresTheAnswerBeforeShowingTheLoader) {
    StartScene t;
    t.launch();
    t.type("MonthField", "6");
    t.type("DayField", "16");
    t.type("YearField", "2013");  // twelve until tomorrow
    t.world.find("NeutralAgeScreen")->get<NeutralAgeScreen>()->ButtonClicked();
    EXPECT_EQ(t.prefs.getString("ChildBool"), "jeste");
    EXPECT_EQ(t.prefs.getString("PitaoZaAgeGate"), "aaa");
    EXPECT_EQ(t.host.calls, std::vector<std::string>{"InicializeAllAds(jeste)"});
    EXPECT_TRUE(t.log.contains("date of birth accepted"));
    EXPECT_FALSE(t.log.contains("12"));
    EXPECT_EQ(t.world.find("NeutralAgeScreen"), nullptr);
    EXPECT_NE(t.world.find("LoaderEkran"), nullptr);
}

TEST(Loader, TheMarkerCrossesInStepsAndTheButtonComesAfterFiveAndAHalfSeconds) {
    StartScene t;
    t.prefs.setString("PitaoZaAgeGate", "aaa");
    t.launch();
    GameObject& heli = *t.world.find("Heli");
    EXPECT_FLOAT_EQ(heli.localPosition.x, 0.0f);
    t.seconds(2.5);
    // By now 48 steps of 0.0469 are due, about 2.25. The tolerance of one and a half steps allows
    // for a step falling just before or after this frame. The full way is 100 steps, 4.69.
    EXPECT_NEAR(heli.localPosition.x, 48 * 0.0469f, 0.0469f * 1.5f);
    t.seconds(2.6);
    EXPECT_NEAR(heli.localPosition.x, 4.69f, 1e-4f);
    EXPECT_EQ(t.world.find("ContinueDugme"), nullptr);
    EXPECT_NE(t.world.find("Pilici"), nullptr);
    // 2.5 + 2.6 + 0.4 seconds reach the 5.5 at which the button replaces Pilici.
    t.seconds(0.4);
    EXPECT_NE(t.world.find("ContinueDugme"), nullptr);
    EXPECT_EQ(t.world.find("Pilici"), nullptr);
    // Going down on the button gives the release look, lifting over it loads the menu.
    t.touchBegin(t.screenPointOf(*t.world.find("ContinueDugme")));
    EXPECT_EQ(t.world.scene(), 0);
    t.touchEnd(t.screenPointOf(*t.world.find("ContinueDugme")));
    EXPECT_EQ(t.world.scene(), 1);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

TEST(AgeGate, OnAKeyboardTypingTabAndFullFieldsWalkTheThreeFields) {
    StartScene t;
    t.launch();
    auto key = [&t](const char* k) {
        t.world.input().keysReleased.push_back(k);
        t.frames(1);
    };
    auto typed = [&t](const std::string& text) {
        t.world.input().typedText = text;
        t.frames(1);
    };
    auto focused = [&t] {
        GameObject* f = t.world.focusedTextField();
        return f ? f->name() : std::string("none");
    };
    auto text = [&t](const char* name) { return t.field(name).textField()->text; };
    // Typed before any field was chosen: into the first one to fill.
    EXPECT_EQ(focused(), "none");
    typed("0");
    EXPECT_EQ(text("MonthField"), "0");
    EXPECT_EQ(focused(), "MonthField");
    // A field that fills up hands on to the next.
    typed("7");
    EXPECT_EQ(focused(), "DayField");
    typed("1");
    typed("5");
    EXPECT_EQ(text("DayField"), "15");
    EXPECT_EQ(focused(), "YearField");
    // Tab goes round the fields, Shift+Tab back; the focus ring stays out of it.
    key("Tab");
    EXPECT_EQ(focused(), "MonthField");
    key("Shift+Tab");
    EXPECT_EQ(focused(), "YearField");
    key("Shift+Tab");
    EXPECT_EQ(focused(), "DayField");
    EXPECT_EQ(t.world.find("FokusPrsten"), nullptr);
    // Coming back to a full field to mend it does not send the focus off at once; filling it
    // again does.
    t.tap(t.field("MonthField"));
    t.frames(2);
    EXPECT_EQ(focused(), "MonthField");
    key("Backspace");
    EXPECT_EQ(text("MonthField"), "0");
    typed("8");
    EXPECT_EQ(text("MonthField"), "08");
    EXPECT_EQ(focused(), "YearField");  // the day is full: the next one to fill
    // With none in focus, Tab starts at the first field.
    t.touchBegin({1900, 20});
    t.touchEnd({1900, 20});
    EXPECT_EQ(focused(), "none");
    key("Tab");
    EXPECT_EQ(focused(), "MonthField");
}

TEST(AgeGate, WithNoFieldFocusedThePadTypesIntoTheFirstOneStillToFill) {
    StartScene t;
    t.launch();
    t.tap(*t.world.find("Tipka1Dugme"));
    t.tap(*t.world.find("Tipka2Dugme"));
    EXPECT_EQ(t.field("MonthField").textField()->text, "12");
    t.touchBegin({1900, 20});  // a tap on nothing takes the focus away
    t.touchEnd({1900, 20});
    EXPECT_EQ(t.world.focusedTextField(), nullptr);
    // MonthField already holds 12, so the digit goes to DayField. That field also takes the focus,
    // and the erase key then works on it.
    t.tap(*t.world.find("Tipka3Dugme"));
    EXPECT_EQ(t.field("DayField").textField()->text, "3");
    EXPECT_EQ(t.world.focusedTextField(), &t.field("DayField"));
    t.tap(*t.world.find("BrisiDugme"));
    EXPECT_EQ(t.field("DayField").textField()->text, "");
}

}  // namespace
}  // namespace zb

/*
 * Drives the level map through input and frames and checks how buttons get their look, how the map
 * scrolls and which touches open a level. MapFixture puts tier and progress into the preferences
 * and builds the screen; show() then makes MapaSve read them, dress the buttons and centre the
 * map. So preferences and recorders have to be in place before show(). Results are read from
 * MapaSve's and PodesiLevel's fields, recorded messages, Session and the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/FocusRing.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "menus/UcitajSta.hpp"
#include "progress/MapaSve.hpp"
#include "progress/PodesiLevel.hpp"
#include "scenes/MenuScreens.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// The real map screen, built as the menu scene builds it.
struct MapFixture : TestWorld {
    // The two recorders sit on objects named HolderZvuci and KontrolaSve and note the sound and
    // screen change requests the map sends, in order, so a test can compare the whole list.
    MessageRecorder* zvuci;
    MessageRecorder* kontrola;
    GameObject* oblaci;
    GameObject* ekran;
    MapaSve* mapa;

    // The defaults are a first start on tier 1 in a 1920x1080 window. Session is reset first,
    // because it outlives a world and would carry one test's transition into the next.
    explicit MapFixture(int tier = 1, int unlocked = 1, Vec2 screen = {1920, 1080}) {
        Session::reset();
        Session::current().UcitajNivo = 0;
        world.camera().setScreenSize(screen);
        prefs.setInt(keys::Tezina, tier);
        prefs.setInt(keys::OtkljucanoDo(tier), unlocked);
        zvuci = &world.create("HolderZvuci")
                     .add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
        GameObject& k = world.create("KontrolaSve");
        kontrola = &k.add<MessageRecorder>(std::vector<std::string>{"PromeniStanje"});
        oblaci = &world.create("oblaci");
        oblaci->setActive(false);
        ekran = &scenes::buildMapScreen(world, {k, *oblaci});
        mapa = ekran->get<MapaSve>();
    }
    void show() {
        ekran->setActive(true);
        frames(1);
    }
    // Levels count from 1 and children from 0, so level n is child n - 1. This relies on the
    // holder keeping its children in level order.
    GameObject& level(int n) { return *mapa->LevelHolder->children()[static_cast<size_t>(n - 1)]; }
    PodesiLevel& look(int n) { return *level(n).get<PodesiLevel>(); }
    float mapX() const { return mapa->MapaCela->localPosition.x; }
    float markerX(int n) const {
        return mapa->SviLeveli->children()[static_cast<size_t>(n - 1)]->position().x;
    }
    // One frame of dragging by `pixels`.
    void dragFrame(float pixels) {
        // Both values have to move: the delta is what this frame's drag reads, and the touch point
        // is where tests later release the finger.
        world.input().pointerDeltaX = pixels;
        world.input().touchPoint.x += pixels;
        frames(1);
    }
};

// Turns a list of objects into on/off flags in list order, so one comparison covers the whole set
// and also catches a picture left on by mistake.
std::vector<bool> active(const auto& objects) {
    std::vector<bool> out;
    for (GameObject* o : objects) out.push_back(o->activeSelf());
    return out;
}

TEST(PodesiLevel, EveryStateAndKindShowsItsPedestalPictureAndStars) {
    struct Case {
        // State 0 is locked, 1 cleared, 2 next to play. Kind 2 is the boss level, and it changes
        // the pedestal only while locked: pedestal 1 instead of 0. Cleared levels use pedestal 2
        // and the next one pedestal 3, which alone comes with the effect.
        int state, kind, stars;
        std::vector<bool> pedestals;
        bool effect;
    };
    const std::vector<Case> cases = {
        {2, 0, 0, {false, false, false, true}, true},
        {2, 2, 0, {false, false, false, true}, true},
        {1, 0, 2, {false, false, true, false}, false},
        {1, 1, 3, {false, false, true, false}, false},
        {0, 0, 0, {true, false, false, false}, false},
        {0, 1, 0, {true, false, false, false}, false},
        {0, 2, 0, {false, true, false, false}, false},
    };
    for (const Case& c : cases) {
        MapFixture f;
        PodesiLevel& l = f.look(30);
        // Starting from "next" with three stars shows whether the second call also switches things
        // off: for {1, 0, 2} pedestal 3, the effect and the third star all have to go.
        l.PodesiNivo(2, 0, 3);  // a look to change from
        l.PodesiNivo(c.state, c.kind, c.stars);
        std::string at = "state " + std::to_string(c.state) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(active(l.Postolja), c.pedestals) << at;
        EXPECT_EQ(l.Efekat->activeSelf(), c.effect) << at;
        EXPECT_TRUE(l.Slicice[static_cast<size_t>(c.kind)]->activeSelf()) << at;
        // Stars fill from the left: 2 gives true, true, false.
        std::vector<bool> stars = {c.stars > 0, c.stars > 1, c.stars > 2};
        EXPECT_EQ(active(l.Zvezde), stars) << at;
    }
    // Any other state keeps the pedestals as they were.
    MapFixture f;
    PodesiLevel& l = f.look(30);
    l.PodesiNivo(1, 0, 0);
    // State 7 matches no pedestal, so the cleared one from the call before stays, while the stars
    // are still updated from 0 to 1.
    l.PodesiNivo(7, 0, 1);
    EXPECT_EQ(active(l.Postolja), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(l.Zvezde[0]->activeSelf());
}

TEST(PodesiLevel, TheStringCarriesStarsKindAndState) {
    MapFixture f;
    PodesiLevel& l = f.look(30);
    // One digit each for stars, kind and state: "201" is two stars, kind 0, cleared; "022" is no
    // stars, a boss, next to play.
    l.PodesiSve("201");
    EXPECT_EQ(active(l.Postolja), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(active(l.Zvezde), (std::vector<bool>{true, true, false}));
    l.PodesiSve("022");
    EXPECT_EQ(active(l.Postolja), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(l.Slicice[2]->activeSelf());
    EXPECT_EQ(active(l.Zvezde), (std::vector<bool>{false, false, false}));
}

TEST(MapaSve, EachButtonGetsItsStarsKindAndState) {
    MapFixture f(3, 13);
    f.prefs.setInt(keys::Zvezdice(3, 12), 3);
    f.prefs.setInt(keys::Zvezdice(3, 7), 2);
    f.prefs.setInt(keys::Zvezdice(1, 13), 1);  // another tier's stars are not shown
    f.prefs.setInt(keys::Zvezdice(3, 20), 9);  // a damaged value reads as none
    std::map<int, MessageRecorder*> seen;
    // The recorders join the buttons before the screen opens, since the strings are sent while it
    // opens. PodesiLevel on the same button still gets its message, as the star check at the end
    // shows.
    for (int n : {1, 7, 12, 13, 15, 20, 23})
        seen[n] = &f.level(n).add<MessageRecorder>(std::vector<std::string>{"PodesiSve"});
    f.show();
    // With 13 unlocked, levels below 13 end in 1, level 13 in 2 and later ones in 0. Level 7 has
    // two stars and kind 1, hence "211"; level 20 is a boss whose stored 9 is out of range, hence
    // "020".
    std::map<int, std::string> expected = {{1, "001"},  {7, "211"},  {12, "301"}, {13, "012"},
                                           {15, "020"}, {20, "020"}, {23, "010"}};
    for (auto [n, s] : expected)
        EXPECT_EQ(seen[n]->received, std::vector<std::string>{"PodesiSve:\"" + s + "\""})
            << "level " << n;
    EXPECT_EQ(active(f.look(12).Zvezde), (std::vector<bool>{true, true, true}));
}

TEST(MapaSve, FirstStartShowsLevelOneNextAndTheRestLocked) {
    MapFixture f;
    f.show();
    EXPECT_TRUE(f.look(1).Postolja[3]->activeSelf());
    EXPECT_TRUE(f.look(1).Efekat->activeSelf());
    for (int n = 2; n <= 60; ++n) {
        // Every fifth level is a boss: level 5 gets locked pedestal 1, level 4 gets pedestal 0.
        bool boss = n % 5 == 0;
        EXPECT_EQ(f.look(n).Postolja[boss ? 1 : 0]->activeSelf(), true) << n;
        EXPECT_FALSE(f.look(n).Efekat->activeSelf()) << n;
    }
    EXPECT_TRUE(f.look(3).Slicice[1]->activeSelf());
    EXPECT_TRUE(f.look(5).Slicice[2]->activeSelf());
    EXPECT_TRUE(f.look(4).Slicice[0]->activeSelf());
}

TEST(MapaSve, AfterTheLastLevelTheMapShowsSixtyAsNext) {
    // A stored 61 is one past the last level. The map has to bring it down to 60, or no button
    // would be marked as next.
    MapFixture f(2, 61);
    f.show();
    EXPECT_EQ(f.mapa->OtkljucanoDo, 60);
    EXPECT_TRUE(f.look(60).Postolja[3]->activeSelf());
    EXPECT_TRUE(f.look(59).Postolja[2]->activeSelf());
    // Level 60 lies too near the end to be brought to its usual place, so the map stops at its
    // limit.
    EXPECT_FLOAT_EQ(f.mapX(), f.mapa->GranicaLevo);
}

TEST(MapaSve, LimitsFollowTheViewsLeftEdge) {
    {
        MapFixture f;
        f.show();
        // The view is 10 units high, so its half width is 5 * 16 / 9 = 8.888889. At the right
        // limit the map's own x 0 sits on the view's left edge; at the left limit its end, 61.43,
        // sits on the right edge: 8.888889 - 61.43 = -52.541111.
        EXPECT_FLOAT_EQ(f.mapa->GranicaDesno, -8.888889f);
        EXPECT_FLOAT_EQ(f.mapa->GranicaLevo, -52.541111f);
        EXPECT_TRUE(f.log.contains("granica desno: -8.888889"));
        EXPECT_TRUE(f.log.contains("granica levo: -52.54111"));
        EXPECT_FLOAT_EQ(f.mapX(), -8.888889f);  // level 1 cannot come to -3
    }
    {
        // A 4:3 view still shows the design width (more sky and ground instead), so its left
        // edge stays at -8.89 and the limits keep their 16:9 values.
        MapFixture f(1, 1, {1440, 1080});
        f.show();
        EXPECT_NEAR(f.mapa->GranicaDesno, -8.888889f, 1e-4);
        EXPECT_NEAR(f.mapa->GranicaLevo, -52.541111f, 1e-4);
        EXPECT_NEAR(f.mapX(), -8.888889f, 1e-4);
    }
}

// Where a level's button and pedestals are drawn, in map units: the box around every picture it
// shows, locked, cleared with three stars or next to play.
Rect drawnBox(GameObject& level, float mapX) {
    // Starts inside out, so the first solid picture sets all four sides.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    PodesiLevel& look = *level.get<PodesiLevel>();
    // The number is whatever follows the first five characters of the name; stoi throws if there
    // are no digits there.
    int nivo = std::stoi(level.name().substr(5));
    for (int state : {0, 1, 2}) {
        // Puts the real button through each state and takes the union of the boxes. It is left as
        // next to play with three stars, whatever the preferences say.
        look.PodesiNivo(state, PodesiLevel::VrstaNivoa(nivo), 3);
        std::vector<const GameObject*> todo{&level};
        while (!todo.empty()) {
            const GameObject* o = todo.back();
            todo.pop_back();
            // Children are queued before the object itself may be skipped, so a solid picture
            // below an object without a sprite is still measured.
            for (const GameObject* c : o->children()) todo.push_back(c);
            const Sprite* s = o->sprite();
            // The glow and the dimming shade are see-through; only the solid parts count.
            if (!s || !o->activeInHierarchy() || o == look.Efekat || o->name() == "Senka") continue;
            Vec3 p = o->drawnPosition();
            Vec2 k = o->drawnScale();
            // A mirrored picture has a negative scale, so the size uses its absolute value.
            float w = s->size.x * std::abs(k.x) / 2, h = s->size.y * std::abs(k.y) / 2;
            // Drawn positions are in world units; taking off the map's x makes the box independent
            // of the current scroll.
            x0 = std::min(x0, p.x - w - mapX);
            x1 = std::max(x1, p.x + w - mapX);
            y0 = std::min(y0, p.y - h);
            y1 = std::max(y1, p.y + h);
        }
    }
    return {{(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}};
}

TEST(MapaSve, NoTwoLevelsOverlapAndEveryLevelLiesWithinTheScrollLimits) {
    MapFixture f(1, 1);
    f.show();
    std::vector<Rect> boxes;
    for (int n = 1; n <= keys::kLevels; ++n) boxes.push_back(drawnBox(f.level(n), f.mapX()));
    for (size_t a = 0; a < boxes.size(); ++a) {
        const Rect& r = boxes[a];
        // The map shows its own x from 0 to 61.43 between the limits; the title and the back
        // button keep the top and bottom strips.
        EXPECT_GE(r.centre.x - r.size.x / 2, 0.0f) << "level " << a + 1;
        EXPECT_LE(r.centre.x + r.size.x / 2, -MapaSve::kKrajLevo) << "level " << a + 1;
        EXPECT_LE(r.centre.y + r.size.y / 2, 3.9f) << "level " << a + 1;
        EXPECT_GE(r.centre.y - r.size.y / 2, -3.5f) << "level " << a + 1;
        // Starting at a + 1 compares each pair once and no level with itself.
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const Rect& q = boxes[b];
            // Two boxes are apart if their centres differ by at least half the summed sizes on one
            // axis; touching edges are allowed.
            bool apart = std::abs(r.centre.x - q.centre.x) >= (r.size.x + q.size.x) / 2 ||
                         std::abs(r.centre.y - q.centre.y) >= (r.size.y + q.size.y) / 2;
            EXPECT_TRUE(apart) << "levels " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(MapaSve, EveryShowingCentresTheHighestUnlockedLevel) {
    MapFixture f(1, 30);
    f.show();
    // "Centred" means the level's marker stands at world x -3, left of the middle.
    EXPECT_NEAR(f.markerX(30), -3.0f, 1e-4);
    f.ekran->setActive(false);
    // Moves the map away while hidden, so the right position afterwards cannot be a leftover.
    f.mapa->MapaCela->localPosition.x = -20;
    f.prefs.setInt(keys::OtkljucanoDo(1), 41);
    f.ekran->setActive(true);
    // No frame has run since setActive, so the centring has to happen in the activation itself.
    EXPECT_NEAR(f.markerX(41), -3.0f, 1e-4);
}

TEST(MapaSve, ASwipeGlidesAtTwiceTheMeanDeltaDecaysAndStops) {
    MapFixture f(1, 30);
    f.show();
    float start = f.mapX();
    f.touchBegin({960, 540});
    for (int i = 0; i < 10; ++i) f.dragFrame(-40.0f);
    // Each frame's delta is 10 times the finger's move in world units.
    float d = 10.0f * -40.0f / 108.0f;
    EXPECT_NEAR(f.mapa->MouseSpeed, d, 1e-4);
    // 40 px at 108 px a unit is 0.3704 units a frame, so ten frames move the map by 3.704.
    EXPECT_NEAR(f.mapX(), start + 10 * d / 10, 1e-3);  // the map follows the finger
    f.touchEnd(f.world.input().touchPoint);
    // The summed deltas over 50 give -0.7407, twice the finger's own -0.3704 units a frame.
    EXPECT_NEAR(f.mapa->MouseSpeed, 10 * d / 50, 1e-4);
    EXPECT_TRUE(f.mapa->ZavrshiScrollBool);
    float v = f.mapa->MouseSpeed;
    f.frames(1);
    EXPECT_NEAR(f.mapa->MouseSpeed, v * 0.97f, 1e-5);
    int n = 1;
    // The bound of 1000 frames makes a glide that never ends fail the checks below rather than
    // hang the test.
    while (f.mapa->ZavrshiScrollBool && n < 1000) {
        EXPECT_GE(std::abs(f.mapa->MouseSpeed), 0.3f * 0.97f);
        f.frames(1);
        ++n;
    }
    EXPECT_EQ(f.mapa->MouseSpeed, 0.0f);
    // Speed falls by 3 % a frame and the glide ends once it drops below 0.3. From 0.7185 after the
    // first frame that takes ceil(28.7) = 29 more, so n is 30.
    EXPECT_EQ(n,
              1 + static_cast<int>(std::ceil(std::log(0.3 / std::abs(v * 0.97)) / std::log(0.97))));
    EXPECT_LE(f.mapX(), f.mapa->GranicaDesno);
    EXPECT_GE(f.mapX(), f.mapa->GranicaLevo);
}

TEST(MapaSve, TheMapNeverPassesItsLimitsAndANewTouchStopsAGlide) {
    MapFixture f(1, 58);
    f.show();
    f.touchBegin({960, 540});
    // 30 frames of 300 px ask for 83 units, while the limits are only 43.65 apart, so the map has
    // to run into one.
    for (int i = 0; i < 30; ++i) f.dragFrame(-300.0f);
    EXPECT_FLOAT_EQ(f.mapa->Pozicija, f.mapa->GranicaLevo);
    f.touchEnd(f.world.input().touchPoint);
    f.frames(30);
    EXPECT_GE(f.mapX(), f.mapa->GranicaLevo);
    // A swipe the other way, then a touch: the glide ends at once.
    f.touchBegin({960, 540});
    for (int i = 0; i < 10; ++i) f.dragFrame(120.0f);
    f.touchEnd(f.world.input().touchPoint);
    f.frames(3);
    // Without a glide still running here, the stop checked next would prove nothing.
    ASSERT_TRUE(f.mapa->ZavrshiScrollBool);
    f.touchBegin({960, 540});
    EXPECT_FALSE(f.mapa->ZavrshiScrollBool);
    float x = f.mapX();
    f.frames(5);
    EXPECT_FLOAT_EQ(f.mapX(), x);
}

TEST(MapaSve, ATapOnAnUnlockedLevelEntersItsBattleThroughTheClouds) {
    MapFixture f(1, 3);
    f.show();
    // Level 3 is the highest one unlocked, so the boundary itself must open.
    f.tap(f.level(3));
    EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:1"});
    EXPECT_EQ(f.prefs.getInt(keys::TrenutniNivo), 3);
    EXPECT_EQ(Session::current().UcitajNivo, 2);
    EXPECT_TRUE(f.oblaci->activeSelf());
    EXPECT_TRUE(f.log.contains("3"));
}

// A quick touch that travelled is a drag: the level it began on may ride along under the finger
// or the finger may come back to it, it still opens nothing. A wobble within the slack (12 px,
// or 2 % of the window's height) is a tap.
TEST(MapaSve, AQuickTouchThatTravelledOpensNothing) {
    // 2 % of 480 is 9.6, below the 12 px floor; 2 % of 1080 is 21.6, above it.
    EXPECT_FLOAT_EQ(TouchScreen::tapSlack(480), 12.0f);
    EXPECT_FLOAT_EQ(TouchScreen::tapSlack(1080), 21.6f);
    struct Case {
        std::vector<float> moves;  // pixels a frame, all within 0.2 s
        bool opens;
    };
    const Case cases[] = {
        {std::vector<float>(12, 33.0f), false},                   // a 400 px flick
        {{20, 20, 20, 20, 20, -20, -20, -20, -20, -20}, false},   // out and back to the level
        {{4, 4, 4, -4}, true},                                    // a wobble
        {{}, true},
    };
    for (const Case& c : cases) {
        // Level 40 is unlocked, so the finger's travel alone decides whether it opens. The 12 px
        // wobble stays under this window's 21.6 px slack; the 100 px trip out and back does not,
        // though it ends where it began.
        MapFixture f(2, 40);
        f.show();
        f.touchBegin(f.screenPointOf(f.level(40)));
        for (float m : c.moves) f.dragFrame(m);
        // The map scrolls along with the finger, so the release point is looked up again after the
        // moves.
        f.touchEnd(f.screenPointOf(f.level(40)));  // where the level is now
        EXPECT_EQ(f.prefs.has(keys::TrenutniNivo), c.opens) << c.moves.size();
        EXPECT_EQ(f.oblaci->activeSelf(), c.opens) << c.moves.size();
    }
}

TEST(MapaSve, LockedLevelsDragsLongPressesAndSlidesOpenNothing) {
    // Opening a level would leave two traces, the chosen level in the preferences and the active
    // clouds; neither may appear.
    auto nothingOpened = [](MapFixture& f) {
        EXPECT_FALSE(f.prefs.has(keys::TrenutniNivo));
        EXPECT_FALSE(f.oblaci->activeSelf());
    };
    {
        MapFixture f(1, 3);
        f.show();
        f.tap(f.level(4));
        // A locked level answers with sound 14, where an unlocked one plays 1.
        EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:14"});
        nothingOpened(f);
    }
    {
        MapFixture f(1, 3);
        f.show();
        Vec2 p = f.screenPointOf(f.level(2));
        f.touchBegin(p);
        // The finger does not move and the level is unlocked: holding for 0.3 s is enough to stop
        // it being a tap.
        f.seconds(0.3);
        f.touchEnd(p);
        nothingOpened(f);
    }
    {
        MapFixture f(1, 3);
        f.show();
        f.touchBegin(f.screenPointOf(f.level(2)));
        // Pressing level 2 and releasing over level 1 presses neither, so no sound is asked for
        // either.
        f.touchEnd(f.screenPointOf(f.level(1)));
        nothingOpened(f);
        EXPECT_TRUE(f.zvuci->received.empty());
    }
    {
        // A drag that comes back to where it began is no tap either once it took long enough.
        MapFixture f(1, 3);
        f.show();
        Vec2 p = f.screenPointOf(f.level(2));
        f.touchBegin(p);
        for (int i = 0; i < 20; ++i) f.dragFrame(i < 10 ? 3.0f : -3.0f);
        f.touchEnd(f.screenPointOf(f.level(2)));
        nothingOpened(f);
    }
}

TEST(MapaSve, BackDugmeAndTheBackKeyGoToTheMathOptions) {
    MapFixture f;
    f.show();
    f.tap(*f.world.find("BackDugme"));
    f.world.input().backReleased = true;
    f.frames(1);
    // The button and the key ask for the same state, "4", and each asks exactly once.
    EXPECT_EQ(f.kontrola->received,
              (std::vector<std::string>{"PromeniStanje:\"4\"", "PromeniStanje:\"4\""}));
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

TEST(MapaSve, TheMouseWheelFlicksTheMapAsADragWouldWithinItsLimits) {
    MapFixture f(1, 30);
    f.show();
    float start = f.mapX();
    // The scroll value is set once, and the map must be at rest 60 frames later: a notch gives one
    // push rather than one each frame.
    f.world.input().scrollPixels = -200.0f;  // one notch down: on to later levels
    f.frames(60);
    float later = f.mapX();
    EXPECT_LT(later, start - 1.0f);
    EXPECT_FALSE(f.mapa->ZavrshiScrollBool);  // the flick has come to rest
    f.world.input().scrollPixels = 200.0f;
    f.frames(60);
    EXPECT_GT(f.mapX(), later + 1.0f);
    // Pushes much harder than needed, with a new notch every 5 frames while the map still glides;
    // the 120 frames after it let the last glide run out at the limit.
    for (int i = 0; i < 40; ++i) {
        f.world.input().scrollPixels = 2000.0f;
        f.frames(5);
    }
    f.frames(120);
    EXPECT_NEAR(f.mapX(), f.mapa->GranicaDesno, 1e-4);
    EXPECT_EQ(f.zvuci->received.size(), 0u);  // scrolling presses nothing
}

TEST(MapaSve, ALockedLevelShakesAtATapAndAnOpenOneDoesNot) {
    MapFixture f(1, 3);
    f.show();
    auto shaking = [&f](int n) {
        return f.level(n).animation()->isPlaying(PodesiLevel::kProtresi);
    };
    f.tap(f.level(4));
    EXPECT_TRUE(shaking(4));
    f.frames(3);
    EXPECT_NE(f.level(4).animation()->pose().offset.x, 0.0f);
    // Its padlock wiggles, bigger for a moment.
    const Pose lock = f.look(4).Katanci[0]->animation()->pose();
    EXPECT_NE(lock.rotation, 0.0f);
    EXPECT_GT(lock.scale.x, 1.1f);
    f.seconds(0.5);
    EXPECT_FALSE(shaking(4));
    EXPECT_FLOAT_EQ(f.level(4).animation()->pose().offset.x, 0.0f);  // settled where it was
    // A second tap shakes it again from the start.
    f.tap(f.level(4));
    // The first shake was seen to end above, so playing again means the second tap restarted it.
    EXPECT_TRUE(shaking(4));
    MapFixture g(1, 3);
    g.show();
    g.tap(g.level(2));
    EXPECT_FALSE(g.level(2).animation()->isPlaying(PodesiLevel::kProtresi));
}

TEST(MapaSve, TheMapNamesTheTierItShows) {
    for (int tier = 1; tier <= 3; ++tier) {
        MapFixture f(tier, 1);
        f.show();
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(f.world.find("TezinaMapa" + std::to_string(t)) != nullptr, t == tier)
                << "tier " << tier << ", name of " << t;
    }
    const char* words[3] = {"Easy", "Normal", "Hard"};
    MapFixture f(3, 1);
    f.show();
    // Words are indexed by tier - 1, so tier 3 reads "Hard".
    EXPECT_EQ(f.world.find("TezinaMapaTekst")->label()->text, words[2]);
    // The name follows a tier changed in the settings at the next showing.
    f.ekran->setActive(false);
    f.prefs.setInt(keys::Tezina, 1);
    f.show();
    EXPECT_EQ(f.world.find("TezinaMapaTekst")->label()->text, words[0]);
}

TEST(MapaSve, TheKeyboardReachesEveryUnlockedLevelAndTheMapScrollsToIt) {
    MapFixture f(1, 30);
    // MapFixture creates no focus ring, so the test makes one from four edge sprites and hands it
    // to FocusRing.
    GameObject& ring = f.world.create("FokusPrsten");
    for (int i = 0; i < 4; ++i) f.world.create("Ivica", &ring).addSprite().size = {0.14f, 0.14f};
    ring.setActive(false);
    f.world.create("Fokus").add<FocusRing>().Prsten = &ring;
    f.show();
    auto key = [&f](const char* k) {
        f.world.input().keysReleased.push_back(k);
        f.frames(1);
    };
    const Camera& camera = f.world.camera();
    // The 0.7 margin keeps the button's edges inside the view too: with a half width of 8.89 its
    // centre has to lie within 8.19 of the middle.
    auto inView = [&](int n) {
        float x = f.level(n).position().x;
        return x > -camera.halfWidth() + 0.7f && x < camera.halfWidth() - 0.7f;  // the whole button
    };
    // The ring has no parent, so its local position is its world position and can be tested
    // against the object's touch area.
    auto ringOn = [&](const GameObject& o) {
        return f.world.touchRect(o).contains({ring.localPosition.x, ring.localPosition.y});
    };
    ASSERT_FALSE(inView(1));  // the map shows level 30
    key("Tab");
    EXPECT_TRUE(ringOn(f.level(1)));
    EXPECT_TRUE(inView(1));
    // Checking each step finds the exact level where the focus skips one or the scrolling falls
    // behind.
    for (int n = 2; n <= 30; ++n) {
        key("Right");
        EXPECT_TRUE(ringOn(f.level(n))) << n;
        EXPECT_TRUE(inView(n)) << n;
    }
    // Past the last unlocked level the ring goes on to the screen's own button.
    key("Right");
    EXPECT_TRUE(ringOn(*f.world.find("BackDugme")));
    key("Shift+Tab");
    EXPECT_TRUE(ringOn(f.level(30)));
    // 18 steps back from 30 end on level 12.
    for (int i = 0; i < 18; ++i) key("Left");
    EXPECT_TRUE(ringOn(f.level(12)));
    EXPECT_TRUE(inView(12));
    // Return on the focused level does what a tap does: it stores the level and brings up the
    // clouds.
    key("Return");
    f.frames(2);
    EXPECT_EQ(f.prefs.getInt(keys::TrenutniNivo), 12);
    EXPECT_TRUE(f.oblaci->activeSelf());
}

}  // namespace
}  // namespace zb

/*
 * Checks that the picture, objects tied to an edge and the touch targets fit windows from a tall
 * 2:3 to an ultrawide 21:9. The first tests drive one component or the camera alone: they set a
 * screen size, step frames where a resize must be noticed, and compare with worked numbers. The
 * later ones boot real scenes, where onScreen turns a touch rectangle into pixels, checkTargets
 * compares it with the window, and checkHiddenScreens opens hidden screens in turn and has each
 * one checked. Faults are gathered as text and reported together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "foundation/PrefKeys.hpp"
#include "presentation/ScreenBleed.hpp"
#include "presentation/ScreenEdge.hpp"
#include "presentation/ascpectTest.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::TestWorld;

struct Shape {
    const char* name;
    float width, height;
};
// A phone held upright, tablets, laptops, the design, phones and ultrawide monitors.
constexpr Shape kShapes[] = {{"2:3", 720, 1080},
                             {"4:3", 1440, 1080},
                             {"16:10", 1728, 1080},
                             {"16:9", 1920, 1080},
                             {"19.5:9", 2340, 1080},
                             {"21:9", 2520, 1080}};

// Bars appear only at the sides, so y and h are compared exactly, while x and w come from a
// division and get a tolerance.
void viewportIs(const Camera& c, float x, float w) {
    EXPECT_NEAR(c.viewport().x, x, 1e-6f);
    EXPECT_NEAR(c.viewport().w, w, 1e-6f);
    EXPECT_EQ(c.viewport().y, 0.0f);
    EXPECT_EQ(c.viewport().h, 1.0f);
}

TEST(ascpectTest, WideWindowsGetACentredSixteenByNineStripAndOthersTheWholeScreen) {
    struct Case {
        float width, height, x, w;
        bool bars;
    };
    // The strip's width is 16:9 divided by the window's aspect, and x is half of what remains: at
    // 2:1, 1.7777778 / 2 = 0.8888889 and (1 - 0.8888889) / 2 = 0.0555556. At 1.785 the window is
    // already wider than 16:9 and still gets no bars.
    for (Case c : {Case{2000, 1000, 0.0555556f, 0.8888889f, true},  // 2:1
                   Case{1785, 1000, 0, 1, false},                   // just below the threshold
                   Case{1790, 1000, 0.0034140f, 0.9931720f, true},  // the threshold itself
                   Case{1920, 1080, 0, 1, false}, Case{1440, 1080, 0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.width / c.height));
        TestWorld t;
        t.world.camera().setScreenSize({c.width, c.height});
        t.world.create("MainCamera").add<ascpectTest>();
        // No frame has been stepped, so the component must have set the viewport and written its
        // log line while it was being added.
        viewportIs(t.world.camera(), c.x, c.w);
        EXPECT_EQ(t.log.count("windowaspect: "), 1u);
        EXPECT_EQ(t.log.contains("pillarbox"), c.bars);
    }
    TestWorld t;
    t.world.camera().setScreenSize({2000, 1000});
    t.world.create("MainCamera").add<ascpectTest>();
    EXPECT_TRUE(t.log.contains("windowaspect: 2"));
}

TEST(ascpectTest, ResizingMovesTheBarsInAndOutOnce) {
    TestWorld t;
    t.world.create("MainCamera").add<ascpectTest>();
    t.frames(2);
    viewportIs(t.world.camera(), 0, 1);
    t.world.camera().setScreenSize({2520, 1080});  // 21:9
    t.frames(1);
    // 2520 / 1080 = 2.3333, so the strip takes 1.7778 / 2.3333 = 0.7619 of the width and starts at
    // 0.1190.
    viewportIs(t.world.camera(), (1 - 0.7619048f) / 2, 0.7619048f);
    EXPECT_EQ(t.log.count("pillarbox"), 1u);
    t.frames(5);
    EXPECT_EQ(t.log.count("windowaspect: "), 2u);  // once per shape, not every frame
    t.world.camera().setScreenSize({1920, 1080});
    t.frames(1);
    viewportIs(t.world.camera(), 0, 1);
    EXPECT_EQ(t.log.count("windowaspect: "), 3u);
}

TEST(Camera, NarrowScreensShowTheDesignWidthAndMoreSkyAndGround) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        TestWorld t;
        t.world.camera().setScreenSize({s.width, s.height});
        t.world.create("MainCamera").add<ascpectTest>();
        const Camera& c = t.world.camera();
        // Measured on the strip, not the window: at 21:9 it is 2520 * 0.7619 / 1080 = 1.7778,
        // which gives the design's half height of 5. At 4:3 the half height becomes 8.8889 /
        // 1.3333 = 6.6667.
        float aspect = s.width * c.viewport().w / s.height;
        EXPECT_GE(c.halfWidth(), 8.8888f);
        EXPECT_NEAR(c.viewHalfHeight(), std::max(5.0f, 8.888889f / aspect), 1e-3f);
        // Screen and world still map onto each other.
        Vec2 back = c.worldToScreen(c.screenToWorld({300, 700}));
        EXPECT_NEAR(back.x, 300, 0.05);
        EXPECT_NEAR(back.y, 700, 0.05);
    }
}

TEST(ScreenEdge, KeepsItsDistanceFromTheEdgeItBelongsTo) {
    TestWorld t;
    t.world.camera().setScreenSize({1440, 1080});  // 4:3: the view is 13.33 units tall
    GameObject& parent = t.world.create("Hud");
    parent.localScale = {2, 2, 1};
    GameObject& pauza = t.world.create("PauzaDugme", &parent);
    pauza.localPosition = {4, 2, 0};  // world (8, 4): one unit under the 16:9 top
    pauza.add<ScreenEdge>().vertical = 1;
    t.frames(1);
    // The half height at 4:3 is 6.6667, so one unit under the top is 5.6667. That unit is a world
    // unit: the parent's scale of 2 must not double it.
    EXPECT_NEAR(pauza.position().y, 8.888889f * 0.75f - 1.0f, 1e-4f);
    EXPECT_NEAR(pauza.position().x, 8.0f, 1e-4f);
    t.world.camera().setScreenSize({1920, 1080});
    t.frames(1);
    // Back at 16:9 the object returns to where it was placed, so shifts must not add up from one
    // resize to the next.
    EXPECT_NEAR(pauza.position().y, 4.0f, 1e-4f);
}

TEST(ScreenBleed, APictureGrowsAboutItsLineToFillATallerView) {
    TestWorld t;
    t.world.camera().setScreenSize({1440, 1080});
    GameObject& slika = t.world.create("Pozadina");
    slika.addSprite().size = {17.78f, 10.0f};
    auto& bleed = slika.add<ScreenBleed>();
    // Scaling by k about y = -2 moves the bottom edge from -5 to -2 - 3k and the top from 5 to -2
    // + 7k. Reaching -6.6667 takes a k of at least 1.5556, reaching 6.6667 only 1.2381, so the
    // edge nearer the line decides.
    bleed.anchor = {0, -2};
    t.frames(1);
    Rect r{slika.position().xy(), {17.78f * slika.localScale.x, 10.0f * slika.localScale.y}};
    float top = 6.6667f, half = 8.8889f;
    EXPECT_GE(r.centre.y + r.size.y / 2, top);
    EXPECT_LE(r.centre.y - r.size.y / 2, -top);
    EXPECT_GE(r.size.x / 2, half);
    EXPECT_NEAR(slika.localScale.x, slika.localScale.y, 1e-6f);  // proportions kept
    // The walk line at y = -2 is 3 units above the picture's bottom edge at 16:9; scaled
    // about it, it still lies on the same line of the picture.
    float lineFromBottom = (-2 - (r.centre.y - r.size.y / 2)) / slika.localScale.y;
    EXPECT_NEAR(lineFromBottom, 3.0f, 1e-4f);

    bleed.stretch = true;
    t.world.camera().setScreenSize({1920, 1080});
    t.frames(1);
    // At 16:9 the picture covers the view at its own size, so the growth from 4:3 must be gone
    // again. The axes are compared one by one; equal scales are no longer asked for.
    EXPECT_NEAR(slika.localScale.x, 1.0f, 0.02f);
    EXPECT_NEAR(slika.localScale.y, 1.0f + 0.1f / 5.0f * 1.0f, 0.05f);
}

// --- every touch target of every scene and screen, on every shape ---------------------------

// Where a touch target lands on the screen, in pixels.
struct PixelRect {
    float left, top, right, bottom;
};

// World y points up and pixel y down, so the corner with the smaller x and the larger y becomes
// left and top.
PixelRect onScreen(const World& w, const GameObject& o) {
    Rect r = w.touchRect(o);
    Vec2 a = w.camera().worldToScreen({r.centre.x - r.size.x / 2, r.centre.y + r.size.y / 2});
    Vec2 b = w.camera().worldToScreen({r.centre.x + r.size.x / 2, r.centre.y - r.size.y / 2});
    return {a.x, a.y, b.x, b.y};
}

// Counts the object itself and ignores whether anything is active or enabled, because it is asked
// about screens that are still hidden.
bool hasTouchBelow(const GameObject& o) {
    if (o.touchTarget()) return true;
    for (const GameObject* c : o.children())
        if (hasTouchBelow(*c)) return true;
    return false;
}

// Every enabled, active touch target under `root` (all of them when null) that lies on the
// 16:9 stage must lie wholly inside the window, whatever its shape. What is off the stage by
// design (a lowered panel, the far levels of the scrolled map, veils larger than the screen)
// is no concern of the shape.
void checkTargets(const World& w, const GameObject* root, const std::string& where,
                  std::vector<std::string>& faults) {
    const Camera& c = w.camera();
    Vec2 screen = c.screenSize();
    // With side bars only the strip counts: at 21:9 a target must lie between pixels 300 and 2220
    // of 2520.
    float left = screen.x * c.viewport().x, right = left + screen.x * c.viewport().w;
    for (const auto& o : w.objects()) {
        if (!o->touchTarget() || !o->touchTarget()->enabled || !o->activeInHierarchy()) continue;
        if (root) {
            // Walks up from the object itself, so root's own touch target is included; reaching
            // null means the object belongs elsewhere.
            const GameObject* p = o.get();
            while (p && p != root) p = p->parent();
            if (!p) continue;
        }
        Rect world = w.touchRect(*o);
        Vec2 stage{c.position.x, c.position.y};
        constexpr float kStageHalfWidth = 8.8889f, kStageHalfHeight = 5.0f, slack = 0.01f;
        // A target that sticks out of the stage on even one side is skipped whole. The stage is
        // centred on the camera and moves with it, and the slack keeps a target flush with the
        // edge from being dropped by rounding.
        if (world.centre.x - world.size.x / 2 < stage.x - kStageHalfWidth - slack ||
            world.centre.x + world.size.x / 2 > stage.x + kStageHalfWidth + slack ||
            world.centre.y - world.size.y / 2 < stage.y - kStageHalfHeight - slack ||
            world.centre.y + world.size.y / 2 > stage.y + kStageHalfHeight + slack)
            continue;
        PixelRect r = onScreen(w, *o);
        constexpr float e = 0.5f;
        if (r.left < left - e || r.right > right + e || r.top < -e || r.bottom > screen.y + e)
            faults.push_back(where + ": " + o->name() + " at " + std::to_string(r.left) + "," +
                             std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
                             std::to_string(r.bottom));
    }
}

// Shows each hidden screen among `objects` (and the dialogs inside it) in turn and checks its
// targets.
void checkHiddenScreens(TestWorld& t, const std::vector<GameObject*>& objects,
                        const std::string& where, std::vector<std::string>& faults, int depth) {
    if (depth > 4) return;
    // Active objects are searched further down for hidden ones; a hidden object with no touch
    // target in it is left out. The list is complete before its first screen is shown, so a screen
    // that opens its neighbour does not take it off the list.
    std::vector<GameObject*> hidden;
    for (GameObject* c : objects)
        if (!c->activeSelf() && hasTouchBelow(*c))
            hidden.push_back(c);
        else if (c->activeSelf())
            checkHiddenScreens(t, c->children(), where, faults, depth + 1);
    for (GameObject* screen : hidden) {
        screen->setActive(true);
        t.frames(60);                                // pop-in animations end
        if (!screen->activeInHierarchy()) continue;  // it closed itself again
        checkTargets(t.world, screen, where + " " + screen->name(), faults);
        // Dialogs are looked for while their screen is still shown: under a hidden parent they
        // would not be active in the hierarchy, and checkTargets would pass over them.
        checkHiddenScreens(t, screen->children(), where, faults, depth + 1);
        screen->setActive(false);
    }
}

TEST(ScreenShapes, EveryTouchTargetOfEveryScreenLiesInsideTheWindow) {
    for (const scenes::SceneRow& row : scenes::sceneTable()) {
        for (const Shape& s : kShapes) {
            std::string where = std::string(row.name) + " at " + s.name;
            SCOPED_TRACE(where);
            TestWorld t;
            t.prefs.setInt(keys::TrenutniNivo, 1);
            t.world.camera().setScreenSize({s.width, s.height});
            t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
            scenes::boot(t.world, row.number);
            t.seconds(4);  // the clouds open, the battle's panel comes up
            if (t.world.scene() != row.number) continue;  // a scene that moves straight on
            std::vector<std::string> faults;
            checkTargets(t.world, nullptr, where, faults);
            std::vector<GameObject*> roots;
            for (const auto& o : t.world.objects())
                if (!o->parent()) roots.push_back(o.get());
            checkHiddenScreens(t, roots, where, faults, 0);
            for (const auto& f : faults) ADD_FAILURE() << f;
        }
    }
}

// Backgrounds and the battle's veil fill the view on every shape.
TEST(ScreenShapes, BackgroundsFillTheViewOnEveryShape) {
    for (int scene : {0, 1, 2}) {
        for (const Shape& s : kShapes) {
            SCOPED_TRACE(std::to_string(scene) + " at " + s.name);
            TestWorld t;
            t.world.camera().setScreenSize({s.width, s.height});
            t.world.setSceneBuilder([](World& w, int n) { scenes::build(w, n); });
            scenes::boot(t.world, scene);
            t.frames(2);
            const Camera& c = t.world.camera();
            int checked = 0;
            std::vector<GameObject*> covers = t.world.findAll("Pozadina", true);
            for (GameObject* veil : t.world.findAll("Zatamni", true)) covers.push_back(veil);
            for (GameObject* o : covers) {
                // An object that shares the name but has no sprite covers nothing. The count keeps
                // the test from passing when no picture was found at all.
                if (!o->sprite()) continue;
                ++checked;
                Vec3 p = o->drawnPosition();
                Vec2 half{o->sprite()->size.x * o->drawnScale().x / 2,
                          o->sprite()->size.y * o->drawnScale().y / 2};
                // No tolerance here: a picture's edge may lie beyond the view's edge but not short
                // of it, which would leave a gap.
                EXPECT_LE(p.x - half.x, c.position.x - c.halfWidth());
                EXPECT_GE(p.x + half.x, c.position.x + c.halfWidth());
                EXPECT_LE(p.y - half.y, c.position.y - c.viewHalfHeight());
                EXPECT_GE(p.y + half.y, c.position.y + c.viewHalfHeight());
            }
            EXPECT_GT(checked, 0);
        }
    }
}

}  // namespace
}  // namespace zb

/*
 * Drives the engine through small scenes: object lookup, messages, lifecycle, touch and text
 * input, sequences, scene changes, rays, and then the camera, random numbers and animation on
 * their own. Most tests create a TestWorld, add helper behaviours that record what happens to
 * them, and step time with frames or seconds before comparing the record. The exact order of
 * entries matters, because it shows which calls run at once and which wait for a frame or for its
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// Writes every lifecycle moment into a shared journal.
class Journal : public Behaviour {
public:
    // Holding the list by reference lets several journals write into one, so the order of events
    // across objects can be compared.
    Journal(std::vector<std::string>& out, std::string tag) : out_(out), tag_(std::move(tag)) {}
    void loaded() override { out_.push_back(tag_ + ".loaded"); }
    void enabled() override { out_.push_back(tag_ + ".enabled"); }
    void disabled() override { out_.push_back(tag_ + ".disabled"); }
    void start() override { out_.push_back(tag_ + ".start"); }
    void frame() override { out_.push_back(tag_ + ".frame"); }
    void destroyed() override { out_.push_back(tag_ + ".destroyed"); }

private:
    std::vector<std::string>& out_;
    std::string tag_;
};

TEST(World, LookupSeesOnlyActiveObjectsAndInactiveReceiversGetNothing) {
    TestWorld t;
    auto& parent = t.world.create("Parent");
    auto& child = t.world.create("Child", &parent);
    // The recorder is given the message names it handles and notes each one with its argument, as
    // in "Ping:2".
    auto& rec = child.add<MessageRecorder>(std::vector<std::string>{"Ping"});
    EXPECT_EQ(t.world.find("Child"), &child);

    parent.setActive(false);
    EXPECT_EQ(t.world.find("Child"), nullptr);  // own flag on, parent off
    // A message to an inactive object is dropped, not kept for later: after reactivation the
    // record holds "Ping:2" and no "Ping:1".
    EXPECT_FALSE(t.world.send("Child", "Ping", 1));
    EXPECT_TRUE(rec.received.empty());

    parent.setActive(true);
    EXPECT_TRUE(t.world.send("Child", "Ping", 2));
    EXPECT_EQ(rec.received, std::vector<std::string>{"Ping:2"});
}

// The search by name must go on past an inactive match, since the first object created is the one
// switched off. Passing true to findAll includes inactive objects.
TEST(World, SeveralObjectsOfOneNameFindTheActiveOne) {
    TestWorld t;
    auto& a = t.world.create("oblaci");
    auto& b = t.world.create("oblaci");
    a.setActive(false);
    EXPECT_EQ(t.world.find("oblaci"), &b);
    b.setActive(false);
    EXPECT_EQ(t.world.find("oblaci"), nullptr);
    EXPECT_EQ(t.world.findAll("oblaci", true).size(), 2u);
}

TEST(World, MessagesRunEveryHandlerBeforeSendReturnsAndUnhandledOnesAreLogged) {
    TestWorld t;
    auto& o = t.world.create("Target");
    auto& r1 = o.add<MessageRecorder>(std::vector<std::string>{"Hit"});
    auto& r2 = o.add<MessageRecorder>(std::vector<std::string>{"Hit", "Other"});
    // Both recorders on the object handle "Hit", so the first one to take the message does not use
    // it up.
    EXPECT_TRUE(o.send("Hit", Value::Strings{"1", "2", "3", "1 + 2"}));
    EXPECT_EQ(r1.received.size(), 1u);
    EXPECT_EQ(r2.received, std::vector<std::string>{"Hit:[\"1\", \"2\", \"3\", \"1 + 2\"]"});

    EXPECT_FALSE(o.send("Nobody"));
    EXPECT_TRUE(t.log.contains("\"Nobody\" on \"Target\" has no receiver"));
    // Without clearing, the line logged for "Nobody" would still be found by the last check.
    t.log.clear();
    // Marking a message optional silences the log line, but the result is still false.
    EXPECT_FALSE(o.send("IskljuciVinjetu", {}, /*optional=*/true));
    EXPECT_FALSE(t.log.contains("no receiver"));
}

TEST(World, LifecycleMomentsOfASceneAndOfAnObjectThatStartsInactive) {
    TestWorld t;
    std::vector<std::string> j;
    t.world.setSceneBuilder([&](World& w, int) {
        w.create("A").add<Journal>(j, "a");
        auto& b = w.create("B");
        b.add<Journal>(j, "b");
        // Switched off while the scene is being built, B gets neither loaded nor enabled when the
        // load finishes.
        b.setActive(false);
    });
    t.world.loadSceneNow(1);
    // Loading runs loaded and enabled at once, while start waits for the first frame.
    EXPECT_EQ(j, (std::vector<std::string>{"a.loaded", "a.enabled"}));
    t.frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"a.loaded", "a.enabled", "a.start", "a.frame"}));

    j.clear();
    // A plain find would not return B while it is inactive.
    GameObject* b = t.world.findAll("B", true).front();
    b->setActive(true);  // loaded at the first activation
    b->setActive(false);
    b->setActive(true);
    // Loaded runs once in an object's life; enabled and disabled run at each switch, without
    // waiting for a frame.
    EXPECT_EQ(j, (std::vector<std::string>{"b.loaded", "b.enabled", "b.disabled", "b.enabled"}));
    j.clear();
    t.frames(1);
    // A was created first, yet B's pending start runs before A's frame, because starts are handled
    // before the frame calls.
    EXPECT_EQ(j, (std::vector<std::string>{"b.start", "a.frame", "b.frame"}));  // starts come first
}

// Runs a step of the test inside its own frame().
class OnFrame : public Behaviour {
public:
    explicit OnFrame(std::function<void()> step) : step_(std::move(step)) {}
    void frame() override {
        // The step is taken out before it is called, so it runs once and later frames find nothing
        // to do.
        if (step_) std::exchange(step_, nullptr)();
    }

private:
    std::function<void()> step_;
};

TEST(World, AFrameSeesWhatAnEarlierBehaviourSwitchesOnOrOffInIt) {
    TestWorld t;
    std::vector<std::string> j;
    auto& early = t.world.create("Early");
    early.add<Journal>(j, "early");
    // Creation order matters here: the switcher's frame comes after Early's and before Later's.
    auto& switcher = t.world.create("Switcher");
    auto& later = t.world.create("Later");
    later.add<Journal>(j, "later");
    auto& parent = t.world.create("Parent");
    t.world.create("Child", &parent).add<Journal>(j, "child");
    // This uses up the start calls, so they do not appear in the lists compared below.
    t.frames(1);  // everything started
    later.setActive(false);
    t.frames(1);
    j.clear();

    switcher.add<OnFrame>([&] {
        later.setActive(true);
        parent.setActive(false);
        early.setActive(false);  // its frame has already run
    });
    t.frames(1);
    // The switches are journalled at once, in the order made. Later, now on, still gets its frame
    // in the same pass, while Child, switched off through its parent, gets none.
    EXPECT_EQ(j, (std::vector<std::string>{"early.frame", "later.enabled", "child.disabled", "early.disabled",
                                           "later.frame"}));
    j.clear();
    t.frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"later.frame"}));
}

// Switches another object of its scene on while the scene loads, as a screen that hands over
// to the next one does.
class SwitchesOn : public Behaviour {
public:
    std::string target;
    explicit SwitchesOn(std::string t) : target(std::move(t)) {}
    // This acts while the load is still going through the scene's objects, so the target is
    // switched on from inside another object's loaded call.
    void loaded() override {
        for (GameObject* o : world().findAll(target, true)) o->setActive(true);
    }
};

TEST(World, AnObjectSwitchedOnWhileItsSceneLoadsIsLoadedAndEnabledOnce) {
    TestWorld t;
    std::vector<std::string> j;
    t.world.setSceneBuilder([&](World& w, int) {
        // Gate is created before Loader, so it switches Loader on before the load reaches it.
        w.create("Gate").add<SwitchesOn>("Loader");
        auto& loader = w.create("Loader");
        loader.add<Journal>(j, "loader");
        loader.setActive(false);
        w.create("Plain").add<Journal>(j, "plain");
    });
    t.world.loadSceneNow(0);
    // Loader's two entries come from inside Gate's loaded call, and they must not be repeated when
    // the load gets to Loader itself.
    EXPECT_EQ(j, (std::vector<std::string>{"loader.loaded", "loader.enabled", "plain.loaded",
                                           "plain.enabled"}));
}

TEST(TextFields, ATapFocusesAFieldAndTheFrameKeysTypeIntoIt) {
    TestWorld t;
    // Builds a touchable field at the given x that takes at most four digits.
    auto field = [&](const char* name, float x) -> GameObject& {
        GameObject& o = t.world.create(name);
        o.localPosition = {x, 0, 0};
        o.addTouchTarget({2, 1});
        TextField& f = o.addTextField();
        f.digitsOnly = true;
        f.maxLength = 4;
        return o;
    };
    GameObject& month = field("MonthField", -3);
    GameObject& year = field("YearField", 3);
    GameObject& key = t.world.create("Key1Dugme");
    key.localPosition = {0, -3, 0};
    key.addTouchTarget({1, 1});
    std::vector<std::string> changes;
    year.textField()->onChanged = [&](const std::string& s) { changes.push_back(s); };

    t.world.input().typedText = "7";  // no field has the focus yet
    t.frames(1);
    EXPECT_EQ(month.textField()->text, "");

    t.touchBegin(t.screenPointOf(year));
    t.touchEnd(t.screenPointOf(year));
    EXPECT_EQ(t.world.focusedTextField(), &year);
    // The digits are 2, 0, 1, 9, 9; the cap of four keeps "2019".
    t.world.input().typedText = "2a01x99";  // letters are dropped, the length is capped
    t.frames(1);
    EXPECT_EQ(year.textField()->text, "2019");
    // One frame's typing reports one change with the final text, not one per character.
    EXPECT_EQ(changes, std::vector<std::string>{"2019"});

    // A tap on a button keeps the focus (an on-screen pad types into the field).
    t.tap(key);
    EXPECT_EQ(t.world.focusedTextField(), &year);
    t.world.input().keysReleased.push_back("Backspace");
    t.frames(1);
    EXPECT_EQ(year.textField()->text, "201");

    // A tap on another field moves the focus; a tap on nothing takes it away.
    t.tap(month);
    EXPECT_EQ(t.world.focusedTextField(), &month);
    EXPECT_FALSE(year.textField()->focused);
    // The focus goes as soon as the touch begins on an empty spot; no touch end is needed.
    t.touchBegin({1900, 20});
    EXPECT_EQ(t.world.focusedTextField(), nullptr);

    // A hidden field loses the focus.
    t.tap(month);
    month.setActive(false);
    // The field gives up its focus in the frame after it is hidden.
    t.frames(1);
    EXPECT_FALSE(month.textField()->focused);
}

TEST(TextFields, EraseTakesTheLastWholeCharacter) {
    TextField f;
    // The letter é takes two bytes, and erasing must remove both or leave broken UTF-8. The third
    // erase below runs on an empty text and changes nothing.
    f.setText("a\xC3\xA9");  // "aé"
    f.erase();
    EXPECT_EQ(f.text, "a");
    f.erase();
    f.erase();
    EXPECT_EQ(f.text, "");
}

class Sequencer : public Behaviour {
public:
    std::vector<std::string> steps;
    Sequencer() {
        // Registering under a name lets a sequence be started and stopped by that name; the start
        // argument arrives as a Value and is read as an int.
        defineSequence("Tick", [this](const Value& v) { return tick(v.asInt()); });
    }
    // Three steps, split by a timed wait and a one-frame wait, so the number of recorded steps
    // tells how far the sequence has got.
    Sequence tick(int n) {
        steps.push_back("first" + std::to_string(n));
        co_await wait(0.5);
        steps.push_back("second" + std::to_string(n));
        co_await nextFrame();
        steps.push_back("third" + std::to_string(n));
    }
    // Deactivation happens while the coroutine is running, so it carries on to its next co_await
    // and ends there.
    Sequence selfStopping() {
        steps.push_back("before");
        gameObject().setActive(false);  // ends this very sequence at its next wait
        steps.push_back("after");
        co_await wait(0.1);
        steps.push_back("never");
    }
    using Behaviour::startSequence;
    using Behaviour::stopSequence;
};

TEST(Sequences, FirstStepRunsInsideStartThenWaitsByEngineTime) {
    TestWorld t;
    auto& s = t.world.create("S").add<Sequencer>();
    s.startSequence("Tick", 7);
    // No frame has run yet: the code up to the first wait runs inside startSequence itself.
    EXPECT_EQ(s.steps, std::vector<std::string>{"first7"});
    t.seconds(0.45);
    EXPECT_EQ(s.steps.size(), 1u);
    t.frames(3);  // 0.5 s reached in this frame
    // The end of the timed wait and the step after nextFrame do not share a frame, so "third7" is
    // still to come.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"first7", "second7"}));
    t.frames(1);
    EXPECT_EQ(s.steps.back(), "third7");
    // A finished sequence no longer counts in the scheduler.
    EXPECT_EQ(t.world.scheduler().count(), 0u);
}

TEST(Sequences, NextFrameWaitsAtLeastOneFrameEvenForZeroSeconds) {
    TestWorld t;
    auto& s = t.world.create("S").add<Sequencer>();
    int resumed = 0;
    s.startSequence("Tick", 1);
    t.seconds(0.5);  // the 0.5 s wait is over in this frame: "second" then a frame for "third"
    resumed = static_cast<int>(s.steps.size());
    // Two steps and not three: after "second" the sequence must wait for the next frame, even
    // though its time is already up.
    EXPECT_EQ(resumed, 2);
    t.frames(1);
    EXPECT_EQ(s.steps.size(), 3u);
}

TEST(Sequences, DeactivationEndsThemAndReactivationDoesNotResume) {
    TestWorld t;
    auto& parent = t.world.create("Screen");
    auto& s = t.world.create("Child", &parent).add<Sequencer>();
    s.startSequence("Tick", 1);
    parent.setActive(false);  // through the parent
    // The sequence is gone at once, before another frame runs.
    EXPECT_EQ(t.world.scheduler().count(), 0u);
    parent.setActive(true);
    t.seconds(2);
    EXPECT_EQ(s.steps, std::vector<std::string>{"first1"});

    // Starting on an inactive object does nothing but log.
    parent.setActive(false);
    s.startSequence("Tick", 2);
    EXPECT_TRUE(t.log.contains("is inactive"));
    // Not even the first step ran, although it normally runs inside the start call.
    EXPECT_EQ(s.steps.size(), 1u);
}

// Both behaviours sit on one object and use the same sequence name, so the stop must match the
// behaviour as well as the name.
TEST(Sequences, StopByNameStopsOnlyThatNameOfThatBehaviour) {
    TestWorld t;
    auto& o = t.world.create("S");
    auto& a = o.add<Sequencer>();
    auto& b = o.add<Sequencer>();
    a.startSequence("Tick", 1);
    b.startSequence("Tick", 2);
    a.stopSequence("Tick");
    t.seconds(1);
    EXPECT_EQ(a.steps.size(), 1u);
    EXPECT_EQ(b.steps.size(), 3u);
}

TEST(Sequences, ASequenceThatDeactivatesItsOwnObjectEndsSafely) {
    TestWorld t;
    auto& s = t.world.create("S").add<Sequencer>();
    s.startSequence(s.selfStopping());
    // "after" is recorded because a coroutine can be suspended only at a wait, not in the middle
    // of running code.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"before", "after"}));
    s.gameObject().setActive(true);
    t.seconds(1);
    // Reactivation does not bring the sequence back, so the step after its wait is not recorded.
    EXPECT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(t.world.scheduler().count(), 0u);
}

// A process-wide value, as game classes declare them.
struct Counter : Behaviour {
    // Being static, it belongs to the class and not to an object, so replacing the scene leaves
    // its value alone.
    static inline int launches = 0;
};

TEST(Scenes, LoadTakesEffectAtEndOfFrameAndOnlyPersistentObjectsSurvive) {
    TestWorld t;
    std::vector<std::string> j;
    int builtScene = -1;
    t.world.setSceneBuilder([&](World& w, int scene) {
        builtScene = scene;
        w.create("Scene" + std::to_string(scene)).add<Journal>(j, "s" + std::to_string(scene));
    });
    t.world.loadSceneNow(0);
    auto& keeper = t.world.create("HolderZvuci");
    keeper.markPersistent();
    auto& seq = keeper.add<Sequencer>();
    seq.startSequence("Tick", 1);
    // Taken before the change, so the test can later see that the reference notices the object's
    // end.
    ObjectRef old = t.world.find("Scene0")->ref();
    Counter::launches = 41;

    // Asked for during a frame: the old scene is still there until the frame ends.
    class Loader : public Behaviour {
    public:
        bool sawOldScene = false;
        void frame() override {
            // Asks for scene 2 in the second frame and looks for the old scene's object in that
            // same call.
            if (world().frameCount() != 2) return;
            world().loadScene(2);
            sawOldScene = world().find("Scene0") != nullptr;
        }
    };
    auto& loader = keeper.add<Loader>();
    t.frames(2);
    EXPECT_TRUE(loader.sawOldScene);
    EXPECT_EQ(builtScene, 2);
    EXPECT_EQ(t.world.scene(), 2);
    EXPECT_FALSE(old);  // the reference sees it gone
    EXPECT_EQ(t.world.find("Scene0"), nullptr);
    EXPECT_NE(t.world.find("Scene2"), nullptr);
    EXPECT_EQ(t.world.find("HolderZvuci"), &keeper);
    EXPECT_NE(std::find(j.begin(), j.end(), "s0.destroyed"), j.end());
    EXPECT_EQ(Counter::launches, 41);
    t.seconds(1);
    // The first step ran before the change of scene, the other two after it.
    EXPECT_EQ(seq.steps.size(), 3u);  // the persistent object's sequence went on
}

TEST(Scenes, DestroyIsDeferredToTheEndOfTheFrame) {
    TestWorld t;
    auto& o = t.world.create("Enemy");
    t.world.create("Part", &o);
    ObjectRef ref = o.ref();
    class Killer : public Behaviour {
    public:
        ObjectRef target;
        bool stillThere = false;
        void frame() override {
            // Needed in the second frame, when the target is gone; stillThere then keeps the value
            // from the first.
            if (!target) return;
            world().destroy(*target.get());
            // The reference must still resolve right after destroy, since the removal waits for
            // the end of the frame.
            stillThere = target.get() != nullptr;
        }
    };
    auto& k = t.world.create("Killer").add<Killer>();
    k.target = ref;
    t.frames(2);
    EXPECT_TRUE(k.stillThere);
    EXPECT_FALSE(ref);
    // Children go with their parent, and true makes sure that Part is gone and not just inactive.
    EXPECT_EQ(t.world.findAll("Part", true).size(), 0u);
}

TEST(RayTest, FindsTheNearestActiveTargetWithinThirtyUnits) {
    TestWorld t;
    auto& back = t.world.create("BackDugme");
    back.addTouchTarget({2, 2});
    // From the camera at z = -10 this target is 15 units away and the front one 10, so the front
    // one wins although it was created later.
    back.localPosition = {0, 0, 5};
    auto& front = t.world.create("FrontDugme");
    front.addTouchTarget({2, 2});
    // Shifted by half a unit, the target still covers the centre of the screen.
    front.localPosition = {0.5f, 0, 0};
    auto& far = t.world.create("FarDugme");
    far.addTouchTarget({2, 2});
    far.localPosition = {5, 0, 21};  // 31 units from the camera at z = -10

    Vec2 centre = t.world.camera().worldToScreen({0, 0});
    EXPECT_EQ(t.world.raycast(centre), &front);
    front.setActive(false);
    EXPECT_EQ(t.world.raycast(centre), &back);
    EXPECT_EQ(t.world.raycast(t.world.camera().worldToScreen({5, 0})), nullptr);
    EXPECT_EQ(t.world.raycast({1, 1}), nullptr);
}

TEST(Camera, ScreenAndWorldMapAtDesignResolution) {
    Camera c;
    c.setScreenSize({1920, 1080});
    // Half the height is 5 units, so half the width is 5 * 1920 / 1080 = 8.889.
    EXPECT_NEAR(c.halfWidth(), 8.889f, 0.001f);
    Vec2 topLeft = c.screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, -8.889f, 0.001f);
    // Screen y grows downwards and world y upwards, so the top edge is at +5.
    EXPECT_NEAR(topLeft.y, 5.0f, 0.001f);
    Vec2 back = c.worldToScreen(c.screenToWorld({300, 700}));
    EXPECT_NEAR(back.x, 300, 0.01);
    EXPECT_NEAR(back.y, 700, 0.01);
}

TEST(Random, IntegerDrawsFollowTheGameRules) {
    Random r(3);
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 4 to 10, while the real range below
        // may reach its own.
        int v = r.range(4, 11);
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 10);
    }
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(9, 2), 9);  // crossed bounds give the first
    for (int i = 0; i < 2000; ++i) {
        float f = r.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    r.queue(42);
    r.queueReal(0.25f);
    // A queued value comes back as it is, even outside the bounds asked for, so tests can force
    // any draw. Integers and reals are queued by separate calls.
    EXPECT_EQ(r.range(0, 10), 42);
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
    // Equal seeds must give equal series, or a run could not be repeated.
    Random a(99), b(99);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Animation, LegacyClipPlaysForwardAndBackFromWhereItIs) {
    LegacyAnimation anim;
    Clip c;
    c.name = "DugmeScale";
    c.duration = 0.2f;
    c.track(Clip::Channel::Scale, {{0, 1.0f, Clip::Ease::Linear}, {0.2f, 0.8f, Clip::Ease::Linear}});
    anim.add(c);
    anim.play("DugmeScale");
    anim.advance(0.1f);
    // Halfway through 0.2 seconds the scale is halfway from 1.0 to 0.8.
    EXPECT_NEAR(anim.pose().scale.x, 0.9f, 1e-4);
    anim.advance(1.0f);
    EXPECT_FALSE(anim.isPlaying("DugmeScale"));
    EXPECT_NEAR(anim.pose().scale.x, 0.8f, 1e-4);  // stays at the end
    anim.state("DugmeScale")->speed = -1;
    // Playing backwards has to begin at the end of the clip; play keeps this position and does not
    // rewind.
    anim.state("DugmeScale")->normalizedTime = 1;
    anim.play("DugmeScale");
    anim.advance(1.0f);
    EXPECT_NEAR(anim.pose().scale.x, 1.0f, 1e-4);
}

// A slow ornament changes its pose only so many times a second, so a still screen that shows it
// is drawn that often; the pose at each step is the clip's own.
TEST(Animation, AClipWithPosesPerSecondHoldsEachPoseForItsStep) {
    Clip c;
    c.duration = 1.0f;
    c.loop = true;
    c.track(Clip::Channel::Alpha, {{0, 0.0f, Clip::Ease::Linear}, {1.0f, 1.0f, Clip::Ease::Linear}});
    Clip held = c;
    // Four poses a second make steps of 0.25 s: times 0.30 and 0.49 both show the pose of 0.25,
    // and 0.50 begins the next step.
    held.posesPerSecond = 4;
    EXPECT_NEAR(c.sample(0.30f).alpha, 0.30f, 1e-4);
    EXPECT_NEAR(held.sample(0.30f).alpha, 0.25f, 1e-4);
    EXPECT_NEAR(held.sample(0.49f).alpha, 0.25f, 1e-4);
    EXPECT_NEAR(held.sample(0.50f).alpha, 0.50f, 1e-4);
    EXPECT_NEAR(held.sample(1.30f).alpha, 0.25f, 1e-4);  // looped
}

TEST(Animation, AnimatorFollowsBoolsAndConsumesTriggers) {
    auto controller = std::make_shared<AnimatorController>();
    Clip idle, walk, roar;
    idle.name = "Idle", idle.loop = true;
    walk.name = "Hodaj", walk.duration = 0.5f, walk.loop = true;
    roar.name = "Richi", roar.duration = 0.3f;
    controller->states = {{"Idle", idle}, {"Hodaj", walk}, {"Richi", roar}};
    // Each entry gives the state left, the state entered, the condition and its wanted value. An
    // empty first name matches from another state too, and an empty condition waits for the clip
    // to finish.
    controller->transitions = {{"Idle", "Hodaj", "Hodaj", true},
                               {"Hodaj", "Idle", "Hodaj", false},
                               {"", "Richi", "Richi", true},
                               {"Richi", "Hodaj", "", true}};
    controller->triggers = {"Richi"};
    Animator a(controller);
    EXPECT_EQ(a.currentState(), "Idle");
    a.setBool("Hodaj", true);
    a.advance(0.016f);
    EXPECT_EQ(a.currentState(), "Hodaj");
    a.setTrigger("Richi");
    a.advance(0.016f);
    EXPECT_EQ(a.currentState(), "Richi");
    a.advance(0.4f);  // the roar plays once, then back to walking
    // The trigger was used up on entering the roar, so it does not start again; "Hodaj" is still
    // true, so walking goes on.
    EXPECT_EQ(a.currentState(), "Hodaj");
    // While disabled, the animator ignores the cleared bool that would otherwise take it to Idle.
    a.enabled = false;
    a.setBool("Hodaj", false);
    a.advance(0.1f);
    EXPECT_EQ(a.currentState(), "Hodaj");
}

}  // namespace
}  // namespace zb

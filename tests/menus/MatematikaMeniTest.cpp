#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "foundation/PrefKeys.hpp"
#include "menus/MatematikaMeni.hpp"
#include "scenes/MenuScreens.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// The real screen, built as the menu scene builds it, on a first start (only addition stored).
struct MathFixture : TestWorld {
    MessageRecorder* zvuci;
    MessageRecorder* kontrola;
    GameObject* ekran;
    MatematikaMeni* meni;

    // With prepare set to false the store starts without the addition key, for a test that writes
    // its own keys. The screen is still switched on once here, so such a test must switch it off
    // and on again to have its keys read.
    explicit MathFixture(bool prepare = true) {
        // Has to come before the screen is switched on, because that is when the stored switches
        // are read.
        if (prepare) prefs.setString(keys::Sabiranje, keys::On);
        zvuci = &world.create("HolderZvuci")
                     .add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
        GameObject& k = world.create("KontrolaSve");
        kontrola = &k.add<MessageRecorder>(std::vector<std::string>{"PromeniStanje"});
        GameObject& oblaci = world.create("oblaci");
        oblaci.setActive(false);
        ekran = &scenes::buildMathOptionsScreen(world, {k, oblaci});
        meni = ekran->get<MatematikaMeni>();
        ekran->setActive(true);
        frames(1);
    }
    GameObject& obj(const std::string& name) { return *world.find(name); }
    Vec2 at(const std::string& name) { return screenPointOf(obj(name)); }
    // Takes 0 for addition, 1 for subtraction, 2 for multiplication and 3 for division; there is
    // no range check. The result is 0.65 for a knob resting at on and -0.65 for one resting at
    // off.
    float knobX(int oper) {
        GameObject* k[4] = {meni->SliderSabiranjePravi, meni->SliderOduzimanje,
                            meni->SliderMnozenje, meni->SliderDeljenje};
        return k[oper]->localPosition.x;
    }
    // Holds the knob of a switch for `seconds`, moves the finger by `dx` world units and lets go.
    void drag(const std::string& name, float dx, double seconds) {
        Vec2 p = at(name);
        touchBegin(p);
        float ppu = world.camera().pixelsPerUnit();
        // Counts 60 frames to the second, rounded to the nearest: 0.1 gives 6 frames, 0.3 gives 18
        // and 0.5 gives 30. A time that rounds to 0 would skip the loop and lift the finger where
        // it went down.
        int n = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 1; i <= n; ++i) {
            // Moves in equal steps from the starting point, so the last step lands on the full dx.
            // With dx 0.75 over 18 frames a step is about 0.04 units, well under the 0.2 a knob
            // can follow in a frame.
            world.input().touchPoint = {
                p.x + dx * ppu * static_cast<float>(i) / static_cast<float>(n), p.y};
            frames(1);
        }
        // Lets go where the last step left the finger, so the release itself adds no movement.
        touchEnd(world.input().touchPoint);
    }
    void clearSounds() { zvuci->received.clear(); }
};

TEST(MatematikaMeni, FirstStartShowsAdditionOnAndStoresEveryOption) {
    MathFixture f;
    EXPECT_TRUE(f.meni->sabiranje);
    EXPECT_FALSE(f.meni->oduzimanje || f.meni->mnozenje || f.meni->deljenje);
    EXPECT_FLOAT_EQ(f.knobX(0), 0.65f);
    EXPECT_FLOAT_EQ(f.knobX(2), -0.65f);
    EXPECT_FALSE(f.meni->Zatamni[0]->activeSelf());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(f.meni->Zatamni[static_cast<size_t>(i)]->activeSelf());
    for (const char* key : {keys::SabiranjeOpcija, keys::OduzimanjeOpcija, keys::MnozenjeOpcija,
                            keys::DeljenjeOpcija}) {
        // The presence check proves that the 0 was really written, whatever a missing key reads
        // as.
        EXPECT_TRUE(f.prefs.has(key)) << key;
        EXPECT_EQ(f.prefs.getInt(key), 0) << key;
    }
    // Exactly one mark per operation.
    EXPECT_TRUE(f.meni->SabiranjeRadioB[0]->activeSelf());
    for (int n = 1; n < 5; ++n)
        EXPECT_FALSE(f.meni->SabiranjeRadioB[static_cast<size_t>(n)]->activeSelf());
}

TEST(MatematikaMeni, TheLastOperationOnCannotBeTouched) {
    MathFixture f;
    f.tap(f.obj("HolderSliderSab"));
    f.frames(20);
    // Without the lock, this pull would take the knob from 0.65 to -0.35, past the middle, and the
    // switch would go off.
    f.drag("HolderSliderSab", -1.0f, 0.5);
    f.frames(20);
    EXPECT_TRUE(f.meni->sabiranje);
    EXPECT_FLOAT_EQ(f.knobX(0), 0.65f);
    EXPECT_TRUE(f.zvuci->received.empty());
}

TEST(MatematikaMeni, TheLastSwitchOnSaysWhyItStaysOnForAMoment) {
    MathFixture f;
    GameObject* line = f.meni->PorukaPoslednja;
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->activeSelf());
    f.tap(f.obj("HolderSliderSab"));
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(line->child("PorukaTekst")->label()->text, "At least one must stay on.");
    f.seconds(2.0);
    f.tap(f.obj("HolderSliderSab"));  // a second touch keeps it for the whole time again
    f.seconds(2.0);
    EXPECT_TRUE(line->activeSelf());
    f.seconds(1.1);
    EXPECT_FALSE(line->activeSelf());
    // A switch that does move says nothing, and the line is gone when the screen comes back.
    f.tap(f.obj("HolderSliderMno"));
    EXPECT_FALSE(line->activeSelf());
    f.tap(f.obj("HolderSliderMno"));
    f.frames(20);
    f.tap(f.obj("HolderSliderSab"));
    EXPECT_TRUE(line->activeSelf());
    f.ekran->setActive(false);
    f.ekran->setActive(true);
    EXPECT_FALSE(line->activeSelf());
}

// Ask my mistakes again: off until switched on, stored at once as "a" / "b", the knob gliding
// to its side; the card makes way for the line about the last switch.
TEST(MatematikaMeni, TheMistakesSwitchIsOffUntilTappedAndStoredAtOnce) {
    MathFixture f;
    GameObject* knob = f.meni->KlizacGreske;
    ASSERT_NE(knob, nullptr);
    EXPECT_FALSE(f.meni->ponoviGreske);
    EXPECT_FLOAT_EQ(knob->localPosition.x, -0.65f);
    EXPECT_FALSE(f.prefs.has(keys::PonoviGreske));
    f.tap(f.obj("PrekidacGreske"));
    EXPECT_EQ(f.prefs.getString(keys::PonoviGreske), "a");
    EXPECT_EQ(f.zvuci->received.size(), 1u);  // the click
    f.frames(20);
    EXPECT_FLOAT_EQ(knob->localPosition.x, 0.65f);
    f.tap(f.obj("PrekidacGreske"));
    EXPECT_EQ(f.prefs.getString(keys::PonoviGreske), "b");
    f.frames(20);
    EXPECT_FLOAT_EQ(knob->localPosition.x, -0.65f);
    // Shown again, the screen reads what is stored; anything but "a" is off.
    for (const char* stored : {"a", "b", "yes"}) {
        f.prefs.setString(keys::PonoviGreske, stored);
        f.ekran->setActive(false);
        f.ekran->setActive(true);
        EXPECT_EQ(f.meni->ponoviGreske, std::string(stored) == "a") << stored;
        EXPECT_FLOAT_EQ(knob->localPosition.x, std::string(stored) == "a" ? 0.65f : -0.65f);
    }
    f.tap(f.obj("HolderSliderSab"));
    EXPECT_TRUE(f.meni->PorukaPoslednja->activeSelf());
    EXPECT_FALSE(f.meni->RedGreske->activeSelf());
    f.seconds(3.1);
    EXPECT_TRUE(f.meni->RedGreske->activeSelf());
}

TEST(MatematikaMeni, TheOptionsOfAnOperationThatIsOffAreGreyedOut) {
    MathFixture f;
    f.tap(f.obj("MnozenjeOpseg1"));  // chosen on a row that is off
    EXPECT_TRUE(f.meni->MnozenjeRadioB[1]->activeSelf());
    const Sprite* shade = f.meni->Zatamni[2]->sprite();
    ASSERT_NE(shade, nullptr);
    GameObject* frame = f.meni->MnozenjeRadioB[1]->child("Okvir");
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(shade->layer, frame->sprite()->layer);  // drawn over the options
    // The sun-yellow of the chosen frame, seen through the shade, is all but grey.
    auto seen = [shade](Color c) {
        float a = static_cast<float>(shade->color.a) / 255.0f;
        auto mix = [a](std::uint8_t over, std::uint8_t under) {
            return a * static_cast<float>(over) + (1 - a) * static_cast<float>(under);
        };
        return std::array<float, 3>{mix(shade->color.r, c.r), mix(shade->color.g, c.g),
                                    mix(shade->color.b, c.b)};
    };
    std::array<float, 3> yellow = seen(frame->sprite()->color);
    float spread = *std::max_element(yellow.begin(), yellow.end()) -
                   *std::min_element(yellow.begin(), yellow.end());
    EXPECT_LT(spread, 40.0f);
    EXPECT_GT(yellow[0], 180.0f);  // washed out light, not darkened
    // Switched on, the row is bright again.
    f.tap(f.obj("HolderSliderMno"));
    EXPECT_FALSE(f.meni->Zatamni[2]->activeSelf());
}

TEST(MatematikaMeni, ATapShorterThanTheLimitTogglesAndTheKnobGlidesOver) {
    MathFixture f;
    f.tap(f.obj("HolderSliderMno"));
    // The flag, the shade and the sound change with the tap itself; only the knob needs the 20
    // frames below to get from -0.65 to 0.65.
    EXPECT_TRUE(f.meni->mnozenje);
    EXPECT_FALSE(f.meni->Zatamni[2]->activeSelf());
    EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:1"});
    f.frames(20);
    EXPECT_FLOAT_EQ(f.knobX(2), 0.65f);
    // Stays set only while the knob is on its way, so it has to be clear once the glide is over.
    EXPECT_FALSE(f.meni->kliknuto);
    // With two on, addition can be switched off by a tap too.
    f.tap(f.obj("HolderSliderSab"));
    EXPECT_FALSE(f.meni->sabiranje);
    EXPECT_TRUE(f.meni->Zatamni[0]->activeSelf());
}

// Only the track of the switch's state shows: green "ON" or grey "OFF", following the knob.
TEST(MatematikaMeni, TheSwitchTrackShowsOnlyTheStateItsKnobIsIn) {
    MathFixture f;
    auto shows = [&](const char* holder) {
        GameObject& h = f.obj(holder);
        bool on = h.child("StazaUkljuceno")->activeSelf();
        // Exactly one of the two tracks may be active, which is why returning the state of one is
        // enough.
        EXPECT_NE(on, h.child("StazaIskljuceno")->activeSelf()) << holder;
        return on;
    };
    EXPECT_TRUE(shows("HolderSliderSab"));
    EXPECT_FALSE(shows("HolderSliderMno"));
    f.tap(f.obj("HolderSliderMno"));
    f.frames(20);
    EXPECT_TRUE(shows("HolderSliderMno"));
    // Dragged halfway back, the track turns as the knob crosses the middle.
    f.drag("HolderSliderMno", -1.0f, 0.5);
    // The pull ends at 0.65 - 1.0 = -0.35, left of the middle.
    EXPECT_LT(f.knobX(2), 0.0f);
    EXPECT_FALSE(shows("HolderSliderMno"));
}

TEST(MatematikaMeni, TakingAnotherKnobEndsTheOneStillMoving) {
    MathFixture f;
    f.tap(f.obj("HolderSliderMno"));
    f.tap(f.obj("HolderSliderDelj"));
    // Checked with no frames run in between: the second tap puts the first knob at its end at once
    // instead of leaving it halfway.
    EXPECT_FLOAT_EQ(f.knobX(2), 0.65f);
    f.frames(20);
    EXPECT_FLOAT_EQ(f.knobX(3), 0.65f);
    EXPECT_TRUE(f.meni->mnozenje && f.meni->deljenje);
}

TEST(MatematikaMeni, TapOrDragIsDecidedByTheTimeTheKnobWasHeld) {
    // A quick flick toggles even when the knob was pulled the other way.
    {
        MathFixture f;
        // The knob is off at -0.65 and is pulled further left, yet 6 frames count as a tap, so the
        // switch still goes on.
        f.drag("HolderSliderDelj", -0.5f, 0.1);
        EXPECT_TRUE(f.meni->deljenje);
    }
    // Held longer and let go right of the middle: on, and sound 1 only once the knob arrives.
    {
        MathFixture f;
        // Held for 18 frames, which counts as a drag, and let go at -0.65 + 0.75 = 0.10, right of
        // the middle. The knob then glides the rest of the way by itself.
        f.drag("HolderSliderDelj", 0.75f, 0.3);
        EXPECT_TRUE(f.meni->deljenje);
        EXPECT_TRUE(f.meni->pushteno);
        EXPECT_TRUE(f.zvuci->received.empty());
        EXPECT_LT(f.knobX(3), 0.65f);
        f.frames(20);
        EXPECT_FLOAT_EQ(f.knobX(3), 0.65f);
        EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:1"});
    }
    // Held and let go left of the middle: stays off and snaps back.
    {
        MathFixture f;
        // Let go at -0.65 + 0.5 = -0.15, still left of the middle.
        f.drag("HolderSliderDelj", 0.5f, 0.3);
        EXPECT_FALSE(f.meni->deljenje);
        f.frames(20);
        EXPECT_FLOAT_EQ(f.knobX(3), -0.65f);
        EXPECT_TRUE(f.meni->Zatamni[3]->activeSelf());
    }
}

TEST(MatematikaMeni, TheKnobFollowsTheFingerAtMostTwoTenthsAFrame) {
    MathFixture f;
    Vec2 p = f.at("HolderSliderOdu");
    f.touchBegin(p);
    // The finger jumps 2 units in one frame, but the knob moves only from -0.65 to -0.45. The
    // whole way is 1.3 units, so 7 such frames cover it and the 10 below are enough.
    f.world.input().touchPoint = {p.x + 2.0f * f.world.camera().pixelsPerUnit(), p.y};
    f.frames(1);
    EXPECT_NEAR(f.knobX(1), -0.45f, 1e-5);
    f.frames(10);
    EXPECT_FLOAT_EQ(f.knobX(1), 0.65f);  // never past the end
}

TEST(MatematikaMeni, OptionsAreStoredAtOnceAndTheSameChoiceStoresNothing) {
    MathFixture f;
    f.tap(f.obj("SabiranjeOpseg4"));
    EXPECT_EQ(f.prefs.getInt(keys::SabiranjeOpcija), 4);
    EXPECT_TRUE(f.meni->SabiranjeRadioB[4]->activeSelf());
    EXPECT_FALSE(f.meni->SabiranjeRadioB[0]->activeSelf());
    EXPECT_EQ(f.zvuci->received,
              std::vector<std::string>{"PustiZvukDugme:1"});  // every press sounds
    // Removing the key makes a second write visible: if the repeated choice were stored, the key
    // would be back.
    f.prefs.deleteKey(keys::SabiranjeOpcija);
    f.tap(f.obj("SabiranjeOpseg4"));
    EXPECT_FALSE(f.prefs.has(keys::SabiranjeOpcija));
    f.tap(f.obj("DeljenjeOpseg2"));
    f.tap(f.obj("OduzimanjeOpseg3"));
    f.tap(f.obj("MnozenjeOpseg1"));
    EXPECT_EQ(f.prefs.getInt(keys::DeljenjeOpcija), 2);
    EXPECT_EQ(f.prefs.getInt(keys::OduzimanjeOpcija), 3);
    EXPECT_EQ(f.prefs.getInt(keys::MnozenjeOpcija), 1);
}

// A touchpad's tap-to-click brings the press and the release in the same frame.
TEST(MatematikaMeni, APressAndReleaseInOneFrameIsATap) {
    MathFixture f;
    Vec2 p = f.screenPointOf(f.obj("SabiranjeOpseg3"));
    // Both flags are set by hand before a single frame runs, so the screen meets the press and the
    // release together.
    f.world.input().touchBegan = f.world.input().touchEnded = true;
    f.world.input().touchPoint = p;
    f.frames(1);
    EXPECT_EQ(f.prefs.getInt(keys::SabiranjeOpcija), 3);
}

TEST(MatematikaMeni, SwitchesAreStoredOnlyWhenTheScreenIsLeft) {
    struct Case {
        const char* how;
        const char* state;
    };
    // Leaving by the back button or the back key asks for state 0, the main menu; the next button
    // asks for state 5, the map.
    for (Case c : {Case{"BackDugme", "0"}, Case{"MatNextDugme", "5"}, Case{"back key", "0"}}) {
        MathFixture f;
        f.tap(f.obj("HolderSliderMno"));
        // The order matters: multiplication has to be on first, because the last operation on
        // cannot be switched off.
        f.tap(f.obj("HolderSliderSab"));
        f.frames(20);
        // Addition is already off on the screen, but its key stays until the screen is left.
        EXPECT_TRUE(f.prefs.has(keys::Sabiranje)) << c.how;
        EXPECT_FALSE(f.prefs.has(keys::Mnozenje)) << c.how;
        if (std::string(c.how) == "back key") {
            f.world.input().backReleased = true;
            f.frames(1);
        } else {
            f.tap(f.obj(c.how));
        }
        // A switch that is off is stored by removing its key, one that is on by the value "a".
        EXPECT_FALSE(f.prefs.has(keys::Sabiranje)) << c.how;
        EXPECT_EQ(f.prefs.getString(keys::Mnozenje), "a") << c.how;
        EXPECT_EQ(f.kontrola->received,
                  std::vector<std::string>{std::string("PromeniStanje:\"") + c.state + "\""})
            << c.how;
    }
}

TEST(MatematikaMeni, AStoredOptionWithoutAButtonReadsAsTheFirst) {
    MathFixture f(false);
    // The screen has to go off first, so that switching it on below is a real activation that
    // reads the new keys.
    f.ekran->setActive(false);
    f.prefs.setString(keys::Deljenje, keys::On);
    // Options run from 0 to 4, so 7 has no button and is written back as 0, while the 3 below is
    // kept.
    f.prefs.setInt(keys::MnozenjeOpcija, 7);
    f.prefs.setInt(keys::SabiranjeOpcija, 3);
    f.ekran->setActive(true);
    EXPECT_TRUE(f.meni->deljenje);
    EXPECT_FLOAT_EQ(f.knobX(3), 0.65f);
    EXPECT_EQ(f.prefs.getInt(keys::MnozenjeOpcija), 0);
    EXPECT_TRUE(f.meni->MnozenjeRadioB[0]->activeSelf());
    EXPECT_TRUE(f.meni->SabiranjeRadioB[3]->activeSelf());
}

}  // namespace
}  // namespace zb

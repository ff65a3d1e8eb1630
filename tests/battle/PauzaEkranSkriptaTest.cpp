/*
 * Tests the pause screen with its switches, its two confirmation dialogs and the order in which it
 * resumes the battle. PauseFixture builds the screen by hand with recorders for the sound and
 * gameplay objects, and PanelProbe stands where the answer panel would be. Taps and the back key
 * drive the screen; the results are read from the shared session, the stored preferences and the
 * recorded messages. The last test builds only a hero and a pause screen to see that breathing
 * stops and goes on.
 */
#include <gtest/gtest.h>

#include "battle/PauzaEkranSkripta.hpp"
#include "engine/Animator.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/PrefKeys.hpp"
#include "menus/QuitEkranSkripta.hpp"
#include "menus/RestartEkranSkripta.hpp"
#include "menus/SettingsMeni.hpp"
#include "menus/UcitajSta.hpp"
#include "scenes/BattleFigures.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// Records whether the battle was still paused when the resume reached the panel.
class PanelProbe : public Behaviour {
public:
    // One entry for each resume message, holding the pause flag as it was when the message
    // arrived. Reading the flag later would not show which of the two came first.
    std::vector<bool> pausedAtResume;
    PanelProbe() {
        on("NastaviIzPauze", [this] { pausedAtResume.push_back(Session::current().Pauza); });
    }
};

// Builds the pause screen over a battle that is already marked as paused.
struct PauseFixture {
    TestWorld t;
    GameObject *pauza, *meni, *quit, *restart, *oblaci;
    PauzaEkranSkripta* skripta = nullptr;
    PanelProbe* panel = nullptr;
    MessageRecorder *zvuci, *gameplay;

    // The session switches are set before the screen is activated, because it shows its marks from
    // them when it opens.
    explicit PauseFixture(bool muzika = true) {
        Session::current().Muzika = muzika;
        Session::current().Zvuci = true;
        Session::current().Pauza = true;
        World& w = t.world;
        zvuci = &w.create("HolderZvuci")
                     .add<MessageRecorder>(
                         std::vector<std::string>{"PustiZvukDugme", "TooglePozadinska"});
        gameplay = &w.create("GameplayKontroler")
                        .add<MessageRecorder>(
                            std::vector<std::string>{"UkljuciVinjetu", "IskljuciVinjetu"});
        panel = &w.create("GeneratorJednacine").add<PanelProbe>();
        oblaci = &w.create("oblaci");
        oblaci->setActive(false);
        pauza = &w.create("PauzaEkran");
        // Kept inactive until the dialogs and icons have been assigned, so that opening it at the
        // end finds all of them in place.
        pauza->setActive(false);
        skripta = &pauza->add<PauzaEkranSkripta>();
        meni = &w.create("MojDialog", pauza);
        auto button = [&](const char* name, GameObject& parent, float x) {
            GameObject& b = w.create(name, &parent);
            // The buttons of one dialog stand side by side at least two units apart, so that a tap
            // reaches only the one meant.
            b.localPosition = {x, 0, 0};
            ButtonLook::makeButton(b, 1, 1);
            return &b;
        };
        button("ResumeDugme", *meni, -4);
        button("RestartDugme", *meni, -2);
        button("MenuDugme", *meni, 0);
        GameObject* music = button("MusicDugme", *meni, 2);
        GameObject* sound = button("SoundDugme", *meni, 4);
        skripta->MuzikaOffIcon = &w.create("MuzikaOff", music);
        skripta->ZvuciOffIcon = &w.create("ZvuciOff", sound);
        quit = &w.create("QuitDialog", pauza);
        button("YesQuitDugme", *quit, -2);
        button("NoQuitDugme", *quit, 2);
        // Both dialogs start closed and are opened only by the buttons of the menu.
        quit->setActive(false);
        quit->add<QuitEkranSkripta>().Oblaci = oblaci;
        restart = &w.create("RestartDialog", pauza);
        button("YesRestartDugme", *restart, -2);
        button("NoRestartDugme", *restart, 2);
        restart->setActive(false);
        restart->add<RestartEkranSkripta>().Oblaci = oblaci;
        skripta->MojDialog = meni;
        skripta->QuitDialog = quit;
        skripta->RestartDialog = restart;
        pauza->setActive(true);
        t.frames(1);
    }
    void tap(const char* name) { t.tap(*t.world.find(name)); }
    // The key counts as released for one frame, in which only one of the open screens may take it.
    void back() {
        t.world.input().backReleased = true;
        t.frames(1);
    }
};

TEST(PauzaEkranSkripta, TheMusicSwitchShowsItsMarkStoresItAndTellsTheSoundManager) {
    PauseFixture f(/*muzika=*/false);
    // Opening the screen turns the vignette on; it is the only message sent so far.
    EXPECT_EQ(f.gameplay->received, std::vector<std::string>{"UkljuciVinjetu:none"});
    EXPECT_TRUE(f.skripta->MuzikaOffIcon->activeSelf());
    EXPECT_FALSE(f.skripta->ZvuciOffIcon->activeSelf());
    f.tap("MusicDugme");
    EXPECT_FALSE(f.skripta->MuzikaOffIcon->activeSelf());
    EXPECT_TRUE(Session::current().Muzika);
    // The preference is stored as a letter: "a" after switching on and "b" after switching off.
    EXPECT_EQ(f.t.prefs.getString(keys::Muzika), "a");
    EXPECT_EQ(f.zvuci->received.back(), "TooglePozadinska:true");
    f.tap("SoundDugme");
    EXPECT_TRUE(f.skripta->ZvuciOffIcon->activeSelf());
    EXPECT_FALSE(Session::current().Zvuci);
    EXPECT_EQ(f.t.prefs.getString(keys::Zvuci), "b");
    // The session is shared, so the sound is switched back on after the test has turned it off.
    Session::current().Zvuci = true;
}

TEST(PauzaEkranSkripta, ResumingClearsThePauseBeforeThePanelHearsOfIt) {
    for (bool byBackKey : {false, true}) {
        PauseFixture f;
        if (byBackKey)
            f.back();
        else
            f.tap("ResumeDugme");
        // Exactly one false means that the panel was told once and that the pause had already
        // ended by then.
        EXPECT_EQ(f.panel->pausedAtResume, std::vector<bool>{false});
        EXPECT_FALSE(f.pauza->activeSelf());
        EXPECT_EQ(f.gameplay->received.back(), "IskljuciVinjetu:none");
    }
}

TEST(PauzaEkranSkripta, ConfirmationDialogsTakeTheBackKeyAndDecliningReturnsToThePausedMenu) {
    PauseFixture f;
    f.tap("MenuDugme");
    EXPECT_TRUE(f.quit->activeInHierarchy());
    EXPECT_FALSE(f.meni->activeSelf());
    f.back();  // declines the dialog; the battle stays paused
    EXPECT_FALSE(f.quit->activeSelf());
    EXPECT_TRUE(f.meni->activeSelf());
    EXPECT_TRUE(f.pauza->activeSelf());
    EXPECT_TRUE(f.panel->pausedAtResume.empty());
    // Declining goes back one step only: the menu returns, the panel has heard nothing and the
    // flag is still set.
    EXPECT_TRUE(Session::current().Pauza);

    // The restart dialog is declined with its button this time, which must lead back to the same
    // menu as the back key did.
    f.tap("RestartDugme");
    f.tap("NoRestartDugme");
    EXPECT_TRUE(f.meni->activeSelf());
    EXPECT_TRUE(f.panel->pausedAtResume.empty());

    f.tap("RestartDugme");
    f.tap("YesRestartDugme");
    // Confirming covers the screen with the clouds and notes the scene to load in the session.
    EXPECT_TRUE(f.oblaci->activeSelf());
    EXPECT_EQ(Session::current().UcitajNivo, 2);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// While paused the game is a still picture: the heroes stop breathing and go on after.
TEST(PauzaEkranSkripta, HoldsTheGivenAnimationsStillWhilePaused) {
    TestWorld t;
    GameObject& junak = t.world.create("Decko");
    Animator& disanje = junak.addAnimator(figures::heroController());
    GameObject& pauza = t.world.create("PauzaEkran");
    pauza.setActive(false);
    auto& skripta = pauza.add<PauzaEkranSkripta>();
    // The screen stops only the animations in this list, so each one that should freeze has to be
    // entered here.
    skripta.MirujuUPauzi = {&disanje};
    // Lets the breathing get under way, so that the pose is a moving one when the pause begins.
    t.frames(20);
    pauza.setActive(true);
    t.frames(1);
    // Read after one paused frame, when the animation has already been stopped; thirty more frames
    // must not change it.
    float y = junak.animationPose().offset.y;
    t.frames(30);
    EXPECT_FLOAT_EQ(junak.animationPose().offset.y, y);
    pauza.setActive(false);
    t.frames(30);
    // Closing the screen must give back the normal speed, and the different pose below shows that
    // the breathing really goes on.
    EXPECT_FLOAT_EQ(disanje.speed, 1.0f);
    EXPECT_NE(junak.animationPose().offset.y, y);
}

}  // namespace
}  // namespace zb

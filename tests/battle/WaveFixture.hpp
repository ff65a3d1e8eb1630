/*
 * Builds a battle scene in code, so that tests can run the real wave script against enemies of
 * their choosing. The constructor only registers build() with the world; start() stores the tier
 * and level, loads the scene, which runs build(), and then activates the wave. Tests step time
 * with runUntil() and read the outcome from the recorders, the screens and the wave's children.
 * The static enemy() also serves tests that need a single enemy without the wave.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/EnemiesSkripta.hpp"
#include "battle/NeprijateljDinosaurus.hpp"
#include "battle/NeprijateljPecinac.hpp"
#include "engine/Label.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/PrefKeys.hpp"
#include "progress/LevelCleared.hpp"
#include "scenes/BattleFigures.hpp"
#include "support/TestWorld.hpp"

namespace zb::test {

// A small battle scene for the wave and its enemies: three stores, the bosses, the bullet and
// the screens the wave shows, and recorders standing in for the objects it talks to.
struct WaveFixture {
    TestWorld t;
    // These pointers are filled by build() and are null until start() has loaded the scene. The
    // world holds the objects, and a further load points them at new ones.
    EnemiesSkripta* wave = nullptr;
    GameObject* talas = nullptr;
    GameObject* stores[3] = {};
    GameObject* failed = nullptr;
    GameObject* continueEkran = nullptr;
    GameObject* specialInfo = nullptr;
    MessageRecorder* generator = nullptr;
    MessageRecorder* gameplay = nullptr;
    MessageRecorder* zvuci = nullptr;
    MessageRecorder* oblaci = nullptr;
    Animator* shake = nullptr;
    // What each store holds: 'd' a dinosaur of Health 1, 'D' of Health 2, 'p' a caveman.
    std::string kinds[3] = {std::string(12, 'd'), std::string(12, 'd'), std::string(12, 'p')};
    // Like the kinds above, this is read while the scene is built, so a change has to come before
    // start().
    int bosses = 12;

    WaveFixture() {
        // The builder captures this, so the fixture must stay at the same address for as long as
        // the world can load a scene.
        t.world.setSceneBuilder([this](World& w, int) { build(w); });
    }

    // Loads the scene and starts the wave for a tier (1 to 3) and a level (1 to 60).
    void start(int tier, int level) {
        // Preferences are written before the load, so that both the scene and the wave find the
        // chosen tier and level.
        t.prefs.setInt(keys::Tezina, tier);
        t.prefs.setInt(keys::TrenutniNivo, level);
        t.prefs.setInt(keys::Igrac, 1);
        t.world.loadSceneNow(2);
        // build() leaves this object inactive; activating it is what sets the wave going, and the
        // frame after it lets the scripts take their first step.
        talas->setActive(true);
        t.frames(1);
    }

    // Returns the enemy inactive, for the caller to place and activate. A kind other than 'p'
    // gives a dinosaur, and only 'D' gives Health 2. The visual has to stay the first child,
    // because tests fetch it by that position.
    static GameObject& enemy(World& w, GameObject& parent, const std::string& name, char kind) {
        GameObject& e = w.create(name, &parent);
        e.localPosition = {0, 0.6f, 0};
        w.create("Izgled", &e).addAnimator(figures::enemyController());
        GameObject& efekat = w.create("Efekat", &e);
        efekat.setActive(false);
        Neprijatelj* n = nullptr;
        if (kind == 'p') {
            n = &e.add<NeprijateljPecinac>();
        } else {
            auto& d = e.add<NeprijateljDinosaurus>();
            d.Dino = true;
            n = &d;
        }
        n->Health = kind == 'D' ? 2 : 1;
        n->Efekat = &efekat;
        e.setActive(false);
        return e;
    }

    // Runs frames until `done` holds, at most `seconds` of game time; returns whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // it is asked again on return, so it should have no side effects. The default of 10 s
        // allows 600 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) t.frames(1);
        return done();
    }

    // Returned by value, so a test can keep the list while enemies leave the wave.
    std::vector<GameObject*> enemies() const { return talas->children(); }
    // Passes null through, so the result of a failed search can be handed straight in.
    Neprijatelj* behaviourOf(GameObject* o) const { return o ? o->get<Neprijatelj>() : nullptr; }

    // Compares the whole entry including its argument: "UmreoNeko:1" does not match "UmreoNeko:2".
    int count(const MessageRecorder* r, const std::string& entry) const {
        int n = 0;
        for (const auto& e : r->received) n += e == entry ? 1 : 0;
        return n;
    }

private:
    void build(World& w) {
        auto recorder = [&](const char* name, std::vector<std::string> messages) {
            return &w.create(name).add<MessageRecorder>(std::move(messages));
        };
        generator = recorder("GeneratorJednacine",
                             {"UkljuciNavreme", "NoviNeprijatelj", "DvaOstala", "JedanOstao",
                              "SviPobijeni", "PresaoJe", "PocelaKraljica", "SpustiDole"});
        gameplay =
            recorder("GameplayKontroler", {"UkljuciMatematiku", "Pobedio", "UkljuciVinjetu"});
        zvuci = recorder("HolderZvuci", {"PustiZvukDugme", "PustiPresao", "BossFight"});
        oblaci = recorder("oblaci", {"Ugasi"});

        GameObject& kamera = w.create("KameraShake");
        // Two states without motion are enough here: setting Shake leads to Tresi, and a test can
        // read that from the current state.
        shake = &kamera.addAnimator(std::make_shared<AnimatorController>(AnimatorController{
            {{"Miruje", {}}, {"Tresi", {}}}, {{"", "Tresi", "Shake", true}}, {"Shake"}}));
        GameObject& decko = w.create("Decko", &kamera);
        decko.addAnimator(figures::heroController());
        GameObject& devojka = w.create("Devojka", &kamera);
        devojka.addAnimator(figures::heroController());
        GameObject& metak = w.create("Metak", &kamera);
        metak.localPosition = {-5.9f, 0.6f, 0};
        metak.setActive(false);

        talas = &w.create("EnemiesKontroler", &kamera);
        wave = &talas->add<EnemiesSkripta>();
        for (int s = 0; s < 3; ++s) {
            stores[s] = &w.create("HolderEnemies" + std::to_string(s + 1), &kamera);
            for (size_t i = 0; i < kinds[s].size(); ++i) {
                // The store number in the name counts from 0 while the holder's counts from 1: the
                // fourth dinosaur of HolderEnemies1 is Dino0_3.
                std::string name = (kinds[s][i] == 'p' ? "Pracovek" : "Dino") + std::to_string(s) +
                                   "_" + std::to_string(i);
                enemy(w, *stores[s], name, kinds[s][i]);
            }
        }
        for (int k = 0; k < bosses; ++k) {
            // Bosses hang under the camera and not under the wave, so enemies() does not list them
            // until they are moved there. Kind 'D' gives Health 2, which the next line raises to
            // 3.
            GameObject& boss = enemy(w, kamera, "Boss" + std::to_string(k + 1), 'D');
            boss.get<Neprijatelj>()->Health = 3;
            wave->GlavniNeprijatelji.push_back(&boss);
        }
        // Switched off until start(), by which time the references below have been assigned.
        talas->setActive(false);

        GameObject& hud = w.create("GamePlayEkran");
        GameObject& nivo = w.create("NivoBroj", &hud);
        // The label has to be added before the wiring below, which asks this object for it.
        nivo.addLabel().text = "Level";
        nivo.setActive(false);
        GameObject& bar = w.create("Bar", &hud);
        GameObject& progress = w.create("Progress", &bar);
        progress.localPosition = {-2.34f, 0, 0};
        GameObject& counter = w.create("Counter", &hud);
        counter.addLabel();
        counter.setActive(false);

        // The screens start hidden, so an active one means that it was opened during the test.
        failed = &w.create("LevelFailedEkran");
        failed->setActive(false);
        continueEkran = &w.create("ContinueEkran");
        continueEkran->setActive(false);
        specialInfo = &w.create("OpisEkran");
        specialInfo->setActive(false);

        wave->Decko = &decko;
        wave->Devojka = &devojka;
        wave->KameraShake = shake;
        wave->Metak = &metak;
        wave->SpecialInfo = specialInfo;
        wave->TekstNivo = nivo.label();
        wave->NivoBroj = &nivo;
        wave->ContinueEkran = continueEkran;
        wave->FailedEkran = failed;
        wave->HolderEnemies1 = stores[0];
        wave->HolderEnemies2 = stores[1];
        wave->HolderEnemies3 = stores[2];
        wave->Progress = &progress;
        wave->Bar = &bar;
        wave->Counter = &counter;
        wave->CounterText = counter.label();
        // A new material on each load keeps changes made in one battle out of the next.
        wave->PozadinaMat = std::make_shared<Material>();
    }
};

}  // namespace zb::test

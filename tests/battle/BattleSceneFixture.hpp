/*
 * Loads the battle scene for a chosen tier and level and hands tests its answer panel, its wave
 * and the recorded sound messages. The constructor stores the preferences and creates the recorder
 * before the scene loads, then looks up the two components. Tests wait with waitForPanel and
 * answer by touching screen points, so an answer takes the path of a real tap.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/EnemiesSkripta.hpp"
#include "engine/Log.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/PrefKeys.hpp"
#include "menus/SettingsMeni.hpp"
#include "progress/LevelCleared.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb::test {

// The real battle scene of one level, with a recorder standing in for the sound manager.
struct BattleSceneFixture {
    TestWorld t;
    MessageRecorder* zvuci = nullptr;
    GeneratorJednacine* panel = nullptr;
    EnemiesSkripta* wave = nullptr;

    BattleSceneFixture(int tier, int level) {
        t.prefs.setInt(keys::Tezina, tier);
        t.prefs.setInt(keys::TrenutniNivo, level);
        t.prefs.setString(keys::Sabiranje, "a");
        t.prefs.setInt(keys::Igrac, 1);
        GameObject& holder = t.world.create("HolderZvuci");
        // Keeps the recorder alive through the scene load below.
        holder.markPersistent();
        zvuci =
            &holder.add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme", "PustiGovor"});
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(2);
        t.frames(3);
        wave = t.world.findAll("EnemiesKontroler", true).front()->get<EnemiesSkripta>();
        panel = t.world.findAll("GeneratorJednacine", true).front()->get<GeneratorJednacine>();
    }

    GameObject* button(int slot) const { return panel->DugmetaOdgovori[static_cast<size_t>(slot)]; }

    // Where a tap on the slot's button lands on it, if it does now.
    std::optional<Vec2> tapPoint(int slot) const {
        GameObject* b = button(slot);
        if (!b->activeInHierarchy()) return std::nullopt;
        Vec2 p = t.screenPointOf(*b);
        // A button that is covered or off screen counts as not tappable, because the ray must hit
        // this very button.
        if (t.world.raycast(p) != b) return std::nullopt;
        return p;
    }
    // Runs frames until the panel is up and still; false if it does not come within `seconds`.
    bool waitForPanel(double seconds = 5) {
        // Still means that slot 0 has the same height on two successive frames. The first pass can
        // therefore never succeed, and a frame without a tap point starts the comparison again.
        std::optional<Vec2> last;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            auto p = tapPoint(0);
            bool ready = p && tapPoint(1) && tapPoint(2) && last && last->y == p->y;
            if (ready) return true;
            last = p;
            t.frames(1);
        }
        return false;
    }
    void tapSlot(int slot) {
        // Needs a tappable slot, since the optional is read unchecked; call waitForPanel first.
        Vec2 p = *tapPoint(slot);
        t.touchBegin(p);
        t.touchEnd(p);
    }
    bool answer(bool right) {
        if (!waitForPanel()) return false;
        // A wrong answer is the slot after the right one, wrapping round: for 2 it is (2 + 1) % 3
        // = 0.
        tapSlot(right ? panel->TacanPozicija : (panel->TacanPozicija + 1) % 3);
        return true;
    }
    bool starShown(int k) const {
        // Stars are numbered from 1, the array from 0.
        return panel->ZvezdiceHud[static_cast<size_t>(k - 1)]->activeSelf();
    }
    bool gore() const { return panel->MatAnimator->getBool("Gore"); }
    // Entries have the form message:argument, as in "PustiZvukDugme:12", and must match whole.
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : zvuci->received) n += e == entry ? 1 : 0;
        return n;
    }
};

}  // namespace zb::test

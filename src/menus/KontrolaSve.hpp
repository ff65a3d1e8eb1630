#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "foundation/MenuState.hpp"

namespace zb {

class GameObject;
class PreferenceStore;

// The menu state controller: shows one menu screen at a time and, when the menu scene
// loads, initialises a fresh installation, counts the launch or brings the player back from
// the battle. What it keeps across scene loads, `pomStanje` and `prviput`, is in the Session.
class KontrolaSve : public Behaviour {
public:
    GameObject* Pozadina = nullptr;   // the menu background, hidden on the map
    std::vector<GameObject*> Ekrani;  // one screen per menu state, in the state table's order
    bool test = false;  // unlock levels 1 to 30 of every tier on the first launch

    KontrolaSve();
    void loaded() override;

    void PromeniStanje(const std::string& koji);

    // The very first launch of an installation, or a child's first game (no "PokrenuoIkada"):
    // writes the initial progress, switches and counters. Does nothing on any later launch. `test` unlocks
    // levels 1 to 30 of every tier instead of level 1 only.
    static void PrvoPokretanje(PreferenceStore& prefs, bool test = false);

private:
    bool showState(int n);  // false for a number outside the state table
    bool showState(MenuState state) { return showState(menu::number(state)); }
    MenuState prvi();  // the first screen of a process: the main menu, or who is playing
    Sequence UkloniOblake();
};

}  // namespace zb

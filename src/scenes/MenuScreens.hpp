#pragma once

namespace zb {
class GameObject;
class World;
}  // namespace zb

namespace zb::scenes {

// What a menu screen is wired to: the object carrying `KontrolaSve` (the target of
// "PromeniStanje"), the menu's inactive cloud transition "oblaci" and the menu's language
// binder (told to rebind every text when the settings change the language).
struct MenuParts {
    GameObject& kontrola;
    GameObject& oblaci;
    GameObject* jezik = nullptr;
};

// Each builds one menu state's screen object, inactive; `KontrolaSve` shows one at a time.
GameObject& buildSettingsScreen(World& world, const MenuParts& parts);     // state 1
GameObject& buildEducatorsScreen(World& world, const MenuParts& parts);    // state 2
GameObject& buildHeroesScreen(World& world, const MenuParts& parts);       // state 3
GameObject& buildMathOptionsScreen(World& world, const MenuParts& parts);  // state 4
GameObject& buildMapScreen(World& world, const MenuParts& parts);          // state 5

// A screen still to come: its title, a line saying what will be there, and "BackDugme" to `back`.
GameObject& buildComingScreen(World& world, const MenuParts& parts, const char* name,
                              const char* title, const char* line, int back);

}  // namespace zb::scenes

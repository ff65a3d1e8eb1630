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
// The menu scene's table (scenes/MenuScene.cpp) pairs each with its `MenuState`.
GameObject& buildSettingsScreen(World& world, const MenuParts& parts);
GameObject& buildEducatorsScreen(World& world, const MenuParts& parts);
GameObject& buildHeroesScreen(World& world, const MenuParts& parts);
GameObject& buildMathOptionsScreen(World& world, const MenuParts& parts);
GameObject& buildMapScreen(World& world, const MenuParts& parts);
GameObject& buildReportScreen(World& world, const MenuParts& parts);
GameObject& buildPickerScreen(World& world, const MenuParts& parts);
GameObject& buildChildrenScreen(World& world, const MenuParts& parts);

}  // namespace zb::scenes

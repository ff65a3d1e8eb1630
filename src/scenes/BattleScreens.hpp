#pragma once
#include <array>

namespace zb {
class GameObject;
class World;
struct Label;
}  // namespace zb

namespace zb::scenes {

// The battle's screens and dialogs, all inactive, above the vignette.
struct BattleScreens {
    GameObject* pauza = nullptr;
    GameObject* cleared = nullptr;
    GameObject* failed = nullptr;
    GameObject* continueEkran = nullptr;
    GameObject* opis = nullptr;
};

BattleScreens buildBattleScreens(World& world, GameObject& oblaci);

}  // namespace zb::scenes

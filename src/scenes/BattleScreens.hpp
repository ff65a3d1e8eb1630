#pragma once
#include <array>

namespace zb {
class GameObject;
class World;
struct Label;
}  // namespace zb

namespace zb::scenes {

// Layers of the battle scene, back to front.
namespace layers {
inline constexpr int Background = -100;
inline constexpr int Figures = 10;
inline constexpr int Bullet = 30;
inline constexpr int Hud = 50;
inline constexpr int Panel = 60;
inline constexpr int Vignette = 100;
inline constexpr int Screen = 110;
inline constexpr int Dialog = 120;
}  // namespace layers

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

#pragma once
#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

// The battle's figures drawn from the art in resources/art: heroes, enemies, bosses, stars and
// the hit burst. A figure's root carries the sprite, so the animator's frame and glow reach it.
namespace zb::figures {

// The picture of boss k (1 to 12), the same in the battle and in its introduction.
std::string bossArt(int k);

// How far a character picture's centre sits above its feet, in world units.
float feetToCentre(World& world, const std::string& art);

// An enemy's visual: `art` (and its "-step" twin when `stepFrame`) standing with its feet on
// the parent's origin, facing left, with the enemy controller sized to the picture. Its
// frames are the pose, the other step and the dust of its fall.
// Where a figure goes: its name, parent, place and drawing layer.
struct FigureDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    int layer = 0;
};

GameObject& enemy(World& world, const FigureDef& def, const std::string& art, bool stepFrame);
// The boy or the girl, facing right, with a toy blaster; the root is at the picture's centre.
GameObject& hero(World& world, const FigureDef& def, bool boy);
// A star `size` wide; `empty` draws the grey slot it fills.
GameObject& star(World& world, const FigureDef& def, float size, bool empty);
// A burst shown where an enemy is hit.
GameObject& hitBurst(World& world, const FigureDef& def);

// Controllers, shared by every figure of a kind. The enemy clips are made for a picture of
// `size` (world units), so its feet stay on the ground while it squashes and stretches.
// "Hodaj", "Richi", "Idle", bool "Umri"
std::shared_ptr<const AnimatorController> enemyController(Vec2 size = {2.6f, 2.2f});
std::shared_ptr<const AnimatorController> heroController();  // "GirlShoot", "AktivirajPobedu"

}  // namespace zb::figures

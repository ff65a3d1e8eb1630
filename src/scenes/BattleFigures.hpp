#pragma once
#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

// Plain shape figures of the battle: friendly dinosaurs, cavemen, the two heroes and stars.
// Each figure is a root object of parts; animations move the root.
namespace zb::figures {

// How a dinosaur looks.
struct DinoLook {
    Color body{120, 200, 90, 255};
    Color belly{220, 245, 180, 255};
    Color spikes{70, 150, 60, 255};
    int spikeCount = 3;
    bool crown = false;  // the bosses wear one
};

struct CavemanLook {
    Color tunic{190, 120, 60, 255};
    Color hair{70, 45, 30, 255};
    Color skin{250, 205, 160, 255};
};

// The look of boss k (1 to 12), the same in the battle and in its introduction.
DinoLook bossLook(int k);

// The figure's root carries `controller`; parts are drawn on `layer`, facing left.
GameObject& dinosaur(World& world, const std::string& name, GameObject* parent,
                     const DinoLook& look, int layer,
                     std::shared_ptr<const AnimatorController> controller = nullptr);
GameObject& caveman(World& world, const std::string& name, GameObject* parent,
                    const CavemanLook& look, int layer,
                    std::shared_ptr<const AnimatorController> controller);
// The boy or the girl, facing right, with a toy blaster.
GameObject& hero(World& world, const std::string& name, GameObject* parent, bool boy, int layer);
// A five-pointed star made of rounded bars; `empty` draws the grey slot it fills.
GameObject& star(World& world, const std::string& name, GameObject* parent, Vec3 position,
                 float size, bool empty, int layer);
// A burst shown where an enemy is hit.
GameObject& hitBurst(World& world, const std::string& name, GameObject* parent, int layer);

// Controllers, shared by every figure of a kind.
std::shared_ptr<const AnimatorController>
enemyController();  // "Hodaj", "Richi", "Idle", bool "Umri"
std::shared_ptr<const AnimatorController> heroController();  // "GirlShoot", "AktivirajPobedu"

}  // namespace zb::figures

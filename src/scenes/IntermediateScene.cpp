/*
 * Fills the world with two root objects, a plain backdrop and a carrier for the UcitajSta
 * behaviour.
 */
#include "scenes/IntermediateScene.hpp"

#include "menus/UcitajSta.hpp"
#include "scenes/Build.hpp"

namespace zb::scenes {

void buildIntermediateScene(World& world) {
    // Layer -100 keeps the sky behind anything drawn on a higher layer.
    build::shape(world, {.name = "Nebo",
                         .parent = nullptr,
                         .position = {0, 0, 20},
                         .size = {40, 24},
                         .color = {205, 232, 250, 255},
                         .kind = Sprite::Shape::Rectangle,
                         .layer = -100});
    world.create("UcitajSta").add<UcitajSta>();
}

}  // namespace zb::scenes

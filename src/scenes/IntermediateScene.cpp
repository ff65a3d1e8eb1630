/*
 * Sets up a scene with a pale blue backdrop on layer -100 and one object carrying the UcitajSta
 * behaviour.
 */
#include "scenes/IntermediateScene.hpp"

#include "menus/UcitajSta.hpp"
#include "scenes/Build.hpp"

namespace zb::scenes {

void buildIntermediateScene(World& world) {
    build::shape(world, "Nebo", nullptr, {0, 0, 20}, {40, 24}, {205, 232, 250, 255},
                 Sprite::Shape::Rectangle, -100);
    world.create("UcitajSta").add<UcitajSta>();
}

}  // namespace zb::scenes

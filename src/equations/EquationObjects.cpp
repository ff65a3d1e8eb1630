/*
 * Adds a holder object under the controller and has the controller's GeneratorJednacine fill it
 * with generators. Without that behaviour it logs an error and returns before anything is created.
 */
#include "equations/EquationObjects.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "equations/GeneratorJednacine.hpp"

namespace zb {

void buildEquationObjects(World& world, GameObject& generatorJednacine) {
    auto* g = generatorJednacine.get<GeneratorJednacine>();
    if (!g) {
        world.log().error("\"" + generatorJednacine.name() + "\" has no GeneratorJednacine");
        return;
    }
    // Each generator object is named after its class.
    GameObject& holder = world.create("GeneratoriJednacina", &generatorJednacine);
    g->createGenerators(world, holder);
}

}  // namespace zb

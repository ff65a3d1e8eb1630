#pragma once

namespace zb {

class GameObject;
class World;

// Creates the twenty generator objects under one holder, a child of the given controller
// object, and wires them to the controller's GeneratorJednacine. The controller object must
// already carry its GeneratorJednacine behaviour.
void buildEquationObjects(World& world, GameObject& generatorJednacine);

}  // namespace zb

/*
 * Builds the object tree that holds the question generators and stores a pointer to each one in
 * the controller's GeneratorJednacine. The tree has three levels: controller, holder, generators.
 * The controller later reaches a generator through its field, not by looking up the object's name,
 * so a field left unset here means that its kind of question cannot be asked.
 */
#include "equations/EquationObjects.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "equations/DecimalniOduzimanje.hpp"
#include "equations/DecimalniSabiranje.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "equations/InverznoDeljenje.hpp"
#include "equations/InverznoMnozenje.hpp"
#include "equations/InverznoOduzimanje.hpp"
#include "equations/InverznoSabiranje.hpp"
#include "equations/NepoznatoDeljenje.hpp"
#include "equations/NepoznatoMnozenje.hpp"
#include "equations/NepoznatoOduzimanje.hpp"
#include "equations/NepoznatoSabiranje.hpp"
#include "equations/ObicnoDeljenje.hpp"
#include "equations/ObicnoMnozenje.hpp"
#include "equations/ObicnoOduzimanje.hpp"
#include "equations/ObicnoSabOdu.hpp"
#include "equations/ObicnoSabiranje.hpp"
#include "equations/SabiranjeTriInverzno.hpp"
#include "equations/UporedjivanjeDeljenje.hpp"
#include "equations/UporedjivanjeMnozenje.hpp"
#include "equations/UporedjivanjeOduzimanje.hpp"
#include "equations/UporedjivanjeSabiranje.hpp"

namespace zb {

namespace {
// Creates a child of the holder, adds the behaviour T to it and returns a plain pointer to that
// behaviour. The pointer owns nothing: destroying the holder also destroys its children, and the
// controller's fields must not be used after that.
template <class T>
T* generator(World& world, GameObject& holder, const char* name) {
    return &world.create(name, &holder).add<T>();
}
}  // namespace

void buildEquationObjects(World& world, GameObject& generatorJednacine) {
    auto* g = generatorJednacine.get<GeneratorJednacine>();
    // Checked before anything is created, so a failed call leaves no half-built holder behind.
    if (!g) {
        world.log().error("\"" + generatorJednacine.name() + "\" has no GeneratorJednacine");
        return;
    }
    // Each generator object is named after its class.
    GameObject& holder = world.create("GeneratoriJednacina", &generatorJednacine);
    g->ObSabiranje = generator<ObicnoSabiranje>(world, holder, "ObicnoSabiranje");
    g->DecSabiranje = generator<DecimalniSabiranje>(world, holder, "DecimalniSabiranje");
    g->NepSabiranje = generator<NepoznatoSabiranje>(world, holder, "NepoznatoSabiranje");
    g->InvSabiranje = generator<InverznoSabiranje>(world, holder, "InverznoSabiranje");
    g->UpoSabiranje = generator<UporedjivanjeSabiranje>(world, holder, "UporedjivanjeSabiranje");
    // The object is named after the class here too, while the field has a name of its own. The
    // next line does the same. The controller's log messages use the field name, so search for
    // that one when a generator is reported as not wired.
    g->Nep3Sabiranje = generator<SabiranjeTriInverzno>(world, holder, "SabiranjeTriInverzno");
    g->KombinacijaSabOdu = generator<ObicnoSabOdu>(world, holder, "ObicnoSabOdu");
    g->ObOduzimanje = generator<ObicnoOduzimanje>(world, holder, "ObicnoOduzimanje");
    g->NepOduzimanje = generator<NepoznatoOduzimanje>(world, holder, "NepoznatoOduzimanje");
    g->InvOduzimanje = generator<InverznoOduzimanje>(world, holder, "InverznoOduzimanje");
    g->UpoOduzimanje = generator<UporedjivanjeOduzimanje>(world, holder, "UporedjivanjeOduzimanje");
    g->DecOduzimanje = generator<DecimalniOduzimanje>(world, holder, "DecimalniOduzimanje");
    // Multiplication and division get four generators each, none of them decimal. A new generator
    // needs a field, a line here and a row in the controller's table of generators.
    g->ObMnozenje = generator<ObicnoMnozenje>(world, holder, "ObicnoMnozenje");
    g->NepMnozenje = generator<NepoznatoMnozenje>(world, holder, "NepoznatoMnozenje");
    g->InvMnozenje = generator<InverznoMnozenje>(world, holder, "InverznoMnozenje");
    g->UpoMnozenje = generator<UporedjivanjeMnozenje>(world, holder, "UporedjivanjeMnozenje");
    g->ObDeljenje = generator<ObicnoDeljenje>(world, holder, "ObicnoDeljenje");
    g->InvDeljenje = generator<InverznoDeljenje>(world, holder, "InverznoDeljenje");
    g->NepDeljenje = generator<NepoznatoDeljenje>(world, holder, "NepoznatoDeljenje");
    g->UpoDeljenje = generator<UporedjivanjeDeljenje>(world, holder, "UporedjivanjeDeljenje");
}

}  // namespace zb

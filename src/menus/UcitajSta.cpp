/*
 * Frees unused resources, then loads the scene that the Session's UcitajNivo names.
 */
#include "menus/UcitajSta.hpp"

#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"

namespace zb {

void UcitajSta::start() {
    world().resources().releaseUnused();
    world().loadScene(Session::current().UcitajNivo);
}

}  // namespace zb

/*
 * Releases unused resources first, then loads the scene chosen in `UcitajNivo`.
 */
#include "menus/UcitajSta.hpp"

#include "engine/Resources.hpp"
#include "engine/World.hpp"

namespace zb {

void UcitajSta::start() {
    world().resources().releaseUnused();
    world().loadScene(UcitajNivo);
}

}  // namespace zb

/*
 * Hands the fixed frame-rate target to the world at start.
 */
#include "menus/UcitajPrvuScenu.hpp"

#include "engine/World.hpp"

namespace zb {

void UcitajPrvuScenu::start() {
    world().setTargetFrameRate(kTargetFrameRate);
}

}  // namespace zb

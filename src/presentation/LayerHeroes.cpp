/*
 * Moves the object to layer Sloj at start; the empty order keeps its present one.
 */
#include "presentation/LayerHeroes.hpp"

#include "presentation/DrawOrder.hpp"
#include "presentation/SortingLayers.hpp"

namespace zb {

void LayerHeroes::start() {
    setDrawOrder(gameObject(), Sloj, std::nullopt);
}

}  // namespace zb

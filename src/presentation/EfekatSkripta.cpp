/*
 * Puts the object at order 1 on the Pozadina layer at start, above LayerPozadina's -1.
 */
#include "presentation/EfekatSkripta.hpp"

#include "presentation/DrawOrder.hpp"
#include "presentation/SortingLayers.hpp"

namespace zb {

void EfekatSkripta::start() {
    setDrawOrder(gameObject(), sorting::Pozadina, 1);
}

}  // namespace zb

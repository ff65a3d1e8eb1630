/*
 * Gives the object order -1 on the Pozadina layer once, at start.
 */
#include "presentation/LayerPozadina.hpp"

#include "presentation/DrawOrder.hpp"
#include "presentation/SortingLayers.hpp"

namespace zb {

void LayerPozadina::start() {
    setDrawOrder(gameObject(), sorting::Pozadina, -1);
}

}  // namespace zb

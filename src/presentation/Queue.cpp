#include "presentation/Queue.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "presentation/DrawOrder.hpp"
#include "presentation/SortingLayers.hpp"

namespace zb {

void Queue::loaded() {
    auto layer = sorting::layerNumber(layerName);
    // A layer name the game does not know leaves the layer as built.
    if (!layer) log().warning("no drawing layer \"" + layerName + "\" for " + gameObject().name());
    setDrawOrder(gameObject(), layer, SortingNumber);
}

}  // namespace zb

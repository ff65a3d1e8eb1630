/*
 * Applies brojka as the drawing order at start and on each "RefreshText" message, leaving the
 * layer alone.
 */
#include "presentation/TekstoviLayerGameplay.hpp"

#include "presentation/DrawOrder.hpp"

namespace zb {

TekstoviLayerGameplay::TekstoviLayerGameplay() {
    on("RefreshText", [this] { RefreshText(); });
}

void TekstoviLayerGameplay::RefreshText() {
    setDrawOrder(gameObject(), std::nullopt, brojka);
}

}  // namespace zb

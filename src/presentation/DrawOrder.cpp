/*
 * Writes a layer and order straight into an object's sprite and label; an empty optional leaves
 * that value alone, and an object with neither is left unchanged.
 */
#include "presentation/DrawOrder.hpp"

#include "engine/GameObject.hpp"

namespace zb {

void setDrawOrder(GameObject& object, std::optional<int> layer, std::optional<int> order) {
    if (Sprite* s = object.sprite()) {
        if (layer) s->layer = *layer;
        if (order) s->order = *order;
    }
    if (Label* l = object.label()) {
        if (layer) l->layer = *layer;
        if (order) l->order = *order;
    }
}

}  // namespace zb

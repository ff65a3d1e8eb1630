#pragma once
#include <optional>

namespace zb {

class GameObject;

// Sets the layer (when given) and the order within it of the sprite and the label on `object`.
void setDrawOrder(GameObject& object, std::optional<int> layer, std::optional<int> order);

}  // namespace zb

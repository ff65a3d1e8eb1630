#pragma once
#include <memory>

#include "engine/Math.hpp"
#include "engine/Resources.hpp"

namespace zb {

// What a sprite or label is drawn with; several objects may share one material, so setting
// its main texture changes them all.
struct Material {
    AssetRef mainTexture;
    Color tint{255, 255, 255, 255};
};
using MaterialRef = std::shared_ptr<Material>;

}  // namespace zb

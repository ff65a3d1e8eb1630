/*
 * Finds a layer's number by exact, case-sensitive name in a fixed table; nullopt keeps an unknown
 * name distinct from Default, whose number is 0.
 */
#include "presentation/SortingLayers.hpp"

namespace zb::sorting {

namespace {
struct NamedLayer {
    std::string_view name;
    int number;
};
constexpr NamedLayer kLayers[] = {{"Pozadina", Pozadina}, {"Default", Default}, {"Dino", Dino}};
}  // namespace

std::optional<int> layerNumber(std::string_view name) {
    for (const NamedLayer& layer : kLayers)
        if (layer.name == name) return layer.number;
    return std::nullopt;
}

}  // namespace zb::sorting

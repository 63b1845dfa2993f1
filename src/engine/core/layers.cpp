/*
 * Keeps one table of layer names, filled with five defaults on first use, and looks names up by
 * index or indexes by name.
 */
#include "engine/core/layers.hpp"

#include <array>

namespace eng {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> n = [] {
        std::array<std::string, Layers::kCount> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Names()[static_cast<size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // slot 3 at start-up.
    if (name.empty()) return -1;
    // When two layers share a name, the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

}  // namespace eng

#pragma once
// The 32 object layers by name. The game names them at start-up; physics keeps the matrix of
// which layers collide.
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string name);
    static const std::string& LayerToName(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Mask with the bits of every named layer (unknown names are skipped).
    template <class... N>
    static int GetMask(const N&... names) {
        int m = 0;
        ((m |= Bit(NameToLayer(names))), ...);
        return m;
    }
    static int Bit(int layer) { return (layer < 0 || layer >= kCount) ? 0 : static_cast<int>(1u << layer); }
};

}  // namespace eng

#pragma once
// The map editor's screen in the authoring scene: its sixteen tool buttons are laid out and
// bound but do nothing yet, and a small palette of eight building materials only names the
// kind picked in the debug log.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "frame/singleton.hpp"
#include "world/node_id.hpp"

class MapEditorUI : public Singleton<MapEditorUI> {
public:
    static constexpr std::array<std::string_view, 16> kButtonNames = {
        "quit",  "select",     "move",    "zoomIn",     "zoomOut", "material", "land", "building",
        "erase", "newmap",     "rotateright", "loadmap", "rotateleft", "save", "copy", "play"};
    static constexpr std::array<NodeID, 8> kPaletteKinds = {
        NodeID::BrickBlock, NodeID::SteelBlock,  NodeID::WoodenBox,    NodeID::BrickWall,
        NodeID::StoneWall,  NodeID::WoodenWall, NodeID::EliteRedIron, NodeID::TemperedGlass};

    // Each palette button's highlight, in kPaletteKinds order.
    std::vector<eng::Handle<eng::GameObject>> blockActive;
    std::vector<eng::Handle<eng::GameObject>> paletteButtons;
    int boundButtons() const { return bound_; }

    void InitOnAwakeFuction() override;
    // A palette button's click: every highlight hidden, the kind written to the debug log.
    void OnSelectMaterial(size_t index);

private:
    int bound_ = 0;
};

#pragma once
// The block catalogue: per kind, what the block classes and the map loader need but a template
// does not carry. Built once on first use from the kind list in node_id.hpp.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/texture.hpp"
#include "world/node_id.hpp"

// Overlay geometry shared by the vine, acid and frost overlays of a block.
struct VineInformation {
    eng::Vec2 size;
    eng::Vec2 localPos;
};

// One catalogue row.
struct blockData {
    static constexpr std::string_view pathToBuildingTexture = "Texture/Building";
    static constexpr std::string_view pathToDecoratedTexture = "Texture/Decorated";
    static constexpr std::string_view pathToMachenicTexture = "Texture/Machenic";
    static constexpr std::string_view pathToCarFile = "SingleResource";

    bool createDirtEffectWhenDead = false;
    eng::SpritePtr crackSprite;              // null: the kind keeps its look when cracked
    eng::SpritePtr icon;                     // the intact look and the palette avatar
    const eng::Prefab* blockPrefabs = nullptr;
    // Debris kinds by their pool id name, used in order and repeated; empty = no debris.
    std::vector<std::string> partBreakName;
    bool spearFireAroundWhenBurning = false;
    std::optional<VineInformation> vineInformation;  // none: no vine, acid or frost overlay

    // Where the two sprites and the template come from, and the block's size at scale 1 (the
    // world size of its icon; what maps stack by).
    NodeID id = NodeID::None;
    std::string iconPath;
    std::string crackSpritePath;
    std::string prefabPath;
    eng::Vec2 size;
};

class RubblonData {
public:
    static constexpr eng::Vec3 zeroVector{0, 0, 0};
    static constexpr eng::Vec3 oneVector{1, 1, 1};
    static constexpr std::string_view kCrackSpriteWrong =
        "RubblonData.blocksDataDict[ID].crackSprite is wrong ";

    // 104 entries, 1 to 104: "Blocks/<Kind>", "Blocks/Petrol" for Petro. No entry for Magnet.
    static const std::map<NodeID, std::string>& blocksPrefabsPath();
    // Filled from blocksPrefabsPath by the map loader and the editor the first time they run.
    static std::map<NodeID, const eng::Prefab*>& blocksPrefabs();
    // 105 rows: 1 to 104 and Magnet. Loads every catalogue sprite and template on first use.
    static const std::map<NodeID, blockData>& blocksDataDict();

    // The row of a kind, or null for a kind without one (None, a value outside the enum).
    static const blockData* TryGetRow(NodeID id);
    // The crack sprite a block of this kind swaps to; without a row, says so (naming the
    // object) and gives null. Always per kind, never per block class, so kinds that share a
    // class (the three stairs) keep their own cracked look.
    static eng::SpritePtr CrackSpriteFor(NodeID id, std::string_view objName);

    // Resource-free facts, usable before any art or template is registered.
    static std::string IconPath(NodeID id);
    static std::string CrackSpritePath(NodeID id);
    static std::string PrefabPath(NodeID id);
    static eng::Vec2 BlockSize(NodeID id);
    // Every kind with a row, in id order (1 to 104, then Magnet).
    static const std::vector<NodeID>& AllKinds();

    // Re-resolves sprites and templates, for when they were registered after the first use.
    static void ReloadResources();
};

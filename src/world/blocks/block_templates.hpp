#pragma once
// The block templates "Blocks/<Kind>" for every map kind, built in code: body, collider, weld,
// sprite and the named children the block classes look for, with the material class of the
// kind. Device, car and fuel kinds are ordinary blocks with their own look for now.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "world/node_id.hpp"

// Registers every block template, the frost overlay, and hands the template paths and icons
// to the pools and the configuration. Run once at start-up after the layers are named.
void RegisterBlockTemplates();

class BlockTemplates {
public:
    // Welds hold this many times the block's own weight before they snap.
    static constexpr float kJointHoldsWeights = 40.0f;
    static constexpr float kMinJointBreakForce = 300.0f;
    // Debris positions per square unit of block, within these bounds.
    static constexpr float kBreakPositionsPerArea = 1.0f;
    static constexpr int kMinBreakPositions = 2;
    static constexpr int kMaxBreakPositions = 8;
    // The chair's seat top above its bottom, and the width of its back (as it is painted).
    static constexpr float kChairSeatHeight = 1.3f;
    static constexpr float kChairBackWidth = 0.2f;

    enum class Material { Brick, Stone, Concrete, Wood, Glass, Steel, Decor, Machine, Vehicle };

    struct KindSetup {
        Material material;
        std::string_view layer;
        float maxHealth;
        float density;
        int sortingOrder;
    };
    static KindSetup SetupOf(NodeID kind);
    static int BreakPositionCount(NodeID kind);
    // Fills root as the template of kind.
    static void Build(NodeID kind, eng::GameObject& root);
};

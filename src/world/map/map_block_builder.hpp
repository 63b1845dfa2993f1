#pragma once
// Makes a map text's blocks: each record's kind taken from the pools under the block holder,
// placed, scaled and named, then every block's weld joined to the block its record names (the
// first of that name) or, when it names none that exists, to the ground's body.
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "world/save_data.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
class FixedJoint2D;
}  // namespace eng
class BlockBase;

struct MapBuildResult {
    std::vector<eng::GameObject*> blocks;  // in record order; null where a record was skipped
    int skipped = 0;                       // records whose kind has no template
    int groundWelds = 0;
    int partnerWelds = 0;
    std::set<std::string> reportedKinds;   // kinds already warned about
};

class MapBlockBuilder {
public:
    static MapBuildResult CreateBlocks(const SaveData& data);
    // The blocks of records [first, last) appended to `made`, so a map can be made a part per
    // frame; the result is the same as making them all at once.
    static void CreateBlocks(const SaveData& data, MapBuildResult& made, size_t first, size_t last);
    static void CreateFixedJoints(const SaveData& data, MapBuildResult& made, eng::Rigidbody2D* groundBody);
    // How many times the resting weight a weld carries it holds before it snaps.
    static inline float kCarriedWeightMargin = 4.0f;

private:
    // What the weld steps read of each made block, found in one look at its components (a
    // city's thousands of blocks are cold in memory by the time their welds are made).
    struct Parts {
        eng::Rigidbody2D* body = nullptr;
        eng::FixedJoint2D* weld = nullptr;
        BlockBase* block = nullptr;
        float mass = 0;  // the block's own, as its colliders give it
    };
    static std::vector<Parts> PartsOf(const MapBuildResult& made);
    // Raises each weld's strength to bear what rests on it (its block and every block welded
    // onto it, all the way up), never lowering what the template gave.
    static void StrengthenCarryingWelds(const MapBuildResult& made, const std::vector<Parts>& parts);
};

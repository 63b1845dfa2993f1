#pragma once
// Makes a map text's blocks: each record's kind taken from the pools under the block holder,
// placed, scaled and named, then every block's weld joined to the block its record names (the
// first of that name) or, when it names none that exists, to the ground's body.
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "world/save_data.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

struct MapBuildResult {
    std::vector<eng::GameObject*> blocks;  // in record order; null where a record was skipped
    int skipped = 0;                       // records whose kind has no template
    int groundWelds = 0;
    int partnerWelds = 0;
};

class MapBlockBuilder {
public:
    static MapBuildResult CreateBlocks(const SaveData& data);
    static void CreateFixedJoints(const SaveData& data, MapBuildResult& made, eng::Rigidbody2D* groundBody);
};

#pragma once
// The debris templates: one per break-part id, registered under its pool path. Each piece is a
// small jagged shard painted like its material, with a body, a matching collider and a dust
// trail, on the "shards" layer.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "frame/pool_ids.hpp"
#include "world/node_id.hpp"

void RegisterBreakPartTemplates();

class BreakPartTemplates {
public:
    static constexpr float kMinPieceSide = 0.25f;
    static constexpr float kMaxPieceSide = 3.5f;
    static constexpr float kPieceDensity = 1.0f;
    static constexpr int kOutlinePoints = 6;

    // The block kind whose material a piece shows.
    static NodeID MaterialOf(PrefabsBreakPartName id);
    // World size of a piece at scale 1.
    static eng::Vec2 PieceSize(PrefabsBreakPartName id);
    // The piece's outline around its centre (counter-clockwise, convex); the same every run.
    static std::vector<eng::Vec2> Outline(PrefabsBreakPartName id);
    static std::string SpritePath(PrefabsBreakPartName id);
    // Every piece's sprite path, in id order.
    static std::vector<std::string> SpritePaths();
};

#pragma once
// One block of a map text.
#include <string>

#include "engine/core/math.hpp"

struct JsonBlock {
    std::string objName;          // joints find their partner by this name
    std::string iD;               // exact NodeID name
    eng::Vec2 pos;                // world position; depth is always 0
    eng::Quat rot{0, 0, 0, 0};    // world rotation; four zeros when the key is missing
    eng::Vec3 scale;              // local scale
    std::string connectedRbName;  // block whose body this block's fixed joint holds; "" = none
    // This block's own fixed-joint anchor in its local space (not the partner's, whatever the
    // key says).
    eng::Vec2 connectedAnchor;

    bool operator==(const JsonBlock&) const = default;
};

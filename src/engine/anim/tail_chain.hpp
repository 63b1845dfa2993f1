#pragma once
// A chain of segments that trails a leader: each segment keeps its distance from the one
// before it and turns toward it, so the body of a long creature bends behind its head as the
// head is moved. The leader is any transform; segment 0 follows it, segment i follows i - 1.
// The chain can be detached from its parent so its segments move in the world on their own.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

class TailChain : public Component {
public:
    // Distance kept between neighbours (world units).
    float spacing = 3;
    // Distance of the first segment from the leader; below 0: `spacing` (0 puts it on the
    // leader, for a head carried by the first segment).
    float leadGap = -1;
    // How fast each segment closes on its place, per second; higher is stiffer.
    float followRate = 14;
    // Degrees added to each segment's facing (0: its x axis points at the one it follows).
    float facingOffset = 0;
    // Detach the segments from the hierarchy when the chain starts (they still die with it).
    bool detach = false;

    Handle<Transform> leader;
    // Optional: the far end is held here too (the chain spans leader to anchor, bending
    // between them, and straightens when they are further apart than it is long).
    Handle<Transform> anchor;
    std::vector<Handle<Transform>> segments;

    void SetChain(Transform* leaderNode, std::vector<Transform*> chain);
    // Lays the chain straight out behind the leader along `back` (a unit direction).
    void LayOut(Vec2 back);
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool detached_ = false;
};

}  // namespace eng

#pragma once
// The tornado: its route is steered from outside (the skill manager's tweens on this node);
// the object itself only keeps to the ground. Its template's effectors lift and pull what it
// passes.
#include <limits>

#include "engine/core/game_object.hpp"
#include "world/interfaces/i_ground_following.hpp"

class Tornado : public eng::Component, public IGroundFollowing {
public:
    static constexpr float kSampleInterval = 0.1f;
    // Ground bumps smaller than this do not move the tornado up or down.
    static constexpr float kMinHeightChange = 1;
    static constexpr float kFollowRate = 7;

    float lastTimeUpdatePos = std::numeric_limits<float>::lowest();
    float moveToYPos = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FollowTerrain() override {}

    // Bumped by every route started on this node: a route acts only while it is the latest.
    int routeId() const { return routeId_; }
    int NewRoute() { return ++routeId_; }

private:
    int routeId_ = 0;
};

#pragma once
// The device tap: a single first-frame touch, outside the interface and while no palette
// category is open, switches the first device under the finger.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"

class ClickOnToggleBuildingBlock : public eng::Component {
public:
    static constexpr float kTapRadius = 0.5f;

    int mechanicLayer = -1;
    std::vector<eng::Collider2D*> cl2Click;

    void Awake() override;
    void Update() override;
    // The tap query at a world point; true when a device took it.
    bool ClickOnBuilding(eng::Vec2 worldPoint);
};

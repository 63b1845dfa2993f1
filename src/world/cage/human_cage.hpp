#pragma once
// A cage built into the city that holds people (HumanCage) or cars (VehicleCage) still until
// the blocks around it start to move. It watches those blocks one at a time and frees every
// occupant as soon as one of them has moved from where it stood or has broken; an occupant
// that is hit leaves on its own and takes the wall down with it.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "world/human/human_control.hpp"
#include "world/vehicle/vehicle_control.hpp"

// What both cages share: the wall, the bodies it touched at creation and the watch.
class CageBase : public eng::Component {
public:
    static constexpr float kWatchStartMax = 1.0f;
    static constexpr float kWatchInterval = 0.15f;
    // How far a watched block may shift or turn and still count as standing: a building that
    // wakes settles by a hair on its welds, a hit or a fall moves it by far more.
    static constexpr float kMovedDistance = 0.1f;
    static constexpr float kMovedDegrees = 3.0f;

    eng::Handle<eng::Transform> wallOfCage;
    std::vector<eng::Handle<eng::Rigidbody2D>> watched;
    // Where each watched body stood when the cage found it.
    struct Pose {
        eng::Vec2 position;
        float degrees = 0;
    };
    std::vector<Pose> watchedPose;
    bool isHideCage = false;
    // The first bodies the watch has looked at, in order (tests read the order from it); only
    // the first few are kept, so a cage watched for an hour holds no growing list.
    static constexpr size_t kLookedAtKept = 16;
    std::vector<eng::Rigidbody2D*> lookedAt;

    void Awake() override { IsolateWallLayer(); }
    void HideCage();
    void OnDestroy() override { StopAllRoutines(); }

protected:
    // Finds the wall and what it touches; false when there is nothing to watch.
    bool SetUpWall();
    static void IsolateWallLayer();
    // Broken (back in its pool) or shifted from its pose. Being awake is not enough: a person
    // leaning on a wall or sitting on a chair keeps a whole building awake without moving it.
    bool HasMoved(size_t i) const;
    eng::Routine Watch();
    virtual void FreeAll() = 0;
};

class HumanCage : public CageBase {
public:
    std::vector<eng::Handle<HumanControl>> humanControl;
    // After the batch's creation steps, so the wall's collider is in the world to query.
    void Start() override;

protected:
    void FreeAll() override;
};

class VehicleCage : public CageBase {
public:
    std::vector<eng::Handle<VehicleControl>> vehicleControl;
    // After the batch's creation steps, so the wall's collider is in the world to query.
    void Start() override;

protected:
    void FreeAll() override;
};

#pragma once
// The driving attackers (the tank, the rocket artillery truck, both launcher trucks): a vehicle
// that enters beyond a view edge on the ground, drives in with its wheels turning, follows the
// ground's height, and later drives back out, fades and goes back to its pool. A reset, going
// home or a return to the pool stops every tween and routine it runs. Its drives add to where
// it stands, so a blast's push during one carries it along instead of being undone.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/easing.hpp"
#include "weapons/vehicle_base.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"
#include "world/interfaces/i_ground_following.hpp"

class GroundVehicle : public VehicleBase, public IGroundFollowing {
public:
    std::vector<eng::Transform*> wheels;
    std::vector<eng::SpriteRenderer*> vehicleSprites;
    eng::Vec2 spawnPos{};
    GroundFollower follower;

    // How fast a push dies away on the ground, per second, and the speed where it is over.
    static constexpr float kPushDrag = 5.0f;
    static constexpr float kRestSpeed = 0.05f;

    void InitInAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // A blast pushes a vehicle like any other object: it slides (or hops) off the way it was
    // sent and comes to rest on the ground, then drives on from there.
    void ISetVelocity(eng::Vec2 velocity) override { pushVelocity_ = velocity; }
    void IAddVelocityForce(eng::Vec2 force) override;
    eng::Vec2 pushVelocity() const { return pushVelocity_; }
    // The interface's step does nothing: the vehicle's own per-frame step follows the ground.
    void FollowTerrain() override {}
    void FollowGround();

    // Ground height at x (the ground layer's rule; y 0 without ground).
    static float GroundAt(float x);
    // x beyond (offset > 0) or inside (offset < 0) the left or right view edge.
    static float EdgeX(const ViewEdges& e, bool left, float offset);

    void StartMoveAnimation(bool clockwise);
    void StopMoveAnimation();
    void Show(float seconds, eng::Ease ease);
    // Fades out, then back to the pool (forced: a vehicle disabled on the way must still go back).
    void Hide(float seconds, eng::Ease ease, std::function<void()> alsoOnDone = {});
    // A speed-based tween of x; onDone runs at the end.
    void DriveToX(float x, float speed, float delay, std::function<void()> onDone);
    void ReturnToPool();

protected:
    // The wheels' holder child and their turn period; tweens of other children to stop.
    virtual const char* WheelHolderName() const { return "WheelParent"; }
    virtual float WheelPeriod() const { return 2.5f; }
    virtual void KillOwnTweens() {}

private:
    eng::Vec2 pushVelocity_{};
};

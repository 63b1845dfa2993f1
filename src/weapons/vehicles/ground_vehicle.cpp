/*
 * Moves a driving vehicle by two independent means: a blendable tween for its planned drives and a
 * decaying push velocity for blasts. Both add to the position, and the ground step then corrects
 * the height in Update. Disabling ends the routines, tweens and fades, so nothing from one use
 * runs on into the next.
 */
#include "weapons/vehicles/ground_vehicle.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_mgr.hpp"
#include "world/ground/ground_layer.hpp"

using namespace eng;

void GroundVehicle::InitInAwake() {
    VehicleBase::InitInAwake();
    wheels = VehicleMotion::Children(transform(), WheelHolderName());
    vehicleSprites = VehicleMotion::Sprites(transform());
}

float GroundVehicle::GroundAt(float x) {
    GroundLayer* g = GroundLayer::instance();
    return g ? g->GetGroundYpos(x) : 0.0f;
}

float GroundVehicle::EdgeX(const ViewEdges& e, bool left, float offset) {
    return left ? e.left.x - offset : e.right.x + offset;
}

void GroundVehicle::OnEnable() {
    VehicleBase::OnEnable();
    pushVelocity_ = {};
}

// With a step of 0.02 s and a mass of 50, a force of 1000 adds 0.4 to the speed.
void GroundVehicle::IAddVelocityForce(Vec2 force) {
    // As a force over one physics step on the vehicle's own mass (1 without a body).
    const float mass = rb2 && rb2->mass() > 0 ? rb2->mass() : 1.0f;
    pushVelocity_ = pushVelocity_ + force * (Time::fixedDeltaTime() / mass);
}

void GroundVehicle::Update() {
    if (pushVelocity_.sqrMagnitude() > 0) {
        const float dt = Time::deltaTime();
        const Vec3 p = transform()->position();
        transform()->setPosition({p.x + pushVelocity_.x * dt, p.y + pushVelocity_.y * dt, 0});
        // Exponential decay makes the slide nearly independent of frame rate: a push of 10 carries
        // about 10 / 5 = 2 units and ends after roughly 1.1 s, when it drops below kRestSpeed.
        pushVelocity_ = pushVelocity_ * std::exp(-kPushDrag * dt);
        if (pushVelocity_.magnitude() < kRestSpeed) pushVelocity_ = {};
    }
    // Comes after the push, so the height is taken at the new x.
    FollowGround();
}

void GroundVehicle::FollowGround() { follower.Step(transform(), Time::time(), Time::deltaTime(), &GroundAt); }

void GroundVehicle::StartMoveAnimation(bool clockwise) { VehicleMotion::StartWheels(wheels, clockwise, WheelPeriod()); }

void GroundVehicle::StopMoveAnimation() { VehicleMotion::StopWheels(wheels); }

void GroundVehicle::Show(float seconds, Ease ease) { VehicleMotion::Fade(vehicleSprites, 0, 1, seconds, ease); }

void GroundVehicle::Hide(float seconds, Ease ease, std::function<void()> alsoOnDone) {
    // The fade may outlast the vehicle, so the callback holds a handle and does nothing once the
    // vehicle is gone. alsoOnDone runs before the return to the pool.
    Handle<GroundVehicle> self(this);
    VehicleMotion::Fade(vehicleSprites, 1, 0, seconds, ease, [self, alsoOnDone] {
        if (!self) return;
        if (alsoOnDone) alsoOnDone();
        self->ReturnToPool();
    });
}

void GroundVehicle::DriveToX(float x, float speed, float delay, std::function<void()> onDone) {
    // By the distance from here rather than to a fixed x, so it blends with a push.
    const float by = x - transform()->position().x;
    // Going from x -40 to -25 at speed 30 takes 0.5 s. The easing makes that an average speed, and
    // a speed of 0 or less gives a zero-length tween.
    const float seconds = speed > 0 ? std::fabs(by) / speed : 0.0f;
    DOBlendableMoveBy(transform(), {by, 0, 0}, seconds)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .OnComplete(std::move(onDone));
}

void GroundVehicle::ReturnToPool() { PoolMgr::Despawn(gameObject(), true); }

void GroundVehicle::OnDisable() {
    VehicleBase::OnDisable();
    StopAllRoutines();
    Tweens::Kill(transform(), false);
    StopMoveAnimation();
    VehicleMotion::KillFades(vehicleSprites);
    KillOwnTweens();
}

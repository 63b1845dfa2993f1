#include "weapons/vehicles/ground_vehicle.hpp"

#include "engine/core/time.hpp"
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

void GroundVehicle::Update() { FollowGround(); }

void GroundVehicle::FollowGround() { follower.Step(transform(), Time::time(), Time::deltaTime(), &GroundAt); }

void GroundVehicle::StartMoveAnimation(bool clockwise) { VehicleMotion::StartWheels(wheels, clockwise, WheelPeriod()); }

void GroundVehicle::StopMoveAnimation() { VehicleMotion::StopWheels(wheels); }

void GroundVehicle::Show(float seconds, Ease ease) { VehicleMotion::Fade(vehicleSprites, 0, 1, seconds, ease); }

void GroundVehicle::Hide(float seconds, Ease ease, std::function<void()> alsoOnDone) {
    Handle<GroundVehicle> self(this);
    VehicleMotion::Fade(vehicleSprites, 1, 0, seconds, ease, [self, alsoOnDone] {
        if (!self) return;
        if (alsoOnDone) alsoOnDone();
        self->ReturnToPool();
    });
}

void GroundVehicle::DriveToX(float x, float speed, float delay, std::function<void()> onDone) {
    DOMoveX(transform(), x, speed).SetSpeedBased().SetEase(Ease::InOutSine).SetDelay(delay).OnComplete(std::move(onDone));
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

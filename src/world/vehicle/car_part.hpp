#pragma once
// A part of a car. Car parts never crack; a broken part stays on the car and sets it burning.
// A part with no car around it (the building mode can paint one alone) is a plain block.
#include "engine/ui/ui_event.hpp"
#include "world/vehicle/vehicle_control.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_explode_obj.hpp"

class CarPart : public BlockBase {
public:
    static constexpr float kMaxPushX = 18.0f;
    static constexpr float kPushLiftY = 10.0f;
    static constexpr float kMinPushY = -20.0f, kMaxPushY = 15.0f;
    static constexpr float kSpinFactor = 200.0f;
    static constexpr float kMaxSpin = 100.0f;

    eng::Handle<VehicleControl> vehicle;  // set by the car's creation step
    eng::UIEvent<> onDead;

    void Awake() override;
    void OnEnable() override;
    void RefreshData() override;
    void InitCrackSprite() override {}
    void CheckCrackBlock() override {}
    void OnCrackedEvent() override {}
    void Dead() override;
    void OnBrokenEvent() override;
    // Any hit to a caged car lets it out of its cage, short of a break as much as with one.
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override;
    // A caged car is held still: its parts take no push while the cage holds.
    void ISetVelocity(eng::Vec2 velocity) override;
    void ISetAngularForce(float angularVelocity) override;
    void IStartErosive(bool spreadAround) override;
    void ICreateVines() override;

    // What the car lays over itself through its first part.
    eng::Transform* LayCarOverlay(PrefabsSkillName id, eng::Transform* holder) { return LayOverlay(id, holder); }
    void ReturnCarOverlay(eng::Handle<eng::Transform>& overlay, bool toEffectHolder) { ReturnOverlay(overlay, toEffectHolder); }

private:
    bool Caged() const { return vehicle && vehicle.get()->isInCage; }
    void LeaveCageOnHit();
    eng::SpritePtr ownSprite_;
    eng::Handle<eng::Rigidbody2D> jointPartner_;
};

class Wheel : public CarPart {};

// The fuel tank: fire hurts it ten times over and it blows up when it breaks.
class GasTank : public CarPart, public IExplodeObj {
public:
    static constexpr float damageRadius = 4.0f;
    static constexpr float force = 37.0f;
    static constexpr int blocksAffectedCount = 7;
    static constexpr eng::Vec2 dameToBlock{20.0f, 30.0f};
    static constexpr float kFireDamageFactor = 10.0f;
    static constexpr float kMinPushDistance = 0.00001f;

    int canApplyForceLayer = -1;  // template data; -1 until the creation step fills it

    void InitInAwake() override;
    void IDamageByFire(float damage) override;
    void OnBrokenEvent() override;
    void IExplodePhysics() override;
    void IExplodeEffect() override;
};

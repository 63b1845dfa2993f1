#pragma once
// What the two piloted flyers share: the move stick flies them in any direction at full speed
// and turns them to face the way they fly, a hit on a part halts them for 0.2 s, the close
// button sends them up and away after a short engine show, and water shorts them out (they
// fall and spin until the close button takes them). Map clears take them away at once.
#include <string_view>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "frame/audio_enum.hpp"
#include "world/interfaces/i_impact_by_water.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/obj_base.hpp"

class AstroFlyerBase : public eng::Component, public IImpactByWater {
public:
    static constexpr float kHitPause = 0.2f;
    static constexpr float kClimbSpeed = 150;

    // Template values.
    float maxHandMoveDistance = 7;
    float handMoveSpeed = 8;
    float moveSpeed = 24;

    eng::Rigidbody2D* rb2 = nullptr;
    eng::Rigidbody2D* Up_BodyRb2 = nullptr;
    bool directionIsRight = true;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::ParticleSystem *fireLayer = nullptr, *fireLayerAdd = nullptr, *electricEffect = nullptr, *hitWaterEffect = nullptr;
    std::vector<eng::SpriteRenderer*> glow;
    float lastTimeGetDame = -3.4e38f;
    bool brokenByWater = false;
    bool leaving = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void IEnterWater(eng::Vec2 point) override;
    void IExitWater(eng::Vec2 point) override { (void)point; }
    virtual void SetUI();
    // The close button.
    void GoAway();
    // Called by its parts when one is hit.
    void GetDame();
    void MoveWithJoystick();
    // Leaves at once: the panel hidden, the display and the skills back, the camera free.
    void LeaveNow();

protected:
    virtual std::string_view Kind() const = 0;
    virtual audioEnum VoiceSound() const = 0;
    virtual bool VoiceStopsWhenBroken() const = 0;
    virtual void AttackWithJoystick() = 0;
    // Called when the flyer stops attacking for good (short circuit, departure, leaving).
    virtual void StopAttackForGood() {}
    // Called once as it leaves the scene: whatever it holds goes back.
    virtual void ReleaseHeld() {}
    void BreakByWater();
    static eng::Vec2 Unit(eng::Vec2 v);

private:
    eng::Routine Voice();
    eng::Routine Departure();
    void Cleanup();
    uint64_t clearListener_ = 0;
    bool subscribed_ = false;
    bool counted_ = false;
    bool cleaned_ = false;
};

// A body part of a flyer: hits reach the flyer; it never burns, melts, dies or teleports.
class AstroToiletPartBase : public ObjBase, public ITeleportable {
public:
    static constexpr float kContactEvery = 1.5f;
    eng::Handle<AstroFlyerBase> AstroToilet;
    float lastTimeCreateBloodEffect = -3.4e38f;
    float lastTimeCollision = -3.4e38f;

    void IDamageByFire(float damage) override;
    void IStartBurn() override {}
    void IStartMelt(float duration, float delay) override {
        (void)duration;
        (void)delay;
    }
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void Dead() override {}
    void ITeleport(eng::Vec2 exitPoint) override { (void)exitPoint; }
    void BloodEffect();
    void CreateCollisionEffect(eng::Vec2 point);
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};

class AstroDuchessPartBase : public AstroToiletPartBase {};

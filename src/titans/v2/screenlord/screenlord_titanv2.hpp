#pragma once
// The screen-headed lord: a walker whose first arm draws a glowing sword that cuts while gun 1
// is held and whose second arm sends a disintegration pulse through an area every 1.5 s while
// gun 2 is held, unjointing and flinging what it covers. Hit, it shows sparks, not blood.
#include <limits>

#include "engine/physics/collider2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_base.hpp"

class ScreenlordTitanv2 : public Titanv2Base {
public:
    static constexpr const char* kKind = "ScreenlordTitanv2";
    static constexpr const char* kTemplatePath = "Object/ScreenlordTitanv2";

    void Awake() override;
    void OnDisable() override;
    void BloodEffect(eng::Vec2 pos) override;
    int greetingSparks() const { return greeting_; }

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    eng::Routine AppeartEffect();
    ITitanv2Weapon* sword1 = nullptr;
    ITitanv2Weapon* disintegrationGun = nullptr;
    eng::Handle<eng::Component> swordOwner_, gunOwner_;
    float lastSpark_ = std::numeric_limits<float>::lowest();
    int greeting_ = 0;
};

class ScreenlordTitanv2Sword : public eng::Component, public ITitanv2Weapon {
public:
    static constexpr float kHitGap = 0.02f, kEffectGap = 0.25f, kDamage = 50, kPush = 100;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    eng::Collider2D* blade() const { return cl2Attack; }
    float glowAlpha() const { return swordGlow ? swordGlow->color().a : 0; }

private:
    void SwordHitEffect(eng::Vec2 at);
    eng::SpriteRenderer* swordGlow = nullptr;
    eng::Collider2D* cl2Attack = nullptr;
    float lastTimeHit = std::numeric_limits<float>::lowest();
    float lastTimeHitEffect = std::numeric_limits<float>::lowest();
};

class ScreenLordTitanv2DisintegrationGun : public eng::Component, public ITitanv2Weapon {
public:
    static constexpr float kFirstWait = 0.4f, kPulseGap = 1.5f;
    static constexpr int kMaxColliders = 100;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    void OnDisable() override { StopAllRoutines(); }
    int pulses() const { return pulses_; }
    int lastTouched() const { return touched_; }
    // One pulse through the area, now.
    void Pulse();

private:
    eng::Routine DisintegrationAuto();
    eng::Collider2D* hitCl2 = nullptr;
    eng::ParticleSystem* disintegrationEffect = nullptr;
    int pulses_ = 0, touched_ = 0;
};

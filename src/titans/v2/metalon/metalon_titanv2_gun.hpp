#pragma once
// The robot's arm laser: a beam redrawn every frame from the arm along a ray, snapping to its
// first hit and then easing toward later ones, burning, pushing and damaging what it touches
// every third frame it hits something.
#include "engine/audio/audio_source.hpp"
#include "engine/render/line_renderer.hpp"
#include "titans/v2/titanv2_gun_base.hpp"

class ObjBase;

class MetalonTitanv2Gun : public Titanv2GunBase {
public:
    static constexpr float kStartOffset = 10;
    static constexpr float kLength = 150;
    static constexpr float kEndEaseRate = 50;
    static constexpr float kDamage = 50;
    static constexpr int kDamageEvery = 3;
    static constexpr float kPush = -170;  // along the line node's up axis: 170 along the beam

    void Awake() override;
    // No wind-up: the beam shows from this frame on.
    void StartAttack() override;
    void StopAttack() override;

    eng::LineRenderer* laserLine() const { return laserLine_.get(); }
    int hitCounter() const { return hitCounter_; }

private:
    eng::Routine UpdateLaserPos();
    void ShowBeam(bool on);

    eng::Handle<eng::AudioSource> fireAudio_, laserHitAudio_;
    eng::Handle<eng::ParticleSystem> fireInBulletSpawnVfx_;
    eng::Handle<eng::LineRenderer> laserLine_;
    eng::Handle<eng::Transform> startLaser_, endLaser_;
    eng::Handle<ObjBase> lastHit_;
    int hitCounter_ = 0;
};

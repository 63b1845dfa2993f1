/*
 * The titan class finds two drill components among its descendants and drives them through
 * StartAttack and StopAttack. Each drill keeps its own sound slots, flames, trails and hit timing,
 * so one arm can run while the other rests.
 */
#pragma once
// The berserker: a walking titan with a toothed jaw for a helm and a burning drill on each
// arm; a running drill sets on fire and hurls away whatever enters it.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_base.hpp"

class TRexBerserkerXv2Drill : public eng::Component, public ITitanv2Weapon {
public:
    // Audio sources per drill, its own included; slots() is 0 when the drill has no clip to play.
    static constexpr int kSlots = 4;
    // Seconds for one full turn, then the least time in seconds between two hits of the same
    // drill.
    static constexpr float kSpinTime = 0.18f, kDameGap = 0.05f, kDame = 20, kPush = 800;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    // StopAttack does not undo this: the flames burn on between attacks.
    void TurnOnFire();
    void TurnOnTrail();
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    bool active() const { return isActive; }
    int slots() const { return static_cast<int>(drillSound.size()); }
    int hits() const { return hits_; }

private:
    void InitDrillSource();
    void TurnOnDrillActiveSound();
    void TurnOffDrillActiveSound();
    void TurnOffTrail();

    std::vector<eng::Handle<eng::ParticleSystem>> fireVfx;
    std::vector<eng::Handle<eng::Transform>> trail;
    std::vector<eng::Handle<eng::AudioSource>> drillSound;
    bool isActive = false;
    // Far in the past, so kDameGap never holds back the first hit.
    float lastTimeDame = -1e30f;
    int hits_ = 0;
};

class TRexBerserkerXTitanV2 : public Titanv2Base {
public:
    static constexpr const char* kKind = "TRexBerserkerXv2";
    static constexpr const char* kTemplatePath = "Object/TRexBerserkerXv2";
    void Awake() override;

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    eng::Handle<TRexBerserkerXv2Drill> drill1, drill2;
    eng::Handle<eng::ParticleSystem> appearVfx;
};

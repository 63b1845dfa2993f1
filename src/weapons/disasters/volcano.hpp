#pragma once
// The volcano: rises out of the ground at the touched x, blows the blocks over its crater up
// and alight, spits burning lava blocks for seven seconds and sinks back. One routine owns the
// whole sequence; the mountain is a kinematic body on "axis" moved by tweens, so it shoves
// what stands in its way as it rises.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"

class Volcano : public eng::Component {
public:
    static constexpr float kHiddenDepth = 30;
    static constexpr float kRiseMinY = -2, kRiseMaxY = 8;
    // The rise lasts the axis's world y plus this (2 s for a volcano placed at y = 0).
    static constexpr float kRiseDurationOffset = 32;
    static constexpr float kWaitAfterRise = 1.5f;
    static constexpr float kBuildUpSeconds = 2.85f;
    static constexpr float kEruptionSeconds = 7;
    static constexpr float kLavaInterval = 0.4f;
    static constexpr float kLavaSpeed = 30;
    static constexpr float kLavaSpin = 400;
    static constexpr float kSinkDepth = 44, kSinkSeconds = 4, kSinkDelay = 3;
    static constexpr float kShakeSeconds = 17, kEndShakeSeconds = 4;
    static constexpr float kBlowUpAbove = 5, kBlowUpRadius = 10, kBlowUpDamage = 35;

    enum class Phase { Idle, Rising, Erupting, Sinking };

    static inline int startEruptionsDameLayer = -1;
    static inline int volcalnoIndex = 0;

    eng::Handle<eng::Transform> axis, spawnPosLavaBlock;
    eng::Handle<eng::Rigidbody2D> rb2;
    eng::Handle<eng::ParticleSystem> EruptionsEffect, spawnEffect, LavaBoiling;

    void Awake() override;
    void OnDisable() override;

    // Starts the sequence; called once per take by the manager.
    void CallAEruptions();
    // The blow-up over the crater; returns how many blocks it found.
    int BlowUpAbouveObj();

    Phase phase() const { return phase_; }
    int lavaThisEruption() const { return lavaCount_; }

private:
    eng::Routine CallAEruptionsAuto();
    void SpawnLava();
    eng::Vec2 Mouth() const;

    eng::RoutineHandle eruption_;
    bool risen_ = false;
    Phase phase_ = Phase::Idle;
    int lavaCount_ = 0;
};

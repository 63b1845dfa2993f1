#pragma once
// A gravity beam at one x: four times in a row the area under it is lifted (its blocks shaken
// loose and set spinning), then a power orb drops down the beam and smashes everything down,
// breaking the ground. After the fourth smash the weapon leaves.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"

class GravityWeapon : public eng::Component {
public:
    static constexpr int kCycles = 4;
    static constexpr float kLiftSeconds = 3.0f;
    static constexpr float kOrbFallSeconds = 0.65f;
    static constexpr float kAfterOrbWait = 0.5f;
    static constexpr float kSmashSeconds = 0.15f;
    static constexpr float kRestSeconds = 3.0f;
    static constexpr float kBeamAboveTop = 10.0f;
    static constexpr float kBeamBelow = 20.0f;
    static constexpr float kHoleAbove = 3.0f;
    static constexpr float kHoleMin = 8.0f;
    static constexpr float kHoleMax = 10.0f;
    static constexpr float kDirtSpread = 2.0f;
    static constexpr float kSpin = 70.0f;

    static inline int pullableLayer = -1;

    eng::Handle<eng::Transform> pull, smash;
    eng::Handle<eng::LineRenderer> laserEffect;
    eng::Handle<eng::ParticleSystem> sourceEffect, powerEffect;
    // Template: the lift area's box.
    eng::Vec2 size{9, 34};
    bool inRenovationProcess = false;
    // Cycles begun in the current run (what the tests and the report read).
    int cyclesStarted = 0;
    int smashes = 0;

    void Awake() override;
    void OnDisable() override;

    void RenovationProcess(eng::Vec2 point);
    void StopProcess();
    // Loosens the blocks of the lift area. Returns how many blocks it touched.
    int RemoveLinkOfBuildingInPullArea();

private:
    eng::Routine RenovationProcessAuto(eng::Vec2 point);
    eng::Routine StompDownAuto();
    void Impact(eng::Vec2 smashPoint);
    eng::Vec2 beamTop_{};
};

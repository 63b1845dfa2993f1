#pragma once
// What the flying and driving attackers share: the view edges they enter from, the entry point
// on a dragged line, the ground following of the trucks and the tank, their wheel spin and
// fades, the tank's turret limits and the artillery's ballistic aim. One copy of each.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/easing.hpp"

// The camera view at its original size around where the camera is now.
struct ViewEdges {
    eng::Vec2 left{}, right{}, top{};
    float bottomY() const { return 2 * left.y - top.y; }
    // The rig's edges; a view of 60 by 34 around the origin when there is no rig (tests).
    static ViewEdges Current();
};

class EdgeEntry {
public:
    // A side crossing this far beyond the view's corner is re-taken on a side edge.
    static constexpr float kSideSlack = 1.0f;
    // A dragged point is nudged by up to this much while the line through it has no crossing.
    static constexpr float kNudge = 0.2f;
    static constexpr int kMaxNudges = 64;
    // Entries are kept within this much above the view's top and below its bottom: a near
    // vertical line meets a side edge far away, and the attacker would need minutes to arrive.
    static constexpr float kBandMargin = 15.0f;

    // Where an attacker flying along the line a -> b enters the view: the top edge for a dive,
    // else the side it comes from. `a` keeps the nudges it needed. Always finite.
    static eng::Vec2 SpawnPosAtEdgeOfScreen(eng::Vec2& a, eng::Vec2 b, const ViewEdges& edges);
    static float ClampToBand(float y, const ViewEdges& edges);
};

// The ground rule of the trucks and the tank: sample the ground every tenth of a second, take a
// new height only when it differs by more than one unit, ease toward it.
struct GroundFollower {
    static constexpr float kSampleEvery = 0.1f;
    static constexpr float kMinChange = 1.0f;
    float easePerSecond = 20;
    float lastTimeUpdatePos = -3.4e38f;
    float moveToYPos = 0;

    void Reset(float y) {
        lastTimeUpdatePos = -3.4e38f;
        moveToYPos = y;
    }
    // Moves t's y; x is left alone and z is zero.
    void Step(eng::Transform* t, float now, float dt, const std::function<float(float)>& groundAt);
};

class VehicleMotion {
public:
    // Endless wheel spin: -360 degrees (clockwise) or +360 about z every `period` seconds.
    static void StartWheels(const std::vector<eng::Transform*>& wheels, bool clockwise, float period);
    static void StopWheels(const std::vector<eng::Transform*>& wheels);
    // Every sprite from `from` to `to` alpha; onFirstDone runs once, when the first fade ends.
    static void Fade(const std::vector<eng::SpriteRenderer*>& sprites, float from, float to, float seconds,
                     eng::Ease ease, std::function<void()> onFirstDone = {});
    static void KillFades(const std::vector<eng::SpriteRenderer*>& sprites);
    // Faces right with scale (1, 1, 1) or left with (-1, 1, 1), flipping only when needed.
    static void Face(eng::Transform* t, bool right);
    static bool FacesRight(const eng::Transform* t) { return t->localScale().x > 0; }
    // A mirrored vehicle draws its children mirrored: the local turn that makes a part point
    // along `visualAngle` on screen, and the direction a part points on screen.
    static float LocalAngleFor(float visualAngle, bool mirrored) { return mirrored ? 180 - visualAngle : visualAngle; }
    static eng::Vec2 VisualRight(const eng::Transform* t);
    // Every sprite renderer under root, the inactive ones too.
    static std::vector<eng::SpriteRenderer*> Sprites(eng::Transform* root);
    static std::vector<eng::Transform*> Children(eng::Transform* root, const char* holderName);
};

class TurretAim {
public:
    static constexpr float kMaxUpFacingRight = 50;
    static constexpr float kLeftBandLow = 100;
    static constexpr float kLeftBandHigh = 315;
    // The world angle (degrees) of the turret aimed along d, limited as the tank's mount allows.
    static float TankAngle(eng::Vec2 d, bool facingRight);
};

class Ballistic {
public:
    // The launch velocity that carries a body (gravity scale 1, no drag) from p to target in
    // |target - p| / throwSpeed seconds; nothing when the flight time is zero.
    static std::optional<eng::Vec2> LaunchVelocity(eng::Vec2 p, eng::Vec2 target, float throwSpeed, eng::Vec2 gravity);
};

// Angles in degrees.
float AngleOf(eng::Vec2 d);
float MoveTowardsAngle(float current, float target, float maxDelta);

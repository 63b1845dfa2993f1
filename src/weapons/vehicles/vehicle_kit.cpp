/*
 * Holds the geometry and tween helpers that the vehicles call; apart from GroundFollower, which
 * remembers its last sample and target height, nothing here keeps state between calls. An entering
 * attacker takes ViewEdges::Current and passes it to EdgeEntry, which picks an edge, nudges the
 * line until it crosses that edge and clamps the height. The tween helpers kill the running tween
 * of a part before they start a new one, so repeated calls do not stack.
 */
#include "weapons/vehicles/vehicle_kit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

ViewEdges ViewEdges::Current() {
    ViewEdges e;
    if (CameraShake* rig = CameraShake::instance()) {
        e.left = rig->GetLeftPosButOriginalSize();
        e.right = rig->GetRightPosButOriginalSize();
        e.top = rig->GetTopPosInOriginalSize();
        // A rig whose camera is not there yet reports a view of no size.
        if (e.right.x - e.left.x > 1e-3f) return e;
    }
    e.left = {-30, 0};
    e.right = {30, 0};
    e.top = {0, 17};
    return e;
}

namespace {
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Moves the caller's own point, so the nudged line is the one the attacker goes on to use. If 64
// nudges bring no finite crossing, the point itself is returned.
template <class F>
Vec2 TryUntilFinite(Vec2& a, F crossing) {
    Vec2 p = crossing(a);
    for (int i = 0; i < EdgeEntry::kMaxNudges && !Finite(p); ++i) {
        a.x += Random::Range(-EdgeEntry::kNudge, EdgeEntry::kNudge);
        a.y += Random::Range(-EdgeEntry::kNudge, EdgeEntry::kNudge);
        p = crossing(a);
    }
    return Finite(p) ? p : a;
}
}  // namespace

float EdgeEntry::ClampToBand(float y, const ViewEdges& e) {
    return std::clamp(y, e.bottomY() - kBandMargin, e.top.y + kBandMargin);
}

// With the fallback view, a drag from (0, 10) to (10, 0) enters at the top, at (-7, 17). The
// flatter drag from (0, 1) to (10, 0) would meet the top at x -160, so it is taken again on the
// left edge, at (-30, 4).
Vec2 EdgeEntry::SpawnPosAtEdgeOfScreen(Vec2& a, Vec2 b, const ViewEdges& e) {
    // A perfectly vertical line has no crossing with a side edge; the nudge gives it one.
    auto atX = [&](float x) {
        return [&, x](Vec2 from) {
            if (std::fabs(from.x - b.x) < 1e-6f) return Vec2{NAN, NAN};
            return TolveFunction::GetSpawnPosBaseXPos(from, b, x);
        };
    };
    auto atTop = [&](Vec2 from) { return TolveFunction::GetSpawnPosBaseYPos(from, b, e.top.y); };
    Vec2 p;
    if (a.y > b.y)
        p = TryUntilFinite(a, atTop);
    else
        p = TryUntilFinite(a, atX(a.x < b.x ? e.left.x : e.right.x));
    if (p.x < e.left.x - kSideSlack || p.x > e.right.x + kSideSlack)
        p = TryUntilFinite(a, atX(b.x > a.x ? e.left.x : e.right.x));
    p.y = ClampToBand(p.y, e);
    return p;
}

// The first step after a Reset samples at once, because the stored time is hugely negative. At 20
// per second a frame of 0.016 seconds closes 32 percent of the gap; the clamp to 1 keeps a long
// frame from overshooting.
void GroundFollower::Step(Transform* t, float now, float dt, const std::function<float(float)>& groundAt) {
    Vec3 p = t->position();
    if (now > lastTimeUpdatePos + kSampleEvery) {
        lastTimeUpdatePos = now;
        const float g = groundAt ? groundAt(p.x) : p.y;
        if (std::fabs(g - moveToYPos) > kMinChange) moveToYPos = g;
    }
    p.y += (moveToYPos - p.y) * std::clamp(dt * easePerSecond, 0.0f, 1.0f);
    p.z = 0;
    t->setPosition(p);
}

void VehicleMotion::StartWheels(const std::vector<Transform*>& wheels, bool clockwise, float period) {
    for (Transform* w : wheels) {
        Tweens::Kill(w, false);
        w->setLocalRotation(Quat::identity());
        DOLocalRotate(w, {0, 0, clockwise ? -360.0f : 360.0f}, period, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    }
}

void VehicleMotion::StopWheels(const std::vector<Transform*>& wheels) {
    for (Transform* w : wheels) Tweens::Kill(w, false);
}

// Sets the starting alpha at once, before the first tween update. Only the first sprite carries
// the callback, so it cannot run once per sprite.
void VehicleMotion::Fade(const std::vector<SpriteRenderer*>& sprites, float from, float to, float seconds, Ease ease,
                         std::function<void()> onFirstDone) {
    bool first = true;
    for (SpriteRenderer* s : sprites) {
        Tweens::Kill(s, false);
        Color c = s->color();
        c.a = from;
        s->setColor(c);
        Tween tw = DOFade(s, to, seconds).SetEase(ease);
        if (first && onFirstDone) tw.OnComplete(onFirstDone);
        first = false;
    }
    // Nothing to fade: the end comes at once.
    if (sprites.empty() && onFirstDone) onFirstDone();
}

void VehicleMotion::KillFades(const std::vector<SpriteRenderer*>& sprites) {
    for (SpriteRenderer* s : sprites) Tweens::Kill(s, false);
}

void VehicleMotion::Face(Transform* t, bool right) {
    const Vec3 s = t->localScale();
    if (right && s.x < 0) t->setLocalScale({1, 1, 1});
    if (!right && s.x > 0) t->setLocalScale({-1, 1, 1});
}

// Goes through the whole matrix because a mirroring parent scale does not show in the rotation
// alone.
Vec2 VehicleMotion::VisualRight(const Transform* t) {
    const Vec3 r = t->localToWorld().MultiplyVector({1, 0, 0});
    const Vec2 d{r.x, r.y};
    const float len = d.magnitude();
    return len > 1e-6f ? d * (1.0f / len) : Vec2{1, 0};
}

std::vector<SpriteRenderer*> VehicleMotion::Sprites(Transform* root) {
    return root->gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
}

std::vector<Transform*> VehicleMotion::Children(Transform* root, const char* holderName) {
    std::vector<Transform*> out;
    if (Transform* h = TolveFunction::FindFirstChildWithName(root, holderName))
        for (Transform* c : h->children()) out.push_back(c);
    return out;
}

float AngleOf(Vec2 d) {
    if (d.magnitude() <= 0.00001f) return 0;
    return std::atan2(d.y, d.x) * kRad2Deg;
}

// Turns the short way round: from 350 to 10 the difference -340 becomes 20, and a step of 5 gives
// 355. The result is not wrapped, so a step of 30 gives 370.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    if (std::fabs(delta) <= maxDelta) return current + delta;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

// Facing right, straight up (90) is cut to 50, with no lower limit. Facing left, 180 is added for
// the mirrored drawing: straight up becomes 270, falls between 100 and 315 and is set to 315.
float TurretAim::TankAngle(Vec2 d, bool facingRight) {
    float angle = AngleOf(d);
    if (facingRight) return std::min(angle, kMaxUpFacingRight);
    angle += 180;
    if (angle > kLeftBandLow && angle < kLeftBandHigh) angle = kLeftBandHigh;
    return angle;
}

// For a target 30 units away on the level at speed 15 the flight takes 2 seconds; with gravity
// 9.81 the launch velocity is (15, 9.81), whose rise is used up exactly on arrival. The negated
// test also turns away a time that is not a number.
std::optional<Vec2> Ballistic::LaunchVelocity(Vec2 p, Vec2 target, float throwSpeed, Vec2 gravity) {
    const Vec2 d = target - p;
    const float t = d.magnitude() / throwSpeed;
    if (!(t > 1e-5f)) return std::nullopt;
    return Vec2{d.x / t, d.y / t + t * std::fabs(gravity.y) / 2};
}

/*
 * Runs a titan from its drop to its removal. Awake wires up the body, SetUI takes the screen, and
 * SetUpInAppeart starts the landing wait and the voice loop. From then on Update turns the two
 * sticks into a sideways push, arm rotations and gun hook calls, while the body parts report foot
 * contacts, hits and teleports. Leaving by the close button, by a map change or by a form change
 * ends in OnDestroy, which settles the screen and the statistics.
 */
#include "titans/v2/titanv2_base.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "titans/v2/titanv2_part_base.hpp"
#include "weapons/titan_stats.hpp"

using eng::Quat;
using eng::Vec2;
using eng::Vec3;

namespace {
// Null when the child is missing or has no constant force; SetFeetForceY tests for that on each
// use.
eng::ConstantForce2D* ForceOf(eng::Transform* root, const char* child) {
    eng::Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    return t ? t->gameObject()->GetComponent<eng::ConstantForce2D>() : nullptr;
}
}  // namespace

void Titanv2Base::Awake() {
    for (Titanv2PartBase* part : GetComponentsInChildren<Titanv2PartBase>(true)) part->titanv2BaseControl = this;
    Up_Arm1_Axis = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm1_Axis");
    Up_Arm2_Axis = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm2_Axis");
    headRb2_ = GetComponent<eng::Rigidbody2D>();
    headCf2_ = GetComponent<eng::ConstantForce2D>();
    foot1Cf2_ = ForceOf(transform(), "Foot1");
    foot2Cf2_ = ForceOf(transform(), "Foot2");
    if (!headRb2_) eng::Log::Warning(kind + ": the titan's root has no body; it cannot be steered");
    // Reset, home and another map take the titan away with the city it stood in.
    eng::Handle<Titanv2Base> self(this);
    // The callback holds a handle and not a bare pointer, so if it runs after the titan is gone it
    // finds null and does nothing.
    Titanv2Controls::OnMapCleared(this, [self] {
        if (Titanv2Base* t = self.get()) t->OnMapCleared();
    });
}

void Titanv2Base::OnMapCleared() {
    Titanv2Controls::ReleaseControl(this);
    // A second clear event may arrive while the titan is already waiting to be destroyed; the test
    // keeps it from being destroyed twice.
    if (!gameObject()->isDestroyPending()) eng::Destroy(gameObject());
}

void Titanv2Base::Start() {
    // Counted here, not at creation: a creator that hands a titan on clears countAsDrop first.
    counted_ = true;
    // The flag skips the drop but not the later departure. A titan that changes form once thus
    // gives one drop, from the first form, and one departure, from the second.
    if (countAsDrop) TitanStats::RecordDropped(kind);
}

void Titanv2Base::OnDestroy() {
    // A form change hands the screen on to its rig; otherwise this titan's going gives it back.
    if (handedOn_) Titanv2Controls::Unbind(this);
    else Titanv2Controls::ReleaseControl(this);
    // A form change hands the same titan on: only a titan that really goes is counted gone.
    if (counted_ && !handedOn_) TitanStats::RecordGone(kind);
}

// A titan that is not the pilot reads (0, 0) from both sticks unless they are held by script, so
// losing control stops its push, eases its arms back and ends its gun.
void Titanv2Base::Update() {
    MoveByJoystick(Titanv2Controls::MoveStick(this));
    AttackByJoystick(Titanv2Controls::AttackStick(this), eng::Time::deltaTime());
}

void Titanv2Base::MoveByJoystick(Vec2 dir) {
    // Just the sign of x counts: 0.1 pushes as hard as 1. A walk is recorded when the stick leaves
    // zero, so flipping straight from left to right is not a new one.
    const float s = dir.x == 0 ? 0.0f : (dir.x > 0 ? 1.0f : -1.0f);
    if (s != 0 && lastMoveSign_ == 0) TitanStats::RecordWalkStart();
    lastMoveSign_ = s;
    if (eng::ConstantForce2D* cf = headCf2_.get()) cf->relativeForce = {s * moveForce, cf->relativeForce.y};
}

Quat Titanv2Base::Interpolate(Quat a, Quat b, float t) {
    // Callers pass dt * armRotateSpeed: a 1/60 s frame covers about 0.107 of the remaining way.
    // From about 0.156 s on, the clamp makes the arm land on its target instead of overshooting.
    t = eng::Mathf::Clamp01(t);
    // The shorter way round, as a blend of unit rotations does.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so a negative dot product can be answered by flipping the
    // sign of b's weight.
    const float sb = dot < 0 ? -t : t;
    Quat q{a.x * (1 - t) + b.x * sb, a.y * (1 - t) + b.y * sb, a.z * (1 - t) + b.z * sb, a.w * (1 - t) + b.w * sb};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len < 1e-8f) return b;
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

void Titanv2Base::EaseBack(eng::Transform* arm, float dt) {
    if (arm) arm->setLocalRotation(Interpolate(arm->localRotation(), Quat::identity(), dt * armRotateSpeed));
}

void Titanv2Base::AttackByJoystick(Vec2 dir, float dt) {
    eng::Transform* a1 = Up_Arm1_Axis.get();
    eng::Transform* a2 = Up_Arm2_Axis.get();
    if (dir.x == 0 && dir.y == 0) {
        EaseBack(a1, dt);
        EaseBack(a2, dt);
        UpdateGunStatus(dir.x);
        return;
    }
    if (dir.y > kArmFreezeY) return;
    // The angle is measured from +x but the arm rests pointing down, hence the 90. Stick (1, 0)
    // gives 90, arm out to the right; (-1, 0) gives 270, arm out to the left.
    const Quat target = Quat::Euler(0, 0, std::atan2(dir.y, dir.x) * eng::kRad2Deg + 90);
    // With x exactly 0 and y not, or with that side's arm missing, neither branch runs: the arms
    // and the gun state stay as they were.
    if (dir.x < 0 && a1) {
        a1->setLocalRotation(Interpolate(a1->localRotation(), target, dt * armRotateSpeed));
        EaseBack(a2, dt);
        UpdateGunStatus(dir.x);
    } else if (dir.x > 0 && a2) {
        a2->setLocalRotation(Interpolate(a2->localRotation(), target, dt * armRotateSpeed));
        EaseBack(a1, dt);
        UpdateGunStatus(dir.x);
    }
}

void Titanv2Base::UpdateGunStatus(float x) {
    const int next = x < 0 ? 1 : (x > 0 ? 2 : 0);
    // The hooks fire once per change, not once per frame. On a swing from left to right the old
    // gun ends before the new one starts, and a hook that reads gunState() already sees the new
    // state.
    if (next == gunState_) return;
    const int old = gunState_;
    gunState_ = next;
    if (old == 1) EndGun1();
    if (old == 2) EndGun2();
    if (next == 1) StartGun1();
    if (next == 2) StartGun2();
}

void Titanv2Base::SetUI() {
    Titanv2Controls::TakeControl(this);
    Titanv2Controls::OnOffControlButtons(true, true, false, false, true);
    eng::Handle<Titanv2Base> self(this);
    Titanv2Controls::BindClose(this, [self] {
        if (Titanv2Base* t = self.get()) t->GoAway();
    });
}

void Titanv2Base::SetUpInAppeart() {
    StartRoutine(WaitForFootTouchSomethingInStart());
    StartRoutine(PlayTitanVoiceAuto());
}

void Titanv2Base::SetFeetForceY(float y) {
    for (eng::ConstantForce2D* cf : {foot1Cf2_.get(), foot2Cf2_.get()})
        if (cf) cf->force = {cf->force.x, y};
}

void Titanv2Base::AddFootCollision(int delta) {
    const int before = totalFootCollision_;
    // Contacts are counted because both feet can touch at once. Going 0, 1, 2, 1, 0 sets the
    // ground force at the first 1 and the falling force at the last 0; the steps between change no
    // force. An end without a begin stops at 0.
    totalFootCollision_ = std::max(0, totalFootCollision_ + delta);
    if (totalFootCollision_ == before) return;
    lastTotalFootCollision_ = before;
    if (totalFootCollision_ > before) {
        if (totalFootCollision_ == 1) {
            SetFeetForceY(footForceOnGround);
            FootBeginStartGround();
        }
    } else if (totalFootCollision_ == 0) {
        SetFeetForceY(footForceOnFalling);
    }
}

eng::Routine Titanv2Base::WaitForFootTouchSomethingInStart() {
    SetFeetForceY(footForceOnFalling);
    while (totalFootCollision_ == 0) {
        maxTimeShowUIControlInStart -= kLandingPoll;
        // Running out of time counts as landing too, so a titan that touches nothing still gets
        // its panel and camera after about 4 s.
        if (maxTimeShowUIControlInStart <= 0) break;
        co_await eng::Wait(kLandingPoll);
    }
    Titanv2Controls::ShowPanel();
    Titanv2Controls::CameraFollow(transform());
    landed_ = true;
    TitanStats::RecordLanded();
    FootTouchGroundFirstTime();
}

eng::Routine Titanv2Base::PlayTitanVoiceAuto() {
    co_await eng::Wait(kVoiceFirstDelay);
    for (;;) {
        TitanVoice();
        co_await eng::Wait(eng::Random::Range(kVoiceMinGap, kVoiceMaxGap));
    }
}

void Titanv2Base::BloodEffect(Vec2 pos) {
    // The gap is drawn afresh for each hit, so a hit 0.4 s after the last blood has about a 40%
    // chance to show, and one after more than 1 s is sure to pass.
    const float gap = eng::Random::Range(0.0f, 1.0f);
    const float now = eng::Time::time();
    if (now - lastTimeCreateBloodEffect_ < gap) return;
    lastTimeCreateBloodEffect_ = now;
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::SpeakerManBlood, pos);
}

void Titanv2Base::Teleport(Vec2 pos) {
    const float now = eng::Time::time();
    // Several parts can enter a gate together; the first moves the whole titan and the others'
    // calls within the gap are dropped.
    if (now - lastTimeTeleport_ < kTeleportGap) return;
    lastTimeTeleport_ = now;
    transform()->setPosition({pos.x, pos.y, 0});
}

void Titanv2Base::GoAway() {
    // Keeps a second press from recording another departure. OnDestroy releases control again
    // later, which by then has no screen to hand back.
    if (gone_) return;
    gone_ = true;
    Titanv2Controls::ReleaseControl(this);
    TitanStats::RecordLeft();
    eng::Destroy(gameObject());
}

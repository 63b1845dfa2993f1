/*
 * Runs a beam weapon as a timed routine over child objects that Awake finds by name.
 * RenovationProcess places the weapon and starts the run, which sets up the beam, plays the lift
 * and smash cycles in turn and then hands the object to the pool. Lift and smash are two child
 * fields that the cycle switches on and off, while the falling orb is a tween with its own clock.
 * StopProcess ends all of these and also runs on disable.
 */
#include "weapons/field/gravity_weapon.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/crater.hpp"
#include "weapons/field/pull_field.hpp"
#include "world/block_base.hpp"
#include "world/ground/ground_layer.hpp"

using namespace eng;

namespace {
void SetOn(const Handle<Transform>& t, bool on) {
    if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}
}  // namespace

void GravityWeapon::Awake() {
    // The mask is static: -1 means not looked up yet, so the first weapon to wake fills it and
    // later ones reuse it. The lift field and the block search share it, so both work on the same
    // layers.
    if (pullableLayer == -1) pullableLayer = TagAndLayer::GetPullableGravityWeaponLayers();
    Transform* root = transform();
    pull = TolveFunction::FindFirstChildWithName(root, "pull");
    smash = TolveFunction::FindFirstChildWithName(root, "smash");
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "LaserEffect"))
        laserEffect = t->gameObject()->GetComponent<LineRenderer>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "sourceEffect"))
        sourceEffect = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "powerEffect"))
        powerEffect = t->gameObject()->GetComponent<ParticleSystem>();
    if (pull)
        if (auto* f = pull->gameObject()->GetComponent<PullField2D>()) f->setColliderMask(pullableLayer);
    if (smash)
        if (auto* f = smash->gameObject()->GetComponent<PullField2D>())
            f->setColliderMask(TagAndLayer::GetSmashableGravityWeaponLayers());
}

void GravityWeapon::OnDisable() { StopProcess(); }

void GravityWeapon::StopProcess() {
    SetOn(pull, false);
    SetOn(smash, false);
    if (LineRenderer* l = laserEffect.get()) l->gameObject()->SetActive(false);
    for (ParticleSystem* ps : {sourceEffect.get(), powerEffect.get()})
        if (ps) ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // The orb's fall is a tween, not a routine, so StopAllRoutines alone would leave it running
    // towards its call to Impact.
    if (ParticleSystem* ps = powerEffect.get()) Tweens::Kill(ps->transform());
    inRenovationProcess = false;
    StopAllRoutines();
}

void GravityWeapon::RenovationProcess(Vec2 point) {
    // A call during a run ends that run first, otherwise two cycles would switch the same fields.
    // The position is set before the routine starts because the beam's foot and the smash point
    // are read from the transform.
    if (inRenovationProcess) StopProcess();
    cyclesStarted = 0;
    smashes = 0;
    transform()->setPosition({point.x, point.y, 0});
    StartRoutine(RenovationProcessAuto(point));
}

Routine GravityWeapon::RenovationProcessAuto(Vec2 point) {
    CameraShake* rig = CameraShake::instance();
    // Without a camera rig the top is taken 40 above the target, so the beam starts 50 above it
    // once kBeamAboveTop is added.
    const float top = rig ? rig->GetTopPosInOriginalSize().y : point.y + 40;
    beamTop_ = {point.x, top + kBeamAboveTop};
    const Vec3 me = transform()->position();
    if (LineRenderer* l = laserEffect.get()) {
        l->gameObject()->SetActive(true);
        l->setPositionCount(2);
        l->SetPosition(0, {beamTop_.x, beamTop_.y, 0});
        l->SetPosition(1, {me.x, me.y - kBeamBelow, 0});
    }
    if (ParticleSystem* ps = sourceEffect.get()) {
        ps->transform()->setPosition({beamTop_.x, beamTop_.y, 0});
        ps->Play();
    }
    inRenovationProcess = true;
    co_await StompDownAuto();
    inRenovationProcess = false;
    PoolMgr::Despawn(gameObject());
}

Routine GravityWeapon::StompDownAuto() {
    // One cycle waits 3 + 0.5 + 0.15 + 3 = 6.65 seconds, about 26.6 for all four. The orb starts
    // at 3 and falls for 0.65, so it lands at 3.65, just as the smash field goes off. Changing one
    // of these times alone breaks that match.
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        ++cyclesStarted;
        Transform* orb = powerEffect ? powerEffect->transform() : nullptr;
        if (orb) orb->setPosition({beamTop_.x, beamTop_.y, 0});
        RemoveLinkOfBuildingInPullArea();
        SetOn(pull, true);
        if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::GravityEffect, 0);
        co_await Wait(kLiftSeconds);

        const Vec3 me = transform()->position();
        GroundLayer* ground = GroundLayer::instance();
        const Vec2 smashPoint{me.x, ground ? ground->GetGroundYpos(me.x) : me.y};
        if (powerEffect) powerEffect->Play();
        if (orb) {
            // The handle makes the callback do nothing if the weapon is gone before the orb lands.
            Handle<GravityWeapon> self(this);
            DOMoveY(orb, smashPoint.y, kOrbFallSeconds).SetEase(Ease::InSine).OnComplete([self, smashPoint] {
                if (self) self->Impact(smashPoint);
            });
        } else {
            Impact(smashPoint);
        }
        co_await Wait(kAfterOrbWait);

        SetOn(pull, false);
        SetOn(smash, true);
        co_await Wait(kSmashSeconds);

        if (CameraShake* cam = CameraShake::instance()) cam->ShakeHard();
        SetOn(smash, false);
        if (PoolMgr* pools = PoolMgr::instance())
            for (int i = 0; i < 4; ++i)
                pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak3,
                                   smashPoint + Vec2{Random::Range(-kDirtSpread, kDirtSpread), Random::Range(-kDirtSpread, kDirtSpread)});
        co_await Wait(kRestSeconds);
    }
}

void GravityWeapon::Impact(Vec2 smashPoint) {
    ++smashes;
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::MediumExplosion, 0);
    if (powerEffect) powerEffect->Stop();
    Crater::Dig(smashPoint + Vec2{0, kHoleAbove}, Random::Range(kHoleMin, kHoleMax));
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::GroundBreak, smashPoint);
}

int GravityWeapon::RemoveLinkOfBuildingInPullArea() {
    if (!pull) return 0;
    const Vec3 c = pull->position();
    // Handles are gathered before anything is broken, because loosening one block may take it or a
    // later one in the list away. That is why each is tested again between steps.
    std::vector<Handle<BlockBase>> blocks;
    for (Collider2D* col : Physics2D::OverlapBoxAll({c.x, c.y}, size, 0, pullableLayer))
        if (BlockBase* b = col->gameObject()->GetComponent<BlockBase>()) blocks.emplace_back(b);
    int n = 0;
    for (auto& b : blocks) {
        if (!b) continue;
        ++n;
        // The integer range leaves out its upper end, so the odds are 5 in 6 here, 3 in 12 for the
        // block's own joint and 2 in 12 for those attached to it. The spin is 56 to 70 either way.
        if (Random::Range(0, 6) <= 4) b->dontCreatePartWhenBreak = true;
        if (Random::Range(0, 12) <= 2 && b) b->BreakThisFixedJoint();
        if (Random::Range(0, 12) < 2 && b) b->BreakFixedJointAttachToThis();
        if (!b) continue;
        const float spin = kSpin * Random::Range(0.8f, 1.0f);
        b->ISetAngularForce(Random::Range(0, 2) == 0 ? -spin : spin);
    }
    return n;
}

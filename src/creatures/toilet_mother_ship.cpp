#include "creatures/toilet_mother_ship.hpp"

#include <cmath>

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/field/teleport_gate.hpp"
#include "world/main_map.hpp"

using namespace eng;
using K = SummonedKit;

namespace {
constexpr const char* kKind = "ToiletMotherShip";

LineRenderer* LineOf(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<LineRenderer>() : nullptr;
}
void SetWidth(LineRenderer* l, float w) {
    if (!l) return;
    l->startWidth = l->endWidth = w;
}
void Show(LineRenderer* l, bool on) {
    if (l) l->gameObject()->SetActive(on);
}
Vec2 Unit(Vec2 d) {
    const float m = d.magnitude();
    return m > 1e-5f ? d / m : Vec2{};
}
bool IsGate(const RaycastHit2D& h, TeleportSuck** suck) {
    GameObject* go = h.collider->gameObject();
    *suck = go->GetComponent<TeleportSuck>();
    if (!*suck && go->CompareTag(TagAndLayer::teleportGateTag)) *suck = go->GetComponentInChildren<TeleportSuck>();
    if (*suck && !go->CompareTag(TagAndLayer::teleportGateTag) && !go->GetComponentInParent<TeleportGate>()) *suck = nullptr;
    if (*suck) return true;
    // A gate's port triggers carry its portal code; the gate itself carries the tag.
    return false;
}
}  // namespace

void ToiletMotherShip::Awake() {
    Transform* r = transform();
    auto find = [r](const char* n) { return TolveFunction::FindFirstChildWithName(r, n); };
    head = find("head");
    body1 = find("body1");
    body2 = find("body2");
    body3 = find("body3");
    engine = find("engine");
    gunCenterPos = find("gunCenterPos");
    headCenterPos = find("headCenterPos");
    mainGunAxis = find("mainGunAxis");
    headAxis = find("headAxis");
    gunLaser = LineOf(r, "gunLaser");
    eyeLaser = LineOf(r, "eyeLaser");
    gunLaserStartEffect = K::ParticlesOf(r, "gunLaserStartEffect");
    gunLaserEndEffect = K::ParticlesOf(r, "gunLaserEndEffect");
    eyeLaserStartEffect = K::ParticlesOf(r, "eyeLaserStartEffect");
    eyeLaserEndEffect = K::ParticlesOf(r, "eyeLaserEndEffect");
    if (laserHitLayer == -1) laserHitLayer = TagAndLayer::GetToiletLaserHitLayer();
    if (groundLayer == -1) groundLayer = K::LayerMaskOf(TagAndLayer::groundLayerMask);
    for (auto* part : gameObject()->GetComponentsInChildren<ToiletMotherShipPart>(true))
        part->toiletMotherShipControl = Handle<ToiletMotherShip>(this);
}

void ToiletMotherShip::OnEnable() {}

void ToiletMotherShip::OnDisable() {
    StopAllRoutines();
    ResetParts();
    lastGunHit = {};
    lastEyeHit = {};
    if (!timeline.empty()) CreatureStats::RecordGone(kKind);
    timeline.clear();
}

Vec2 ToiletMotherShip::GunOrigin() const { return gunLaser ? K::Pos2(gunLaser->transform()) : K::Pos2(transform()); }
Vec2 ToiletMotherShip::EyeOrigin() const { return eyeLaser ? K::Pos2(eyeLaser->transform()) : K::Pos2(transform()); }

// ---------------- entry, sequence, exit ----------------

void ToiletMotherShip::AttackThisPos(Vec2 p) {
    if (timeline.empty()) CreatureStats::RecordSpawned(kKind);
    timeline.clear();
    timeline.push_back("enter");
    attackPos = p;
    if (engine) engine->setLocalRotation(Quat::Euler(0, 0, -14));
    moveFromLeft = SetStartPos();
    lookRight = moveFromLeft;
    SetScale(moveFromLeft);
    const Vec2 firing = GetMovePos(p, moveFromLeft);
    Handle<ToiletMotherShip> self(this);
    DOMove(transform(), {firing.x, firing.y, 0}, moveSpeed).SetSpeedBased().SetEase(Ease::InOutSine).OnComplete([self, p] {
        if (!self) return;
        if (self->engine) DOLocalRotate(self->engine, {0, 0, 0}, 0.85f).SetEase(Ease::InOutSine).SetDelay(0.2f);
        self->StartRoutine(self->StartAttackProcess(p, self->moveFromLeft));
    });
}

bool ToiletMotherShip::SetStartPos() {
    const bool fromLeft = TolveFunction::TrueOrFasle();
    const float x = fromLeft ? K::ViewLeft().x - 10 : K::ViewRight().x + 10;
    const float y = K::ViewTop().y + Random::Range(-30.0f, -20.0f);
    transform()->setPosition({x, y, 0});
    return fromLeft;
}

void ToiletMotherShip::SetScale(bool fromLeft) { transform()->setLocalScale({fromLeft ? 1.0f : -1.0f, 1, 1}); }

Vec2 ToiletMotherShip::GetMovePos(Vec2 p, bool fromLeft) const {
    const float dx = fromLeft ? Random::Range(-45.0f, -30.0f) : Random::Range(30.0f, 45.0f);
    return {p.x + dx, transform()->position().y};
}

float ToiletMotherShip::GetBodyRotate(Vec2 p) const { return head && p.y > head->position().y ? 10.0f : -10.0f; }

Vec2 ToiletMotherShip::GetLasreEyePosInFuture(float angle) {
    for (Transform* b : {body1, body2, body3})
        if (b) b->setLocalRotation(Quat::Euler(0, 0, angle));
    const Vec2 eye = EyeOrigin();
    for (Transform* b : {body1, body2, body3})
        if (b) b->setLocalRotation(Quat::identity());
    return eye;
}

void ToiletMotherShip::ShakeHead(float duration) {
    if (headAxis) DOShakeRotation(headAxis, duration, Vec3{0, 0, 50}, 50, 90, true).SetEase(Ease::Linear);
}

// The aims are worked out with the body already at its tilt, so the turns and the tilt, run
// together, end with each beam on its point (whichever way the ship is mirrored).
void ToiletMotherShip::RotateGun(Vec2 p, bool right) {
    (void)right;
    if (!mainGunAxis) return;
    const float a = K::LocalAimAngle(mainGunAxis, p);
    DOLocalRotate(mainGunAxis, {0, 0, a}, 0.2f).SetEase(Ease::InSine);
}

void ToiletMotherShip::RotateHeadToStartAttack(Vec2 p, Vec2 futureEye, bool right) {
    (void)right;
    if (!headAxis) return;
    const Vec2 target = p + (futureEye - GunOrigin());
    const float a = K::LocalAimAngle(headAxis, target);
    DOLocalRotate(headAxis, {0, 0, a}, 0.2f).SetEase(Ease::InSine);
}

Routine ToiletMotherShip::StartAttackProcess(Vec2 p, bool fromLeft) {
    lookRight = fromLeft;
    timeline.push_back("shake");
    ShakeHead(2);
    co_await Wait(2.3f);

    timeline.push_back("aim");
    Tweens::Kill(headAxis);
    if (headAxis) headAxis->setLocalRotation(Quat::identity());
    const float tilt = GetBodyRotate(p);
    const Vec2 futureEye = GetLasreEyePosInFuture(tilt);
    const Vec2 gunNow = GunOrigin();
    for (Transform* b : {body1, body2, body3})
        if (b) b->setLocalRotation(Quat::Euler(0, 0, tilt));
    RotateGun(p, lookRight);
    if (headAxis) {
        const float a = K::LocalAimAngle(headAxis, p + (futureEye - gunNow));
        DOLocalRotate(headAxis, {0, 0, a}, 0.2f).SetEase(Ease::InSine);
    }
    for (Transform* b : {body1, body2, body3})
        if (b) {
            b->setLocalRotation(Quat::identity());
            DOLocalRotate(b, {0, 0, tilt}, 0.2f);
        }
    co_await Wait(0.4f);

    timeline.push_back("strike");
    K::Play(audioEnum::ToiletShootLaser);
    const Vec2 eyeAim = p + (EyeOrigin() - GunOrigin());
    LaserGunMoveToAttackPos(p, 0.1f);
    LaserEyeMoveToAttackPos(eyeAim, 0.1f);
    co_await Wait(0.1f);

    timeline.push_back("burn");
    co_await LaserAttackAuto(lookRight, p);
    co_await Wait(0.2f);
    timeline.push_back("sweep");
    co_await DragLaserForward(lookRight);
    timeline.push_back("fade");
    co_await FadeLaser();
    co_await Wait(0.2f);
    timeline.push_back("rest");
    RotatePartsToStartPos(0.5f);
    co_await Wait(0.8f);
    timeline.push_back("leave");
    ShakeHead(5);
    FlyAway(moveFromLeft);
}

void ToiletMotherShip::RotatePartsToStartPos(float time) {
    (void)time;
    for (Transform* t : {mainGunAxis, headAxis, body1, body2, body3})
        if (t) {
            Tweens::Kill(t);
            DOLocalRotate(t, {0, 0, 0}, 0.5f);
        }
    if (engine) DOLocalRotate(engine, {0, 0, -14}, 0.3f).SetEase(Ease::InOutSine).SetDelay(0.5f);
}

void ToiletMotherShip::FlyAway(bool fromLeft) {
    const bool haveBorders = MainMap::rightBorderPos.x > MainMap::leftBorderPos.x;
    const float x = fromLeft ? (haveBorders ? MainMap::rightBorderPos.x : K::ViewRight().x + 60) + 10
                             : (haveBorders ? MainMap::leftBorderPos.x : K::ViewLeft().x - 60) - 10;
    Handle<ToiletMotherShip> self(this);
    DOMoveX(transform(), x, flyAwaySpeed).SetSpeedBased().SetEase(Ease::InOutSine).OnComplete([self] {
        if (self) PoolMgr::Despawn(self->gameObject());
    });
}

void ToiletMotherShip::ResetParts() {
    Tweens::Kill(transform());
    for (Transform* t : {engine, mainGunAxis, headAxis, body1, body2, body3})
        if (t) Tweens::Kill(t);
    for (LineRenderer* l : {gunLaser, eyeLaser})
        if (l) Tweens::Kill(l->gameObject());
    for (Transform* t : {mainGunAxis, headAxis, body1, body2, body3})
        if (t) t->setLocalRotation(Quat::identity());
    Show(gunLaser, false);
    Show(eyeLaser, false);
    SetWidth(gunLaser, laserInGunWidth);
    SetWidth(eyeLaser, laserInEyeWidth);
    for (ParticleSystem* fx : {gunLaserStartEffect, gunLaserEndEffect, eyeLaserStartEffect, eyeLaserEndEffect})
        K::StopFx(fx, true);
}

// ---------------- beams ----------------

void ToiletMotherShip::Draw(LineRenderer* line, Vec2 a, Vec2 b) {
    if (!line) return;
    line->useWorldSpace = true;
    line->setPositionCount(2);
    line->SetPosition(0, {a.x, a.y, 0});
    line->SetPosition(1, {b.x, b.y, 0});
}

void ToiletMotherShip::PlaceFx(ParticleSystem* fx, Vec2 at) {
    if (fx) fx->transform()->setPosition({at.x, at.y, 0});
}

void ToiletMotherShip::StrikeIn(LineRenderer* line, ParticleSystem* startFx, ParticleSystem* endFx, float width, Vec2 aim,
                                float time) {
    if (!line) return;
    K::PlayFx(startFx);
    K::PlayFx(endFx);
    const Vec2 origin = K::Pos2(line->transform());
    const RaycastHit2D hit = K::RaycastExcluding(origin, aim - origin, kStrikeRay, laserHitLayer, transform());
    Show(line, true);
    SetWidth(line, width);
    Draw(line, origin, origin);
    PlaceFx(endFx, origin);
    if (!hit) return;
    Handle<LineRenderer> l(line);
    Handle<ParticleSystem> end(endFx);
    const Vec2 to = hit.point;
    Tweens::Float(0, 1, time, [l, end, origin, to](float u) {
        if (!l) return;
        const Vec2 at = Vec2::LerpUnclamped(origin, to, u);
        Draw(l.get(), K::Pos2(l->transform()), at);
        if (end) PlaceFx(end.get(), at);
    }, line->gameObject()).SetEase(Ease::Linear);
}

void ToiletMotherShip::LaserGunMoveToAttackPos(Vec2 aim, float time) {
    StrikeIn(gunLaser, gunLaserStartEffect, gunLaserEndEffect, laserInGunWidth, aim, time);
}

void ToiletMotherShip::LaserEyeMoveToAttackPos(Vec2 aim, float time) {
    StrikeIn(eyeLaser, eyeLaserStartEffect, eyeLaserEndEffect, laserInEyeWidth, aim, time);
}

Routine ToiletMotherShip::LaserAttackAuto(bool right, Vec2 gunAim) {
    (void)right;
    const Vec2 look = gunAim - GunOrigin();
    float remaining = laserAttackTime;
    lastGunHitPos = GunOrigin();
    lastEyeHitPos = EyeOrigin();
    for (;;) {
        remaining -= Time::deltaTime();
        if (!(remaining > 0)) break;
        co_await NextFrame();
        GunLaserDame(look);
        EyeLaserDame(lastEyeHitPos, look);
    }
}

void ToiletMotherShip::Hit(Handle<ObjBase>& last, const RaycastHit2D& h, float dmg, Vec2 push) {
    GameObject* node = h.collider->gameObject();
    if (!last || last->gameObject() != node) last = Handle<ObjBase>(node->GetComponent<ObjBase>());
    if (!last) return;
    last->IDamage(dmg, Vec2{});
    if (last) last->IAddVelocityForce(push);
}

void ToiletMotherShip::GunLaserDame(Vec2 direction) {
    laserHit = K::RaycastExcluding(lastGunHitPos, direction, laserAttackDistance, laserHitLayer, transform());
    if (laserHit) {
        const Vec2 point = laserHit.point;
        Draw(gunLaser, GunOrigin(), point);
        PlaceFx(gunLaserEndEffect, point);
        Hit(lastGunHit, laserHit, gunLaserDame, direction * gunLaserForce);
        if (lastGunHit && Time::time() > lastTimeGunLaserExplode + kBlastEvery) {
            lastTimeGunLaserExplode = Time::time();
            LaserExplode(point);
        }
        lastGunHitPos = point;
        return;
    }
    const Vec2 end = GunOrigin() + Unit(direction) * laserAttackDistance;
    Draw(gunLaser, GunOrigin(), end);
    PlaceFx(gunLaserEndEffect, end);
}

void ToiletMotherShip::EyeLaserDame(Vec2 start, Vec2 direction) {
    lastGatePasses = 0;
    EyePass(start, direction, 0, nullptr);
}

void ToiletMotherShip::EyePass(Vec2 start, Vec2 direction, int pass, const Transform* skipGate) {
    laserHit = K::RaycastExcluding(start, direction, laserAttackDistance, laserHitLayer, transform(), skipGate);
    if (!laserHit) {
        const Vec2 end = EyeOrigin() + Unit(direction) * laserAttackDistance;
        Draw(eyeLaser, EyeOrigin(), end);
        PlaceFx(eyeLaserEndEffect, end);
        return;
    }
    const RaycastHit2D h = laserHit;
    const Vec2 point = h.point;
    Draw(eyeLaser, EyeOrigin(), point);
    PlaceFx(eyeLaserEndEffect, point);
    Hit(lastEyeHit, h, eyeLaserDame, direction * eyeLaserForce);
    if (lastEyeHit && Time::time() > lastTimeEyeLaserExplode + kBlastEvery) {
        lastTimeEyeLaserExplode = Time::time();
        LaserExplode(point);
    }
    lastEyeHitPos = point;
    TeleportSuck* suck = nullptr;
    if (!h.collider || !IsGate(h, &suck) || pass >= kMaxGatePasses) return;
    ++lastGatePasses;
    // The exit gate is not seen again by the ray that leaves it: a ray starting inside it
    // would meet it at once and loop.
    const Transform* exitGate = suck->portOut ? suck->portOut.get() : suck->transform();
    EyePass(suck->GetPortOut(), direction, pass + 1, exitGate);
}

void ToiletMotherShip::LaserExplode(Vec2 point) {
    std::vector<Handle<ObjBase>> hit;
    int n = 0;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, laserExplodeRadius, laserHitLayer)) {
        if (n++ >= 3) break;
        if (K::IsUnder(c->transform(), transform())) continue;
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    }
    for (auto& h : hit) {
        if (!h) continue;
        h->IDamage(laserExplodeDame, Vec2{});
        if (!h) continue;
        const Vec2 d = K::Pos2(h->transform()) - point;
        const float len = d.magnitude();
        h->IAddVelocityForce(len < 1e-5f ? Vec2{} : d * (laserExplodeForce / len));
    }
    K::Effect(PrefabsEffectName::ToiletLaserExplode, point);
}

Routine ToiletMotherShip::DragLaserForward(bool right) {
    K::Play(audioEnum::ToiletLaser);
    if (headAxis && eyeLaserEndEffect) {
        Tweens::Kill(headAxis);
        headAxis->setLocalRotation(Quat::Euler(0, 0, K::LocalAimAngle(headAxis, K::Pos2(eyeLaserEndEffect->transform()))));
    }
    // A mirrored ship's local turn is mirrored on screen: +15 locally sweeps forward either way.
    float b = headAxis ? headAxis->localEulerAngles().z : 0;
    if (b > 180) b -= 360;
    auto index = std::make_shared<int>(0);
    auto lastBurn = std::make_shared<float>(0.0f);
    Handle<ToiletMotherShip> self(this);
    if (headAxis)
        Tweens::Float(b, b + kSweepDegrees, kSweepSeconds, [self, index, lastBurn, right](float a) {
            if (!self || !self->headAxis) return;
            self->headAxis->setLocalRotation(Quat::Euler(0, 0, a));
            self->SweepStep(*index, *lastBurn, right);
        }, headAxis).SetEase(Ease::Linear);
    co_await Wait(2.5f);
}

void ToiletMotherShip::SweepStep(int& index, float& lastBurn, bool right) {
    (void)right;
    ++index;
    const Vec2 direction = EyeOrigin() - (headCenterPos ? K::Pos2(headCenterPos) : K::Pos2(transform()));
    auto drawBeam = [this](LineRenderer* line, ParticleSystem* startFx, ParticleSystem* endFx, Vec2 origin, Vec2 dir) {
        const RaycastHit2D g = K::RaycastExcluding(origin, dir, kSweepDrawRay, groundLayer, transform());
        if (g) {
            PlaceFx(startFx, origin);
            PlaceFx(endFx, g.point);
            Draw(line, origin, g.point);
        } else if (line && line->positions().size() > 1) {
            PlaceFx(endFx, line->positions()[1]);
        }
    };
    auto damage = [this, &lastBurn](Handle<ObjBase>& last, Vec2 origin, Vec2 dir, float dmg, float force, bool groundShake) {
        const RaycastHit2D h = K::RaycastExcluding(origin, dir, kStrikeRay, laserHitLayer, transform());
        if (!h) return;
        GameObject* node = h.collider->gameObject();
        if (!last || last->gameObject() != node) {
            last = Handle<ObjBase>(node->GetComponent<ObjBase>());
            if (groundShake && last && node->CompareTag(TagAndLayer::groundTag))
                if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
        }
        if (!last) return;
        last->IDamage(dmg, Vec2{});
        if (last) last->IAddVelocityForce(dir * force);
        if (Time::time() > lastBurn + kBlastEvery) {
            K::Effect(PrefabsEffectName::ToiletLaserBurning, h.point);
            lastBurn = Time::time();
        }
    };
    drawBeam(eyeLaser, eyeLaserStartEffect, eyeLaserEndEffect, EyeOrigin(), direction);
    if (index % 2 == 0) damage(lastEyeHit, EyeOrigin(), direction, eyeLaserDame, eyeLaserForce, true);
    if (mainGunAxis && headAxis) mainGunAxis->setLocalRotation(headAxis->localRotation());
    drawBeam(gunLaser, gunLaserStartEffect, gunLaserEndEffect, GunOrigin(), direction);
    if (index % 2 == 0) damage(lastGunHit, GunOrigin(), direction, gunLaserDame, gunLaserForce, false);
}

Routine ToiletMotherShip::FadeLaser() {
    float gw = gunLaser ? gunLaser->startWidth : 0;
    float ew = eyeLaser ? eyeLaser->startWidth : 0;
    while (gw > kFadeTo || ew > kFadeTo) {
        gw -= kFadePerSecond * Time::deltaTime();
        ew -= kFadePerSecond * Time::deltaTime();
        SetWidth(gunLaser, gw);
        SetWidth(eyeLaser, ew);
        co_await NextFrame();
    }
    Show(gunLaser, false);
    Show(eyeLaser, false);
    for (ParticleSystem* fx : {gunLaserStartEffect, gunLaserEndEffect, eyeLaserStartEffect, eyeLaserEndEffect}) K::StopFx(fx);
}

void ToiletMotherShipPart::InitInAwake() {
    ObjBase::InitInAwake();
    toiletMotherShipControl = Handle<ToiletMotherShip>(GetComponentInParent<ToiletMotherShip>());
}

#include "weapons/bombs/meteorite.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
// A hidden piece waits for its smoke at most this long.
constexpr float kSmokeWaitCap = 8;
}  // namespace

// ---------------- shared life ----------------

void MeteorPiece::InitComponents() {
    BombBase::InitComponents();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "fireTrail"))
        fireTrail = t->gameObject()->GetComponent<ParticleSystem>();
}

void MeteorPiece::StartLife(float colliderDelay, float lifeTime) {
    StopRoutine(life_);
    StopRoutine(smoke_);
    smoke_ = {};
    life_ = StartRoutine(ActiveLavaBlockAuto(colliderDelay, lifeTime));
}

Routine MeteorPiece::ActiveLavaBlockAuto(float colliderDelay, float lifeTime) {
    if (ParticleSystem* p = fireTrail.get()) {
        p->Clear();
        p->Play();
    }
    ShowBody();
    // The piece starts where others are: its collider waits until it is clear of them.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(false);
    co_await Wait(colliderDelay);
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(true);
    co_await Wait(lifeTime - colliderDelay);
    life_ = {};
    disableThis();
}

void MeteorPiece::disableThis() {
    HideBody(RigidbodyType2D::Kinematic);
    if (ParticleSystem* p = fireTrail.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    StopRoutine(life_);
    life_ = {};
    StopRoutine(smoke_);
    smoke_ = StartRoutine(DespawnWhenTrailClear(fireTrail, trailLookFrames(), kSmokeWaitCap));
}

void MeteorPiece::onDisableEvent() {
    BombBase::onDisableEvent();
    StopRoutine(life_);
    StopRoutine(smoke_);
    life_ = smoke_ = {};
}

// ---------------- rock ----------------

void MeteoriteBlock::InitComponents() {
    MeteorPiece::InitComponents();
    if (explodeRaycastLayer == -1) explodeRaycastLayer = TagAndLayer::GetMeteoRaycastLayer();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::MeteoParentExplodeEffect, {1, 1, 1});
}

void MeteoriteBlock::OnActive() {
    MeteorPiece::OnActive();
    // Armed only by a launch: a copy taken and not launched stays quiet.
    timeActive = Time::time();
    flyDirection = {};
    collisionAngle = 0;
    explodeRaycastDistance = 33;
}

Vec2 MeteoriteBlock::GetSpawnPosAtEdgeOfScreen(Vec2& a, Vec2 b) {
    // Without a camera there is no view to enter: the rock starts at the drag's start.
    if (!CameraShake::instance()) return a;
    return EdgeEntry::SpawnPosAtEdgeOfScreen(a, b, ViewEdges::Current());
}

void MeteoriteBlock::SpawnMeteorite(Vec2 a, Vec2 b) {
    timeActive = Time::time();
    explodeRaycastDistance = Random::Range(kRayMin, kRayMax);
    StartLife(kColliderDelay, kLifeTime);
    const Vec2 spawn = GetSpawnPosAtEdgeOfScreen(a, b);
    transform()->setPosition({spawn.x, spawn.y, 0});
    const Vec2 toB = b - spawn;
    const float angle = Mathf::Atan2Deg(toB.y, toB.x) + static_cast<float>(Random::Range(0, 360));
    transform()->setRotation(Quat::Euler(0, 0, angle));
    const float len = toB.magnitude();
    flyDirection = len < 0.00001f ? Vec2{} : toB * (kSpeed / len);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setPosition(spawn);
        rb->setVelocity(flyDirection);
    }
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::MeteorFly);
}

void MeteoriteBlock::Update() {
    if (bombInfo.isExplode || !living() || Time::time() < timeActive + kRayDelay) return;
    const Vec3 p = transform()->position();
    const float len = flyDirection.magnitude();
    const Vec2 dir = len > 0 ? flyDirection * (1 / len) : Vec2{0, -1};
    const RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, dir, explodeRaycastDistance, explodeRaycastLayer);
    if (hit || p.y < kLowestY) {
        collisionAngle = Mathf::Atan2Deg(-flyDirection.y, -flyDirection.x);
        Split(true);
        if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
    }
}

void MeteoriteBlock::OnCollisionEnter2D(const Collision2D& c) {
    if (bombInfo.isExplode) return;
    const Vec2 rv = c.relativeVelocity.normalized();
    collisionAngle = Mathf::Atan2Deg(-rv.y, -rv.x);
    const bool ground = c.gameObject && (c.gameObject->CompareTag(TagAndLayer::groundTag) ||
                                         c.gameObject->CompareTag(TagAndLayer::limitTag));
    Split(!ground);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeHard();
}

void MeteoriteBlock::Split(bool withChildren) {
    if (withChildren) CreateMeteoriteBlockChildren();
    Explode();
}

void MeteoriteBlock::CreateMeteoriteBlockChildren() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    const float len = flyDirection.magnitude();
    const Vec2 d = len > 0 ? flyDirection * (1 / len) : Vec2{0, -1};
    const int n = Random::Range(kChildrenMin, kChildrenMax + 1);
    for (int i = 0; i < n; ++i) {
        const Vec2 r{Random::Range(-kChildSpread, kChildSpread), Random::Range(-kChildSpread, kChildSpread)};
        const Vec2 at = Vec2{p.x, p.y} + r;
        // Taken where it will fly from, so it never wakes at the origin.
        GameObject* go = pools->SpawnObject(PrefabsSkillName::MeteoriteBlockChildren, at, Quat(0, 0, 0, 0), true);
        if (auto* child = go ? go->GetComponent<MeteoriteBlockChildren>() : nullptr)
            child->SpawnChildrenMeteorite(at, r + d * 10, kChildSpeed);
    }
}

void MeteoriteBlock::IExplodeEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    pools->SpawnObject(PrefabsEffectName::MeteoParentExplodeEffect, {p.x, p.y}, Quat::Euler(0, 0, collisionAngle + 90), true);
}

// ---------------- fragment ----------------

void MeteoriteBlockChildren::InitComponents() {
    MeteorPiece::InitComponents();
    buildingLayer = TagAndLayer::GetBuildingBlockLayer();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom, PrefabsEffectName::randomExplode,
                              {1, 1, 1});
}

void MeteoriteBlockChildren::SpawnChildrenMeteorite(Vec2 spawnPos, Vec2 direction, float speed) {
    const float s = Random::Range(kScaleMin, kScaleMax);
    transform()->setLocalScale({s, s, s});
    StartLife(timeActiveColliderFromEnable, lifeTime);
    transform()->setPosition({spawnPos.x, spawnPos.y, 0});
    transform()->setRotation(TolveFunction::GetQuaternionFromDirection(-direction));
    const Vec3 r = transform()->right();
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setPosition(spawnPos);
        rb->setVelocity(Vec2{-r.x, -r.y} * speed);
    }
}

int MeteoriteBlockChildren::BurnAround() {
    const Vec3 p = transform()->position();
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll({p.x, p.y}, burnRadius, buildingLayer);
    int lit = 0;
    std::vector<Handle<ObjBase>> burn;
    for (size_t i = 0; i < found.size() && i < static_cast<size_t>(kExamined); ++i)
        if (ObjBase* o = found[i]->gameObject()->GetComponent<ObjBase>()) burn.emplace_back(o);
    for (auto& h : burn)
        if (h) {
            h->IStartBurn();
            ++lit;
        }
    return lit;
}

void MeteoriteBlockChildren::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    Explode();
    if (Random::Range(0, 2) == 0) BurnAround();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
}

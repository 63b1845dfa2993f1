/*
 * Flies a pooled bullet from SetStart until DisableBullet despawns it. Update counts down its life
 * and, with a sweep layer set, tests the path flown since the last frame; trigger contacts arrive
 * separately. Both ways meet in HitOnce, which passes a new collider on to OnHit. The base OnHit
 * ends the flight by setting isHit, which blocks later hits until the next SetStart.
 */
#include "weapons/bullet_base.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/pool_mgr.hpp"

using namespace eng;

namespace {
constexpr Color kSelectTint{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}

void BulletBase::Awake() {
    InitData();
    InitComponents();
}

void BulletBase::InitComponents() {
    rb2 = GetComponent<Rigidbody2D>();
    GameObject* s = gameObject()->FindChild("mainSprite", true);
    mainSprite = s ? s->GetComponent<SpriteRenderer>() : nullptr;
}

void BulletBase::Update() {
    remainLifeTime -= Time::deltaTime();
    if (remainLifeTime < 0) {
        DisableBullet();
        return;
    }
    if (sweepLayer) SweepHits();
}

void BulletBase::SweepHits() {
    const Vec3 p3 = transform()->position();
    const Vec2 now{p3.x, p3.y};
    const Vec2 from = lastSweepPos;
    lastSweepPos = now;
    if ((now - from).magnitude() <= 1e-5f) return;
    for (const RaycastHit2D& h : Physics2D::LinecastAll(from, now, sweepLayer)) {
        // OnHit may have ended the flight, and then colliders further along the path must not be
        // hit.
        if (isHit || !gameObject()->activeInHierarchy()) return;
        HitOnce(h.collider);
    }
}

void BulletBase::HitOnce(Collider2D* col) {
    if (!col || isHit) return;
    for (auto& t : touched)
        if (t.get() == col) return;
    // Noted before OnHit runs, so a contact reported again during the hit is already known.
    touched.emplace_back(col);
    OnHit(col);
}

void BulletBase::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    gameObject()->SetActive(true);
    remainLifeTime = lifeTime;
    isHit = false;
    touched.clear();
    // Without this the first sweep would run from where the last flight ended and hit things on
    // the way.
    lastSweepPos = spawnPos;
    const float turn = Random::Range(-kSpreadDegrees, kSpreadDegrees) * kDeg2Rad;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 v{direction.x * c - direction.y * s, direction.x * s + direction.y * c};
    // For v = (1, 0), atan2 gives 0 and the angle is -90 degrees, which turns local +y to the
    // right.
    const float angle = std::atan2(v.y, v.x) * kRad2Deg - 90.0f;  // local +y along v
    transform()->SetPositionAndRotation({spawnPos.x, spawnPos.y, 0}, Quat::Euler(0, 0, angle));
    if (rb2) rb2->setVelocity(v * (speed * multiplySpeed));
}

void BulletBase::OnHit(Collider2D*) {
    isHit = true;
    DisableBullet();
}

void BulletBase::DisableBullet() { PoolMgr::Despawn(gameObject(), false); }

void BulletBase::OnTriggerEnter2D(Collider2D* other) {
    if (!isHit) HitOnce(other);
}

void BulletBase::IOnSelecting() {
    if (!mainSprite) return;
    colorBeforeSelecting = mainSprite->color();
    mainSprite->setColor(kSelectTint);
}

void BulletBase::IOnDraging(Vec2 deltaPos) {
    Vec3 p = transform()->position();
    transform()->setPosition({p.x + deltaPos.x, p.y + deltaPos.y, p.z});
}

void BulletBase::IOnEndSelecting() {
    if (mainSprite) mainSprite->setColor(colorBeforeSelecting);
    if (rb2) {
        Vec3 p = transform()->position();
        rb2->setPosition({p.x, p.y});
    }
}

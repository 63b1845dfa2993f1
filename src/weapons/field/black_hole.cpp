/*
 * Swallows what touches the hole's core and throws the held part out again when time runs out.
 * OnTriggerEnter2D either despawns an object or hides it and records it in holdBackAfewItem, which
 * ThrowOut and ReturnKept later empty. BlackHole owns the countdown: FixedUpdate collapses it
 * once, while OnDisable gives the held objects back if no collapse came first. StartBlackHole has
 * to run for each use, because a finished hole keeps isExploded set.
 */
#include "weapons/field/black_hole.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_member.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/field/pull_field.hpp"

using namespace eng;

namespace {
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
// Held objects that went back to a pool, or came out of it again for another life, are no
// longer this core's to throw.
bool StillHeld(const BlackHoleSuck::Kept& k) {
    // Held objects were switched off when swallowed, so an active one has been woken by other
    // code.
    if (!k.object || !k.body || k.object->activeSelf()) return false;
    const auto* m = k.object->GetComponent<PoolMember>();
    return !(m && m->inPool);
}
}  // namespace

// ---------------- the core ----------------

void BlackHoleSuck::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (!go->activeInHierarchy() || go->CompareTag(TagAndLayer::titanTag)) return;
    CreateEatingEffect(Pos2(other->transform()));
    // The integer range leaves out its top, so the draw is 0 to 6: five of seven results despawn
    // the object, and 0 or 1 let it be held.
    if (go->CompareTag(TagAndLayer::bombTag) || Random::Range(0, 7) > 1) {
        PoolMgr::Despawn(go);
        return;
    }
    Rigidbody2D* rb = other->attachedRigidbody();
    // Without a body there is nothing to give a velocity to later, so the object is not held.
    if (!rb) {
        PoolMgr::Despawn(go);
        return;
    }
    holdBackAfewItem.push_back({Handle<GameObject>(go), Handle<Rigidbody2D>(rb)});
    go->SetActive(false);
}

void BlackHoleSuck::CreateEatingEffect(Vec2 point) {
    const float now = Time::time();
    if (now - lastTimeCreateEatingEffect < kEatingEffectInterval) return;
    lastTimeCreateEatingEffect = now;
    const Vec2 d = point - Pos2(transform());
    const float deg = std::atan2(d.y, d.x) * kRad2Deg;
    if (PoolMgr* pools = PoolMgr::instance())
        pools->SpawnObject(PrefabsSkillName::BlackHoleSuck, point, Quat::Euler(0, 0, deg), true);
}

template <class Velocity>
void BlackHoleSuck::ThrowOut(Velocity velocityFor) {
    const Vec2 core = Pos2(transform());
    // A copy: waking a body may run code that touches this list.
    std::vector<Kept> held;
    held.swap(holdBackAfewItem);
    for (Kept& k : held) {
        if (!StillHeld(k)) continue;
        const Vec2 at = core + Vec2{Random::Range(-kThrowSpread, kThrowSpread), Random::Range(-kThrowSpread, kThrowSpread)};
        // Placed while still inactive, so it wakes at its new spot and not where it was swallowed.
        k.object->transform().setPosition({at.x, at.y, 0});
        k.object->SetActive(true);
        // Waking the object may have destroyed its body, hence the second test.
        if (!k.body) continue;
        k.body->setPosition(at);
        k.body->setVelocity(velocityFor(core, at));
        k.body->setAngularVelocity(static_cast<float>(Random::Range(kSpinMin, kSpinMaxExclusive)));
    }
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::MediumExplosion, 0);
}

void BlackHoleSuck::Explode() {
    ThrowOut([](Vec2 core, Vec2 at) {
        return BombBase::PushVelocity(core, at, Random::Range(kRadialSpeedMin, kRadialSpeedMax));
    });
}

void BlackHoleSuck::Explode(Vec2 direction) {
    // A direction too short to normalise becomes zero, so the bodies get spin but no speed.
    const Vec2 dir = direction.magnitude() < BombBase::kMinPushDistance ? Vec2{} : direction.normalized();
    ThrowOut([dir](Vec2, Vec2) {
        const float a = Random::Range(-kDirectedSpreadDegrees, kDirectedSpreadDegrees) * kDeg2Rad;
        // Plain 2D rotation: direction (1, 0) turned by 22.5 degrees is about (0.92, 0.38), and a
        // speed of 100 makes it (92, 38).
        const Vec2 turned{dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a)};
        return turned * Random::Range(kDirectedSpeedMin, kDirectedSpeedMax);
    });
}

void BlackHoleSuck::ReturnKept() {
    std::vector<Kept> held;
    held.swap(holdBackAfewItem);
    for (Kept& k : held)
        if (StillHeld(k)) PoolMgr::Despawn(k.object.get(), true);
}

// ---------------- the hole ----------------

void BlackHole::Awake() {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), kSuckChild))
        blackHoleSuck = t->gameObject()->GetComponent<BlackHoleSuck>();
    if (auto* field = GetComponent<PullField2D>()) field->setColliderMask(TagAndLayer::GetPointEffector2DBlackHoleLayers());
}

void BlackHole::StartBlackHole() {
    isExploded = false;
    // The field starts at 0, so without this the first FixedUpdate would collapse the hole.
    remainMainTime = lifeTime;
    transform()->setLocalScale({1, 1, 1});
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByEarthquake(lifeTime);
}

void BlackHole::OnDisable() {
    if (!isExploded && blackHoleSuck) blackHoleSuck->ReturnKept();
}

void BlackHole::FixedUpdate() {
    if (isExploded) return;
    remainMainTime -= Time::fixedDeltaTime();
    if (remainMainTime > 0) return;
    // Set before Despawn, so that OnDisable takes this for a collapse and skips ReturnKept.
    isExploded = true;
    // Read before the hole is despawned, as the effect is spawned afterwards.
    const Vec2 at = Pos2(transform());
    if (blackHoleSuck) blackHoleSuck->Explode();
    PoolMgr::Despawn(gameObject());
    CreateExplodeEffect(at);
}

void BlackHole::CreateExplodeEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance())
        pools->SpawnObject(PrefabsSkillName::BlackHoleExplodeEffect, at, Quat(0, 0, 0, 0), true);
}

/*
 * Runs a pooled missile from launch to fade-out by chaining tweens. LoadPath moves it along the
 * course, the end of that tween calls MoveWhenLoseControl, and the end of that one calls Explode;
 * a collision can cut in at either stage. OnActive has to wipe what the previous life left, since
 * the same object flies again. disableThis hides the body but holds the object back until
 * WailForTrailClear despawns it. Trigger events keep objScaning up to date, and the lasers are
 * drawn from that list.
 */
#include "weapons/missiles/cruise_missile.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void CruiseMissile::InitComponents() {
    BombBase::InitComponents();
    auto particles = [this](const char* name) -> ParticleSystem* {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
        return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    };
    fireTrail = particles("fireTrail");
    fireTrailWhenLoseControl = particles("fireTrailWhenLoseControl");
    const float s = kEffectScale;
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::randomExplode, {s, s, s});
    // The lifetime is static, so the first missile with a trail fills it for the others; 0 means
    // not read yet. It later sets how long a spent missile waits before it despawns.
    if (fireTrailLifeTime == 0 && fireTrail) fireTrailLifeTime = fireTrail->main.startLifetime.constantMax;
    scanAround = TolveFunction::FindFirstChildWithName(transform(), "scanAround");
    scanLaser.clear();
    for (LineRenderer* l : TolveFunction::FindAllChildrenWithName<LineRenderer>(transform(), "scanLaser"))
        scanLaser.emplace_back(l);
    maxObjScaning = static_cast<int>(scanLaser.size());
    HideScanLasers();
}

void CruiseMissile::OnActive() {
    BombBase::OnActive();
    // A fade wait left over from the last life would despawn the missile in mid-flight, and an old
    // tween would fight the new course for the transform.
    StopAllRoutines();
    Tweens::Kill(transform());
    lostControl_ = onPath_ = false;
    lookAtPos = {};
    objScaning.clear();
    HideScanLasers();
    ShowBody();
    if (Rigidbody2D* rb = bombInfo.rb2.get()) rb->setGravityScale(0);
    // The trails wake with the missile's children, so they are lit at the launch.
    if (ParticleSystem* p = fireTrailWhenLoseControl.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    if (ParticleSystem* p = fireTrail.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void CruiseMissile::LoadPath(const std::vector<Vec2>& points) {
    if (points.size() < 2) {
        // Nothing to follow: it flies straight on rather than hang in the air.
        MoveWhenLoseControl();
        return;
    }
    std::vector<Vec3> wps;
    wps.reserve(points.size());
    for (Vec2 p : points) wps.push_back({p.x, p.y, 0});
    // Point 0 is where the path starts, so the nose aims at point 1 first. With four points, last
    // is 3: reaching point 1 moves the aim to point 2, and reaching point 3 leaves it where it is.
    lookAtPos = wps[1];
    onPath_ = true;
    if (ParticleSystem* p = fireTrail.get()) p->Play();
    Handle<CruiseMissile> self(this);
    const size_t last = wps.size() - 1;
    DOPath(transform(), wps, speed, PathType::Linear)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypointChange([self, wps, last](int i) {
            if (self && i >= 0 && static_cast<size_t>(i) < last) self->lookAtPos = wps[static_cast<size_t>(i) + 1];
        })
        .OnUpdate([self] {
            if (!self) return;
            const Vec3 p = self->transform()->position();
            const Vec3 d = self->lookAtPos - p;
            if (d.x * d.x + d.y * d.y < 1e-8f) return;
            TurnToward(self->transform(), Mathf::Atan2Deg(d.y, d.x), rotationSpeed * Time::deltaTime());
        })
        .OnComplete([self] {
            if (self) self->MoveWhenLoseControl();
        });
}

// Does not stop a path tween that is still running, so a caller that cuts a course short must kill
// it first, as IOnEndSelecting does.
void CruiseMissile::MoveWhenLoseControl() {
    if (bombInfo.isExplode) return;
    onPath_ = false;
    lostControl_ = true;
    if (ParticleSystem* p = fireTrail.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    if (ParticleSystem* p = fireTrailWhenLoseControl.get()) p->Play();
    const Vec3 r = transform()->right();
    const Vec2 d = Vec2{r.x, r.y}.normalized();
    const float heading = Mathf::Atan2Deg(d.y, d.x);
    const Vec3 p = transform()->position();
    Handle<CruiseMissile> self(this);
    // The target lies 150 units along the nose, so at speed 30 the flight lasts about 5 s unless
    // something is hit. The heading is taken once, before the tween starts.
    Tween t = DOMove(transform(), {p.x + d.x * kLostControlDistance, p.y + d.y * kLostControlDistance, 0}, speed)
                  .SetSpeedBased()
                  .OnUpdate([self, heading] {
                      if (self) TurnToward(self->transform(), heading, kLostControlTurn * Time::deltaTime());
                  })
                  .OnComplete([self] {
                      if (self && !self->bombInfo.isExplode) self->Explode();
                  });
    if (lostControlMoveCurve) t.SetEase(lostControlMoveCurve);
    else t.SetEase(Ease::Linear);
}

void CruiseMissile::HideScanLasers() {
    for (auto& l : scanLaser)
        if (l) l->setEnabled(false);
}

// Laser i belongs to objScaning[i]. A slot past the end of the list, or one whose object is gone,
// gets its laser switched off; Update repeats this so the lines follow both ends.
void CruiseMissile::UpdateScanLasers() {
    const Vec3 from = scanAround ? scanAround->position() : transform()->position();
    for (size_t i = 0; i < scanLaser.size(); ++i) {
        LineRenderer* l = scanLaser[i].get();
        if (!l) continue;
        GameObject* target = i < objScaning.size() ? objScaning[i].get() : nullptr;
        if (!target) {
            l->setEnabled(false);
            continue;
        }
        l->setPositionCount(2);
        l->SetPosition(0, from);
        l->SetPosition(1, target->transform().position());
        l->setEnabled(true);
    }
}

void CruiseMissile::OnTriggerEnter2D(Collider2D* other) {
    if (bombInfo.isExplode || !other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag(TagAndLayer::groundTag)) return;
    // Gone or inactive objects are dropped before the count, otherwise they would hold slots that
    // a new object could use.
    std::erase_if(objScaning, [](const Handle<GameObject>& h) { return !h || !h->activeInHierarchy(); });
    if (static_cast<int>(objScaning.size()) < maxObjScaning && go->activeInHierarchy()) {
        objScaning.emplace_back(go);
        UpdateScanLasers();
    }
}

void CruiseMissile::OnTriggerExit2D(Collider2D* other) {
    if (bombInfo.isExplode || !other) return;
    GameObject* go = other->gameObject();
    auto it = std::find_if(objScaning.begin(), objScaning.end(), [go](const Handle<GameObject>& h) { return h.get() == go; });
    if (it == objScaning.end()) return;
    objScaning.erase(it);
    UpdateScanLasers();
}

void CruiseMissile::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByCruiseMissile();
}

void CruiseMissile::disableThis() {
    HideScanLasers();
    objScaning.clear();
    HideBody(RigidbodyType2D::Static);
    Tweens::Kill(transform());
    onPath_ = false;
    // The trail stops growing and fades where the missile ended.
    if (ParticleSystem* p = fireTrail.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    if (ParticleSystem* p = fireTrailWhenLoseControl.get()) p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    // Stopping comes first: in the other order the fade wait just started would be cancelled with
    // the rest, and its despawn with it.
    StopAllRoutines();
    StartRoutine(WailForTrailClear());
}

Routine CruiseMissile::WailForTrailClear() {
    // This is the longest life a fireTrail particle can have, so the last one emitted has gone by
    // then.
    co_await Wait(fireTrailLifeTime);
    Despawn();
}

void CruiseMissile::onDisableEvent() {
    BombBase::onDisableEvent();
    Tweens::Kill(transform());
}

void CruiseMissile::IOnEndSelecting() {
    BombBase::IOnEndSelecting();
    Tweens::Kill(transform());
    MoveWhenLoseControl();
}

void CruiseMissile::ITeleport(Vec2 exitPoint) {
    // Teleporting swaps the missile for another from the pool, while this one stays hidden until
    // its trail fades. The copy appears 3.5 units beyond the exit along the old nose: facing right
    // with the exit at (10, 5), it starts at (13.5, 5).
    const Quat rot = transform()->rotation();
    const Vec3 r = transform()->right();
    disableThis();
    PoolMgr* pools = PoolMgr::instance();
    const Vec2 at{exitPoint.x + kTeleportAhead * r.x, exitPoint.y + kTeleportAhead * r.y};
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::CruiseMissile, at, rot, true) : nullptr;
    // The copy out of the gate flies on along its heading and ends as any missile does.
    if (auto* m = go ? go->GetComponent<CruiseMissile>() : nullptr) m->MoveWhenLoseControl();
}

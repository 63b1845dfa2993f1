/*
 * Flies a pooled toilet from the edge of the view to the end of a drag and blows it up there.
 * StartAttack resets the state of the last flight, places the toilet and hands the rest to a move
 * tween, whose update starts the head shake and whose completion calls Explode. Explode deals the
 * damage at once, then a routine hides the body, waits for the trail to fade and despawns the
 * object. OnDisable clears tweens, routines and sound, so Awake's lookups are what a reused object
 * keeps.
 */
#include "creatures/kamikaze_skibidi.hpp"

#include <cmath>

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;
using K = SummonedKit;

void KamikazeSkibidiSon::ShiftPoints(Vec2& a, Vec2& b) {
    // One offset serves both points, so length and direction survive: (0, 0) to (30, 0) with d =
    // (5, -8) becomes (5, -8) to (35, -8).
    const Vec2 d{Random::Range(4.0f, 15.0f) * TolveFunction::RandomNegativeOrPositiveNumber(),
                 Random::Range(4.0f, 15.0f) * TolveFunction::RandomNegativeOrPositiveNumber()};
    a += d;
    b += d;
}

template <class Self>
void KamikazeToiletBase<Self>::Awake() {
    Transform* r = this->transform();
    if (Transform* t = TolveFunction::FindFirstChildWithName(r, "mainSprite")) mainSprite = t->gameObject()->template GetComponent<SpriteRenderer>();
    headAxis = TolveFunction::FindFirstChildWithName(r, "headAxis");
    audioSource = this->gameObject()->template GetComponent<AudioSource>();
    if (audioSource) audioSource->setVolume(kVoiceVolume);
}

template <class Self>
void KamikazeToiletBase<Self>::OnDisable() {
    // The head shake loops without end and has its own target, so it needs its own kill besides
    // the one for the flight.
    Tweens::Kill(this->transform());
    if (headAxis) Tweens::Kill(headAxis);
    this->StopAllRoutines();
    if (audioSource) audioSource->Stop();
    if (out_) CreatureStats::RecordGone(Self::kKind);
    out_ = false;
}

template <class Self>
float KamikazeToiletBase<Self>::MeasureTail(Transform* root) {
    Transform* tail = root ? TolveFunction::FindFirstChildWithName(root, "tailEffect") : nullptr;
    if (!tail || tail->gameObject()->GetComponentsInChildren<ParticleSystem>(true).empty()) {
        // The trail is only waited for; a template without one leaves at once.
        Log::Warning(Log::Format("{0}: no particle effect under \"tailEffect\", the trail is not waited for", std::string(Self::kKind)));
        // Zero also ends the measuring: StartAttack measures only while the class-wide value is
        // negative, so the warning comes once per class.
        return 0;
    }
    return TolveFunction::GetMaxLifeTimeParticle(tail);
}

template <class Self>
Vec2 KamikazeToiletBase<Self>::GetSpawnPosAtEdgeOfScreen(Vec2& a, Vec2 b) {
    ViewEdges e;
    e.left = K::ViewLeft();
    e.right = K::ViewRight();
    e.top = K::ViewTop();
    return EdgeEntry::SpawnPosAtEdgeOfScreen(a, b, e);
}

template <class Self>
void KamikazeToiletBase<Self>::StartAttack(Vec2 a, Vec2 b) {
    Self::ShiftPoints(a, b);
    if (!out_) CreatureStats::RecordSpawned(Self::kKind);
    out_ = true;
    // A reused toilet still holds true from its last blast; left so, Explode would return at once
    // and the toilet would never despawn.
    exploded = false;
    if (audioSource) audioSource->Play();
    if (mainSprite) mainSprite->gameObject()->SetActive(true);
    if (headAxis) {
        headAxis->gameObject()->SetActive(true);
        headAxis->setLocalRotation(Quat::identity());
    }
    K::PlayFx(K::ParticlesOf(this->transform(), "tailEffect"));
    const Vec2 s = GetSpawnPosAtEdgeOfScreen(a, b);
    pointA = a;
    pointB = b;
    spawnPos = s;
    Transform* t = this->transform();
    t->setPosition({s.x, s.y, 0});
    // Flying left turns the sprite by about 180 degrees, which would leave it upside down;
    // mirroring it in y sets it upright again.
    t->setLocalScale({1, a.x > b.x ? -1.0f : 1.0f, 1});
    const Vec2 d = b - s;
    t->setRotation(Quat::Euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg));
    distanceFromStartToEnd = Vec2::Distance(s, b);
    isShakeHead = false;
    Handle<Self> self(static_cast<Self*>(this));
    // Being speed based, the third argument is units per second: a 90 unit flight at 100 takes 0.9
    // s.
    DOMove(t, {b.x, b.y, 0}, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnUpdate([self] {
            if (!self || self->isShakeHead) return;
            // Dividing by 1.5 leaves two thirds of the way: of 90 units the shake starts with less
            // than 60 to go.
            if (Vec2::Distance(K::Pos2(self->transform()), self->pointB) < self->distanceFromStartToEnd / 1.5f) {
                self->isShakeHead = true;
                if (Transform* h = self->headAxis) {
                    h->setLocalRotation(Quat::Euler(0, 0, 30));
                    DOShakeRotation(h, 0.1f, Vec3{0, 0, 80}, 20, 48.8f, true).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
                }
            }
        })
        .OnComplete([self] {
            if (self) self->Explode();
        });
    if (tailEffectLifeTime < 0) tailEffectLifeTime = MeasureTail(t);
    if (explodeLayer == -1) explodeLayer = TagAndLayer::GetBombCanApplyLayers();
}

template <class Self>
void KamikazeToiletBase<Self>::Explode() {
    if (exploded) return;
    exploded = true;
    if (audioSource) audioSource->Stop();
    K::Play(audioEnum::HardExplosion);
    IExplodeEffect();
    IExplodePhysics();
    WeaponStats::RecordExplosion(typeid(Self));
    this->StartRoutine(WailForTailEffect());
}

template <class Self>
void KamikazeToiletBase<Self>::IExplodeEffect() {
    K::Effect(Self::kExplodeEffect, K::Pos2(this->transform()));
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeHard();
}

template <class Self>
void KamikazeToiletBase<Self>::IExplodePhysics() {
    const Vec2 at = K::Pos2(this->transform());
    // Handles, not raw pointers, because damage to one object may destroy another still in the
    // list; the loop checks them before and again after the damage.
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, kRadius, explodeLayer))
        if (ObjBase* o = c->gameObject()->template GetComponent<ObjBase>()) hit.emplace_back(o);
    int budget = kMaxDamaged;
    lastDamaged = lastPushed = 0;
    for (auto& h : hit) {
        if (!h) continue;
        // Only the first 20 entries are hurt; later ones are still pushed.
        if (budget > 0) {
            h->IDamage(Random::Range(kDamageMin, kDamageMax), Vec2{});
            --budget;
            ++lastDamaged;
        }
        if (!h) continue;
        const Vec2 d = K::Pos2(h->transform()) - at;
        const float len = d.magnitude();
        // Dividing by the length gives a push of 90 at any distance: d = (3, 4) has length 5, so
        // the velocity is (54, 72). An object at the very centre has no direction and gets zero,
        // which avoids dividing by zero.
        h->ISetVelocity(len < 1e-5f ? Vec2{} : d * (kForce / len));
        ++lastPushed;
    }
    WeaponStats::RecordPushed(lastPushed);
}

template <class Self>
Routine KamikazeToiletBase<Self>::WailForTailEffect() {
    if (mainSprite) mainSprite->gameObject()->SetActive(false);
    if (headAxis) {
        Tweens::Kill(headAxis);
        headAxis->gameObject()->SetActive(false);
    }
    K::StopFx(K::ParticlesOf(this->transform(), "tailEffect"));
    co_await Wait(tailEffectLifeTime > 0 ? tailEffectLifeTime : 0);
    PoolMgr::Despawn(this->gameObject());
}

// The method bodies live in this source file, so a further toilet class needs its own
// instantiation here to link.
template class KamikazeToiletBase<KamikazeSkibidi>;
template class KamikazeToiletBase<KamikazeSkibidiSon>;

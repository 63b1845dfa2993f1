/*
 * Both waves work alike: one circle query damages and throws objects, a sprite ring shows it, and
 * a timer hands the object back to the pool. CirclePass and Ring hold the shared work, and each
 * class passes in its own numbers. The blast is applied in a single call, while the ring and timer
 * run on afterwards. The black hole's wave does all three from BeginShockWave; for
 * ShockWaveExplode the circle pass is a separate call.
 */
#include "weapons/field/shock_wave.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"

using namespace eng;

void ShockWaveExplode::Awake() {
    if (affectLayer == -1) affectLayer = TagAndLayer::GetBombCanApplyLayers();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "smoke"))
        circle = t->gameObject()->GetComponent<SpriteRenderer>();
}

void ShockWaveExplode::OnDisable() {
    // The fade runs on the sprite and the growth on its transform, so both have to be killed.
    if (SpriteRenderer* sr = circle.get()) {
        Tweens::Kill(sr);
        Tweens::Kill(sr->transform());
    }
}

// Starts only the timer and the ring. The caller must also call ShockWavePhysic, or the wave is
// seen but hits nothing.
void ShockWaveExplode::BeginShockWave() {
    gameObject()->SetActive(true);
    StartRoutine(StopAuto());
    ShowSmokeCircle();
}

namespace {
// The circle pass both waves share: every block in reach lets go of what leans on it, in the
// order found, and the first `count` objects are damaged and thrown outward; the pass ends at
// the first object over the count.
template <class Damage>
int CirclePass(Vec2 p, float radius, int layers, int count, float force, Damage damage, int& pushed) {
    // Handles: a hit that kills sends the object (and what it carried) back to a pool.
    struct Hit {
        Handle<BlockBase> block;
        Handle<ObjBase> obj;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, radius, layers)) {
        GameObject* go = c->gameObject();
        hits.push_back({Handle<BlockBase>(go->GetComponent<BlockBase>()), Handle<ObjBase>(go->GetComponent<ObjBase>())});
    }
    int damaged = 0;
    pushed = 0;
    for (Hit& h : hits) {
        // Joints break before the count is checked, so with a count of 25 the 26th object found
        // still loses what is attached to it, and only then does the pass end. Blocks without an
        // ObjBase do not use up the count.
        if (h.block) h.block->BreakFixedJointAttachToThis();
        if (!h.obj) continue;
        if (count == 0) break;
        h.obj->IDamage(damage(), Vec2{});
        ++damaged;
        --count;
        // The damage may have removed the object, so it is tested again before the throw. It
        // already counts as damaged, which is why `pushed` can be lower than the returned number.
        if (!h.obj) continue;
        const Vec3 o = h.obj->transform()->position();
        // Each throw gets its own strength: a force of 45 becomes 36 to 54, and one of 110 becomes
        // 88 to 132.
        h.obj->ISetVelocity(BombBase::PushVelocity(p, {o.x, o.y},
                                                   force * Random::Range(ShockWaveExplode::kForceSpreadMin,
                                                                         ShockWaveExplode::kForceSpreadMax)));
        ++pushed;
    }
    return damaged;
}

Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}

// Alpha 0.4 at once, then the ring grows from nothing and fades after a short delay.
void Ring(SpriteRenderer* sr, float alpha, float scale, float grow, Ease ease, float fade, float fadeDelay) {
    // Tweens left from an earlier ring would fight the new ones over alpha and scale, so they go
    // before the start values are set.
    Tweens::Kill(sr);
    Tweens::Kill(sr->transform());
    Color c = sr->color();
    c.a = alpha;
    sr->setColor(c);
    sr->transform()->setLocalScale({0, 0, 0});
    DOScale(sr->transform(), scale, grow).SetEase(ease);
    // Growth and fade end together with both sets of numbers: 0.1 + 0.35 = 0.45 seconds for
    // ShockWaveExplode and 0.1 + 0.2 = 0.3 for the black hole.
    DOFade(sr, 0.0f, fade).SetDelay(fadeDelay);
}
}  // namespace

int ShockWaveExplode::ShockWavePhysic() {
    int pushed = 0;
    const int damaged = CirclePass(Pos2(transform()), radius, affectLayer, maxBlocksAffected, force,
                                   [] { return static_cast<float>(Random::Range(kDameMin, kDameMaxExclusive)); }, pushed);
    WeaponStats::RecordExplosion(typeid(*this));
    WeaponStats::RecordPushed(pushed);
    return damaged;
}

void ShockWaveExplode::ShowSmokeCircle() {
    if (SpriteRenderer* sr = circle.get())
        Ring(sr, kRingAlpha, kRingScale, kRingGrowSeconds, Ease::InQuad, kRingFadeSeconds, kRingFadeDelay);
}

Routine ShockWaveExplode::StopAuto() {
    co_await Wait(kLifeSeconds);
    PoolMgr::Despawn(gameObject());
}

// ---------------- the black hole's collapse ----------------

void BlackHoleDistostion::Awake() {
    // Layer mask and blast values are static and filled together by the first instance to wake, so
    // a change to either reaches every black hole wave.
    if (affectLayer == -1) {
        affectLayer = TagAndLayer::GetBombCanApplyLayers();
        explodeInfo = ExplodeInfo(nullptr, 25, 110, 100, {30, 50}, PrefabsEffectName::none, {1, 1, 1});
    }
    // The explosion the wave rides on may have smoke particles of its own by that name: the
    // ring is the "smoke" that draws a sprite.
    smoke = nullptr;
    for (Transform* t : transform()->children())
        if (t->gameObject()->name() == "smoke")
            if (auto* sr = t->gameObject()->GetComponent<SpriteRenderer>()) {
                smoke = sr;
                break;
            }
    // The deep search is used only when no direct child named "smoke" has a sprite. If it finds
    // none either, the handle stays empty and the wave runs without a ring.
    if (!smoke)
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "smoke"))
            smoke = t->gameObject()->GetComponent<SpriteRenderer>();
}

void BlackHoleDistostion::OnEnable() {
    if (beginOnEnable) BeginShockWave();
}

void BlackHoleDistostion::OnDisable() {
    // A despawn timer left running could otherwise send the object back early during its next use.
    StopAllRoutines();
    if (SpriteRenderer* sr = smoke.get()) {
        Tweens::Kill(sr);
        Tweens::Kill(sr->transform());
    }
}

void BlackHoleDistostion::BeginShockWave() {
    gameObject()->SetActive(true);
    StartRoutine(StopAuto());
    ShockWavePhysic();
    ShowSmokeCircle();
}

int BlackHoleDistostion::ShockWavePhysic() {
    int pushed = 0;
    const ExplodeInfo& e = explodeInfo;
    const int damaged = CirclePass(Pos2(transform()), e.radius, affectLayer, e.maxBlocksGetDame, e.force,
                                   [&e] { return Random::Range(e.dameRandom.x, e.dameRandom.y); }, pushed);
    WeaponStats::RecordExplosion(typeid(*this));
    WeaponStats::RecordPushed(pushed);
    return damaged;
}

void BlackHoleDistostion::ShowSmokeCircle() {
    if (SpriteRenderer* sr = smoke.get())
        Ring(sr, kRingAlpha, kRingScale, kRingGrowSeconds, Ease::OutQuad, kRingFadeSeconds, kRingFadeDelay);
}

Routine BlackHoleDistostion::StopAuto() {
    co_await Wait(kLifeSeconds);
    PoolMgr::Despawn(gameObject());
}

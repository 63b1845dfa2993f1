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
    if (SpriteRenderer* sr = circle.get()) {
        Tweens::Kill(sr);
        Tweens::Kill(sr->transform());
    }
}

void ShockWaveExplode::BeginShockWave() {
    gameObject()->SetActive(true);
    StartRoutine(StopAuto());
    ShowSmokeCircle();
}

int ShockWaveExplode::ShockWavePhysic() {
    const Vec3 p3 = transform()->position();
    const Vec2 p{p3.x, p3.y};
    // Handles: a hit that kills sends the object (and what it carried) back to a pool.
    struct Hit {
        Handle<BlockBase> block;
        Handle<ObjBase> obj;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, radius, affectLayer)) {
        GameObject* go = c->gameObject();
        hits.push_back({Handle<BlockBase>(go->GetComponent<BlockBase>()), Handle<ObjBase>(go->GetComponent<ObjBase>())});
    }
    int count = maxBlocksAffected;
    int damaged = 0, pushed = 0;
    for (Hit& h : hits) {
        if (h.block) h.block->BreakFixedJointAttachToThis();
        if (!h.obj) continue;
        if (count == 0) break;
        h.obj->IDamage(static_cast<float>(Random::Range(kDameMin, kDameMaxExclusive)), Vec2{});
        ++damaged;
        --count;
        if (!h.obj) continue;
        const Vec3 o = h.obj->transform()->position();
        h.obj->ISetVelocity(BombBase::PushVelocity(p, {o.x, o.y}, force * Random::Range(kForceSpreadMin, kForceSpreadMax)));
        ++pushed;
    }
    WeaponStats::RecordExplosion(typeid(*this));
    WeaponStats::RecordPushed(pushed);
    return damaged;
}

void ShockWaveExplode::ShowSmokeCircle() {
    SpriteRenderer* sr = circle.get();
    if (!sr) return;
    Tweens::Kill(sr);
    Tweens::Kill(sr->transform());
    Color c = sr->color();
    c.a = kRingAlpha;
    sr->setColor(c);
    sr->transform()->setLocalScale({0, 0, 0});
    DOScale(sr->transform(), kRingScale, kRingGrowSeconds).SetEase(Ease::InQuad);
    DOFade(sr, 0.0f, kRingFadeSeconds).SetDelay(kRingFadeDelay);
}

Routine ShockWaveExplode::StopAuto() {
    co_await Wait(kLifeSeconds);
    PoolMgr::Despawn(gameObject());
}

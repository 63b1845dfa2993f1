#include "weapons/bombs/cluster_bomb.hpp"

#include "engine/core/random.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "weapons/bombs/cluster_mini_bombs.hpp"

using namespace eng;

void ClusterBomb::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::ClusterBombEffect, {1, 1, 1});
}

void ClusterBomb::OnActive() {
    BombBase::OnActive();
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::ClusterFalling, kFallingSoundDelay);
    explodeCorou = StartRoutine(ExplodeAuto());
}

Routine ClusterBomb::ExplodeAuto() {
    co_await Wait(kFuse);
    if (!bombInfo.isExplode) Explode();
}

void ClusterBomb::Explode() {
    const Vec3 at = transform()->position();
    BombBase::Explode();
    CreateMiniClusterBombs({at.x, at.y});
}

void ClusterBomb::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::ClusterExplode);
}

void ClusterBomb::onDisableEvent() {
    BombBase::onDisableEvent();
    StopRoutine(explodeCorou);
    explodeCorou = {};
}

void ClusterBomb::ITeleport(Vec2 exitPoint) {
    const Vec3 up = transform()->up();
    transform()->setPosition({exitPoint.x - kTeleportBack * up.x, exitPoint.y - kTeleportBack * up.y, 0});
}

void ClusterBomb::CreateMiniClusterBombs(Vec2 at) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    for (int i = 0; i < kMiniBombCount; ++i) {
        const Vec2 o{Random::Range(-kMiniSpreadX, kMiniSpreadX), Random::Range(-kMiniSpreadDown, 0.0f)};
        // Taken where it will fly from, so it never wakes at the origin.
        GameObject* go = pools->SpawnObject(PrefabsSkillName::ClusterMiniBombs, at + o, Quat(0, 0, 0, 0), true);
        if (!go) continue;
        if (auto* mini = go->GetComponent<ClusterMiniBombs>()) mini->SetStartForMiniClusterBombs(at + o, o, true);
    }
}

void ClusterBomb::OnCollisionEnter2D(const Collision2D&) {
    if (!bombInfo.isExplode) Explode();
}

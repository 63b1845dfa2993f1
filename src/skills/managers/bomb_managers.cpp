/*
 * Turns a released skill into falling or flying ordnance taken from the pool. Each ReleaseSkill
 * override runs the base step first and then goes through BombDrop, which finds the start point,
 * spawns the object and, for the two heaviest drops, asks for the falling sound. The drone skill
 * differs: it starts a routine that spreads its spawns over time and is held back by a static time
 * stamp shared by every wave.
 */
#include "skills/managers/bomb_managers.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/drone_bomb.hpp"

using namespace eng;

Vec2 BombDrop::DropPoint() {
    const Vec2 pointer = TolveFunction::GetMousePosInWorld();
    CameraShake* rig = CameraShake::instance();
    // Without a camera rig the pointer's own height is used, so the bomb starts at the touch.
    const float top = rig ? rig->GetTopPosInOriginalSize().y : pointer.y;
    return {pointer.x, top};
}

GameObject* BombDrop::Drop(PrefabsSkillName bomb, Vec2 at) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(bomb, at, Quat(0, 0, 0, 0), true) : nullptr;
}

void BombDrop::PlayFallingSound(audioEnum id, float delay) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, delay);
}

void GBU_57Manager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    DropGBU_57();
}

void GBU_57Manager::DropGBU_57() {
    BombDrop::Drop(PrefabsSkillName::GBU_57Bomb, BombDrop::DropPoint());
    BombDrop::PlayFallingSound(audioEnum::BombFalling, kFallingSoundDelay);
}

void DropAtomBombManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    BombDrop::Drop(PrefabsSkillName::AtomBomb, BombDrop::DropPoint());
    BombDrop::PlayFallingSound(audioEnum::BombFalling, kFallingSoundDelay);
}

void DropClusterBombManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    DropClusterBomb();
}

void DropClusterBombManager::DropClusterBomb() { BombDrop::Drop(PrefabsSkillName::ClusterBomb, BombDrop::DropPoint()); }

void PizzaGrenadeManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    BombDrop::Drop(PrefabsSkillName::PizzaGrenadeBlock, TolveFunction::GetMousePosInWorld());
}

Vec2 DroneBombManager::GetRandomSpawnPos() {
    CameraShake* rig = CameraShake::instance();
    const float left = rig ? rig->GetLeftPosButOriginalSize().x : -30.0f;
    const float right = rig ? rig->GetRightPosButOriginalSize().x : 30.0f;
    const float top = rig ? rig->GetTopPosInOriginalSize().y : 30.0f;
    // A roll of 1 picks the left side, 5 the right, and the others the top edge. With top at 30, a
    // side start lies between y 0 and 30.
    switch (Random::Range(1, 6)) {
        case 1: return {left, Random::Range(top - kSideBand, top)};
        case 5: return {right, Random::Range(top - kSideBand, top)};
        default: return {Random::Range(left, right), top};
    }
}

void DroneBombManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    // The cool-down is class-wide and outlives skill switches, but a new game starts afresh.
    lastTimeSpawnDroneBomb = 0;
}

void DroneBombManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    StartRoutine(CallDroneBomb());
}

Routine DroneBombManager::CallDroneBomb() {
    // A click during the cool-down makes no wave.
    if (Time::time() < lastTimeSpawnDroneBomb + countDownTime) co_return;
    // Stamped before the first wait, so a second click while this wave is still spawning is
    // refused.
    lastTimeSpawnDroneBomb = Time::time();
    for (int i = 0; i < createSll; ++i) {
        const Vec2 start = GetRandomSpawnPos();
        // Taken where it starts, so it never wakes in the city at the origin.
        GameObject* go = BombDrop::Drop(PrefabsSkillName::DroneBomb, start);
        // Each drone goes for where the finger is now: a new touch turns the rest of the wave.
        if (auto* drone = go ? go->GetComponent<DroneBomb>() : nullptr)
            drone->StartAttack(start, TolveFunction::GetMousePosInWorld());
        // With 1.5 s and 10 drones each wait is 0.14 s, so the last drone comes after nine waits,
        // about 1.26 s, inside the cool-down.
        co_await Wait(countDownTime / static_cast<float>(createSll) - 0.01f);
    }
}

void DroneBombManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    StopAllRoutines();
}

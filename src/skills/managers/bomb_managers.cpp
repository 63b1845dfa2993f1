#include "skills/managers/bomb_managers.hpp"

#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

Vec2 BombDrop::DropPoint() {
    const Vec2 pointer = TolveFunction::GetMousePosInWorld();
    CameraShake* rig = CameraShake::instance();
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

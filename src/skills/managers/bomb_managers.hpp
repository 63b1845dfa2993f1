#pragma once
// The bomb skills: a click drops the bomb from above the view (the start-up view's top edge,
// whatever the zoom) at the x of the touch, with its falling sound. The drone and pizza
// skills select and classify touches like the others but have no weapon in the game yet.
#include "engine/core/math.hpp"
#include "frame/audio_enum.hpp"
#include "frame/pool_ids.hpp"
#include "skills/managers/pending_skill_manager.hpp"
#include "skills/skill_manager_base.hpp"

// Shared by the dropping managers: where a bomb starts and how it is released.
class BombDrop {
public:
    // x of the pointer in the world, y of the top of the start-up view.
    static eng::Vec2 DropPoint();
    // Takes the bomb from the pool at the point, unrotated and active; null when the pool has
    // no template for it.
    static eng::GameObject* Drop(PrefabsSkillName bomb, eng::Vec2 at);
    static void PlayFallingSound(audioEnum id, float delay);
};

class GBU_57Manager final : public SkillManagerBase<GBU_57Manager> {
public:
    static constexpr float kFallingSoundDelay = 0.35f;
    void DropGBU_57();

protected:
    void ReleaseSkill() override;
};

class DropAtomBombManager final : public SkillManagerBase<DropAtomBombManager> {
public:
    static constexpr float kFallingSoundDelay = 1.2f;

protected:
    void ReleaseSkill() override;
};

class DropClusterBombManager final : public SkillManagerBase<DropClusterBombManager> {
public:
    void DropClusterBomb();

protected:
    void ReleaseSkill() override;
};

class DroneBombManager final : public PendingSkillManager<DroneBombManager> {};
class PizzaGrenadeManager final : public PendingSkillManager<PizzaGrenadeManager> {};

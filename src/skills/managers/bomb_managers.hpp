#pragma once
// The bomb skills: a click drops the bomb from above the view (the start-up view's top edge,
// whatever the zoom) at the x of the touch, with its falling sound. The pizza grenade is put at
// the touch itself; the drone skill sends a wave of drones from the edges of the view.
#include "engine/core/math.hpp"
#include "frame/audio_enum.hpp"
#include "engine/core/routine.hpp"
#include "frame/pool_ids.hpp"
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

class DroneBombManager final : public SkillManagerBase<DroneBombManager> {
public:
    // Shared by every wave: the cool-down (also the length of a wave) and the drones in one.
    static inline float countDownTime = 1.5f;
    static inline int createSll = 10;
    static inline float lastTimeSpawnDroneBomb = 0;
    static constexpr float kSideBand = 30;

    // The start of one drone: along the top of the start-up view, or high on one of its sides.
    static eng::Vec2 GetRandomSpawnPos();
    void OnDestroy() override;

protected:
    void InitInAwake() override;
    void ReleaseSkill() override;

private:
    eng::Routine CallDroneBomb();
};

class PizzaGrenadeManager final : public SkillManagerBase<PizzaGrenadeManager> {
protected:
    void ReleaseSkill() override;
};

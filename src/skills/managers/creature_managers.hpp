/*
 * Derives one manager per creature or flyer from SkillManagerBase, passing its own class as the
 * template argument. A click skill overrides ReleaseSkill, while the kamikaze overrides the
 * StartDragSkillProcess and ReleaseDragSkill pair and keeps the two ends of its drag. Managers
 * with a cool-down pair a kCoolDown constant with a stamp of the last use. The stamp belongs
 * either to the class or to the instance, which decides whether it outlives the manager object.
 */
#pragma once
// The managers of the summoned creatures and the piloted flying toilets: where and how often a
// creature comes, and the hand-over to its entry point.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "skills/skill_manager_base.hpp"

class Worm;

class FireDragonManager final : public SkillManagerBase<FireDragonManager> {
public:
    static constexpr float kCoolDown = 0.2f;
    static constexpr int kMaxLiveBeforeRefusing = 4;
    // Starts near the lowest float, so the first call is never held back: -3.4e38 plus 0.2 still
    // lies below any game time. Being static, the stamp outlives a destroyed manager, and creating
    // a new one does not reset it.
    static inline float lastTimeSpawnDragon = -3.4e38f;
    bool canSpawnChinaLetter = false;
    void OnEnable() override;
    void OnDestroy() override;
    void CallDragon();
    void SpawnChinaLetterOnScreen();

protected:
    void ReleaseSkill() override;
};

class WormManager final : public SkillManagerBase<WormManager> {
public:
    static constexpr float kCoolDown = 0.5f;
    // Held per instance, unlike the dragon's stamp, so a newly created manager begins with its
    // cool-down already over.
    float lastTimeClick = -3.4e38f;
    // A handle goes empty when its worm is destroyed, so test each one before use.
    std::vector<eng::Handle<Worm>> wormActive;
    void OnDestroy() override;
    void CallWorm();

protected:
    void InitInAwake() override;
    void ReleaseSkill() override;

private:
    const eng::Prefab* wormPrefabs = nullptr;
};

class ToiletMotherShipManager final : public SkillManagerBase<ToiletMotherShipManager> {
public:
    static constexpr float kCoolDown = 0.3f;
    // Static like the dragon's stamp: it carries over from one manager instance to the next.
    static inline float lastTimeSpawnToiletMotherShip = -3.4e38f;
    void CallToiletMotherShip();

protected:
    void ReleaseSkill() override;
};

class KamikazeSkibidiManager final : public SkillManagerBase<KamikazeSkibidiManager> {
public:
    static constexpr float kArrowMaxLength = 20;
    static constexpr int kSonChance = 15;
    static constexpr int kSons = 4;
    std::vector<eng::Transform*> directionImages;
    eng::Vec2 startMousePos{};
    eng::Vec2 currenMousePos{};
    void CallAttack();
    void SpawnSkibidiSon();
    void ShowDirectionImages();
    void HideDirectionImages();

protected:
    void InitInStart() override;
    void StartDragSkillProcess() override;
    void ReleaseDragSkill() override;

private:
    eng::Routine DrawPoints();
};

class MonsterPlantManager final : public SkillManagerBase<MonsterPlantManager> {
public:
    static constexpr float kCoolDown = 0.5f;
    float lastTimeClick = -3.4e38f;
    void CallMonsterPlant();

protected:
    void ReleaseSkill() override;
};

class DragonDanceManager final : public SkillManagerBase<DragonDanceManager> {
public:
    static constexpr int maxPoints = 200;
    static constexpr float kSamplePixels = 10;
    static constexpr float kLineWidthPixels = 20;
    eng::Color lineColor{0, 1, 0, 1};
    eng::Handle<eng::LineRenderer> pathLine;
    int pathIndex = 0;
    std::vector<eng::Vec2> pathPoints;
    eng::Vec2 mouseDownPos{};
    eng::Vec2 lastMousePos{};
    void DragonDanceLoader();
    void Reset();
    void OnDisable() override;

protected:
    void InitInAwake() override;
    void HandleSkillOther() override;

private:
    eng::Routine DrawPoints();
    void RedrawLine();
    eng::RoutineHandle sampler_;
};

// Both piloted flyers are made from their templates at the touch; the skill input pauses (the
// switch's object off) until the flyer leaves and brings it back.
class AstroToiletManager final : public SkillManagerBase<AstroToiletManager> {
public:
    // Public here, while WormManager and DragonDanceManager keep the same hook protected, so a
    // caller holding this type can run the set-up directly.
    void InitInAwake() override;

protected:
    void ReleaseSkill() override;

private:
    // Starts null; a flyer can be made only once this points at a template.
    const eng::Prefab* astroToiletDropPrefabs = nullptr;
};

class AstroDuchessManager final : public SkillManagerBase<AstroDuchessManager> {
public:
    void InitInAwake() override;

protected:
    void ReleaseSkill() override;

private:
    const eng::Prefab* astroDuchessPrefabs = nullptr;
};

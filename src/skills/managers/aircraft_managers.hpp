#pragma once
// Aircraft and launcher trucks that enter from the edge of the view: the dragged jet run, the
// helicopter wave, the cargo plane, the saucer and the two missile trucks.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "skills/skill_manager_base.hpp"

class AH64ApacheManager final : public SkillManagerBase<AH64ApacheManager> {
public:
    static constexpr int createSll = 5;
    static constexpr float delayEachPlane = 0.2f;
    static inline float lastTimeSpawnAH64Apache = 0;
    // Helicopters launched by the running wave (tests read it).
    int launchedThisWave = 0;

protected:
    void ReleaseSkill() override;

private:
    eng::Routine CallAH64Apache();
};

class C130HerculesManager final : public SkillManagerBase<C130HerculesManager> {
public:
    static constexpr float kCoolDown = 0.3f;
    static inline float lastTimeSpawnC130Hercules = 0;
    int onEnableCount = 0;
    void OnEnable() override;
    void CallC130Hercules();
    void PlayEagleSound();

protected:
    void ReleaseSkill() override;
};

class Hwasong12Manager final : public SkillManagerBase<Hwasong12Manager> {
public:
    static inline bool firstTimeCallHwasong12 = false;
    void CallHwasong12Truck();

protected:
    void ReleaseSkill() override;
};

class K300PBastionManager final : public SkillManagerBase<K300PBastionManager> {
public:
    static inline bool firstTimeCallK300PBastionTruck = false;
    void CallAK300PManagerTruck();
    void PlayFirstTimeCallSound();

protected:
    void ReleaseSkill() override;
};

class UFOManager final : public SkillManagerBase<UFOManager> {
public:
    static constexpr float kCoolDown = 1.5f;
    float lastTimeReleaseSkill = 0;

protected:
    void ReleaseSkill() override;
};

class A10WarthogManager final : public SkillManagerBase<A10WarthogManager> {
public:
    static constexpr float kArrowMaxLength = 20;
    static constexpr const char* kFirstTimeKey = "A10WarthogActiveFirstTime";
    std::vector<eng::Transform*> directionImages;
    eng::Vec2 startMousePos{};
    eng::Vec2 currenMousePos{};
    int onEnableCount = 0;

    void OnEnable() override;
    void ActiveSkill() override;
    void PlayEagleSound();
    void CallAttack();
    void ShowDirectionImages();
    void HideDirectionImages();

protected:
    void InitInStart() override;
    void StartDragSkillProcess() override;
    void ReleaseDragSkill() override;

private:
    eng::Routine DrawPoints();
    // Puts a display piece at a world point (the pieces are widgets placed in screen pixels).
    static void PlaceAt(eng::Transform* piece, eng::Vec2 world, float angle);
};

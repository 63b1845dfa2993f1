#pragma once
// The remote charges, the drawn cruise-missile course and the aimed meteorite.
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/button.hpp"
#include "skills/skill_manager_base.hpp"

class C4;

// The first activation of a skill with a tutorial stores its key once, for good.
struct FirstActivation {
    // True (and the key stored) when the manager was never active and the key is absent.
    static bool Note(bool hasActive, std::string_view key);
};

class C4Manager final : public SkillManagerBase<C4Manager> {
public:
    static constexpr float kMountRadius = 0.6f;
    static constexpr float kChainStartDelay = 0.1f;
    static constexpr float kChainStep = 0.2f;
    static constexpr std::string_view kFirstTimeKey = "C4ActiveFirstTime";

    int layerCanMountBomb = 0;
    bool inExplodeChain = false;
    bool setFirstBomb = false;
    eng::Handle<eng::Transform> C4SkillButton;
    eng::Handle<eng::Button> TriggerC4Button;

    void ActiveSkill() override;
    // Places one charge at the world point: on the object under it, or loose over nothing.
    void SetTimeBomb(eng::Vec2 point);
    void ChangerC4BombToActiveButton();
    void TriggerAll();
    // Returns every listed charge to its pool without a blast (the map is going away).
    void DropAll();
    int listedCount() const { return static_cast<int>(bombActiving.size()); }
    const std::vector<eng::Handle<C4>>& listed() const { return bombActiving; }

    void OnDisable() override;
    void OnDestroy() override;

protected:
    void InitInAwake() override;
    void InitInStart() override;
    void ReleaseSkill() override;

private:
    eng::Routine ActiveAll();
    void Forget(C4* charge);

    std::vector<eng::Handle<C4>> bombActiving;
    uint64_t clearListener_ = 0;
};

class CruiseMissileManager final : public SkillManagerBase<CruiseMissileManager> {
public:
    static constexpr int kMaxPoints = 500;
    static constexpr float kSamplePixels = 10;
    static constexpr float kWaitAfterSample = 0.02f;
    static constexpr float kWaitIdle = 0.05f;
    static constexpr float kLineWidthPixels = 20;
    static constexpr std::string_view kFirstTimeKey = "CruiseMissileActiveFirstTime";

    eng::Color lineColor{0, 1, 0, 1};
    eng::Handle<eng::LineRenderer> pathLine;
    int pathIndex = 0;
    std::vector<eng::Vec2> pathPoints;
    eng::Vec2 mouseDownPos{};
    eng::Vec2 lastMousePos{};

    void ActiveSkill() override;
    void RocketCruiseLoader();
    void Reset();
    // The tutorial's sample course, given in screen pixels.
    void DrawPathLine(const std::vector<eng::Vec3>& screenPoints);
    void ClearPathLine();
    void OnDisable() override;

protected:
    void InitInAwake() override;
    void HandleSkillOther() override;

private:
    eng::Routine DrawPoints();
    void RedrawLine();
    eng::RoutineHandle sampler_;
};

class MeteoriteManager final : public SkillManagerBase<MeteoriteManager> {
public:
    static constexpr float kMaxArrowLength = 20;
    static constexpr std::string_view kFirstTimeKey = "MeteoriteActiveFirstTime";

    std::vector<eng::Handle<eng::Transform>> directionImages;
    eng::Vec2 currenMousePos{};
    // The arrow's tail in the world (the finger where the drag began).
    eng::Vec2 dragStartWorld{};

    void ActiveSkill() override;
    void CallMeteorite();
    void ShowDirectionImages();
    void HideDirectionImages();
    void Reset();
    // The arrow's head: the finger, pulled back to at most kMaxArrowLength from the tail.
    static eng::Vec2 ArrowHead(eng::Vec2 tail, eng::Vec2 finger);

protected:
    void InitInStart() override;
    void StartDragSkillProcess() override;
    void ReleaseDragSkill() override;

private:
    eng::Routine DrawPoints();
    void PlaceArrow(eng::Vec2 tail, eng::Vec2 head);
};

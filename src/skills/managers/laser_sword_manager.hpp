#pragma once
// The laser sword: fast strokes of a drag record cut points (shown as a thin line); on the
// lift a glowing slash runs along them and strikes everything on each segment as it gets
// there. Several replays may be under way at once; each one's trail is tracked until it is
// back in its pool.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "skills/skill_manager_base.hpp"

struct cuttingInfor {
    eng::Vec2 startCut{};
    eng::Vec2 cutDirection{};
};

class LaserSwordManager final : public SkillManagerBase<LaserSwordManager> {
public:
    static constexpr int kMaxCutPoints = 100;
    static constexpr float kFastStroke = 5;  // world units in one frame
    static constexpr float kSlashSpeed = 1200;
    static constexpr float kTrailLinger = 0.5f;
    static constexpr int kForceMin = 35000, kForceMax = 60000;

    std::vector<cuttingInfor> cuttingInfors;
    int cutingLayer = 0;
    eng::Vec2 lastMousePos{}, currenMousePos{};
    eng::Handle<eng::LineRenderer> preCutting;
    bool startCutting = false;
    eng::Vec2 startCuttingPos{};

    void CuttingAnimation2();
    // Pushes everything on the segment; returns how many objects were pushed.
    int CuttingPhysic(eng::Vec2 start, eng::Vec2 direction, float distance);
    void CuttingSparkEffect(eng::Vec2 point, eng::Vec2 direction);

    int liveTrails() const;
    int segmentsStruck() const { return segments_; }

    void OnDisable() override;

protected:
    void InitInAwake() override;
    void StartDragSkillProcess() override;
    void UpdateDragSkillOnMouseDrag() override;
    void ReleaseDragSkill() override;
    void OnDestroy() override;

private:
    // One replay's slash, in the life it was taken for.
    struct LiveTrail {
        eng::Handle<eng::GameObject> go;
        int life = 0;
        bool Current() const;
    };
    eng::GameObject* GetCuttingEffect(eng::Vec2 at);
    eng::Routine DespawnTrai(LiveTrail trail);
    void ReturnTrail(const LiveTrail& trail);

    std::vector<LiveTrail> trails_;
    int segments_ = 0;
};

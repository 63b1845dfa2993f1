#pragma once
// What every skill manager shares whatever its class: the switch's two calls, the touch mode,
// the per-touch state and the hooks the touch classification calls. SkillManagerBase<T> adds
// the class-wide state (the instance, the click times, the click circle) on top of this, so
// the switch and the palette can hold any manager through one pointer type.
#include <array>
#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "skills/skill_id.hpp"

class SkillManagerCore : public eng::Component {
public:
    using SkillType = SkillMode;

    // Scene values (set by whoever builds the manager's object).
    bool disableOnStart = true;
    SkillType skillType = SkillType::click;
    // The skill this manager serves: names its log lines and counts its releases.
    SkillID skillID = SkillID::none;

    // Set by the first ActiveSkill, never cleared (first-activation tutorials test it).
    bool hasActive = false;
    // The current touch began outside the user interface.
    bool clickOutUI = false;
    float clickDownTime = 0;       // game time of a drag-skill touch-down
    eng::Vec2 clickDownPos{};      // screen pixels of a drag-skill touch-down
    bool hasSetDragBeginPos = false;  // a drag has begun on the current touch

    // Called by the switch when this skill is selected: wakes the manager and sets the camera.
    virtual void ActiveSkill();
    // Called by the switch when this skill is deselected.
    virtual void DisableSkill();
    // Unblocks the camera; a drag or drawn-path skill makes a one-finger pan wait for a rest.
    virtual void SetCameraStatus();

    // Releases counted per skill since the counts were last cleared (the run report).
    static int ReleaseCount(SkillID id);
    static void ClearReleaseCounts();

    void OnEnable() override;
    void Update() override;

protected:
    // Called at the end of the creation step of the one live manager of the class.
    virtual void InitInAwake() {}
    // Called in the start step, before the manager hides itself.
    virtual void InitInStart() {}
    // Called each frame while awake: dispatches on the touch mode.
    virtual void HanderSkill();
    virtual void HanderSkillClick() = 0;
    virtual void HandleSkillDrag();
    // Called once when a finger moved far enough, fast enough, to begin a drag.
    virtual void StartDragSkillProcess() {}
    // Called on every further move of a drag.
    virtual void UpdateDragSkillOnMouseDrag() {}
    // Called on every lift of a drag-skill touch that began outside the UI, drag or not.
    virtual void ReleaseDragSkill();
    // Called each frame for skills that read the touches themselves.
    virtual void HandleSkillOther() {}
    // The touch rule of the skills a finger draws, for their HandleSkillOther: a touch begun
    // outside the UI that moves past the drag threshold in time calls `startDrawing` once; its
    // lift calls `fly` when a path was begun, then `reset`, then `released` when one was begun.
    // `mouseDownPos` is the manager's own record of the touch-down point.
    void HandleDrawnPathTouch(eng::Vec2& mouseDownPos, const std::function<void()>& startDrawing,
                              const std::function<void()>& fly, const std::function<void()>& reset,
                              const std::function<void()>& released);
    // Called by drawn-path managers when their stroke is released.
    virtual void ReleaseSkillOther();
    // Called when a click-skill touch goes down outside the UI.
    virtual void StartClick() {}
    // Called when a click-skill touch is lifted as a click: the skill's action goes here.
    virtual void ReleaseSkill();
    // Called after ReleaseSkill: the shrinking circle at the click.
    virtual void DrawCircleOnClick() = 0;

    // The first release of any skill since launch stamps the game time.
    void RecordFirstUse();
    // The skill's name for log lines.
    std::string_view SkillName() const { return SkillIDs::Name(skillID); }

    // A second manager object of a class destroys itself and must do nothing until it goes.
    bool duplicate_ = false;

private:
    void HandleTouchBegan(eng::Vec2 pointer);
    void HandleTouchMoved(eng::Vec2 pointer);
    void CountRelease();

    static inline std::array<int, SkillIDs::kCount> releaseCounts_{};
};

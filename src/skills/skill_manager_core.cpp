/*
 * Turns the touches of a single finger into calls on a skill's hooks. Update passes each frame to
 * the handler for the skill's mode, and the drag and drawn-path handlers follow a touch from Began
 * through Moved to Ended. Two flags carry the touch between frames: clickOutUI, decided at
 * touch-down, and hasSetDragBeginPos, set once the finger has moved far enough in time. Releases
 * end in a count table that all managers share.
 */
#include "skills/skill_manager_core.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/main_game.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void SkillManagerCore::ActiveSkill() {
    gameObject()->SetActive(true);
    SetCameraStatus();
    hasActive = true;
}

void SkillManagerCore::DisableSkill() { gameObject()->SetActive(false); }

// A mode outside the three, or a scene with no camera handler, leaves the camera flags untouched.
// DisableSkill does not undo what is set here.
void SkillManagerCore::SetCameraStatus() {
    bool hold;
    switch (skillType) {
        case SkillType::click: hold = false; break;
        case SkillType::drag:
        case SkillType::other: hold = true; break;
        default: return;
    }
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) {
        cam->blockCameraMove = false;
        cam->holdToDragCamera = hold;
    }
}

void SkillManagerCore::OnEnable() {
    // A touch that was under way when the skill was last switched off (or the palette tap that
    // switched it on) must not be taken for this skill's touch.
    clickOutUI = false;
    hasSetDragBeginPos = false;
}

void SkillManagerCore::Update() {
    if (duplicate_) return;
    HanderSkill();
}

void SkillManagerCore::HanderSkill() {
    switch (skillType) {
        case SkillType::click: HanderSkillClick(); break;
        case SkillType::drag: HandleSkillDrag(); break;
        case SkillType::other: HandleSkillOther(); break;
        default: break;
    }
}

// Frames with no touch or with several are skipped whole, so the per-touch flags keep their last
// values until a lone touch is seen again.
void SkillManagerCore::HandleSkillDrag() {
    if (Input::touchCount() != 1) return;
    const Touch t = Input::GetTouch(0);
    switch (t.phase) {
        case TouchPhase::Began: HandleTouchBegan(t.position); break;
        case TouchPhase::Moved: HandleTouchMoved(t.position); break;
        case TouchPhase::Ended:
            if (clickOutUI) ReleaseDragSkill();
            break;
        default: break;
    }
}

// The UI test is made only at touch-down and holds for the whole touch. The early return may leave
// an old hasSetDragBeginPos, which the later phases do not read while clickOutUI is false.
void SkillManagerCore::HandleTouchBegan(Vec2 pointer) {
    clickOutUI = !TolveFunction::isClickInUI();
    if (!clickOutUI) return;
    hasSetDragBeginPos = false;
    clickDownPos = pointer;
    clickDownTime = Time::time();
}

void SkillManagerCore::HandleTouchMoved(Vec2 pointer) {
    // A finger that went down on a button is the UI's, also when it slides off it.
    if (!clickOutUI) return;
    if (hasSetDragBeginPos) {
        UpdateDragSkillOnMouseDrag();
        return;
    }
    // Both tests must pass on the same move. A finger that rests until the time has run out can no
    // longer begin a drag, because clickDownTime stays fixed until the next touch-down.
    if (Time::time() < clickDownTime + CameraTouchEvent::TIME_TO_DRAG_CAMERA &&
        Vec2::Distance(clickDownPos, pointer) > CameraTouchEvent::THRESHOLD_TO_BEGIN_DRAG_CAMERA) {
        hasSetDragBeginPos = true;
        StartDragSkillProcess();
    }
}

// A plain tap still stamps the first use, but only a real drag is counted. CountRelease is
// private, so an override gets its release counted by calling this base method.
void SkillManagerCore::ReleaseDragSkill() {
    RecordFirstUse();
    if (hasSetDragBeginPos) CountRelease();
}

void SkillManagerCore::ReleaseSkillOther() {
    RecordFirstUse();
    CountRelease();
}

void SkillManagerCore::ReleaseSkill() {
    RecordFirstUse();
    CountRelease();
}

void SkillManagerCore::RecordFirstUse() {
    if (MainGame::hasUseSkill) return;
    MainGame::hasUseSkill = true;
    MainGame::firstTimeUseSkill = Time::time();
}

void SkillManagerCore::CountRelease() {
    if (SkillIDs::IsValid(skillID)) ++releaseCounts_[static_cast<size_t>(skillID)];
}

int SkillManagerCore::ReleaseCount(SkillID id) {
    return SkillIDs::IsValid(id) ? releaseCounts_[static_cast<size_t>(id)] : 0;
}

void SkillManagerCore::ClearReleaseCounts() { releaseCounts_.fill(0); }

void SkillManagerCore::HandleDrawnPathTouch(eng::Vec2& mouseDownPos, const std::function<void()>& startDrawing,
                                            const std::function<void()>& fly, const std::function<void()>& reset,
                                            const std::function<void()>& released) {
    using namespace eng;
    if (Input::touchCount() != 1) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        clickOutUI = !TolveFunction::isClickInUI();
        if (!clickOutUI) return;
        hasSetDragBeginPos = false;
        mouseDownPos = t.position;
        clickDownTime = Time::time();
    } else if (t.phase == TouchPhase::Moved) {
        if (!clickOutUI || hasSetDragBeginPos) return;
        if (Time::time() < clickDownTime + CameraTouchEvent::TIME_TO_DRAG_CAMERA &&
            Vec2::Distance(mouseDownPos, t.position) > CameraTouchEvent::THRESHOLD_TO_BEGIN_DRAG_CAMERA) {
            hasSetDragBeginPos = true;
            startDrawing();
        }
    } else if (t.phase == TouchPhase::Ended) {
        // Only a path drawn by a touch that began in the city is flown.
        if (!clickOutUI) return;
        // Copied before the callbacks run, so that a fly or reset that clears the flag cannot
        // suppress released.
        const bool drew = hasSetDragBeginPos;
        if (drew) fly();
        reset();
        if (drew) released();
        clickOutUI = false;
    }
}

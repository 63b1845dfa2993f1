#pragma once
// The base of every skill manager: one scene component per skill that sleeps until its skill
// is selected, then turns the single finger into the skill's click, drag or own handling.
// T is the manager class itself; each T has its own instance, click times and circle. A family
// base (a titan drop base) may pass itself as T: its members then share these statics and
// keep an instance of their own by overriding HasInstance and InitInstance.
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/tolve_function.hpp"
#include "frame/in_game_display.hpp"
#include "skills/skill_manager_core.hpp"

template <class T>
class SkillManagerBase : public SkillManagerCore {
public:
    static constexpr float kCircleShrinkSeconds = 0.25f;

    // The one live manager of this class, or null.
    static T* instance() { return instance_.get(); }

    // The click marker under the in-game display, found once.
    static inline eng::Handle<eng::Transform> attackCircle;
    // Touch-down and lift of the last click-skill touch: game seconds and screen pixels.
    static inline float timeClickDown = 0;
    static inline float timeClickUp = 0;
    static inline eng::Vec2 posClickDown{};
    static inline eng::Vec2 posClickUp{};

    void Awake() override {
        if (HasInstance()) {
            duplicate_ = true;
            eng::Destroy(gameObject());
            return;
        }
        InitInstance();
        InitInAwake();
    }

    void Start() override {
        if (duplicate_) return;
        InitInStart();
        if (disableOnStart) gameObject()->SetActive(false);
    }

    void OnDestroy() override {
        if (duplicate_) return;
        if (eng::Transform* c = attackCircle.get()) eng::Tweens::Kill(c, false);
    }

protected:
    virtual bool HasInstance() const { return instance_.get() != nullptr; }
    virtual void InitInstance() { instance_.Reset(static_cast<T*>(this)); }

    void InitInStart() override {
        if (attackCircle) return;
        if (eng::Transform* display = InGameDisplay::Root())
            attackCircle = TolveFunction::FindFirstChildWithName(display, "attackCircle");
    }

    void HanderSkillClick() override {
        if (eng::Input::touchCount() != 1) return;
        const eng::Touch t = eng::Input::GetTouch(0);
        if (t.phase == eng::TouchPhase::Began) {
            timeClickDown = eng::Time::time();
            posClickDown = t.position;
            clickOutUI = !TolveFunction::isClickInUI();
            if (clickOutUI) StartClick();
        } else if (t.phase == eng::TouchPhase::Ended && clickOutUI) {
            timeClickUp = eng::Time::time();
            posClickUp = t.position;
            const bool still = eng::Vec2::Distance(posClickDown, posClickUp) <
                               CameraTouchEvent::THRESHOLD_TO_BEGIN_DRAG_CAMERA;
            const bool quick = timeClickUp < timeClickDown + CameraTouchEvent::TIME_TO_DRAG_CAMERA;
            if (still || quick) {
                ReleaseSkill();
                DrawCircleOnClick();
            }
        }
    }

    void DrawCircleOnClick() override {
        eng::Transform* c = attackCircle.get();
        if (!c) return;
        eng::Tweens::Kill(c, false);
        c->gameObject()->SetActive(true);
        // The circle is a widget of the display, placed in screen pixels where the finger
        // lifted; anything else is placed at the world point under it.
        if (c->GetComponent<eng::RectTransform>()) {
            c->setPosition({posClickUp.x, posClickUp.y, 0});
        } else {
            const eng::Vec2 w = TolveFunction::GetMousePosInWorld();
            c->setPosition({w.x, w.y, 0});
        }
        c->setLocalScale({1, 1, 1});
        eng::Handle<eng::GameObject> go(c->gameObject());
        eng::DOScale(c, 0.0f, kCircleShrinkSeconds).SetEase(eng::Ease::InOutSine).OnComplete([go] {
            if (go) go->SetActive(false);
        });
    }

private:
    static inline eng::Handle<T> instance_;
};

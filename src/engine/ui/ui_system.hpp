#pragma once
// The UI's frame work: fits canvases to the screen and runs layout, routes each pointer's
// press, drag and release to the widgets under it, answers "is this finger over the UI", and
// builds the overlay draw list.
//
// Wiring in the app (once, after the input system is added so touches are fresh):
//     auto& ui = UISystem::Ensure(scene);
//     (touches come from Input each frame; SetPointerFeed replaces that, e.g. for tools)
//     renderSystem.SetOverlaySource([&ui](DrawList& d) { ui.BuildDrawList(d); });
#include <functional>
#include <map>

#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/ui_renderer.hpp"

namespace eng {

class Graphic;

// The same phases as the input's touches.
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

class UISystem : public SceneSystem {
public:
    // Pixels a press must travel before it becomes a drag (sliders and sticks drag at once).
    static constexpr float kDragThreshold = 10;

    // The scene's UI system, added when missing.
    static UISystem& Ensure(Scene& scene);
    // The current scene's UI system, or null.
    static UISystem* Current();

    // Called at frame start with this system to feed the frame's pointers. Unset, the touches
    // and mouse of Input are fed (UIInputFeed).
    void SetPointerFeed(std::function<void(UISystem&)> feed) { feed_ = std::move(feed); }

    void OnFrameStart() override;
    void OnSceneUnload() override;

    // One pointer event in screen pixels (bottom-left origin). Fingers are independent.
    void ProcessPointer(int pointerId, PointerPhase phase, Vec2 screenPos);
    // Where the mouse is, pressed or not, for IsPointerOverGameObject(-1).
    void ProcessMouseHover(Vec2 screenPos);

    // True when that pointer's latest position (during its touch, or in the frame it ended)
    // is over a raycast-target graphic. -1 asks about the mouse: finger 0 while it is down or
    // ended this frame, else the hover position.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* pointer(int pointerId) const;

    // Fits canvases and runs layout now.
    void UpdateLayout();
    // Appends the UI's triangles in screen pixels, back to front.
    void BuildDrawList(DrawList& out);
    const UIRenderer& renderer() const { return renderer_; }

private:
    void Press(PointerEventData& e, GameObject* hit);
    void Move(PointerEventData& e);
    void Release(PointerEventData& e, bool canceled);
    GameObject* Hit(Vec2 screen) const;

    std::map<int, PointerEventData> pointers_;
    std::function<void(UISystem&)> feed_;
    bool hasHover_ = false;
    Vec2 hoverPos_;
    Handle<GameObject> hoverHit_;
    UIRenderer renderer_;
};

}  // namespace eng

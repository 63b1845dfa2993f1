#pragma once
// The root of a UI tree, drawn over the world in screen space. Layout works in reference units
// of a 1920x1080 screen; the canvas scales them to the real screen by its height (or a blend
// of width and height on a log scale when matchWidthOrHeight is below 1).
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas final : public Cloneable<Canvas> {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    // A UI root: a root object with a Canvas and a RectTransform filling the screen.
    static Canvas* Create(std::string name, int sortingOrder = 0);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    float matchWidthOrHeight = 1;  // 0 = scale with width, 1 = scale with height
    int sortingOrder = 0;          // higher canvases draw on top and take the pointer first

    // Screen pixels per canvas unit at the current screen size.
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Fits the root to the current screen. Run every UI pass and by ForceUpdateCanvases.
    void FitToScreen();

    // Canvases that are active and enabled, in sorting order (ties keep enable order).
    static std::vector<Canvas*> ActiveSorted();
    // Fits every canvas and runs its layout now, so code that reads positions right after
    // building a panel sees the final ones.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t activeIndex_ = -1;
};

}  // namespace eng

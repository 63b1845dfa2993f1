#pragma once
// Small helpers that build widgets in code: boxes placed by anchor, tinted rounded panels,
// labels, labelled buttons, sliders and scrolling grids. On this floor because the skill
// palette and the simulated ad network build their widgets with them as the front end does.
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

class UiBuilder {
public:
    static constexpr float kCornerRadius = 36;  // canvas units

    // A box of a fixed size, its pivot at `anchor` of both itself and the parent, offset by pos.
    static eng::RectTransform* Box(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                                   eng::Vec2 pos = {});
    // A box that fills its parent.
    static eng::RectTransform* Fill(const std::string& name, eng::Transform* parent);
    static eng::Image* Panel(eng::RectTransform* rt, eng::Color color, bool rounded = true);
    static eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, int size,
                            eng::Color color = eng::Color::white(), bool bold = false);
    static eng::Button* MakeButton(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                                   eng::Vec2 pos, eng::Color color, const std::string& label, int labelSize);
    // Turns `viewport` into a clipped area that scrolls up and down (a drag anywhere on it
    // scrolls) over a content box anchored along its top, laid out as a grid of `columns`
    // fixed columns. The grid is returned; its object is the content box.
    static eng::GridLayoutGroup* ScrollingGrid(eng::RectTransform* viewport, const std::string& contentName, eng::Vec2 cell,
                                               float spacing, float padding, int columns);
    static eng::Slider* MakeSlider(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                                   eng::Vec2 pos, eng::Color track, eng::Color fill);
};

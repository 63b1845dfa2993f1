/*
 * Assembles widgets as trees of game objects under a parent the caller supplies. Box and Fill
 * create the rectangles, Panel and Label put an image or a text on them, and the button and slider
 * builders combine these before adding the interactive component. Panel picks its sprite from the
 * rectangle's anchors and size, so geometry has to be set before it is called.
 */
#include "frame/ui_builder.hpp"

#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "frame/ui_art.hpp"

#include <algorithm>

using namespace eng;

// With anchor {1, 0}, size {520, 90} and pos {-160, 60}, the right edge lies 160 units in from the
// parent's right edge and the bottom edge 60 above its bottom.
RectTransform* UiBuilder::Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->setAnchors(anchor, anchor);
    rt->setPivot(anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

RectTransform* UiBuilder::Fill(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

Image* UiBuilder::Panel(RectTransform* rt, Color color, bool rounded) {
    Image* img = rt->gameObject()->AddComponent<Image>();
    const Vec2 size = rt->sizeDelta();
    // When the anchors differ, sizeDelta is relative to the parent and not the real size, so
    // stretched boxes must take the sliced path.
    const bool fixedSize = rt->anchorMin() == rt->anchorMax() && size.x > 0 && size.y > 0;
    // The radius is capped at half the shorter side: a 255 by 60 box gets 30, not 36.
    if (rounded && fixedSize) {
        // Painted at the box's own size: one quad, no slice seams.
        const int radius = static_cast<int>(std::min(kCornerRadius, std::min(size.x, size.y) / 2));
        img->setSprite(UiArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius));
    } else if (rounded) {
        // The border equals the painted corner radius, so stretching leaves the corners
        // undistorted.
        img->setSprite(UiArt::RoundedRect());
        img->type = ImageType::Sliced;
        const float b = static_cast<float>(UiArt::kRoundedRadius);
        img->border = {b, b, b, b};
    }
    img->setColor(color);
    return img;
}

Text* UiBuilder::Label(const std::string& name, Transform* parent, const std::string& text, int size, Color color,
                       bool bold) {
    RectTransform* rt = Fill(name, parent);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->setText(text);
    t->fontSize = size;
    t->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    t->alignment = TextAnchor::MiddleCenter;
    t->setColor(color);
    // Text must not take the touch meant for the button or panel behind it.
    t->raycastTarget = false;
    return t;
}

Button* UiBuilder::MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos, Color color,
                              const std::string& label, int labelSize) {
    RectTransform* rt = Box(name, parent, anchor, size, pos);
    Panel(rt, color);
    // An empty label adds no child, leaving the button free for the caller's own icon and caption.
    if (!label.empty()) Label("Label", rt->transform(), label, labelSize, Color::white(), true);
    return rt->gameObject()->AddComponent<Button>();
}

Slider* UiBuilder::MakeSlider(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos, Color track,
                              Color fillColor) {
    RectTransform* root = Box(name, parent, anchor, size, pos);
    Panel(root, track);
    RectTransform* fillArea = Fill("Fill Area", root->transform());
    RectTransform* fill = Fill("Fill", fillArea->transform());
    Panel(fill, fillColor)->raycastTarget = false;
    RectTransform* area = Fill("Handle Slide Area", root->transform());
    RectTransform* handle = RectTransform::Create("Handle", area->transform());
    handle->setAnchors({0, 0}, {0, 1});
    // The handle stretches vertically with 16 units added, so a track 40 high gets a knob of 56 by
    // 56.
    handle->setSizeDelta({size.y + 16, 16});
    Image* knob = handle->gameObject()->AddComponent<Image>();
    knob->setSprite(UiArt::Disc());
    knob->setColor(Color::white());
    Slider* s = root->gameObject()->AddComponent<Slider>();
    s->setFillRect(fill);
    s->setHandleRect(handle);
    return s;
}

GridLayoutGroup* UiBuilder::ScrollingGrid(RectTransform* viewport, const std::string& contentName, Vec2 cell, float spacing,
                                          float padding, int columns) {
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Fully transparent, yet it gives the whole viewport a surface for drags.
    viewport->gameObject()->AddComponent<Image>()->setColor({0, 0, 0, 0});
    RectTransform* content = RectTransform::Create(contentName, viewport->transform());
    content->setAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, added height extends downwards and the first row stays put.
    content->setPivot({0.5f, 1});
    content->setAnchoredPosition({0, 0});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {spacing, spacing};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->padding = {padding, padding, padding, padding};
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->setContent(content);
    return grid;
}

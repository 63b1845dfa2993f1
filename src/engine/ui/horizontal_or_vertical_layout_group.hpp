#pragma once
// Children in one row or one column. With childControl the group sets their sizes (to their
// preferred sizes, grown to fill when childForceExpand); otherwise it only places them, and
// childForceExpand spreads them over the free space.
#include "engine/ui/layout_group.hpp"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    Vec2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform* child, int axis) const;
    void LayoutMainAxis(const std::vector<RectTransform*>& kids, int axis);
    void LayoutCrossAxis(const std::vector<RectTransform*>& kids, int axis);

    bool vertical_;
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(true) {}
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(false) {}
};

}  // namespace eng

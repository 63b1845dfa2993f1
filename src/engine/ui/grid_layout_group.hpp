#pragma once
// Children in a grid of equal cells, filled row by row from the start corner.
#include "engine/ui/layout_group.hpp"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridCorner startCorner = GridCorner::UpperLeft;

    void SetLayout() override;
    Vec2 preferredSize() const override;
    // Columns and rows the current children take.
    void CellCounts(int childCount, int& columns, int& rows) const;
};

}  // namespace eng

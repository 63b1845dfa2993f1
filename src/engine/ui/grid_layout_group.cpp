/*
 * Places the layout children in equal cells, taken left to right and row by row, then mirrored
 * when the start corner is on the right or the bottom. One column and row calculation serves both
 * the reported size and the placement.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_utility.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void GridLayoutGroup::CellCounts(int n, int& cols, int& rows) const {
    // A count of 0 or less is taken as 1, so the divisions below stay defined.
    int k = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = k;
        // Rounds up so a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = n > 0 ? (n + cols - 1) / cols : 0;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = k;
        cols = n > 0 ? (n + rows - 1) / rows : 0;
    } else {
        float width = rectTransform()->rect().width - padding.horizontal();
        float step = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added before dividing: width
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit
        // from losing a column to rounding.
        cols = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
        rows = n > 0 ? (n + cols - 1) / cols : 0;
    }
}

Vec2 GridLayoutGroup::preferredSize() const {
    int n = static_cast<int>(LayoutUtility::LayoutChildren(rectTransform()).size());
    int cols, rows;
    CellCounts(n, cols, rows);
    float w = padding.horizontal() + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    float h = padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> kids = LayoutUtility::LayoutChildren(rectTransform());
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols, rows;
    CellCounts(n, cols, rows);
    // The alignment uses only occupied cells: 2 children in a 5-column grid are aligned as a block
    // 2 wide.
    int usedCols = std::clamp(cols, 1, n);
    int usedRows = std::clamp(rows, 1, (n + usedCols - 1) / usedCols);
    float reqW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float reqH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float x0 = StartOffset(0, reqW), y0 = StartOffset(1, reqH);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        // Mirrors within the used columns, so with 3 of them index 0 lands in column 2.
        if (fromRight) col = usedCols - 1 - col;
        if (fromBottom) row = usedRows - 1 - row;
        LayoutUtility::SetChildAlongAxis(kids[i], 0, x0 + col * (cellSize.x + spacing.x), cellSize.x);
        LayoutUtility::SetChildAlongAxis(kids[i], 1, y0 + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace eng

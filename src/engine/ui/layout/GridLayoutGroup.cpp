/*
 * Lays children out in equal cells, in two separate steps. Calculate reports how much room the
 * grid wants, and Arrange works out columns and rows again from the current rectangle and writes
 * each child's position and size through the pass. Both use the pass's filtered child list. In
 * flexible mode the counts depend on the node's current size, so the width must be settled before
 * the reported height means anything.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Engine {

namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 give (7 + 2) /
// 3 = 3.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

int GridLayoutGroup::Fits(int axis, float size) const
{
    float pad = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float step = Along(cellSize, axis) + Along(spacing, axis);
    // Keeps a zero step out of the division below; one cell is the answer then.
    if (step <= 0) return 1;
    // A hair of slack so a grid sized exactly for n cells takes n.
    return std::max(1, static_cast<int>(std::floor((size - pad + Along(spacing, axis) + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::Calculate(LayoutPass& pass)
{
    int n = static_cast<int>(pass.LayoutChildren(GetNode()).size());
    int minColumns = 1, preferredColumns = 1, rows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = constraintCount;
        rows = CeilDiv(n, constraintCount);
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(n, constraintCount);
        rows = constraintCount;
        break;
    case Constraint::Flexible:
        // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // 1.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        rows = CeilDiv(n, Fits(0, Rect().Size().x));
        break;
    }
    auto extent = [](float pad, float cell, float gap, int count) {
        return count > 0 ? pad + cell * static_cast<float>(count) + gap * static_cast<float>(count - 1) : pad;
    };
    LayoutSizes s;
    float padH = GetPadding().Horizontal(), padV = GetPadding().Vertical();
    s.axis[0] = {extent(padH, cellSize.x, spacing.x, minColumns), extent(padH, cellSize.x, spacing.x, preferredColumns),
                 0};
    float height = extent(padV, cellSize.y, spacing.y, rows);
    s.axis[1] = {height, height, 0};
    return s;
}

void GridLayoutGroup::Arrange(LayoutPass& pass)
{
    const auto& children = pass.LayoutChildren(GetNode());
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        // The setter keeps constraintCount at 1 or more, and Fits returns at least 1, so perLine
        // can't be 0 in the divisions below.
        columns = constraintCount;
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = CeilDiv(n, rows);
    } else {
        columns = Fits(0, Rect().Size().x);
        rows = Fits(1, Rect().Size().y);
    }
    int perLine = 0, usedX = 0, usedY = 0;
    if (startAxis == Axis::Horizontal) {
        perLine = columns;
        // Only the cells in use are aligned as a block: 3 children with room for 5 columns give
        // usedX = 3 and usedY = 1, so centring works on three cells, not five.
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    // Padding is left out here because StartOffset accounts for it.
    float requiredX = static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x;
    float requiredY = static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right or bottom mirrors the cell index within the used block;
        // positions are still counted from the top left. With usedX = 3, column 0 becomes 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        pass.SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                               startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        pass.SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                               startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace Tamarind::Engine

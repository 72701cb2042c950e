#pragma once
// GridLayoutGroup: children in cells of CellSize, filled row by row (or
// column by column) from a start corner. Without a constraint the grid takes
// as many columns as fit its width; a fixed column or row count pins one.

#include "engine/ui/layout/LayoutGroup.h"

namespace Tamarind::Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { cellSize = size; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 s) { spacing = s; }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner c) { startCorner = c; }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis a) { startAxis = a; }
    Constraint GetConstraint() const { return constraint; }
    // count is clamped to at least 1.
    void SetConstraint(Constraint c, int count = 2)
    {
        constraint = c;
        constraintCount = std::max(1, count);
    }
    int ConstraintCount() const { return constraintCount; }

    LayoutSizes Calculate(LayoutPass& pass) override;
    void Arrange(LayoutPass& pass) override;

private:
    // Cells that fit along an axis of the given size.
    int Fits(int axis, float size) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Tamarind::Engine

/*
 * Gives two stacked grids equal column widths by fitting each to its own texts and then raising
 * the narrower column to the wider one. Signals of the upper grid repeat this after edits; changes
 * in the lower grid do not trigger it.
 */
#include "platform/grid/gui/GridColumnAlignment.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"

#include <algorithm>

void AlignGridColumns(GridWidget& upper, GridWidget& lower) {
    GridModel* above = upper.Model();
    GridModel* below = lower.Model();
    if (!above || !below)
        return;
    // Both fits come before the comparison, so that the wider width already covers the texts of
    // both grids.
    upper.FitColumnsToText();
    lower.FitColumnsToText();
    // Stops at the smaller column count; columns that only one grid has keep their own width.
    for (int col = 0; col < above->Cols() && col < below->Cols(); ++col) {
        const int width = std::max(above->ColWidth(col), below->ColWidth(col));
        if (above->ColWidth(col) != width)
            above->SetColWidth(col, width);
        if (below->ColWidth(col) != width)
            below->SetColWidth(col, width);
    }
}

void KeepGridColumnsAligned(GridWidget& upper, GridWidget& lower) {
    AlignGridColumns(upper, lower);
    GridWidget* above = &upper;
    GridWidget* below = &lower;
    auto align = [above, below] { AlignGridColumns(*above, *below); };
    // Connected to the upper grid: the connections end with it. The lower
    // grid is its sibling in one window and lives as long.
    QObject::connect(above, &GridWidget::beforeEdit, above, align);
    QObject::connect(above, &GridWidget::afterEdit, above, align);
    QObject::connect(above, &GridWidget::cellChanged, above, align);
    QObject::connect(above, &GridWidget::comboCloseUp, above, align);
}

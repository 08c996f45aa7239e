#include "platform/grid/GridScreenScale.h"

#include "platform/grid/GridModel.h"
#include "platform/ui/ScreenScale.h"

void ScaleGridColumns(GridModel& grid) {
    const double scale = GridColumnScale(MeasureScreen());
    for (int col = 0; col < grid.Cols(); ++col) {
        // A hidden column reports no width; its own width must survive for when it is shown again.
        const bool hidden = grid.ColHidden(col);
        grid.SetColHidden(col, false);
        grid.SetColWidth(col, ScreenTruncate(grid.ColWidth(col) * scale));
        grid.SetColHidden(col, hidden);
    }
    grid.SetFontSize(grid.FontSize() * scale);
}

/*
 * Blanks the cells first and then cuts off the surplus rows, with redrawing off meanwhile, so the
 * row that stays is already empty.
 */
#include "project/GridClearing.h"

#include "platform/grid/GridModel.h"

void GridClearFromRow(GridModel& grid, int firstRow) {
    const int dataRows = grid.Rows() - grid.FixedRows();
    const int dataCols = grid.Cols() - grid.FixedCols();
    if (dataRows <= 0)
        return;
    if (firstRow < grid.FixedRows())
        firstRow = grid.FixedRows();
    grid.SetRedraw(false);
    // With one heading row and 4 data rows this is 4; with no fixed rows, counting from 0, it is
    // 3.
    const int lastRow = grid.FixedRows() > 0 ? dataRows : dataRows - 1;
    for (int row = firstRow; row <= lastRow && row < grid.Rows(); ++row)
        for (int col = grid.FixedCols(); col < grid.FixedCols() + dataCols; ++col)
            grid.SetTextMatrix(row, col, "");
    // Only shortens the grid: a firstRow at or past the last row leaves the row count alone.
    if (dataRows > 1 && firstRow + 1 < grid.Rows())
        grid.SetRows(firstRow + 1);
    grid.Select(firstRow < grid.Rows() ? firstRow : grid.Rows() - 1, grid.FixedCols() < grid.Cols() ? 1 : 0);
    grid.SetRedraw(true);
}

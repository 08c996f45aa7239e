// Pasting any clipboard text into a grid of any shape, selection and grey
// cells, through each paste command the pages use. The leading bytes choose
// the grid, the grey cells, the selection, the command and the answer to the
// "replace the contents?" question; the rest is the clipboard text.
//
// Afterwards the grid must still be whole: the current cell and the
// selection inside it, and the counter, where the counting paste set it, on
// the grid's last row.

#include "fuzz/common/FuzzBytes.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/PageGrid.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void GridPasteFuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "after the paste: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    const int rows = 1 + bytes.Choice(30);
    const int cols = 1 + bytes.Choice(14);
    const int fixedRows = bytes.Choice(3);
    const int fixedCols = bytes.Choice(3);
    GridModel grid(rows, cols, fixedRows < rows ? fixedRows : 0, fixedCols < cols ? fixedCols : 0);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.SetTextMatrix(r, c, (r + c) % 3 ? "" : "7");
    for (int grey = bytes.Choice(6); grey > 0; --grey)
        grid.SetCellBackColorAt(bytes.Choice(rows), bytes.Choice(cols), kGridReadOnlyColor);
    const int row = bytes.Choice(rows);
    const int col = bytes.Choice(cols);
    grid.Select(row, col, bytes.Choice(rows), bytes.Choice(cols));
    const int command = bytes.Choice(4);
    const int maxLastRow = bytes.Choice(40) - 1;

    ScriptedUserInterface ui{[](const std::string&) {}};
    ui.ExpectMessage({}, bytes.Byte() & 1 ? IDYES : IDNO);
    ui.SetClipboardText(bytes.Rest());

    int counter = -7;
    switch (command) {
    case 0: GridPasteAll(grid); break;
    case 1:
        GridPasteSelection(grid, &counter);
        GridPasteFuzzCheck(counter == -7 || counter == grid.Rows() - 1, "the counter is not the last row");
        break;
    case 2: GridPasteSelectionNoCount(grid); break;
    default: PageGrid::PasteSelection(grid, &counter, maxLastRow); break;
    }
    GridPasteFuzzCheck(grid.Rows() >= 1 && grid.Cols() >= 1, "the grid lost its cells");
    GridPasteFuzzCheck(grid.Row() >= 0 && grid.Row() < grid.Rows() && grid.RowSel() >= 0 && grid.RowSel() < grid.Rows(),
                       "the selected rows lie outside the grid");
    GridPasteFuzzCheck(grid.Col() >= 0 && grid.Col() < grid.Cols() && grid.ColSel() >= 0 && grid.ColSel() < grid.Cols(),
                       "the selected columns lie outside the grid");
    return 0;
}

// The survey grid's cells after a paste and after an edit, byte for byte,
// against copies kept in tests/fixtures/input/golden/: every text of every
// cell, and the colours of the cells that are not the grid's own. A change to
// the wellpath arithmetic, to the number formats or to the shading shows here.
// ZZ_WRITE_GOLDEN=1 writes the copies instead of comparing (after a change
// that is meant to show).

#include "document/ProjectDocument.h"
#include "input/SurveysPageRules.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/input/SurveyClips.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The colours of one row's cells that are not the grid's own, as runs of
// columns: "first-last:back/fore".
std::string RowColours(const GridModel& grid, int r) {
    std::string runs;
    for (int c = 0; c < grid.Cols();) {
        const std::uint32_t back = grid.CellBackColorAt(r, c), fore = grid.CellAt(r, c)->foreColor;
        int last = c;
        while (last + 1 < grid.Cols() && grid.CellBackColorAt(r, last + 1) == back &&
               grid.CellAt(r, last + 1)->foreColor == fore)
            ++last;
        if (back != kGridDefaultColor || fore != kGridDefaultColor)
            runs += " " + std::to_string(c) + "-" + std::to_string(last) + ":" + std::to_string(back) + "/" +
                    std::to_string(fore);
        c = last + 1;
    }
    return runs;
}

// The grid's size, every row's cell texts (the empty cells at a row's end
// left out), then the coloured cells, rows of the same colours together.
std::string SurveyGridCells(const GridModel& grid) {
    std::string cells = std::to_string(grid.Rows()) + " rows, " + std::to_string(grid.Cols()) + " columns\n";
    for (int r = 0; r < grid.Rows(); ++r) {
        int end = grid.Cols();
        while (end > 0 && grid.TextMatrix(r, end - 1).empty())
            --end;
        for (int c = 0; c < end; ++c)
            cells += (c > 0 ? "\t" : "") + grid.TextMatrix(r, c);
        cells += '\n';
    }
    for (int r = 0; r < grid.Rows();) {
        const std::string runs = RowColours(grid, r);
        int last = r;
        while (last + 1 < grid.Rows() && RowColours(grid, last + 1) == runs)
            ++last;
        if (!runs.empty())
            cells += "colours of rows " + std::to_string(r) + "-" + std::to_string(last) + ":" + runs + "\n";
        r = last + 1;
    }
    return cells;
}

struct SurveysGoldenCase {
    const char* name;
    std::string clip;
    std::function<void(GridModel&, SurveysPageRules&)> thenDo;
};

TEST(SurveysPageGolden, CellsAfterPasteAndEditAreTheKeptOnes) {
    auto nothing = [](GridModel&, SurveysPageRules&) {};
    // Typing one inclination near the top recomputes every row below it.
    auto editNearTop = [](GridModel& grid, SurveysPageRules& rules) {
        grid.Select(150, 2);
        grid.SetTextMatrix(150, 2, "16.5");
        rules.OnGridAfterEdit(150, 2);
    };
    // ISCWSA test well #1 reaches 3521.06 m TVD at TD.
    auto checkTd = [](GridModel& grid, SurveysPageRules&) { EXPECT_EQ(grid.TextMatrix(268, 4), "3521.06"); };
    const std::string iscwsa = IscwsaWellOneClip(FixturePath("surveys/iscwsa1_survey.csv"));
    const SurveysGoldenCase cases[] = {{"iscwsa1_pasted", iscwsa, checkTd},
                                       {"long4999_pasted", LongSurveyClip(4999), nothing},
                                       {"long4999_edited", LongSurveyClip(4999), editNearTop}};
    for (const SurveysGoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUserInterface ui([](const std::string&) {});
        ProjectDocument doc;
        SurveysPageRules rules(doc);
        GridModel& grid = doc.m_surveysPage.m_surveyGrid;
        ui.SetClipboardText(c.clip);
        grid.Select(1, 1);
        rules.PasteSelection();
        c.thenDo(grid, rules);
        const std::string cells = SurveyGridCells(grid);
        const std::string golden = FixturePath(std::string("input/golden/") + c.name + ".cells");
        if (std::getenv("ZZ_WRITE_GOLDEN"))
            WriteWholeFile(golden, cells);
        EXPECT_TRUE(cells == ReadWholeFile(golden)) << "cells differ from " << golden;
    }
}

} // namespace

#pragma once
// A small well typed into the first two pages through their rules, cell by
// cell and in the order the grids raise their events, as the engineer types
// it: three survey stations below the tie-on, a bit, a drill collar (no tool
// joints) and drill pipe (tool joints), a casing and an open hole, the mud and
// its rheometer readings, and a pumped sweep.

#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "input/DrillStringRows.h"
#include "input/FluidInputs.h"
#include "input/StringWeight.h"
#include "input/SurveysPageRules.h"
#include "input/WellGeometryEdits.h"
#include "project/ProjectReset.h"
#include "tests/input/DrillStringTyping.h"

#include <memory>
#include <string>

// A document as the program starts with it: the start-up values, the new
// project the program starts on, and the rules the first page runs when its
// window opens.
inline std::unique_ptr<ProjectDocument> StartedDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    OnUserDefinedNK(*doc);
    UpdateBhaWeightText(*doc);
    RefreshCementingPage(*doc); // the cementing page's window runs its rules when created
    return doc;
}

inline void TypeWellGeometryCell(ProjectDocument& doc, int row, int col, const std::string& text) {
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.Select(row, col);
    grid.SetTextMatrix(row, col, text);
    if (col == kGeometryColType) // a type is picked from the list
        OnWellGeometryListClosed(doc, row, TextToInt(text));
    OnWellGeometryCellChanged(doc, row, col);
    OnWellGeometryAfterEdit(doc, row, col);
}

inline void TypeRheometerReading(ProjectDocument& doc, int row, const std::string& text) {
    GridModel& grid = doc.m_drillStringPage.m_rheometerGrid;
    grid.Select(row, 1);
    grid.SetTextMatrix(row, 1, text);
    OnRheometerAfterEdit(doc, row, 1);
}

inline void TypeSmallWell(ProjectDocument& doc) {
    SurveysPageRules surveys(doc);
    GridModel& surveyGrid = doc.m_surveysPage.m_surveyGrid;
    const char* stations[][3] = {{"0", "0", "0"}, {"1000", "0", "0"}, {"3000", "20", "90"}, {"12000", "20", "90"}};
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 3; ++col) {
            surveyGrid.Select(row, col);
            surveyGrid.SetTextMatrix(row, col, stations[row - 1][col - 1]);
            surveys.OnGridCellChanged(row, col);
            surveys.OnGridAfterEdit(row, col);
        }

    struct Cell {
        int col;
        const char* text;
    };
    const std::vector<std::vector<Cell>> components{
        {{kStringColDescription, "8 1/2 PDC"},
         {kStringColOd, "8 1/2"},
         {kStringColComponent, "0"},
         {kStringColLength, "1"}},
        {{kStringColDescription, "6 3/4 DC"},
         {kStringColOd, "6.75"},
         {kStringColId, "2 13/16"},
         {kStringColWeight, "100"},
         {kStringColComponent, "9"},
         {kStringColLength, "90"}},
        {{kStringColDescription, "5 DP"},
         {kStringColOd, "5"},
         {kStringColId, "4.276"},
         {kStringColComponent, "10"},
         {kStringColTjOd, "6 5/8"},
         {kStringColTjId, "3 1/4"},
         {kStringColWeight, "19.5"},
         {kStringColLength, "9000"}},
    };
    GridModel& stringGrid = doc.m_drillStringPage.m_drillStringGrid;
    for (size_t i = 0; i < components.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (row > 1) { // "Insert After" on the row above
            stringGrid.Select(row - 1, 1);
            OnInsertAfter(doc);
        }
        for (const Cell& cell : components[i])
            TypeDrillStringCell(doc, row, cell.col, cell.text);
    }

    TypeWellGeometryCell(doc, 1, kGeometryColType, "1");
    TypeWellGeometryCell(doc, 1, kGeometryColMd, "3000");
    TypeWellGeometryCell(doc, 1, kGeometryColId, "12.415");
    TypeWellGeometryCell(doc, 1, kGeometryColOd, "13 3/8");
    TypeWellGeometryCell(doc, 2, kGeometryColType, "0");
    TypeWellGeometryCell(doc, 2, kGeometryColMd, "10000");
    TypeWellGeometryCell(doc, 2, kGeometryColId, "8 1/2");

    DrillStringPageData& page = doc.m_drillStringPage;
    page.m_strMudWeight = "10.5";
    OnMudWeightChange(doc);
    page.m_strPlasticViscosity = "20";
    OnPvChange(doc);
    page.m_strYieldPoint = "12";
    OnYpChange(doc);
    const char* readings[] = {"60", "40", "32", "24", "8", "7"};
    for (int row = 0; row < 6; ++row)
        TypeRheometerReading(doc, row, readings[row]);

    page.m_bAdditionalFluidsEnabled = 1;
    OnEnableAdditionalFluids(doc);
    GridModel& fluids = page.m_additionalFluidsGrid;
    const char* sweep[] = {"50", "12.5"};
    for (int col = 1; col <= 2; ++col) {
        fluids.Select(1, col);
        fluids.SetTextMatrix(1, col, sweep[col - 1]);
        OnAdditionalFluidsAfterEdit(doc, 1, col);
    }

    // The engineer clicks the first component: its properties show.
    OnDrillStringBeforeRowColChange(page);
    stringGrid.Select(1, 1);
    OnDrillStringSelChange(page);
}

#include "reports/EngineeringReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Well-geometry row r: type, MD, TVD, ID, OD.
void SetGeometryRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t c = 0; c < cells.size(); ++c)
        grid.SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

// `count` entries in column 1 of a list grid, after its heading row.
void SetList(GridModel& grid, int count, double first, double step) {
    grid.SetRows(count + 1);
    for (int r = 1; r <= count; ++r)
        grid.SetTextMatrix(r, 1, FormatFixed(first + step * (r - 1), 1));
}

const ReportTableCall& EngineeringTable(const std::vector<ReportTableCall>& calls, const std::string& title) {
    for (const ReportTableCall& call : calls)
        if (call.title == title)
            return call;
    static const ReportTableCall kNone;
    ADD_FAILURE() << "no table " << title;
    return kNone;
}

TEST(EngineeringReportTables, GeometryRowsPrintTypeNamesAndIncompleteRowsStayEmpty) {
    ProjectDocument project;
    GridModel& grid = project.m_drillStringPage.m_wellGeometryGrid;
    SetGeometryRow(grid, 1, {"5", "1500.0", "1500.0", "19.75", "21.0"});  // riser
    SetGeometryRow(grid, 2, {"1", "6200.0", "6150.2", "12.415", "13.375"}); // casing
    SetGeometryRow(grid, 3, {"2", "8000.0", "7890.1", "", "9.625"});      // no ID
    SetGeometryRow(grid, 4, {"0", "11000.0", "10512.7", "8.5", ""});      // open hole
    SetGeometryRow(grid, 5, {"7", "12000.0", "11400.0", "6.0", ""});      // no such code
    SetGeometryRow(grid, 6, {"", "", "", "", ""});
    const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{1, 1, 1, "Report"}, 0);
    const ReportTableCall& well = EngineeringTable(calls, "Well Geometry");
    ASSERT_EQ(well.cells.size(), 7u);
    EXPECT_EQ(well.cells[0], (std::vector<std::string>{"", grid.TextMatrix(0, 1), grid.TextMatrix(0, 2),
                                                         grid.TextMatrix(0, 3), grid.TextMatrix(0, 4)}));
    EXPECT_EQ(well.cells[1], (std::vector<std::string>{"", "Riser", "1500.0", "1500.0", "19.75"}));
    EXPECT_EQ(well.cells[2], (std::vector<std::string>{"", "Casing", "6200.0", "6150.2", "12.415"}));
    EXPECT_EQ(well.cells[3], std::vector<std::string>(5));
    EXPECT_EQ(well.cells[4], (std::vector<std::string>{"", "Open Hole", "11000.0", "10512.7", "8.5"}));
    EXPECT_EQ(well.cells[5], (std::vector<std::string>{"", "7", "12000.0", "11400.0", "6.0"}));
    EXPECT_EQ(well.cells[6], std::vector<std::string>(5));
    EXPECT_EQ(well.span.lastRow, 6);
    EXPECT_EQ(well.span.lastColumn, 4);
    EXPECT_EQ(well.y0, 3.0);
    EXPECT_EQ(well.breakFlag, 0);
    EXPECT_EQ(well.furniture.headerFlag, 1);
    EXPECT_EQ(well.furniture.headerTitle, "Report");
    EXPECT_EQ(well.columnWidths, (std::vector<double>{0.5, 3.0, 1.5, 1.5, 1.5}));
}

TEST(EngineeringReportTables, StackedTablesFollowTheGeometryRows) {
    // The dial readings stand 6.0 + 0.5 x (geometry rows - 1) down, the mud
    // table 2.5 below them and the list table 2.5 below that, all without
    // header or footer; the parameters table opens the next page.
    for (int geometryRows : {2, 7, 12}) {
        SCOPED_TRACE(geometryRows);
        for (int mode : {0, 1}) {
            ProjectDocument project;
            project.m_drillStringPage.m_wellGeometryGrid.SetRows(geometryRows);
            const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{1, 1, 1, "Report"}, mode);
            ASSERT_EQ(calls.size(), 5u);
            const double dialTop = 6.0 + 0.5 * (geometryRows - 1);
            const double tops[] = {3.0, dialTop, dialTop + 2.5, dialTop + 5.0, 3.0};
            const int breaks[] = {0, 0, 0, 1, 1};
            for (size_t i = 0; i < calls.size(); ++i) {
                SCOPED_TRACE(calls[i].title);
                EXPECT_DOUBLE_EQ(calls[i].y0, tops[i]);
                EXPECT_EQ(calls[i].x0, 1.0);
                EXPECT_EQ(calls[i].breakFlag, breaks[i]);
                EXPECT_EQ(calls[i].furniture.logoFlag, 1);
                const bool framed = i == 0 || i == 4;
                EXPECT_EQ(calls[i].furniture.headerFlag, framed ? 1 : 0);
                EXPECT_EQ(calls[i].furniture.footerFlag, framed ? 1 : 0);
                EXPECT_EQ(calls[i].furniture.headerTitle, framed ? "Report" : "");
            }
        }
    }
}

TEST(EngineeringReportTables, DialReadingsAndMudPropertiesWithTheirUnits) {
    struct Case {
        int diameterUnit;
        const char* diameter;
        const char* thickness;
    };
    const Case cases[] = {{1, "Cuttings diameter in:", "Cuttings thickness in:"},
                          {2, "Cuttings diameter mm:", "Cuttings thickness mm:"}};
    for (const Case& c : cases) {
        ProjectDocument project;
        project.m_nDiameterUnit = c.diameterUnit;
        DrillStringPageData& fluids = project.m_drillStringPage;
        const char* readings[] = {"62", "40", "31", "22", "8", "6", "0.632", "0.287"};
        for (int r = 0; r < 8; ++r)
            fluids.m_rheometerGrid.SetTextMatrix(r, 1, readings[r]);
        fluids.m_strMudWeightLabel = "MW (ppg)";
        fluids.m_strMudWeight = "11.2";
        fluids.m_strPlasticViscosity = "22";
        fluids.m_strYieldPoint = "18";
        fluids.m_strCuttingsDensityLabel = "Density (ppg)";
        fluids.m_strCuttingsDensity = "21.7";
        fluids.m_strCuttingsDiameter = "0.25";
        fluids.m_strCuttingsThickness = "0.1";
        const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{}, 0);
        const ReportTableCall& dial = EngineeringTable(calls, "Dial Readings");
        std::vector<std::string> names{""};
        for (int r = 0; r < 8; ++r)
            names.push_back(fluids.m_rheometerGrid.TextMatrix(r, 0));
        EXPECT_EQ(dial.cells, (TextRows{names, {"", "62", "40", "31", "22", "8", "6", "0.632", "0.287"}}));
        EXPECT_EQ(dial.span.lastColumn, 8);
        const ReportTableCall& mud = EngineeringTable(calls, "Mud & Cutting Properties");
        EXPECT_EQ(mud.cells, (TextRows{{"", "MW (ppg):", "PV:", "YP (lbf/100ft^2):", "Cuttings Density (ppg):",
                                        c.diameter, c.thickness},
                                       {"", "11.2", "22", "18", "21.7", "0.25", "0.1"}}));
        EXPECT_EQ(mud.columnWidths, (std::vector<double>{0.5, 3.0, 1.0, 3.0, 3.5, 3.5, 3.5}));
        EXPECT_EQ(mud.span.lastRow, 1);
    }
}

TEST(EngineeringReportTables, FlowRatesAndTripSpeedsRunToTheLongestList) {
    struct Case {
        int fluids; // added-fluid rows after the heading
        int flowRates;
        int tripSpeeds;
        int lastRow;
    };
    const Case cases[] = {{0, 5, 3, 5}, {7, 5, 3, 7}, {1, 2, 9, 9}, {0, 25, 20, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatInt(c.flowRates) + " flow rates, " + FormatInt(c.tripSpeeds) + " trip speeds");
        ProjectDocument project;
        GridModel& added = project.m_drillStringPage.m_additionalFluidsGrid;
        added.SetRows(c.fluids + 1);
        for (int r = 1; r <= c.fluids; ++r) {
            added.SetTextMatrix(r, 1, FormatInt(r * 10));
            added.SetTextMatrix(r, 2, "9.5");
        }
        SetList(project.m_engineeringPage.m_flowRateGrid, c.flowRates, 300.0, 50.0);
        SetList(project.m_engineeringPage.m_tripSpeedGrid, c.tripSpeeds, 30.0, 10.0);
        const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{}, 0);
        const ReportTableCall& lists = EngineeringTable(calls, "Flow Rates & Trip Speeds");
        EXPECT_EQ(lists.span.lastRow, c.lastRow);
        ASSERT_EQ(lists.cells.size(), static_cast<size_t>(c.lastRow) + 1);
        EXPECT_EQ(lists.cells[0][3], project.m_engineeringPage.m_flowRateGrid.TextMatrix(0, 1));
        EXPECT_EQ(lists.cells[0][4], project.m_engineeringPage.m_tripSpeedGrid.TextMatrix(0, 1));
        for (int r = 1; r <= c.lastRow; ++r) {
            EXPECT_EQ(lists.cells[r][1], r <= c.fluids ? FormatInt(r * 10) : "");
            EXPECT_EQ(lists.cells[r][3], r <= c.flowRates ? FormatFixed(300.0 + 50.0 * (r - 1), 1) : "") << r;
            EXPECT_EQ(lists.cells[r][4], r <= c.tripSpeeds ? FormatFixed(30.0 + 10.0 * (r - 1), 1) : "") << r;
        }
        EXPECT_EQ(lists.columnWidths, (std::vector<double>{0.5, 2.0, 2.0, 3.0, 3.5}));
    }
}

TEST(EngineeringReportTables, HydraulicsParametersNameTheChoices) {
    struct Case {
        int model;
        int pipe;
        int reference;
        const char* modelName;
        const char* pipeName;
        const char* referenceName;
    };
    const Case cases[] = {{0, 0, 0, "Bingham", "Open Ended", "Bit"},
                          {1, 1, 1, "Power Law", "Close Ended", "Shoe"},
                          {2, 0, 2, "Herschel Buckley", "Open Ended", "Bottom Hole"},
                          {3, 1, -1, "Robertson Stiff", "Close Ended", "Bottom Hole"},
                          {-1, 0, 0, "", "Open Ended", "Bit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelName);
        ProjectDocument project;
        EngineeringPageData& page = project.m_engineeringPage;
        page.m_hydraulicsModelCombo = c.model;
        page.m_surgeSwabPipeCombo = c.pipe;
        page.m_surgeSwabRefCombo = c.reference;
        page.m_strHydCalcDepthLabel = "Calc Depth (m)";
        page.m_strHydCalcDepth = "3352.8";
        page.m_strHydRop = "25";
        page.m_strHydRpm = "120";
        page.m_strEcdAdjust = "0.1";
        page.m_strSeaWaterDensity = "8.55";
        project.m_dPumpSafetyFactor = 12.345;
        const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{0, 1, 1, "Report"}, 0);
        const ReportTableCall& parameters = EngineeringTable(calls, "Hydraulics Parameters");
        EXPECT_EQ(parameters.cells,
                  (TextRows{{"", "Hydraulics Model", "Surge & Swab", "Calc Depth (m)", "S&S Ref", "ROP", "RPM", "ECD Adj",
                             "Sea water dens", "SPP SF (%)"},
                            {"", c.modelName, c.pipeName, "3352.8", c.referenceName, "25", "120", "0.1", "8.55",
                             "12.35"}}));
        EXPECT_EQ(parameters.columnWidths, (std::vector<double>{0.5, 3.0, 2.5, 2.5, 2.0, 1.5, 1.5, 2.0, 2.5, 1.5}));
        EXPECT_EQ(parameters.span.lastColumn, 9);
    }
}

TEST(EngineeringReportTables, TorqueAndDragModesPrintFrictionFactorsAndTheirParameters) {
    ProjectDocument project;
    EngineeringPageData& page = project.m_engineeringPage;
    GridModel& factors = page.m_frictionFactorGrid;
    factors.SetRows(4);
    for (int r = 1; r < 4; ++r) {
        factors.SetTextMatrix(r, 1, FormatFixed(0.15 + 0.05 * r, 2));
        factors.SetTextMatrix(r, 2, FormatFixed(0.25 + 0.05 * r, 2));
    }
    page.m_strTndCalcDepth = "12000";
    page.m_strTndRpm = "80";
    page.m_strPipeSpeed = "60";
    page.m_strWobRotating = "25";
    page.m_strBlockWeight = "70";
    page.m_strPickUpWeight = "310";
    page.m_strSlackOffWeight = "220";
    page.m_strBitTorque = "3.5";
    page.m_strSideForceLength = "30";
    for (int mode : {1, 2, -1}) {
        SCOPED_TRACE(mode);
        const auto calls = ReportEngineeringParameterCalls(project, ReportPageFurniture{}, mode);
        ASSERT_EQ(calls.size(), 5u);
        const ReportTableCall& lists = calls[3];
        EXPECT_EQ(lists.title, "Friction Factors");
        EXPECT_EQ(lists.cells, (TextRows{{"", factors.TextMatrix(0, 1), factors.TextMatrix(0, 2), "", ""},
                                         {"", "0.20", "0.30", "", ""},
                                         {"", "0.25", "0.35", "", ""},
                                         {"", "0.30", "0.40", "", ""}}));
        EXPECT_EQ(lists.columnWidths, (std::vector<double>{0.5, 2.0, 2.0, 1.0, 3.5}));
        EXPECT_EQ(calls[4].title, "Torque and Drag Parameters");
        EXPECT_EQ(calls[4].cells,
                  (TextRows{{"", "Depth", "RPM", "Pipe Speed", "WOB Rot", "Block Weight", "BW PU", "BW SO", "Bit Torque",
                             "Side Force Units"},
                            {"", "12000", "80", "60", "25", "70", "310", "220", "3.5", "30"}}));
        EXPECT_EQ(calls[4].columnWidths, (std::vector<double>{0.5, 2.0, 0.8, 3.0, 1.5, 2.8, 2.2, 2.2, 3.2, 1.8}));
    }
}

// Where the stacked tables land on paper: under the geometry while they fit,
// otherwise on a page of their own, never below the page's bottom.
TEST(EngineeringReportTables, StackedTablesStayOnThePaperWhateverTheGeometry) {
    struct Case {
        int geometryRows;
        double dialTop; // the dial-readings table's top
        int dialPage;   // from 0
    };
    // 16 rows leave the stack just room above the break line (18.5), 20 do
    // not; 40 rows run over to a second page after row 30, their last row at
    // 8.25; 60 rows end at 18.25 on the second page, with no room below.
    const Case cases[] = {{2, 6.5, 0}, {16, 13.5, 0}, {20, 3.0, 1}, {40, 10.5, 1}, {60, 3.0, 2}};
    double titleOffset = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometryRows);
        FixedPitchPrintMeasurer measurer;
        ScopedPrintMeasurer scope(measurer);
        ProjectDocument project;
        GridModel& grid = project.m_drillStringPage.m_wellGeometryGrid;
        for (int r = 1; r < c.geometryRows; ++r)
            SetGeometryRow(grid, r, {"0", FormatInt(r * 100), FormatInt(r * 100), "8.5", ""});
        PrintDocument document = LandscapeDocument();
        WriteReportEngineeringParameters(document, project, ReportPageFurniture{0, 1, 1, "Report"}, 0);
        int page = -1;
        const PrintObject* dial = nullptr;
        for (size_t p = 0; p < document.Pages().size() && !dial; ++p)
            if ((dial = FindText(document.Pages()[p], "Dial Readings")))
                page = static_cast<int>(p);
        ASSERT_TRUE(dial);
        EXPECT_EQ(page, c.dialPage);
        if (c.geometryRows == 2)
            titleOffset = dial->rect.top - c.dialTop;
        EXPECT_NEAR(dial->rect.top - c.dialTop, titleOffset, 1e-9);
        const PrintObject* mud = FindText(document.Pages()[static_cast<size_t>(page)], "Mud & Cutting Properties");
        ASSERT_TRUE(mud);
        EXPECT_NEAR(mud->rect.top - dial->rect.top, 2.5, 1e-9);
        EXPECT_LT(mud->rect.top + 1.25, document.BottomMargin());
        // Every geometry row printed.
        for (int r = 1; r < c.geometryRows; ++r) {
            bool found = false;
            for (const PrintPage& p : document.Pages())
                found = found || FindText(p, FormatInt(r * 100)) != nullptr;
            EXPECT_TRUE(found) << r;
        }
    }
}

} // namespace

// The well-control panel's headings after a unit change. The panel's table
// is kept in the project with its heading rows; once the window was left
// with Save & Exit, a unit change converts the numbers under those headings,
// so the headings must name the units in force: when the window opens
// again, in the project file, and when another user opens the saved file.
// The well: a vertical hole with 9 5/8 in casing to 2,000 m and 8 1/2 in
// hole to 3,000 m, 1.30 sg mud, fracture 1.5807 sg at the shoe.

#include "hydraulics/PressureGradients.h"
#include "hydraulics/WellControlPanel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/StoredTableHeadings.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The heading rows (0, 2, 4) of a well-control grid.
Rows GridHeadings(const GridModel& grid) {
    Rows rows;
    for (int row : {0, 2, 4}) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells.push_back(grid.TextMatrix(row, col));
        rows.push_back(cells);
    }
    return rows;
}

// The heading rows of the table the project keeps (stored from grid row 0).
Rows StoredHeadings(const std::string& stored) {
    GridStringTable table;
    int count = 0;
    CellTextToTable(table, stored, count);
    Rows rows;
    for (int row : {1, 3, 5}) {
        if (row > count)
            break;
        const auto& cells = table[static_cast<size_t>(row)];
        rows.emplace_back(cells.begin() + 1, cells.end());
    }
    return rows;
}

std::vector<std::string> DepthHeadings(const GridModel& depths) {
    std::vector<std::string> cells;
    for (int col = 1; col < depths.Cols(); ++col)
        cells.push_back(depths.TextMatrix(0, col));
    return cells;
}

const Rows kFieldHeadings = {
    {"Influx Gradient (psi/ft)", "Safety Margin (psi)", "Kick IF (ppg)", "SW Density (ppg)", "Ann Cap (bbls/ft)"},
    {"MAASP (psi)", "MASP (Pore) (psi)", "MASP (Frac) (psi)", "Kick Pressure (psi)", "Kick Pressure (ppg)"},
    {"Kick Tolerance (bbls)", "Kick Tolerance (ppg)", "Swabbed KT (bbls)", "Operator KT (bbls)", "Pit Gain (bbls)"}};
const Rows kSiHeadings = {
    {"Influx Gradient (bar/m)", "Safety Margin (bar)", "Kick IF (sg)", "SW Density (sg)", "Ann Cap (bbls/m)"},
    {"MAASP (bar)", "MASP (Pore) (bar)", "MASP (Frac) (bar)", "Kick Pressure (bar)", "Kick Pressure (sg)"},
    {"Kick Tolerance (bbls)", "Kick Tolerance (sg)", "Swabbed KT (bbls)", "Operator KT (bbls)", "Pit Gain (bbls)"}};
const std::vector<std::string> kFieldDepthHeadings = {"MD (ft)", "TVD (ft)", "Inc (deg)", "Pore Press (ppg)",
                                                      "Frac Press (ppg)", "Hydrostatic (psi)"};
const std::vector<std::string> kSiDepthHeadings = {"MD (m)", "TVD (m)", "Inc (deg)", "Pore Press(sg)",
                                                   "Frac / LOT Press(sg)", "Hydrostatic (bar)"};

// A new project (File > New) set to field or SI units as the reader or a
// preset without a question sets them, with the well typed in those units.
std::unique_ptr<ProjectDocument> WellProject(bool si) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    if (si)
        OnUnitsSetSi(*doc);
    DescribeWellInUnits(*doc, si ? 3 : 1, si ? 2 : 1, si ? 2 : 1, 1);
    doc->m_pressureGradients.m_nSurveyListing = 1;
    return doc;
}

// Opens the pressure gradients window and leaves it with Save & Exit.
void OpenAndSave(ProjectDocument& doc, PressureGradsState& state) {
    LoadPressureGradsState(doc, state);
    SaveToProject(state, doc);
}

struct Direction {
    const char* name;
    bool fromSi;
    void (*preset)(ProjectDocument&);
    const Rows* headings;
    const std::vector<std::string>* depthHeadings;
    double pressureFactor; // new pressure unit per old one
};

} // namespace

// SI to field and field to SI, the window left with Save & Exit before the
// change: the headings follow the units in the window opened again, in the
// project's stored table, in the saved file and in another user's open of
// it; the numbers under them are the converted ones (MAASP in psi is the bar
// figure x 14.5037738: 55.00 bar, 797.7 psi).
TEST(WellControlHeadings, FollowAUnitChangeAfterSaveAndExitInBothDirections) {
    const Direction directions[] = {
        {"SI to field", true, UnitMenuSetApi, &kFieldHeadings, &kFieldDepthHeadings, 14.5037738},
        {"field to SI", false, UnitMenuSetSi, &kSiHeadings, &kSiDepthHeadings, 1.0 / 14.5037738},
    };
    for (const Direction& d : directions) {
        SCOPED_TRACE(d.name);
        TestUserInterface ui;
        ScratchFolder scratch;
        auto doc = WellProject(d.fromSi);
        PressureGradsState before;
        OpenAndSave(*doc, before);
        EXPECT_EQ(GridHeadings(before.m_wellControlGrid), d.fromSi ? kSiHeadings : kFieldHeadings);
        const double maasp = CAtof(before.m_wellControlGrid.TextMatrix(3, 0));
        ASSERT_GT(maasp, 0.0);

        ui.ExpectMessage("", IDYES); // Convert
        d.preset(*doc);
        EXPECT_EQ(StoredHeadings(doc->m_pressureGradients.m_strWellControlTable), *d.headings)
            << "the project's own table, before the window opens again";

        PressureGradsState reopened;
        LoadPressureGradsState(*doc, reopened);
        EXPECT_EQ(GridHeadings(reopened.m_wellControlGrid), *d.headings);
        EXPECT_EQ(DepthHeadings(reopened.m_ktDepthGrid), *d.depthHeadings);
        const double converted = maasp * d.pressureFactor;
        // In the unit its heading names: within 0.1 % of the converted
        // figure (read as the old unit it would be 14.5 times off).
        EXPECT_NEAR(CAtof(reopened.m_wellControlGrid.TextMatrix(3, 0)), converted, 1e-3 * converted)
            << "MAASP under its heading";
        // Closing the window again (Save & Exit) and opening it once more.
        SaveToProject(reopened, *doc);
        PressureGradsState again;
        LoadPressureGradsState(*doc, again);
        EXPECT_EQ(GridHeadings(again.m_wellControlGrid), *d.headings);

        // Saved, and opened by another user.
        doc->m_strProjectPath = scratch.File("well.peng");
        ASSERT_TRUE(SaveProjectFile(*doc));
        ProjectDocument other;
        other.ApplyInitialRecordValues();
        ResetProject(other);
        other.m_strProjectPath = doc->m_strProjectPath;
        ASSERT_TRUE(LoadProjectFile(other));
        EXPECT_EQ(StoredHeadings(other.m_pressureGradients.m_strWellControlTable), *d.headings);
        PressureGradsState theirs;
        LoadPressureGradsState(other, theirs);
        EXPECT_EQ(GridHeadings(theirs.m_wellControlGrid), *d.headings);
        // The file holds the converted texts, which the reader works as
        // they read: the same MAASP to their rounding.
        EXPECT_NEAR(CAtof(theirs.m_wellControlGrid.TextMatrix(3, 0)), converted, 1e-3 * converted);
    }
}

// Every unit command that a heading names, one item at a time and as the
// presets, with Convert and with Keep the numbers: the stored table and the
// window opened again name the units in force.
TEST(WellControlHeadings, EveryUnitCommandAndPresetWritesThem) {
    struct Case {
        const char* name;
        std::function<void(ProjectDocument&)> command;
        int answer;
        std::vector<std::string> inputs, results, tolerances;
    } cases[] = {
        {"pressure kPa", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Pressure, 3); }, IDYES,
         {"Influx Gradient (Kpa/ft)", "Safety Margin (Kpa)", "Kick IF (ppg)", "SW Density (ppg)", "Ann Cap (bbls/ft)"},
         {"MAASP (Kpa)", "MASP (Pore) (Kpa)", "MASP (Frac) (Kpa)", "Kick Pressure (Kpa)", "Kick Pressure (ppg)"},
         {"Kick Tolerance (bbls)", "Kick Tolerance (ppg)", "Swabbed KT (bbls)", "Operator KT (bbls)",
          "Pit Gain (bbls)"}},
        {"length US ft, numbers kept", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Length, 2); }, IDNO,
         {"Influx Gradient (psi/Usft)", "Safety Margin (psi)", "Kick IF (ppg)", "SW Density (ppg)",
          "Ann Cap (bbls/Usft)"},
         {"MAASP (psi)", "MASP (Pore) (psi)", "MASP (Frac) (psi)", "Kick Pressure (psi)", "Kick Pressure (ppg)"},
         {"Kick Tolerance (bbls)", "Kick Tolerance (ppg)", "Swabbed KT (bbls)", "Operator KT (bbls)",
          "Pit Gain (bbls)"}},
        {"mud weight kg/m^3", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::MudWeight, 5); }, IDYES,
         {"Influx Gradient (psi/ft)", "Safety Margin (psi)", "Kick IF (kg/m^3)", "SW Density (kg/m^3)",
          "Ann Cap (bbls/ft)"},
         {"MAASP (psi)", "MASP (Pore) (psi)", "MASP (Frac) (psi)", "Kick Pressure (psi)", "Kick Pressure (kg/m^3)"},
         {"Kick Tolerance (bbls)", "Kick Tolerance (kg/m^3)", "Swabbed KT (bbls)", "Operator KT (bbls)",
          "Pit Gain (bbls)"}},
        {"volume m^3", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Volume, 2); }, IDYES,
         {"Influx Gradient (psi/ft)", "Safety Margin (psi)", "Kick IF (ppg)", "SW Density (ppg)", "Ann Cap (m^3/ft)"},
         {"MAASP (psi)", "MASP (Pore) (psi)", "MASP (Frac) (psi)", "Kick Pressure (psi)", "Kick Pressure (ppg)"},
         {"Kick Tolerance (m^3)", "Kick Tolerance (ppg)", "Swabbed KT (m^3)", "Operator KT (m^3)", "Pit Gain (m^3)"}},
        {"Canadian", UnitMenuSetCanadian, IDYES,
         {"Influx Gradient (Kpa/m)", "Safety Margin (Kpa)", "Kick IF (kg/m^3)", "SW Density (kg/m^3)",
          "Ann Cap (m^3/m)"},
         {"MAASP (Kpa)", "MASP (Pore) (Kpa)", "MASP (Frac) (Kpa)", "Kick Pressure (Kpa)", "Kick Pressure (kg/m^3)"},
         {"Kick Tolerance (m^3)", "Kick Tolerance (kg/m^3)", "Swabbed KT (m^3)", "Operator KT (m^3)",
          "Pit Gain (m^3)"}},
        {"SI, numbers kept", UnitMenuSetSi, IDNO, kSiHeadings[0], kSiHeadings[1], kSiHeadings[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        auto doc = WellProject(false);
        PressureGradsState saved;
        OpenAndSave(*doc, saved);
        ui.ExpectMessage("", c.answer);
        c.command(*doc);
        const Rows expected = {c.inputs, c.results, c.tolerances};
        EXPECT_EQ(StoredHeadings(doc->m_pressureGradients.m_strWellControlTable), expected);
        PressureGradsState reopened;
        LoadPressureGradsState(*doc, reopened);
        EXPECT_EQ(GridHeadings(reopened.m_wellControlGrid), expected);
    }
}

// A project saved before the headings followed the units: its table says
// bar over figures a unit change had already made psi. Read in field units,
// the headings name psi; the figures are left as they are, and an empty or
// short stored table keeps its shape.
TEST(WellControlHeadings, AStoredTableWithOldHeadingsReadsUnderTheUnitsInForce) {
    TestUserInterface ui;
    auto doc = WellProject(false);
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strWellControlTable = "Influx Gradient (bar/m)|Safety Margin (bar)|Kick IF (sg)|SW Density (sg)|"
                              "Ann Cap (bbls/m)$0.11052|0|0.5|8.55|0.025938$MAASP (bar)|MASP (Pore) (bar)|"
                              "MASP (Frac) (bar)|Kick Pressure (bar)|Kick Pressure (sg)$980.28|7242.91|0|9134.45|0$"
                              "Kick Tolerance (bbls)|Kick Tolerance (sg)|Swabbed KT (bbls)|Operator KT (bbls)|"
                              "Pit Gain (bbls)$0|0|0|0|50#";
    const std::string text = ProjectFileText(*doc);
    ProjectDocument other;
    other.ApplyInitialRecordValues();
    ResetProject(other);
    ASSERT_TRUE(ReadProjectFileText(other, text));
    ReapplyLoadedSettings(other);
    EXPECT_EQ(StoredHeadings(other.m_pressureGradients.m_strWellControlTable), kFieldHeadings);
    EXPECT_NE(other.m_pressureGradients.m_strWellControlTable.find("$0.11052|0|0.5|8.55|0.025938$"),
              std::string::npos);

    for (const char* shape : {"", "a|b|$#"}) {
        doc->m_pressureGradients.m_strWellControlTable = shape;
        WriteStoredTableHeadings(*doc);
        const std::string expected = *shape ? "Influx Gradient (psi/ft)|Safety Margin (psi)|Kick IF (ppg)|"
                                              "SW Density (ppg)|Ann Cap (bbls/ft)$#"
                                            : "";
        EXPECT_EQ(doc->m_pressureGradients.m_strWellControlTable, expected);
    }
}

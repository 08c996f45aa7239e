// The Units menu with numbers already typed: the question it asks, Convert,
// Keep the numbers and Cancel, a unit switched and back, and File > New and
// the project reader, which never ask. Hand figures: 150 lb/ft x 0.45359237
// kg/lb / 0.3048 m/ft = 223.22 kg/m; 25 klbs x 0.45359237 = 11.340 t;
// 10 ppg / 8.3454 ppg per sg = 1.1983 sg; 11,000 ft x 0.3048 = 3352.80 m.

#include "input/UnitConversion.h"

#include "app/DocumentCommands.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ComponentTypeSchema.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/TallyBhaPage.h"
#include "wellsite_tools/TallyPipePage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kWeightToTonsQuestion =
    "Units > Weight > Tons changes the unit of numbers already typed:\n\n"
    "12 weights per length typed in lb/ft: 150 lb/ft is 223.22 kg/m\n"
    "1 load typed in klbs: 25 klbs is 11.340 Tons\n\n"
    "Convert: every number typed in the old unit is converted to the new one.\n"
    "Keep the numbers: the numbers stay as typed and are read in the new unit.";

// A BHA of the tally window as its page stores it, headings and row numbers
// included, typed in field units; and a work-string tally of one joint.
const char* const kSavedBha =
    "|Component Type|Description|Connection Up|Connection Dn|Torque(ft-lbs)|OD(in)|ID(in)|Fish Neck OD(in)|"
    "Fish Neck Length(ft)|Length(ft)|Total Length(ft)$1|12|Collar|NC50|NC50|20000|6.5|2.8125|6.25|2|30|30.00$"
    "|||||||||||#";
const char* const kWorkStringTally = "|Description|Input|Actual(ft)|Exclude from Tally|Cumulative Length(ft)|"
                                     "Comments$1|DP|3125|31.25||31.25|$|||||||#";

// A cell of a stored window table (rows and cells from 1).
std::string StoredCell(const std::string& cellText, int row, int cell) {
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, cellText, rows);
    return row <= rows && static_cast<size_t>(cell) < table[static_cast<size_t>(row)].size()
               ? table[static_cast<size_t>(row)][static_cast<size_t>(cell)]
               : "<none>";
}

// The headings the tally window's BHA page (0), work-string (1) and
// inner-string (2) tally pages write under the document's units.
std::vector<std::string> TallyHeadings(ProjectDocument& doc, size_t page) {
    int saved = 1;
    const GridModel* grid = nullptr;
    TallyBhaPage bha;
    TallyPipePage pipe;
    if (page == 0) {
        bha.SetUpPage(doc, &saved);
        grid = &bha.m_grid;
    } else {
        pipe.m_bInnerString = page == 2 ? 1 : 0;
        pipe.SetUpPage(doc, &saved);
        grid = &pipe.m_grid;
    }
    std::vector<std::string> headings;
    for (int col = 0; col < grid->Cols(); ++col)
        headings.push_back(grid->TextMatrix(0, col));
    return headings;
}

void TypeRow(GridModel& grid, int row, const std::vector<const char*>& cells) {
    if (grid.Rows() <= row + 1)
        grid.SetRows(row + 2);
    for (size_t c = 0; c < cells.size(); ++c)
        grid.SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

// A new field project (File > New) with twelve drill collars of 150 lb/ft
// and a rotating WOB of 25 klbs.
std::unique_ptr<ProjectDocument> CollarJob() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    DrillStringPageData& p1 = doc->m_drillStringPage;
    for (int row = 1; row <= 12; ++row) {
        const std::vector<const char*> cells = {"Collar", "6.5", "2.8125", "", "", "150", "9", "30"};
        TypeRow(p1.m_drillStringGrid, row, cells);
        for (size_t c = 0; c < cells.size(); ++c)
            p1.m_componentRecords[static_cast<size_t>(row)][static_cast<int>(c) + 1] = cells[c];
    }
    doc->m_engineeringPage.m_strWobRotating = "25";
    return doc;
}

// The collar job with a number typed in every other kind of place.
std::unique_ptr<ProjectDocument> TypedFieldJob() {
    auto doc = CollarJob();
    ProjectDocument& d = *doc;
    DrillStringPageData& p1 = d.m_drillStringPage;
    ComponentRecord& collar = p1.m_componentRecords[1];
    collar[ComponentRecord::kFirstPropertySlot + UnitPropertyIndexes(kComponentDrillCollar, "Tensile Yield")[0] - 1] =
        "500";
    collar[ComponentRecord::kFirstPropertySlot + UnitPropertyIndexes(kComponentDrillCollar, "Torsional Yield")[0] - 1] =
        "45";
    TypeRow(p1.m_drillStringGrid, 13, {"Bit", "8.5", "", "", "", "60", "0", "1"});
    ComponentRecord& bit = p1.m_componentRecords[13];
    for (int c = 1; c <= 8; ++c)
        bit[c] = p1.m_drillStringGrid.TextMatrix(13, c);
    bit[ComponentRecord::kFirstPropertySlot + UnitPropertyIndexes(kComponentBit, "TFA")[0] - 1] = "0.7455";
    bit[ComponentRecord::kNozzleRowCountSlot] = "1";
    bit[20] = "18";
    bit[41] = "3";
    TypeRow(p1.m_wellGeometryGrid, 1, {"1", "5000", "5000", "12.415", "13.375"});
    TypeRow(p1.m_wellGeometryGrid, 2, {"0", "11000", "11000", "8.5", ""});
    p1.m_strMudWeight = "10";
    p1.m_bUserCuttingsDensity = 1;
    p1.m_strCuttingsDensity = "22.5";
    SurveyTable& plan = d.m_surveysPage.m_wellPlan;
    plan.assign(4, SurveyTableRow(40));
    const char* stations[3][4] = {{"0", "0", "0", "0"}, {"1000", "0", "0", "1000"}, {"3000", "30", "45", ""}};
    for (size_t r = 1; r <= 3; ++r)
        for (size_t c = 1; c <= 4; ++c)
            plan[r][c] = stations[r - 1][c - 1];
    d.m_surveysPage.m_strVsOriginNS = "100";
    TypeRow(p1.m_additionalFluidsGrid, 1, {"100", "12.5"});
    EngineeringPageData& p3 = d.m_engineeringPage;
    p3.m_strOverpull = "50";
    p3.m_strBlockWeight = "40";
    p3.m_strEcdAdjust = "0.2";
    p3.m_strSurfacePressLoss = "100";
    p3.m_strHydCalcDepth = "11000";
    p3.m_strTndCalcDepth = "11000";
    p3.m_strPipeSpeed = "90";
    p3.m_strTndRop = "60";
    for (int r = 1; r <= 5; ++r)
        p3.m_flowRateGrid.SetTextMatrix(r, 1, std::to_string(300 + 50 * r));
    TypeRow(d.m_drillingDataPage.m_drillingDataGrid, 1,
            {"5000", "20", "500", "", "10", "8", "3000", "2900", "10.5", "10.2", "", "", "", "", "", "", "", "",
             "50", "200", "180", "160", "190", "175", "150"});
    CementingPageData& p5 = d.m_cementingPage;
    p5.m_strStringDepth = "11000";
    p5.m_strCementFlowRate = "5";
    p5.m_strPumpOutput = "0.1";
    p5.m_strShoeToFloat = "80";
    TypeRow(p5.m_cementVolumeGrid, 1, {"Lead", "3000", "5000", "10", "150"});
    TypeRow(p5.m_pumpScheduleGrid, 1, {"Spacer", "50", "", "", "11.5", "5"});
    TypeRow(p5.m_innerStringGrid, 1, {"DP", "5", "4.276", "8000"});
    PressureGradientData& g = d.m_pressureGradients;
    g.m_strPoreTable = "5000|5000|2340|9.00|$11000|11000|5720|10.00|#";
    g.m_strFracTable = "5000|5000|3640|14.00|#";
    g.m_strWellControlTable = "a|b|c|d|e$0.11|200|0.5|8.55|0.19$a|b|c|d|e$0.0|0.0|0.0|0.0|0.0$a|b|c|d|e$0.0|0.0|0.0|0.0|50#";
    g.m_strCasingProgram = "12.25|9.625|8|5000|5000|0|9|14|10|0.05|25|0.5|Casing|100|0#";
    g.m_casingProperties = {"", "Csg|9.625|8.681|BTC|47|P110|110000|5000|9440|5300|1493|50000|BTC|9440|1500#"};
    std::string load;
    for (int row = 1; row <= 45; ++row)
        load += std::string(row == 2 ? "12.5" : row == 18 ? "100000" : row == 16 ? "2500" : "") + (row < 45 ? "$" : "#");
    g.m_casingLoadData = {"", load};
    g.m_strMudWeight = "10";
    g.m_strScr = "500";
    d.m_tempGradients.m_strWaterDepth = "500";
    p1.m_strLastBhaItem = "13"; // as the weight and length commands count the rows
    d.m_tempGradients.m_strSurfaceTemp = "32.00"; // 0 degC and 1 degC per 100 ft: exact both ways
    d.m_tempGradients.m_strTempGradient = "1.80";
    d.m_tempGradients.m_strWaterGradient = "0.00";
    d.m_tempGradients.m_strGradientTable = "5000|2.20#";
    // The option windows and the well-site tools: a managed-pressure TVD, a
    // fluid level, a packer set with 20 klbs 100 ft above the bottom of the
    // string, a tag depth, a saved BHA (a collar of 20,000 ft-lbs make-up
    // torque, 6.5 in OD, 2 ft fishing neck, 30 ft long) with 5 ft of
    // crossovers, and one work-string joint tallied 3125 (31.25 ft).
    d.m_dMpdTvd = 10000.0;
    d.m_dFluidLevel = 500.0;
    // The surge-and-swab stand and pipe acceleration, the torque-and-drag
    // step and the standoff search's spacing and step, typed in ft.
    d.m_dStandLength = 93.0;
    d.m_dPipeAcceleration = 5.0;
    d.m_dTndStepInterval = 50.0;
    d.m_dStandoffMaxSpacing = 250.0;
    d.m_dStandoffMinStep = 20.0;
    d.m_dPackerSettingWeight = 20.0;
    d.m_dPackerDistanceFromBottom = 100.0;
    d.m_bhaSheet.m_strTagDepth = "10000";
    d.m_bhaSheet.m_bhas[0][1] = kSavedBha;
    d.m_bhaSheet.m_bhas[0][2] = "5";
    d.m_bhaSheet.m_strWorkStringTally = kWorkStringTally;
    return doc;
}

} // namespace

TEST(UnitMenuConversion, TheQuestionNamesWhatChangesWithOneExampleAndConvertConvertsIt) {
    TestUserInterface ui;
    auto doc = CollarJob();
    ui.ExpectMessage(kWeightToTonsQuestion, IDYES);
    UnitMenuCommand(*doc, UnitQuantity::Weight, 2);
    const GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    EXPECT_EQ(doc->m_nWeightUnit, 2);
    EXPECT_EQ(string.TextMatrix(0, kStringColWeight), "Weight (Kg/m)");
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(string.TextMatrix(row, kStringColWeight), "223.22");
        ASSERT_NE(string.ValueMatrix(row, kStringColWeight), nullptr);
        EXPECT_NEAR(*string.ValueMatrix(row, kStringColWeight), 150.0 * 0.45359237 / 0.3048, 1e-9);
        EXPECT_EQ(doc->m_drillStringPage.m_componentRecords[static_cast<size_t>(row)][kStringColWeight], "223.22");
        EXPECT_EQ(string.TextMatrix(row, kStringColLength), "30") << "a length is no weight";
    }
    EXPECT_EQ(doc->m_engineeringPage.m_strWobRotating, "11.340");
}

TEST(UnitMenuConversion, KeepTheNumbersRelabelsAndCancelChangesNothing) {
    TestUserInterface ui;
    auto doc = CollarJob();
    ui.ExpectMessage(kWeightToTonsQuestion, IDCANCEL);
    UnitMenuCommand(*doc, UnitQuantity::Weight, 2);
    EXPECT_EQ(doc->m_nWeightUnit, 1);
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(0, kStringColWeight), "Weight (lb/ft)");
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), "150");

    ui.ExpectMessage(kWeightToTonsQuestion, IDNO);
    UnitMenuCommand(*doc, UnitQuantity::Weight, 2);
    EXPECT_EQ(doc->m_nWeightUnit, 2);
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(0, kStringColWeight), "Weight (Kg/m)");
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), "150");
    EXPECT_EQ(doc->m_engineeringPage.m_strWobRotating, "25");

    // 10 typed as ppg: kept, it reads 10 sg; converted, 1.1983 sg.
    doc->m_drillStringPage.m_strMudWeight = "10";
    ui.ExpectMessage("", IDNO);
    UnitMenuCommand(*doc, UnitQuantity::MudWeight, 2);
    EXPECT_EQ(doc->m_drillStringPage.m_strMudWeight, "10");
    EXPECT_EQ(doc->m_drillStringPage.m_strMudWeightLabel, "Mud Weight (sg)");
    ui.ExpectMessage("", IDNO);
    UnitMenuCommand(*doc, UnitQuantity::MudWeight, 1);
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(*doc);
    EXPECT_EQ(doc->m_drillStringPage.m_strMudWeight, "1.1983");
    EXPECT_EQ(doc->m_engineeringPage.m_strHydCalcDepth, "0.0") << "zero reads the same in every unit";
}

TEST(UnitMenuConversion, ASwitchedUnitSwitchedBackReturnsEveryTypedNumber) {
    const struct {
        UnitQuantity quantity;
        std::vector<int> codes;
    } cases[] = {
        {UnitQuantity::MudWeight, {2, 3, 4, 5, 6}}, {UnitQuantity::Length, {2, 3}},   {UnitQuantity::Flow, {2, 3, 4}},
        {UnitQuantity::Pressure, {2, 3}},           {UnitQuantity::Weight, {2, 3}},   {UnitQuantity::Torque, {2, 3}},
        {UnitQuantity::Volume, {2}},                {UnitQuantity::Diameter, {2}},    {UnitQuantity::JetSize, {2}},
    };
    for (const auto& c : cases)
        for (int code : c.codes) {
            SCOPED_TRACE(static_cast<int>(c.quantity) * 10 + code);
            TestUserInterface ui;
            auto doc = TypedFieldJob();
            // The unit in force chosen again repeats the command's own rewrites
            // (chart titles, the estimated bit torque) and converts nothing.
            UnitMenuCommand(*doc, c.quantity, 1);
            const std::string before = ProjectFileText(*doc);
            ui.ExpectMessage("", IDYES);
            UnitMenuCommand(*doc, c.quantity, code);
            EXPECT_NE(ProjectFileText(*doc), before);
            ui.ExpectMessage("", IDYES);
            UnitMenuCommand(*doc, c.quantity, 1);
            EXPECT_EQ(ProjectFileText(*doc), before);
        }
    // A whole unit system and back, twice over.
    TestUserInterface ui;
    auto doc = TypedFieldJob();
    UnitMenuSetApi(*doc);
    const std::string before = ProjectFileText(*doc);
    for (auto preset : {UnitMenuSetSi, UnitMenuSetApi, UnitMenuSetCanadian, UnitMenuSetApi}) {
        ui.ExpectMessage("", IDYES);
        preset(*doc);
    }
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), "150");
    // The temperature unit converts the profile's degrees to 0.01 as it always
    // has; with the course of its gradients (100 ft, 30 m) converted as well,
    // a gradient comes back within that rounding for each switch and back.
    TemperatureGradientData& t = doc->m_tempGradients;
    EXPECT_NEAR(CAtof(t.m_strTempGradient), 1.80, 0.02);
    EXPECT_NEAR(CAtof(StoredCell(t.m_strGradientTable, 1, 2)), 2.20, 0.02);
    EXPECT_EQ(StoredCell(t.m_strGradientTable, 1, 1), "5000");
    t.m_strTempGradient = "1.80";
    t.m_strGradientTable = "5000|2.20#";
    EXPECT_EQ(ProjectFileText(*doc), before);
}

TEST(UnitMenuConversion, TheMenuAsksButFileNewAndTheProjectReaderNeverAskOrConvert) {
    TestUserInterface ui;
    auto doc = CollarJob();
    ui.ExpectMessage(kWeightToTonsQuestion, IDYES);
    FindDocumentCommand(32786)->run(*doc); // Units > Weight > Tons
    EXPECT_EQ(doc->m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), "223.22");

    // Read back, the file's units are run as commands: nothing asked, no number changed.
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(*doc)));
    EXPECT_EQ(reread.m_nWeightUnit, 2);
    EXPECT_EQ(reread.m_drillStringPage.m_drillStringGrid.TextMatrix(1, kStringColWeight), "223.22");
    EXPECT_EQ(reread.m_engineeringPage.m_strWobRotating, "11.340");

    // File > New runs the field units' commands over it: nothing asked either.
    ResetProject(reread);
    EXPECT_EQ(reread.m_nWeightUnit, 1);
}

TEST(UnitMenuConversion, EveryHeadingAUnitCommandRewritesOverTypedCellsIsConverted) {
    // The result grids are worked again by each run, the component-details
    // grid shows the records' properties, and the survey grid's positions
    // are worked from its depths: none of them holds a typed number.
    const std::set<std::string> worked = {"m_sectionResultsGrid", "m_bitResultsGrid", "m_ecdAtDepthGrid",
                                          "m_hookloadGrid",       "m_torqueGrid",     "m_componentDetailsGrid"};
    ProjectDocument listed;
    std::set<std::string> places;
    for (const TypedValuePlace& place : TypedValuePlaces(listed))
        places.insert(place.where);
    const struct {
        void (*command)(ProjectDocument&, int);
        int code;
    } changes[] = {{OnUnitsMudWeight, 2}, {OnUnitsLength, 3},   {OnUnitsFlow, 2},     {OnUnitsPressure, 2},
                   {OnUnitsWeight, 2},    {OnUnitsTorque, 2},   {OnUnitsVolume, 2},   {OnUnitsDiameter, 2},
                   {OnUnitsJetSize, 2}};
    for (const auto& change : changes) {
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        std::vector<std::vector<std::string>> headings;
        for (const auto& grid : doc.PageGrids()) {
            headings.emplace_back();
            for (int col = 0; col < grid.grid->Cols(); ++col)
                headings.back().push_back(grid.grid->TextMatrix(0, col));
        }
        const ComponentTypeSchema names = doc.m_drillStringPage.m_componentSchema;
        std::vector<std::vector<std::string>> tallyHeadings;
        for (size_t t = 0; t < 3; ++t)
            tallyHeadings.push_back(TallyHeadings(doc, t));
        change.command(doc, change.code);
        size_t g = 0;
        for (const auto& grid : doc.PageGrids()) {
            for (int col = 1; col < grid.grid->Cols(); ++col) {
                const std::string where = std::string(grid.name) + " column " + std::to_string(col);
                if (grid.grid->TextMatrix(0, col) == headings[g][static_cast<size_t>(col)] || worked.count(grid.name) ||
                    (std::string(grid.name) == "m_surveyGrid" && col > 1))
                    continue;
                EXPECT_TRUE(places.count(where)) << where << " now " << grid.grid->TextMatrix(0, col);
            }
            ++g;
        }
        // The tally window's BHA sheet and pipe tallies write their headings
        // with the units in force over the stored tables.
        for (size_t t = 0; t < tallyHeadings.size(); ++t) {
            const std::vector<std::string> now = TallyHeadings(doc, t);
            for (size_t col = 1; col < now.size(); ++col) {
                if (now[col] == tallyHeadings[t][col])
                    continue;
                const std::string where = std::string(t == 0 ? "BHA sheet" : t == 1 ? "work-string tally" : "inner-string tally") +
                                          " column " + std::to_string(col);
                EXPECT_TRUE(places.count(where)) << where << " now " << now[col];
            }
        }
        ComponentTypeSchema defaults;
        defaults.FillDefaults();
        for (int type = 0; type < kComponentTypeCount; ++type)
            for (int k = 1; k <= defaults.PropertyCount(type); ++k) {
                const std::string& now = doc.m_drillStringPage.m_componentSchema[type + 1][static_cast<size_t>(k)];
                if (now == names[type + 1][static_cast<size_t>(k)])
                    continue;
                const std::string& name = defaults[type + 1][static_cast<size_t>(k)];
                // Kept in square inches whatever it shows.
                if (name.rfind("Pump Open Area", 0) == 0)
                    continue;
                const auto lower = [](std::string text) {
                    for (char& ch : text)
                        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    return text;
                };
                bool found = false;
                for (const std::string& place : places)
                    if (place.rfind("component property ", 0) == 0 &&
                        lower(name).rfind(lower(place.substr(19)) + " (", 0) == 0)
                        found = true;
                EXPECT_TRUE(found) << kComponentTypeNames[static_cast<size_t>(type)] << ": " << name;
            }
    }
}

TEST(UnitMenuConversion, ANewProjectChangesItsUnitsWithoutAQuestion) {
    // Nothing typed yet: the defaults the program wrote follow the units as
    // they always did (the sea water reads 1.02 sg, 8.55 ppg before).
    TestUserInterface ui;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    UnitMenuSetSi(doc);
    EXPECT_EQ(doc.m_nLengthUnit, 3);
    EXPECT_EQ(doc.m_engineeringPage.m_strSeaWaterDensity, "1.02");
    UnitMenuSetCanadian(doc);
    UnitMenuCommand(doc, UnitQuantity::Weight, 1);
    UnitMenuSetApi(doc);
    EXPECT_EQ(doc.m_engineeringPage.m_strSeaWaterDensity, "8.55");
}

TEST(UnitMenuConversion, ConvertReachesEveryPageGridAndStoredWindowTable) {
    // By hand: 47 lb/ft x 1.4881639 = 69.944 kg/m; 100,000 lbs / 2,204.6226 =
    // 45.359 t; 200 klbs x 0.45359237 = 90.718 t, 500 klbs 226.80 t;
    // 11,000 ft x 0.3048 = 3352.80 m, 5,000 ft 1524.00 m, 3,000 ft 914.40 m,
    // 500 ft 152.40 m; 2,340 psi / 14.5037738 = 161.34 bar, 110,000 psi
    // 7584.23 bar, 100 psi 6.8948 bar, 0.11 psi/ft 0.0075842 bar/ft;
    // 11.5 ppg / 8.3454 = 1.3780 sg, 0.5 ppg 0.059913 sg, 10 ppg 1.1983 sg;
    // 100 bbl x 0.158987 = 15.899 m^3, 150 bbl 23.848 m^3; 8.5 in x 25.4 =
    // 215.90 mm, 5 in 127.00 mm; 350 gpm x 3.785411784 = 1324.89 lpm;
    // 1.80 and 2.20 deg per 100 ft (30.48 m) are 1.7717 and 2.1654 per 30 m.
    using Read = std::string (*)(const ProjectDocument&);
    const struct {
        UnitQuantity quantity;
        int code;
        Read read;
        const char* expected;
    } cases[] = {
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return d.m_drillStringPage.m_drillStringGrid.TextMatrix(1, 6); }, "223.22"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_casingProperties[1], 1, 5); }, "69.944"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_casingLoadData[1], 18, 1); }, "45.359"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return d.m_drillingDataPage.m_drillingDataGrid.TextMatrix(1, 20); }, "90.718"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) {
             return d.m_drillStringPage.m_componentRecords[1][ComponentRecord::kFirstPropertySlot +
                                                              UnitPropertyIndexes(kComponentDrillCollar, "Tensile Yield")[0] - 1];
         }, "226.80"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, 2); }, "3352.80"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_strPoreTable, 1, 1); }, "1524.00"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_strCasingProgram, 1, 4); }, "1524.00"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_surveysPage.m_wellPlan[3][1]; }, "914.40"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_tempGradients.m_strWaterDepth; }, "152.40"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_cementingPage.m_strStringDepth; }, "3352.80"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_tempGradients.m_strTempGradient; }, "1.7717"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_tempGradients.m_strGradientTable, 1, 2); }, "2.1654"},
        {UnitQuantity::Pressure, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_strPoreTable, 1, 3); }, "161.34"},
        {UnitQuantity::Pressure, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_casingProperties[1], 1, 7); }, "7584.23"},
        {UnitQuantity::Pressure, 2, [](const ProjectDocument& d) { return d.m_engineeringPage.m_strSurfacePressLoss; }, "6.8948"},
        {UnitQuantity::Pressure, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_strWellControlTable, 2, 1); }, "0.0075842"},
        {UnitQuantity::MudWeight, 2, [](const ProjectDocument& d) { return d.m_cementingPage.m_pumpScheduleGrid.TextMatrix(1, 5); }, "1.3780"},
        {UnitQuantity::MudWeight, 2, [](const ProjectDocument& d) { return StoredCell(d.m_pressureGradients.m_strWellControlTable, 2, 3); }, "0.059913"},
        {UnitQuantity::MudWeight, 2, [](const ProjectDocument& d) { return d.m_drillStringPage.m_strMudWeight; }, "1.1983"},
        {UnitQuantity::Volume, 2, [](const ProjectDocument& d) { return d.m_drillStringPage.m_additionalFluidsGrid.TextMatrix(1, 1); }, "15.899"},
        {UnitQuantity::Volume, 2, [](const ProjectDocument& d) { return d.m_cementingPage.m_cementVolumeGrid.TextMatrix(1, 5); }, "23.848"},
        {UnitQuantity::Diameter, 2, [](const ProjectDocument& d) { return d.m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, 4); }, "215.90"},
        {UnitQuantity::Diameter, 2, [](const ProjectDocument& d) { return d.m_cementingPage.m_innerStringGrid.TextMatrix(1, 2); }, "127.00"},
        {UnitQuantity::Flow, 2, [](const ProjectDocument& d) { return d.m_engineeringPage.m_flowRateGrid.TextMatrix(1, 1); }, "1324.89"},
        // The option windows and the well-site tools, as their windows show
        // them: 10,000 ft x 0.3048 = 3048.00 m; 500 ft 152.40 m; 100 ft
        // 30.48 m; 30 ft 9.1440 m, 2 ft 0.60960 m, 5 ft 1.5240 m; 3125
        // hundredths of a foot are 952.50 hundredths of a metre (9.53 m);
        // 20 klbs x 0.45359237 = 9.0718 t; 20,000 ft-lbs x 1.3558179 =
        // 27116.36 Nm; 6.5 in x 25.4 = 165.10 mm.
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dMpdTvd, 2); }, "3048.00"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dFluidLevel, 2); }, "152.40"},
        // 93 ft x 0.3048 = 28.3464 m; 5 ft/s2 = 1.524 m/s2; 50 ft = 15.24 m;
        // 250 ft = 76.2 m; 20 ft = 6.096 m.
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dStandLength, 4); }, "28.3464"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dPipeAcceleration, 3); },
         "1.524"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dTndStepInterval, 2); },
         "15.24"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dStandoffMaxSpacing, 2); },
         "76.20"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dStandoffMinStep, 3); },
         "6.096"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return FormatFixed(d.m_dPackerDistanceFromBottom, 2); }, "30.48"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_bhaSheet.m_strTagDepth; }, "3048.00"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_bhaSheet.m_bhas[0][1], 2, 11); }, "9.1440"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_bhaSheet.m_bhas[0][1], 2, 10); }, "0.60960"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return d.m_bhaSheet.m_bhas[0][2]; }, "1.5240"},
        {UnitQuantity::Length, 3, [](const ProjectDocument& d) { return StoredCell(d.m_bhaSheet.m_strWorkStringTally, 2, 3); }, "952.50"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return FormatFixed(d.m_dPackerSettingWeight, 4); }, "9.0718"},
        {UnitQuantity::Weight, 2, [](const ProjectDocument& d) { return StoredCell(d.m_bhaSheet.m_bhas[0][1], 2, 6); }, "27116.36"},
        {UnitQuantity::Diameter, 2, [](const ProjectDocument& d) { return StoredCell(d.m_bhaSheet.m_bhas[0][1], 2, 7); }, "165.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TestUserInterface ui;
        auto doc = TypedFieldJob();
        ui.ExpectMessage("", IDYES);
        UnitMenuCommand(*doc, c.quantity, c.code);
        EXPECT_EQ(c.read(*doc), c.expected);
    }
}

TEST(UnitMenuConversion, TheWellSiteToolsValuesAreAskedAboutAndKeptOrConvertedWithTheRest) {
    // Only a packer distance of 100 ft typed: the question names it (100 x
    // 0.3048 = 30.480 m, at five significant digits), Keep the numbers reads
    // 100 m, Convert 30.48 m as the packer window shows it.
    const char* const question =
        "Units > Length > Meters changes the unit of numbers already typed:\n\n"
        "1 length or depth typed in ft: 100 ft is 30.480 m\n\n"
        "Convert: every number typed in the old unit is converted to the new one.\n"
        "Keep the numbers: the numbers stay as typed and are read in the new unit.";
    for (const int answer : {IDNO, IDYES}) {
        TestUserInterface ui;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        ResetProject(doc);
        doc.m_dPackerDistanceFromBottom = 100.0;
        ui.ExpectMessage(question, answer);
        UnitMenuCommand(doc, UnitQuantity::Length, 3);
        EXPECT_EQ(doc.m_nLengthUnit, 3);
        EXPECT_EQ(FormatFixed(doc.m_dPackerDistanceFromBottom, 2), answer == IDNO ? "100.00" : "30.48");
    }

    // A saved BHA and the work-string tally reopen under the metre headings,
    // their numbers converted: 30 ft is 9.1440 m, and 3125 hundredths of a
    // foot are 952.50 hundredths of a metre, 9.53 m. The liner tally keeps
    // its heading row, which now names metres over its joint's 40 ft =
    // 12.192 m (the OD and ID stay inches: the diameter did not change).
    TestUserInterface ui;
    auto doc = TypedFieldJob();
    const std::string liner = "|     Joint     |PO|SN|OD(in)|ID(in)|Length(ft)|Length After Expansion(ft)|"
                              "Connection Depth(ft)|Box to Seal(ft)|Seal Length(ft)|Seal Depth [TOP](ft)|"
                              "Seal Depth [BOTTOM](ft)|Comments$1|12|1|A|5.5|4.892|40|40|||||||#";
    doc->m_bhaSheet.m_strLinerTally = liner;
    ui.ExpectMessage("", IDYES);
    UnitMenuCommand(*doc, UnitQuantity::Length, 3);
    int saved = 1;
    TallyBhaPage bha;
    bha.SetUpPage(*doc, &saved);
    EXPECT_EQ(bha.m_grid.TextMatrix(0, bha.m_nLengthCol), "Length(m)");
    EXPECT_EQ(bha.m_grid.TextMatrix(1, bha.m_nLengthCol), "9.1440");
    EXPECT_EQ(bha.m_strLengthCrossovers, "1.5240");
    TallyPipePage work;
    work.SetUpPage(*doc, &saved);
    EXPECT_EQ(work.m_grid.TextMatrix(1, TallyPipePage::kInputCol), "952.50");
    EXPECT_EQ(work.m_grid.TextMatrix(1, TallyPipePage::kActualCol), "9.53");
    EXPECT_EQ(doc->m_bhaSheet.m_strLinerTally,
              "|     Joint     |PO|SN|OD(in)|ID(in)|Length(m)|Length After Expansion(m)|"
              "Connection Depth(m)|Box to Seal(m)|Seal Length(m)|Seal Depth [TOP](m)|"
              "Seal Depth [BOTTOM](m)|Comments$1|12|1|A|5.5|4.892|12.192|12.192|||||||#");
}

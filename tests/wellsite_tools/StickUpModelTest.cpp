// The stick-up window's figures from the tally window's pages: a BHA of 100
// with its cone 20 below the top, cross-overs 5, corrected KB 30, setting
// depth 10000, tag depth 9000, a liner of 120 (118.80 expanded) and a work
// string of 400 joints of 31.25.

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "input/UnitConversion.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/TestBitmaps.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"
#include "wellsite_tools/LinerTallyWorkbook.h"
#include "wellsite_tools/StickUpModel.h"
#include "wellsite_tools/TallyGridRules.h"
#include "wellsite_tools/TallySchematicWorkbooks.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

class StickUpModelTest : public TallyWorkbookFixture {
protected:
    void SetUp() override {
        TallyWorkbookFixture::SetUp();
        sheet.ChangeDetail(TallySheet::Detail::Kb, "30");
        sheet.ChangeDetail(TallySheet::Detail::TagDepth, "9000");
        Bha({{"12", "20"}, {"3", "25"}, {"12", "100"}});
        sheet.m_bhaPage.m_strLengthCrossovers = "5";
        FillGrid(sheet.m_linerPage.m_grid, {Liner("12", "30", "29.7"), Liner("12", "30", "29.7"),
                                            Liner("12", "30", "29.7"), Liner("12", "30", "29.7")});
        WorkString(400, {});
    }
    // BHA tools: component type index and Total Length.
    void Bha(const std::vector<std::pair<std::string, std::string>>& tools) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& [type, total] : tools) {
            std::vector<std::string> row(TallyBhaPage::kColumns - 1);
            row[0] = type;
            row[10] = total;
            rows.push_back(row);
        }
        FillGrid(sheet.m_bhaPage.m_grid, rows);
    }
    static std::vector<std::string> Liner(const std::string& type, const std::string& length,
                                          const std::string& expanded, const std::string& sealTop = "",
                                          const std::string& sealBottom = "") {
        return {type, "", "", "", "", length, expanded, "", "", "", sealTop, sealBottom};
    }
    // Joints of 31.25, the second `second` long; the rows in `excluded`
    // (from 1) ticked out of the tally.
    void WorkString(int joints, const std::vector<int>& excluded, const std::string& second = "31.25") {
        std::vector<std::vector<std::string>> rows;
        for (int i = 1; i <= joints; ++i) {
            const bool out = std::find(excluded.begin(), excluded.end(), i) != excluded.end();
            rows.push_back({"DP", "3125", i == 2 ? second : "31.25", out ? "-1" : "0"});
        }
        FillGrid(sheet.m_workStringPage.m_grid, rows);
    }
    // Rows of the result table from row 1: event, joint, stick-up.
    std::vector<std::vector<std::string>> Results() const {
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r < model.m_grid.Rows(); ++r)
            rows.push_back({model.m_grid.TextMatrix(r, 0), model.m_grid.TextMatrix(r, 1), model.m_grid.TextMatrix(r, 2)});
        return rows;
    }

    StickUpModel model;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(StickUpModelTest, KeyEventsOfTheRunFromThePages) {
    model.OnInitDialog(sheet);
    EXPECT_EQ(model.m_strSettingDepth, "10000");
    EXPECT_EQ(model.m_strBhaLength, "100.00");
    EXPECT_EQ(model.m_strConeOffset, "20.00");
    EXPECT_EQ(model.m_strCorrectedKb, "30.000");
    EXPECT_EQ(model.m_strTagDepth, "9000");
    EXPECT_EQ(model.m_strCrossOvers, "5");
    EXPECT_EQ(model.m_strInnerString, "0.00");
    EXPECT_EQ(model.m_grid.TextMatrix(0, 1), "Joint #");
    EXPECT_EQ(model.m_grid.TextMatrix(0, 2), "Stick Up[ft]");
    EXPECT_EQ(Results(), (Rows{{"Latch In", "4", "25.00"},
                               {"Tag Depth", "284", "10.00"},
                               {"Setting Depth", "319", "23.75"},
                               {"Pop Out", "315", "17.55"}}));
}

// The engineer meets the top of the liner in four places: the liner tally's
// "Top of Liner (TOL)", the well schematic's "Top of liner set in", the liner
// schematic's "Top of liner" and the depth at which the cone pops out. All
// four are the set liner's top: the shoe stays at the setting depth and
// expansion shortens the four 30 joints to 29.7 each, so the top comes down
// from 10000 - 120 = 9880 as run to 10000 - 4 x 29.7 = 9881.20.
TEST_F(StickUpModelTest, TheLinerTopIsTheSameInThePrintsAndThePopOut) {
    doc.m_strBhaImagesFolder = scratch.File("images") + "/";
    std::filesystem::create_directory(doc.m_strBhaImagesFolder);
    WriteWholeFile(doc.m_strBhaImagesFolder + "Vertical Well.bmp", Bitmap24(220, 1170));
    // As run, joint 1's top connection stands at 9880 on the page (1 %
    // shrinkage gives the page's 29.70 after expansion).
    doc.m_outerString.m_dShrinkageFactor = 1.0;
    sheet.m_linerPage.CalcJointDepths();
    EXPECT_EQ(sheet.m_linerPage.m_grid.TextMatrix(1, TallyLinerPage::kExpandedLengthCol), "29.70");
    EXPECT_EQ(sheet.m_linerPage.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "9880.00");

    FormWorkbook tallyForm(kLinerTallySheetName, doc.m_strLogoFile);
    WriteLinerTallySheet(tallyForm, sheet, 1, 1);
    EXPECT_NEAR(TallyNumber(At(SaveAndRead(tallyForm, kLinerTallyFileName), 7, 9)), 9881.20, 1e-9);
    FormWorkbook wellForm(kWellSchematicSheetName, doc.m_strLogoFile);
    WriteWellSchematicSheet(wellForm, sheet);
    const SheetCells well = SaveAndRead(wellForm, kWellSchematicFileName);
    EXPECT_EQ(At(well, 34, 3), "Top of liner set in");
    EXPECT_NEAR(TallyNumber(At(well, 34, 2)), 9881.20, 1e-9);
    FormWorkbook linerForm(kLinerSchematicSheetName, doc.m_strLogoFile);
    WriteLinerSchematicSheet(linerForm, sheet);
    const SheetCells liner = SaveAndRead(linerForm, kLinerSchematicFileName);
    EXPECT_EQ(At(liner, 39, 3), "Top of liner");
    EXPECT_NEAR(TallyNumber(At(liner, 39, 2)), 9881.20, 1e-9);
    EXPECT_NEAR(TallyNumber(At(liner, 9, 6)), 9881.20, 1e-9); // BOL - TOL

    // Pop Out: 9881.20 less the cone offset 20, cross-overs 5 and KB 30 =
    // 9826.20 of string; joint 315 ends at 315 x 31.25 = 9843.75.
    model.OnInitDialog(sheet);
    EXPECT_EQ(Results()[3], (std::vector<std::string>{"Pop Out", "315", "17.55"}));
}

TEST_F(StickUpModelTest, SealJointsAddTheirTopAndBottom) {
    FillGrid(sheet.m_linerPage.m_grid, {Liner("12", "30", "29.7"), Liner("12", "30", "29.7"),
                                        Liner("0", "30", "30", "9981", "9991"), Liner("12", "30", "29.1")});
    model.OnInitDialog(sheet);
    const Rows rows = Results();
    ASSERT_EQ(rows.size(), 6u);
    // 9981 - 20 - 5 - 30 = 9926: joint 318 ends at 9937.50.
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Anchor Jt Top", "318", "11.50"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"Anchor Jt Bottom", "318", "1.50"}));
}

TEST_F(StickUpModelTest, AnExcludedJointRenumbersTheJointsAfterIt) {
    // A second joint of 40: Latch In at 100 falls in joint 3 (102.50).
    WorkString(400, {}, "40.00");
    model.OnInitDialog(sheet);
    EXPECT_EQ(Results()[0], (std::vector<std::string>{"Latch In", "3", "2.50"}));
    // Left out, the page's fifth row becomes joint 4 and ends at 125.
    WorkString(400, {2}, "40.00");
    model.CalcStickUp();
    EXPECT_EQ(Results()[0], (std::vector<std::string>{"Latch In", "4", "25.00"}));
    WorkString(3, {2});
    model.CalcStickUp();
    // 62.50 of string does not reach the 100 of Latch In.
    EXPECT_EQ(Results()[0], (std::vector<std::string>{"Latch In", "not reached by the tally", ""}));
}

TEST_F(StickUpModelTest, EventsTheTallyDoesNotReachSaySo) {
    WorkString(0, {});
    model.OnInitDialog(sheet);
    EXPECT_EQ(Results(), (Rows{{"Latch In", "not reached by the tally", ""},
                               {"Tag Depth", "not reached by the tally", ""},
                               {"Setting Depth", "not reached by the tally", ""},
                               {"Pop Out", "not reached by the tally", ""}}));
    // 300 joints of 31.25 = 9,375: Latch In (100) and Tag Depth (8,865) are
    // reached, Setting Depth (9,945) and Pop Out (9,826.20) are not.
    WorkString(300, {});
    model.CalcStickUp();
    EXPECT_EQ(Results(), (Rows{{"Latch In", "4", "25.00"},
                               {"Tag Depth", "284", "10.00"},
                               {"Setting Depth", "not reached by the tally", ""},
                               {"Pop Out", "not reached by the tally", ""}}));
}

// An event whose depth was never entered has no stick-up. With nothing typed
// the walk would compare a depth of 0 (or less) and find joint 1 standing up
// its whole length; the row says what is missing instead.
TEST_F(StickUpModelTest, EventsWithoutTheirDepthNameWhatIsMissing) {
    const struct {
        const char* what;
        void (*clear)(TallySheet&);
        Rows expected;
    } cases[] = {
        {"no liner tally", [](TallySheet& s) { FillGrid(s.m_linerPage.m_grid, {}); },
         {{"Latch In", "liner tally missing", ""},
          {"Tag Depth", "284", "10.00"},
          {"Setting Depth", "319", "23.75"},
          {"Pop Out", "liner tally missing", ""}}},
        {"no tag depth", [](TallySheet& s) { s.ChangeDetail(TallySheet::Detail::TagDepth, ""); },
         {{"Latch In", "4", "25.00"},
          {"Tag Depth", "Tag Depth missing", ""},
          {"Setting Depth", "319", "23.75"},
          {"Pop Out", "315", "17.55"}}},
        {"no setting depth, no liner",
         [](TallySheet& s) {
             s.m_strSettingDepth.clear();
             FillGrid(s.m_linerPage.m_grid, {});
         },
         {{"Latch In", "liner tally missing", ""},
          {"Tag Depth", "284", "10.00"},
          {"Setting Depth", "Setting Depth missing", ""},
          {"Pop Out", "Setting Depth and liner tally missing", ""}}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.clear(sheet);
        model.OnInitDialog(sheet);
        EXPECT_EQ(Results(), c.expected) << c.what;
    }
}

TEST_F(StickUpModelTest, InnerStringDepthAndTheRunningStringOrder) {
    FillGrid(sheet.m_innerStringPage.m_grid, {{"IS", "1000", "10.00", "0"}, {"IS", "1000", "10.00", "0"}});
    model.OnInitDialog(sheet);
    EXPECT_EQ(model.m_strInnerString, "150.00"); // KB 30 + BHA 100 + 2 x 10
    // Inner joints run first: 20 of string, then work joints 3, 4, ... at 31.25.
    EXPECT_EQ(Results()[0], (std::vector<std::string>{"Latch In", "5", "13.75"}));
}

TEST_F(StickUpModelTest, AConeOnTheFirstRowAndChoosingAStoredBha) {
    Bha({{"3", "8"}, {"12", "38"}});
    sheet.m_bhaPage.StoreSelectedBha(); // the first BHA's stored table is this one
    model.OnInitDialog(sheet);
    EXPECT_EQ(model.m_strConeOffset, "8.00"); // its own Total Length
    EXPECT_EQ(model.m_strBhaLength, "38.00");
    model.OnBhaSelected(0);
    EXPECT_EQ(model.m_strConeOffset, "0.00"); // the heading above it reads 0
    EXPECT_EQ(model.m_strBhaLength, "38.00");
    EXPECT_EQ(model.m_strCrossOvers, "5");

    // A BHA with nothing stored: lengths 0 and cross-overs "0.0"; the job
    // details stay.
    model.OnBhaSelected(3);
    EXPECT_EQ(model.m_strBhaLength, "0.00");
    EXPECT_EQ(model.m_strConeOffset, "0.00");
    EXPECT_EQ(model.m_strCrossOvers, "0.0");
    EXPECT_EQ(model.m_strSettingDepth, "10000");
    // Latch In 120 - 0: joint 4 ends at 125.
    EXPECT_EQ(Results()[0], (std::vector<std::string>{"Latch In", "4", "5.00"}));
    model.OnBhaSelected(-1); // nothing chosen: nothing changes
    EXPECT_EQ(model.m_strCrossOvers, "0.0");
    EXPECT_EQ(model.BhaNames().size(), 10u);
}


// A conventional 7 in liner run on a landing string: its BHA is the 2.50 m
// running tool (no cone), the liner of 947.71 m as run hangs below it with
// the packer element in the hanger, the shoe goes to 2,595 m; no KB and no
// cross-overs; 58 stands of landing string (57 of 28.55 m, the last 28.23 m:
// 1,655.58 m). By hand the string must reach 2,595 - 947.71 - 2.50 =
// 1,644.79 m: stand 58, standing 1,655.58 - 1,644.79 = 10.79 m above the
// floor; the packer element reaches its depth with the shoe (the same stand);
// tagging at 2,600 m: 1,649.79 m, 5.79 m up. Latch In and Pop Out are
// made by a cone, which this run has not.
TEST_F(StickUpModelTest, AConventionalLinerHangsBelowTheLandingString) {
    sheet.ChangeDetail(TallySheet::Detail::Kb, "0");
    sheet.ChangeDetail(TallySheet::Detail::TagDepth, "2600");
    doc.m_engineeringPage.m_strTndCalcDepth = "2595";
    sheet.m_strSettingDepth = "2595";
    Bha({{"8", "2.50"}});
    sheet.m_bhaPage.m_strLengthCrossovers = "0";
    FillGrid(sheet.m_linerPage.m_grid, {Liner("1", "2.21", ""), Liner("12", "945.50", "")});
    sheet.m_linerPage.m_grid.SetTextMatrix(1, TallyLinerPage::kBoxToSealCol, "0.50");
    sheet.m_linerPage.m_grid.SetTextMatrix(1, TallyLinerPage::kSealLengthCol, "1.00");
    sheet.m_linerPage.CalcJointDepths();
    std::vector<std::vector<std::string>> stands;
    for (int i = 1; i <= 58; ++i)
        stands.push_back({"DP stand", i < 58 ? "2855" : "2823", i < 58 ? "28.55" : "28.23", "0"});
    FillGrid(sheet.m_workStringPage.m_grid, stands);
    model.OnInitDialog(sheet);
    EXPECT_EQ(model.m_strBhaLength, "2.50");
    EXPECT_EQ(Results(), (Rows{{"Latch In", kStickUpNoCone, ""},
                               {"Tag Depth", "58", "5.79"},
                               {"Setting Depth", "58", "10.79"},
                               {"Pop Out", kStickUpNoCone, ""},
                               {"Lower Seal Jt Top", "58", "10.79"},
                               {"Lower Seal Jt Bottom", "58", "10.79"}}));
}

// Pop Out comes from the joints' exact lengths after expansion, not from
// their two-decimal texts: twenty 12.34 joints shrunk 1.234 % are
// 12.1877244 each (shown 12.19), 243.754488 in all where the texts add to
// 243.80. The cone pops out when the string reaches 10,000 - 243.754488 -
// 20 - 5 - 30 = 9,701.245512: joint 311 (9,718.75), 17.50 standing.
TEST_F(StickUpModelTest, PopOutFromTheExactExpandedLengths) {
    doc.m_outerString.m_dShrinkageFactor = 1.234;
    std::vector<std::vector<std::string>> joints(20, Liner("12", "12.34", ""));
    FillGrid(sheet.m_linerPage.m_grid, joints);
    sheet.m_linerPage.CalcJointDepths();
    EXPECT_EQ(sheet.m_linerPage.m_grid.TextMatrix(1, TallyLinerPage::kExpandedLengthCol), "12.19");
    model.OnInitDialog(sheet);
    const Rows rows = Results();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[3], (std::vector<std::string>{"Pop Out", "311", "17.50"}));
}


// The stick-up is the same in every length unit, to its two decimals: the
// fixture's run with messy expanded lengths (1.234 % shrinkage) and a KB
// correction, saved, converted to metres with Convert, and opened again. The
// converted tally works the exact lengths behind its five-digit texts.
TEST_F(StickUpModelTest, TheSameStickUpsAfterConvertingToMetres) {
    TestUserInterface ui;
    doc.m_outerString.m_dShrinkageFactor = 1.234;
    sheet.ChangeDetail(TallySheet::Detail::KbCorrection, "2.37");
    FillGrid(sheet.m_linerPage.m_grid, {Liner("12", "31.37", ""), Liner("12", "29.93", ""),
                                        Liner("1", "12.41", "", "", ""), Liner("12", "30.07", "")});
    sheet.m_linerPage.CalcJointDepths();
    std::vector<std::vector<std::string>> joints;
    for (int i = 1; i <= 400; ++i)
        joints.push_back({"DP", i % 3 == 0 ? "3127" : "3119", i % 3 == 0 ? "31.27" : "31.19", "0"});
    FillGrid(sheet.m_workStringPage.m_grid, joints);
    sheet.OnSave();
    model.OnInitDialog(sheet);
    const Rows feet = Results();

    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    ASSERT_EQ(doc.m_nLengthUnit, 3);
    TallySheet metric;
    metric.Open(doc);
    StickUpModel converted;
    converted.OnInitDialog(metric);
    Rows metres;
    for (int r = 1; r < converted.m_grid.Rows(); ++r)
        metres.push_back({converted.m_grid.TextMatrix(r, 0), converted.m_grid.TextMatrix(r, 1),
                          converted.m_grid.TextMatrix(r, 2)});
    ASSERT_EQ(metres.size(), feet.size());
    for (size_t i = 0; i < feet.size(); ++i) {
        SCOPED_TRACE(feet[i][0]);
        EXPECT_EQ(metres[i][0], feet[i][0]);
        EXPECT_EQ(metres[i][1], feet[i][1]);
        EXPECT_NEAR(CAtof(metres[i][2]), CAtof(feet[i][2]) * 0.3048, 0.005 + 0.005 * 0.3048);
    }
}

} // namespace

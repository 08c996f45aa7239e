// The casing connection selector without its window, on coupling tables the
// tests write (and, for the API anchor, the tables the program ships): the
// table list, the reading rules, the display units, the ratings of each
// table family and what "Select" hands back.

#include "casing/CasingConnectionSelectorModel.h"
#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kN80 = 4; // in the built-in grade table: 80,000 / 100,000 psi

// A table file of `lines` (CRLF), written into the coupling folder.
void WriteTable(const std::filesystem::path& folder, const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteWholeFile((folder / (name + ".txt")).string(), text);
}

const std::string kHeading = "OD\tWeight\tID\tW\tWc\tL\tE1\tL1\td1";

// 9 5/8 in 40 lb/ft with a 10.625 in regular and 10.125 in special-clearance
// coupling and a 9.5 in root diameter; 7 in 26 lb/ft below it.
std::vector<std::string> ButtressTable(const std::string& name) {
    return {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\t" + name, kHeading,
            "9.625\t40\t8.835\t10.625\t10.125\t-\t-\t-\t9.5", "7\t26\t6.276\t7.656\t7.375\t-\t-\t-\t6.85"};
}

struct SelectorTest : ::testing::Test {
    TestUserInterface ui;
    ScratchFolder scratch;
    std::filesystem::path couplings = scratch.Path() / "Casing Couplings";
    std::unique_ptr<ProjectDocument> doc;

    void SetUp() override {
        std::filesystem::create_directories(couplings);
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        doc->m_strProgramFolder = scratch.Path().string() + "/";
    }
    std::unique_ptr<CasingConnectionSelectorModel> Open(const std::string& pipeOd = "9.625", int grade = kN80) {
        auto selector = std::make_unique<CasingConnectionSelectorModel>(*doc);
        selector->m_strPipeOD = pipeOd;
        selector->m_nPipeGradeIndex = grade;
        selector->OnInitDialog();
        return selector;
    }
};

std::vector<std::string> RowTexts(const GridModel& grid, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < grid.Cols(); ++col)
        texts.push_back(grid.TextMatrix(row, col));
    return texts;
}

TEST_F(SelectorTest, ListsTheTablesByNameAndReadsTheFirst) {
    WriteTable(couplings, "Zeta Premium", ButtressTable("Zeta Premium"));
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    WriteTable(couplings, "Alpha", ButtressTable("Alpha"));
    WriteWholeFile((couplings / "README").string(), "not a table\r\n");
    auto selector = Open();
    const std::vector<std::string> expected = {"API BTC", "Alpha", "Zeta Premium"};
    EXPECT_EQ(selector->m_connectionList, expected);
    EXPECT_TRUE(std::is_sorted(selector->m_connectionList.begin(), selector->m_connectionList.end()));
    EXPECT_EQ(selector->m_nCouplingCount, 3);
    EXPECT_EQ(selector->m_couplingPaths.size(), 4u) << "one empty entry after the files";
    EXPECT_EQ(selector->m_strName, "API BTC");
    EXPECT_EQ(selector->m_strConnectionType, "Threaded and Coupled");
    EXPECT_EQ(selector->m_strSealType, "Thread compound");
    // The program's headings replace the file's.
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(0, 3), "Connection OD - Reg (in)");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(0, 4), std::string(kSpecialClearanceOdHeading) + "(in)");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(0, 9), "Tensile Strength (klbs)");
    EXPECT_EQ(selector->m_strYieldStrength, "80000");
    EXPECT_EQ(selector->m_strTensileStrength, "100000");
    EXPECT_TRUE(selector->CouplingChoiceShown());

    // The preselected name is read instead.
    auto preselected = std::make_unique<CasingConnectionSelectorModel>(*doc);
    preselected->m_strPreselectName = "Zeta Premium";
    preselected->OnInitDialog();
    EXPECT_EQ(preselected->m_nConnection, 2);
    EXPECT_EQ(preselected->m_strName, "Zeta Premium");
    EXPECT_FALSE(preselected->CouplingChoiceShown());
}

TEST_F(SelectorTest, TrimsAndSkipsTheLinesOfATable) {
    WriteTable(couplings, "Shop Joint",
               {"", "Type\tIntegral\tSeal\tMetal\tName\tShop Joint", "  ", kHeading,
                "\t5.5\t17\t4.892\t0.304\t6.05\t5.828\t6.5\t90\t80", "", "7\t26\t6.276", "  \t  "});
    auto selector = Open();
    const GridModel& grid = selector->m_couplingGrid;
    ASSERT_EQ(grid.Rows(), 3);
    // The leading TAB is trimmed away: the values keep their columns.
    EXPECT_EQ(grid.TextMatrix(1, 0), "5.5000");
    EXPECT_EQ(grid.TextMatrix(1, 1), "17.0000");
    EXPECT_EQ(grid.TextMatrix(1, 7), "90.00");
    EXPECT_EQ(grid.TextMatrix(1, 8), "80.00");
    // A short line keeps its own fields; the cells it leaves out are missing.
    const std::vector<std::string> shortRow = RowTexts(grid, 2);
    EXPECT_EQ(shortRow[2], "6.2760");
    EXPECT_EQ(shortRow[3], "-");
    EXPECT_EQ(shortRow[8], "-");
    // A line starting with a TAB among untrimmed fields moves left.
    WriteTable(couplings, "Shop Joint",
               {"Type\tIntegral\tSeal\tMetal\tName\tShop Joint", kHeading, "\t\t17\t4.892"});
    selector->OnConnectionChanged(0);
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 0), "17.0000");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 1), "4.8920");
}

TEST_F(SelectorTest, MillimetresAndSquareCentimetresChangeOnlyWhatIsShown) {
    const std::vector<std::string> table = {"Type\tIntegral\tSeal\tMetal\tName\tShop Joint", kHeading,
                                            "9.625\t40\t8.835\t0.395\t10.1\t11.454\t10\t0\t0"};
    WriteTable(couplings, "Shop Joint", table);
    auto inches = Open();
    doc->m_nDiameterUnit = 2;
    auto millimetres = Open();
    const GridModel& grid = millimetres->m_couplingGrid;
    EXPECT_EQ(grid.TextMatrix(1, 0), "244.4750");
    EXPECT_EQ(grid.TextMatrix(1, 6), "64.5160");
    EXPECT_EQ(grid.TextMatrix(0, 0), "Tube OD (mm)");
    EXPECT_EQ(grid.TextMatrix(0, 6), "Area Conn (sqcm)");
    EXPECT_EQ(millimetres->m_strPipeOdCaption, "Selected Pipe OD (mm)");
    EXPECT_EQ(grid.TextMatrix(1, 9), inches->m_couplingGrid.TextMatrix(1, 9));
    EXPECT_EQ(grid.TextMatrix(1, 10), inches->m_couplingGrid.TextMatrix(1, 10));
}

TEST_F(SelectorTest, AZeroEfficiencyCountsAsFullStrength) {
    // 9 5/8 x 8.835 N-80: body yield pi/4 (9.625^2 - 8.835^2) 80000 = 916.3 klbs,
    // body burst 0.875 x 2 x 80000 x 0.395 / 9.625 = 5745 psi; at 60 % and
    // 70 % efficiency 549.78 klbs and 4021.8 psi, shown rounded down.
    WriteTable(couplings, "Shop Joint",
               {"Type\tIntegral\tSeal\tMetal\tName\tShop Joint", kHeading,
                "9.625\t40\t8.835\t0.395\t10.1\t11.454\t12\t0\t0", "9.625\t40\t8.835\t0.395\t10.1\t11.454\t12\t100\t100",
                "9.625\t40\t8.835\t0.395\t10.1\t11.454\t12\t60\t70", "9.625\t40\t8.835\t0.395\t10.1\t11.454\t12\t-\t-"});
    auto selector = Open();
    const GridModel& grid = selector->m_couplingGrid;
    struct Case {
        int row;
        const char* tensile;
        const char* burst;
    };
    for (const Case& c : {Case{1, "916", "5745"}, Case{2, "916", "5745"}, Case{3, "549", "4021"}, Case{4, "916", "5745"}}) {
        EXPECT_EQ(grid.TextMatrix(c.row, 9), c.tensile) << c.row;
        EXPECT_EQ(grid.TextMatrix(c.row, 10), c.burst) << c.row;
    }
}

// The API anchor: 9 5/8 in 40 lb/ft N-80 buttress. The pipe thread,
// 0.95 x 11.454 x 100000 x (1.008 - 0.0396 (1.083 - 0.8) 9.625) = 979,446 lbf,
// is below the coupling thread's 1,689,280 lbf: API tabulates 979 klbs. The
// burst is the body's 5745 psi (API rounds to 5750) below the coupling's
// 80000 (10.625 - 9.5) / 10.625 = 8471 psi.
TEST_F(SelectorTest, ButtressRowMatchesApiInEveryForceUnit) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    struct Case {
        int weightUnit, pressureUnit;
        const char* tensile;
        const char* burst;
        const char* forceHeading;
    };
    for (const Case& c : {Case{1, 1, "979", "5745", "Tensile Strength (klbs)"},
                          Case{2, 2, "444", "396", "Tensile Strength (tons)"}, // 979,446 / 2,204.6226; 5745.5 / 14.5038
                          // 979,446 / 2,248.0894 = 435.68 kdaN and 5,745.45 x
                          // 6.894757 = 39,613.5 kPa, limits shown rounded down
                          // ("436" kdaN is 980,167 lbf, 721 over the joint).
                          Case{3, 3, "435", "39613", "Tensile Strength (kdaN)"}}) {
        doc->m_nWeightUnit = c.weightUnit;
        doc->m_nPressureUnit = c.pressureUnit;
        auto selector = Open();
        EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), c.tensile) << c.weightUnit;
        EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), c.burst) << c.pressureUnit;
        EXPECT_EQ(selector->m_couplingGrid.TextMatrix(0, 9), c.forceHeading);
    }
}

TEST_F(SelectorTest, ShippedButtressTableGivesTheApiAnchor) {
    doc->m_strProgramFolder = ZZ_DATA_DIR;
    auto selector = Open();
    const std::vector<std::string> expected = {"API BTC", "API LTC", "API STC", "API XL"};
    EXPECT_EQ(selector->m_connectionList, expected);
    const GridModel& grid = selector->m_couplingGrid;
    int found = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == "9.6250" && grid.TextMatrix(row, 1) == "40.0000") {
            found = row;
            EXPECT_EQ(grid.TextMatrix(row, 9), "979");
            EXPECT_EQ(grid.TextMatrix(row, 10), "5745");
        }
    EXPECT_GT(found, 0) << "no 9 5/8 in 40 lb/ft row";
    // Every shipped table reads, and no rating is anything but a number or "-".
    for (int table = 0; table < selector->m_nCouplingCount; ++table) {
        selector->OnConnectionChanged(table);
        EXPECT_GT(grid.Rows(), 4) << selector->m_strName;
        for (int row = 1; row < grid.Rows(); ++row)
            for (int col : {9, 10}) {
                const std::string& text = grid.TextMatrix(row, col);
                EXPECT_TRUE(text == "-" || text.find_first_not_of("0123456789") == std::string::npos)
                    << selector->m_strName << " row " << row << ": " << text;
            }
    }
}

TEST_F(SelectorTest, RoundThreadRatingsFollowApi) {
    // 9 5/8 in 40 lb/ft J-55: API's 452 klbs short and 520 klbs long.
    WriteTable(couplings, "API LTC",
               {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI LTC", kHeading,
                "9.625\t40\t8.835\t10.625\t-\t4.046\t-\t-\t9.328", "9.625\t40\t8.835\t10.625\t-\t2.671\t-\t-\t9.414"});
    auto selector = Open("9.625", 1);
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "520");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(2, 9), "452");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), "3950"); // API: 3950 psi
    // No special-clearance coupling in the table: no coupling burst to compare.
    selector->OnCouplingChanged(1);
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), "-");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "520");
}

TEST_F(SelectorTest, SpecialClearanceChangesTheCouplingBurstAndTheOdHandedBack) {
    // The slim 9.9 in coupling, not the body, holds the pressure and the pull.
    WriteTable(couplings, "API BTC",
               {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC", kHeading,
                "9.625\t40\t8.835\t10.625\t9.9\t-\t-\t-\t9.5"});
    auto selector = Open();
    GridModel& grid = selector->m_couplingGrid;
    EXPECT_EQ(grid.TextMatrix(1, 9), "979");
    EXPECT_EQ(grid.TextMatrix(1, 10), "5745");
    selector->OnGridClick(1);
    ASSERT_TRUE(selector->OnSelect());
    EXPECT_EQ(selector->m_strConnectionOD, "10.6250");
    EXPECT_EQ(selector->m_strConnectionID, "9.50"); // d1 as the grid shows it

    selector->OnCouplingChanged(1);
    EXPECT_EQ(grid.TextMatrix(1, 10), "3232"); // 80000 x (9.9 - 9.5) / 9.9
    // 0.95 x pi/4 x (9.9^2 - 9.5^2) x 100000 = 578,991 lbf, rounded down.
    EXPECT_EQ(grid.TextMatrix(1, 9), "578");
    ASSERT_TRUE(selector->OnSelect());
    EXPECT_EQ(selector->m_strConnectionOD, "9.9000");
    EXPECT_EQ(selector->m_strBurstRating, "3232");
    EXPECT_EQ(selector->m_strTensileRating, "578");
}

TEST_F(SelectorTest, AGradeOutsideTheTableRatesNothingUntilAGradeIsChosen) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    WriteTable(couplings, "API STC",
               {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI STC", kHeading,
                "9.625\t40\t8.835\t10.625\t-\t2.671\t-\t-\t9.414"});
    // No grade of the table: no body and no coupling strength, so no rating.
    auto selector = Open("9.625", 99);
    EXPECT_EQ(selector->m_nMaterialGrade, -1);
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "-");
    selector->OnConnectionChanged(1);
    EXPECT_EQ(selector->m_strName, "API STC");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "-");
    // N-80 chosen in the window rates the joint of N-80: 9 5/8 in 40 lb/ft
    // N-80 BTC is API's 979 klbs.
    selector->OnMaterialGradeChanged(kN80);
    selector->OnConnectionChanged(0);
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "979");
}

int SelectorGrade(const std::string& name) {
    const std::vector<std::vector<std::string>> grades = BuiltInMaterialGrades();
    for (size_t i = 0; i < grades.size(); ++i)
        if (grades[i][0] == name)
            return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
}

// 9 5/8 in 47 lb/ft buttress (API 5CT: ID 8.681 in, coupling 10.625 in;
// root diameter 9.375 in as the shipped table gives it).
std::vector<std::string> Buttress47() {
    return {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC", kHeading,
            "9.625\t47.0\t8.681\t10.625\t10.125\t-\t-\t-\t9.375"};
}

TEST_F(SelectorTest, TheJointIsRatedForTheGradeShownAndFollowsEveryGradeChange) {
    // API buttress joint strength, the smaller of pipe thread and coupling
    // thread (API Bull 5C3):
    //  pipe thread  0.95 Ap Up [1.008 - 0.0396 (1.083 - Yp/Up) D],
    //               Ap = pi/4 (9.625^2 - 8.681^2) = 13.5724 sq in
    //  coupling     0.95 Ac Uc, Ac = pi/4 (10.625^2 - 9.375^2) = 19.6350 sq in
    //  L-80 (80,000 / 95,000 psi): 0.95 x 13.5724 x 95000 x 0.916183
    //               = 1,122,240 lbf against 1,772,057: 1,122 klbf (API: 1,122)
    //               = 1,122,240 / 2,204 = 509 t
    //  H-40 (40,000 / 60,000 psi): 0.95 x 13.5724 x 60000 x 0.849313
    //               = 657,048 lbf: 657 klbf
    WriteTable(couplings, "API BTC", Buttress47());
    const int l80 = SelectorGrade("L-80");
    const int h40 = SelectorGrade("H-40");
    struct Case {
        const char* name;
        int weightUnit, pressureUnit, diameterUnit;
        const char* l80Tensile;
        const char* h40Tensile;
        const char* yield;
    };
    const Case cases[] = {{"klbs, psi, in", 1, 1, 1, "1122", "657", "80000"},
                          {"tons, bar, mm", 2, 2, 2, "509", "298", "5515.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_nWeightUnit = c.weightUnit;
        doc->m_nPressureUnit = c.pressureUnit;
        doc->m_nDiameterUnit = c.diameterUnit;
        auto selector = Open(c.diameterUnit == 1 ? "9.625" : "244.5", l80);
        EXPECT_EQ(selector->m_nMaterialGrade, l80) << "opens on the pipe's grade";
        EXPECT_EQ(selector->m_strYieldStrength, c.yield);
        const GridModel& grid = selector->m_couplingGrid;
        EXPECT_EQ(grid.TextMatrix(1, 9), c.l80Tensile);
        const std::vector<std::string> l80Row = RowTexts(grid, 1);
        selector->OnMaterialGradeChanged(h40);
        EXPECT_EQ(grid.TextMatrix(1, 9), c.h40Tensile);
        EXPECT_NE(grid.TextMatrix(1, 10), l80Row[10]) << "the burst follows the grade too";
        selector->OnMaterialGradeChanged(l80);
        EXPECT_EQ(RowTexts(grid, 1), l80Row);
    }
}

TEST_F(SelectorTest, TheSizeCheckComparesInInchesToTheDigitsTypedAndTheWeightIsShown) {
    WriteTable(couplings, "API BTC", Buttress47());
    doc->m_nDiameterUnit = 2;
    struct Case {
        const char* od;
        const char* id;
        bool warned;
        const char* weight;
    };
    // 9 5/8 in is 244.475 mm, 8.681 in 220.4974 mm: typed to a tenth of a
    // millimetre they are 244.5 and 220.5.
    const Case cases[] = {{"244.5", "220.5", false, "47.00"},
                          {"244.475", "220.497", false, "47.00"},
                          {"244.6", "220.5", true, "-"},
                          {"240", "220.5", true, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.od);
        auto selector = std::make_unique<CasingConnectionSelectorModel>(*doc);
        selector->m_strPipeOD = c.od;
        selector->m_strPipeID = c.id;
        selector->m_nPipeGradeIndex = kN80;
        selector->OnInitDialog();
        EXPECT_EQ(selector->m_strPipeWeight, c.weight);
        selector->OnGridClick(1);
        if (c.warned)
            ui.ExpectMessage("Warning: Selected connection size does not match pipe size", IDOK);
        EXPECT_TRUE(selector->OnSelect());
    }
}

TEST_F(SelectorTest, AMissingFileSaysSoAndAnEmptyFileShowsNothing) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    WriteTable(couplings, "Blank", {"", "   ", "\t"});
    auto selector = Open();
    const std::vector<std::string> before = RowTexts(selector->m_couplingGrid, 1);
    std::filesystem::remove(couplings / "Blank.txt");
    ui.ExpectMessage("Error: Could not find file", IDOK, "Zaveza Dozudavidiz");
    selector->OnConnectionChanged(1);
    EXPECT_EQ(RowTexts(selector->m_couplingGrid, 1), before);
    EXPECT_EQ(selector->m_strName, "API BTC");

    WriteTable(couplings, "Blank", {"", "   ", "\t"});
    selector->OnConnectionChanged(1);
    EXPECT_EQ(selector->m_strName, "-");
    EXPECT_EQ(selector->m_strConnectionType, "-");
    EXPECT_EQ(selector->m_strSealType, "-");
    EXPECT_EQ(selector->m_couplingGrid.Rows(), 1);
    EXPECT_EQ(selector->m_couplingGrid.Cols(), 11);
    EXPECT_FALSE(selector->CanSelect());
    EXPECT_FALSE(selector->OnSelect());
    EXPECT_EQ(selector->m_bAccepted, 0);
    EXPECT_EQ(selector->m_strConnectionOD, "-");

    // No folder at all: the same message when the window opens.
    std::filesystem::remove_all(couplings);
    ui.ExpectMessage("Error: Could not find file");
    auto none = Open();
    EXPECT_TRUE(none->m_connectionList.empty());
    EXPECT_FALSE(none->CanSelect());
}

TEST_F(SelectorTest, ASizeMismatchAsksAndCancelStays) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    auto selector = Open("9.625");
    selector->OnGridClick(2); // the 7 in row
    EXPECT_EQ(selector->m_couplingGrid.CellBackColorAt(2, 0), 0x00F000u);
    EXPECT_EQ(selector->m_couplingGrid.CellBackColorAt(1, 0), 0u);
    ui.ExpectMessage("Warning: Selected connection size does not match pipe size", IDCANCEL, "Zaveza Dozudavidiz");
    EXPECT_FALSE(selector->OnSelect());
    EXPECT_EQ(selector->m_bAccepted, 0) << "a cancelled warning accepts nothing";
    ui.ExpectMessage("Warning: Selected connection size does not match pipe size", IDOK);
    EXPECT_TRUE(selector->OnSelect());
    EXPECT_EQ(selector->m_bAccepted, 1);
    EXPECT_EQ(selector->m_strConnectionOD, "7.6560");
    EXPECT_EQ(selector->m_nGradeIndex, kN80);

    // The matching size closes without a question; "9.625" matches "9.6250".
    auto matching = Open("9.625");
    matching->OnGridClick(1);
    EXPECT_TRUE(matching->OnSelect());
    EXPECT_EQ(matching->m_strTensileRating, "979");
    EXPECT_EQ(matching->m_strBurstRating, "5745");
}

TEST_F(SelectorTest, ExtremeLineAndOtherConnectionsHandBackTheirBores) {
    WriteTable(couplings, "API XL",
               {"Type\tIntegral\tSeal\tMetal\tName\tAPI XL", kHeading,
                "7\t26\t6.276\t0.2\t6.9\t7.39\t6.9\t6.5\t7.2", "7\t29\t6.184\t-\t-\t-\t-\t-\t-"});
    WriteTable(couplings, "Shop Joint",
               {"Type\tIntegral\tSeal\tMetal\tName\tShop Joint", kHeading, "7\t26\t6.276\t0.362\t7.4\t7.549\t5\t0\t0"});
    auto selector = Open("7", kN80);
    // 0.95 x 6.5 x 100000 = 617,500 lbf, shown rounded down as a limit;
    // burst is the body's 0.875 x 2 x 80000 x 0.362 / 7
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "617");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), "7240");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(2, 9), "-") << "no areas, no rating";
    selector->OnGridClick(1);
    ASSERT_TRUE(selector->OnSelect());
    EXPECT_EQ(selector->m_strConnectionOD, "7.0000");
    EXPECT_EQ(selector->m_strConnectionID, "2.877"); // 2 sqrt(6.5 / pi)

    selector->OnConnectionChanged(1);
    selector->OnGridClick(1);
    ASSERT_TRUE(selector->OnSelect());
    EXPECT_EQ(selector->m_strConnectionOD, "7.4000");
    EXPECT_EQ(selector->m_strConnectionID, "2.523"); // 2 sqrt(5 / pi)
}

TEST_F(SelectorTest, TypedStrengthsThatAreNoNumbersReadZero) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    auto selector = Open();
    EXPECT_FALSE(selector->IsLastGrade(kN80));
    selector->OnMaterialGradeChanged(static_cast<int>(doc->m_materialGrades.size()) - 1);
    EXPECT_TRUE(selector->IsLastGrade(selector->m_nMaterialGrade));
    selector->OnYieldStrengthChanged("8x000");
    EXPECT_EQ(selector->m_strYieldStrength, "0.0");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), "0");
    selector->OnTensileStrengthChanged("abc");
    EXPECT_EQ(selector->m_strTensileStrength, "0.0");
}

TEST_F(SelectorTest, RaggedRowsKeepTheirOwnCellsAndNumbersPastRangeShowMissing) {
    // One line far wider than the grid, one with three fields, one with a
    // number past a double's range in its ID and a 309-digit wall.
    std::string wide = "9.625\t40\t8.835\t10.625\t10.125\t-\t-\t-\t9.5";
    for (int k = 0; k < 2000; ++k)
        wide += "\t7";
    const std::string digits309 = "9" + std::string(308, '9');
    WriteTable(couplings, "API BTC",
               {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC", kHeading, wide, "7\t26\t6.276",
                "7\t26\t1e400\t7.656\t7.375\t-\t-\t-\t" + digits309});
    auto selector = Open();
    const GridModel& grid = selector->m_couplingGrid;
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 11);
    // The wide row reads as the plain 9 5/8 in row (ratings as in the
    // size-mismatch test: 979 klbs, 5745 psi); its extra cells are not shown.
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"9.6250", "40.0000", "8.8350", "10.6250", "10.1250", "-",
                                                            "-", "-", "9.50", "979", "5745"}));
    // The short row: the six cells its line leaves out are missing, and so
    // are the ratings that need them.
    EXPECT_EQ(RowTexts(grid, 2), (std::vector<std::string>{"7.0000", "26.0000", "6.2760", "-", "-", "-", "-", "-", "-",
                                                            "-", "-"}));
    EXPECT_EQ(grid.TextMatrix(3, 2), "-") << "1e400 is no number";
    EXPECT_EQ(grid.TextMatrix(3, 8), "-") << "309 digits are no number";
    EXPECT_EQ(grid.TextMatrix(3, 9), "-");
    EXPECT_EQ(grid.TextMatrix(3, 10), "-");
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            EXPECT_EQ(grid.TextMatrix(row, col).find("inf"), std::string::npos) << row << "," << col;
}

TEST_F(SelectorTest, ATableOverOneMegabyteIsRefusedWithItsSize) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    // 2 MiB of short lines after the table's own: 2,097,152 bytes in all.
    std::string big;
    for (const std::string& line : ButtressTable("API LTC"))
        big += line + "\r\n";
    big += std::string(2097152 - big.size(), '\n');
    WriteWholeFile((couplings / "API LTC.txt").string(), big);
    auto selector = Open();
    const std::vector<std::string> before = RowTexts(selector->m_couplingGrid, 1);
    ui.ExpectMessage("Error: The coupling table \"" + (couplings / "API LTC.txt").string() +
                     "\" is 2097152 bytes; a coupling table of more than 1 MB (1048576 bytes) is not read.");
    selector->OnConnectionChanged(1);
    EXPECT_EQ(selector->m_strName, "API BTC") << "the table shown stays";
    EXPECT_EQ(RowTexts(selector->m_couplingGrid, 1), before);
}

TEST_F(SelectorTest, AGradeWithoutAUsableStrengthRatesMissing) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    // N-80 rates the 9 5/8 in row 979 klbs and 5745 psi (size-mismatch test):
    // body burst 0.875 x 2 x 80,000 x 0.395 / 9.625 = 5745.45 psi, below the
    // coupling's 80,000 x 1.125 / 10.625 = 8470.6 psi; 5745.45 psi is 396.1
    // bar (14.5037738 psi per bar) and 39,613.5 kPa (6.894757 kPa per psi).
    // Without a yield nothing can be rated, in any pressure unit: both cells
    // stay empty and the note says why. Without a tensile strength the
    // buttress joint strength cannot be had ("-"), while the burst needs only
    // the yield.
    struct Case {
        std::string yield, tensile, ratedTensile;
        std::array<std::string, 3> ratedBurst; // psi, bar, kPa
    };
    const Case cases[] = {
        {"", "100000", "", {"", "", ""}},
        {"-", "100000", "", {"", "", ""}},
        {"high", "100000", "", {"", "", ""}},
        {"1e400", "100000", "", {"", "", ""}},
        {"80000", "", "-", {"5745", "396", "39613"}},
        {"80000", "-", "-", {"5745", "396", "39613"}},
        {"80000", "strong", "-", {"5745", "396", "39613"}},
        {"80000", "100000", "979", {"5745", "396", "39613"}},
    };
    for (int unit = 1; unit <= 3; ++unit)
        for (const Case& c : cases) {
            SCOPED_TRACE("pressure unit " + std::to_string(unit) + ", yield \"" + c.yield + "\", tensile \"" +
                         c.tensile + "\"");
            doc->m_nPressureUnit = unit;
            doc->m_materialGrades = {{"Odd", c.yield, c.tensile}};
            auto selector = Open("9.625", 0);
            EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), c.ratedTensile);
            EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), c.ratedBurst[static_cast<size_t>(unit - 1)]);
            const bool unrated = c.ratedBurst[0].empty();
            EXPECT_EQ(selector->m_strRatingNote.empty(), !unrated) << selector->m_strRatingNote;
            if (unrated) {
                EXPECT_EQ(selector->m_strYieldStrength, c.yield) << "shown as the grade list has it, never 0";
                EXPECT_NE(selector->m_strRatingNote.find("yield strength"), std::string::npos);
            }
        }
}

// What "Select" hands the casing grid: a rating the selector could not give
// leaves the connection's strength cells empty (not rated), never 0.
TEST_F(SelectorTest, AnUnratedConnectionReachesTheCasingGridAsEmptyCells) {
    WriteTable(couplings, "API BTC", ButtressTable("API BTC"));
    for (int unit = 1; unit <= 3; ++unit) {
        SCOPED_TRACE(unit);
        doc->m_nPressureUnit = unit;
        doc->m_nWeightUnit = unit;
        doc->m_materialGrades = {{"Odd", "-", "-"}};
        auto selector = Open("9.625", 0);
        selector->OnGridClick(1);
        ASSERT_TRUE(selector->OnSelect());
        CasingProgramModel program(*doc);
        program.m_gridCasingProperties.SetRows(2);
        program.m_gridCasingProperties.SetTextMatrix(1, CasingProgramModel::m_nColConnTension, "999");
        program.m_gridCasingProperties.SetTextMatrix(1, CasingProgramModel::m_nColConnBurst, "999");
        program.TakeSelectedConnection(1, *selector);
        EXPECT_EQ(program.m_gridCasingProperties.TextMatrix(1, CasingProgramModel::m_nColConnection), "API BTC");
        EXPECT_EQ(program.m_gridCasingProperties.TextMatrix(1, CasingProgramModel::m_nColConnTension), "");
        EXPECT_EQ(program.m_gridCasingProperties.TextMatrix(1, CasingProgramModel::m_nColConnBurst), "");
    }
}

TEST_F(SelectorTest, AnApiTableOfNoKnownThreadFormRatesMissing) {
    // Named "API" but neither round thread, buttress nor extreme line: no
    // formula applies, so no rating is shown (not "0").
    WriteTable(couplings, "API Premium", ButtressTable("API Premium"));
    auto selector = Open();
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 9), "-");
    EXPECT_EQ(selector->m_couplingGrid.TextMatrix(1, 10), "-");
}

TEST_F(SelectorTest, TheBurstAndTheCaptionsAreInTheProjectsUnits) {
    // 9 5/8 in 53.5 lb/ft P-110 buttress (ID 8.535 in, wall 0.545 in): body
    // burst 0.875 x 2 x 110,000 x 0.545 / 9.625 = 10,900 psi, below the
    // coupling's 110,000 x (10.625 - 9.5) / 10.625 = 11,647 psi. 10,900 psi
    // is 751.53 bar and 75,152.85 kPa (6.894757 kPa per psi), shown rounded
    // down as limits; 53.5 lb/ft is
    // 79.62 kg/m (1.488164 kg/m per lb/ft).
    WriteTable(couplings, "API BTC",
               {"Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC", kHeading,
                "9.625\t53.5\t8.535\t10.625\t10.125\t-\t-\t-\t9.5"});
    const int p110 = SelectorGrade("P-110");
    struct Case {
        const char* name;
        int pressureUnit, weightUnit;
        const char* burst;
        const char* pressureLabel;
        const char* weightLabel;
        double weight;
        const char* yield;
    };
    const Case cases[] = {
        {"psi, klbs", 1, 1, "10900", "(psi)", "(ppf)", 53.5, "110000"},
        {"bar, tonnes", 2, 2, "751", "(bar)", "(kg/m)", 79.62, "7584.2"},
        {"kPa, kdaN", 3, 3, "75152", "(Kpa)", "(kg/m)", 79.62, "758423.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_nPressureUnit = c.pressureUnit;
        doc->m_nWeightUnit = c.weightUnit;
        auto selector = Open("9.625", p110);
        const GridModel& grid = selector->m_couplingGrid;
        EXPECT_EQ(grid.TextMatrix(1, 10), c.burst);
        EXPECT_EQ(grid.TextMatrix(0, 10), std::string("Burst Pressure ") + c.pressureLabel);
        EXPECT_EQ(grid.TextMatrix(0, 1), std::string("Weight ") + c.weightLabel);
        EXPECT_NEAR(CAtof(grid.TextMatrix(1, 1)), c.weight, 0.001 * c.weight);
        EXPECT_EQ(selector->m_strYieldCaption, std::string("Yield Strength ") + c.pressureLabel);
        EXPECT_EQ(selector->m_strTensileCaption, std::string("Tensile Strength ") + c.pressureLabel);
        EXPECT_EQ(selector->m_strPipeWeightCaption, std::string("Selected Pipe Wieght ") + c.weightLabel);
        EXPECT_NEAR(CAtof(selector->m_strYieldStrength), CAtof(c.yield), 0.001 * CAtof(c.yield));
        selector->OnGridClick(1);
        EXPECT_TRUE(selector->OnSelect());
        EXPECT_EQ(selector->m_strBurstRating, c.burst);
    }
}

} // namespace

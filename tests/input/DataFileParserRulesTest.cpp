/*
 * Checks the data file parser from reading a file to filling the drilling data page of a project.
 * A CSV text or a LAS fixture is loaded into the data grid, and the mapping grid above it gets a
 * column for each data column: row 0 names the target, the rows below hold the maximum, the
 * minimum and the rolling average window. OnProcessData filters the data grid in place, and
 * OnExportToParams copies the mapped columns into the page. SetUpMappingGrid has to follow each
 * load, and answers to message boxes are queued before the call that asks.
 */
#include "input/DataFileParserRules.h"

#include "base/LocaleFreeNumbers.h"
#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kResetQuestion =
    "Warning: This action will reset the drilling parameters grid, do you wish to continue?";

// The members stand in the order they depend on each other: rules is built on data and mapping,
// and target refers into doc, so checks on target see the project's own grid.
class DataFileParserRulesTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    GridModel data{2, 2};
    GridModel mapping{4, 2, 0, 0};
    DataFileParserRules rules{data, mapping};
    GridModel& target = doc.m_drillingDataPage.m_drillingDataGrid;

    void SetUp() override {
        doc.m_bProjectSaved = 1;
        // Column 0 holds the row numbers and is left out, so heading index n stands for target
        // column n + 1.
        for (int col = 1; col < target.Cols(); ++col)
            rules.m_targetHeadings.push_back(target.TextMatrix(0, col));
    }
    void Load(const std::string& csv) {
        WriteWholeFile(folder.File("data.csv"), csv);
        rules.m_strFilePath = folder.File("data.csv");
        rules.m_nFileType = 3;
        // The assertion leaves Load when the file cannot be read, before a mapping grid is set up
        // for it.
        ASSERT_TRUE(rules.LoadDataFile());
        rules.SetUpMappingGrid();
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int row = 1; row < data.Rows(); ++row)
            texts.push_back(data.TextMatrix(row, col));
        return texts;
    }
};

TEST_F(DataFileParserRulesTest, LoadShowsRowsNumberedAndMappingAbove) {
    Load("Depth,ROP,WOB\n1000,55\n1001,60,22\n");
    EXPECT_EQ(data.Rows(), 3);
    EXPECT_EQ(data.Cols(), 4);
    EXPECT_EQ(data.TextMatrix(0, 0), "");
    EXPECT_EQ(data.TextMatrix(0, 3), "WOB");
    EXPECT_EQ(data.TextMatrix(2, 0), "2");
    EXPECT_EQ(data.TextMatrix(1, 3), "");
    EXPECT_EQ(mapping.Cols(), 4);
    EXPECT_EQ(mapping.Rows(), 4);
    EXPECT_EQ(mapping.TextMatrix(3, 0), "Rolling Avg");
}

TEST_F(DataFileParserRulesTest, UnreadableFileLeavesOneCellAndSaysWhy) {
    // A good load comes first, so that the failed one has old rows to clear away.
    Load("1,2\n");
    rules.m_nFileType = 5;
    rules.m_strFilePath = FixturePath("spreadsheet/random_bytes.xlsx");
    ui.ExpectMessage("");
    EXPECT_FALSE(rules.LoadDataFile());
    rules.SetUpMappingGrid();
    EXPECT_EQ(data.Rows(), 1);
    EXPECT_EQ(data.Cols(), 1);
    EXPECT_EQ(mapping.Cols(), 1);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].rfind("EDR Data Parser: Error: Could not read the workbook", 0), 0u);
}

TEST_F(DataFileParserRulesTest, HeadingLineIsKeptOutOfTheData) {
    struct Case {
        std::string csv;
        std::vector<std::string> firstColumn;
    };
    // The second file starts with numbers, so its first line is a reading and 999 must stay.
    const Case cases[] = {
        {"Depth,ROP,WOB\n1000,55,20\n1001,60,22\n", {"1000", "1001"}},
        {"999,50,19\n1000,55,20\n1001,60,22\n", {"999", "1000", "1001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        Load(c.csv);
        rules.OnProcessData();
        EXPECT_EQ(Column(1), c.firstColumn);
        EXPECT_EQ(data.TextMatrix(data.Rows() - 1, 0), std::to_string(data.Rows() - 1));
    }
}

TEST_F(DataFileParserRulesTest, EveryNthRowIsKept) {
    struct Case {
        std::string step;
        std::vector<std::string> kept;
    };
    // A row stays when its number divides by the step: of ten rows, step 3 keeps 3, 6 and 9. Step
    // 0 keeps none, and the heading survives even then.
    const Case cases[] = {
        {"1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"2", {"2", "4", "6", "8", "10"}},
        {"3", {"3", "6", "9"}},
        {"0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Load("Depth\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
        ASSERT_TRUE(rules.OnStepChange(c.step));
        rules.OnProcessData();
        EXPECT_EQ(Column(1), c.kept);
        EXPECT_EQ(data.TextMatrix(0, 1), "Depth");
    }
}

TEST_F(DataFileParserRulesTest, EditsRefuseTextsThatAreNoNumbers) {
    EXPECT_FALSE(rules.OnStepChange("x"));
    // A refused text leaves the value in force as it was, here the starting step of 1.
    EXPECT_EQ(rules.m_strStep, "1");
    EXPECT_FALSE(rules.OnStepChange("-2"));
    EXPECT_TRUE(rules.OnStepChange("4"));
    EXPECT_EQ(rules.m_strStep, "4");
    EXPECT_FALSE(rules.OnNullValueChange("x"));
    EXPECT_EQ(rules.m_strNullValue, "-999.25");
    // A log's null value is mostly negative: it takes a sign.
    EXPECT_FALSE(rules.OnNullValueChange("-"));
    EXPECT_TRUE(rules.OnNullValueChange("-9999"));
    EXPECT_EQ(rules.m_strNullValue, "-9999");
}

TEST_F(DataFileParserRulesTest, RangeAndNullEmptyCells) {
    Load("ROP,WOB\n250,5\n150,20\n-999.25,10\n200,-999.250\n");
    mapping.SetTextMatrix(kParserMaximumRow, 1, "200");
    mapping.SetTextMatrix(kParserMinimumRow, 2, "10");
    rules.OnProcessData();
    // 250 is over the maximum and -999.25 is the null. Both limits are inclusive: 200 stays at the
    // maximum here, as 10 does at the minimum of column 2.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "150", "", "200"}));
    // Only the exact null text is a null; "-999.250" is below the minimum.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "20", "10", ""}));
}

TEST_F(DataFileParserRulesTest, RollingAverageOverTheReadingsInTheWindow) {
    struct Case {
        std::string values;
        std::vector<std::string> averaged;
    };
    // With a window of 3 a cell averages itself and up to two rows above: 10, (10 + 20) / 2 = 15,
    // (10 + 20 + 30) / 3 = 20, (20 + 30 + 40) / 3 = 30. The raw readings go in, not averages
    // already written, which would make the third cell (10 + 15 + 30) / 3 = 18.33. A zero counts
    // as a reading, and a missing first row has nothing above to repeat, so it stays empty.
    const Case cases[] = {
        {"10\n20\n30\n40\n", {"10.000000", "15.000000", "20.000000", "30.000000"}},
        {"0\n0\n", {"0.000000", "0.000000"}},
        {"-5\n-10\n", {"-5.000000", "-7.500000"}},
        // Missing readings are left out of the average; a window of nothing
        // but missing readings repeats the row above.
        {"10\n-999.25\n30\n-999.25\n-999.25\n-999.25\n", {"10.000000", "10.000000", "20.000000", "30.000000", "30.000000", "30.000000"}},
        {"-999.25\n20\n", {"", "20.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        Load("ROP\n" + c.values);
        mapping.SetTextMatrix(kParserRollingRow, 1, "3");
        rules.OnProcessData();
        EXPECT_EQ(Column(1), c.averaged);
    }
}

TEST_F(DataFileParserRulesTest, PickedPositionBecomesTheHeading) {
    Load("A,B\n1,2\n");
    rules.OnMappingBeforeEdit(0, 1);
    EXPECT_FALSE(mapping.ColComboList(1).empty());
    // The pick arrives as a position; moving on to another row is what turns 2 into heading index
    // 2, the third heading.
    mapping.SetTextMatrix(0, 1, "2");
    rules.OnMappingBeforeEdit(1, 1);
    EXPECT_TRUE(mapping.ColComboList(1).empty());
    EXPECT_EQ(mapping.TextMatrix(0, 1), rules.m_targetHeadings[2]);
}

TEST_F(DataFileParserRulesTest, ExportToParamsWritesMappedColumnsOnly) {
    // Old readings of the page must not stay beside the file's rows.
    target.SetRows(6);
    // Five old rows stand against two new ones, so both surplus rows and unmapped cells would show
    // a leftover 7.
    for (int row = 1; row < 6; ++row)
        for (int col = 1; col < target.Cols(); ++col)
            target.SetTextMatrix(row, col, "7");
    Load("Depth,ROP,Junk\n1000,55,x\n1001,60,y\n");
    mapping.SetTextMatrix(0, 1, target.TextMatrix(0, 1)); // by heading
    mapping.SetTextMatrix(0, 2, "3");                      // a position left unconverted
    ui.ExpectMessage(kResetQuestion, IDYES, "Export Data");
    ASSERT_TRUE(rules.OnExportToParams(doc));
    EXPECT_EQ(target.Rows(), 3);
    EXPECT_EQ(target.TextMatrix(2, 1), "1001");
    EXPECT_EQ(target.TextMatrix(2, 4), "60"); // heading 3 is column 4
    for (int col = 1; col < target.Cols(); ++col) {
        if (col != 1 && col != 4) {
            EXPECT_EQ(target.TextMatrix(1, col), "") << col;
        }
    }
    EXPECT_EQ(target.TextMatrix(2, 0), "2");
    EXPECT_EQ(doc.m_drillingDataPage.m_nDrillingDataCount, 2);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(DataFileParserRulesTest, ExportToParamsNoChangesNothing) {
    Load("Depth\n1000\n");
    mapping.SetTextMatrix(0, 1, "0");
    target.SetTextMatrix(1, 1, "5");
    ui.ExpectMessage(kResetQuestion, IDNO);
    EXPECT_FALSE(rules.OnExportToParams(doc));
    EXPECT_EQ(target.TextMatrix(1, 1), "5");
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(DataFileParserRulesTest, ExportToParamsKeepsWhatAProjectHolds) {
    std::string csv = "Depth\n";
    // Values count from 0, so the last row that fits holds the limit less one; the five rows
    // beyond it are dropped with a warning.
    for (int i = 0; i < kParserMostExportRows + 5; ++i)
        csv += std::to_string(i) + "\n";
    Load(csv);
    mapping.SetTextMatrix(0, 1, "0");
    ui.ExpectMessage(kResetQuestion, IDYES);
    ui.ExpectMessage("Warning: Only the first 100000 rows were exported");
    ASSERT_TRUE(rules.OnExportToParams(doc));
    EXPECT_EQ(target.Rows(), kParserMostExportRows + 1);
    EXPECT_EQ(target.TextMatrix(kParserMostExportRows, 1), std::to_string(kParserMostExportRows - 1));
}

TEST_F(DataFileParserRulesTest, ExportToFileByTheChosenFilter) {
    Load("Depth,ROP\n1000,55\n");
    ui.ExpectSaveFileName(folder.File("out.txt"), 2); // blank-delimited under a .txt name
    ASSERT_TRUE(rules.OnExportToFile(folder.Path().string()));
    // The empty corner cell stands quoted: a run of blanks is one separator.
    EXPECT_EQ(ReadWholeFile(folder.File("out.txt")), "\"\" Depth ROP \r\n1 1000 55 \r\n");
    ui.ExpectSaveFileName("", 0);
    EXPECT_FALSE(rules.OnExportToFile(folder.Path().string()));
}

TEST_F(DataFileParserRulesTest, DeleteRemovesWholeRowsAndEmptiesPartsOfRows) {
    Load("A,B\n1,2\n3,4\n5,6\n");
    data.Select(1, 1, 1, 2); // every data column of row 1
    // The question is for whole rows: the later delete in column 2 alone has no answer queued.
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    rules.OnDataGridDeleteKey();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(data.TextMatrix(2, 0), "2");

    data.Select(1, 2, 2, 2);
    rules.OnDataGridDeleteKey();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", ""}));

    // A typed "." is a character, never the Delete key.
    data.Select(1, 1);
    // The character '.' has the code 46, the same number as the Delete key, so characters and the
    // key come in by separate methods.
    rules.OnDataGridKeyPress('.');
    EXPECT_EQ(data.TextMatrix(1, 1), "3");
}

// A LAS log in metric units (metric_log.las: depth in m, ROP in m/h, WOB in
// kdaN, torque in kN.m, standpipe pressure in bar, flow in L/min) exported
// into the page in each unit system: every value arrives in the unit its
// column's heading names. Expected values by hand: 1,500 m / 0.3048 =
// 4,921.26 ft; 25 m/h = 82.021 ft/h; 8 kdaN = 80,000 N / 4.44822 =
// 17,984.7 lbf = 80 kN / 9.80665 = 8.1577 t; 17.65 kN.m / 1.355818 =
// 13.018 kft.lbs; 185 bar x 14.50377 = 2,683.2 psi = 18,500 kPa;
// 2,500 L/min / 3.785412 = 660.43 gpm.
TEST_F(DataFileParserRulesTest, LasCurvesArriveInTheUnitsOfTheirColumns) {
    // The expected torque is the same in all three cases, since the page shows torque in kft.lbs
    // under each of these systems.
    const struct {
        const char* system;
        void (*apply)(ProjectDocument&);
        double md, rop, wob, torque, pressure, flow;
    } cases[] = {
        {"field", OnUnitsSetApi, 4921.2598, 82.0210, 17.98472, 13.01797, 2683.198, 660.4301},
        {"SI", OnUnitsSetSi, 1500.0, 25.0, 8.15773, 13.01797, 185.0, 2500.0},
        {"Canadian", OnUnitsSetCanadian, 1500.0, 25.0, 8.0, 13.01797, 18500.0, 2500.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        c.apply(doc);
        // Both files hold the same readings, one with wrapped lines, so one set of expected values
        // serves both.
        for (const char* file : {"metric_log.las", "metric_log_wrapped.las"}) {
            SCOPED_TRACE(file);
            rules.m_strFilePath = FixturePath(std::string("drilling_data/") + file);
            rules.m_nFileType = 6;
            ASSERT_TRUE(rules.LoadDataFile());
            rules.SetUpMappingGrid();
            EXPECT_EQ(data.TextMatrix(0, 4), "TQ (KN.M)");
            // DEPT, ROP, WOB, TQ, SPP, RPM, FLOW to MD, ROP, WOB, On Btm Tq,
            // On Btm Pressure, RPM, Flow Rate.
            const int columns[] = {1, 19, 2, 5, 7, 4, 3};
            // Curve k sits in data column k + 1. The headings are read from the page again for
            // each system, because they carry the unit: a text taken before the change would name
            // the old one.
            for (int k = 0; k < 7; ++k)
                mapping.SetTextMatrix(0, k + 1, target.TextMatrix(0, columns[k]));
            ui.ExpectMessage(kResetQuestion, IDYES, "Export Data");
            ASSERT_TRUE(rules.OnExportToParams(doc));
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 1)), c.md, 1e-4);
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 19)), c.rop, 1e-4);
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 2)), c.wob, 1e-5);
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 5)), c.torque, 1e-5);
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 7)), c.pressure, 1e-3);
            EXPECT_NEAR(CAtof(target.TextMatrix(1, 3)), c.flow, 1e-4);
            EXPECT_EQ(target.TextMatrix(1, 4), "120");
            EXPECT_EQ(target.TextMatrix(2, 5), ""); // the null stays empty, never converted
        }
    }
    // In kN.m the torque is taken as it stands.
    OnUnitsTorqueKnm(doc);
    // The torque heading changed with the unit, so this column is mapped afresh; the other six
    // mappings still stand from the Canadian pass.
    mapping.SetTextMatrix(0, 4, target.TextMatrix(0, 5));
    ui.ExpectMessage(kResetQuestion, IDYES, "Export Data");
    ASSERT_TRUE(rules.OnExportToParams(doc));
    EXPECT_EQ(target.TextMatrix(1, 5), "17.65");
}

// A curve whose unit is missing, unknown or of another quantity is refused
// by name before anything is asked or changed.
TEST_F(DataFileParserRulesTest, ACurveThatCannotBeConvertedRefusesTheExport) {
    OnUnitsSetApi(doc);
    // Set again after the unit command, so that a 0 at the end could come only from the export.
    doc.m_bProjectSaved = 1;
    // Only DEPT can be converted, metres to feet. TQ and RPM carry units of another quantity, WOB
    // has none and ATM is unknown.
    WriteWholeFile(folder.File("log.las"), "~V\n VERS. 2.0 :\n WRAP. NO :\n~C\n DEPT.M :\n TQ.KN :\n WOB. :\n"
                                           " SPP.ATM :\n RPM.M :\n~A\n1500 17 8 185 120\n");
    rules.m_strFilePath = folder.File("log.las");
    rules.m_nFileType = 6;
    ASSERT_TRUE(rules.LoadDataFile());
    rules.SetUpMappingGrid();
    const int columns[] = {1, 5, 2, 7, 4};
    for (int k = 0; k < 5; ++k)
        mapping.SetTextMatrix(0, k + 1, target.TextMatrix(0, columns[k]));
    target.SetTextMatrix(1, 1, "5");
    // The four refused curves are listed in one message, in the order of their columns, and no
    // reset question is queued because the refusal comes first. The headings quoted carry the API
    // units set above.
    ui.ExpectMessage("Error: Nothing exported:\n"
                     "the curve TQ (KN) is a weight, not a torque for \"On Btm Tq (kftlbs)\"\n"
                     "the curve WOB has no unit: its values cannot be taken as \"WOB (klbs)\"\n"
                     "the curve SPP (ATM) is in a unit the parser does not know: its values cannot be taken as "
                     "\"On Btm Pressure (psi)\"\n"
                     "the curve RPM (M) is a length, not a rotary speed for \"RPM\"\n"
                     "Map the curve to another column or to none, or give it its unit in the file's ~C section.",
                     IDOK, "Export Data");
    EXPECT_FALSE(rules.OnExportToParams(doc));
    EXPECT_EQ(target.TextMatrix(1, 1), "5");
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

} // namespace

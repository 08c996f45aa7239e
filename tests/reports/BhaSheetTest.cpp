/*
 * Builds the BHA report sheet from a drill string set up in a ProjectDocument and checks its
 * cells, formats, pictures and weights by row and column. The fixture's document is shared by the
 * helpers: SetDrillString and the tests fill it, Build turns it into a workbook kept in form, and
 * the small readers look into that workbook. A change to the document therefore shows only after
 * another build. Some weight checks call CalcBhaWeights directly, and the last test writes the
 * workbook to disk and reads it back.
 */
#include "reports/BhaSheet.h"

#include "document/ProjectDocument.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "reports/BhaSheetUnits.h"
#include "reports/BhaWeights.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// One drill-string row as the engineer types it: grid cells and the
// component type's properties (1 to 19).
struct BhaRow {
    std::string description;
    std::string od;
    std::string id;
    std::string weight;
    std::string component; // the grid's Component cell: a type code
    std::string length;
    std::string totalLength;
    // Key n is stored in slot 11 + n of the component record, so key 0, used by the type code
    // test, goes to slot 11. The default braces let a row leave its properties out.
    std::map<int, std::string> properties{};
};

// The drill-string page holding `rows` and, below them, the blank entry row.
void SetDrillString(ProjectDocument& doc, const std::vector<BhaRow>& rows, bool blankRow = true) {
    // The entry rules are not run here, so the total length is whatever the row gives and is not
    // added up from the lengths.
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    // Grid row 0 holds the headings, so 18 components take 19 rows, and 20 with the blank entry
    // row.
    grid.SetRows(static_cast<int>(rows.size()) + (blankRow ? 2 : 1));
    for (int k = 1; k < grid.Rows(); ++k)
        grid.SetTextMatrix(k, 0, std::to_string(k));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const BhaRow& r = rows[i];
        grid.SetTextMatrix(k, kStringColDescription, r.description);
        grid.SetTextMatrix(k, kStringColOd, r.od);
        grid.SetTextMatrix(k, kStringColId, r.id);
        grid.SetTextMatrix(k, kStringColWeight, r.weight);
        grid.SetTextMatrix(k, kStringColComponent, r.component);
        grid.SetTextMatrix(k, kStringColLength, r.length);
        grid.SetTextMatrix(k, kStringColTotalLength, r.totalLength);
        // Records are indexed by grid row, so component 1 uses record 1. Only the type and the
        // listed properties are written: a second call on the same document leaves older
        // properties in place.
        ComponentRecord& record = page.m_componentRecords[static_cast<size_t>(k)];
        record[kStringColComponent] = r.component;
        for (const auto& [n, text] : r.properties)
            record[11 + n] = text;
    }
}

// The closing slash is needed because PictureAt joins file names straight onto this text.
std::string ImagesFolder() { return FixturePath("../../data/BHA Images/"); }

// A bit, a bent motor with a stabiliser and a jar: the usual short BHA.
std::vector<BhaRow> ThreeComponents() {
    // The total lengths run on from the bit: 1.5, then 1.5 + 30 = 31.5, then 31.5 + 32 = 63.5. The
    // type codes 0, 6 and 11 lead to pictures 110, 116 and 121, that is 110 plus the code.
    return {
        {"8 1/2in PDC", "8.5", "2.5", "200", "0", "1.5", "1.5", {{1, "B123"}, {3, "0.994"}, {4, "4 1/2 REG P"}, {6, "PDC"}}},
        {"6 3/4in Motor", "6.75", "4.5", "100", "6", "30", "31.5",
         {{1, "M77"}, {2, "8.25"}, {3, "12"}, {4, "2.5"}, {5, "4 1/2 IF B"}, {6, "4 1/2 REG B"}, {10, "1.5"},
          {11, "6.2"}, {14, "600"}}},
        {"6 1/2in Jar", "6.5", "2.75", "90", "11", "32", "63.5",
         {{1, "J5"}, {2, "4 1/2 IF B"}, {3, "4 1/2 IF P"}, {6, "120"}, {7, "80"}, {8, "15"}}},
    };
}

class BhaSheetTest : public ::testing::Test {
protected:
    // The logo is cleared so that a picture appears in its cell only when a test names a file. The
    // temporary folder ends in a slash because the report's file name is expected directly inside
    // it.
    void SetUp() override {
        doc.m_strBhaImagesFolder = ImagesFolder();
        doc.m_strLogoFile.clear();
        doc.m_strTempFolder = folder.Path().string() + "/";
        doc.m_drillStringPage.m_strMudWeight = "10";
    }
    // Builds the sheet top down for 0 and bottom up for 1. The result belongs to the workbook in
    // form, which the next call replaces, so a reference kept from an earlier call must not be
    // used again.
    const Worksheet& Build(int inverted) {
        form = BuildBhaSheet(doc, inverted);
        return form->Sheet();
    }
    std::string Text(int row, int col) const {
        const Worksheet::Cell* cell = form->Sheet().CellAt(row, col);
        return cell && cell->kind == Worksheet::Cell::Kind::Text ? cell->text : std::string("<none>");
    }
    // The odd fallback value matches no expected number, so a check for 0 fails on a blank or text
    // cell instead of passing by chance.
    double Number(int row, int col) const {
        const Worksheet::Cell* cell = form->Sheet().CellAt(row, col);
        return cell && cell->kind == Worksheet::Cell::Kind::Number ? cell->number : -12345.0;
    }
    // A cell that carries only a format counts as empty, just like one the sheet does not have.
    bool Empty(int row, int col) const {
        const Worksheet::Cell* cell = form->Sheet().CellAt(row, col);
        return !cell || cell->kind == Worksheet::Cell::Kind::None;
    }
    // Null when the sheet has no such cell. The tests read through the pointer directly, so ask
    // only for cells that the frame has formatted.
    const CellFormat* Format(int row, int col) const {
        const Worksheet::Cell* cell = form->Sheet().CellAt(row, col);
        return cell ? cell->format : nullptr;
    }
    // The picture file placed in a cell, "" when none.
    std::string PictureAt(int row, int col, Worksheet::PlacedPicture* placed = nullptr) const {
        // The workbook keeps picture bytes and no file name, so the name is found by comparing
        // those bytes with the image files. A picture that matches none of them, such as a logo,
        // gives "other", and a cell without a picture gives an empty text.
        for (const Worksheet::PlacedPicture& picture : form->Sheet().Pictures())
            if (picture.row == row && picture.column == col) {
                if (placed)
                    *placed = picture;
                const std::string& bytes = form->Book().Pictures()[static_cast<size_t>(picture.pictureId)].bytes;
                for (const std::string& name : PictureNames())
                    if (ReadWholeFile(ImagesFolder() + name) == bytes)
                        return name;
                return "other";
            }
        return {};
    }
    // Lists 110.bmp to 127.bmp, each followed by its twin with a 9 in front, which is the one
    // placed when the sheet runs bottom up.
    static std::vector<std::string> PictureNames() {
        std::vector<std::string> names;
        for (int n = 110; n <= 127; ++n) {
            names.push_back(std::to_string(n) + ".bmp");
            names.push_back("9" + std::to_string(n) + ".bmp");
        }
        return names;
    }

    ScratchFolder folder;
    ProjectDocument doc;
    // Holds the workbook of the latest build and is null before the first one, so the readers
    // above need a build first.
    std::unique_ptr<FormWorkbook> form;
};

TEST_F(BhaSheetTest, ThreeComponentsTopDownAndBottomUp) {
    SetDrillString(doc, ThreeComponents());
    struct OrderCase {
        int inverted;
        std::vector<int> componentRows; // sheet rows of grid rows 1, 2, 3
        std::vector<std::pair<int, double>> numbers;
        const char* firstPicture;
    };
    // The table has nine rows, 11 to 19. Top down, the row numbers run on past the last component,
    // so row 19 shows 9. Bottom up, component 1 sits in row 19 and the unused rows 11 to 16 stay
    // without a number.
    const OrderCase cases[] = {
        {0, {11, 12, 13}, {{11, 1}, {13, 3}, {19, 9}}, "110.bmp"},
        {1, {19, 18, 17}, {{19, 1}, {18, 2}, {17, 3}}, "9110.bmp"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.inverted);
        const Worksheet& sheet = Build(c.inverted);
        EXPECT_EQ(sheet.Name(), "BHA");
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Text(c.componentRows[i], 4), ThreeComponents()[i].description);
        for (const auto& [row, value] : c.numbers)
            EXPECT_EQ(Number(row, 2), value) << row;
        // Nothing but the three components is listed.
        int listed = 0;
        for (int r = 11; r < 20; ++r)
            listed += Empty(r, 4) ? 0 : 1;
        EXPECT_EQ(listed, 3);
        if (c.inverted == 1)
            for (int r = 11; r <= 16; ++r) {
                EXPECT_TRUE(Empty(r, 2)) << r;
                EXPECT_TRUE(Empty(r, 4)) << r;
            }
        EXPECT_EQ(PictureAt(c.componentRows[0], 1), c.firstPicture);
        EXPECT_EQ(PictureAt(c.componentRows[1], 1), std::string(c.inverted ? "9" : "") + "116.bmp");
        EXPECT_EQ(PictureAt(c.componentRows[2], 1), std::string(c.inverted ? "9" : "") + "121.bmp");

        // The frame closes with the rule in row 20; the blocks follow.
        for (int col = 1; col <= 11; ++col)
            EXPECT_EQ(Format(20, col)->BorderTop(), kBorderMedium) << col;
        // With one item each, a block takes four rows: title, headings, the item and a spare row.
        // That puts the titles at 21, 25, 29 and 33. No component here is a stabiliser of its own;
        // the last block comes from the stabiliser on the motor.
        EXPECT_EQ(Text(21, 1), "Bit Details");
        EXPECT_EQ(Text(25, 1), "Motor Details");
        EXPECT_EQ(Text(29, 1), "Jar Details");
        EXPECT_EQ(Text(33, 1), "Stabiliser Details");
    }

    // Sizes, connections, serial numbers and weights of a listed row.
    Build(0);
    EXPECT_EQ(Number(12, 5), 6.75);
    EXPECT_EQ(Number(12, 6), 4.5);
    EXPECT_EQ(Number(12, 10), 30.0);
    EXPECT_EQ(Number(12, 11), 31.5);
    // The serial number comes from property 1. For the motor the two connections are properties 5
    // and 6, while the bit has just one, in property 4.
    EXPECT_EQ(Text(12, 3), "M77");
    EXPECT_EQ(Text(12, 7), "4 1/2 IF B");
    EXPECT_EQ(Text(12, 8), "4 1/2 REG B");
    EXPECT_EQ(Text(11, 7), "4 1/2 REG P");
    EXPECT_TRUE(Empty(11, 8)) << "a bit has no lower connection";
    // The motor weighs 100 lb/ft x 30 ft = 3,000 lb, or 3.00 klbs. The running total adds the
    // bit's 200 x 1.5 = 300 lb, which makes 3.30.
    EXPECT_EQ(Text(12, 9), "100.00 / 3.00 / 3.30");
    EXPECT_EQ(Text(10, 9), "Wt [lb/ft] / Comp Wt [klbs] / Tot Wt [klbs]");
    EXPECT_EQ(Text(10, 5), "OD [in]");
    EXPECT_EQ(Text(10, 11), "Total Length [ft]");
}

TEST_F(BhaSheetTest, TwentyRowGridEndsTheTableInRow29WithoutABlockForTheBlankRow) {
    std::vector<BhaRow> collars;
    // Eighteen collars fill rows 11 to 28, twice the nine rows of a short string, so the table has
    // to grow and its closing rule moves to row 29.
    for (int i = 1; i <= 18; ++i)
        collars.push_back({"Collar " + std::to_string(i), "6.5", "2.81", "91", "9", "31", ""});
    SetDrillString(doc, collars);
    ASSERT_EQ(doc.m_drillStringPage.m_drillStringGrid.Rows(), 20);
    for (int inverted : {0, 1}) {
        SCOPED_TRACE(inverted);
        Build(inverted);
        // Top down, component k stands in row 10 + k. Bottom up it stands in row 29 - k, so collar
        // 18 moves from row 28 to row 11.
        EXPECT_EQ(Text(inverted ? 11 : 28, 4), "Collar 18");
        EXPECT_EQ(Text(inverted ? 28 : 11, 4), "Collar 1");
        EXPECT_EQ(Format(29, 4)->BorderTop(), kBorderMedium);
        // Row 29 is where the blank entry row would land if it were listed as a component.
        for (int col : {3, 4, 7, 8})
            EXPECT_TRUE(Empty(29, col)) << col;
        EXPECT_TRUE(Empty(30, 1)) << "no block";
        EXPECT_EQ(form->Sheet().PrintArea().lastRow, 32);
        EXPECT_EQ(PictureAt(inverted ? 11 : 28, 1), std::string(inverted ? "9" : "") + "119.bmp");
    }
}

TEST_F(BhaSheetTest, WeightsInAirAndMudAndTheLastBhaItem) {
    struct WeightCase {
        const char* name;
        int weightUnit;
        int lengthUnit;
        // When this is 0 the last item number is ignored: the first case names item 2 and still
        // weighs all four rows.
        int useLast;
        const char* lastItem;
        const char* weights;    // header "BHA Weight (Air/Mud)"
        const char* belowJars;  // header "Wt. Below Jars (Air/Mud)"
        const char* firstRow;   // column 9 of the first component
        // An item number past the grid is set back to the last grid row. Four components and the
        // blank row make 5, so 99 becomes 5 and the whole string is weighed.
        const char* lastItemAfter;
    };
    // Four 100 lb/ft rows of 100 ft, a jar third: 10 klbs each in air; b = 0.847328 at 10 ppg.
    const WeightCase cases[] = {
        {"whole string", 1, 1, 0, "2", "40.00 / 33.89 (klbs)", "20.00 / 16.95 (klbs)", "100.00 / 10.00 / 10.00", "2"},
        {"last item 2", 1, 1, 1, "2", "20.00 / 16.95 (klbs)", "20.00 / 16.95 (klbs)", "100.00 / 10.00 / 10.00", "2"},
        {"item past the string", 1, 1, 1, "99", "40.00 / 33.89 (klbs)", "20.00 / 16.95 (klbs)",
         "100.00 / 10.00 / 10.00", "5"},
        {"kg/m over ft", 2, 1, 0, "1", "12.19 / 10.33 (tons)", "6.10 / 5.17 (tons)", "100.00 / 3.05 / 3.05", "1"},
        {"lb/ft over m", 1, 3, 0, "1", "131.23 / 111.20 (klbs)", "65.62 / 55.60 (klbs)", "100.00 / 32.81 / 32.81",
         "1"},
    };
    // The two mixed unit cases convert the length to suit the weight unit. 100 kg/m over 100 ft is
    // 100 x 30.48 = 3,048 kg, shown as 3.05 tons, and 100 lb/ft over 100 m is 100 x 328.084 =
    // 32,808 lb, shown as 32.81 klbs.
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A build can change the last item and the saved flag, so each case starts with its own
        // document.
        ProjectDocument fresh;
        fresh.m_strBhaImagesFolder = ImagesFolder();
        fresh.m_strLogoFile.clear();
        fresh.m_drillStringPage.m_strMudWeight = "10";
        fresh.m_nWeightUnit = c.weightUnit;
        fresh.m_nLengthUnit = c.lengthUnit;
        // The jar is third, so the weight below the jars is that of rows 1 and 2: 20 klbs in air
        // and 16.95 in mud.
        SetDrillString(fresh, {{"DC", "", "", "100", "9", "100", ""},
                               {"DC", "", "", "100", "9", "100", ""},
                               {"Jar", "", "", "100", "11", "100", ""},
                               {"DC", "", "", "100", "9", "100", ""}});
        fresh.m_drillStringPage.m_bUseLastBhaItem = c.useLast;
        fresh.m_drillStringPage.m_strLastBhaItem = c.lastItem;
        fresh.m_bProjectSaved = 1;
        // Build works on the fixture's document, so the workbook of this one is put into form by
        // hand for the readers to use.
        form = BuildBhaSheet(fresh, 0);
        EXPECT_EQ(Text(3, 10), c.weights);
        EXPECT_EQ(Text(4, 10), c.belowJars);
        EXPECT_EQ(Text(11, 9), c.firstRow);
        EXPECT_EQ(fresh.m_drillStringPage.m_strLastBhaItem, c.lastItemAfter);
        // Correcting the item number changes the project, so the saved flag set above must drop to
        // 0 in that case and stay 1 in the others.
        EXPECT_EQ(fresh.m_bProjectSaved, std::string(c.lastItem) == c.lastItemAfter ? 1 : 0);
    }
}

TEST_F(BhaSheetTest, HandCheckedWeights) {
    // 10 ppg: b = (65.5 - 10) / 65.5 = 0.847328; 50 klbs in air is 42.37 buoyed.
    SetDrillString(doc, {{"DC", "8", "3", "100", "9", "500", "500"}});
    Build(0);
    EXPECT_EQ(Text(3, 10), "50.00 / 42.37 (klbs)");
    EXPECT_EQ(Text(2, 10), "500.00 (ft)");
    // Tons with lengths in ft: 100 kg/m over 30 ft is 100 x 30 x 0.3048 = 914.40 kg.
    doc.m_nWeightUnit = 2;
    SetDrillString(doc, {{"DC", "8", "3", "100", "9", "30", "30"}});
    Build(0);
    EXPECT_EQ(Text(11, 9), "100.00 / 0.91 / 0.91");
    // The weight is in tonnes here, so it is multiplied by 1,000 to compare it with the kilograms
    // worked out above.
    EXPECT_NEAR(CalcBhaWeights(doc).air * 1000.0, 914.40, 0.005);
    EXPECT_EQ(Text(10, 9), "Wt [kg/m] / Comp Wt [Tons] / Tot Wt [Tons]");
    // A mud as heavy as steel buoys the string to nothing; its weight in air stays.
    doc.m_drillStringPage.m_strMudWeight = "65.5";
    const BhaWeights heavy = CalcBhaWeights(doc);
    EXPECT_NEAR(heavy.air, 0.91441, 1e-5);
    EXPECT_EQ(heavy.mud, 0.0);
}

// A string converted to SI keeps its exact figures behind five-digit texts:
// collars of 100 lb/ft (148.8163943 kg/m, shown 148.82) over 1,000 ft
// (304.8 m) weigh 100,000 lb, 45.359237 t, in air and in a 10 ppg mud
// (10 / 8.3454 = 1.1983 sg) 45.359237 x (65.5 - 10) / 65.5 = 38.4341626 t;
// the texts alone gave 45.36034 t.
TEST_F(BhaSheetTest, TheWeightsWorkTheFiguresKeptBehindConvertedTexts) {
    doc.m_nWeightUnit = 2;
    doc.m_nLengthUnit = 3;
    doc.m_nMudWeightUnit = 2;
    SetDrillString(doc, {{"DC", "203.2", "76.2", "148.82", "9", "304.80", "304.80"}});
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // Puts the unrounded figure behind the cell while the text stays at five digits.
    grid.SetValueMatrix(1, kStringColWeight, 100.0 * 0.45359237 / 0.3048, "148.82");
    grid.SetValueMatrix(1, kStringColLength, 1000.0 * 0.3048, "304.80");
    // This is a reference because the kept number is tied to the document's own field, and a copy
    // of the text would be a different place.
    std::string& mud = doc.m_drillStringPage.m_strMudWeight;
    mud = "1.1983";
    const double sg = 10.0 / 8.3454;
    // The text must be set before this line, since the entry records it beside the exact value,
    // together with the 10 it was converted from.
    doc.m_keptNumbers.Keep(KeptNumbers::FieldPlace(mud), {mud, sg, "10", 10.0, false});
    const BhaWeights weights = CalcBhaWeights(doc);
    // The tolerance is far below the 0.0011 t by which the rounded texts would miss, so this fails
    // if the kept figures are not used.
    EXPECT_NEAR(weights.air, 45.359237, 1e-9);
    EXPECT_NEAR(weights.mud, 38.4341626, 1e-7);
}

TEST_F(BhaSheetTest, HeaderFields) {
    SetDrillString(doc, ThreeComponents());
    // An empty header: texts empty, numbers 0.
    Build(0);
    for (const auto& [row, col] : {std::pair{2, 4}, {2, 7}, {3, 4}, {4, 7}, {5, 4}, {6, 4}})
        EXPECT_EQ(Text(row, col), "") << row << "," << col;
    for (const auto& [row, col] : {std::pair{3, 7}, {5, 7}, {6, 7}, {6, 10}, {7, 4}, {7, 7}, {7, 10}, {8, 4}, {8, 7},
                                   {8, 10}, {9, 4}, {9, 7}, {9, 10}})
        EXPECT_EQ(Number(row, col), 0.0) << row << "," << col;
    EXPECT_EQ(Text(5, 10), "0.00 (ft)");
    // The total length comes from the string and not from the header, so it is there even when the
    // header is empty.
    EXPECT_EQ(Text(2, 10), "63.50 (ft)");

    std::vector<std::string> fields{"ACME", "W-1", "North", "Rig 7", "12a", "3", "1000.5", "2500", "1 Jan", "5 Jan",
                                    "36.5", "1-1-WT", "2-3-BT", "55.2", "abc"};
    std::string header;
    // The header is one text whose values are parted by $ and closed by #. The loop leaves a $
    // after the last value, and that one is turned into the closing #.
    for (const std::string& value : fields)
        header += value + "$";
    header.back() = '#';
    doc.m_strReportNote = header;
    doc.m_nLengthUnit = 2;
    Build(0);
    EXPECT_EQ(Text(2, 4), "ACME");
    EXPECT_EQ(Text(2, 7), "Rig 7");
    // This field is written as a number, so "12a" gives its leading 12. The later "abc" stands in
    // a cell that shows numbers as numbers but keeps other text as it is.
    EXPECT_EQ(Number(3, 7), 12.0);
    EXPECT_EQ(Text(4, 7), "3");
    EXPECT_EQ(Number(5, 7), 1000.5);
    EXPECT_EQ(Number(6, 7), 2500.0);
    EXPECT_EQ(Number(6, 10), 36.5);
    // The drilled length is the difference of the two depths, 2500 - 1000.5 = 1499.50, with the
    // label of length unit 2.
    EXPECT_EQ(Text(5, 10), "1499.50 (UsFt)");
    EXPECT_EQ(Number(7, 4), 55.2);
    EXPECT_EQ(Text(7, 7), "abc");
    EXPECT_EQ(Text(4, 8), "Wt. Below Jars (Air/Mud):");
    EXPECT_EQ(Text(9, 8), "PWD Offset:");
    // Values keep the frame's formats: labels filled, values ruled where the rows are.
    EXPECT_EQ(Format(2, 4)->BorderTop(), kBorderMedium);
    EXPECT_EQ(Format(3, 4)->BorderTop(), kBorderThin);
    EXPECT_EQ(Format(3, 1)->FillPattern(), kFillSolid);
    EXPECT_EQ(Format(3, 1)->Horizontal(), HorizontalAlign::Right);
}

TEST_F(BhaSheetTest, DetailBlocks) {
    std::vector<BhaRow> rows = ThreeComponents();
    rows.push_back({"Stab", "6.5", "2.5", "90", "8", "5", "68.5", {{2, "8.4"}, {3, "18"}, {4, "1.5"}}});
    // This motor gives no stabiliser properties, so it adds no line to the stabiliser block.
    rows.push_back({"Motor 2", "6.75", "4.5", "100", "6", "30", "98.5", {{10, "2"}}});
    SetDrillString(doc, rows);
    // The empty values hold the places of the ones not needed: 1000 and 1120 are the seventh and
    // eighth values, and the two grades are the twelfth and thirteenth. The drilled length is 1120
    // - 1000 = 120.
    doc.m_strReportNote = "$$$$$$1000$1120$$$$IN-GRADE$OUT-GRADE#";
    Build(0);
    struct BlockCell {
        int row, col;
        const char* text; // nullptr: a number
        double number;
    };
    // Text cells carry a 0 that is not compared. The jar block starts in row 29 although the
    // string has two motors, the same row as with one. Column 1 of the stabiliser block gives the
    // component's number in the string, so the motor shows 2 and the string stabiliser 4.
    const BlockCell cells[] = {
        {21, 1, "Bit Details", 0},      {22, 1, "Size (in)", 0},      {23, 1, nullptr, 8.5},
        {23, 3, "PDC", 0},              {23, 4, "8 1/2in PDC", 0},    {23, 5, "0.994", 0},
        {23, 7, "IN-GRADE", 0},         {23, 8, "OUT-GRADE", 0},      {22, 10, "Drilled (ft)", 0},
        {23, 10, nullptr, 120},         {25, 1, "Motor Details", 0},  {27, 1, "6 3/4in Motor", 0},
        {26, 4, "Bit to Bend (ft)", 0}, {27, 4, nullptr, 6.2},        {27, 5, nullptr, 1.5},
        {26, 7, "Stab OD (in)", 0},     {27, 7, nullptr, 8.25},       {26, 10, "Differential Pressure (psi)", 0},
        {27, 10, nullptr, 600},         {29, 1, "Jar Details", 0},    {31, 1, "J5", 0},
        {31, 4, nullptr, 120},          {31, 5, nullptr, 80},         {31, 7, nullptr, 15},
        {31, 8, "4 1/2 IF B", 0},       {31, 10, "4 1/2 IF P", 0},    {33, 1, "Stabiliser Details", 0},
        {34, 10, "Distance from Bit (ft)", 0},
        // The motor's stabiliser: 31.5 - 30 + 2.5 from the bit; the string stabiliser 68.5 - 5 + 1.5.
        {35, 1, nullptr, 2},            {35, 4, "6 3/4in Motor", 0},  {35, 5, nullptr, 8.25},
        {35, 7, nullptr, 12},           {35, 10, nullptr, 4},         {36, 1, nullptr, 4},
        {36, 10, nullptr, 65},
    };
    for (const BlockCell& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        if (c.text)
            EXPECT_EQ(Text(c.row, c.col), c.text);
        else
            EXPECT_EQ(Number(c.row, c.col), c.number);
    }
    EXPECT_TRUE(Empty(37, 1)) << "the stabiliser block's empty row";
    EXPECT_EQ(Format(38, 1)->BorderTop(), kBorderMedium);
    EXPECT_EQ(form->Sheet().PrintArea().lastRow, 39);
    EXPECT_EQ(Format(21, 1)->FillPattern(), kFillSolid);
    // The frame is 11 columns wide, and its right edge is drawn as the left border of column 12.
    EXPECT_EQ(Format(23, 12)->BorderLeft(), kBorderMedium);
    bool merged = false;
    // The block title is expected as one merged cell across the full width of the frame.
    for (const Worksheet::Range& range : form->Sheet().MergedRanges())
        merged = merged || (range.firstRow == 33 && range.lastRow == 33 && range.firstColumn == 1 && range.lastColumn == 11);
    EXPECT_TRUE(merged);
    // Starting from 0 makes the check fail when row 26 has no height of its own.
    double motorHeadingHeight = 0.0;
    for (const auto& [row, setting] : form->Sheet().RowSettings())
        if (row == 26)
            motorHeadingHeight = setting.height;
    EXPECT_EQ(motorHeadingHeight, 30.0) << "room for a heading on two lines";

    // Millimetres and bar in the headings.
    doc.m_nDiameterUnit = 2;
    doc.m_nPressureUnit = 2;
    // Only the unit codes have changed, so this shows that the headings follow the document at
    // each build.
    Build(0);
    EXPECT_EQ(Text(22, 1), "Size (mm)");
    EXPECT_EQ(Text(26, 7), "Stab OD (mm)");
    EXPECT_EQ(Text(26, 10), "Differential Pressure (bar)");
    EXPECT_EQ(Text(34, 5), "OD (mm)");
    EXPECT_EQ(Text(10, 5), "OD [mm]");
}

TEST_F(BhaSheetTest, TypeCodesOutsideTheTables) {
    SetDrillString(doc, {{"Odd 18", "", "", "", "18", "", "", {{0, "P0"}, {1, "S"}}},
                         {"Odd 25", "", "", "", "25", "", "", {{0, "P0"}, {1, "S"}}},
                         {"Named", "", "", "", "Stabilizer", "", ""},
                         {"Unknown name", "", "", "", "Banana", "", ""},
                         {"Negative", "", "", "", "-3", "", ""}});
    Build(0);
    // Type 18 takes both connections from property 0, and type 25 takes none although it has the
    // same properties.
    EXPECT_EQ(Text(11, 7), "P0");
    EXPECT_EQ(Text(11, 8), "P0");
    EXPECT_TRUE(Empty(12, 7));
    EXPECT_TRUE(Empty(12, 8));
    // An empty name means that no picture was placed at all, since an unknown one would read
    // "other".
    EXPECT_EQ(PictureAt(11, 1), "");
    EXPECT_EQ(PictureAt(12, 1), "");
    // The name stands for type 8, the code of the string stabiliser in the block test, and 110 + 8
    // gives the picture.
    EXPECT_EQ(PictureAt(13, 1), "118.bmp") << "a type name as text";
    EXPECT_EQ(PictureAt(14, 1), "");
    EXPECT_EQ(PictureAt(15, 1), "");
}

TEST_F(BhaSheetTest, PicturesLogoAndFillColour) {
    SetDrillString(doc, ThreeComponents());
    Build(0);
    Worksheet::PlacedPicture placed{};
    // Stops the test when the picture is missing, because placed is filled in only when one is
    // found.
    ASSERT_EQ(PictureAt(12, 1, &placed), "116.bmp");
    // The sum is 33.9975 - 22 = 11.9975, and it is cut off to 11, not rounded to 12.
    EXPECT_EQ(placed.xOffset, 11) << "trunc(33.9975 - 44 / 2)";
    EXPECT_EQ(placed.yOffset, 1);
    EXPECT_EQ(placed.scale, 1.0);
    EXPECT_EQ(placed.position, PicturePosition::MoveOnly);
    EXPECT_EQ(Format(3, 1)->FillColour(), 44);
    EXPECT_EQ(Format(10, 4)->FillColour(), 44);
    EXPECT_EQ(Format(11, 2)->FillColour(), 44);

    // Makes a small 24-bit bitmap file in memory. The 14-byte file header and the 40-byte picture
    // header add up to 54, the offset at which the pixels begin.
    auto bitmap = [](std::int32_t width, std::int32_t height) {
        std::string bytes = "BM";
        auto put32 = [&](std::uint32_t v) {
            // Bitmap files store the low byte first, so the bytes are written one by one and do
            // not depend on the machine.
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        put32(54);
        put32(0);
        put32(54);
        put32(40);
        put32(static_cast<std::uint32_t>(width));
        put32(static_cast<std::uint32_t>(height));
        // Two 16-bit fields share this number: the one plane in the low half and the 24 bits per
        // pixel in the high half.
        put32(1 | (24 << 16));
        for (int i = 0; i < 6; ++i)
            put32(0);
        // A negative height marks a picture stored from the top row down, so its size is used to
        // count the rows. Each row is padded to a multiple of 4 bytes: 5 pixels are 15 bytes and
        // would take 16.
        const std::int32_t rows = height < 0 ? -height : height;
        bytes.append(static_cast<size_t>(((width * 3 + 3) / 4) * 4 * rows), '\x7f');
        return bytes;
    };
    struct LogoCase {
        std::int32_t width, height;
        bool placed;
        double scale;
    };
    // A top-down bitmap needs the image library, which these core tests do
    // not install: it is refused here (the window tests place it).
    for (const LogoCase& c : {LogoCase{480, 90, true, 0.5}, LogoCase{120, -90, false, 0}, LogoCase{60, 9, true, 4.0},
                              LogoCase{0, 90, false, 0}, LogoCase{120, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The size is part of the name, so each case reads a file of its own.
        const std::string logo = folder.File("logo" + std::to_string(c.width) + "_" + std::to_string(c.height) + ".bmp");
        WriteWholeFile(logo, bitmap(c.width, c.height));
        doc.m_strLogoFile = logo;
        Build(0);
        Worksheet::PlacedPicture atLogo{};
        // A logo is not one of the component pictures and reads as "other", so the check asks only
        // whether something was placed. Both accepted logos come out 240 wide: 480 x 0.5 and 60 x
        // 4. A width or height of 0 is refused.
        EXPECT_EQ(!PictureAt(1, 9, &atLogo).empty(), c.placed);
        if (c.placed) {
            EXPECT_DOUBLE_EQ(atLogo.scale, c.scale);
            EXPECT_EQ(atLogo.xOffset, 5);
            EXPECT_EQ(atLogo.yOffset, 2);
        }
    }

    doc.m_nSurveyViewChoice = 0; // "RED"
    Build(0);
    // The colour choice reaches the header labels and the block titles alike.
    EXPECT_EQ(Format(3, 1)->FillColour(), 10);
    EXPECT_EQ(Format(21, 2)->FillColour(), 10);
}

TEST(BhaSheetUnits, TextsAsTheSheetSpellsThem) {
    struct UnitCase {
        int code;
        const char* length;
        const char* pressure;
        const char* weight;
    };
    // Code 0 lies outside the three known ones, and the fallbacks differ: length falls back to
    // metres, while pressure and weight fall back to the labels of code 1.
    for (const UnitCase& c : {UnitCase{1, "ft", "psi", "klbs"}, UnitCase{2, "UsFt", "bar", "tons"},
                              UnitCase{3, "m", "Kpa", "kdaN"}, UnitCase{0, "m", "psi", "klbs"}}) {
        EXPECT_EQ(LengthUnitLabel(c.code), c.length) << c.code;
        EXPECT_EQ(PressureUnitLabel(c.code), c.pressure) << c.code;
        EXPECT_EQ(WeightUnitLabel(c.code), c.weight) << c.code;
    }
}

TEST_F(BhaSheetTest, SavedReadBackAndOpened) {
    // This has to exist before the sheet is written, because it records which files are opened on
    // the desktop.
    TestUserInterface ui;
    SetDrillString(doc, ThreeComponents());
    doc.m_strReportNote = "ACME$W-1$North Field$Rig 7$12$3$1000$2500$1 Dec 2026$5 Dec 2026$36.5$1-1-WT$2-3-BT$"
                          "55.2$48.1$45.0$40.2$38.9$37.5$3.2$2.1$30.5#";
    ASSERT_TRUE(WriteBhaSheet(doc, 0));
    const std::string saved = folder.File("BHA.xlsx");
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{saved});
    SheetCells back;
    std::string error;
    ASSERT_TRUE(ReadWorkbookSheetCells(back, saved, &error)) << error;
    // Makes sure that row 33, the highest one read below, exists before the rows are indexed.
    ASSERT_GT(back.cells.size(), 33u);
    EXPECT_EQ(back.cells[1][4].text, "BOTTOM HOLE ASSEMBLY");
    EXPECT_EQ(back.cells[2][4].text, "ACME");
    EXPECT_EQ(back.cells[3][4].text, "W-1");
    // The last header value lands here and must come back from the file as a number, not as text.
    EXPECT_EQ(back.cells[9][10].kind, SheetCellKind::Number);
    EXPECT_EQ(back.cells[9][10].text, "30.5");
    EXPECT_EQ(back.cells[12][4].text, "6 3/4in Motor");
    EXPECT_EQ(back.cells[12][5].kind, SheetCellKind::Number);
    EXPECT_EQ(back.cells[12][5].text, "6.75");
    EXPECT_EQ(back.cells[33][1].text, "Stabiliser Details");
    // With ZZ_SCREENSHOT_DIR set, the sheet is kept there to be looked at.
    if (const char* keep = std::getenv("ZZ_SCREENSHOT_DIR"))
        std::filesystem::copy_file(saved, std::filesystem::path(keep) / "BHA.xlsx",
                                   std::filesystem::copy_options::overwrite_existing);

    // A folder that cannot take the file: the message, nothing opened.
    const std::filesystem::path locked = folder.Path() / "locked";
    std::filesystem::create_directory(locked);
    // The owner may read and enter the folder but not write to it.
    chmod(locked.c_str(), 0500);
    doc.m_strTempFolder = locked.string() + "/";
    if (access(locked.c_str(), W_OK) != 0) { // not when the tests run as root
        ui.ExpectMessage("Error: Could not save output - make sure current report is closed", IDOK, kProductCaption);
        EXPECT_FALSE(WriteBhaSheet(doc, 0));
        // The count still includes the first, successful save, so 1 means that nothing more was
        // opened.
        EXPECT_EQ(ui.m_openedWithDesktop.size(), 1u);
    }
    // Joining an empty name adds the closing separator. A folder that does not exist fails for
    // root as well, so this case needs no check of the rights.
    doc.m_strTempFolder = (folder.Path() / "missing" / "").string();
    ui.ExpectMessage("Error: Could not save output - make sure current report is closed", IDOK, kProductCaption);
    EXPECT_FALSE(WriteBhaSheet(doc, 0));
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 1u);
    chmod(locked.c_str(), 0700);
}

} // namespace

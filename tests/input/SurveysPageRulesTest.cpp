/*
 * Drives the survey page's rules as a user would, by typing, pasting, pressing keys and switching
 * listings, and then compares the grid's cells with the listing the page stores. Each test starts
 * from a new fixture, so it first builds its own stations, and rows and columns count from the
 * heading row and the row-number column at 0. A message or question the rules will raise is queued
 * on the scripted user interface before the action that raises it, with the answer to give. Stored
 * listings use the same row and column indexes as the grid, which lets a test check both with one
 * pair of numbers.
 */
#include "tests/input/SurveysPageTestSupport.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyCorrections.h"
#include "document/DrillStringPageData.h"
#include "input/SurveyComputations.h"
#include "input/UnitCommands.h"
#include "surveys/Tortuosity.h"
#include "tests/platform/grid/GridTestText.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own. GoogleTest
// constructs a new object for every TEST_F, so units, precision and stations set in one test never
// reach the next.
class SurveysPageRulesTest : public SurveysPageTest {};

TEST_F(SurveysPageRulesTest, ANewPageShowsTheActualSurveysWithATieOnAtTheSurface) {
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 29);
    // RowTexts takes a row, then the first and last column, both included: 1 to 12 gives twelve
    // headings, and 0 to 7 on the next row gives eight texts.
    EXPECT_EQ(RowTexts(0, 1, 12),
              (std::vector<std::string>{"MD (ft)", "Inc", "Azi", "TVD (ft)", "NS (ft)", "EW (ft)", "VS (ft)",
                                        "TF deg", "DLS deg/100", "BR deg/100", "TR deg/100", "CL (ft)"}));
    EXPECT_EQ(RowTexts(1, 0, 7), (std::vector<std::string>{"1", "", "", "", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(grid.ColHidden(13));
    EXPECT_TRUE(grid.ColHidden(28));
    // OnGridBeforeEdit answers whether to cancel the edit, so true means read-only. On the tie-on
    // row the position columns stay open, because no station above exists to compute them from.
    EXPECT_TRUE(rules.OnGridBeforeEdit(1, 8)) << "computed tie-on cells are read-only";
    EXPECT_FALSE(rules.OnGridBeforeEdit(1, 4)) << "the tie-on position is typed";
    // The well plan is not on screen here, yet its stored listing must hold the same zero tie-on,
    // so that switching to it later shows a usable first row.
    for (const SurveyTable* table : {&page.m_actualSurveys, &page.m_wellPlan}) {
        ASSERT_EQ(table->size(), 2u);
        EXPECT_EQ((*table)[1][4], "0.00");
        EXPECT_EQ((*table)[1][7], "0.00");
    }
    // The raw listing keeps its tie-on position from column 20 on. Column 4 is a reading there, so
    // it must stay blank where the other two listings hold a 0.00.
    EXPECT_EQ(page.m_rawSurveys[1][20], "0.00");
    EXPECT_EQ(page.m_rawSurveys[1][4], "");
}

// Cleaning a typed cell of the actual surveys (survey precision "2" unless given).
struct SurveyCellCase {
    // The precision comes last with a default, so most cases leave it out and a case that tests
    // another precision adds a fifth value.
    int row, col;
    std::string typed, shown, precision = "2";
};

TEST_F(SurveysPageRulesTest, TypedCellsAreCleanedAndWrittenAtTheirPrecision) {
    // The depth, inclination and azimuth columns refuse a negative number, while the position
    // columns 4, 5 and 7 take one. A refused text leaves the cell empty rather than restoring the
    // old value. At precision 0 the fraction is dropped, not rounded: 1234.56 shows as 1234. A
    // minus after the number is ignored, so "1-" reads as 1.00, but a doubled one in front, "--1",
    // is refused.
    const std::vector<SurveyCellCase> cases{
        {1, 1, "1,234.5", "1234.50"},    {1, 1, "1,234.5", "1234.5", "1"}, {1, 1, "1234.56", "1234", "0"},
        {1, 1, " 12 ", "12.00"},        {1, 1, "12a", ""},                 {1, 1, "-5", ""},
        {1, 2, "180", "180.00"},        {1, 2, "180.01", ""},              {1, 2, "-1", ""},
        {1, 3, "360", "360.00"},        {1, 3, "360.01", ""},              {1, 3, "-0.5", ""},
        {1, 4, "-1,250.5", "-1250.50"}, {1, 7, "-3", "-3.00"},             {1, 5, "1-", "1.00"},
        {1, 4, "--1", ""},              {1, 2, "", ""},
        // A comma is a thousands separator between groups of three digits, nothing else.
        {1, 1, "1140,0,0", ""},         {1, 1, "1,5", ""},                 {1, 4, "-12,5", ""},
        {1, 5, "12,345,678.9", "12345678.90"},
        // The same as an MD lies past 100,000 ft.
        {1, 1, "12,345,678.9", ""}};
    for (const SurveyCellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.row << "," << c.col << ") \"" << c.typed << "\"");
        // The precision is set for every case because the document lives through the whole loop.
        // The text goes straight into the grid and only the cleaning step is called, and no
        // message is queued even for the values it refuses.
        doc.m_strSurveyPrecision = c.precision;
        grid.SetTextMatrix(c.row, c.col, c.typed);
        rules.ValidateInputCell(c.row, c.col);
        EXPECT_EQ(Cell(c.row, c.col), c.shown);
    }
}

TEST_F(SurveysPageRulesTest, AnMdAboveTheRowAboveIsEmptiedAnEqualOneStays) {
    // The two stations fill rows 1 and 2, so row 3 is the entry row and is measured against 1100.
    // The comparison is strict: 1099.99 is refused, a second 1100 is kept.
    TypeStations({{"1000", "1", "1"}, {"1100", "2", "2"}});
    ui.ExpectMessage("Error: MD 1099.99 is less than the MD of the row above: the value is not kept.");
    Type(3, 1, "1099.99");
    EXPECT_EQ(Cell(3, 1), "");
    Type(3, 1, "1100");
    EXPECT_EQ(Cell(3, 1), "1100.00");
}

// A typed MD below 0 or past 100,000 ft (30,480 m, the same depth: 30,480 /
// 0.3048 = 100,000), an inclination past 180 degrees (straight up) and an
// azimuth past 360 are told and not kept; the bounds themselves stand.
TEST_F(SurveysPageRulesTest, TypedValuesNoStationHasAreToldAndNotKept) {
    struct Case {
        int lengthUnit;
        int col;
        const char* typed;
        const char* shown;
        const char* message; // empty: none
    };
    // The first number is the length unit, 1 for feet and 3 for metres. The refusal quotes the
    // depth in the unit it was typed in, but gives the limit in both.
    const Case cases[] = {
        {1, 1, "100001", "",
         "Error: MD 100001 ft is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {1, 1, "100000", "100000.00", ""},
        {1, 1, "-5", "", "Error: MD -5 is negative: the value is not kept."},
        {1, 2, "181", "", "Error: Inc 181 is more than 180 degrees: the value is not kept."},
        {1, 2, "180", "180.00", ""},
        {1, 2, "-1", "", "Error: Inc -1 is negative: the value is not kept."},
        {1, 3, "361", "", "Error: Azi 361 is more than 360 degrees: the value is not kept."},
        {1, 3, "360", "360.00", ""},
        {3, 1, "30481", "",
         "Error: MD 30481 m is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {3, 1, "30480", "30480.00", ""},
    };
    // Puts a station at MD 0 above the row under test. The typed -5 is then both negative and less
    // than the row above, and the expected message shows that the sign is reported first.
    TypeStations({{"0", "0", "0"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " \"" << c.typed << "\" unit " << c.lengthUnit);
        OnUnitsLength(doc, c.lengthUnit);
        // An empty message text marks a value that is accepted, so nothing is queued for it.
        if (*c.message) ui.ExpectMessage(c.message);
        Type(2, c.col, c.typed);
        EXPECT_EQ(Cell(2, c.col), c.shown);
        // Nothing may be left waiting: a queued message still pending would mean the value was
        // refused without telling the user.
        EXPECT_EQ(ui.Pending(), 0u);
    }
}

// A pasted station's cells meet the bounds and order of typed ones; the
// paste's other cells land, the one message names each cell left out, what
// it held and why, and a station below the paste that no longer follows it
// in depth is emptied and named. Ctrl+Z gives the listing back.
TEST_F(SurveysPageRulesTest, APasteHoldsItsCellsToTheBoundsOfTypedOnes) {
    struct Case {
        const char* name;
        int lengthUnit;
        std::string clipboard;
        int row;                                    // pasted at this row, column 1
        bool asks;                                  // the paste replaces text
        std::vector<std::vector<std::string>> rows; // MD, Inc and Azi of rows `row`.. afterwards
        std::string message;
    } cases[] = {
        {"MDs out of order, negative and past 100,000 ft; one of 100,000 ft stands", 1,
         "3000\t5\t10\r\n2900\t6\t12\r\n-200\t7\t14\r\n100001\t8\t16\r\n100000\t9\t18\r\n", 4, false,
         {{"3000.00", "5.00", "10.00"},
          {"", "6.00", "12.00"},
          {"", "7.00", "14.00"},
          {"", "8.00", "16.00"},
          {"100000.00", "9.00", "18.00"}},
         "Some copied cells were not pasted:\n"
         "MD (ft), row 5 (\"2900\"): less than the MD of the row above\n"
         "MD (ft), row 6 (\"-200\"): negative\n"
         "MD (ft), row 7 (\"100001\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
        {"an inclination past 180, an azimuth past 360, a negative inclination; the bounds stand", 1,
         "3000\t181\t10\r\n4000\t5\t361\r\n5000\t-5\t20\r\n6000\t180\t360\r\n", 4, false,
         {{"3000.00", "", "10.00"}, {"4000.00", "5.00", ""}, {"5000.00", "", "20.00"}, {"6000.00", "180.00", "360.00"}},
         "Some copied cells were not pasted:\n"
         "Inc, row 4 (\"181\"): more than 180 degrees\n"
         "Azi, row 5 (\"361\"): more than 360 degrees\n"
         "Inc, row 6 (\"-5\"): negative"},
        {"an MD pasted above a deeper station empties that station's MD", 1, "2500", 2, true,
         {{"2500.00", "5.00", "10.00"}, {"", "6.00", "12.00"}},
         "Cells emptied after the paste:\nMD (ft), row 3 (\"2000.00\"): less than the MD of the row above"},
        {"metric: an MD past 30,480 m; one of 30,480 m stands", 3, "30481\t5\t10\r\n30480\t6\t12\r\n", 4, false,
         {{"", "5.00", "10.00"}, {"30480.00", "6.00", "12.00"}},
         "Some copied cells were not pasted:\n"
         "MD (m), row 4 (\"30481\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
    };
    // The stations take rows 1 to 3. A paste at row 4 therefore starts on the empty entry row and
    // asks nothing, while the one at row 2 replaces the MD of 1000 and must ask. There the new
    // 2500 is deeper than the 2000 in row 3, so row 3 loses its MD but keeps its inclination and
    // azimuth.
    TypeStations({{"0", "0", "0"}, {"1000", "5", "10"}, {"2000", "6", "12"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeLengthUnit(doc, c.lengthUnit); // as the menu: every listing recomputed in the unit
        // Taken after the unit change, because that rewrites headings and cells. Taken earlier, it
        // would differ from the grid after the undo for a reason that has nothing to do with the
        // paste.
        const std::vector<std::string> before = GridPicture(grid);

        ui.SetClipboardText(c.clipboard);
        // The question comes before anything is pasted and the report of refused cells after it,
        // so they are queued in that order.
        if (c.asks) ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        grid.Select(c.row, 1);
        rules.PasteSelection();
        EXPECT_EQ(GridCells(grid, c.row, c.rows.size(), 1, 3), c.rows);
        EXPECT_EQ(ui.Pending(), 0u);

        // The undo must bring back the whole grid, the emptied row below the paste and any added
        // rows included. It also hands the next case the same three stations to start from.
        rules.OnGridKeyPress(kSurveyKeyUndo);
        EXPECT_EQ(GridPicture(grid), before);
    }
}

TEST_F(SurveysPageRulesTest, ChangingThePrecisionRewritesCellsAlreadyTyped) {
    TypeStations({{"1000.456", "1.5", "10"}});
    EXPECT_EQ(RowTexts(1, 1, 3), (std::vector<std::string>{"1000.46", "1.50", "10.00"}));
    doc.m_strSurveyPrecision = "3";
    rules.AfterSurveyPrecisionChange();
    // The new text is made from the text already in the cell, not from what was typed. 1000.456
    // became 1000.46 at two decimals, so three decimals give 1000.460 and the last 6 is gone for
    // good.
    EXPECT_EQ(RowTexts(1, 1, 3), (std::vector<std::string>{"1000.460", "1.500", "10.000"}));
    EXPECT_EQ(page.m_actualSurveys[1][1], "1000.460");
}

// A row counts as complete once MD, inclination and azimuth are all filled. Only completing the
// last row makes a new entry row, so the grid ends with one blank row however often the earlier
// rows are edited.
TEST_F(SurveysPageRulesTest, CompletingTheLastRowAppendsABlankRowCompletingAnotherDoesNot) {
    Type(1, 1, "0");
    Type(1, 2, "0");
    EXPECT_EQ(grid.Rows(), 2) << "an incomplete row adds nothing";
    Type(1, 3, "0");
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Cell(2, 0), "2");
    EXPECT_TRUE(rules.OnGridBeforeEdit(2, 4)) << "the new row computes its position";
    EXPECT_FALSE(rules.OnGridBeforeEdit(2, 1));
    TypeStation(2, {"100", "1", "1"});
    ASSERT_EQ(grid.Rows(), 4);
    Type(1, 3, "5"); // completing a row that is not the last adds nothing
    EXPECT_EQ(grid.Rows(), 4);
    // The flag drops to 0 on an edit, which marks the project as having unsaved changes.
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    // The listing always holds what the grid shows, the entry row included.
    ASSERT_EQ(page.m_actualSurveys.size(), 4u);
    EXPECT_EQ(page.m_actualSurveys[2][1], "100.00");
    EXPECT_EQ(page.m_actualSurveys[2][4], Cell(2, 4));
}

// Computed columns need a station above and one below. With the azimuth missing no second row has
// been added either, so columns 8 to 12 must stay blank instead of showing zeros.
TEST_F(SurveysPageRulesTest, EditingTheOnlyRowComputesNothing) {
    Type(1, 1, "500");
    Type(1, 2, "3");
    EXPECT_EQ(RowTexts(1, 8, 12), (std::vector<std::string>{"", "", "", "", ""}));
}

TEST_F(SurveysPageRulesTest, SwitchingListingsKeepsEachListingExactly) {
    TypeStations({{"0", "0", "0"}, {"500", "5", "120"}, {"1000", "12", "125"}});
    // A typed tie-on position cannot be worked out again from the stations. If a switch recomputed
    // the listing without storing this cell, the -10 would be lost and every TVD below it would
    // shift.
    Type(1, 4, "-10");
    const int rows = grid.Rows();
    std::vector<std::vector<std::string>> shown;
    // Columns 0 to 28 take in the hidden ones too, so a value dropped from a column that is not on
    // screen also shows up in the comparison.
    for (int r = 0; r < rows; ++r) shown.push_back(RowTexts(r, 0, 28));

    rules.OnListingChange(kWellPlanListing);
    EXPECT_EQ(page.m_nCurrentListing, kWellPlanListing);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(RowTexts(1, 1, 4), (std::vector<std::string>{"", "", "", "0.00"}));
    TypeStations({{"0", "0", "0"}, {"2000", "30", "90"}});
    const std::string planTvd = Cell(2, 4);

    rules.OnListingChange(kActualSurveysListing);
    ASSERT_EQ(grid.Rows(), rows);
    EXPECT_EQ(Cell(0, 8), "TF deg");
    for (int r = 1; r < rows; ++r) EXPECT_EQ(RowTexts(r, 0, 28), shown[static_cast<size_t>(r)]) << r;
    EXPECT_EQ(Cell(rows - 1, 1), "") << "the blank entry row comes back too";

    rules.OnListingChange(kWellPlanListing);
    EXPECT_EQ(Cell(2, 4), planTvd);
    // The grid shows the well plan at this point, so the azimuth is read from the stored actual
    // surveys: the plan's own 90 must not have been written over it.
    EXPECT_EQ(page.m_actualSurveys[2][3], "120.00");
}

// The headings read the same whichever way the page came to show them: a new
// page, a length-unit command, or a listing switch (which a reopened project
// goes through).
TEST_F(SurveysPageRulesTest, HeadingsAreTheSameWhicheverWayThePageWasFilled) {
    // The texts start at column 1, so index 7 is column 8 and index 11 is column 12. The same
    // offset makes index 27 of the raw headings column 28.
    const std::vector<std::string> fresh = RowTexts(0, 1, 12);
    EXPECT_EQ(fresh[7], "TF deg");
    EXPECT_EQ(fresh[11], "CL (ft)");
    rules.OnListingChange(kWellPlanListing);
    EXPECT_EQ(RowTexts(0, 1, 12), fresh);
    rules.OnListingChange(kActualSurveysListing);
    EXPECT_EQ(RowTexts(0, 1, 12), fresh);
    OnUnitsLength(doc, 3);
    const std::vector<std::string> metric = RowTexts(0, 1, 12);
    EXPECT_EQ(metric[11], "CL (m)");
    rules.OnListingChange(kWellPlanListing);
    EXPECT_EQ(RowTexts(0, 1, 12), metric);
    OnUnitsLength(doc, 1);
    EXPECT_EQ(RowTexts(0, 1, 12), fresh);
    rules.OnListingChange(kRawSurveysListing);
    const std::vector<std::string> raw = RowTexts(0, 1, 28);
    EXPECT_EQ(raw[27], "CL (ft)");
    // Choosing the unit already in use still goes through the unit command. With the raw listing
    // on screen that command must rewrite the raw headings, not put the shorter set of the other
    // listings over them.
    OnUnitsLength(doc, 1);
    EXPECT_EQ(RowTexts(0, 1, 28), raw);
}

TEST_F(SurveysPageRulesTest, TheRawListingShowsItsColumnsAndHeadingsInTheLengthUnit) {
    // The unit is set on the document directly, without the unit command, so the listing switch
    // alone has to read it and choose the headings. Metres also change the dogleg interval, from
    // deg/100 to deg/30.
    doc.m_nLengthUnit = 3;
    rules.OnListingChange(kRawSurveysListing);
    EXPECT_FALSE(grid.ColHidden(13));
    EXPECT_FALSE(grid.ColHidden(28));
    EXPECT_EQ(Cell(0, 1), "MD (m)");
    EXPECT_EQ(Cell(0, 10), "Inc SAG");
    EXPECT_EQ(Cell(0, 20), "TVD (m)");
    EXPECT_EQ(Cell(0, 25), "DLS deg/30");
    EXPECT_EQ(Cell(1, 20), "0.00");
    // The same cell, row 1 column 8, is read-only in the actual surveys. Which cells may be typed
    // depends on the listing, so the edit rule has to look at the current one.
    EXPECT_FALSE(rules.OnGridBeforeEdit(1, 8)) << "the raw tie-on inclination is typed";
    EXPECT_TRUE(rules.OnGridBeforeEdit(1, 14));
    EXPECT_EQ(grid.CellBackColorAt(1, 10), kSurveyCorrectionColor);
    EXPECT_EQ(grid.CellBackColorAt(1, 19), kGridReadOnlyColor);
    rules.OnListingChange(kActualSurveysListing);
    EXPECT_TRUE(grid.ColHidden(13));
    EXPECT_EQ(Cell(0, 9), "DLS deg/30");
    doc.m_nLengthUnit = 2;
    rules.OnListingChange(kWellPlanListing);
    EXPECT_EQ(Cell(0, 4), "TVD (Usft)");
}

// The raw listing's magnetometer headings name the unit of Units >
// Magnetics, and a station whose three readings make no earth field in that
// unit (the earth's field lies between about 22 and 67 uT) is marked: nT
// readings of 20,000, 10,000 and 42,000 make 47.6 uT, but 4,760,000 uT read
// as the mV tools' 100 uT and 47,600 uT read as uT; the mV tools' 0.2, 0.1
// and 0.42 make the same 47.6 uT and, read as nT, 0.0476 uT.
TEST_F(SurveysPageRulesTest, MagnetometerHeadingsNameTheirUnitAndReadingsOutOfItsRangeAreMarked) {
    rules.OnListingChange(kRawSurveysListing);
    EXPECT_EQ(Cell(0, 5), "HX (mV)") << "the default unit";
    // Row 1 gets the first set and row 2 the second. The field is the root of the summed squares:
    // 20,000, 10,000 and 42,000 give about 47,580, while 0.2, 0.1 and 0.42 give about 0.476. One
    // gauss is 100 uT, so 0.476 Gs is also 47.6 uT, and under units 5 and 6 only the first row is
    // marked.
    const char* readings[][3] = {{"20000", "10000", "42000"}, {"0.2", "0.1", "0.42"}};
    struct Case {
        int unit;
        const char* label;
        bool nanoteslaMarked, millivoltMarked;
    } cases[] = {{1, "(mV)", true, false}, {2, "(uT)", true, true}, {3, "(nT)", false, true},
                 {4, "(nT)", false, true}, {5, "(Gs)", true, false}, {6, "(Gs)", true, false}};
    for (int row = 1; row <= 2; ++row) {
        for (int c = 2; c <= 4; ++c) Type(row, c, c == 4 ? "1" : "0");
        for (int c = 5; c <= 7; ++c) Type(row, c, readings[row - 1][c - 5]);
        // The depth is typed last, so the row already has all six readings when the depth
        // completes it.
        Type(row, 1, row == 1 ? "0" : "100");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        OnUnitsMagnetics(doc, c.unit);
        EXPECT_EQ(RowTexts(0, 5, 7), (std::vector<std::string>{std::string("HX ") + c.label,
                                                               std::string("HY ") + c.label,
                                                               std::string("HZ ") + c.label}));
        // The range test is on the three readings together, so all three cells of a station change
        // colour at once. Each unit change must also clear the marks of the unit before it.
        for (int col = 5; col <= 7; ++col) {
            EXPECT_EQ(grid.CellBackColorAt(1, col), c.nanoteslaMarked ? kMagnetometerRangeColor : kGridDefaultColor);
            EXPECT_EQ(grid.CellBackColorAt(2, col), c.millivoltMarked ? kMagnetometerRangeColor : kGridDefaultColor);
        }
    }
    EXPECT_NE(MagnetometerRangeNote(3).find("read in nT"), std::string::npos);
    rules.OnListingChange(kActualSurveysListing);
    EXPECT_EQ(Cell(0, 5), "NS (ft)");
}

// A raw tie-on below the surface left without TVD, NS and EW (which then
// read 0.00): the stations below it are positioned from 0 there, and the page
// says so when the first station below it is worked out (not for every later
// station). It once did so without a word.
TEST_F(SurveysPageRulesTest, ARawTieOnWithoutItsPositionIsToldOf) {
    rules.OnListingChange(kRawSurveysListing);
    for (int c = 20; c <= 23; ++c) Type(1, c, "");
    const char* row1[] = {"5000", "0.2", "0", "0.98", "0.2", "0.1", "0.42"};
    const char* row2[] = {"5100", "0.25", "0", "0.97", "0.2", "0.1", "0.42"};
    for (int c = 1; c <= 7; ++c) Type(1, c, row1[c - 1]);
    // Leaves out the MD of row 2, which keeps the station incomplete. The warning can then come
    // only from the MD typed after the message has been queued.
    for (int c = 2; c <= 7; ++c) Type(2, c, row2[c - 1]);
    EXPECT_EQ(RowTexts(1, 20, 22), (std::vector<std::string>{"0.00", "0.00", "0.00"})) << "left empty, read as 0";
    ui.ExpectMessage("Warning: The raw surveys' tie-on (line 1, MD 5000.00) has no position: the stations below it "
                     "are positioned from TVD 0.00, NS 0.00 and EW 0.00 there. Type the tie-on's TVD, NS and EW on "
                     "line 1 unless the listing is meant to start from 0.");
    Type(2, 1, row2[0]);
    ui.VerifyAllUsed();
    EXPECT_LT(CAtof(Cell(2, 20)), 200.0) << "positioned from TVD 0, as told";
    // A third station is completed with no further message queued, since the warning belongs to
    // the first station below the tie-on alone.
    Type(3, 1, "5200");
    for (int c = 2; c <= 7; ++c) Type(3, c, row2[c - 1]);
    Type(1, 20, "4990");
    // The two stations are 100 ft apart in a nearly vertical hole, so the step adds a little under
    // 100 ft. From 0 that stays below 200, and from the typed 4990 it lands near 5089, which shows
    // that editing the tie-on moves the stations below it.
    EXPECT_NEAR(CAtof(Cell(2, 20)), 5089.0, 2.0) << "a tie-on with its TVD: nothing to tell";
}

TEST_F(SurveysPageRulesTest, RawSensorReadingsAreSignedNumbersWithSixDecimals) {
    rules.OnListingChange(kRawSurveysListing);
    // Only the sensor columns show six decimals. The same cleaning gives two decimals to columns 9
    // and 20 and three to column 23, and it keeps the limits on depth and inclination, so -5 and
    // 181 are emptied.
    const std::vector<SurveyCellCase> cases{{1, 2, "-0.25", "-0.250000"}, {1, 7, "0.5", "0.500000"},
                                            {1, 1, "-5", ""},             {1, 8, "181", ""},
                                            {1, 9, "12.345", "12.35"},    {1, 20, "-100", "-100.00"},
                                            {1, 23, "7", "7.000"}};
    for (const SurveyCellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.row << "," << c.col << ") \"" << c.typed << "\"");
        grid.SetTextMatrix(c.row, c.col, c.typed);
        rules.ValidateInputCell(c.row, c.col);
        EXPECT_EQ(Cell(c.row, c.col), c.shown);
    }
}

// On Windows the character codes of "." and "-" are 46 and 45, the same numbers as the virtual
// keys for Delete and Insert. A key-press handler that acted on them would delete or insert while
// the user types a decimal number, so the real keys have handlers of their own.
TEST_F(SurveysPageRulesTest, ATypedDotOrMinusChangesNothingTheRealKeysDo) {
    TypeStations({{"0", "0", "0"}, {"100", "1", "1"}, {"200", "2", "2"}});
    const int rows = grid.Rows();
    grid.Select(2, 2);
    rules.OnGridKeyPress(kSurveyKeyDelete); // a typed "."
    rules.OnGridKeyPress(kSurveyKeyInsert); // a typed "-"
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_EQ(Cell(2, 2), "1.00");
    rules.OnDeleteKey(); // the Delete key empties the single selected cell
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(2, 4), "") << "the row lost its inclination: no position";
    // Each position is built on the one above it, so a gap in row 2 also blanks row 3 although its
    // own three inputs are complete.
    EXPECT_EQ(Cell(3, 4), "");
    grid.Select(2, 1);
    rules.OnInsertKey(); // the Insert key adds a blank row before row 2
    EXPECT_EQ(grid.Rows(), rows + 1);
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(3, 1), "100.00");
    EXPECT_EQ(Cell(4, 0), "4");
    EXPECT_EQ(page.m_bDeleteInsertKey, 0);
}

TEST_F(SurveysPageRulesTest, DeletingSelectedRowsAsksAndRecomputes) {
    TypeStations({{"0", "0", "0"}, {"100", "10", "0"}, {"200", "40", "0"}, {"300", "20", "0"}});
    const std::string tvdBefore = Cell(4, 4);
    // The arguments are the first row and column, then the last row and column, so this selects
    // rows 2 and 3. Answering No must leave both of them.
    grid.Select(2, 1, 3, 3);
    ui.ExpectMessage("Delete selected rows ?", IDNO);
    rules.DeleteRows();
    EXPECT_EQ(Cell(2, 1), "100.00");
    grid.Select(3, 1, 3, 3);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    rules.DeleteRows();
    EXPECT_EQ(Cell(3, 1), "300.00");
    EXPECT_EQ(Cell(3, 0), "3");
    // The station at 300 was computed from the one at 40 degrees, which is now deleted. Its TVD
    // has to be worked out again from the 10 degree station at MD 100, so the old value must not
    // survive the move up.
    EXPECT_NE(Cell(3, 4), tvdBefore) << "row 3 now follows from MD 100";
    EXPECT_EQ(page.m_actualSurveys[3][1], "300.00");
}

TEST_F(SurveysPageRulesTest, InsertButtonsStopAt500RowsTheSpaceKeyDoesNot) {
    // One heading row and 500 stations, written past the rules to reach the limit quickly. Row r
    // holds the depth 10 * r, so 2500 in row 251 shows that the space key pushed row 250 down by
    // one.
    grid.SetRows(501);
    for (int r = 1; r <= 500; ++r) {
        grid.SetTextMatrix(r, 1, FormatInt(r * 10));
        grid.SetTextMatrix(r, 2, "1");
        grid.SetTextMatrix(r, 3, "1");
    }
    grid.Select(250, 1);
    rules.InsertBefore();
    rules.InsertAfter();
    EXPECT_EQ(grid.Rows(), 501);
    rules.OnGridKeyPress(kSurveyKeySpace);
    EXPECT_EQ(grid.Rows(), 502);
    EXPECT_EQ(Cell(250, 1), "");
    EXPECT_EQ(Cell(251, 1), "2500");
    rules.InsertAfter(); // 501 rows below the heading now
    EXPECT_EQ(grid.Rows(), 502);
}

TEST_F(SurveysPageRulesTest, InsertAfterAddsOneBlankRowOnly) {
    TypeStations({{"0", "0", "0"}, {"100", "1", "1"}});
    grid.Select(1, 1);
    rules.InsertAfter();
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(3, 1), "100.00");
    rules.InsertAfter(); // the row below is blank already
    EXPECT_EQ(grid.Rows(), 5);
}

TEST_F(SurveysPageRulesTest, ButtonsOfToolsForOtherListingsExplainThemselves) {
    int tortuosity = 0, surveyData = 0, msa = 0;
    // A second rules object works on the same document, with counters in place of the windows. The
    // first three commands open tortuosity, survey data and multi-station analysis, in that order.
    // Each tool is pressed once on a listing it serves and once on one it does not, so a count of
    // 1 proves that the refused press opened nothing.
    SurveysPageRules withCommands(doc, {[&] { ++tortuosity; }, [&] { ++surveyData; }, [&] { ++msa; }, {}});
    ui.ExpectMessage("Error: Select raw surveys to access MSA");
    withCommands.OnMultiStationAnalysis();
    withCommands.OnTortuosity();
    withCommands.OnCalculatedSurveyData();
    withCommands.OnListingChange(kRawSurveysListing);
    ui.ExpectMessage("Error: Tortuosity only availible for actual surveys & well plans");
    withCommands.OnTortuosity();
    ui.ExpectMessage("Error: Only availible for actual surveys & well plans");
    withCommands.OnCalculatedSurveyData();
    withCommands.OnMultiStationAnalysis();
    EXPECT_EQ(tortuosity, 1);
    EXPECT_EQ(surveyData, 1);
    EXPECT_EQ(msa, 1);
}

TEST_F(SurveysPageRulesTest, PasteIsRefusedAt5000LinesAndOnAReadOnlyCell) {
    std::string huge;
    for (int i = 0; i < 5000; ++i) huge += "1\t2\t3\n";
    ui.SetClipboardText(huge);
    grid.Select(1, 1);
    ui.ExpectMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
    rules.PasteSelection();
    EXPECT_EQ(grid.Rows(), 2);
    ui.SetClipboardText("1\t2\t3");
    // Column 9 of the tie-on row is computed. The paste is dropped without a message, and the
    // project must still count as saved because nothing changed.
    grid.Select(1, 9);
    rules.PasteSelection();
    EXPECT_EQ(Cell(1, 9), "");
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(SurveysPageRulesTest, PasteOverDataAsksFirstAndCleansWhatItPasted) {
    TypeStations({{"0", "0", "0"}});
    // The last line has no line break after it, unlike a spreadsheet's copy, and must still be
    // pasted as a full station.
    ui.SetClipboardText("100\t5\t10\r\n200\tx\t20\r\n300\t181\t30");
    grid.Select(2, 1);
    // The entry row is empty: no question; the text where an inclination
    // belongs and the inclination past straight up are named.
    ui.ExpectMessage("Some copied cells were not pasted:\nInc, row 3 (\"x\"): not a number\n"
                     "Inc, row 4 (\"181\"): more than 180 degrees");
    rules.PasteSelection();
    EXPECT_EQ(RowTexts(2, 1, 3), (std::vector<std::string>{"100.00", "5.00", "10.00"}));
    EXPECT_EQ(RowTexts(3, 1, 3), (std::vector<std::string>{"200.00", "", "20.00"}));
    EXPECT_EQ(Cell(4, 2), "") << "an inclination over 180 is emptied";
    EXPECT_FALSE(Cell(2, 4).empty());
    EXPECT_EQ(Cell(3, 4), "") << "no position below a row whose inclination was refused";
    EXPECT_EQ(Cell(4, 4), "");
    ui.SetClipboardText("150\t1\t1");
    grid.Select(2, 1);
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDNO);
    rules.PasteSelection();
    EXPECT_EQ(Cell(2, 1), "100.00");
    // Ctrl+Z takes the paste back: the tie-on and the entry row as typed.
    rules.OnGridKeyPress(kSurveyKeyUndo);
    // The paste answered with No recorded no undo step, so one Ctrl+Z goes back past the first
    // paste to the heading, the tie-on and the entry row.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(RowTexts(1, 1, 3), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(page.m_actualSurveys.size(), 3u);
}

TEST_F(SurveysPageRulesTest, PastedStationsMustEndAboveRow5000WhereverThePasteStarts) {
    std::string stations;
    // Depths rise by 10 from 0, so the 4999th line is 10 * 4998 = 49980. Starting at row 2 the
    // last line falls on row 2 + 4998 = 5000, which has to stay free for the entry row; starting
    // at row 1 it falls on row 4999 and fits.
    for (int i = 0; i < 4999; ++i) stations += FormatInt(10 * i) + "\t1\t2\r\n";
    TypeStations({{"0", "0", "0"}});
    ui.SetClipboardText(stations);
    grid.Select(2, 1); // the last of 4999 lines would land in row 5000
    ui.ExpectMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
    rules.PasteSelection();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Cell(2, 1), "");
    grid.Select(1, 1); // from row 1 they fit: rows 1 to 4999 and the entry row
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    rules.PasteSelection();
    EXPECT_EQ(grid.Rows(), kMaxSurveyRows + 1);
    EXPECT_EQ(Cell(4999, 1), "49980.00");
    EXPECT_EQ(Cell(5000, 1), "");
}

// A spreadsheet ends every copied row with a line break, the last included.
TEST_F(SurveysPageRulesTest, APasteFromASpreadsheetAddsNoBlankRowBeyondTheEntryRow) {
    ui.SetClipboardText("0\t0\t0\r\n1000\t5\t10\r\n1,250.5\t7.5\t12\r\n1140,0,0\t8\t14\r\n");
    grid.Select(1, 1);
    ui.ExpectMessage("Some copied cells were not pasted:\nMD (ft), row 4 (\"1140,0,0\"): not a number");
    rules.PasteSelection();
    ASSERT_EQ(grid.Rows(), 6) << "four stations and one entry row";
    EXPECT_EQ(Cell(3, 1), "1250.50") << "a thousands separator";
    EXPECT_EQ(Cell(4, 1), "") << "a comma that separates no thousands is no depth";
    EXPECT_EQ(Cell(5, 1), "");
    EXPECT_EQ(page.m_actualSurveys.size(), 6u);
    // The tortuosity window offers the survey's depth range, not an empty row's 0.
    TortuositySettings tortuosity;
    FillTortuosityDepthsFromGrid(tortuosity, grid);
    EXPECT_EQ(tortuosity.m_dTortuosityStartDepth, 0.0);
    // Rows 4 and 5 have no MD, so the end depth comes from row 3, the last one that has a number.
    EXPECT_EQ(tortuosity.m_dTortuosityEndDepth, 1250.5);
}

TEST_F(SurveysPageRulesTest, CopyTakesTheSelectionAsTabbedText) {
    TypeStations({{"0", "0", "0"}, {"100", "1", "2"}});
    grid.Select(2, 1, 2, 3);
    rules.OnGridKeyPress(kSurveyKeyCopy);
    // The last row carries no line break, and the heading and row number stay out of the text.
    EXPECT_EQ(ui.GetClipboardText(), "100.00\t1.00\t2.00");
}

// An edit field's test and replacement.
struct SurveyFieldCase {
    SurveyPageField field;
    std::string typed, kept;
};

TEST_F(SurveysPageRulesTest, FieldsRefuseTextsThatAreNotTheirKindOfNumber) {
    // A refused text is replaced by 0.00 in some fields and by nothing in others, so the kept text
    // is listed for each. Accepted text stays as typed: 360 does not become 360.00. An empty
    // azimuth is allowed, and the tool face field takes any text.
    const std::vector<SurveyFieldCase> cases{
        {SurveyPageField::VsAzimuth, "361", "0.00"},     {SurveyPageField::VsAzimuth, "-1", "0.00"},
        {SurveyPageField::VsAzimuth, "", ""},            {SurveyPageField::VsAzimuth, "360", "360"},
        {SurveyPageField::VsOriginNS, "-12.5", "-12.5"}, {SurveyPageField::VsOriginEW, "abc", "0.00"},
        {SurveyPageField::Declination, "-4", "-4"},      {SurveyPageField::DipRef, "7x2", "0.00"},
        {SurveyPageField::Latitude, "1x1", "0.00"},        {SurveyPageField::SurveyOffset, "-3", ""},
        {SurveyPageField::SagDls, "-3", "-3"},           {SurveyPageField::SagInc, "a", ""},
        {SurveyPageField::SagToolFace, "any text", "any text"}};
    for (const SurveyFieldCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(rules.OnFieldChange(c.field, c.typed), c.kept);
        EXPECT_EQ(rules.FieldText(c.field), c.kept);
    }
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(SurveysPageRulesTest, IncRangeEmptiesWhicheverEndWasTypedLast) {
    rules.OnFieldChange(SurveyPageField::IncStop, "20");
    EXPECT_EQ(rules.OnFieldChange(SurveyPageField::IncStart, "30"), "");
    EXPECT_EQ(rules.OnFieldChange(SurveyPageField::IncStart, "10"), "10");
    // Equal ends are refused as well: a stop of 10 against a start of 10 leaves no range. Only the
    // end just typed is emptied; the other keeps its value.
    EXPECT_EQ(rules.OnFieldChange(SurveyPageField::IncStop, "10"), "");
    EXPECT_EQ(page.m_strIncStart, "10");
}

struct SurveySagTypeCase {
    int type;
    bool range, inc, dls;
};

TEST_F(SurveysPageRulesTest, SagCalculationTypeEnablesItsFields) {
    // Type 0 works from a single inclination and type 1 from a range of them, so one set of fields
    // is open while the other is closed. Type 2 closes both, and the dogleg field too.
    for (const SurveySagTypeCase& c : {SurveySagTypeCase{0, false, true, true}, SurveySagTypeCase{1, true, false, true},
                                       SurveySagTypeCase{2, false, false, false}}) {
        rules.OnSagCalcTypeChange(c.type);
        for (SurveyPageField f : {SurveyPageField::IncStart, SurveyPageField::IncStop, SurveyPageField::IncStep})
            EXPECT_EQ(rules.IsFieldEnabled(f), c.range) << c.type;
        EXPECT_EQ(rules.IsFieldEnabled(SurveyPageField::SagInc), c.inc) << c.type;
        EXPECT_EQ(rules.IsFieldEnabled(SurveyPageField::SagDls), c.dls) << c.type;
        EXPECT_TRUE(rules.IsFieldEnabled(SurveyPageField::SagToolFace));
        EXPECT_FALSE(rules.IsFieldEnabled(SurveyPageField::TotalAzimuthCorrection));
    }
}

TEST_F(SurveysPageRulesTest, TabSkipsReadOnlyCells) {
    TypeStations({{"0", "0", "0"}, {"100", "1", "1"}});
    // Columns 4 to 12 of this row are computed, so the next cell that can be typed is the MD of
    // row 3, the entry row.
    grid.Select(2, 4); // Tab arrived on the first computed cell of row 2
    rules.OnGridKeyUp(kSurveyKeyTab);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(SurveysPageRulesTest, ShowSelectedListingRebuildsTheGridFromTheStoredListing) {
    page.m_wellPlan = {SurveyTableRow(40), SurveyTableRow(40), SurveyTableRow(40), SurveyTableRow(40)};
    page.m_wellPlan[1][1] = "0", page.m_wellPlan[1][2] = "0", page.m_wellPlan[1][3] = "0";
    page.m_wellPlan[1][4] = "0.00", page.m_wellPlan[1][5] = "0.00", page.m_wellPlan[1][6] = "0.00";
    page.m_wellPlan[2][1] = "1000", page.m_wellPlan[2][2] = "90", page.m_wellPlan[2][3] = "0";
    // Text left in a computed column of the tie-on row must be cleared when the listing is shown,
    // since no calculation writes to that cell afterwards.
    page.m_wellPlan[1][10] = "stale";
    page.m_nListingSelection = kWellPlanListing;
    rules.ShowSelectedListing();
    EXPECT_EQ(page.m_nCurrentListing, kWellPlanListing);
    EXPECT_EQ(grid.Rows(), 4);
    // Building from 0 to 90 degrees over 1000 ft is a quarter circle of radius 1000 / (pi / 2) =
    // 636.62 ft, and that radius is the TVD gained.
    EXPECT_NEAR(CAtof(Cell(2, 4)), 636.62, 0.01);
    EXPECT_EQ(page.m_wellPlan[2][4], Cell(2, 4)) << "the listing holds the recomputed position";
    EXPECT_EQ(Cell(1, 10), "");
    EXPECT_TRUE(rules.OnGridBeforeEdit(2, 4));
    EXPECT_EQ(Cell(3, 0), "3");
}

} // namespace

namespace {

TEST_F(SurveysPageRulesTest, WellGeometryTvdsFollowTheTypedSurveys) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    // The count leaves out the heading, so four grid rows go with a count of three.
    doc.m_drillStringPage.m_nWellGeometryCount = 3;
    geometry.SetTextMatrix(1, kGeometryColMd, "500");
    geometry.SetTextMatrix(3, kGeometryColMd, "5000"); // below the surveys
    TypeStations({{"0", "0", "0"}, {"1000", "0", "0"}});
    EXPECT_EQ(geometry.TextMatrix(1, kGeometryColTvd), "500.000");
    EXPECT_EQ(geometry.TextMatrix(2, kGeometryColTvd), "") << "a row without MD is left alone";
    // The surveys end at 1000 ft and the TVD is not extended past them, so a depth of 5000 stays
    // blank instead of getting a guess.
    EXPECT_EQ(geometry.TextMatrix(3, kGeometryColTvd), "");
    Type(2, 2, "60"); // the station at 1000 ft now lies at 60 degrees
    // The hole now curves from vertical to 60 degrees, so halfway along it the depth is less than
    // the length drilled. The geometry row was not touched, so its TVD must have been refreshed by
    // the survey edit.
    EXPECT_LT(CAtof(geometry.TextMatrix(1, kGeometryColTvd)), 500.0);
}

} // namespace

namespace {

// Listings as a damaged project file may leave them: short rows, no rows, a
// choice out of range. The page shows what there is and never reads past a row.
TEST_F(SurveysPageRulesTest, DamagedListingsShowWithoutFault) {
    page.m_actualSurveys = {SurveyTableRow{}, SurveyTableRow{"", "100", "5"}, SurveyTableRow{"", "200"}};
    page.m_wellPlan.clear();
    page.m_rawSurveys = {SurveyTableRow{}, SurveyTableRow(3, "1")};
    // The selections 7 and -3 lie outside the three listings and must be brought back into 0 to 2
    // before they are used as an index.
    for (int selection : {7, -3, 2, 1}) {
        SCOPED_TRACE(selection);
        page.m_nListingSelection = selection;
        rules.ShowSelectedListing();
        EXPECT_GE(grid.Rows(), 2);
        EXPECT_GE(page.m_nListingSelection, 0);
        EXPECT_LE(page.m_nListingSelection, 2);
        // Column 39 and row 50 both lie outside the grid. The change handler must ignore them,
        // because the stored rows are shorter still.
        rules.OnGridCellChanged(1, 39);
        rules.OnGridCellChanged(50, 1);
    }
    rules.OnListingChange(kActualSurveysListing);
    EXPECT_EQ(Cell(1, 1), "100");
    EXPECT_EQ(Cell(2, 3), "");
    EXPECT_EQ(Cell(2, 4), "") << "a station without azimuth has no position";
    EXPECT_EQ(page.m_wellPlan.size(), 2u) << "the empty plan was stored as the grid showed it";
}

} // namespace

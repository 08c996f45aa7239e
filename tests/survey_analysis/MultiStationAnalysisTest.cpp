/*
 * Drives the multi-station analysis window through its handlers and checks what it leaves in the
 * station grid, its text fields and the project document. A test usually writes raw readings onto
 * the document's survey page, calls Open() to build the window from that page, then edits fields
 * or runs a calculation. The document lives through the whole test while Open() replaces the
 * window, so settings saved to the document are what a second opening can bring back. Expected
 * messages are registered with the test user interface before the call that raises them. Page and
 * reference changes come before Open(), because the grid is filled while the window opens.
 */
#include "survey_analysis/MultiStationAnalysis.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyCorrections.h"
#include "base/TextFiles.h"
#include "input/SurveyComputations.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

// Members are built in declaration order and destroyed in reverse, so the window goes before the
// document it was built on. Keep msa below doc when adding members.
class MultiStationAnalysisTest : public ::testing::Test {
protected:
    // The body runs after all members exist, so scratch is ready although it is declared further
    // down. Pointing the least-squares file into the scratch folder lets the refusal tests check
    // that no such file was written.
    MultiStationAnalysisTest() { doc.m_strMsaData = scratch.File("MSA_Data.xls"); }

    // Stations from the page as it stands, the window just opened.
    MultiStationAnalysis& Open() {
        // On a repeated call the new window is built before the old one is released, and
        // references into the old grid dangle afterwards. Take such references after the last
        // Open() of a test.
        msa = std::make_unique<MultiStationAnalysis>(doc);
        msa->OnInitDialog();
        return *msa;
    }
    // Needs a prior Open(): msa is null until then and is dereferenced unchecked.
    std::string Cell(int row, int col) const { return msa->m_stationGrid.TextMatrix(row, col); }
    GridModel& Page() { return doc.m_surveysPage.m_surveyGrid; }
    // A reading taken off a page row, whose computed cells follow.
    void Blank(int row, int col) {
        // Clearing the text alone would leave the inclination, azimuth and short-collar cells of
        // the earlier reading in place, so both passes are run again. Passing the row as first and
        // last limits them to that row.
        Page().SetTextMatrix(row, col, "");
        SurveyComputations computations(doc);
        computations.CalcRawSurveyRows(row, row);
        computations.ApplyShortCollarCorrection(row, row);
    }

    TestUserInterface ui;
    ScratchFolder scratch;
    ProjectDocument doc;
    std::unique_ptr<MultiStationAnalysis> msa;
};

// Six attitudes are written and one middle row is made incomplete, so five stations must remain,
// numbered without a gap.
TEST_F(MultiStationAnalysisTest, StationsAreTheCompleteRowsOfTheRawListingAllIncludedAtFirst) {
    WriteMsaRawStations(doc, MsaTestAttitudes(6), kMsaNoBias);
    Blank(3, 4); // a middle row without its GZ reading
    Open();
    const GridModel& grid = msa->m_stationGrid;
    ASSERT_EQ(grid.Rows(), 6) << "five stations below the headings; the blank entry row is no station";
    EXPECT_EQ(grid.Cols(), kMsaColumns);
    // Stations lie 30 apart from 1000. The missing 1060.00 is page row 3, whose GZ was blanked,
    // and the later rows move up to fill its place.
    const char* mds[] = {"1000.00", "1030.00", "1090.00", "1120.00", "1150.00"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(r, 0), FormatInt(r));
        EXPECT_EQ(Cell(r, kMsaInclude), "1");
        EXPECT_EQ(Cell(r, kMsaMd), mds[r - 1]);
        EXPECT_EQ(grid.CellBackColorAt(r, kMsaMd), kGridReadOnlyColor);
        EXPECT_FALSE(Cell(r, kMsaSccBz).empty()) << "the short-collar axial field";
        EXPECT_EQ(Cell(r, kMsaCorrInc), "");
    }
    // Row 2 is compared because it lies above the gap and so has the same number on the page and
    // in the grid. From grid row 3 on, the page row is one higher: grid row 3 shows 1090.00 from
    // page row 4.
    EXPECT_EQ(Cell(2, kMsaUncorInc), Page().TextMatrix(2, 8));
    EXPECT_EQ(Cell(2, kMsaHstf), Page().TextMatrix(2, 17));
    EXPECT_EQ(Cell(2, kMsaUncorHl), Page().TextMatrix(2, 14));
    EXPECT_EQ(Cell(2, kMsaSccAzi), Page().TextMatrix(2, 11));
    // The column numbers are written as literals rather than through the kMsa constants, so a
    // shifted constant cannot hide a shifted heading. They are texts so that each pair fits one
    // array of strings, and CAtoi turns them back.
    const char* headings[][2] = {{"1", "Include"},    {"9", "Uncor Inc"}, {"10", "Uncor Azi"}, {"12", "Uncor HL"},
                                 {"13", "Uncor Dip"}, {"18", "SCC Bz"},   {"19", "MSA Inc"},   {"20", "MSA Azi"},
                                 {"21", "MSA HSTF"},  {"22", "MSA HL"},   {"23", "MSA Dip"},   {"24", "MSA Gt"}};
    for (const auto& h : headings)
        EXPECT_EQ(Cell(0, CAtoi(h[0])), h[1]);
    EXPECT_EQ(Cell(0, 11), "HSTF");
    EXPECT_EQ(grid.ColCellType(kMsaInclude), GridCellType::CheckBox);
}

// Unlike an incomplete middle row, an incomplete first row stays in the grid, since it is the
// tie-on station: four stations give five rows with the heading. It opens unticked, and neither
// SelectAll nor the user can tick it.
TEST_F(MultiStationAnalysisTest, AnIncompleteFirstStationStaysLeftOut) {
    WriteMsaRawStations(doc, MsaTestAttitudes(4), kMsaNoBias);
    Blank(1, 7); // no HZ on the tie-on station
    Open();
    ASSERT_EQ(msa->m_stationGrid.Rows(), 5);
    EXPECT_EQ(msa->m_bFirstStationComplete, 0);
    EXPECT_EQ(Cell(1, kMsaInclude), "0");
    msa->SelectAll();
    EXPECT_EQ(Cell(1, kMsaInclude), "0");
    EXPECT_EQ(Cell(2, kMsaInclude), "1");
    // BeforeEdit returns true to cancel the edit, so true here means refused and false means the
    // cell may change.
    EXPECT_TRUE(msa->BeforeEdit(1, kMsaInclude)) << "ticking the first station is refused";
    EXPECT_FALSE(msa->BeforeEdit(2, kMsaInclude));
    EXPECT_TRUE(msa->BeforeEdit(2, kMsaMd)) << "only Include can change";
    for (int c = kMsaSccHl; c <= kMsaSccBz; ++c)
        EXPECT_EQ(Cell(1, c), "") << "the short-collar pass leaves it alone: " << c;
    msa->UnselectAll();
    EXPECT_EQ(Cell(3, kMsaInclude), "0");
}

// With HL SCC at 50.0, which counts as 0.5 in the unit of these readings, HX 0.3 and HY 0 leave
// sqrt(0.25 - 0.09) = 0.4. For 0.3 and 0.4 the remainder is 0, and for 0.5 and 0.4 it is -0.16;
// both give an empty cell.
TEST_F(MultiStationAnalysisTest, ShortCollarAxialFieldOfAStationTheSearchPassesOver) {
    // The axial field that the short-collar total field leaves beside HX and
    // HY; none when they already make up the whole field (no square root of
    // a negative number).
    struct Case {
        const char *hx, *hy, *expected;
    } cases[] = {{"0.3", "0", "0.4000"}, {"0.3", "0.4", ""}, {"0.5", "0.4", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hx + std::string(" ") + c.hy);
        Page().SetRows(3);
        // The seven texts go into page columns 1 to 7, the last being HZ. Its empty text makes the
        // station incomplete, yet as the first row it still reaches the grid.
        const char* row[] = {"1000", "0.1", "0.2", "0.97", c.hx, c.hy, ""};
        for (int k = 0; k < 7; ++k)
            Page().SetTextMatrix(1, k + 1, row[k]);
        Page().SetTextMatrix(1, 12, "50.0"); // HL SCC
        Open();
        EXPECT_EQ(Cell(1, kMsaSccBz), c.expected);
    }
}

// Takes the Include flags through a full round: edited in the grid, saved to the document, read
// back by a new window, then applied to a longer listing.
TEST_F(MultiStationAnalysisTest, SavedIncludeFlagsComeBackAndNewStationsOpenIncluded) {
    WriteMsaRawStations(doc, MsaTestAttitudes(4), kMsaNoBias);
    Open();
    msa->m_stationGrid.SetTextMatrix(2, kMsaInclude, "0");
    // A box ticked in the grid holds "-1" while an opened grid holds "1". Both mean included, and
    // saving turns either into "1".
    msa->m_stationGrid.SetTextMatrix(3, kMsaInclude, "-1"); // ticked in the grid
    msa->m_nAzimuthSource = 2;
    // The saved mark is set by hand so that SaveSettings can be seen to clear it. It is set again
    // before the second save, which must leave it alone because nothing differs.
    doc.m_bProjectSaved = 1;
    msa->SaveSettings();
    EXPECT_EQ(doc.m_bProjectSaved, 0) << "changed settings change the project";
    const MsaSettings& s = doc.m_msaSettings;
    EXPECT_EQ(s.bIncludeAll, 0);
    EXPECT_EQ(s.nLastStation, 4);
    // Entry 0 stays empty so that a flag's index equals its grid row.
    EXPECT_EQ(s.includeFlags, (std::vector<std::string>{"", "1", "0", "1", "1"}));
    EXPECT_EQ(s.nAzimuthSource, 2);

    doc.m_bProjectSaved = 1;
    Open();
    msa->SaveSettings();
    EXPECT_EQ(doc.m_bProjectSaved, 1) << "nothing changed";

    // The saved flags cover rows 1 to 4. Rows 5 and 6 lie past nLastStation and open included,
    // while row 2 keeps its saved "0".
    WriteMsaRawStations(doc, MsaTestAttitudes(6), kMsaNoBias); // two stations more
    Open();
    const char* expected[] = {"1", "0", "1", "1", "1", "1"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Cell(r, kMsaInclude), expected[r - 1]) << r;
    EXPECT_EQ(msa->m_nAzimuthSource, 2);
}

// The bias box is ticked in the settings and the scale factor box is not, so of the two stored
// ranges just the bias one is shown. The scale factor fields show their defaults, -0.05 to 0.05 in
// steps of 0.0001, in place of the stored -0.02 to 0.03.
TEST_F(MultiStationAnalysisTest, SearchRangesTakeEffectOnlyWhileTheirBoxIsTicked) {
    MsaSettings& s = doc.m_msaSettings;
    s.dBiasStart = -200.0, s.dBiasStop = 300.0, s.dBiasStep = 2.5;
    s.dSfStart = -0.02, s.dSfStop = 0.03, s.dSfStep = 0.001;
    s.bBiasRange = 1;
    Open();
    EXPECT_EQ(msa->m_strBiasStart, "-200.00");
    EXPECT_EQ(msa->m_strBiasStop, "300.00");
    EXPECT_EQ(msa->m_strBiasStep, "2.50");
    EXPECT_EQ(msa->m_strSfStart, "-0.0500");
    EXPECT_EQ(msa->m_strSfStop, "0.0500");
    EXPECT_EQ(msa->m_strSfStep, "0.0001");
    // Unticking puts the default bias range back into the fields. The save further down then
    // stores -1000 over the earlier -200, so the user's own range is not kept behind an unticked
    // box.
    msa->OnBiasRangeClicked(false);
    EXPECT_EQ(msa->m_strBiasStart, "-1000.00");
    EXPECT_EQ(msa->m_strBiasStop, "1000.00");
    EXPECT_EQ(msa->m_strBiasStep, "5.0");
    msa->OnScaleFactorRangeClicked(true);
    EXPECT_TRUE(msa->EditField(MsaField::SfStop, "0.02"));
    // s refers to the document's settings, so the checks below see what this call stores.
    msa->SaveSettings();
    EXPECT_EQ(s.bBiasRange, 0);
    EXPECT_EQ(s.dBiasStart, -1000.0);
    EXPECT_EQ(s.bSfRange, 1);
    EXPECT_EQ(s.dSfStop, 0.02);
}

// A refused text leaves the field as it was. The cases share one window, so an accepted text is
// what a later refusal must keep: after "7.5" the refused "7a5" still shows 7.5. Steps take no
// minus sign, while range starts take one at the front.
TEST_F(MultiStationAnalysisTest, TypedTextsAreCheckedByTheirField) {
    Open();
    // Both strings are named variables because the table keeps their c_str() pointers; temporaries
    // would be gone before the loop reads them. Four hundred digits exceed the largest double,
    // about 1.8e308.
    const std::string huge(400, '9'), negativeHuge = "-" + huge;
    struct Case {
        MsaField field;
        const char* text;
        bool accepted;
    } cases[] = {{MsaField::BiasStep, "7.5", true},     {MsaField::BiasStep, "7a5", false},
                 {MsaField::BiasStep, "-5", false},     {MsaField::SfStep, "0.0002", true},
                 {MsaField::SfStep, "-0.1", false},     {MsaField::BiasStart, "-500", true},
                 {MsaField::BiasStart, "-5-00", false}, {MsaField::SfStart, "-0.01", true},
                 {MsaField::HlRef, "4x8", false},       {MsaField::SagCorrMinInc, "2.5", true},
                 {MsaField::SagCorrMinInc, "2..5", false},
                 // Too large for a double.
                 {MsaField::HlRef, huge.c_str(), false}, {MsaField::BiasStart, negativeHuge.c_str(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = msa->FieldText(c.field);
        EXPECT_EQ(msa->EditField(c.field, c.text), c.accepted);
        EXPECT_EQ(msa->FieldText(c.field), c.accepted ? std::string(c.text) : before);
    }
}

// For HL 50, dip 65 and declination 10 the horizontal part is 50 cos 65 = 21.1309. North is
// 21.1309 cos 10 = 20.8099, east 21.1309 sin 10 = 3.6693, and down 50 sin 65 = 45.3154.
TEST_F(MultiStationAnalysisTest, ReferenceComponentsAreNorthEastAndDownAboutTrueNorth) {
    doc.m_surveysPage.m_strDeclination = "10";
    doc.m_surveysPage.m_strDipRef = "65";
    Open();
    ASSERT_TRUE(msa->EditField(MsaField::HlRef, "50"));
    EXPECT_EQ(msa->m_strHlX, "20.8099");
    EXPECT_EQ(msa->m_strHlY, "3.6693");
    EXPECT_EQ(msa->m_strHlZ, "45.3154");
    // With the down part at 0 the total is the horizontal part alone, sqrt(20.8099² + 3.6693²) =
    // 21.1309, so editing a component works back into the total.
    ASSERT_TRUE(msa->EditField(MsaField::HlZ, "0"));
    EXPECT_EQ(msa->m_strHlRef, "21.1309") << "HL Ref follows its components";
    // The square of 1e200 overflows to infinity, so a plain root of the summed squares would fail
    // here. The total must still come out as 1e200.
    const std::string large = "1" + std::string(200, '0');
    ASSERT_TRUE(msa->EditField(MsaField::HlX, large));
    EXPECT_DOUBLE_EQ(CAtof(msa->m_strHlRef), 1e200) << "components too large to square";
}

// Both calculations check the references first, dip and total field alike. A dip that is no
// number, such as "abc", counts as zero.
TEST_F(MultiStationAnalysisTest, ZeroReferencesStopBothCalculationsBeforeAnythingChanges) {
    WriteMsaRawStations(doc, MsaTestAttitudes(8), kMsaNoBias);
    struct Case {
        const char *dip, *hl, *message;
    } cases[] = {{"0", "50", "Error: Reference Dip cannot equal zero"},
                 {"abc", "50", "Error: Reference Dip cannot equal zero"},
                 {"65", "0", "Error: Reference HL cannot equal zero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        doc.m_surveysPage.m_strDipRef = c.dip;
        doc.m_surveysPage.m_strTotalFieldRef = c.hl;
        Open();
        // The azimuth and the bias are marker values. A calculation that cleared or wrote results
        // before checking its references would overwrite them.
        msa->m_stationGrid.SetTextMatrix(2, kMsaCorrAzi, "123.000");
        msa->m_strBiasX = "1.00";
        ui.ExpectMessage(c.message);
        EXPECT_FALSE(msa->OnCalculateMsa());
        // Each expectation covers one message, so it is registered again for the second
        // calculation.
        ui.ExpectMessage(c.message);
        EXPECT_FALSE(msa->OnCalculateSurveys());
        EXPECT_EQ(Cell(2, kMsaCorrAzi), "123.000");
        EXPECT_EQ(msa->m_strBiasX, "1.00");
        EXPECT_FALSE(std::filesystem::exists(doc.m_strMsaData));
    }
}

// A bias of 200 on Z is worked into the readings of 20 stations. The search must find it with the
// other biases and scale factors at zero, and the survey calculation must then recover the
// attitudes the readings were made from.
TEST_F(MultiStationAnalysisTest, SearchFindsTheBiasAndCalculateSvysGivesTheTrueAzimuths) {
    const double bias[3] = {0.0, 0.0, 200.0};
    const std::vector<MsaAttitude> stations = MsaTestAttitudes(20);
    WriteMsaRawStations(doc, stations, bias);
    Open(); // declination 0: no east component
    // A zero east component raises a warning but does not stop the run, unlike a zero dip or total
    // field.
    ui.ExpectMessage("Warning: HL Y equal to zero");
    ui.ExpectMessage("Multi-Station Analysis Complete");
    ASSERT_TRUE(msa->OnCalculateMsa());
    EXPECT_EQ(msa->m_strBiasX, "0.00");
    EXPECT_EQ(msa->m_strBiasY, "0.00");
    EXPECT_EQ(msa->m_strBiasZ, "200.00");
    EXPECT_EQ(msa->m_strScaleX, "0.00000");
    EXPECT_EQ(msa->m_strScaleY, "0.00000");
    EXPECT_EQ(msa->m_strScaleZ, "0.00000");
    EXPECT_EQ(ReadWholeFile(doc.m_strMsaData).substr(0, 4), "BIAS") << "the least-squares data";

    // The search has already filled these azimuths. Clearing them proves that OnCalculateSurveys
    // computes them itself from the biases now in the window; it announces no completed analysis.
    for (int r = 1; r <= 20; ++r)
        msa->m_stationGrid.SetTextMatrix(r, kMsaCorrAzi, "");
    ui.ExpectMessage("Warning: HL Y equal to zero");
    ASSERT_TRUE(msa->OnCalculateSurveys());
    for (int r = 1; r <= 20; ++r) {
        SCOPED_TRACE(r);
        double error = CAtof(Cell(r, kMsaCorrAzi)) - stations[static_cast<size_t>(r - 1)].azimuth;
        // Folds the difference into -180 to 180, so that 359.998 against 0.001 counts as -0.003
        // and not as nearly a full turn.
        error = std::remainder(error, 360.0);
        EXPECT_LT(std::fabs(error), 0.01);
    }
    EXPECT_FALSE(Cell(20, kMsaTvd).empty());
}

// A true bias of 1200 lies outside the range of -1000 to 1000, so the search can come no nearer
// than its upper end. One of -1000 sits exactly on the lower end and is reported as well, since
// the minimum might lie beyond it.
TEST_F(MultiStationAnalysisTest, AResultAtEitherEndOfItsRangeIsReported) {
    struct Case {
        double biasX, biasZ;
        const char *start, *stop, *message;
    } cases[] = {
        {0.0, 500.0, "-500", "1000", "Bias Z - maxed out, minimum value may not have been found, check LSQ chart"},
        {0.0, 1200.0, "-1000.00", "1000.00",
         "Bias Z - maxed out, minimum value may not have been found, check LSQ chart"},
        {0.0, -1000.0, "-1000.00", "1000.00",
         "Bias Z - maxed out, minimum value may not have been found, check LSQ chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const double bias[3] = {c.biasX, 0.0, c.biasZ};
        WriteMsaRawStations(doc, MsaTestAttitudes(20), bias);
        // A declination other than zero gives the reference field an east component, so no HL Y
        // warning comes before the expected messages.
        doc.m_surveysPage.m_strDeclination = "10";
        Open();
        msa->OnBiasRangeClicked(true);
        ASSERT_TRUE(msa->EditField(MsaField::BiasStart, c.start));
        ASSERT_TRUE(msa->EditField(MsaField::BiasStop, c.stop));
        ui.ExpectMessage(c.message);
        ui.ExpectMessage("Multi-Station Analysis Complete");
        // The report is a warning: the analysis still runs to its end and returns true.
        ASSERT_TRUE(msa->OnCalculateMsa());
    }
}

// A step of 0 would never move the search along its range, and a single station is too few. Either
// is refused before results, bias fields or the data file are touched.
TEST_F(MultiStationAnalysisTest, ARefusedSearchShowsWhyAndChangesNothing) {
    WriteMsaRawStations(doc, MsaTestAttitudes(6), kMsaNoBias);
    doc.m_surveysPage.m_strDeclination = "10";
    struct Case {
        const char* step;
        int included;
        const char* message;
    } cases[] = {{"0", 6, "Error: Invalid bias or scale factor search range"},
                 {"5", 1, "Error: At least 2 included stations are needed for Multi-Station Analysis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Open();
        msa->OnBiasRangeClicked(true);
        ASSERT_TRUE(msa->EditField(MsaField::BiasStep, c.step));
        // Unticks the rows after the first c.included ones. With 6 the loop does nothing, so the
        // first case is refused for its step alone.
        for (int r = c.included + 1; r <= 6; ++r)
            msa->m_stationGrid.SetTextMatrix(r, kMsaInclude, "0");
        msa->m_stationGrid.SetTextMatrix(1, kMsaCorrHl, "49.000");
        ui.ExpectMessage(c.message);
        EXPECT_FALSE(msa->OnCalculateMsa());
        EXPECT_EQ(Cell(1, kMsaCorrHl), "49.000");
        EXPECT_EQ(msa->m_strBiasZ, "");
        EXPECT_FALSE(std::filesystem::exists(doc.m_strMsaData));
    }
}

// Corrected values have two bounds: plain up to the MSA tolerance, orange up to the QC tolerance,
// red beyond. Uncorrected and short-collar values have the QC bound alone. A value on a bound
// belongs to the milder side: against HL 50, 50.2 is plain, 50.25 and 49.7 are orange and 50.31 is
// red.
TEST_F(MultiStationAnalysisTest, QcColoursAtAndPastEachBound) {
    WriteMsaRawStations(doc, MsaTestAttitudes(2), kMsaNoBias);
    Open();
    // The references are set straight into the fields, past EditField, so that no dependent field
    // is recomputed. In doubles 50.2 - 50 comes out slightly above 0.2, so the plain result
    // expected for 50.2 needs a comparison that allows for rounding.
    msa->m_strHlRef = "50";
    msa->m_strRefDip = "65";
    msa->m_strGtRef = "1.0";
    msa->m_strQcHlTol = "0.3", msa->m_strMsaHlTol = "0.2";
    msa->m_strQcDipTol = "0.5", msa->m_strMsaDipTol = "0.25";
    msa->m_strQcGtTol = "0.005";
    const unsigned plain = kGridReadOnlyColor;
    struct Case {
        int col;
        const char* value;
        unsigned back, text;
    } cases[] = {
        {kMsaCorrHl, "50.2", plain, kMsaBlackText},         {kMsaCorrHl, "50.25", kMsaQcOrange, kMsaBlackText},
        {kMsaCorrHl, "49.7", kMsaQcOrange, kMsaBlackText},  {kMsaCorrHl, "50.31", kMsaQcRed, kMsaWhiteText},
        {kMsaCorrDip, "64.75", plain, kMsaBlackText},       {kMsaCorrDip, "65.5", kMsaQcOrange, kMsaBlackText},
        {kMsaCorrDip, "64.4", kMsaQcRed, kMsaWhiteText},    {kMsaUncorHl, "50.3", plain, kMsaBlackText},
        {kMsaUncorHl, "49.6", kMsaQcRed, kMsaWhiteText},    {kMsaSccHl, "50.4", kMsaQcRed, kMsaWhiteText},
        {kMsaUncorDip, "65.6", kMsaQcRed, kMsaWhiteText},   {kMsaSccDip, "64.5", plain, kMsaBlackText},
        {kMsaGt, "1.005", plain, kMsaBlackText},            {kMsaCorrGt, "0.994", kMsaQcRed, kMsaWhiteText},
        {kMsaUncorAzi, "400", kMsaQcLightBlue, kMsaBlackText}, {kMsaSccAzi, "1", kMsaQcLightBlue, kMsaBlackText},
        {kMsaCorrAzi, "1", kMsaQcLightBlue, kMsaBlackText}, {kMsaCorrInc, "99", plain, kMsaBlackText},
    };
    GridModel& grid = msa->m_stationGrid;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.value);
        // Values of earlier cases stay in their columns. That does no harm, because each column is
        // judged by its own value and a repeated column is overwritten.
        grid.SetTextMatrix(2, c.col, c.value);
        msa->ColourQcCells();
        EXPECT_EQ(grid.CellBackColorAt(2, c.col), c.back);
        EXPECT_EQ(grid.CellAt(2, c.col)->foreColor, c.text);
    }
    // 60 is 10 away from the reference and would be red. Without HY the station is incomplete, and
    // its cell must return to the plain colour, even though an earlier case had coloured it.
    grid.SetTextMatrix(2, kMsaCorrHl, "60");
    grid.SetTextMatrix(2, kMsaHy, "");
    msa->ColourQcCells();
    EXPECT_EQ(grid.CellBackColorAt(2, kMsaCorrHl), plain) << "a station without all readings is not judged";
}

// The station running near horizontal magnetic east-west (88 / 85 degrees,
// |sin I sin A| = 0.9956, inside 15 degrees of the east-west line) shows its
// short-collar azimuth marked in yellow; the one at 60 / 100 degrees (31
// degrees off the line) in the azimuth columns' light blue.
TEST_F(MultiStationAnalysisTest, AnIllConditionedShortCollarAzimuthIsMarked) {
    WriteMsaRawStations(doc, {{60.0, 100.0, 30.0}, {88.0, 85.0, 30.0}}, kMsaNoBias);
    Open();
    // Both azimuths come out right, since the readings carry no error; the mark speaks of
    // sensitivity, not of a wrong result. The limit of 15 degrees is cos 15 = 0.9659: 0.9956 lies
    // above it, while sin 60 sin 100 = 0.8529 lies below.
    EXPECT_NEAR(CAtof(Cell(1, kMsaSccAzi)), 100.0, 0.01);
    EXPECT_NEAR(CAtof(Cell(2, kMsaSccAzi)), 85.0, 0.01);
    EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(1, kMsaSccAzi), kMsaQcLightBlue);
    EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(2, kMsaSccAzi), kShortCollarIllConditionedColor);
    EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(2, kMsaUncorAzi), kMsaQcLightBlue) << "only the corrected azimuth";
}

// Compares the TVD under each inclination source with the TVD that the raw inclination gives.
// Source 1 takes the SAG inclination where there is one and the raw inclination reaches the
// minimum; source 0 stays with the raw one.
TEST_F(MultiStationAnalysisTest, PositionsFollowTheChosenSourcesRowByRow) {
    WriteMsaRawStations(doc, MsaTestAttitudes(3), kMsaNoBias);
    Open();
    GridModel& grid = msa->m_stationGrid;
    EXPECT_EQ(Cell(1, kMsaCorrAzi), Cell(1, kMsaUncorAzi)) << "MSA azimuth's tie-on from the raw one";
    const std::string rawTvd = Cell(2, kMsaTvd);
    // Formatting the parsed value gives the same text back, which shows that the grid holds TVD
    // with three decimals.
    EXPECT_EQ(rawTvd, FormatFixed(CAtof(rawTvd), 3));
    struct Case {
        const char *uncorrected, *sag;
        int source;
        bool sameAsRaw;
    } cases[] = {{"30.00", "", 1, true},     // no SAG inclination: the raw one
                 {"2.00", "40.00", 1, true}, // below "Sag Corr - Min Inc"
                 {"30.00", "40.00", 1, false},
                 {"30.00", "40.00", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uncorrected) + " " + c.sag);
        grid.SetTextMatrix(2, kMsaUncorInc, c.uncorrected);
        // The baseline is worked out anew in each case because the raw inclination changes. The
        // SAG cell is emptied and source 0 chosen first, so nothing from the case before can enter
        // it.
        grid.SetTextMatrix(2, kMsaSagInc, "");
        msa->m_nInclinationSource = 0;
        msa->RecalculatePositions();
        const std::string raw = Cell(2, kMsaTvd);
        grid.SetTextMatrix(2, kMsaSagInc, c.sag);
        msa->m_nInclinationSource = c.source;
        msa->RecalculatePositions();
        EXPECT_EQ(Cell(2, kMsaTvd) == raw, c.sameAsRaw);
    }
}

// The uncorrected list holds all three stations, the corrected one just those ticked, so
// corrected[1] is grid row 3 while uncorrected[1] is row 2.
TEST_F(MultiStationAnalysisTest, StationListsLeaveExcludedStationsOutOfTheCorrectedWellpath) {
    WriteMsaRawStations(doc, MsaTestAttitudes(3), kMsaNoBias);
    Open();
    GridModel& grid = msa->m_stationGrid;
    // Adding one degree sets the MSA azimuths apart from the raw ones; otherwise the checks could
    // not tell which column a list had read.
    for (int r = 1; r <= 3; ++r)
        grid.SetTextMatrix(r, kMsaCorrAzi, FormatFixed(CAtof(Cell(r, kMsaUncorAzi)) + 1.0, 3));
    grid.SetTextMatrix(2, kMsaInclude, "0");
    grid.SetTextMatrix(3, kMsaInclude, "-1");
    msa->m_nAzimuthSource = 2; // "Raw" still takes the MSA azimuths
    std::vector<SurveyStation> uncorrected, corrected;
    msa->BuildStationLists(uncorrected, corrected);
    ASSERT_EQ(uncorrected.size(), 3u);
    ASSERT_EQ(corrected.size(), 2u);
    EXPECT_DOUBLE_EQ(corrected[1][kStationAzimuth], CAtof(Cell(3, kMsaCorrAzi)));
    EXPECT_DOUBLE_EQ(uncorrected[1][kStationAzimuth], CAtof(Cell(2, kMsaUncorAzi)));
    EXPECT_DOUBLE_EQ(corrected[0][kStationTvd], 1000.0) << "the tie-on position of the grid";
    // The corrected course runs from the first station straight to the third.
    SurveyStation expected = corrected[1];
    // Recomputes the third station's position directly from the first. A path led through the
    // excluded second station would give another north value, and its last course would be 30 long
    // instead of 60.
    CSurveys().NextSurveyStation(corrected[0], &expected, 0.0, 0.0, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(corrected[1][kStationNorth], expected[kStationNorth]);
    EXPECT_DOUBLE_EQ(corrected[1][kStationCourseLength], 60.0);

    doc.m_nLengthUnit = 3;
    std::vector<SurveyStation> metric, unused;
    msa->BuildStationLists(metric, unused);
    // The depths keep their numbers and are now read as metres, so just the reference length of
    // the dogleg changes: from 100 to 30, a factor of 0.3.
    EXPECT_NEAR(metric[2][kStationDoglegSeverity], uncorrected[2][kStationDoglegSeverity] * 0.3, 1e-9)
        << "degrees per 30 m";
}

// A well read through the string's field at three stations, the three left
// out as an engineer does: the corrected wellpath is minimum curvature
// through the stations kept, worked here by hand from the tool's true
// attitudes (the biases are nil, so the corrected azimuths are the true
// ones). Each course after a station left out runs from the last one kept;
// taken from the empty corrected azimuth of the station left out, it started
// from azimuth 0, 150 ft of horizontal position and doglegs near 60 deg/100
// ft away from the hand's.
TEST_F(MultiStationAnalysisTest, PositionsRunThroughTheStationsKeptWhateverIsLeftOut) {
    WriteMsaInterferenceWell(doc);
    Open();
    const std::vector<MsaAttitude> attitudes = MsaInterferenceAttitudes();
    // Guards the premise: if the raw azimuth at station 4 were near the truth, leaving stations
    // out would prove little.
    ASSERT_GT(std::fabs(CAtof(Cell(4, kMsaUncorAzi)) - attitudes[3].azimuth), 1.0) << "the interference shows";
    std::vector<int> keep;
    // k counts from 0 like the attitudes, while the interfered rows and the grid rows count from
    // 1. keep stores the zero-based index.
    for (int k = 0; k < kMsaInterferenceStations; ++k) {
        const bool interfered = std::find(std::begin(kMsaInterferedRows), std::end(kMsaInterferedRows), k + 1) !=
                                std::end(kMsaInterferedRows);
        if (interfered)
            msa->m_stationGrid.SetTextMatrix(k + 1, kMsaInclude, "0");
        else
            keep.push_back(k);
    }
    ui.ExpectMessage("Warning: HL Y equal to zero");
    ASSERT_TRUE(msa->OnCalculateSurveys());
    const std::vector<MsaHandStation> hand = MsaHandMinimumCurvature(attitudes, keep);
    // hand runs parallel to keep, not to the grid: with rows 1, 2 and 6 kept, hand[2] would belong
    // to row 6. Index 0 is the tie-on, which has no course leading to it.
    for (size_t j = 1; j < keep.size(); ++j) {
        const int row = keep[j] + 1;
        SCOPED_TRACE(row);
        EXPECT_NEAR(CAtof(Cell(row, kMsaTvd)), hand[j].tvd, 0.002);
        EXPECT_NEAR(CAtof(Cell(row, kMsaNorth)), hand[j].north, 0.002);
        EXPECT_NEAR(CAtof(Cell(row, kMsaEast)), hand[j].east, 0.002);
        EXPECT_NEAR(CAtof(Cell(row, 31)), hand[j].dls, 0.002) << "dogleg severity";
        EXPECT_NEAR(CAtof(Cell(row, 34)), hand[j].md - hand[j - 1].md, 1e-9) << "course length";
    }
    for (int row : kMsaInterferedRows)
        for (int c = kMsaTvd; c <= kMsaLastColumn; ++c)
            EXPECT_EQ(Cell(row, c), "") << "no position for a station left out, row " << row;
}

// The station grid takes the page's magnetometer headings with their unit,
// and marks readings that make no earth field in it: the nT readings of the
// 50 uT field read as the mV tools' 100 uT make 5,000,000 uT.
TEST_F(MultiStationAnalysisTest, MagnetometerColumnsNameTheirUnitAndMarkReadingsOutOfItsRange) {
    WriteMsaRawStations(doc, MsaTestAttitudes(3), kMsaNoBias);
    Open();
    EXPECT_EQ(Cell(0, kMsaHx), "HX (nT)");
    EXPECT_EQ(Cell(0, kMsaHz), "HZ (nT)");
    for (int c = kMsaHx; c <= kMsaHz; ++c)
        EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(2, c), kGridReadOnlyColor);
    // The readings on the page stay as they are; just their unit changes. The window is opened
    // again so that its grid is filled and coloured under the new unit.
    doc.m_nMagUnit = 1;
    Open();
    for (int c = kMsaHx; c <= kMsaHz; ++c)
        EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(2, c), kMagnetometerRangeColor);
    EXPECT_EQ(msa->m_stationGrid.CellBackColorAt(2, kMsaGx), kGridReadOnlyColor) << "accelerometers unmarked";
}

// Before any calculation the stations have no MSA azimuth: the corrected
// path of the plan and section charts and the workbook takes the raw
// azimuths (as the grid's positions do), not azimuth 0.
TEST_F(MultiStationAnalysisTest, StationListsBeforeAnyCalculationTakeTheRawAzimuths) {
    WriteMsaRawStations(doc, MsaTestAttitudes(3), kMsaNoBias);
    Open();
    ASSERT_EQ(Cell(3, kMsaCorrAzi), "");
    std::vector<SurveyStation> uncorrected, corrected;
    msa->BuildStationLists(uncorrected, corrected);
    ASSERT_EQ(corrected.size(), 3u);
    EXPECT_DOUBLE_EQ(corrected[2][kStationAzimuth], CAtof(Cell(3, kMsaUncorAzi)));
    // Both lists now use the same azimuths and stations, so their positions agree as doubles. The
    // grid check below needs a tolerance because it reads a rounded text.
    EXPECT_DOUBLE_EQ(corrected[2][kStationNorth], uncorrected[2][kStationNorth]);
    EXPECT_NEAR(corrected[2][kStationNorth], CAtof(Cell(3, kMsaNorth)), 0.001) << "as the grid shows it";
}

// The difference is a - b brought into half a turn: 355 - 5 = 350 becomes -10, while exactly 180
// keeps its plus sign. Near vertical, where azimuth means little, a large difference counts as
// none: at inclination 0.5 a difference of 5 gives 0 but one of 2 stays 2.
TEST(DeltaAzimuth, SignedDifferenceOfTwoAzimuths) {
    struct Case {
        double a, b, inclination, expected;
    } cases[] = {{355, 5, 10, -10}, {5, 355, 10, 10}, {190, 10, 5, 180},
                 {10, 5, 0, 0},     {10, 5, 0.5, 0},  {10, 8, 0.5, 2}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DeltaAzimuth(c.a, c.b, c.inclination), c.expected) << c.a << " " << c.b;
}

// The second argument of ExpectSaveFileName picks the format: 1 writes tabbed text, 2 a workbook.
TEST_F(MultiStationAnalysisTest, ExportWritesTheWholeStationGrid) {
    WriteMsaRawStations(doc, MsaTestAttitudes(2), kMsaNoBias);
    Open();
    // A text placed in a numeric column, to show below how the workbook treats it.
    msa->m_stationGrid.SetTextMatrix(1, kMsaHstf, "abc");

    ui.ExpectSaveFileName(scratch.File("stations.txt"), 1);
    msa->OnExport();
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitTextLines(ReadWholeFile(scratch.File("stations.txt")), lines, 100));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "MSA Results");
    EXPECT_EQ(lines[1], std::string(84, '-'));
    for (size_t k = 2; k < 5; ++k) {
        EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), '\t'), 2 * kMsaColumns) << k;
        EXPECT_EQ(lines[k].substr(lines[k].size() - 2), "\t\t");
    }
    EXPECT_EQ(lines[3].substr(0, 3), "1\t\t") << "row numbers as texts";

    ui.ExpectSaveFileName(scratch.File("stations.xlsx"), 2);
    msa->OnExport();
    // The whole list is compared, so this also shows that the text export before it opened nothing
    // on the desktop.
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{scratch.File("stations.xlsx")});
    SheetCells sheet;
    ASSERT_TRUE(ReadWorkbookSheetCells(sheet, scratch.File("stations.xlsx")));
    EXPECT_EQ(sheet.cells[0][kMsaMd].kind, SheetCellKind::Text);
    EXPECT_EQ(sheet.cells[1][0].kind, SheetCellKind::Number);
    EXPECT_EQ(sheet.cells[1][0].text, "1");
    EXPECT_EQ(sheet.cells[1][kMsaHstf].kind, SheetCellKind::Number);
    EXPECT_EQ(sheet.cells[1][kMsaHstf].text, "0") << "a text in a data row is 0";

    // The folder does not exist, so the file cannot be created; the export must report that.
    ui.ExpectSaveFileName("/nonexistent-folder/stations.txt", 1);
    ui.ExpectMessage("Error: Could not save output");
    msa->OnExport();
}

#include "input/SurveyComputations.h"
#include "tests/engines/surveys/ToolFrame.h"
#include "tests/input/SurveysPageTestSupport.h"
#include "tests/support/Fixtures.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextSplit.h"
#include "engines/surveys/SurveyCorrections.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace {

double SurveyCompTestNumber(const std::string& text) { return CAtof(text); }

class SurveyComputationsTest : public SurveysPageTest {};

// A quarter circle: 1000 ft from vertical to horizontal, due north.
struct SurveyMethodCase {
    int method;
    double tvd, north;
};

TEST_F(SurveyComputationsTest, TieOnAndOneStationComputeEveryColumnByTheChosenMethod) {
    const double r = 2000.0 / 3.141592654;
    for (const SurveyMethodCase& c : {SurveyMethodCase{1, r, r}, SurveyMethodCase{2, 0.0, 1000.0},
                                      SurveyMethodCase{3, 707.11, 707.11}, SurveyMethodCase{4, r, r}}) {
        SCOPED_TRACE(c.method);
        ProjectDocument fresh;
        SurveysPageRules freshRules(fresh);
        fresh.m_nSurveyMethod = c.method;
        GridModel& g = fresh.m_surveysPage.m_surveyGrid;
        const auto type = [&](int row, int col, const char* text) {
            g.Select(row, col);
            g.SetTextMatrix(row, col, text);
            freshRules.OnGridAfterEdit(row, col);
        };
        type(1, 1, "0"), type(1, 2, "0"), type(1, 3, "0");
        type(2, 1, "1000"), type(2, 2, "90"), type(2, 3, "0");
        EXPECT_NEAR(SurveyCompTestNumber(g.TextMatrix(2, 4)), c.tvd, 0.01);
        EXPECT_NEAR(SurveyCompTestNumber(g.TextMatrix(2, 5)), c.north, 0.01);
        EXPECT_EQ(g.TextMatrix(2, 6), "0.00");
        EXPECT_NEAR(SurveyCompTestNumber(g.TextMatrix(2, 7)), c.north, 0.01); // section azimuth 0: VS = north
        EXPECT_EQ(g.TextMatrix(2, 8), "0.00");                                // leaving vertical: tool face = azimuth
        EXPECT_EQ(g.TextMatrix(2, 9), "9.0000");                              // 90 deg over 1000 ft
        EXPECT_EQ(g.TextMatrix(2, 10), "9.0000");
        EXPECT_EQ(g.TextMatrix(2, 11), "0.0000");
        EXPECT_EQ(g.TextMatrix(2, 12), "1000.00");
        EXPECT_EQ(g.TextMatrix(3, 1), "") << "a blank entry row follows";
    }
}

TEST_F(SurveyComputationsTest, StraightHoldSectionAndTurnRatesPer30MetresInMetres) {
    page.m_nDoglegLength = 30;
    TypeStations({{"1000", "10", "45"}, {"1100", "10", "45"}, {"1130", "10", "48"}});
    Type(1, 4, "500"); // tie-on TVD
    // Hold: TVD grows by 100 cos 10, no dogleg, no build, no turn, tool face 0.
    EXPECT_NEAR(SurveyCompTestNumber(Cell(2, 4)), 500.0 + 100.0 * std::cos(10.0 * 3.141592654 / 180.0), 0.005);
    EXPECT_EQ(RowTexts(2, 8, 12), (std::vector<std::string>{"0.00", "0.0000", "0.0000", "0.0000", "100.00"}));
    // 3 degrees of turn over 30 m is 3 deg/30.
    EXPECT_EQ(Cell(3, 11), "3.0000");
    EXPECT_EQ(Cell(3, 10), "0.0000");
}

TEST_F(SurveyComputationsTest, VerticalSectionIsMeasuredFromTheOriginEvenAtZeroNorth) {
    TypeStations({{"0", "0", "0"}, {"1000", "90", "90"}});
    // East 636.62 at section azimuth 30 from origin (0, 100): (N - 0) cos 30 + (E - 100) sin 30.
    EXPECT_EQ(rules.OnFieldChange(SurveyPageField::VsOriginEW, "100"), "100");
    EXPECT_EQ(rules.OnFieldChange(SurveyPageField::VsAzimuth, "30"), "30");
    const double north = SurveyCompTestNumber(Cell(2, 5));
    const double east = SurveyCompTestNumber(Cell(2, 6));
    EXPECT_NEAR(SurveyCompTestNumber(Cell(2, 7)), north * std::cos(3.141592654 / 6) + (east - 100.0) * 0.5, 0.01);
    EXPECT_EQ(page.m_actualSurveys[2][7], Cell(2, 7)) << "the stored listing has the new section too";
}

TEST_F(SurveyComputationsTest, AGapEmptiesTheComputedCellsOfEveryRowBelowIt) {
    std::vector<SurveyStationText> stations;
    for (int i = 0; i < 10; ++i) stations.push_back({FormatInt(1000 + 100 * i), FormatInt(2 * i), "30"});
    TypeStations(stations);
    ASSERT_EQ(grid.Rows(), 12); // 10 stations and the entry row
    Type(5, 2, "");             // a gap at row 5
    for (int row = 2; row <= 4; ++row) EXPECT_FALSE(Cell(row, 4).empty()) << row;
    for (int row = 5; row <= 10; ++row) {
        SCOPED_TRACE(row);
        for (int col = 4; col <= 12; ++col) EXPECT_EQ(Cell(row, col), "") << col;
    }
    // Recomputing the whole grid, or from a row below the gap, does not bring positions back.
    SurveyComputations computations(doc);
    computations.RecalculateAllRows();
    grid.Select(8, 1);
    computations.RecalculateFromCurrentRow();
    for (int row = 5; row <= 10; ++row) EXPECT_EQ(Cell(row, 4), "") << row;
    // Closing the gap computes them again.
    Type(5, 2, "8");
    for (int row = 5; row <= 10; ++row) EXPECT_FALSE(Cell(row, 4).empty()) << row;
}

TEST_F(SurveyComputationsTest, ANegativeTieOnPositionStaysAndCarriesDown) {
    TypeStations({{"100", "0", "0"}, {"200", "0", "0"}});
    Type(1, 4, "-50");
    Type(1, 5, "-12.5");
    EXPECT_EQ(Cell(1, 4), "-50.00");
    EXPECT_EQ(Cell(1, 5), "-12.50");
    EXPECT_EQ(Cell(2, 4), "50.00");
    EXPECT_EQ(Cell(2, 5), "-12.50");
}

TEST_F(SurveyComputationsTest, TotalAzimuthCorrectionFollowsTheNorthReference) {
    rules.OnFieldChange(SurveyPageField::Declination, "3.5");
    rules.OnFieldChange(SurveyPageField::GridConvergence, "1.2");
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "2.300");
    rules.OnNorthRefChange(1); // "True"
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "3.500");
    rules.OnNorthRefChange(0); // back to "Grid"
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "2.300");
    rules.OnNorthRefChange(-1); // nothing chosen: left as it was
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "2.300");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

// QC of a raw row: each field or gravity total exactly on its limit stays grey,
// 0.0001 past it turns red with white text.
struct SurveyQcCase {
    int col;
    double limit;
    bool outside;
};

TEST_F(SurveyComputationsTest, RawQcColoursAtAndJustPastEveryTolerance) {
    rules.OnListingChange(kRawSurveysListing);
    rules.OnFieldChange(SurveyPageField::TotalFieldRef, "50");
    rules.OnFieldChange(SurveyPageField::DipRef, "72");
    // Tolerances: field 0.3, gravity 0.005 around 1.0, dip 0.5.
    const std::vector<SurveyQcCase> cases{
        {12, 50.3, false}, {12, 50.3001, true}, {12, 49.7, false}, {12, 49.6999, true},
        {14, 50.3, false}, {14, 50.3001, true}, {13, 72.5, false}, {13, 72.5001, true},
        {16, 71.5, false}, {16, 71.4999, true}, {15, 1.005, false}, {15, 1.0051, true},
        {15, 0.995, false}, {15, 0.9949, true}};
    for (int c = 2; c <= 7; ++c) grid.SetTextMatrix(1, c, "0.1");
    SurveyComputations computations(doc);
    for (const SurveyQcCase& qc : cases) {
        SCOPED_TRACE(testing::Message() << "column " << qc.col << " value " << qc.limit);
        grid.SetTextMatrix(1, qc.col, FormatFixed(qc.limit, 4));
        EXPECT_EQ(computations.ApplyQcLimitsToAllRows(), grid.Rows() - 1);
        EXPECT_EQ(grid.CellBackColorAt(1, qc.col), qc.outside ? kSurveyQcFailBackColor : kGridReadOnlyColor);
        EXPECT_EQ(grid.CellAt(1, qc.col)->foreColor, qc.outside ? kSurveyQcFailTextColor : kGridDefaultColor);
        grid.SetTextMatrix(1, qc.col, "");
    }
    // A row with a missing sensor reading is never flagged.
    grid.SetTextMatrix(1, 7, "");
    grid.SetTextMatrix(1, 14, "99");
    computations.ApplyQcLimitsToAllRows();
    EXPECT_EQ(grid.CellBackColorAt(1, 14), kGridReadOnlyColor);
    // The SAG and short-collar columns are light blue; the SAG inclination takes the SAG precision.
    doc.m_nSagPrecision = 2;
    grid.SetTextMatrix(1, 10, "12.34567");
    computations.ApplyQcLimitsToAllRows();
    EXPECT_EQ(Cell(1, 10), "12.35");
    EXPECT_EQ(grid.CellBackColorAt(1, 10), kSurveyCorrectionColor);
    EXPECT_EQ(grid.CellBackColorAt(1, 11), kSurveyCorrectionColor);
}

TEST_F(SurveyComputationsTest, AToleranceThatIsNoNumberPassesNothing) {
    // A total field of 50.0 uT read against its reference of 50: within any
    // tolerance a number gives (0.3 uT), and within none that is no number.
    // An infinite tolerance used to pass every survey and a NaN one too
    // (every comparison with NaN is false, so no survey was "outside").
    rules.OnListingChange(kRawSurveysListing);
    rules.OnFieldChange(SurveyPageField::TotalFieldRef, "50");
    for (int c = 2; c <= 7; ++c) grid.SetTextMatrix(1, c, "0.1");
    grid.SetTextMatrix(1, 12, "50.0000");
    const struct {
        double tolerance;
        bool outside;
    } cases[] = {{0.3, false},
                 {std::numeric_limits<double>::infinity(), true},
                 {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance);
        doc.m_dQcHlTol = c.tolerance;
        SurveyComputations(doc).ApplyQcLimitsToAllRows();
        EXPECT_EQ(grid.CellBackColorAt(1, 12), c.outside ? kSurveyQcFailBackColor : kGridReadOnlyColor);
    }
}

TEST_F(SurveyComputationsTest, QcLeavesTheActualListingAlone) {
    grid.SetTextMatrix(1, 12, "999");
    const unsigned int before = grid.CellBackColorAt(1, 12);
    EXPECT_EQ(SurveyComputations(doc).ApplyQcLimitsToAllRows(), 1);
    EXPECT_EQ(grid.CellBackColorAt(1, 12), before);
}

TEST_F(SurveyComputationsTest, HiddenListingsFollowTheVerticalSection) {
    // A plan at 3 positions, stored while the actual surveys are shown.
    page.m_wellPlan = SurveyTable(5, SurveyTableRow(40));
    page.m_wellPlan[1][5] = "0.00", page.m_wellPlan[1][6] = "0.00";
    page.m_wellPlan[2][5] = "100.00", page.m_wellPlan[2][6] = "0.00";
    page.m_wellPlan[3][5] = "0.00", page.m_wellPlan[3][6] = "250.00";
    // Row 4 is the blank entry row: it gets no section.
    rules.OnFieldChange(SurveyPageField::VsOriginEW, "100");
    rules.OnFieldChange(SurveyPageField::VsAzimuth, "90");
    EXPECT_EQ(page.m_wellPlan[1][7], "-100.000");
    EXPECT_EQ(page.m_wellPlan[2][7], "-100.000");
    EXPECT_EQ(page.m_wellPlan[3][7], "150.000");
    EXPECT_EQ(page.m_wellPlan[4][7], "");
    // The raw listing's block starts at column 20.
    EXPECT_EQ(page.m_rawSurveys[1][23], "-100.000");
}

// ISCWSA test well #1 (metres): 268 stations pasted into the actual surveys.
TEST_F(SurveyComputationsTest, PastedIscwsaWellOneMatchesThePublishedTvdAtEveryStation) {
    doc.m_nLengthUnit = 3;
    page.m_nDoglegLength = 30;
    const std::string csv = ReadWholeFile(FixturePath("surveys/iscwsa1_survey.csv"));
    ASSERT_FALSE(csv.empty());
    std::istringstream lines(csv);
    std::string line, clip;
    std::vector<double> publishedTvd;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'm') continue;
        std::vector<std::string> fields;
        std::string field;
        std::istringstream cells(line);
        while (std::getline(cells, field, ',')) fields.push_back(field);
        ASSERT_EQ(fields.size(), 4u) << line;
        clip += (clip.empty() ? "" : "\n") + fields[0] + "\t" + fields[1] + "\t" + fields[2];
        publishedTvd.push_back(CAtof(fields[3]));
    }
    ASSERT_EQ(publishedTvd.size(), 268u);
    ui.SetClipboardText(clip);
    grid.Select(1, 1);
    rules.OnGridKeyPress(kSurveyKeyPaste);
    ASSERT_EQ(grid.Rows(), 270); // headings, 268 stations and a blank entry row
    for (int row = 1; row <= 268; ++row)
        EXPECT_NEAR(SurveyCompTestNumber(Cell(row, 4)), publishedTvd[static_cast<size_t>(row - 1)], 0.01) << row;
    EXPECT_EQ(Cell(268, 1), "8000.00");
    EXPECT_NEAR(SurveyCompTestNumber(Cell(268, 4)), 3521.06, 0.01);
    EXPECT_EQ(grid.CellBackColorAt(268, 4), kGridReadOnlyColor);
    EXPECT_EQ(page.m_actualSurveys.size(), 270u);
    EXPECT_EQ(page.m_actualSurveys[268][4], Cell(268, 4));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

} // namespace

namespace {

// Two raw stations of six sensor readings each (g and microtesla / 100).
class RawSurveysTest : public SurveysPageTest {
protected:
    void SetUp() override {
        rules.OnListingChange(kRawSurveysListing);
        TypeRaw(1, {"1000", "0.05", "0.02", "0.998", "0.20", "-0.10", "0.45"});
        // The tie-on at 1,000 ft keeps its position 0: said when the second
        // station is first worked out.
        ui.ExpectMessage(kRawTieOnAt1000Warning);
        TypeRaw(2, {"1100", "0.30", "0.40", "0.866", "0.22", "-0.05", "0.43"});
    }
    static constexpr const char* kRawTieOnAt1000Warning =
        "Warning: The raw surveys' tie-on (line 1, MD 1000.00) has no position: the stations below it are "
        "positioned from TVD 0.00, NS 0.00 and EW 0.00 there. Type the tie-on's TVD, NS and EW on line 1 unless the "
        "listing is meant to start from 0.";
    void TypeRaw(int row, const std::vector<std::string>& texts) {
        for (int c = 1; c <= 7; ++c) Type(row, c, texts[static_cast<size_t>(c - 1)]);
    }
    static double AzimuthChange(const std::string& before, const std::string& after) {
        double change = CAtof(after) - CAtof(before);
        if (change < -180.0) change += 360.0;
        if (change > 180.0) change -= 360.0;
        return change;
    }
};

TEST_F(RawSurveysTest, CompleteReadingsGiveInclinationAzimuthTotalsAndAWellpath) {
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        for (int c : {8, 9, 14, 15, 16, 17}) EXPECT_FALSE(Cell(row, c).empty()) << c;
        EXPECT_NEAR(CAtof(Cell(row, 15)), 1.0, 0.01) << "total gravity";
    }
    EXPECT_FALSE(Cell(2, 20).empty()) << "the second station has a position";
    EXPECT_EQ(Cell(3, 1), "") << "a blank entry row follows";
    Type(2, 4, ""); // a missing reading empties the row's results and its position
    EXPECT_EQ(Cell(2, 8), "");
    EXPECT_EQ(Cell(2, 20), "");
}

TEST_F(RawSurveysTest, GridToTrueNorthMovesEveryRawAzimuthByTheConvergence) {
    const std::vector<std::string> uncorrected{Cell(1, 9), Cell(2, 9)};
    rules.OnFieldChange(SurveyPageField::Declination, "3.5");
    rules.OnFieldChange(SurveyPageField::GridConvergence, "1.2");
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "2.300");
    const std::vector<std::string> gridNorth{Cell(1, 9), Cell(2, 9)};
    const std::string gridEast = Cell(2, 22);
    rules.OnNorthRefChange(1);
    EXPECT_EQ(page.m_strTotalAzimuthCorrection, "3.500");
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        const size_t i = static_cast<size_t>(row - 1);
        EXPECT_NEAR(AzimuthChange(uncorrected[i], gridNorth[i]), 2.3, 0.011);
        EXPECT_NEAR(AzimuthChange(gridNorth[i], Cell(row, 9)), 1.2, 0.011);
        EXPECT_GE(CAtof(Cell(row, 9)), 0.0);
        EXPECT_LE(CAtof(Cell(row, 9)), 360.0);
    }
    EXPECT_NE(Cell(2, 22), gridEast) << "the wellpath follows the new azimuths";
}

TEST_F(RawSurveysTest, SensorSettingsAndQcLimitsFromTheMenusReachTheRawListing) {
    const std::string gravity = Cell(2, 15);
    doc.m_nAccelUnit = 2; // the same readings are now milli-g
    rules.AfterSensorSettingsChange();
    EXPECT_NEAR(CAtof(Cell(2, 15)), CAtof(gravity) / 1000.0, 0.0001);
    EXPECT_EQ(page.m_rawSurveys[2][15], Cell(2, 15));
    doc.m_nAccelUnit = 1;
    rules.AfterSensorSettingsChange();
    EXPECT_EQ(Cell(2, 15), gravity);
    // Tightening the gravity tolerance below the reading's deviation turns it red.
    doc.m_dQcRefGravity = CAtof(gravity) + 0.01;
    rules.AfterQcSettingsChange();
    EXPECT_EQ(grid.CellBackColorAt(2, 15), kSurveyQcFailBackColor);
    doc.m_dQcGtTol = 0.02;
    rules.AfterQcSettingsChange();
    EXPECT_EQ(grid.CellBackColorAt(2, 15), kGridReadOnlyColor);
}

TEST_F(RawSurveysTest, ShortCollarCorrectionNeedsBothReferences) {
    rules.OnFieldChange(SurveyPageField::TotalFieldRef, "50");
    for (int c : {11, 12, 13, 19}) EXPECT_EQ(Cell(2, c), "") << "no dip reference yet: " << c;
    rules.OnFieldChange(SurveyPageField::DipRef, "65");
    for (int c : {11, 12, 13, 19}) EXPECT_FALSE(Cell(2, c).empty()) << c;
    const std::string corrected = Cell(2, 11);
    rules.OnFieldChange(SurveyPageField::DipRef, "0.00");
    rules.OnFieldChange(SurveyPageField::TotalFieldRef, "55");
    EXPECT_EQ(Cell(2, 11), corrected) << "without a dip reference the corrected columns are left alone";
}

// A station typed near horizontal magnetic east-west (inclination 88,
// azimuth 85: |sin I sin A| = 0.9956, inside 15 degrees of the east-west line)
// keeps its short-collar azimuth but shows it marked in yellow; a station at
// 60 / 100 (0.8529, 31 degrees off the line) shows the usual light blue.
// Readings from the tool-frame model (ToolFrame.h), 50 uT, dip 65.
TEST_F(RawSurveysTest, NearHorizontalEastWestShortCollarAzimuthIsMarked) {
    // A declination of 30 (grid north, no convergence) turns the magnetic
    // azimuths 100 and 85 into 130 and 115 on the page; the mark is judged on
    // the magnetic azimuth.
    rules.OnFieldChange(SurveyPageField::Declination, "30");
    const auto typeStation = [this](int row, const char* md, double inclination, double azimuth) {
        const SensorReadings r = SensorReadingsOf({inclination, azimuth, 30.0, 65.0, 50.0});
        TypeRaw(row, {md, FormatFixed(r.g[0], 6), FormatFixed(r.g[1], 6), FormatFixed(r.g[2], 6),
                      FormatFixed(r.h[0], 6), FormatFixed(r.h[1], 6), FormatFixed(r.h[2], 6)});
    };
    typeStation(1, "1000", 60.0, 100.0);
    typeStation(2, "1100", 88.0, 85.0);
    rules.OnFieldChange(SurveyPageField::TotalFieldRef, "50");
    rules.OnFieldChange(SurveyPageField::DipRef, "65");
    EXPECT_NEAR(CAtof(Cell(1, 11)), 130.0, 0.02);
    EXPECT_NEAR(CAtof(Cell(2, 11)), 115.0, 0.02) << "the azimuth is still shown";
    EXPECT_EQ(grid.CellBackColorAt(1, 11), kSurveyCorrectionColor);
    EXPECT_EQ(grid.CellBackColorAt(2, 11), kShortCollarIllConditionedColor);
}

} // namespace

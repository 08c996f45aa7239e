/*
 * Checks the multi-station magnetic analysis of CSurveys on synthetic stations whose answer is
 * known beforehand. The helpers turn an attitude into gravity and field vectors, distort the field
 * by a chosen bias and scale, and write the result into a grid in the units, signs and axis order
 * of one tool family. The search or the correction then runs on that grid, and the tests compare
 * the reported terms and the survey cells with the attitudes they started from. Further tests
 * cover candidate counts, the least squares text, ties, weighting, refused runs and the wellpath
 * columns. Stations start at grid row 1.
 */
#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/ToolFrame.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The highest column used is 34, the last of the nine wellpath results that start at column 26.
constexpr int kMsaColumns = 35;
constexpr double kFieldMicrotesla = 50.0, kDipDegrees = 65.0;

// A station of a tool in a known attitude inside a known earth field (north,
// east, down frame): its accelerometers read the downward unit vector and its
// magnetometers the field (nT) on the tool's x, y and z axes, scaled by
// 1 / (1 - scale) and offset by `bias`, so that (b - bias)(1 - scale) is the field.
struct Attitude {
    double inclination, azimuth, toolFace; // degrees
};

struct ToolVectors {
    double g[3], b[3];
};

// The field has no east component, so azimuths here are magnetic and any azimuth correction is
// added afterwards. A scale of exactly 1 would divide by zero. For example, 20000 nT along x with
// scale 0.01 and bias -120 reads 20000 / 0.99 - 120 = 20082.02.
ToolVectors TrueVectors(const Attitude& a, const double bias[3], const double scale[3]) {
    const ToolFrame tool(a.inclination, a.azimuth, a.toolFace);
    const double dip = kDipDegrees * M_PI / 180.0;
    const double field[3] = {1000.0 * kFieldMicrotesla * std::cos(dip), 0.0,
                             1000.0 * kFieldMicrotesla * std::sin(dip)};
    const double down[3] = {0.0, 0.0, 1.0};
    ToolVectors v;
    const double* axes[3] = {tool.x, tool.y, tool.z};
    for (int k = 0; k < 3; ++k) {
        v.g[k] = ToolFrame::Along(axes[k], down);
        v.b[k] = ToolFrame::Along(axes[k], field) / (1.0 - scale[k]) + bias[k];
    }
    return v;
}

// The defaults write the vectors unchanged, in nT and g, so tests that use ToolSetup{} must pass
// magnetics code 3, accelerometer code 1 and Z sign 1 to the engine.
struct ToolSetup {
    int magUnit = 3, accelUnit = 1, zAxisSign = 1;
};

// Writes the station's six readings (columns 3 to 8) as the tool family of
// `setup` reports them.
void WriteReadings(GridModel& grid, int row, const ToolVectors& v, const ToolSetup& setup) {
    // The sign applies to the axial accelerometer alone; the axial magnetometer reading never
    // takes it.
    const double n = setup.accelUnit == 2 ? 1000.0 : 1.0, s = setup.zAxisSign;
    double acc[3] = {v.g[0] * n, v.g[1] * n, s * v.g[2] * n};
    double mag[3] = {v.b[0], v.b[1], v.b[2]};
    switch (setup.magUnit) {
    case 2:
        mag[0] /= 1000.0, mag[1] /= 1000.0, mag[2] /= 1000.0;
        break;
    case 3:
        break;
    case 4:
        mag[0] = -mag[0], mag[1] = -mag[1];
        break;
    // This family lists the axial sensor first, so columns 3 to 5 hold z, x, y and columns 6 to 8
    // the field in the same order. Both triples must be permuted alike, or gravity and field would
    // describe different tools.
    case 5:
        acc[0] = s * v.g[2] * n, acc[1] = v.g[0] * n, acc[2] = v.g[1] * n;
        mag[0] = v.b[2] / 1e5, mag[1] = v.b[0] / 1e5, mag[2] = v.b[1] / 1e5;
        break;
    case 6:
        mag[0] = -mag[0] / 1e5, mag[1] = mag[1] / 1e5, mag[2] = mag[2] / 1e5;
        break;
    // Codes 1 and 9 both land here, which lets the search test check that an unknown code is read
    // like code 1.
    default:
        mag[0] = -mag[0] / 1e5, mag[1] = -mag[1] / 1e5, mag[2] = mag[2] / 1e5;
        break;
    }
    // Twelve decimals keep rounding harmless even for the families divided by 1e5, where the last
    // digit is worth only 1e-7 nT.
    for (int k = 0; k < 3; ++k) {
        grid.SetTextMatrix(row, 3 + k, FormatFixed(acc[k], 12));
        grid.SetTextMatrix(row, 6 + k, FormatFixed(mag[k], 12));
    }
}

// Twenty stations of several inclinations and tool faces.
std::vector<Attitude> TwentyAttitudes() {
    std::vector<Attitude> out;
    // Runs on across both loops, so each station gets its own azimuth, from 20 to 20 + 17 * 19 =
    // 343 degrees. The inclinations start at 10 because a vertical station takes its tool face
    // from the magnetometers instead.
    int k = 0;
    for (double inc : {10.0, 30.0, 50.0, 70.0, 90.0})
        for (double tf : {0.0, 90.0, 200.0, 300.0})
            out.push_back({inc, 20.0 + 17.0 * k++, tf});
    return out;
}

const double kNoBias[3] = {0.0, 0.0, 0.0};

// Leaving out `scale` passes zeros, which makes the divisor 1 and leaves bias as the only
// distortion. Depths go into column 2 and column 1 is left empty, which counts as included.
void FillStations(GridModel& grid, const std::vector<Attitude>& stations, const ToolSetup& setup,
                  const double bias[3], const double scale[3] = kNoBias) {
    grid.SetRows(static_cast<int>(stations.size()) + 1);
    for (size_t i = 0; i < stations.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetTextMatrix(row, 2, FormatFixed(1000.0 + 30.0 * row, 2));
        WriteReadings(grid, row, TrueVectors(stations[i], bias, scale), setup);
    }
}

// The reference field is in microtesla, about (21.13, 0, 45.32), while TrueVectors works in nT and
// the bias terms are in nT too.
const double kEarth[3] = {kFieldMicrotesla * std::cos(kDipDegrees * M_PI / 180.0), 0.0,
                          kFieldMicrotesla * std::sin(kDipDegrees * M_PI / 180.0)};
const MsaSearchRange kBiasDefaults{-1000.0, 1000.0, 5.0};
const MsaSearchRange kScaleDefaults{-0.05, 0.05, 0.0001};

// The corrected survey cells a station of known attitude must show.
void ExpectSurveyCells(const GridModel& grid, int row, const Attitude& a, double azimuthCorrection) {
    EXPECT_EQ(grid.TextMatrix(row, 19), FormatFixed(a.inclination, 2));
    EXPECT_EQ(grid.TextMatrix(row, 20), FormatFixed(std::fmod(a.azimuth + azimuthCorrection, 360.0), 3));
    EXPECT_EQ(grid.TextMatrix(row, 21), FormatFixed(a.toolFace, 3));
    EXPECT_EQ(grid.TextMatrix(row, 22), FormatFixed(kFieldMicrotesla, 3));
    EXPECT_EQ(grid.TextMatrix(row, 23), FormatFixed(kDipDegrees, 3));
    EXPECT_EQ(grid.TextMatrix(row, 24), "1.0000");
}

} // namespace

// The 0.1 to 0.3 range needs a rounding tolerance: in doubles (0.3 - 0.1) / 0.1 comes out just
// below 2, and plain truncation would lose the stop value. Unusable ranges count as 0. So does the
// one of 2,000,000,001 candidates, although that number fits in an int, while 1,000,000 are still
// accepted.
TEST(CSurveysMsa, CandidateCountsIncludeAStopAWholeNumberOfStepsAway) {
    struct Case {
        MsaSearchRange range;
        int count;
    } cases[] = {{kBiasDefaults, 401},           {kScaleDefaults, 1001},           {{0.1, 0.3, 0.1}, 3},
                 {{50, 100, 5}, 11},             {{7, 7, 1}, 1},                   {{0, 1, 0}, 0},
                 {{0, 1, -1}, 0},                {{1, 0, 0.1}, 0},                 {{NAN, 1, 0.1}, 0},
                 {{0, INFINITY, 1}, 0},          {{-1e9, 1e9, 1}, 0},              {{0, 999999, 1}, 1000000}};
    for (const Case& c : cases)
        EXPECT_EQ(MsaCandidateCount(c.range), c.count)
            << c.range.start << " to " << c.range.stop << " step " << c.range.step;
}

TEST(CSurveysMsa, SearchFindsTheAxialBiasForEveryToolFamily) {
    const ToolSetup setups[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, -1}, {4, 1, 1}, {5, 2, -1}, {6, 1, 1}, {9, 1, 1}};
    const double biasZ[3] = {0.0, 0.0, 200.0};
    const std::vector<Attitude> stations = TwentyAttitudes();
    for (const ToolSetup& setup : setups) {
        // A bias of 200 lies on the scan, 240 steps of 5 above -1000, so the search can hit it
        // exactly. It is added in nT before unit conversion, so the same 200 is expected for every
        // code.
        for (const double* bias : {kNoBias, biasZ}) {
            SCOPED_TRACE("code " + std::to_string(setup.magUnit) + ", bias Z " + std::to_string(bias[2]));
            GridModel grid(2, kMsaColumns);
            FillStations(grid, stations, setup, bias);
            // Filled with 7 so that an output the run fails to write cannot pass for an expected
            // zero.
            double outputs[6] = {7, 7, 7, 7, 7, 7};
            CSurveys surveys;
            MsaSearchResult r = surveys.RunMultiStationAnalysis(grid, kEarth, kBiasDefaults, kScaleDefaults, 1,
                                                                outputs, 8, 2.5, setup.magUnit, setup.accelUnit,
                                                                setup.zAxisSign);
            ASSERT_EQ(r.error, "");
            const double expected[6] = {0, 0, bias[2], 0, 0, 0};
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(outputs[i], expected[i], 1e-9) << "output " << i;
            // The run also rewrites the survey cells from the corrected readings, with the 2.5
            // degree azimuth correction added.
            for (size_t i = 0; i < stations.size(); ++i)
                ExpectSurveyCells(grid, static_cast<int>(i) + 1, stations[i], 2.5);
        }
    }
}

TEST(CSurveysMsa, AxialReadingComesFromTheColumnNamed) {
    const double biasZ[3] = {0.0, 0.0, 200.0};
    GridModel grid(2, kMsaColumns);
    FillStations(grid, TwentyAttitudes(), ToolSetup{}, biasZ);
    // The reading must be copied before column 8 is overwritten. With text there instead of a
    // number, the 200 can only be found if the search reads column 18, as its argument says.
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.SetTextMatrix(row, 18, grid.TextMatrix(row, 8));
        grid.SetTextMatrix(row, 8, "garbage");
    }
    double outputs[6] = {};
    CSurveys surveys;
    surveys.RunMultiStationAnalysis(grid, kEarth, kBiasDefaults, kScaleDefaults, 0, outputs, 18, 0.0, 3, 1, 1);
    EXPECT_EQ(outputs[2], 200.0);
}

TEST(CSurveysMsa, LeastSquaresFileOfTheDefaultRanges) {
    GridModel grid(2, kMsaColumns);
    FillStations(grid, TwentyAttitudes(), ToolSetup{}, kNoBias);
    double outputs[6] = {};
    CSurveys surveys;
    MsaSearchResult r =
        surveys.RunMultiStationAnalysis(grid, kEarth, kBiasDefaults, kScaleDefaults, 1, outputs, 8, 0.0, 3, 1, 1);
    // The table is as long as the longer scan: 401 bias candidates against 1001 scale candidates.
    ASSERT_EQ(r.table.size(), 1001u);
    const std::string text = LsqDataFileText(r.table);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[0], "BIAS\tSCALE FACTOR\tLSQ BX\tLSQ BY\tLSQ BZ\tLSQ SX\tLSQ SY\tLSQ SZ");
    // Twenty-seven characters cover the first two fields with their tabs, 15 for the bias and 12
    // for the scale.
    EXPECT_EQ(lines[1].substr(0, 27), "-1000.00000000\t-0.05000000\t");
    EXPECT_EQ(lines[401].substr(0, 14), "1000.00000000\t");
    for (size_t i = 402; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].substr(0, 1), "\t") << "line " << i + 1;
        ASSERT_EQ(lines[i].find("\t\t\t\t"), lines[i].find('\t', 1)) << "line " << i + 1;
    }
    for (size_t i = 1; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].back(), '\t') << "line " << i + 1;
    EXPECT_EQ(lines[1001].substr(0, 12), "\t0.05000000\t");
}

TEST(CSurveysMsa, EqualObjectivesKeepTheEarlierCandidate) {
    // No field anywhere: candidates -5 and +5 misfit alike.
    GridModel grid(3, kMsaColumns);
    // Two rows are the fewest the search accepts. Only the axial accelerometer is filled in; the
    // magnetometer cells stay empty.
    for (int row = 1; row <= 2; ++row)
        grid.SetTextMatrix(row, 5, "1");
    double outputs[6] = {};
    const double noField[3] = {0.0, 0.0, 0.0};
    CSurveys surveys;
    MsaSearchResult r =
        surveys.RunMultiStationAnalysis(grid, noField, {-5, 5, 10}, {-0.05, 0.05, 0.1}, 0, outputs, 8, 0.0, 3, 1, 1);
    ASSERT_EQ(r.error, "");
    // Makes sure the two candidates really tie, since otherwise the -5 below would say nothing
    // about which one is kept.
    EXPECT_EQ(r.table[0].lsqBz, r.table[1].lsqBz);
    EXPECT_EQ(outputs[2], -5.0);
    EXPECT_EQ(outputs[0], -5.0);
    EXPECT_EQ(outputs[3], 0.05); // reported as minus the candidate scanned
}

TEST(CSurveysMsa, InclinationWeightingPeaksAt45AndIsNeverNegative) {
    // No earth field and a reading of 0: candidate c leaves a misfit of c^2 at
    // every station, weighted.
    struct Case {
        int weighting;
        std::vector<double> inclinations;
        // The single candidate 10 gives 100 per station, so two unweighted stations total 200.
        // Weighting raises the pair at 45 and 135 to 500 but leaves 0 and 90 at 200. Adding a
        // station at 90 lowers 500 to 300, so a station's weight depends on the whole set and not
        // just on its own inclination.
        double objective;
    } cases[] = {{1, {45, 135}, 500}, {0, {45, 135}, 200}, {1, {45, 135, 90}, 300}, {1, {0, 90}, 200}};
    for (const Case& c : cases) {
        GridModel grid(static_cast<int>(c.inclinations.size()) + 1, kMsaColumns);
        for (size_t i = 0; i < c.inclinations.size(); ++i) {
            const double inc = c.inclinations[i] * M_PI / 180.0;
            grid.SetTextMatrix(static_cast<int>(i) + 1, 3, FormatFixed(-std::sin(inc), 15));
            grid.SetTextMatrix(static_cast<int>(i) + 1, 5, FormatFixed(std::cos(inc), 15));
        }
        double outputs[6] = {};
        const double noField[3] = {0.0, 0.0, 0.0};
        CSurveys surveys;
        MsaSearchResult r = surveys.RunMultiStationAnalysis(grid, noField, {10, 10, 1}, {0, 0, 1}, c.weighting,
                                                            outputs, 8, 0.0, 3, 1, 1);
        ASSERT_EQ(r.table.size(), 1u);
        EXPECT_NEAR(r.table[0].lsqBz, c.objective, 1e-9) << "weighting " << c.weighting << ", "
                                                         << c.inclinations.size() << " stations";
    }
}

TEST(CSurveysMsa, RefusedRunsChangeNothing) {
    struct Case {
        MsaSearchRange bias, scale;
        int included;
        const char* error;
    } cases[] = {
        {{-1000, 1000, 0}, kScaleDefaults, 20, "Error: Invalid bias or scale factor search range"},
        {kBiasDefaults, {0.05, -0.05, 0.0001}, 20, "Error: Invalid bias or scale factor search range"},
        {{-1e9, 1e9, 1}, kScaleDefaults, 20, "Error: Invalid bias or scale factor search range"},
        {kBiasDefaults, {NAN, 0.05, 0.0001}, 20, "Error: Invalid bias or scale factor search range"},
        {kBiasDefaults, kScaleDefaults, 1, "Error: At least 2 included stations are needed for Multi-Station Analysis"},
        {kBiasDefaults, kScaleDefaults, 0, "Error: At least 2 included stations are needed for Multi-Station Analysis"},
    };
    // The range cases include all twenty stations, so only the range can cause the refusal. An
    // empty column 1 means included and "0" excluded. The 7s and the "kept" cells reveal any write
    // made before the checks finish.
    for (const Case& c : cases) {
        GridModel grid(2, kMsaColumns);
        FillStations(grid, TwentyAttitudes(), ToolSetup{}, kNoBias);
        for (int row = 1; row < grid.Rows(); ++row) {
            grid.SetTextMatrix(row, 1, row <= c.included ? "" : "0");
            grid.SetTextMatrix(row, 19, "kept");
        }
        double outputs[6] = {7, 7, 7, 7, 7, 7};
        CSurveys surveys;
        MsaSearchResult r =
            surveys.RunMultiStationAnalysis(grid, kEarth, c.bias, c.scale, 1, outputs, 8, 0.0, 3, 1, 1);
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.table.empty());
        for (double v : outputs)
            EXPECT_EQ(v, 7.0);
        for (int row = 1; row < grid.Rows(); ++row)
            ASSERT_EQ(grid.TextMatrix(row, 19), "kept");
    }
}

TEST(CSurveysMsa, StationWithoutReadingsCountsAndWritesNoNan) {
    GridModel grid(2, kMsaColumns);
    FillStations(grid, TwentyAttitudes(), ToolSetup{}, kNoBias);
    // The added row has an empty column 1 and so takes part, yet its zero vectors have no
    // direction or length to derive angles from.
    grid.SetRows(grid.Rows() + 1); // the empty entry row
    double outputs[6] = {};
    CSurveys surveys;
    MsaSearchResult r =
        surveys.RunMultiStationAnalysis(grid, kEarth, {-50, 50, 5}, {-0.01, 0.01, 0.001}, 1, outputs, 8, 0.0, 3, 1, 1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(LsqDataFileText(r.table).find("nan"), std::string::npos);
    for (int col = 19; col <= 24; ++col)
        EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, col).find("nan"), std::string::npos);
}

TEST(CSurveysMsa, CorrectionWithZeroTermsGivesTheStationsOwnSurveys) {
    const ToolSetup setups[] = {{1, 1, 1}, {2, 2, -1}, {3, 1, 1}, {4, 1, 1}, {5, 1, -1}, {6, 2, 1}};
    const std::vector<Attitude> stations = TwentyAttitudes();
    for (const ToolSetup& setup : setups) {
        SCOPED_TRACE("code " + std::to_string(setup.magUnit));
        GridModel grid(2, kMsaColumns);
        FillStations(grid, stations, setup, kNoBias);
        grid.SetTextMatrix(3, 1, "0");
        grid.SetTextMatrix(3, 19, "kept");
        grid.SetTextMatrix(4, 1, "1");
        CSurveys surveys;
        // The last three arguments are Z sign, magnetics code, accelerometer code, whereas
        // RunMultiStationAnalysis takes magnetics, accelerometer, Z sign. All are plain integers
        // here, so a mix-up would compile.
        surveys.ApplyMsaCorrection(grid, 0, 0, 0, 0, 0, 0, 350.0, setup.zAxisSign, setup.magUnit, setup.accelUnit);
        // Index 2 is grid row 3, the excluded station, whose cells must stay as they were. Row 4
        // holds an explicit "1", which counts as included just like an empty cell.
        for (size_t i = 0; i < stations.size(); ++i)
            if (i != 2)
                ExpectSurveyCells(grid, static_cast<int>(i) + 1, stations[i], 350.0);
        EXPECT_EQ(grid.TextMatrix(3, 19), "kept");
        EXPECT_EQ(grid.TextMatrix(3, 20), "");
    }
}

// With no gravity across the tool there is no high side to measure from. The expected angles
// follow atan2(-by, bx) brought into 0 to 360: for 100 and 100 that is -45, shown as 315. One
// station is enough here, unlike for the search.
TEST(CSurveysMsa, VerticalStationTakesTheMagneticToolFace) {
    struct Case {
        const char *bx, *by;
        const char* toolFace;
    } cases[] = {{"100", "100", "315.000"}, {"100", "-100", "45.000"}, {"0", "100", "270.000"}, {"0", "0", "0.000"}};
    for (const Case& c : cases) {
        GridModel grid(2, kMsaColumns);
        grid.SetTextMatrix(1, 5, "1");
        grid.SetTextMatrix(1, 6, c.bx);
        grid.SetTextMatrix(1, 7, c.by);
        grid.SetTextMatrix(1, 8, "500");
        CSurveys surveys;
        surveys.ApplyMsaCorrection(grid, 0, 0, 0, 0, 0, 0, 0.0, 1, 3, 1);
        EXPECT_EQ(grid.TextMatrix(1, 19), "0.00");
        EXPECT_EQ(grid.TextMatrix(1, 21), c.toolFace) << c.bx << ", " << c.by;
    }
}

TEST(CSurveysMsa, CorrectionRemovesTheBiasAndScaleItIsGiven) {
    const std::vector<Attitude> stations = TwentyAttitudes();
    // All six terms differ, so swapping axes would show. Bias must come off before scaling:
    // (20082.02 + 120) * 0.99 gives back 20000, while scaling first gives about 20001.2.
    const double bias[3] = {-120.0, 80.0, 300.0}, scale[3] = {0.01, -0.02, 0.005};
    GridModel grid(2, kMsaColumns);
    FillStations(grid, stations, ToolSetup{}, bias, scale);
    CSurveys surveys;
    surveys.ApplyMsaCorrection(grid, -120.0, 80.0, 300.0, 0.01, -0.02, 0.005, 0.0, 1, 3, 1);
    for (size_t i = 0; i < stations.size(); ++i)
        ExpectSurveyCells(grid, static_cast<int>(i) + 1, stations[i], 0.0);
}

TEST(CSurveysMsa, WellpathRowMatchesTheSurveyGridsRow) {
    // The azimuths pass from 47.5 through 359 to 2, so the comparison includes intervals that
    // cross north.
    const double stations[][3] = {{1000, 0, 0}, {1100, 3.5, 40}, {1200, 8.25, 47.5}, {1300, 12, 359}, {1400, 11, 2}};
    const int count = 5;
    GridModel msa(count + 1, kMsaColumns), survey(count + 1, 13);
    for (int i = 0; i < count; ++i) {
        msa.SetTextMatrix(i + 1, 2, FormatShortest(stations[i][0]));
        msa.SetTextMatrix(i + 1, 19, FormatShortest(stations[i][1]));
        msa.SetTextMatrix(i + 1, 20, FormatShortest(stations[i][2]));
        for (int k = 0; k < 3; ++k)
            survey.SetTextMatrix(i + 1, 1 + k, FormatShortest(stations[i][k]));
    }
    msa.SetTextMatrix(2, 19, ""); // an empty inclination reads 0 in both
    survey.SetTextMatrix(2, 2, "");
    // Row 1 is the tie-on: its position is given, not calculated, which is why the calls below
    // begin at row 2.
    for (int col = 0; col < 3; ++col) {
        msa.SetTextMatrix(1, 26 + col, "100");
        survey.SetTextMatrix(1, 4 + col, "100");
    }
    const double vsAzimuth = 30.0, origin = 5.0;
    const int perLength = 100, computeFlag = 1, listing = kActualSurveysListing;
    CSurveys surveys;
    for (int method = 1; method <= 5; ++method) {
        for (int row = 2; row <= count; ++row) {
            // The trailing 20 and 19 are the azimuth and inclination columns, in that order, the
            // reverse of their order in the grid.
            surveys.CalcMsaWellpathRow(&vsAzimuth, &origin, &origin, &perLength, msa, &method, &row, 20, 19);
            surveys.CalcWellpathRow(&vsAzimuth, &origin, &origin, &perLength, survey, &method, &row, &listing,
                                    &computeFlag, 0);
            // Columns 26 to 34 of one grid must equal columns 4 to 12 of the other as text, to the
            // last decimal.
            for (int k = 0; k < 9; ++k)
                ASSERT_EQ(msa.TextMatrix(row, 26 + k), survey.TextMatrix(row, 4 + k))
                    << "method " << method << ", row " << row << ", column " << 26 + k;
        }
    }
    // Method 5 is none of the four: the position is zero.
    EXPECT_EQ(msa.TextMatrix(count, 26), "0.00000000");
    EXPECT_EQ(msa.TextMatrix(count, 27), "0.00000000");
    EXPECT_EQ(msa.TextMatrix(count, 28), "0.00000000");
}

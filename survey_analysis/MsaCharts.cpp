/*
 * Builds the multi-station analysis charts in two stages. Each chart function copies station grid
 * values as text into the data rows of an MsaChart and describes its series by column numbers.
 * BuildMsaChartSettings then reads those texts back as numbers, works out the ranges through
 * MsaChartRanges and returns drawable settings. The stages share one layout: row 0 holds headings,
 * points start in row 1, and drawn series k comes from series record k + 1, so record 0 is not
 * drawn. Empty cells become missing points.
 */
#include "survey_analysis/MsaCharts.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "charts/ChartBuilding.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartColour.h"
#include "survey_analysis/MultiStationAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Column numbers in the series records index these cells directly; the highest one written below
// is 9, by the tolerance lines.
constexpr int kMsaChartCells = 50;

// Colours as (red, green, blue), stored opaque with red in the low byte.
constexpr ChartColour MsaRgb(unsigned red, unsigned green, unsigned blue) {
    // MsaRgb(138, 43, 226) gives 0xFFE22B8A: alpha FF, then blue E2, green 2B and red 8A.
    return 0xFF000000u | (blue << 16) | (green << 8) | red;
}
constexpr ChartColour kMsaBlack = MsaRgb(0, 0, 0);
constexpr ChartColour kMsaGreen = MsaRgb(0, 255, 0);
constexpr ChartColour kMsaBlue = MsaRgb(0, 0, 255);
constexpr ChartColour kMsaRed = MsaRgb(255, 0, 0);
constexpr ChartColour kMsaMagenta = MsaRgb(255, 0, 255);
constexpr ChartColour kMsaBlueViolet = MsaRgb(138, 43, 226);

// A fresh record with `rows` data rows of 50 empty texts.
MsaChart MsaNewChart(const std::string& title, const std::string& xTitle, const std::string& yTitle,
                     bool yInverted, size_t rows) {
    MsaChart chart;
    ChartFormat& f = chart.format;
    f.m_bAutoScale = 0;
    f.m_strTitle = title;
    f.m_strXAxisTitle = xTitle;
    f.m_strYAxisTitle = yTitle;
    f.m_bYFlags[ChartAxisFlag::kInverted] = yInverted ? 1 : 0;
    f.m_bXFlags[ChartAxisFlag::kInverted] = 0;
    // The count includes heading row 0, so n points need n + 1 rows. Cells left empty are read
    // back as missing points, not as zeros.
    f.m_dataRows.assign(rows, std::vector<std::string>(kMsaChartCells));
    return chart;
}

// Series record k (series k - 1 is drawn from it).
void MsaSetSeries(ChartFormat& f, int k, int pointCount, int xColumn, int yColumn, int lineStyle, ChartColour colour,
                  int flag2 = 0) {
    auto& words = f.m_series[static_cast<size_t>(k)];
    // Clearing first leaves every word not set below at 0, among them the style code that
    // BuildMsaChartSettings reads.
    words = {};
    words[ChartSeriesWord::kPointCount] = pointCount;
    words[ChartSeriesWord::kXColumn] = xColumn;
    words[ChartSeriesWord::kYColumn] = yColumn;
    words[ChartSeriesWord::kVisible] = 1;
    words[ChartSeriesWord::kFlag1] = 1;
    words[ChartSeriesWord::kLineStyle] = lineStyle;
    words[ChartSeriesWord::kFlag2] = flag2;
    f.m_crSeriesColour[static_cast<size_t>(k)] = {colour, colour};
}

std::string& MsaCell(ChartFormat& f, size_t row, int col) {
    // There is no bounds check here, so each chart must ask MsaNewChart for enough rows before it
    // writes a cell.
    return f.m_dataRows[row][static_cast<size_t>(col)];
}

// A closed square of half side t, five corners from (t, t), in cells x and x + 1.
void MsaToleranceSquare(ChartFormat& f, int x, double t) {
    // The first corner is repeated as the fifth so that the line closes. The corners fill rows 1
    // to 5, so the record needs at least six rows.
    const double corners[5][2] = {{t, t}, {t, -t}, {-t, -t}, {-t, t}, {t, t}};
    for (size_t i = 0; i < 5; ++i) {
        MsaCell(f, i + 1, x) = FormatFixed(corners[i][0], 4);
        MsaCell(f, i + 1, x + 1) = FormatFixed(corners[i][1], 4);
    }
}

double MsaNumber(const GridModel& grid, int row, int col) {
    return CAtof(grid.TextMatrix(row, col));
}

} // namespace

std::string MsaLengthLabel(int lengthUnit) {
    // Any unit other than 2 or 3 is labelled as feet.
    return lengthUnit == 2 ? "(USft)" : lengthUnit == 3 ? "(m)" : "(ft)";
}

// Plots up to three station columns along X against measured depth on an inverted Y axis. A column
// of -1 stays empty. Cells 0 to 3 hold the depth and the three curves, cells 4 to 9 the reference
// and tolerance lines with their own depths.
MsaChart MsaComparisonChart(const MultiStationAnalysis& msa, const std::string& title, const std::string& xTitle,
                            const std::string& depthText, int firstColumn, int secondColumn, int thirdColumn,
                            double reference, double uncorrectedTolerance, double msaTolerance, bool toleranceLines) {
    const GridModel& grid = msa.m_stationGrid;
    const int rows = grid.Rows();
    const int stations = rows - 1;
    // At least three rows, because the tolerance lines write rows 1 and 2 even when the grid has
    // no stations.
    MsaChart chart = MsaNewChart(title, xTitle, depthText + MsaLengthLabel(msa.Document().m_nLengthUnit), true,
                                 static_cast<size_t>(std::max(rows, 3)));
    ChartFormat& f = chart.format;
    const int columns[3] = {firstColumn, secondColumn, thirdColumn};
    // Every station, whatever its Include cell.
    for (int r = 0; r < rows; ++r) {
        // The loop starts at the grid's heading row, so its texts land in row 0, where the builder
        // looks for the series names.
        MsaCell(f, static_cast<size_t>(r), 0) = grid.TextMatrix(r, kMsaMd);
        for (int k = 0; k < 3; ++k)
            if (columns[k] >= 0)
                MsaCell(f, static_cast<size_t>(r), k + 1) = grid.TextMatrix(r, columns[k]);
    }
    const ChartColour colours[3] = {kMsaBlack, kMsaGreen, kMsaBlue};
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        MsaSetSeries(f, k + 1, stations, k + 1, 0, 9, colours[k]);
        // Only the first `count` records are drawn when there are no tolerance lines, so unused
        // columns must come last.
        count += columns[k] >= 0 ? 1 : 0;
    }
    f.m_nSeriesCount = count;
    if (toleranceLines) {
        // Three curves plus five lines. A curve whose column is -1 keeps its record here, but its
        // empty X cells make its points missing.
        f.m_nSeriesCount = 8;
        double shallow = 0.0, deep = 0.0;
        for (int r = 1; r < rows; ++r) {
            const double md = MsaNumber(grid, r, kMsaMd);
            // The first station seeds both ends; starting from 0 would pin the shallow end at 0.
            // Scanning every station means the grid need not be in depth order.
            shallow = r == 1 ? md : std::min(shallow, md);
            deep = r == 1 ? md : std::max(deep, md);
        }
        // Cell 7 holds the two depths shared by all five lines, which is why the line cells below
        // run 4, 5, 6, 8, 9.
        MsaCell(f, 1, 7) = FormatFixed(shallow, 2);
        MsaCell(f, 2, 7) = FormatFixed(deep, 2);
        struct Line {
            int cell;
            const char* name;
            double value;
            ChartColour colour;
            int style;
        } lines[5] = {{4, firstColumn == kMsaUncorHl ? "Reference HL" : firstColumn == kMsaUncorDip ? "Reference Dip" : "",
                       reference, kMsaBlueViolet, 9},
                      {5, "-ve Tol (Uncorr)", reference - uncorrectedTolerance, kMsaMagenta, 22},
                      {6, "+ve Tol (Uncorr)", reference + uncorrectedTolerance, kMsaMagenta, 22},
                      {8, "-ve Tol (MSA)", reference - msaTolerance, kMsaRed, 21},
                      {9, "+ve Tol (MSA)", reference + msaTolerance, kMsaRed, 21}};
        // Each line is two points with the same X value, one at the shallowest and one at the
        // deepest station. A reference of 50 with an uncorrected tolerance of 0.6 draws lines at
        // 49.4 and 50.6. They take records 4 to 8, straight after the curves.
        for (int k = 0; k < 5; ++k) {
            const Line& line = lines[k];
            MsaSetSeries(f, k + 4, 2, line.cell, 7, line.style, line.colour);
            MsaCell(f, 0, line.cell) = line.name;
            MsaCell(f, 1, line.cell) = FormatFixed(line.value, 4);
            MsaCell(f, 2, line.cell) = FormatFixed(line.value, 4);
        }
    }
    return chart;
}

MsaChart MsaAzimuthComparisonChart(const MultiStationAnalysis& msa) {
    // The three zeros are not used, as no tolerance lines are asked for; the chart has just its
    // three curves.
    return MsaComparisonChart(msa, "MSA Azimuth Comparison", "Azimuth (deg)", "Measured Depth ", kMsaUncorAzi,
                              kMsaSccAzi, kMsaCorrAzi, 0.0, 0.0, 0.0, false);
}

MsaChart MsaHlComparisonChart(const MultiStationAnalysis& msa) {
    return MsaComparisonChart(msa, "B Total Comparison", "BTotal (uT)", "Measured Depth ", kMsaUncorHl, kMsaSccHl,
                              kMsaCorrHl, CAtof(msa.m_strHlRef), CAtof(msa.m_strQcHlTol), CAtof(msa.m_strMsaHlTol),
                              true);
}

MsaChart MsaDipComparisonChart(const MultiStationAnalysis& msa) {
    return MsaComparisonChart(msa, "Dip Comparison", "Dip (deg)", "Measured Depth ", kMsaUncorDip, kMsaSccDip,
                              kMsaCorrDip, CAtof(msa.m_strRefDip), CAtof(msa.m_strQcDipTol),
                              CAtof(msa.m_strMsaDipTol), true);
}

MsaChart MsaGtChart(const MultiStationAnalysis& msa) {
    // One tolerance serves both the uncorrected and the MSA pair, so those two pairs of lines fall
    // on the same values.
    const double tolerance = CAtof(msa.m_strQcGtTol);
    return MsaComparisonChart(msa, "GT Plot", "GTotal (g)", "Measured Depth ", kMsaGt, -1, -1, CAtof(msa.m_strGtRef),
                              tolerance, tolerance, true);
}

// Plots each included station as its horizontal and vertical field minus the reference field, so
// the reference is the origin and the tolerance squares are centred on it. Raw and corrected
// points of one station share a row.
MsaChart MsaScatterChart(const MultiStationAnalysis& msa) {
    const GridModel& grid = msa.m_stationGrid;
    const int magUnit = msa.Document().m_nMagUnit;
    // The factor that brings grid readings to the nT of the axes: a reading of 50 in unit 2
    // becomes 50000.
    const double d = magUnit == 2 ? 1000.0 : magUnit == 3 || magUnit == 4 ? 1.0 : 100000.0;
    // The flip for unit 4 leaves the raw total alone, since it is squared there, but it matters
    // below where a signed bias is subtracted from X and Y.
    const double xySign = magUnit == 4 ? -1.0 : 1.0;
    const double hlX = CAtof(msa.m_strHlX), hlY = CAtof(msa.m_strHlY);
    const double bhRef = 1000.0 * std::sqrt(hlX * hlX + hlY * hlY);
    const double bvRef = 1000.0 * std::fabs(CAtof(msa.m_strHlZ));
    const double bias[3] = {CAtof(msa.m_strBiasX), CAtof(msa.m_strBiasY), CAtof(msa.m_strBiasZ)};
    const double scale[3] = {CAtof(msa.m_strScaleX), CAtof(msa.m_strScaleY), CAtof(msa.m_strScaleZ)};
    const double toRad = std::numbers::pi / 180.0;

    // Six rows at least, so the tolerance squares fit however few stations there are.
    MsaChart chart = MsaNewChart("BH BV Scatter Plot", "BH (nT)", "BV (nT)", false,
                                 static_cast<size_t>(std::max(grid.Rows(), 6)));
    ChartFormat& f = chart.format;
    // Advances only for included stations, so the points are packed without gaps and row - 1 is
    // their number.
    size_t row = 1;
    for (int r = 1; r < grid.Rows(); ++r) {
        // Only the exact text "0" leaves a station out; a blank cell counts as included.
        if (grid.TextMatrix(r, kMsaInclude) == "0")
            continue;
        double h[3] = {xySign * MsaNumber(grid, r, kMsaHx), xySign * MsaNumber(grid, r, kMsaHy),
                       MsaNumber(grid, r, kMsaHz)};
        const double total = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
        // The total field is split by the dip: a total of 50 at a dip of 30 degrees gives 25
        // vertical and about 43.3 horizontal.
        const double vertical = total * std::sin(MsaNumber(grid, r, kMsaUncorDip) * toRad);
        // Rounding can leave a tiny negative difference near a vertical field; the floor of 0
        // keeps the square root from giving NaN.
        const double horizontal = std::sqrt(std::max(0.0, total * total - vertical * vertical));
        double c[3];
        // The unit factor comes first because the bias is subtracted in scaled units. A reading of
        // 20 in unit 2 with bias 100 and scale 0.01 gives (20000 - 100) x 0.99 = 19701.
        for (int k = 0; k < 3; ++k)
            c[k] = (h[k] * d - bias[k]) * (1.0 - scale[k]);
        const double totalC = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        const double verticalC = totalC * std::sin(MsaNumber(grid, r, kMsaCorrDip) * toRad);
        const double horizontalC = std::sqrt(std::max(0.0, totalC * totalC - verticalC * verticalC));
        // The raw components still need the unit factor here, while the corrected ones received it
        // before their bias was removed.
        MsaCell(f, row, 2) = FormatFixed(horizontal * d - bhRef, 5);
        // The reference is an absolute value, so the sign of the vertical field is dropped too;
        // upward and downward dips compare alike.
        MsaCell(f, row, 3) = FormatFixed(std::fabs(vertical * d) - bvRef, 5);
        MsaCell(f, row, 4) = FormatFixed(horizontalC - bhRef, 5);
        MsaCell(f, row, 5) = FormatFixed(std::fabs(verticalC) - bvRef, 5);
        chart.m_pointLabels.push_back("MD: " + grid.TextMatrix(r, kMsaMd));
        ++row;
    }
    const int included = static_cast<int>(row) - 1;
    // The tolerance texts are in thousands of the axis unit: 0.6 gives a square from -600 to 600
    // nT.
    MsaToleranceSquare(f, 0, 1000.0 * CAtof(msa.m_strQcHlTol));
    MsaToleranceSquare(f, 6, 1000.0 * CAtof(msa.m_strMsaHlTol));
    MsaCell(f, 0, 0) = "HL Tol (Uncorr Sur)";
    MsaCell(f, 0, 2) = "Raw Surveys";
    MsaCell(f, 0, 4) = "MSA Corrected";
    MsaCell(f, 0, 6) = "HL Tol (MSA Sur)";
    MsaSetSeries(f, 1, 5, 0, 1, 22, kMsaMagenta);
    // Raw and corrected must stay in records 2 and 3: the marker step of BuildMsaChartSettings
    // picks them by position.
    MsaSetSeries(f, 2, included, 2, 3, 2, kMsaGreen, 1);
    MsaSetSeries(f, 3, included, 4, 5, 9, kMsaBlue, 1);
    MsaSetSeries(f, 4, 5, 6, 7, 22, kMsaRed);
    f.m_nSeriesCount = 4;
    chart.m_bScatterMarkers = 1;
    chart.m_bShowPointLabels = msa.m_bShowScatterLabels;
    chart.m_bEqualUnits = 1;
    return chart;
}

// Draws both well paths from the station lists that the analysis builds, as east against north or
// as vertical section against TVD. The rows are sized from the uncorrected list, so the corrected
// list may be at most one station longer.
MsaChart MsaPlanSectionChart(MultiStationAnalysis& msa, bool plan) {
    std::vector<SurveyStation> uncorrected, corrected;
    msa.BuildStationLists(uncorrected, corrected);
    const std::string unit = MsaLengthLabel(msa.Document().m_nLengthUnit);
    // North is drawn upward in the plan view (a downward north would mirror
    // the well); depth grows downward in the section view.
    MsaChart chart = plan ? MsaNewChart("Corrected v Uncorrected Surveys - Plan View", "EW " + unit, "NS " + unit,
                                        false, uncorrected.size() + 2)
                          : MsaNewChart("Corrected v Uncorrected Surveys - Section View", "VS " + unit,
                                        "TVD " + unit, true, uncorrected.size() + 2);
    ChartFormat& f = chart.format;
    const int xSlot = plan ? kStationEast : kStationVerticalSection;
    const int ySlot = plan ? kStationNorth : kStationTvd;
    auto fill = [&f, xSlot, ySlot](const std::vector<SurveyStation>& stations, int x) {
        // Station i goes to row i + 1, leaving row 0 free for the headings written afterwards.
        for (size_t i = 0; i < stations.size(); ++i) {
            MsaCell(f, i + 1, x) = FormatFixed(stations[i][xSlot], 4);
            MsaCell(f, i + 1, x + 1) = FormatFixed(stations[i][ySlot], 4);
        }
    };
    fill(uncorrected, 0);
    fill(corrected, 2);
    MsaCell(f, 0, 0) = "Uncorrected Surveys";
    MsaCell(f, 0, 2) = "Corrected Surveys";
    // The point count is one more than the stations, so the last point reads the empty row below
    // them and is missing.
    MsaSetSeries(f, 1, static_cast<int>(uncorrected.size()) + 1, 0, 1, 9, kMsaRed);
    MsaSetSeries(f, 2, static_cast<int>(corrected.size()) + 1, 2, 3, 9, kMsaBlue);
    f.m_nSeriesCount = 2;
    chart.m_bEqualUnits = 1;
    return chart;
}

// Plots corrected minus uncorrected azimuth against the HSTF column, as markers without a joining
// line.
MsaChart MsaTfAziCorrectionChart(const MultiStationAnalysis& msa) {
    const GridModel& grid = msa.m_stationGrid;
    MsaChart chart = MsaNewChart("HSTF v Azimuth Correction", "HSTF (deg)", "Azimuth Correction (deg)", false,
                                 static_cast<size_t>(grid.Rows() + 10));
    ChartFormat& f = chart.format;
    MsaSetSeries(f, 0, grid.Rows() - 1, 0, 0, 9, kMsaBlue);
    MsaSetSeries(f, 1, grid.Rows() - 1, 1, 0, 9, kMsaBlue);
    size_t taken = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, kMsaInclude) == "0")
            continue;
        // Cell 0 is the Y value and cell 1 the X value, the reverse of the comparison charts'
        // neighbours-in-order layout. The heading row passes through here as well, which puts the
        // first station in row 1.
        MsaCell(f, taken, 0) = FormatFixed(MsaNumber(grid, r, kMsaCorrAzi) - MsaNumber(grid, r, kMsaUncorAzi), 6);
        MsaCell(f, taken, 1) = grid.TextMatrix(r, kMsaHstf);
        ++taken;
    }
    // The heading row counts too: the last point reads the empty row after
    // the stations and is missing.
    for (int k : {0, 1})
        f.m_series[static_cast<size_t>(k)][ChartSeriesWord::kPointCount] = static_cast<int>(taken);
    // The one drawn series comes from record 1, with HSTF along X and the correction along Y.
    f.m_nSeriesCount = 1;
    chart.m_bMarkersOnly = 1;
    return chart;
}

// Plots uncorrected minus corrected azimuth against depth, the opposite sign to
// MsaTfAziCorrectionChart. Stations switched off in the Include column are shown too.
MsaChart MsaDeltaAziChart(const MultiStationAnalysis& msa) {
    const GridModel& grid = msa.m_stationGrid;
    MsaChart chart = MsaNewChart("Delta Azimuth", "Delta Azimuth (deg)",
                                 "MD " + MsaLengthLabel(msa.Document().m_nLengthUnit), true,
                                 static_cast<size_t>(grid.Rows() + 10));
    ChartFormat& f = chart.format;
    MsaSetSeries(f, 0, grid.Rows() - 1, 0, 0, 9, kMsaBlue);
    MsaSetSeries(f, 1, grid.Rows() - 1, 1, 0, 9, kMsaBlue);
    MsaSetSeries(f, 2, grid.Rows() - 1, 2, 0, 9, kMsaGreen);
    // Plain differences, every station: a turn through north shows as such.
    for (int r = 0; r < grid.Rows(); ++r) {
        const size_t row = static_cast<size_t>(r);
        const double raw = MsaNumber(grid, r, kMsaUncorAzi);
        MsaCell(f, row, 0) = grid.TextMatrix(r, kMsaMd);
        // A raw 359.5 corrected to 0.5 is written as 359, not as -1.
        MsaCell(f, row, 1) = FormatFixed(raw - MsaNumber(grid, r, kMsaCorrAzi), 6);
        MsaCell(f, row, 2) = FormatFixed(raw - MsaNumber(grid, r, kMsaSccAzi), 6);
    }
    // Written after the loop, which has put number differences into these heading cells.
    MsaCell(f, 0, 1) = "MSA Delta Azi";
    MsaCell(f, 0, 2) = "SCC Delta Azi";
    f.m_nSeriesCount = 2;
    return chart;
}

// Widens the data extents by 5 percent on each side and rounds them outward to give the axis
// ranges, then hands both ranges to EqualiseChartScales with the height to width ratio of the
// drawing area.
MsaChartBuild MsaChartRanges(ChartDataExtents extents, bool yInverted, int width, int height) {
    MsaChartBuild build;
    // Without a single usable point both axes start from -100 to 100.
    const double xMin = extents.found ? extents.xMin : -100.0, xMax = extents.found ? extents.xMax : 100.0;
    const double yMin = extents.found ? extents.yMin : -100.0, yMax = extents.found ? extents.yMax : 100.0;
    const double xMargin = (xMax - xMin) * 0.05, yMargin = (yMax - yMin) * 0.05;
    // Rounding every end away from zero would pull a positive minimum (or a
    // negative maximum) into the data, and a field of 49.7 to 50.3 would
    // get the empty range 60 to 60.
    auto lower = [](double v) { return v < 0.0 ? RoundChartExtent(v) : std::floor(v / 10.0) * 10.0; };
    // The mirror image of `lower`: an upper end of -43 becomes -40, while a lower end of 43
    // becomes 40.
    auto upper = [](double v) { return v > 0.0 ? RoundChartExtent(v) : -std::floor(-v / 10.0) * 10.0; };
    build.x = {lower(xMin - xMargin), upper(xMax + xMargin)};
    // BuildMsaChartSettings negates the values of an inverted axis, so depths of 0 to 5000 arrive
    // as -5000 to 0. An end at exactly 0 gets no margin, which keeps the axis from running above
    // zero depth.
    build.y.min = yInverted && yMin == 0.0 ? 0.0 : lower(yMin - yMargin);
    build.y.max = yInverted && yMax == 0.0 ? 0.0 : upper(yMax + yMargin);
    const double xSpan = build.x.max - build.x.min;
    // Measured on the rounded ranges before they go to EqualiseChartScales; a zero X span gives 1
    // instead of a division by zero.
    build.dataAspect = xSpan > 0.0 ? (build.y.max - build.y.min) / xSpan : 1.0;
    build.ratio = EqualiseChartScales(build.x, build.y,
                                      width > 0 ? static_cast<double>(height) / static_cast<double>(width) : 0.0);
    return build;
}

// Converts a chart record into settings: signs first, then the series, then the ranges taken from
// those series, and last the markers and colours. The ranges need the finished series, so that
// order matters.
MsaChartBuild BuildMsaChartSettings(const MsaChart& chart, int width, int height) {
    const ChartFormat& f = chart.format;
    ChartSettings s;
    s.title = f.m_strTitle;
    s.xAxis.title = f.m_strXAxisTitle;
    s.yAxis.title = f.m_strYAxisTitle;
    s.xAxis.inverted = f.m_bXFlags[ChartAxisFlag::kInverted] == 1;
    s.yAxis.inverted = f.m_bYFlags[ChartAxisFlag::kInverted] == 1;
    // Values on an inverted axis are stored negated, and the ranges computed later follow the same
    // sign.
    const double xSign = s.xAxis.inverted ? -1.0 : 1.0, ySign = s.yAxis.inverted ? -1.0 : 1.0;
    // Record 0 is skipped, so at most kChartSeriesRecords - 1 series can be read without running
    // past the records.
    const int count = std::clamp(f.m_nSeriesCount, 0, kChartSeriesRecords - 1);
    const auto& rows = f.m_dataRows;
    auto value = [&rows](size_t row, int col, double sign) {
        // A row or column outside the data gives a missing value, so a point count larger than the
        // rows is harmless.
        if (row >= rows.size() || col < 0 || static_cast<size_t>(col) >= rows[row].size())
            return kChartMissingValue;
        const std::string& text = rows[row][static_cast<size_t>(col)];
        // Text that is not a number is also treated as missing; it would otherwise be plotted as a
        // value.
        return !text.empty() && IsSignedNumeric(text) == 1 ? CAtof(text) * sign : kChartMissingValue;
    };
    for (int k = 0; k < count; ++k) {
        const auto& words = f.m_series[static_cast<size_t>(k + 1)];
        ChartSeries series;
        const int xColumn = words[ChartSeriesWord::kXColumn], yColumn = words[ChartSeriesWord::kYColumn];
        // The name comes from the heading of the X column, so series that share a depth column
        // still get names of their own.
        if (!rows.empty() && xColumn >= 0 && static_cast<size_t>(xColumn) < rows[0].size())
            series.name = rows[0][static_cast<size_t>(xColumn)];
        for (int i = 0; i < std::max(0, words[ChartSeriesWord::kPointCount]); ++i) {
            series.x.push_back(value(static_cast<size_t>(i) + 1, xColumn, xSign));
            series.y.push_back(value(static_cast<size_t>(i) + 1, yColumn, ySign));
        }
        series.shown = words[ChartSeriesWord::kVisible] == 1;
        series.lineStyle = words[ChartSeriesWord::kLineStyle];
        // A markers-only chart overrides the style code of every series record.
        series.styleCode2 = chart.m_bMarkersOnly == 1 ? 3 : words[ChartSeriesWord::kStyleCode2];
        series.markersOnly = chart.m_bMarkersOnly == 1;
        series.colour = OpaqueChartColour(f.m_crSeriesColour[static_cast<size_t>(k + 1)][0]);
        s.series.push_back(std::move(series));
    }

    // Equal units on both axes with the ranges fixed, so they stay equal.
    // A comparison against depth keeps its own scales: at equal units a
    // tolerance band of 0.6 uT beside 600 ft of hole would be a hair line.
    MsaChartBuild build = MsaChartRanges(DataExtentsOfShownSeries(s), s.yAxis.inverted, width, height);
    // The computed ranges are stored in either case, but only equal-unit charts switch automatic
    // ranging off.
    s.xAxis.autoRange = chart.m_bEqualUnits != 1;
    s.yAxis.autoRange = chart.m_bEqualUnits != 1;
    s.xAxis.min = build.x.min;
    s.xAxis.max = build.x.max;
    s.yAxis.min = build.y.min;
    s.yAxis.max = build.y.max;

    if (chart.m_bScatterMarkers == 1) {
        // A marker on every point of the raw (green circles) and corrected
        // (blue diamonds) series; the labels are counted over both.
        int index = 0;
        const size_t labels = chart.m_pointLabels.size();
        for (int k : {1, 2}) {
            if (static_cast<size_t>(k) >= s.series.size())
                break;
            const ChartSeries& series = s.series[static_cast<size_t>(k)];
            // The index also advances past missing points, so it keeps counting positions rather
            // than drawn markers.
            for (size_t i = 0; i < series.x.size(); ++i, ++index) {
                if (IsMissingChartPoint(series.x[i], series.y[i]))
                    continue;
                ChartAnnotation a;
                a.kind = ChartAnnotationKind::Marker;
                a.x = series.x[i];
                a.y = series.y[i];
                // The k here counts drawn series from 0, so 1 is record 2 (raw) and 2 is record 3
                // (corrected).
                a.markerCode = k == 1 ? 6 : 10;
                a.colour = k == 1 ? kMsaGreen : kMsaBlue;
                const bool labelled = chart.m_bShowPointLabels == 1 && index >= 1 && static_cast<size_t>(index) < labels;
                a.text = labelled ? chart.m_pointLabels[static_cast<size_t>(index)] : " ";
                s.annotations.push_back(std::move(a));
            }
        }
    }
    s.gridMode = f.m_nExtra[ChartOption::kGridMode];
    // The chart component's colours are black, whatever the record holds.
    s.textColour = kChartBlack;
    s.axesColour = kChartBlack;
    build.settings = std::move(s);
    return build;
}

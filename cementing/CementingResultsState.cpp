/*
 * Turns a calculated cementing job into the charts, tables and warning texts shown for one pumping
 * step. The play, timer and slider handlers move m_nStep within the job, and the chart builders
 * read that step from m_steps, so a chart has to be built again after the step changes. Job values
 * stay in feet, psi, ppg and gpm and are converted to the project's units while a chart is built.
 * The annulus profile feeds the ECD chart and the fracture comparison, which in turn feeds the
 * chart's red lines and the job-wide text.
 */
#include "cementing/CementingResultsState.h"

#include "cementing/CementingFluids.h"
#include "cementing/CementingSchematic.h"
#include "document/ProjectDocument.h"
#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/Units.h"
#include "base/TextFiles.h"
#include "charts/ChartAnnotationCodes.h"
#include "charts/ResultsChartBuilder.h"
#include "engines/hydraulics/AnnularContactTime.h"
#include "engines/surveys/CSurveys.h"
#include "input/GridRecordReaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

// The subtraction follows the interval before the key, so the two speed keys do not undo each
// other: 100 goes up to 110, and the faster key then gives 60.
unsigned FasterTimerInterval(unsigned interval) {
    if (interval > 100)
        interval -= 50;
    else if (interval >= 20 && interval < 100)
        interval -= 10;
    else
        interval = interval >= 2 ? interval - 2 : 0;
    // The clamp looks only at the lower end. The test for at least 2 above is therefore needed: 1
    // - 2 in unsigned arithmetic would wrap to a huge interval and pass through here.
    return interval < kCementingFastestInterval ? kCementingFastestInterval : interval;
}

// The size of the step is chosen before adding, so 100 gives 110 and 110 gives 160. Near the top,
// 1990 becomes 2040 and is cut to 2000.
unsigned SlowerTimerInterval(unsigned interval) {
    interval += interval <= 100 ? 10 : 50;
    return interval > kCementingSlowestInterval ? kCementingSlowestInterval : interval;
}

// The project is held by reference and must outlive this state. The vectors are taken by value and
// moved in, so the job shown here is independent of the caller's copies.
CementingResultsState::CementingResultsState(ProjectDocument& doc, std::vector<CementJobStep> steps,
                                             std::vector<SurveyStation> stations,
                                             std::vector<GradientPoint> fracPoints,
                                             const ChartChannelGenerator& randomChannel)
    : m_stations(std::move(stations)),
      m_steps(std::move(steps)),
      m_fracPoints(std::move(fracPoints)),
      m_formationColour(kCementingFormationColour),
      m_mudColour(kCementingMudColour),
      m_doc(doc) {
    // Built in the body because it needs m_mudColour already set. The colours come from the
    // pumping schedule as it stands now; the chart builders reuse them and do not read them from
    // the grid again.
    m_fluidColours = BuildFluidColours(doc.m_cementingPage.m_pumpScheduleGrid, m_mudColour, randomChannel);
}

// With no steps StepCount() - 1 is -1, so the step is set to 0 and playing still starts; the first
// tick then stops it.
void CementingResultsState::OnPlay() {
    if (m_bPlaying == 1) {
        m_bPlaying = 0;
        return;
    }
    if (m_nStep >= StepCount() - 1)
        m_nStep = 0;
    m_bPlaying = 1;
}

// Reaching the last step does not stop the animation, the tick after it does. With 5 steps, the
// tick from 3 shows 4 and keeps playing; the next counts to 5, falls back to 4 and clears
// m_bPlaying. The flag is not tested here, so a tick while stopped would also move the step.
void CementingResultsState::OnTimer() {
    ++m_nStep;
    if (m_nStep > StepCount() - 1) {
        m_nStep = StepCount() - 1;
        m_bPlaying = 0;
    }
    // Needed for a job without steps, where the branch above has just set m_nStep to -1.
    if (m_nStep < 0)
        m_nStep = 0;
}

// Positions outside the job go to the nearest end, and to 0 when there are no steps. m_bPlaying is
// left alone, so a running animation goes on from the new position.
void CementingResultsState::OnSliderReleased(int position) {
    m_nStep = position < 0 ? 0 : position > StepCount() - 1 ? std::max(StepCount() - 1, 0) : position;
}

// Only the stored interval changes here; a timer already running keeps its old pace until the
// caller restarts it. False leaves the interval as it was.
bool CementingResultsState::OnFasterKey() {
    if (m_bPlaying != 1)
        return false;
    m_nTimerInterval = FasterTimerInterval(m_nTimerInterval);
    return true;
}

bool CementingResultsState::OnSlowerKey() {
    if (m_bPlaying != 1)
        return false;
    m_nTimerInterval = SlowerTimerInterval(m_nTimerInterval);
    return true;
}

// The choice lives in the project and not in this object, hence the cleared saved flag. A stored
// value other than 1 counts as elapsed time and switches to strokes.
void CementingResultsState::OnXAxisStrokes() {
    m_doc.m_nCementingChoice = m_doc.m_nCementingChoice == 1 ? 0 : 1;
    m_doc.m_bProjectSaved = 0;
}

bool CementingResultsState::XAxisStrokes() const { return m_doc.m_nCementingChoice == 1; }

void CementingResultsState::OnShowFluidLabels() { m_bShowFluidLabels = m_bShowFluidLabels == 1 ? 0 : 1; }

std::vector<FluidProfilePoint> CementingResultsState::BuildAnnulusFluidIntervals() const {
    // The leading :: reaches the free function. Without it the name would find this member, which
    // takes no arguments, and the call would not compile. The same holds for the pipe intervals
    // and the schematic.
    return ::BuildAnnulusFluidIntervals(m_steps, m_nStep, m_doc.m_nLengthUnit, m_doc.m_nDiameterUnit);
}

std::vector<FluidProfilePoint> CementingResultsState::BuildPipeFluidIntervals() const {
    return ::BuildPipeFluidIntervals(m_steps, m_nStep, m_doc.m_nLengthUnit, m_doc.m_nDiameterUnit);
}

// Gathers the geometry from the project and the fluids from the step shown, then hands them to the
// free function. The casing must be read before the inner string, whose reader takes it as input.
ChartSettings CementingResultsState::BuildSchematicChart() const {
    SchematicInputs in;
    in.sections = ReadHoleSections(m_doc);
    in.casing = ReadStringComponents(m_doc);
    in.innerString = ReadInnerStringComponents(m_doc, in.casing);
    in.annulus = BuildAnnulusFluidIntervals();
    in.pipe = BuildPipeFluidIntervals();
    in.fluidColours = m_fluidColours;
    in.showFluidLabels = m_bShowFluidLabels == 1;
    in.formationColour = m_formationColour;
    in.mudColour = m_mudColour;
    in.lengthUnit = m_doc.m_nLengthUnit;
    in.diameterUnit = m_doc.m_nDiameterUnit;
    return ::BuildSchematicChart(in);
}

namespace {

// Indexed like the schedule chart's series: pump pressure, ECD, annular pressure, flow rate. Each
// colour is used for both the curve and its axis, so the order must match the names, titles and
// values in BuildScheduleChart.
constexpr ChartColour kScheduleSeriesColours[4] = {0xFFFF00FFu, 0xFFFF0000u, 0xFFFF9B00u, 0xFFFF64C8u};
constexpr ChartColour kStageMarkerColour = 0xFF64A5FFu;
constexpr ChartColour kCurrentStepColour = 0xFF0000FFu;
constexpr ChartColour kPumpedShading = 0x8CC8C8C8u;
constexpr ChartColour kEcdSeriesColour = 0xFFFF00FFu;
constexpr ChartColour kVelocitySeriesColour = 0xFF000000u;
constexpr ChartColour kFracSeriesColour = 0xFFFF0000u;
constexpr ChartColour kFracCrossingColour = 0xFF0000FFu; // red
// Red sits in the lowest byte of these colours, as the red crossing line shows. That makes this
// strip green and the laminar one reddish, in agreement with the legend written in the ECD chart's
// subtitle.
constexpr ChartColour kTurbulentStrip = 0x8C00C800u;
constexpr ChartColour kLaminarStrip = 0x8C3333C8u;
constexpr int kThinSolidLine = 0;
constexpr int kThinDashedLine = 1;
constexpr int kMediumThinSolidLine = 9;
// The shading of the pumped part reaches far above any pressure shown.
constexpr double kShadingTop = 9999999.0;

std::string Fixed2(double value) { return FormatFixed(value, 2); }

// Pressure unit texts of the cementing charts.
std::string CementPressureUnitText(int pressureUnit) {
    return pressureUnit == 2 ? "bar" : pressureUnit == 3 ? "Kpa" : "psi";
}

// The schedule's flow: the rate typed as a pump rate in the flow unit, or as
// a volume per minute.
std::string CementFlowUnitText(const ProjectDocument& doc) {
    // Must branch on the same fields as DisplayedFlow, or the number and its unit text would no
    // longer belong together.
    if (doc.m_nCementFlowAsPumpRate != 0) {
        switch (doc.m_nFlowUnit) {
        case 2: return "lpm";
        case 3: return "m3/min";
        case 4: return "SCFM";
        default: return "gpm";
        }
    }
    return std::string(doc.m_nVolumeUnit == 1 ? "bbl" : "m^3") + "/min";
}

// The job's rate is in gpm. Shown as a volume per minute it goes through barrels first: at 42
// gallons to the barrel, 420 gpm is 10 bbl/min, which is then converted to the volume unit.
double DisplayedFlow(const ProjectDocument& doc, double gpm) {
    if (doc.m_nCementFlowAsPumpRate != 0)
        return Units::GpmToFlow(gpm, doc.m_nFlowUnit);
    return Units::BarrelsToVolume(gpm / Units::kGallonsPerBarrel, doc.m_nVolumeUnit);
}

// A value the job could not compute (-999.25) stays missing.
double DisplayedOrMissing(double value, double displayed) {
    // The test is on the unconverted value, because a converted -999.25 may no longer equal the
    // marker and would be plotted as a real number. A conversion result that is not finite also
    // becomes missing.
    return value == kChartMissingValue || !std::isfinite(displayed) ? kChartMissingValue : displayed;
}

std::string LengthUnitText(int lengthUnit) { return lengthUnit == 2 ? "UsFt" : lengthUnit == 3 ? "m" : "ft"; }

ChartAxisSettings FixedAxis(std::string title, double min, double max, ChartColour colour) {
    ChartAxisSettings axis;
    axis.title = std::move(title);
    axis.autoRange = false;
    axis.min = min;
    axis.max = max;
    axis.colour = colour;
    return axis;
}

// An axis from 0 to 1.1 times the largest value; 0 to 100 without one.
ChartAxisSettings ScaledAxis(std::string title, bool found, double largest, ChartColour colour) {
    // A largest value of 200 gives an axis up to 220. When the largest is zero or negative the
    // axis falls back to 100, so it does not collapse or turn over.
    const double top = found && largest * 1.1 > 0.0 ? largest * 1.1 : 100.0;
    return FixedAxis(std::move(title), 0.0, top, colour);
}

// Writes one rectangle as five linked annotations: start, three corners, and a close back at the
// first corner. The order makes the polygon. The counter is passed by reference so that several
// boxes on one chart can share a running number.
void AddFilledBox(ChartSettings& chart, int& counter, ChartColour colour, double x1, double y1, double x2,
                  double y2) {
    AddChartAnnotation(chart, counter, kAnnotationPolygonStart, x1, y1, colour, "");
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, x2, y1, colour, "");
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, x2, y2, colour, "");
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, x1, y2, colour, "");
    AddChartAnnotation(chart, counter, kAnnotationPolygonClose, x1, y1, colour, "");
}

// The position in this list is the type code. ReadWellGeometryRows turns a code into a name and
// OpenHoleTop turns the name back into a code for DeepestShoeMd, so reordering the names would
// change which rows count as shoes.
const char* const kWellGeometryTypeNames[] = {"Open Hole", "Casing", "Liner", "Air Gap", "Open Water", "Riser"};

} // namespace

// The width is limited first and the height second, from the size already reduced. 3000 x 1000
// becomes 1500 x 500; 3000 x 4000 becomes 1500 x 2000 and then 1125 x 1500. Smaller sizes are not
// enlarged.
ChartPictureSize ReportChartPictureSize(int width, int height) {
    ChartPictureSize size{width, height};
    // The height test keeps the ratio below from dividing by zero.
    if (size.width > 1500 && size.height > 0) {
        size.height = static_cast<int>(1500.0 / (static_cast<double>(size.width) / size.height));
        size.width = 1500;
    }
    if (size.height > 1500) {
        size.width = static_cast<int>(static_cast<double>(size.width) / size.height * 1500.0);
        size.height = 1500;
    }
    return size;
}

bool WriteChartPictureSized(int width, int height, const std::function<bool(int, int)>& write,
                            ChartPictureSize* tried) {
    ChartPictureSize size = ReportChartPictureSize(width, height);
    bool written = write(size.width, size.height);
    // The limit is tested on the size that just failed, so the last attempt can fall below it: a
    // height of 110 is retried at 99, and then the loop ends.
    while (!written && size.width > 100 && size.height > 100) {
        size.width = static_cast<int>(size.width * 0.9);
        size.height = static_cast<int>(size.height * 0.9);
        written = write(size.width, size.height);
    }
    // Filled in after a failure as well, so the result must be judged by the return value and not
    // by this size.
    if (tried)
        *tried = size;
    return written;
}

// Puts the whole job into four curves over one x axis and fills m_scheduleTable in the same pass.
// Only the current-step marker and the shading depend on m_nStep. Without steps the table holds
// just its headings and the axes take their default ranges.
ChartSettings CementingResultsState::BuildScheduleChart() {
    const ProjectDocument& doc = m_doc;
    const bool strokes = XAxisStrokes();
    const std::size_t n = m_steps.size();
    const std::string pressureUnit = CementPressureUnitText(doc.m_nPressureUnit);
    const std::string weightUnit = MudWeightUnitLabel(doc.m_nMudWeightUnit);
    const std::string flowUnit = CementFlowUnitText(doc);

    ChartSettings chart;
    chart.title = "Pumping Schedule";
    if (m_bPlaying == 1)
        chart.subtitle = "Use +/- to speed up / slow down animation";
    chart.xAxis.title = strokes ? "Strokes" : "Elapsed Time (min)";
    const std::array<std::string, 4> names{"Pump Pressure", "ECD", "Annular Press", "Flow Rate"};
    for (std::size_t k = 0; k < 4; ++k) {
        chart.series.push_back(MissingPointsSeries(names[k], kScheduleSeriesColours[k], kThinSolidLine, n));
        // Axis 0 is the chart's main y axis, and 1 to 3 are the extra ones in the order they are
        // pushed below. Each curve thus has its own scale.
        chart.series.back().yAxis = static_cast<int>(k);
    }

    m_scheduleTable.assign(n + 1, std::vector<std::string>(5));
    bool found = false;
    double xMin = 0.0, xMax = 0.0;
    std::array<double, 4> yMax{};
    std::array<bool, 4> yFound{};
    // Shared by the curves and the current-step marker, so both use the same x quantity.
    auto xOf = [strokes](const CementJobStep& step) { return strokes ? step.m_dStrokes : step.m_dTime; };
    auto valuesOf = [&](const CementJobStep& step) {
        return std::array<double, 4>{
            Units::PsiToPressure(step.m_dPumpPressure, doc.m_nPressureUnit),
            DisplayedOrMissing(step.m_dEcd, Units::PpgToMudWeight(step.m_dEcd, doc.m_nMudWeightUnit)),
            Units::PsiToPressure(step.m_dAnnulusHydrostatic, doc.m_nPressureUnit),
            DisplayedFlow(doc, step.m_dFlowRate)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double x = xOf(m_steps[i]);
        const std::array<double, 4> y = valuesOf(m_steps[i]);
        std::vector<std::string>& row = m_scheduleTable[i + 1];
        row[0] = Fixed2(x);
        xMin = found ? std::min(xMin, x) : x;
        xMax = found ? std::max(xMax, x) : x;
        found = true;
        for (std::size_t k = 0; k < 4; ++k) {
            chart.series[k].x[i] = x;
            chart.series[k].y[i] = y[k];
            row[k + 1] = Fixed2(y[k]);
            // A missing value stays in the curve and the table but must not count towards the
            // axis. A column with nothing but missing values leaves yFound false and gets the 0 to
            // 100 axis.
            if (y[k] == kChartMissingValue)
                continue;
            yMax[k] = yFound[k] ? std::max(yMax[k], y[k]) : y[k];
            yFound[k] = true;
        }
    }

    const std::array<std::string, 4> titles{"Pump Pressure (" + pressureUnit + ")", "ECD (" + weightUnit + ")",
                                            "Annular Press (" + pressureUnit + ")", "Flow Rate (" + flowUnit + ")"};
    m_scheduleTable[0] = {strokes ? "Strokes" : "Time (mins)", titles[0], titles[1], titles[2], titles[3]};
    // The axis needs a width even when the steps share one x. A single step at 30 minutes gives 0
    // to 130, and no steps at all give 0 to 100.
    chart.xAxis = FixedAxis(chart.xAxis.title, found && xMin < xMax ? xMin : 0.0,
                            found && xMin < xMax ? xMax : found ? xMax + 100.0 : 100.0, kChartColourNotSet);
    chart.yAxis = ScaledAxis(titles[0], yFound[0], yMax[0], kScheduleSeriesColours[0]);
    for (std::size_t k = 1; k < 4; ++k)
        chart.extraYAxes.push_back(ScaledAxis(titles[k], yFound[k], yMax[k], kScheduleSeriesColours[k]));

    // Each pumped stage's marker stands where the stage starts; a stage of
    // nothing has none and moves no other.
    const GridModel& schedule = doc.m_cementingPage.m_pumpScheduleGrid;
    double position = 0.0;
    int marker = 0;
    for (int r = 1; r < schedule.Rows(); ++r) {
        // Column 3 holds the stage's amount for the strokes axis and column 4 for the time axis,
        // so the running position is in the unit of the x axis. Row 0 is skipped as the heading.
        const double v = TextToDouble(schedule.TextMatrix(r, strokes ? 3 : 4));
        // Written as a negated comparison so that a NaN is skipped too. An infinite amount would
        // otherwise push the later markers off the chart.
        if (!(v > 0.0) || !std::isfinite(v))
            continue;
        SetVerticalMarkerLine(chart, marker++, position, schedule.TextMatrix(r, 1), kThinSolidLine,
                              kStageMarkerColour);
        // Added after the marker is set, so each marker stands at the sum of the stages before it.
        // Amounts of 10, 0 and 20 put markers at 0 and 10, and the third stage takes marker number
        // 1.
        position += v;
    }

    // Step 0 gets neither marker nor shading. The marker takes the first number left free by the
    // stages, so this has to come after their loop or it would replace one of them.
    if (m_nStep >= 1 && static_cast<std::size_t>(m_nStep) < n) {
        const CementJobStep& step = m_steps[static_cast<std::size_t>(m_nStep)];
        const double x = xOf(step);
        const std::array<double, 4> y = valuesOf(step);
        const std::string text = "|tSPP: " + FormatFixed(y[0], 0) + pressureUnit + "\nECD: " + Fixed2(y[1]) +
                                 weightUnit + "\nAnn P: " + FormatFixed(y[2], 0) + pressureUnit +
                                 "\nFlow Rate: " + FormatFixed(y[3], 0) + flowUnit;
        SetVerticalMarkerLine(chart, marker, x, text, kMediumThinSolidLine, kCurrentStepColour);
        if (m_bReportPicture == 0) {
            int counter = 0;
            AddFilledBox(chart, counter, kPumpedShading, 0.0, 0.0, x, kShadingTop);
        }
    }
    return chart;
}

// Grid columns 1 to 5 become row[0] to row[4], the indexes that OpenHoleTop and BuildEcdChart rely
// on. A type of "1" becomes "Casing", while a number outside the list is kept as typed.
std::vector<std::vector<std::string>> CementingResultsState::ReadWellGeometryRows() const {
    const GridModel& grid = m_doc.m_drillStringPage.m_wellGeometryGrid;
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 2).empty() || grid.TextMatrix(r, 1).empty())
            continue;
        std::vector<std::string> row;
        for (int c = 1; c <= 5; ++c)
            row.push_back(grid.TextMatrix(r, c));
        if (IsNumeric(row[0]) == 1) {
            const int index = TextToInt(row[0]);
            if (index >= 0 && index < static_cast<int>(std::size(kWellGeometryTypeNames)))
                row[0] = kWellGeometryTypeNames[index];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<FluidProfilePoint> CementingResultsState::BuildAnnulusProfile() const {
    return BuildAnnulusProfileAt(m_nStep);
}

// Walks the slugs from the surface down, adding up length, hydrostatic and friction, so n slugs
// give n + 1 points. The sums stay in feet and psi until the last loop converts them, because the
// ECD formula needs those units.
std::vector<FluidProfilePoint> CementingResultsState::BuildAnnulusProfileAt(int step) const {
    std::vector<FluidProfilePoint> points;
    if (step < 0 || step >= StepCount())
        return points;
    const std::vector<FluidSegment>& segments = m_steps[static_cast<std::size_t>(step)].m_annulusSegments;
    if (segments.empty())
        return points;
    const int lengthUnit = m_doc.m_nLengthUnit;
    // The back pressure is typed in the display unit, while the sums below are in psi.
    const double backPressure = Units::PressureToPsi(m_doc.m_dMpdBackPressure, m_doc.m_nPressureUnit);
    auto carryFluid = [](FluidProfilePoint& point, const FluidSegment& segment) {
        point.m_dAnnularVelocity = segment.m_dVelocity;
        point.m_bTurbulent = segment.m_bTurbulent;
        point.m_strFluidName = segment.m_strName;
        point.m_dDensity = segment.m_fluid[kStageDensity];
    };
    FluidProfilePoint top;
    carryFluid(top, segments.front());
    // At the surface the TVD is zero and the ECD formula cannot be used, so the density of the top
    // fluid stands in for it.
    top.m_dEcd = top.m_dDensity;
    top.m_dOuterDiameter = segments.front().m_dOuterDiameter;
    top.m_dInnerDiameter = segments.front().m_dInnerDiameter;
    top.m_dPipeId = segments.front().m_dPipeId;
    points.push_back(top);
    CSurveys surveys;
    for (std::size_t f = 0; f < segments.size(); ++f) {
        const FluidSegment& segment = segments[f];
        // This refers to an element inside points, and the push_back at the end of the loop may
        // move it. It must not be used after that call.
        const FluidProfilePoint& above = points.back();
        FluidProfilePoint point;
        point.m_dHydrostatic = above.m_dHydrostatic + segment.m_dHydrostatic;
        point.m_dFriction = above.m_dFriction + segment.m_dFriction;
        point.m_dMd = above.m_dMd + segment.m_dLength;
        // Without a survey the well is vertical, as the job took it.
        SurveyStation at;
        // The stations are in the display length unit and the running depth is in feet, so the MD
        // is converted on the way in and the TVD on the way back.
        surveys.InterpolateStationAtMD(Units::FeetToLength(point.m_dMd, lengthUnit), m_stations, &at);
        point.m_dTvd = m_stations.empty() ? point.m_dMd : Units::LengthToFeet(at[kStationTvd], lengthUnit);
        // No TVD there: no ECD either.
        point.m_dEcd = point.m_dTvd > 0.0
                           ? (point.m_dFriction + point.m_dHydrostatic + backPressure) / (point.m_dTvd * 0.052)
                           : kChartMissingValue;
        point.m_dOuterDiameter = segment.m_dOuterDiameter;
        point.m_dInnerDiameter = segment.m_dInnerDiameter;
        point.m_dPipeId = segment.m_dPipeId;
        // Diameters come from the slug ending here, but velocity, flow regime, name and density
        // come from the one below. The last point has none below it and repeats its own slug.
        carryFluid(point, f + 1 < segments.size() ? segments[f + 1] : segment);
        points.push_back(point);
    }
    // Runs only once the walk is finished: converting a point earlier would mix units in the sums
    // carried to the next one.
    for (FluidProfilePoint& point : points) {
        point.m_dMd = Units::FeetToLength(point.m_dMd, lengthUnit);
        point.m_dTvd = Units::FeetToLength(point.m_dTvd, lengthUnit);
        point.m_dAnnularVelocity = Units::FeetToLength(point.m_dAnnularVelocity, lengthUnit);
        point.m_dEcd = DisplayedOrMissing(point.m_dEcd, Units::PpgToMudWeight(point.m_dEcd, m_doc.m_nMudWeightUnit));
        point.m_dDensity = Units::PpgToMudWeight(point.m_dDensity, m_doc.m_nMudWeightUnit);
        point.m_dHydrostatic = Units::PsiToPressure(point.m_dHydrostatic, m_doc.m_nPressureUnit);
        point.m_dFriction = Units::PsiToPressure(point.m_dFriction, m_doc.m_nPressureUnit);
    }
    return points;
}

// ReadWellGeometryRows has already replaced type numbers by names, so looking up the name covers
// both ways of entering a type. Other texts get -1. The two lists stay parallel, one entry per
// row.
double CementingResultsState::OpenHoleTop() const {
    std::vector<int> types;
    std::vector<double> mds;
    for (const std::vector<std::string>& row : ReadWellGeometryRows()) {
        int type = -1;
        for (int k = 0; k < static_cast<int>(std::size(kWellGeometryTypeNames)); ++k)
            if (row[0] == kWellGeometryTypeNames[k])
                type = k;
        types.push_back(type);
        mds.push_back(TextToDouble(row[1]));
    }
    return DeepestShoeMd(types, mds);
}

// Both lines are passed as MD and gradient in display units, which is why the depth tolerance
// depends on the length unit. A missing ECD is passed on with its marker value.
FractureComparison CementingResultsState::CompareWithFracture(const std::vector<FluidProfilePoint>& profile) const {
    std::vector<DepthValue> ecd, fracture;
    for (const FluidProfilePoint& point : profile)
        ecd.push_back({point.m_dMd, point.m_dEcd});
    for (const GradientPoint& point : m_fracPoints)
        fracture.push_back({point.m_dMd, point.m_dEmw});
    return CompareEcdWithFracture(ecd, fracture, OpenHoleTop(), DepthTolerance(m_doc.m_nLengthUnit));
}

// Rebuilds the profile for each step, so the cost grows with the length of the job and does not
// depend on the step shown. Without fracture points the loop does not run and there are no
// findings.
std::vector<CementingResultsState::FractureFinding>
CementingResultsState::FindFractureExcesses(FractureComparison& coverage) const {
    std::vector<FractureComparison> comparisons;
    std::vector<FractureExcess> intervals;
    std::vector<int> steps;
    for (int step = 0; step < StepCount() && !m_fracPoints.empty(); ++step) {
        comparisons.push_back(CompareWithFracture(BuildAnnulusProfileAt(step)));
        for (const FractureExcess& interval : comparisons.back().m_intervals) {
            intervals.push_back(interval);
            steps.push_back(step);
        }
    }
    coverage = CombineFractureCoverage(comparisons);
    // The two lists are passed together so that steps[k] stays the step belonging to intervals[k].
    // The loop below uses it to look up the strokes and minutes.
    MergeFractureIntervals(intervals, steps);
    std::vector<FractureFinding> findings;
    for (std::size_t k = 0; k < intervals.size(); ++k) {
        const CementJobStep& at = m_steps[static_cast<std::size_t>(steps[k])];
        findings.push_back({intervals[k], at.m_dStrokes, at.m_dTime});
    }
    return findings;
}

// Puts warnings first, then notes on what was not compared. It covers the whole job, so it can
// warn of a crossing that the ECD chart does not show at the current step.
std::string CementingResultsState::FractureCrossingText() const {
    bool anyFrac = false;
    // One point with a positive MD and a finite, positive gradient is enough to go on. A table of
    // blank or zero rows counts as no fracture data and gives an empty text.
    for (const GradientPoint& point : m_fracPoints)
        anyFrac = anyFrac || (point.m_dMd > 0.0 && point.m_dEmw > 0.0 && std::isfinite(point.m_dEmw));
    if (!anyFrac || m_steps.empty())
        return std::string();
    const std::string length = " " + LengthUnitText(m_doc.m_nLengthUnit) + " MD";
    const std::string weight = " " + MudWeightUnitLabel(m_doc.m_nMudWeightUnit);
    FractureComparison coverage;
    const std::vector<FractureFinding> findings = FindFractureExcesses(coverage);
    std::vector<std::string> lines;
    for (const FractureFinding& finding : findings)
        lines.push_back("Warning: ECD passes the fracture gradient in open hole from " +
                        Fixed2(finding.m_interval.m_dTopMd) + " to " + Fixed2(finding.m_interval.m_dBottomMd) + length +
                        " by up to " + Fixed2(finding.m_interval.m_dMaxExcess) + weight + ", first at " +
                        FormatFixed(finding.m_dStrokes, 0) + " Stks / " + FormatFixed(finding.m_dMinutes, 0) + " mins");
    const std::vector<FractureNote> notes = FractureCoverageNotes(coverage, LengthUnitText(m_doc.m_nLengthUnit) + " MD");
    for (const FractureNote& note : notes)
        lines.push_back("Note: " + note.m_strText);
    // The all-clear only where every depth of the open hole was compared.
    if (findings.empty() && notes.empty())
        lines.push_back("ECD stays below the fracture gradient in open hole throughout the job");
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Plots the profile at the step shown against negative MD, so greater depth lies further below
// zero. ECD, velocity and fracture gradient share one x axis, with the velocity scaled to fit.
// m_ecdTable is filled along the way with unscaled velocities.
ChartSettings CementingResultsState::BuildEcdChart() {
    const ProjectDocument& doc = m_doc;
    const int lengthUnit = doc.m_nLengthUnit;
    const std::string weightUnit = MudWeightUnitLabel(doc.m_nMudWeightUnit);
    const std::string lengthText = LengthUnitText(lengthUnit);

    ChartSettings chart;
    chart.title = "ECD Snapshot";
    const CementJobStep* step =
        m_nStep >= 0 && m_nStep < StepCount() ? &m_steps[static_cast<std::size_t>(m_nStep)] : nullptr;
    const double strokes = step ? step->m_dStrokes : 0.0;
    const double minutes = step ? step->m_dTime : 0.0;
    std::string subtitle = FormatFixed(strokes, 0) + " Stks / " + FormatFixed(minutes, 0) + " mins";
    if (doc.m_dMpdBackPressure > 0.0)
        subtitle += " / MPD Press. " + Fixed2(doc.m_dMpdBackPressure) + CementPressureUnitText(doc.m_nPressureUnit);
    chart.subtitle = subtitle + " (Green = Turbulent / Red = Laminar)";
    const std::string yTitle = lengthUnit == 2 ? "MD (Usft)" : lengthUnit == 3 ? "MD (m)" : "MD (ft)";

    const std::vector<FluidProfilePoint> profile = BuildAnnulusProfile();
    const std::size_t n = profile.size();
    const bool withFrac = !m_fracPoints.empty();
    // The velocity is drawn as steps, with two points at each inner depth and one at either end.
    // Four profile points write 6 values into room for 7. The test on n matters because 2 * n - 1
    // would wrap for an empty profile.
    const std::size_t pointCount = std::max(n >= 1 ? 2 * n - 1 : 0, m_fracPoints.size());
    chart.series.push_back(MissingPointsSeries("ECD Snapshot", kEcdSeriesColour, kThinSolidLine, pointCount));
    chart.series.push_back(MissingPointsSeries("AV", kVelocitySeriesColour, kThinSolidLine, pointCount));
    if (withFrac)
        chart.series.push_back(MissingPointsSeries("Frac Gradient", kFracSeriesColour, kThinSolidLine, pointCount));

    double largestEcd = 0.0, deepest = 0.0;
    double vMax = 0.0, vMin = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        if (profile[k].m_dEcd != kChartMissingValue)
            largestEcd = std::max(largestEcd, profile[k].m_dEcd);
        vMax = k == 0 ? profile[k].m_dAnnularVelocity : std::max(vMax, profile[k].m_dAnnularVelocity);
        vMin = k == 0 ? profile[k].m_dAnnularVelocity : std::min(vMin, profile[k].m_dAnnularVelocity);
        deepest = std::max(deepest, profile[k].m_dMd);
    }
    for (const GradientPoint& frac : m_fracPoints)
        if (frac.m_dEmw > 0.0 && frac.m_dMd > 0.0 && std::isfinite(frac.m_dEmw))
            largestEcd = std::max(largestEcd, frac.m_dEmw);
    const double xEnd = largestEcd > 0.0 ? largestEcd * 1.15 : 100.0;
    // Scales velocities so that the fastest reaches the right edge. With xEnd 13.8 and a top
    // velocity of 276, q is 0.05 and a velocity of 138 is drawn at 6.9. A uniform or zero velocity
    // is drawn unscaled.
    double q = vMax != 0.0 ? xEnd / vMax : 0.0;
    if (vMax - vMin == 0.0 || q == 0.0 || !std::isfinite(q))
        q = 1.0;

    m_ecdTable.assign(n + 1, std::vector<std::string>(3));
    m_ecdTable[0] = {"Depth " + lengthText, "ECD " + weightUnit, "AV " + lengthText + "/min"};
    std::size_t av = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const FluidProfilePoint& point = profile[k];
        m_ecdTable[k + 1] = {Fixed2(point.m_dMd), Fixed2(point.m_dEcd), Fixed2(point.m_dAnnularVelocity)};
        chart.series[0].x[k] = point.m_dEcd;
        chart.series[0].y[k] = -point.m_dMd;
        // At an inner depth the velocity above is written before the one below, giving a
        // horizontal jump. The previous point holds the velocity of the slug ending here. The last
        // point repeats that same velocity, so it needs no second entry.
        if (k > 0 && k + 1 < n) {
            chart.series[1].x[av] = q * profile[k - 1].m_dAnnularVelocity;
            chart.series[1].y[av++] = -point.m_dMd;
        }
        chart.series[1].x[av] = q * point.m_dAnnularVelocity;
        chart.series[1].y[av++] = -point.m_dMd;
    }
    // Points without a positive gradient and MD keep the missing values they were set up with, at
    // their own index.
    if (withFrac)
        for (std::size_t m = 0; m < m_fracPoints.size(); ++m)
            if (m_fracPoints[m].m_dEmw > 0.0 && m_fracPoints[m].m_dMd > 0.0) {
                chart.series[2].x[m] = m_fracPoints[m].m_dEmw;
                chart.series[2].y[m] = -m_fracPoints[m].m_dMd;
            }

    chart.xAxis = FixedAxis("ECD (" + weightUnit + ")", 0.0, xEnd, kChartColourNotSet);
    chart.yAxis = FixedAxis(yTitle, deepest > 0.0 ? -1.1 * deepest : -100.0, 0.0, kChartColourNotSet);
    chart.yAxis.inverted = true;

    const std::vector<std::vector<std::string>> sections = ReadWellGeometryRows();
    int counter = 0;
    for (std::size_t k = 1; k < n; ++k) {
        const FluidProfilePoint& point = profile[k];
        const std::string label =
            point.m_strFluidName + " " + Fixed2(point.m_dDensity) + "(" + weightUnit + ")";
        // A fluid boundary within 1 length unit of the profile's bottom or of a well-geometry MD
        // gets no line or label of its own. The geometry rows add their lines at those MDs further
        // down.
        bool nearSection = std::fabs(point.m_dMd - deepest) <= 1.0;
        for (const std::vector<std::string>& row : sections)
            nearSection = nearSection || std::fabs(point.m_dMd - TextToDouble(row[1])) <= 1.0;
        if (!nearSection)
            chart.horizontalLines.push_back({-point.m_dMd, label, kThinSolidLine, kStageMarkerColour});
        // The strip fills the rightmost tenth of the axis between two neighbouring points: with
        // xEnd 13.8 it runs from 12.42 to 13.8. It is added even where the boundary line was left
        // out.
        AddFilledBox(chart, counter, point.m_bTurbulent ? kTurbulentStrip : kLaminarStrip, xEnd, -point.m_dMd,
                     xEnd - 0.1 * xEnd, -profile[k - 1].m_dMd);
    }
    for (const std::vector<std::string>& row : sections) {
        const std::string text = "|r" + FormatFixed(TextToDouble(row[3]), 3) + " " + row[0];
        chart.horizontalLines.push_back({-TextToDouble(row[1]), text, kThinSolidLine, kChartBlack});
    }
    // Where the ECD shown passes the fracture line in open hole: a red line
    // across the chart at the top of each such interval, so that a crossing a
    // hair wide on the axis is seen; and a dashed line where the comparison
    // stops (the fracture table's first or last MD, or the deepest shoe with
    // no open hole below it), saying so.
    if (withFrac) {
        // Compares only the profile drawn here. FindFractureExcesses runs the same comparison over
        // the job's steps, so both follow the same rules.
        const FractureComparison comparison = CompareWithFracture(profile);
        for (const FractureExcess& interval : comparison.m_intervals)
            chart.horizontalLines.push_back(
                {-interval.m_dTopMd,
                 "|lECD passes Frac Gradient at " + Fixed2(interval.m_dTopMd) + " " + lengthText + " (to " +
                     Fixed2(interval.m_dBottomMd) + ", +" + Fixed2(interval.m_dMaxExcess) + " " + weightUnit + ")",
                 kThinSolidLine, kFracCrossingColour});
        for (const FractureNote& note : FractureCoverageNotes(comparison, lengthText))
            chart.horizontalLines.push_back({-note.m_dMd, "|l" + note.m_strText, kThinDashedLine, kFracCrossingColour});
    }

    chart.secondaryScale.shown = true;
    chart.secondaryScale.title =
        "Annular Velocity " + std::string(lengthUnit == 2 ? "Usft/min" : lengthUnit == 3 ? "m/min" : "ft/min");
    chart.secondaryScale.colour = kChartBlack;
    // Must be the same q that scaled the curve: dividing a position by it gives back the velocity,
    // 6.9 / 0.05 = 138.
    chart.secondaryScale.divisor = q;
    return chart;
}

// Calculates, smooths, writes the file and then opens the chart from it. The returns before the
// file is removed leave the earlier results file and the chart record as they were.
bool CementingResultsState::OnAnnularContactTimeChart() {
    std::vector<ContactTimeSeries> series = CalcAnnularContactTime(m_steps);
    if (series.empty() || series.front().m_points.empty())
        return false;
    FilterContactTimeSpikes(series);

    ProjectDocument& doc = m_doc;
    const std::string lengthText = LengthUnitText(doc.m_nLengthUnit);
    TextRows table;
    std::vector<std::string> heading{"Depth " + lengthText};
    for (const ContactTimeSeries& one : series)
        heading.push_back(one.m_points.front().m_strFluidName);
    table.push_back(std::move(heading));
    // The first series sets the depths and the number of rows, and the others are read at the same
    // index. The series must therefore have equally many points at matching depths.
    for (std::size_t p = 0; p < series.front().m_points.size(); ++p) {
        std::vector<std::string> row{Fixed2(Units::FeetToLength(series.front().m_points[p].m_dMd, doc.m_nLengthUnit))};
        for (const ContactTimeSeries& one : series)
            row.push_back(Fixed2(one.m_points[p].m_dContactTime));
        table.push_back(std::move(row));
    }
    // The chart shows only what this run wrote: the old file goes first.
    std::error_code ignored;
    // The error code form does not throw, and having no old file is normal, so the result is
    // ignored. Whether the run succeeded is decided by the write that follows.
    std::filesystem::remove(doc.m_strContactTimeResults, ignored);
    if (!WriteTabbedFile(table, doc.m_strContactTimeResults))
        return false;

    // A reference into the project, so the titles and auto scale set here replace what record 0
    // held and stay there after the chart is shown.
    ChartFormat& format = doc.m_chartFormats[0];
    format.m_strTitle = "Annular Contact Time";
    format.m_strYAxisTitle = "Measured Depth " + lengthText;
    format.m_strXAxisTitle = "Contact Time (mins)";
    format.m_bAutoScale = 1;
    BuildResultsChart(doc, doc.m_strContactTimeResults, &format, doc.m_strContactTimeBmp);
    return true;
}

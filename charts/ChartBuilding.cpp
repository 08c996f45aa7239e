/*
 * Turns a stored chart record and the window's switches into the settings that are drawn, and
 * copies the shown settings back into the record. The build goes from titles and axes through
 * series styles, labels and points to extents, scaling and buckling areas, because later steps
 * need the signs, series and ranges of earlier ones. Values of an inverted axis are negated when
 * read, so ranges and positions after that are in drawn units. Reading back keeps those units, and
 * the final function marks the project unsaved if a stored record's text has changed.
 */
#include "charts/ChartBuilding.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextEncoding.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartColour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string_view>

namespace {

constexpr int kMaxTitleCharacters = 255;
constexpr ChartColour kRotatingOnBottomColour = 0xFFFFFF00u;
constexpr ChartColour kSlidingAfterSlackOffColour = 0xFF009BFFu;
// Buckling areas of hookload charts: the minimum weight to helical buckling,
// helical and sinusoidal buckling, half transparent.
constexpr ChartColour kMinWeightToHelicalShade = 0x640000FFu;
// The top byte is the opacity: 0x8C is 140 of 255, about 55 per cent, and 0x64 above is 100, about
// 39 per cent.
constexpr ChartColour kHelicalShade = 0x8C0000FFu;
constexpr ChartColour kSinusoidalShade = 0x8C00FFFFu;

// The match is by case and anywhere in the name, so trailing spaces in the rule texts, as in "PU
// ", are part of the rule.
bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// A data cell as a drawn value: empty or not a signed number is missing.
double CellValue(const ChartFormat& record, int row, int column, int sign)
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= record.m_dataRows.size())
        return kChartMissingValue;
    const auto& cells = record.m_dataRows[static_cast<size_t>(row)];
    // Each row is checked against its own length, since rows need not all have the same number of
    // cells.
    if (static_cast<size_t>(column) >= cells.size())
        return kChartMissingValue;
    const std::string& text = cells[static_cast<size_t>(column)];
    if (text.empty() || !IsSignedNumeric(text))
        return kChartMissingValue;
    const double value = CAtof(text);
    // An infinite or NaN value would spoil the extents worked out from the points, so it counts as
    // missing.
    if (!std::isfinite(value))
        return kChartMissingValue;
    // The sign is -1 on an inverted axis: depth 1500 is drawn at -1500. Depth 0 becomes -0.0,
    // which still compares equal to 0.0 in the extent tests.
    return value * sign;
}

// A series takes its name from row 0 of its X column. An empty name matches no colour or style
// rule.
std::string Heading(const ChartFormat& record, int column)
{
    if (record.m_dataRows.empty() || column < 0 || static_cast<size_t>(column) >= record.m_dataRows[0].size())
        return {};
    return record.m_dataRows[0][static_cast<size_t>(column)];
}

// Which of the two line-style counters a series takes, by chart type and name:
// 1 the first name of each pair of the colour rules, 2 the second, 0 none.
int LineStyleCounter(int chartType, const std::string& name)
{
    // Apart from type 7 and unknown types, which give 0 anyway, a name without "@" takes no
    // counter. For type 1, a name with "PU " and "@" gives 1, and one with "SO " and "@" gives 2.
    const bool at = Has(name, "@");
    switch (chartType) {
    case 1:
        if (Has(name, "PU ") && at)
            return 1;
        if ((Has(name, "SO ") || Has(name, "Sliding ")) && at)
            return 2;
        return 0;
    case 10:
        return !at ? 0 : Has(name, "Reaming Out ") ? 1 : Has(name, "Reaming In ") ? 2 : 0;
    case 0:
        return !at ? 0 : Has(name, "Off Btm Tq") ? 1 : Has(name, "On Btm Tq") ? 2 : 0;
    case 11:
        return !at ? 0 : Has(name, "Reaming Tq PU") ? 1 : Has(name, "Reaming Tq SO") ? 2 : 0;
    case 3:
        return !at ? 0 : Has(name, "Dirty ECD") ? 1 : Has(name, "Clean ECD") ? 2 : 0;
    case 4:
        return !at ? 0 : Has(name, "Surge") ? 1 : Has(name, "Swab") ? 2 : 0;
    case 2: return at && Has(name, "SPP") ? 1 : 0;
    case 5: return at && Has(name, "Stretch ") ? 1 : 0;
    case 6: return at && Has(name, "Wraps ") ? 1 : 0;
    case 8:
    case 9: return at ? 1 : 0;
    default: return 0;
    }
}

// These are the types LineStyleCounter has rules for. Keep the two in step when a type is added.
bool TakesDefaultLineStyles(int chartType) { return chartType >= 0 && chartType <= 11 && chartType != 7; }

// The default colour a series takes by chart type and name; later rules win.
// `slackOffSeen` is set by a slack-off series for the sliding series after it.
ChartColour ColourByName(const ChartWindowState& state, int chartType, const std::string& name, ChartColour colour,
                         bool& slackOffSeen)
{
    // The incoming colour is returned unchanged when no rule matches, so a random or recorded
    // colour survives for unknown names.
    const auto& c = state.m_defaultColours;
    const bool at = Has(name, "@");
    switch (chartType) {
    case 1:
        if (Has(name, "Rotating Off"))
            colour = c[ChartRole::kRotating];
        if (Has(name, "Rotating On"))
            colour = c[ChartRole::kRotatingOnBottom];
        if (Has(name, "PU ") && at)
            colour = c[ChartRole::kPickUp];
        // This rule does not ask for "@", unlike the pick-up and sliding rules, and leaves out
        // names with "Pumps". The flag belongs to the caller and lasts over the whole series loop.
        if (Has(name, "SO ") && !Has(name, "Pumps")) {
            colour = c[ChartRole::kSlackOff];
            slackOffSeen = true;
        }
        // The order of the series matters: a sliding series before any slack-off series takes the
        // slack-off colour itself, and one after it takes a colour of its own.
        if (Has(name, "Sliding ") && at)
            colour = slackOffSeen ? c[ChartRole::kSlidingAfterSlackOff] : c[ChartRole::kSlackOff];
        // The limit rules come last in this case, so they override a load colour when a name
        // matches both.
        if (Has(name, "Min wt to Hel") || Has(name, "Hel Buckling"))
            colour = c[ChartRole::kHelicalBuckling];
        if (Has(name, "Sin Buckling"))
            colour = c[ChartRole::kSinusoidalBuckling];
        break;
    case 5:
        if (Has(name, "Stretch ") && at)
            colour = c[ChartRole::kPipeStretch];
        break;
    case 6:
        if (Has(name, "Wraps ") && at)
            colour = c[ChartRole::kPipeTwist];
        break;
    case 8:
        if (at)
            colour = c[ChartRole::kApparentWob];
        break;
    case 9:
        if (at)
            colour = c[ChartRole::kApparentOverpull];
        break;
    case 10:
        if (Has(name, "Reaming Out ") && at)
            colour = c[ChartRole::kPickUp];
        if (Has(name, "Reaming In ") && at)
            colour = c[ChartRole::kSlackOff];
        break;
    case 0:
        if (Has(name, "Off Btm Tq") && at)
            colour = c[ChartRole::kOffBottomTorque];
        if (Has(name, "On Btm Tq") && at)
            colour = c[ChartRole::kOnBottomTorque];
        break;
    case 11:
        if (Has(name, "Reaming Tq PU") && at)
            colour = c[ChartRole::kOffBottomTorque];
        if (Has(name, "Reaming Tq SO") && at)
            colour = c[ChartRole::kOnBottomTorque];
        break;
    case 2:
        if (Has(name, "SPP") && at)
            colour = c[ChartRole::kPumpPressure];
        break;
    case 3:
        if (Has(name, "Dirty ECD") && at)
            colour = c[ChartRole::kDirtyEcd];
        if (Has(name, "Clean ECD") && at)
            colour = c[ChartRole::kCleanEcd];
        break;
    case 4:
        if (Has(name, "Surge") && at)
            colour = c[ChartRole::kSurge];
        if (Has(name, "Swab") && at)
            colour = c[ChartRole::kSwab];
        break;
    default: break;
    }
    return colour;
}

// One data label (or series label) as annotations: the tether line when
// asked for, then the text with its placement code.
void AddLabel(ChartSettings& settings, double x, double y, double pointerX, double pointerY, const std::string& text,
              ChartColour colour, bool bold, bool italic, bool tetherLines)
{
    auto add = [&](ChartAnnotationKind kind, double ax, double ay, std::string annotationText) {
        ChartAnnotation a;
        a.kind = kind;
        a.x = ax;
        a.y = ay;
        a.text = std::move(annotationText);
        a.colour = colour;
        a.bold = bold;
        a.italic = italic;
        settings.annotations.push_back(std::move(a));
    };
    // The line must come before its text, because ReadBackChartSettings gives a line start to the
    // next label text it meets.
    if (tetherLines) {
        add(ChartAnnotationKind::LineStart, pointerX, pointerY, {});
        add(ChartAnnotationKind::LineEnd, x, y, {});
    }
    // The two-character code stays in front of the text. Reading back knows a label by its "|" and
    // cuts these two characters off again.
    add(ChartAnnotationKind::Text, x, y, LabelPlacementCode(x, y, pointerX, pointerY) + text);
}

void AddDataLabels(const ChartFormat& record, ChartSettings& settings)
{
    const auto& options = record.m_nExtra;
    settings.labelSize = options[ChartOption::kLabelSize];
    ChartColour colour = OpaqueChartColour(static_cast<ChartColour>(options[ChartOption::kLabelColour]));
    // Hidden labels are drawn in the first component colour (the background),
    // so they are there but do not stand out.
    if (options[ChartOption::kLabelsShown] == 0)
        colour = record.m_nColourA == kChartColourNotSet ? kChartWhite : OpaqueChartColour(record.m_nColourA);
    // Label groups count from 1, so the highest usable number is one less than the number of
    // groups. A count outside that range in the record is cut to fit.
    const int count = std::clamp(options[ChartOption::kLabelCount], 0, kChartLabelGroups - 1);
    for (int k = 1; k <= count; ++k) {
        const auto& group = record.m_strLabels[static_cast<size_t>(k)];
        const double x = CAtof(group[ChartLabelText::kX]);
        const double y = CAtof(group[ChartLabelText::kY]);
        const std::string& px = group[ChartLabelText::kPointerX];
        const std::string& py = group[ChartLabelText::kPointerY];
        // A label without a stored pointer points at itself. Each coordinate falls back
        // separately, so a group with only a pointer X keeps its own Y.
        const double pointerX = px.empty() ? x : CAtof(px);
        const double pointerY = py.empty() ? y : CAtof(py);
        AddLabel(settings, x, y, pointerX, pointerY, group[ChartLabelText::kText], colour,
                 options[ChartOption::kLabelBold] != 0, options[ChartOption::kLabelItalic] != 0,
                 options[ChartOption::kLabelTetherLines] != 0);
    }
}

std::string LockUpLengthUnit(int lengthUnit) { return lengthUnit == 2 ? "USft" : lengthUnit == 3 ? "m" : "ft"; }

// Gives 0 for a series that is not a buckling limit, and the build draws no area for it.
ChartColour ShadeOf(const std::string& name)
{
    if (Has(name, "Min wt to Hel"))
        return kMinWeightToHelicalShade;
    if (Has(name, "Hel Buckling"))
        return kHelicalShade;
    if (Has(name, "Sin Buckling"))
        return kSinusoidalShade;
    return 0;
}

// A filled area from the series' points to the left edge of the chart.
void AddBucklingShade(ChartSettings& settings, const ChartSeries& series, ChartColour colour, double leftEdge)
{
    bool first = true;
    double lastY = 0.0;
    auto add = [&](ChartAnnotationKind kind, double x, double y) {
        ChartAnnotation a;
        a.kind = kind;
        a.x = x;
        a.y = y;
        a.colour = colour;
        settings.annotations.push_back(a);
    };
    // Missing points are left out, so the outline joins the neighbouring points directly. The
    // first drawn point, whatever its index, must start the polygon.
    for (size_t k = 0; k < series.x.size() && k < series.y.size(); ++k) {
        if (IsMissingChartPoint(series.x[k], series.y[k]))
            continue;
        add(first ? ChartAnnotationKind::PolygonStart : ChartAnnotationKind::PolygonPoint, series.x[k], series.y[k]);
        first = false;
        lastY = series.y[k];
    }
    // With no drawn point no polygon was started, so there is nothing to close.
    if (first)
        return;
    // The outline goes sideways from the last point to the left edge, then along that edge to
    // depth 0. With points (-20, 0) and (-30, -2000) and the edge at -50, the added corners are
    // (-50, -2000) and (-50, 0).
    add(ChartAnnotationKind::PolygonPoint, leftEdge, lastY);
    add(ChartAnnotationKind::PolygonClose, leftEdge, 0.0);
}

// Equal scales: one data unit as long on both axes for a window of aspect a
// (height / width), then neither axis more than five times the other.
double EqualiseScales(ChartRange& x, ChartRange& y, double a)
{
    double xSpan = x.max - x.min;
    double ySpan = y.max - y.min;
    // Without a usable span or aspect the ranges stay as they are and only their present ratio is
    // returned, or 0 when x has no width. Writing the test as !(a > 0.0) also catches NaN.
    if (xSpan <= 0.0 || ySpan <= 0.0 || !(a > 0.0))
        return xSpan > 0.0 ? ySpan / xSpan : 0.0;
    const double r = ySpan / xSpan;
    if (r > a) {
        // Only the axis that is too short grows, equally at both ends, so no data leaves the view.
        // With x 0 to 100, y 0 to 400 and a of 1, x grows by 150 each way to -150 to 250.
        const double grow = (ySpan / a - xSpan) / 2.0;
        x.min -= grow;
        x.max += grow;
    } else if (r < a) {
        const double grow = (a * xSpan - ySpan) / 2.0;
        y.min -= grow;
        y.max += grow;
    }
    // The spans must be taken again, because one of the ranges may just have grown.
    xSpan = x.max - x.min;
    ySpan = y.max - y.min;
    double q = ySpan / xSpan;
    if (q > 5.0) {
        // The ratio is now close to a, so this is for windows over five times as tall as wide.
        // With spans 100 and 600 the half share is 60, rounded to 70: x becomes 240 wide and q
        // 2.5.
        const double grow = RoundChartExtent(ySpan / 5.0 * 0.5);
        x.min -= grow;
        x.max += grow;
        // xSpan still holds the width before this growth, so both added ends are counted here.
        q = ySpan / (xSpan + 2.0 * grow);
    } else if (q < 0.5) {
        const double grow = RoundChartExtent(xSpan * 0.25);
        y.min -= grow;
        y.max += grow;
        q = (ySpan + 2.0 * grow) / xSpan;
    }
    return q;
}

} // namespace

ChartDefaultColours WindowDefaultColours(const std::array<unsigned int, 17>& d)
{
    // The 17 stored colours fill 19 roles: the two fixed colours go in at positions 3 and 6, so
    // d[3] lands at 4 and d[5] at 7. ColourByName reads the result by ChartRole, so the order must
    // match those indexes.
    return {d[0], d[1], d[2], kRotatingOnBottomColour, d[3], d[4], kSlidingAfterSlackOffColour, d[5], d[6], d[7],
            d[8], d[9], d[10], d[11], d[12], d[13], d[14], d[15], d[16]};
}

ChartWindowState ChartWindowStateOf(const ProjectDocument& doc)
{
    // Only the line styles, colours and the two automatic switches come from the project. The
    // remaining members keep the initial values of ChartWindowState.
    ChartWindowState state;
    state.m_nDefaultLineStyles = doc.m_nDefaultLineStyle;
    state.m_defaultColours = WindowDefaultColours(doc.m_nDefaultSeriesColour);
    state.m_bAutoColours = doc.m_bAutoChartColours;
    state.m_bAutoLineStyles = doc.m_bAutoChartLineStyles;
    return state;
}

int ClockSeededChartChannel()
{
    // The generator is seeded once, at the first call, and later calls go on with the same
    // sequence. Seeding at each call could repeat values when calls fall within one clock tick.
    static std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, so a channel is from 60 to 254.
    return std::uniform_int_distribution<int>(60, 254)(generator);
}

double EqualiseChartScales(ChartRange& x, ChartRange& y, double aspect)
{
    return EqualiseScales(x, y, aspect);
}

double RoundChartExtent(double value)
{
    // Zero is handled first, since the formula below would turn it into 10.
    if (value == 0.0)
        return 0.0;
    const double sign = value < 0.0 ? -1.0 : 1.0;
    // Moves the value away from zero to a multiple of ten, by at least 5: 12 gives 20, 18 gives 30
    // and -12 gives -20. A multiple of ten moves on too, so 20 gives 30.
    return sign * std::ceil(std::fabs(value) / 10.0 + 0.5) * 10.0;
}

std::string SeriesLabelText(const std::string& name, int chartType)
{
    // The "@" decides whether a load, torque or pressure series gets a label. Other types use the
    // whole name, with or without it.
    const size_t at = name.find('@');
    switch (chartType) {
    case 0:
    case 1:
    case 10:
    case 11: {
        if (at == std::string::npos)
            return {};
        const size_t oh = name.find("OH");
        // Skips "OH" and the character after it, or just the first two characters when there is no
        // "OH". "SO OH 0.30 @ CH 0.20" has "OH" at 3, so the label starts at 6: "0.30 @ CH 0.20".
        const size_t start = oh == std::string::npos ? 2 : oh + 3;
        return start < name.size() ? name.substr(start) : std::string();
    }
    case 2:
    case 3:
    case 4: return at == std::string::npos ? std::string() : name.substr(at + 1);
    default: return name;
    }
}

std::string LabelPlacementCode(double x, double y, double pointerX, double pointerY)
{
    // Less than 100 units either side of the pointer counts as centred; exactly 100 does not. The
    // letter then follows the side, and its case follows whether y is above or below pointerY.
    // With the pointer at (100, 80), a label at (250, 50) gets "|L".
    if (pointerX - 100.0 < x && x < pointerX + 100.0) {
        if (y > pointerY)
            return "|c";
        if (y < pointerY)
            return "|C";
    } else if (x > pointerX) {
        if (y > pointerY)
            return "|l";
        if (y < pointerY)
            return "|L";
    } else if (x < pointerX) {
        if (y > pointerY)
            return "|r";
        if (y < pointerY)
            return "|R";
    }
    // Reached when both heights are equal, which includes a label that points at itself.
    return "|l";
}

std::string PressureChartNote(const ChartBuildContext& context)
{
    std::string note;
    if (context.mpdBackPressure > 0.0)
        note = "MPD Back Pressure: " + FormatFixed(context.mpdBackPressure, 2) + PressureUnitText(context.pressureUnit);
    // Each part appears only for a value above zero, and the comma only when the first part is
    // there. With neither, the note is empty.
    if (context.riserBoostRate > 0.0) {
        if (!note.empty())
            note += ", ";
        note += "Riser Boost Rate: " + FormatFixed(context.riserBoostRate, 2) + FlowUnitText(context.flowUnit);
    }
    return note;
}

// Besides returning the build, this writes to its arguments: random series colours go into the
// record, and the grid switch in the window state follows the record's grid mode.
ChartBuild BuildChartSettings(ChartFormat& record, ChartWindowState& state, const ChartBuildContext& context)
{
    ChartBuild build;
    ChartSettings& s = build.settings;
    const int chartType = record.m_nChartType;

    // Titles and the pressure note.
    s.title = state.m_bTitlesOn == 1 ? record.m_strTitle : std::string();
    // The test reads the record's title, not s.title, which is empty while titles are switched
    // off.
    if (Has(record.m_strTitle, "Cuttings % @") || Has(record.m_strTitle, "CCI Profile") ||
        Has(record.m_strTitle, "Annular Velocity Profile") || chartType == 2 || chartType == 3 || chartType == 4)
        s.subtitle = PressureChartNote(context);
    // The ECD chart says where the ECD passes the fracture gradient in open
    // hole: drawn for the engineer or for a report, whatever its record's
    // type (a report draws a record no chart command has typed yet).
    for (const std::string& note : context.fractureNotes)
        s.subtitle += (s.subtitle.empty() ? "" : "\n") + note;

    // Axes.
    s.xAxis.title = record.m_strXAxisTitle;
    s.yAxis.title = record.m_strYAxisTitle;
    s.display.displayMode = record.m_nSetting1;
    s.display.displayFlag = record.m_bFlags[0];
    s.xAxis.displayFlag = record.m_bXFlags[ChartAxisFlag::kDisplay];
    s.yAxis.displayFlag = record.m_bYFlags[ChartAxisFlag::kDisplay];
    s.xAxis.inverted = record.m_bXFlags[ChartAxisFlag::kInverted] == 1;
    s.yAxis.inverted = record.m_bYFlags[ChartAxisFlag::kInverted] == 1;
    // The signs are kept in the build, and the same factor turns a drawn value back into a stored
    // one, as the lock-up note does below.
    build.xSign = s.xAxis.inverted ? -1 : 1;
    build.ySign = s.yAxis.inverted ? -1 : 1;

    // Series i of the chart uses record entry i + 1, so the count may be at most one less than the
    // number of entries.
    const int seriesCount = std::clamp(record.m_nSeriesCount, 0, kChartSeriesRecords - 1);
    for (int i = 0; i < seriesCount; ++i)
        build.maxPoints = std::max(build.maxPoints, record.m_series[static_cast<size_t>(i + 1)][ChartSeriesWord::kPointCount]);
    // Points lie in rows 1.. of the data: a count beyond them (a record read
    // from a project file keeps its counts but not its rows) gives no more
    // points than there are rows.
    build.maxPoints = std::clamp(build.maxPoints, 0, std::max(0, static_cast<int>(record.m_dataRows.size()) - 1));
    s.series.resize(static_cast<size_t>(seriesCount));

    // Colours and line styles.
    bool slackOffSeen = false;
    int counter1 = 0;
    int counter2 = 0;
    const bool defaultStyles = state.m_bAutoLineStyles == 1 && TakesDefaultLineStyles(chartType);
    for (int i = 0; i < seriesCount; ++i) {
        const auto& words = record.m_series[static_cast<size_t>(i + 1)];
        ChartSeries& series = s.series[static_cast<size_t>(i)];
        series.name = Heading(record, words[ChartSeriesWord::kXColumn]);
        ChartColour colour;
        if (record.m_bAutoScale == 1) {
            // The channels come from a callback that may return anything, so each is held to 0 to
            // 255 before packing.
            const int red = std::clamp(context.randomChannel(), 0, 255);
            const int green = std::clamp(context.randomChannel(), 0, 255);
            const int blue = std::clamp(context.randomChannel(), 0, 255);
            colour = ChartColourFromChannels(red, green, blue);
            // Stored without the opacity byte. A later build with this flag off starts from the
            // same colour and makes it opaque again.
            record.m_crSeriesColour[static_cast<size_t>(i + 1)][0] = colour & 0x00FFFFFFu;
        } else {
            colour = OpaqueChartColour(record.m_crSeriesColour[static_cast<size_t>(i + 1)][0]);
        }
        // Runs after the random or recorded choice, so the rules by name have the last word where
        // one matches.
        if (state.m_bAutoColours == 1)
            colour = ColourByName(state, chartType, series.name, colour, slackOffSeen);
        series.colour = colour;

        series.lineStyle = words[ChartSeriesWord::kLineStyle];
        if (defaultStyles) {
            // The first style is the fallback for a name that takes no counter. Counted series go
            // round the five styles, so the sixth pick-up curve uses the first one again. The
            // counters run separately, so the first pick-up and the first slack-off curve share a
            // style.
            series.lineStyle = state.m_nDefaultLineStyles[0];
            const int counter = LineStyleCounter(chartType, series.name);
            if (counter == 1)
                series.lineStyle = state.m_nDefaultLineStyles[static_cast<size_t>(counter1++ % 5)];
            else if (counter == 2)
                series.lineStyle = state.m_nDefaultLineStyles[static_cast<size_t>(counter2++ % 5)];
        }
        series.styleCode2 = 3;
    }

    // Data labels.
    AddDataLabels(record, s);

    // Points, the lock-up note and the series labels.
    ChartRange xRange;
    ChartRange yRange;
    bool xFound = false;
    bool yFound = false;
    std::string lockUp;
    for (int i = 0; i < seriesCount; ++i) {
        const auto& words = record.m_series[static_cast<size_t>(i + 1)];
        ChartSeries& series = s.series[static_cast<size_t>(i)];
        // Each series gets arrays of the same length, and the places after its own points stay
        // missing. With maxPoints 10 and 6 points, entries 6 to 9 hold the missing value.
        series.x.assign(static_cast<size_t>(build.maxPoints), kChartMissingValue);
        series.y.assign(static_cast<size_t>(build.maxPoints), kChartMissingValue);
        const int points = std::clamp(words[ChartSeriesWord::kPointCount], 0, build.maxPoints);
        for (int k = 1; k <= points; ++k) {
            // k starts at 1 because row 0 holds the headings, hence the k - 1 in the arrays.
            const double x = CellValue(record, k, words[ChartSeriesWord::kXColumn], build.xSign);
            const double y = CellValue(record, k, words[ChartSeriesWord::kYColumn], build.ySign);
            series.x[static_cast<size_t>(k - 1)] = x;
            series.y[static_cast<size_t>(k - 1)] = y;
            // X and Y are tracked separately, so a row with only one valid value still widens that
            // axis. Hidden series count as well.
            if (x != kChartMissingValue) {
                xRange.min = xFound ? std::min(xRange.min, x) : x;
                xRange.max = xFound ? std::max(xRange.max, x) : x;
                xFound = true;
            }
            if (y != kChartMissingValue) {
                yRange.min = yFound ? std::min(yRange.min, y) : y;
                yRange.max = yFound ? std::max(yRange.max, y) : y;
                yFound = true;
            }
        }
        // A column headed "Type" is never shown as a curve, whatever its visible flag says.
        series.shown = words[ChartSeriesWord::kVisible] == 1 && series.name != "Type";

        // A liner that cannot be slacked off any further: the first point
        // where the slack-off load turns negative. A missing point is not a
        // load and gives no note.
        if (Has(series.name, "Liner") && Has(series.name, "SO"))
            for (int k = 0; k < points; ++k) {
                const double x = series.x[static_cast<size_t>(k)];
                const double y = series.y[static_cast<size_t>(k)];
                if (x != kChartMissingValue && y != kChartMissingValue && x < 0.0) {
                    // Multiplying by ySign again undoes the flip, so a drawn -3200 is reported as
                    // 3200.00.
                    lockUp = "Lock Up Detected @ " + FormatFixed(y * build.ySign, 2) +
                             LockUpLengthUnit(context.lengthUnit);
                    // Ends the search in this series only. With several liner curves the last one
                    // that locks up supplies the note.
                    break;
                }
            }

        if (state.m_bSeriesLabels == 1 && words[ChartSeriesWord::kVisible] == 1) {
            const std::string text = SeriesLabelText(series.name, chartType);
            int xIndex = -1;
            int yIndex = -1;
            const bool atStart = record.m_nSpare == 1;
            for (int k = 0; k < points; ++k) {
                // The last valid index met wins, so walking backwards finds the first valid point
                // and walking forwards the last. Of five points with the fifth missing, the
                // forward walk ends at index 3. X and Y are found separately and may come from
                // different rows.
                const int index = atStart ? points - 1 - k : k;
                if (series.x[static_cast<size_t>(index)] != kChartMissingValue)
                    xIndex = index;
                if (series.y[static_cast<size_t>(index)] != kChartMissingValue)
                    yIndex = index;
            }
            if (!text.empty() && xIndex >= 0 && yIndex >= 0) {
                const double x = series.x[static_cast<size_t>(xIndex)];
                // The shift is in drawn units, after any negation: -2000 becomes -1950 at the end
                // of the curve or -2150 at its start. Label and pointer are the same point, so the
                // placement code is "|l".
                const double y = series.y[static_cast<size_t>(yIndex)] + (atStart ? -150.0 : 50.0);
                AddLabel(s, x, y, x, y, text, series.colour, record.m_nExtra[ChartOption::kLabelBold] != 0,
                         record.m_nExtra[ChartOption::kLabelItalic] != 0,
                         record.m_nExtra[ChartOption::kLabelTetherLines] != 0);
            }
        }
    }
    // The lock-up note replaces the pressure and fracture notes already in the subtitle.
    if (!lockUp.empty())
        s.subtitle = lockUp;

    // Extents from the data: 5 % margins, ends rounded to 10; an inverted
    // depth axis keeps 0 at the top.
    if (!xFound || !yFound) {
        // With no valid value on one of the axes both take a fixed range, so the chart still has a
        // width and height.
        build.xExtent = {-100.0, 100.0};
        build.yExtent = {-100.0, 100.0};
    } else {
        const double xMargin = (xRange.max - xRange.min) * 0.05;
        const double yMargin = (yRange.max - yRange.min) * 0.05;
        build.xExtent = {RoundChartExtent(xRange.min - xMargin), RoundChartExtent(xRange.max + xMargin)};
        // Depths 0 to 3000 on an inverted axis are drawn from -3000 to 0. The margin is 150, the
        // maximum stays 0 instead of becoming 160, and the minimum is -3150 rounded to -3160.
        build.yExtent.max = s.yAxis.inverted && yRange.max == 0.0 ? 0.0 : RoundChartExtent(yRange.max + yMargin);
        build.yExtent.min = s.yAxis.inverted && yRange.min == 0.0 ? 0.0 : RoundChartExtent(yRange.min - yMargin);
    }
    const bool equal = state.m_bEqualAspect == 1;
    // Equal scaling changes both extents in place, so it must run before they are copied to the
    // axes. A window width of 0 gives aspect 0, which leaves the extents alone.
    if (equal)
        build.aspect = EqualiseScales(build.xExtent, build.yExtent,
                                      context.outerWidth > 0 ? static_cast<double>(context.outerHeight) / context.outerWidth : 0.0);
    else
        build.aspect = context.clientWidth > 0 ? static_cast<double>(context.clientHeight / context.clientWidth) : 0.0;

    // Scaling. The extents travel in the axis settings; a fixed axis shows
    // the record's range (the equal-scale extents for the plan and section
    // views). A fixed X range is taken as it stands.
    s.xAxis.min = build.xExtent.min;
    s.xAxis.max = build.xExtent.max;
    s.yAxis.min = build.yExtent.min;
    s.yAxis.max = build.yExtent.max;
    s.yAxis.autoRange = record.m_bYFlags[ChartAxisFlag::kAutoRange] == 1 && !equal;
    if (!s.yAxis.autoRange && !equal) {
        // An inverted axis draws depths as negative numbers, so a stored maximum such as 3000
        // cannot be a range for it; nor can a minimum above the maximum. In both cases the axis
        // goes back to automatic and keeps the data extents set above.
        if ((s.yAxis.inverted && record.m_dYMax > 0.0) || record.m_dYMin > record.m_dYMax) {
            s.yAxis.autoRange = true;
        } else {
            s.yAxis.min = record.m_dYMin;
            s.yAxis.max = record.m_dYMax;
        }
    }
    s.xAxis.autoRange = record.m_bXFlags[ChartAxisFlag::kAutoRange] == 1 && !equal;
    if (!s.xAxis.autoRange && !equal) {
        s.xAxis.min = record.m_dXMin;
        s.xAxis.max = record.m_dXMax;
    }

    // Settings the component keeps for the record.
    const bool labels = record.m_nExtra[ChartOption::kLabelsShown] == 1 || state.m_bSeriesLabels == 1;
    s.display.annotationDisplay = {labels ? 1 : 0, labels ? 1 : 0};
    s.display.readbackSetting = record.m_nExtra[ChartOption::kReadbackSetting];
    for (size_t k = 0; k < s.display.startSettings.size(); ++k)
        s.display.startSettings[k] = record.m_nExtra[ChartOption::kStartSetting1 + static_cast<int>(k)];
    s.gridMode = record.m_nExtra[ChartOption::kGridMode];
    // Keeps the window's grid switch in step with the record being drawn.
    state.m_bGridOn = s.gridMode == kChartGridLinesOn ? 1 : 0;
    s.backgroundColour = record.m_nColourA;
    s.textColour = record.m_nColourB;
    s.axesColour = record.m_nColourC;

    // Buckling areas of hookload charts.
    if (state.m_bBucklingShaded == 1 && chartType == 1) {
        // Runs after the point loop, because the outlines are made from the finished series
        // arrays. They add no label text, so reading labels back skips them.
        for (const ChartSeries& series : s.series)
            if (const ChartColour shade = ShadeOf(series.name); shade != 0)
                AddBucklingShade(s, series, shade, record.m_dXMin);
        // The areas are annotations too, so the first display flag is set even when both label
        // switches are off.
        s.display.annotationDisplay[0] = 1;
    }
    return build;
}

void ReadBackSeriesStyles(const ChartSettings& shown, ChartFormat& record)
{
    // The smallest of the three counts keeps both the shown series and the record entries within
    // bounds when they disagree.
    const int count = std::min({record.m_nSeriesCount, static_cast<int>(shown.series.size()), kChartSeriesRecords - 1});
    for (int i = 0; i < count; ++i) {
        const ChartSeries& series = shown.series[static_cast<size_t>(i)];
        auto& words = record.m_series[static_cast<size_t>(i + 1)];
        // The record holds colours without the opacity byte, and BuildChartSettings makes them
        // opaque again. Both stored colour entries get the same value.
        const ChartColour colour = series.colour & 0x00FFFFFFu;
        record.m_crSeriesColour[static_cast<size_t>(i + 1)] = {colour, colour};
        words[ChartSeriesWord::kLineStyle] = series.lineStyle;
        words[ChartSeriesWord::kStyleCode2] = series.styleCode2;
        words[ChartSeriesWord::kVisible] = series.shown ? 1 : 0;
    }
}

void ReadBackChartSettings(const ChartSettings& shown, const ChartWindowState& state, ChartFormat& record,
                           bool withTitles)
{
    if (withTitles) {
        // While the titles are switched off the chart shows no main title:
        // the record keeps its own instead of an empty one.
        if (state.m_bTitlesOn == 1)
            record.m_strTitle = FirstUtf8Characters(shown.title, kMaxTitleCharacters);
        // The limit counts UTF-8 characters rather than bytes, so the stored text can be longer
        // than 255 bytes.
        record.m_strXAxisTitle = FirstUtf8Characters(shown.xAxis.title, kMaxTitleCharacters);
        record.m_strYAxisTitle = FirstUtf8Characters(shown.yAxis.title, kMaxTitleCharacters);
    }
    record.m_bXFlags[ChartAxisFlag::kInverted] = shown.xAxis.inverted ? 1 : 0;
    record.m_bYFlags[ChartAxisFlag::kInverted] = shown.yAxis.inverted ? 1 : 0;
    // Any display flag other than 1 is stored as 0.
    record.m_bXFlags[ChartAxisFlag::kDisplay] = shown.xAxis.displayFlag == 1 ? 1 : 0;
    record.m_bYFlags[ChartAxisFlag::kDisplay] = shown.yAxis.displayFlag == 1 ? 1 : 0;
    // These two switches belong to the window and have no member in the chart settings, so they
    // come from the state.
    record.m_nExtra[ChartOption::kBucklingShaded] = state.m_bBucklingShaded;
    record.m_nExtra[ChartOption::kSeriesLabelsShown] = state.m_bSeriesLabels;
    ReadBackSeriesStyles(shown, record);

    record.m_bXFlags[ChartAxisFlag::kAutoRange] = shown.xAxis.autoRange ? 1 : 0;
    record.m_bYFlags[ChartAxisFlag::kAutoRange] = shown.yAxis.autoRange ? 1 : 0;
    // The limits are stored in drawn units. On an inverted axis they are negative depths, which is
    // the form the fixed range test in BuildChartSettings accepts.
    record.m_dXMin = shown.xAxis.min;
    record.m_dXMax = shown.xAxis.max;
    record.m_dYMin = shown.yAxis.min;
    record.m_dYMax = shown.yAxis.max;

    record.m_nExtra[ChartOption::kReadbackSetting] = shown.display.readbackSetting;
    for (size_t k = 0; k < shown.display.startSettings.size(); ++k)
        record.m_nExtra[ChartOption::kStartSetting1 + static_cast<int>(k)] = shown.display.startSettings[k];
    record.m_nColourA = shown.backgroundColour;
    record.m_nColourB = shown.textColour;
    record.m_nColourC = shown.axesColour;
    record.m_nSetting1 = shown.display.displayMode;
    record.m_bFlags[0] = shown.display.displayFlag;
    record.m_nExtra[ChartOption::kGridMode] = shown.gridMode;

    // Data labels, in the order they are drawn: a tether line's start is the
    // pointer end of the label that follows it.
    for (auto& group : record.m_strLabels)
        for (std::string& text : group)
            text.clear();
    // Groups count from 1 here as in AddDataLabels, and the loop stops when they are used up.
    int group = 1;
    for (const ChartAnnotation& a : shown.annotations) {
        if (group >= kChartLabelGroups)
            break;
        auto& texts = record.m_strLabels[static_cast<size_t>(group)];
        // Waits in the current group until its text arrives. A start at (100, -500), a line end
        // and the text "|lShoe" fill one group with pointer 100.00 and -500.00 and the text
        // "Shoe". A label without a line leaves its pointer texts empty.
        if (a.kind == ChartAnnotationKind::LineStart) {
            texts[ChartLabelText::kPointerX] = FormatFixed(a.x, 2);
            texts[ChartLabelText::kPointerY] = FormatFixed(a.y, 2);
        } else if (a.kind == ChartAnnotationKind::Text && !a.text.empty() && a.text[0] == '|') {
            texts[ChartLabelText::kX] = FormatFixed(a.x, 2);
            texts[ChartLabelText::kY] = FormatFixed(a.y, 2);
            texts[ChartLabelText::kText] = a.text.size() > 2 ? a.text.substr(2) : std::string();
            // Only a label text moves on to the next group. Line ends, polygon parts and texts
            // without "|" are passed over.
            ++group;
        }
    }
}

// `storedBefore` must be the record's ChartFormatText taken before the change, because the two
// texts are compared to detect it.
void MarkProjectChangedByChart(ProjectDocument& doc, const ChartFormat& record, const std::string& storedBefore)
{
    constexpr int kFirstStoredSlot = 1;
    constexpr int kLastStoredSlot = 28;
    bool stored = false;
    // The record is matched by address, so a copy of a stored record does not count, nor does the
    // one in slot 0. The flag is only ever cleared here; an unchanged record leaves it as it was.
    for (int slot = kFirstStoredSlot; slot <= kLastStoredSlot; ++slot)
        stored = stored || &doc.m_chartFormats[static_cast<size_t>(slot)] == &record;
    if (stored && ChartFormatText(record) != storedBefore)
        doc.m_bProjectSaved = 0;
}

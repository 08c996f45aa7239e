#pragma once
// The stored look of one results chart: titles, axis ranges, colours, series
// settings and data labels, plus the chart's data rows while it is built.
//
// Colours are 32-bit values with red in the lowest byte, then green, then blue,
// and alpha on top (0xFF0000FF is opaque red). The project file stores a
// record as a fixed block of 155 tab-separated lines; that text form is part
// of the file format and must not change: it writes both axis steps as "0"
// and does not read the axis titles back, on purpose (the titles follow the
// unit system in force, not the file).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using ChartColour = std::uint32_t;

inline constexpr ChartColour kChartOpaqueBlack = 0xFF000000u;
inline constexpr ChartColour kChartOpaqueWhite = 0xFFFFFFFFu;
inline constexpr ChartColour kChartOpaqueGrey240 = 0xFFF0F0F0u;

class ChartFormat {
public:
    // Header. m_bAutoScale 1: the chart builder takes ranges, steps and
    // series styles from the data (and gives new series random colours).
    int m_bAutoScale = 1;
    int m_nSpare = 0;       // 1: series labels sit at the first point of each series
    int m_nChartType = -1;  // set by each chart command; selects default styles
    std::array<int, 5> m_bFlags{1, 0, 0, 0, 0}; // [0] display switch of the chart; [1..4] stored only
    int m_nSetting1 = 3;    // display mode of the chart
    int m_nSetting2 = 0;    // stored only
    std::string m_strLegendPosition = "RIGHT";
    ChartColour m_crColour1 = kChartOpaqueWhite;
    ChartColour m_crColour2 = kChartOpaqueBlack;

    // X axis.
    double m_dXMax = 500.0;
    double m_dXMin = 0.0;
    double m_dXStep = 100.0;
    ChartColour m_crColour3 = kChartOpaqueBlack;
    ChartColour m_crColour4 = kChartOpaqueBlack;
    ChartColour m_crColour5 = kChartOpaqueGrey240;
    // [0] stored only, [1] axis display switch, [2] automatic range, [3] axis runs backwards.
    std::array<int, 4> m_bXFlags{1, 1, 1, 0};
    std::string m_strXAxisTitle = "X Axis";

    // Y axis; m_bYFlags[3] 1 = depth grows down the page.
    double m_dYMax = 500.0;
    double m_dYMin = 0.0;
    double m_dYStep = 100.0;
    ChartColour m_crColour6 = kChartOpaqueBlack;
    ChartColour m_crColour7 = kChartOpaqueBlack;
    ChartColour m_crColour8 = kChartOpaqueGrey240;
    std::array<int, 4> m_bYFlags{1, 1, 1, 1};
    std::string m_strYAxisTitle = "Y Axis";

    // Title.
    std::string m_strTitle = "Chart Title";
    ChartColour m_crTitleColour = kChartOpaqueBlack;
    int m_bTitleFlag = 1;

    // The chart's data while it is built: row 0 headings, then values. Not stored.
    std::vector<std::vector<std::string>> m_dataRows;

    // Overlay / series names.
    std::array<std::string, 26> m_strSeriesName;

    // Per-series settings. Record 0 is not drawn; series i is drawn from record
    // i + 1. Words: 0 point count, 1 X column, 2 Y column, 3 visible,
    // 4 flag, 5 line style, 6 flag, 7 style code, 8 spare, 9 not stored.
    std::array<std::array<int, 10>, 50> m_series{};
    std::array<std::array<ChartColour, 2>, 50> m_crSeriesColour{};
    int m_nSeriesCount = 0;
    std::array<int, 100> m_nSeriesExtra{};

    ChartColour m_crColour9 = kChartOpaqueWhite;
    ChartColour m_crColour10 = kChartOpaqueBlack;
    // Three chart colours held as whole numbers (written unsigned).
    ChartColour m_nColourA = kChartOpaqueWhite;
    ChartColour m_nColourB = kChartOpaqueBlack;
    ChartColour m_nColourC = kChartOpaqueBlack;

    // Data labels: group k holds [0] unused, [1] X, [2] Y, [3] text, [4] X and
    // [5] Y of the pointer end.
    std::array<std::array<std::string, 6>, 100> m_strLabels;

    // Chart options: 0 labels shown, 1 stored limit, 2 read-back setting,
    // 3..10 start settings, 11 stored option, 12 and 13 stored (written as
    // colours), 14 label count, 15 bold, 16 italic, 17 tether lines, 18 label
    // size, 19 label colour, 20 BHA shown, 21 casing shown, 22 buckling shaded,
    // 23 series labels shown, 24 grid mode, 25 and 26 BHA table position.
    std::array<int, 27> m_nExtra{0, -99999, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 75,
                                 static_cast<int>(kChartOpaqueBlack), 0, 0, 0, 0, 0, -1, -1};
};

// Indexes of the chart options m_nExtra, in their stored order.
namespace ChartOption {
inline constexpr int kLabelsShown = 0;
inline constexpr int kStoredLimit = 1;
inline constexpr int kReadbackSetting = 2;
inline constexpr int kStartSetting1 = 3; // start settings 1 to 8 at 3..10
inline constexpr int kStoredOption = 11;
inline constexpr int kLabelCount = 14;
inline constexpr int kLabelBold = 15;
inline constexpr int kLabelItalic = 16;
inline constexpr int kLabelTetherLines = 17;
inline constexpr int kLabelSize = 18;
inline constexpr int kLabelColour = 19;
inline constexpr int kBhaShown = 20;
inline constexpr int kCasingShown = 21;
inline constexpr int kBucklingShaded = 22;
inline constexpr int kSeriesLabelsShown = 23;
inline constexpr int kGridMode = 24;
inline constexpr int kTableX = 25;
inline constexpr int kTableY = 26;
} // namespace ChartOption

// Words of a series record m_series[k].
namespace ChartSeriesWord {
inline constexpr int kPointCount = 0;
inline constexpr int kXColumn = 1;
inline constexpr int kYColumn = 2;
inline constexpr int kVisible = 3;
inline constexpr int kFlag1 = 4;
inline constexpr int kLineStyle = 5;
inline constexpr int kFlag2 = 6;
inline constexpr int kStyleCode2 = 7;
} // namespace ChartSeriesWord

// Axis flags m_bXFlags / m_bYFlags.
namespace ChartAxisFlag {
inline constexpr int kDisplay = 1;
inline constexpr int kAutoRange = 2;
inline constexpr int kInverted = 3;
} // namespace ChartAxisFlag

// Label groups m_strLabels[k]: texts of one data label.
namespace ChartLabelText {
inline constexpr int kX = 1;
inline constexpr int kY = 2;
inline constexpr int kText = 3;
inline constexpr int kPointerX = 4;
inline constexpr int kPointerY = 5;
} // namespace ChartLabelText
inline constexpr int kChartLabelGroups = 100;
inline constexpr int kChartSeriesRecords = 50;

// The default series colours of the result charts (alpha on top), in the
// order of the chart defaults: pick up, slack off / sliding, rotating, helical
// and sinusoidal buckling, on and off bottom torque, clean and dirty ECD, mud
// weight, pump pressure, surge, swab, pipe stretch, pipe twist, apparent
// overpull, apparent WOB. And the five default line styles "Line 1" to "Line 5".
inline constexpr std::array<unsigned int, 17> kDefaultChartSeriesColours{
    0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u, 0xFFD670DAu, 0xFFFFFF00u, 0xFF0000FFu,
    0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu,
    0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
inline constexpr std::array<int, 5> kDefaultChartLineStyles{9, 16, 17, 18, 19};

// Number of lines of the stored block, before its closing "#####" line.
inline constexpr int kChartFormatBlockLines = 155;

// The default state used by File > New, the chart builder's scratch record and
// Reset All Charts. Keeps the axis titles, the chart type, the series colours
// and the label pointer texts.
void ResetChartFormat(ChartFormat* record);

// The record's block: 155 lines, then the "#####" line, each line ended by `eol`.
std::string ChartFormatText(const ChartFormat& record, const std::string& eol = "\r\n");

// Appends the record's block to the existing file at `path` (CRLF line ends).
// A file that cannot be opened is skipped silently; returns whether it was written.
bool WriteChartFormat(const ChartFormat* record, std::string path);

// Applies one line of a stored block, already split into tab-separated
// tokens; `index` is the line's position in the block (0..154).
void ReadChartFormatTokens(ChartFormat& record, const std::vector<std::string>& tokens, int index);

/*
 * Turns overlay choices into extra series on a chart record, resets a chart's look, and builds the
 * depth lines and table drawn over the picture. The ids held as texts in the record's
 * m_strSeriesName tie the series part together: OverlayChoicesOf reads them to split the offers
 * into displayed and available, WriteOverlayIds replaces them, and AddOverlaySeries turns them
 * into column pairs and series records. RemoveLastSeries works from the end of the series, so a
 * count taken from OverlayIdCount must be read before the ids are rewritten or cleared. The BHA
 * and casing functions leave the record alone and return annotations built from the project's
 * texts.
 */
#include "charts/ChartOverlays.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartColour.h"

#include <algorithm>

namespace {

// Upper limit on the ids WriteOverlayIds stores; choices after the 26th in stored order are
// dropped.
constexpr int kOverlayIdSlots = 26;
constexpr int kOverlayLineStyle = 9;
constexpr int kSectionViewChartType = 12;
constexpr ChartColour kBhaTableColour = 0xFFFF0000u;
constexpr ChartColour kBhaTableValueColour = 0xFF000000u;
// Words 8 of a series record.
constexpr int kOverlaySpareWord = 8;

// The comparison is on the exact text, so an id is found only in the form std::to_string writes,
// as WriteOverlayIds does.
bool Displayed(const ChartFormat& record, int id)
{
    const std::string text = std::to_string(id);
    return std::find(record.m_strSeriesName.begin(), record.m_strSeriesName.end(), text) !=
           record.m_strSeriesName.end();
}

void Offer(const ChartFormat& record, OverlayChoiceGroup& group, int id, std::string text)
{
    (Displayed(record, id) ? group.displayed : group.available).push_back({id, std::move(text)});
}

// The order in which the ids are stored: drilling data, liners, gradients,
// yield limits, make-up torques.
int OverlayRank(int id)
{
    // The limits follow the ids given out by OverlayChoicesOf: 2 to 29 drilling data, 31 to 49
    // liners, 52 to 55 gradients, 71 to 119 yield limits and 181 to 229 make-up torques. A change
    // to one numbering needs the other changed too.
    if (id < 30)
        return 0;
    if (id < 50)
        return 1;
    if (id < 70)
        return 2;
    if (id < 180)
        return 3;
    return 4;
}

// Empties the heading as well as the values, which is what makes the column free again for
// FirstFreeColumn. Rows too short to have the column are left as they are.
void ClearColumn(ChartFormat& record, int column)
{
    if (column < 1 || column >= kChartDataCells)
        return; // never the depth column
    for (auto& row : record.m_dataRows)
        if (static_cast<size_t>(column) < row.size())
            row[static_cast<size_t>(column)].clear();
}

// A column counts as free by its heading in row 0 alone, whatever its value rows hold. Returns -1
// when every heading is filled, which AddOverlaySeries takes as no room.
int FirstFreeColumn(const ChartFormat& record)
{
    for (int c = 0; c < kChartDataCells; ++c)
        if (TextRowsCell(record.m_dataRows, 0, c).empty())
            return c;
    return -1;
}

// The caller passes y in drawn units, with the axis sign already applied.
ChartHorizontalLine BlackLine(double y, std::string text)
{
    ChartHorizontalLine line;
    line.y = y;
    line.text = std::move(text);
    line.colour = kChartBlack;
    return line;
}

} // namespace

OverlayChoiceGroups OverlayChoicesOf(const ChartFormat& record, const ChartOverlaySources& sources)
{
    OverlayChoiceGroups groups;
    groups[0].name = "Drilling Data";
    groups[1].name = "Pump Liners";
    groups[2].name = "Pressure Gradients";
    groups[3].name = "Pipe Data";
    // Column numbers serve directly as ids, so the limit of 29 keeps them clear of the liner ids.
    // A missing grid just leaves the group empty.
    if (const GridModel* grid = sources.drillingData)
        for (int c = 2; c < grid->Cols() && c <= 29; ++c)
            Offer(record, groups[0], c, grid->TextMatrix(0, c));
    // Ids from 50 on belong to the gradients and pipes: liners 1 to 19 only.
    for (int i = 1; i <= 19; ++i)
        if (const std::string& size = sources.pumpLiners[static_cast<size_t>(i)][1]; !size.empty())
            Offer(record, groups[1], 30 + i, size + " inch liners");
    for (int s = 2; s <= 5; ++s)
        Offer(record, groups[2], 50 + s, sources.gradients.headings[static_cast<size_t>(s)]);
    // The pipe limits are a flat list with five texts to a pipe and the OD second: pipe 1 has its
    // OD at index 6, pipe 2 at 11. The OD alone decides whether both limits are offered.
    for (int i = 1; i <= 49; ++i)
        if (const std::string& od = sources.pipeLimits[static_cast<size_t>(i) * 5 + 1]; !od.empty()) {
            Offer(record, groups[3], 70 + i, od + " Pipe Yield");
            Offer(record, groups[3], 180 + i, od + " Pipe MUT");
        }
    return groups;
}

void WriteOverlayIds(ChartFormat& record, const OverlayChoiceGroups& groups)
{
    std::vector<int> ids;
    for (const OverlayChoiceGroup& group : groups)
        for (const OverlayChoice& choice : group.displayed)
            ids.push_back(choice.id);
    // The Pipe Data group lists yield and torque alternately, so sorting is needed to separate
    // them: 71, 181, 72, 182 becomes 71, 72, 181, 182. A stable sort keeps the dialog's order
    // within each kind.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return OverlayRank(a) < OverlayRank(b); });
    for (std::string& text : record.m_strSeriesName)
        text.clear();
    for (size_t k = 0; k < ids.size() && k < static_cast<size_t>(kOverlayIdSlots); ++k)
        record.m_strSeriesName[k] = std::to_string(ids[k]);
}

int OverlayIdCount(const ChartFormat& record)
{
    return static_cast<int>(std::count_if(record.m_strSeriesName.begin(), record.m_strSeriesName.end(),
                                          [](const std::string& id) { return !id.empty(); }));
}

void RemoveLastSeries(ChartFormat& record, int count, int styleCode2)
{
    // Only overlays go: a results series (drawn against the depth column)
    // is never removed, whatever the ids say.
    for (int removed = 0; removed < count; ++removed) {
        // Series records count from 1, so the last series of a chart with n series is in record n.
        const int k = std::clamp(record.m_nSeriesCount, 0, kChartSeriesRecords - 1);
        if (k < 1)
            return;
        // The column numbers must be read for clearing before the words are zeroed below. The
        // series colour is not touched, so an overlay added later in this record takes it over.
        auto& words = record.m_series[static_cast<size_t>(k)];
        if (words[ChartSeriesWord::kYColumn] == 0)
            return;
        ClearColumn(record, words[ChartSeriesWord::kXColumn]);
        ClearColumn(record, words[ChartSeriesWord::kYColumn]);
        words[ChartSeriesWord::kPointCount] = 0;
        words[ChartSeriesWord::kXColumn] = 0;
        words[ChartSeriesWord::kYColumn] = 0;
        words[ChartSeriesWord::kVisible] = 0;
        words[ChartSeriesWord::kFlag1] = 0;
        words[ChartSeriesWord::kFlag2] = 0;
        words[ChartSeriesWord::kStyleCode2] = styleCode2;
        --record.m_nSeriesCount;
    }
}

void AddOverlaySeries(ChartFormat& record, int baseSeries, const ChartOverlaySources& sources, double drawnYMin,
                      const ChartChannelGenerator& randomChannel)
{
    // Searched once, before anything is written. Further pairs are found by stepping two columns,
    // because only the X column is given a heading here and a new search could land on a depth
    // column.
    int c = FirstFreeColumn(record);
    // With 3 base series and column 4 free, the first overlay takes record 4 with columns 4 and 5,
    // the second record 5 with columns 6 and 7, and the series count ends at 5.
    int k = std::max(baseSeries, 0) + 1;
    int added = 0;
    for (std::string& idText : record.m_strSeriesName) {
        if (idText.empty())
            continue;
        const ChartOverlayPoints overlay = OverlayPointsOf(CAtoi(idText), sources);
        const bool hasPoints = overlay.limitLine || !overlay.points.empty();
        // Without points, or without a pair of columns within the 50, the
        // overlay is left out and its choice forgotten.
        if (!overlay.known || !hasPoints || c < 0 || c + 1 >= kChartDataCells || k >= kChartSeriesRecords) {
            // Skipping leaves the column and record positions unchanged, so the next overlay
            // closes the gap and the overlay records stay consecutive.
            idText.clear();
            continue;
        }
        // A limit line has no points of its own; it is written from its single value and the drawn
        // Y minimum. Both writers return the point count stored in the series record.
        const int points = overlay.limitLine ? WriteLimitLine(record, c, overlay.limitValue, drawnYMin)
                                             : WriteOverlayPoints(record, c, overlay.points);
        SetDataCell(record, 0, c, overlay.heading);
        auto& words = record.m_series[static_cast<size_t>(k)];
        words[ChartSeriesWord::kPointCount] = points;
        words[ChartSeriesWord::kXColumn] = c;
        words[ChartSeriesWord::kYColumn] = c + 1;
        words[ChartSeriesWord::kVisible] = 1;
        words[ChartSeriesWord::kFlag1] = 1;
        words[ChartSeriesWord::kFlag2] = 1;
        words[ChartSeriesWord::kStyleCode2] = 0;
        words[kOverlaySpareWord] = 0;
        auto& colours = record.m_crSeriesColour[static_cast<size_t>(k)];
        // Colour 0 means none chosen yet. A record that already has a colour keeps both it and its
        // line style, so overlays do not change their look each time they are added again.
        if (colours[0] == 0 && randomChannel) {
            // Three separate statements fix the order of the generator calls, which function
            // arguments would not.
            const int red = std::clamp(randomChannel(), 0, 255);
            const int green = std::clamp(randomChannel(), 0, 255);
            const int blue = std::clamp(randomChannel(), 0, 255);
            const ChartColour colour = ChartColourFromChannels(red, green, blue) & 0x00FFFFFFu;
            colours = {colour, colour};
            words[ChartSeriesWord::kLineStyle] = kOverlayLineStyle;
        }
        c += 2;
        ++k;
        ++added;
    }
    // The count is set from the base rather than raised, so overlays counted earlier are not
    // counted twice.
    record.m_nSeriesCount = std::max(baseSeries, 0) + added;
}

void ApplySeriesVisibility(ChartFormat& record, const std::vector<std::string>& visibleCells)
{
    // Series without a cell keep their visibility, and surplus cells are ignored.
    const int count = std::min({static_cast<int>(visibleCells.size()), record.m_nSeriesCount, kChartSeriesRecords - 1});
    for (int i = 0; i < count; ++i) {
        const std::string& cell = visibleCells[static_cast<size_t>(i)];
        record.m_series[static_cast<size_t>(i + 1)][ChartSeriesWord::kVisible] = cell == "1" || cell == "-1" ? 1 : 0;
    }
}

void ResetChartLook(ChartFormat& record)
{
    // A freshly constructed record supplies the default colours, so they are defined in one place.
    const ChartFormat defaults;
    record.m_strLegendPosition = "RIGHT";
    record.m_bFlags = {1, 0, 0, 0, 0};
    record.m_nSetting1 = 3;
    record.m_nSetting2 = 0;
    record.m_crColour1 = kChartOpaqueWhite;
    record.m_crColour2 = kChartOpaqueBlack;
    record.m_dXStep = 10.0;
    record.m_dYStep = 100.0;
    record.m_crColour3 = defaults.m_crColour3;
    record.m_crColour4 = defaults.m_crColour4;
    record.m_crColour5 = defaults.m_crColour5;
    record.m_crColour6 = defaults.m_crColour6;
    record.m_crColour7 = defaults.m_crColour7;
    record.m_crColour8 = defaults.m_crColour8;
    // Only these switches are written; the other flags of each axis keep their values.
    for (auto* flags : {&record.m_bXFlags, &record.m_bYFlags}) {
        (*flags)[0] = 1;
        (*flags)[ChartAxisFlag::kDisplay] = 1;
        (*flags)[ChartAxisFlag::kAutoRange] = 1;
    }
    record.m_crTitleColour = kChartOpaqueBlack;
    record.m_bTitleFlag = 1;

    const int seriesCount = std::clamp(record.m_nSeriesCount, 0, kChartSeriesRecords - 1);
    for (int k = 1; k <= seriesCount; ++k) {
        auto& words = record.m_series[static_cast<size_t>(k)];
        words[ChartSeriesWord::kVisible] = 1;
        words[ChartSeriesWord::kFlag1] = 1;
        words[ChartSeriesWord::kLineStyle] = kOverlayLineStyle;
        words[ChartSeriesWord::kFlag2] = 0;
        words[ChartSeriesWord::kStyleCode2] = 1;
    }
    // The overlays must go while their ids are still held, since the ids give the number of series
    // to remove. Style code 1 gives the emptied records the same code as the series reset above.
    RemoveLastSeries(record, OverlayIdCount(record), 1);
    for (std::string& id : record.m_strSeriesName)
        id.clear();

    record.m_crColour9 = defaults.m_crColour9;
    record.m_crColour10 = defaults.m_crColour10;
    auto& options = record.m_nExtra;
    options[ChartOption::kLabelsShown] = 0;
    record.m_bAutoScale = 1;
    // Written to eight consecutive options beginning at kStartSetting1, so the order of the values
    // matters.
    const std::array<int, 8> starts{1, 0, 0, 0, 1, 0, 0, 0};
    for (size_t k = 0; k < starts.size(); ++k)
        options[ChartOption::kStartSetting1 + static_cast<int>(k)] = starts[k];
    options[ChartOption::kReadbackSetting] = 0;
    options[ChartOption::kStoredOption + 1] = 1;
    options[ChartOption::kStoredOption + 2] = 1;
    options[ChartOption::kBhaShown] = 0;
    options[ChartOption::kCasingShown] = 0;
    options[ChartOption::kTableX] = -1;
    options[ChartOption::kTableY] = -1;
    options[ChartOption::kGridMode] = 0;
}

std::vector<HoleSection> HoleSectionsOf(const ProjectDocument& doc)
{
    const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    std::vector<HoleSection> sections;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, kGeometryColMd).empty())
            continue;
        const int type = CAtoi(grid.TextMatrix(r, kGeometryColType));
        // A type number outside the name table gives an empty name, and the section is still
        // listed.
        const std::string name = type >= 0 && type < static_cast<int>(kHoleSectionTypeNames.size())
                                     ? kHoleSectionTypeNames[static_cast<size_t>(type)]
                                     : "";
        sections.push_back({name, grid.TextMatrix(r, kGeometryColMd), grid.TextMatrix(r, kGeometryColTvd),
                            grid.TextMatrix(r, kGeometryColId), grid.TextMatrix(r, kGeometryColOd)});
    }
    return sections;
}

std::vector<ChartHorizontalLine> BhaDepthLines(const TextRows& componentDepths, int ySign)
{
    std::vector<ChartHorizontalLine> lines;
    // Entry 0 is skipped. In the others the first cell is the name and the second the depth; with
    // ySign -1 a depth of 3000 is drawn at -3000, matching an inverted axis.
    for (size_t j = 1; j < componentDepths.size(); ++j) {
        const auto& entry = componentDepths[j];
        if (entry.empty())
            continue;
        lines.push_back(BlackLine(CAtof(TextRowsCell(componentDepths, static_cast<int>(j), 1)) * ySign,
                                  "|r" + entry[0]));
    }
    return lines;
}

std::vector<ChartHorizontalLine> CasingLines(const std::vector<HoleSection>& sections, int chartType, int ySign)
{
    std::vector<ChartHorizontalLine> lines;
    for (const HoleSection& s : sections) {
        // The indexes follow HoleSectionsOf: 0 type name, 1 MD, 2 TVD, 3 ID, 4 OD. An OD of 9.625
        // on a section named Casing gives "|l9.625 Casing".
        const double depth = CAtof(chartType == kSectionViewChartType ? s[2] : s[1]);
        const std::string text = CAtof(s[4]) > 0.0 ? "|l" + s[4] + " " + s[0] : "|l" + s[0];
        lines.push_back(BlackLine(depth * ySign, text));
    }
    return lines;
}

bool HasStringComponents(const ChartOverlaySources& sources)
{
    // Rows 0 and 1 do not count as components, so a string with headings alone gives false.
    for (size_t r = 2; r < sources.drillString.size(); ++r)
        if (!TextRowsCell(sources.drillString, static_cast<int>(r), 0).empty())
            return true;
    return false;
}

ChartTableAnnotation BhaTable(const ChartOverlaySources& sources, int chartType, double mpdBackPressure,
                              int pressureUnit, double x, double y)
{
    ChartTableAnnotation table;
    table.x = x;
    table.y = y;
    // The position is already filled in, so even a table that is not shown carries the x and y it
    // was asked for.
    if (!HasStringComponents(sources))
        return table;
    table.shown = true;
    auto row = [&](std::string left, std::string right, ChartColour rightColour = kBhaTableColour) {
        table.rows.push_back({{std::move(left), kBhaTableColour}, {std::move(right), rightColour}});
    };
    const TextRows& string = sources.drillString;
    for (size_t r = 0; r < string.size(); ++r) {
        const std::string& name = TextRowsCell(string, static_cast<int>(r), 0);
        const std::string& length = TextRowsCell(string, static_cast<int>(r), 1);
        // A row is dropped only when name and length are both empty; one with just a length stays.
        if (r >= 2 && name.empty() && length.empty())
            continue; // the grid's blank rows
        row(r >= 2 ? name + " " : name, length);
    }
    row("", "");
    const TextRows& geometry = sources.wellGeometry;
    for (size_t r = 0; r < geometry.size(); ++r) {
        const int i = static_cast<int>(r);
        // The first two rows get a joining space only when their second cell has text, while
        // section rows always get both spaces.
        if (r < 2)
            row(TextRowsCell(geometry, i, 0) + (TextRowsCell(geometry, i, 1).empty() ? "" : " " + TextRowsCell(geometry, i, 1)),
                TextRowsCell(geometry, i, 2));
        else
            row(TextRowsCell(geometry, i, 0) + " " + TextRowsCell(geometry, i, 1) + " ", TextRowsCell(geometry, i, 2));
    }
    row("", "");
    row(sources.mudWeightLabel, sources.mudWeight);
    // A back pressure of 150 on chart type 3 adds a blank row and then "150.00" with the unit
    // text; on type 5 nothing is added.
    if (mpdBackPressure > 0.0 && chartType >= 2 && chartType <= 4) {
        row("", "");
        row("MPD Back Press", FormatFixed(mpdBackPressure, 2) + " " + PressureUnitText(pressureUnit),
            kBhaTableValueColour);
    }
    return table;
}

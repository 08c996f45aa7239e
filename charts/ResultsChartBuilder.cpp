/*
 * Turns results files into the rows, series records and axis ranges of a chart record, then passes
 * that record to an installed viewer. Both builders take the same path: fill the data rows,
 * declare the results series, let AddLimitSeries append the chosen overlays to their right, settle
 * the axes, and clear the rows once the viewer returns. The order matters, because the overlays
 * start at the first column the results leave free and the limit lines reach down to the Y minimum
 * held at that moment. The viewer and the note source are process-wide, and either may be absent.
 */
#include "charts/ResultsChartBuilder.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "base/UnitTexts.h"
#include "charts/GradientTablesHook.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Word 8 of a series record.
constexpr int kSeriesSpareWord = 8;
// Given to every series on its first build, overlays included; only the flag word tells the two
// apart.
constexpr int kResultsLineStyle = 9;

// Returns the one shared slot by reference, so that SetResultsChartViewer can exchange its
// content. Being a function-local static, it is constructed on first use and does not depend on
// initialisation order between source files.
ResultsChartViewer& InstalledResultsChartViewer()
{
    static ResultsChartViewer viewer;
    return viewer;
}

ResultsChartNoteSource& InstalledResultsChartNoteSource()
{
    static ResultsChartNoteSource source;
    return source;
}


// Rounds up to a whole number, so that twenty steps always cover the range: 0 to 450 gives 22.5,
// hence 23, and 20 x 23 = 460. Equal limits give a step of 0.
double AxisStep(double max, double min) { return std::ceil((max - min) / 20.0); }


// Entry j of the component markers with the component's note (slot 29 of its
// record) after its label.
TextRows DecoratedComponentDepths(const ProjectDocument& doc)
{
    constexpr int kComponentNoteSlot = 29;
    // A copy, so the project's own labels stay plain and the next build does not append the note a
    // second time.
    TextRows markers = doc.m_tndComponentDepths;
    // Entry 0 is unused. The second bound keeps j within the component records when there are more
    // markers than records.
    for (size_t j = 1; j < markers.size() && j < static_cast<size_t>(kComponentRecordCount); ++j) {
        auto& entry = markers[j];
        if (entry.empty())
            continue;
        const std::string& note = doc.m_drillStringPage.m_componentRecords[j][kComponentNoteSlot];
        if (!note.empty())
            entry[0] += " - " + note;
    }
    return markers;
}

// What every results chart window is handed from the project.
void HandProjectSources(ProjectDocument& doc, ResultsChartWindowInputs& inputs)
{
    // The document and, below, the drilling-data grid are handed over as pointers, so the project
    // must outlive the inputs. The other sources are held by value.
    inputs.doc = &doc;
    inputs.exportFolder = doc.m_strLastFolder;
    inputs.logoFile = doc.m_strLogoFile;
    ChartOverlaySources& o = inputs.overlays;
    o.gradients = GetGradientTableRows(doc);
    o.pumpLiners = doc.m_strPumpLinerTable;
    o.pipeLimits = doc.m_strYieldLimits;
    o.drillingData = &doc.m_drillingDataPage.m_drillingDataGrid;
    o.drillingDataCount = doc.m_drillingDataPage.m_nDrillingDataCount;
    o.mudWeight = doc.m_drillStringPage.m_strMudWeight;
    o.mudWeightLabel = doc.m_drillStringPage.m_strMudWeightLabel;
    // This call appends rows and adds to the count, so the inputs must arrive with these overlays
    // still empty; handing the sources over twice would double both tables.
    GetStringAndGeometryRows(doc, o.drillString, o.wellGeometry, o.sectionCount);
}

void ShowChartWindow(ResultsChartWindowInputs& inputs)
{
    // The note needs `doc` and `resultsFile`, so both must be filled in before this call. A
    // report's picture skips it.
    const ResultsChartNoteSource& note = InstalledResultsChartNoteSource();
    if (note && inputs.doc && !inputs.report.on)
        inputs.note = note(*inputs.doc, inputs.resultsFile);
    if (const ResultsChartViewer& viewer = InstalledResultsChartViewer())
        viewer(inputs);
}

// Takes the maximum before the minimum. Both are plain double references, so swapped arguments
// would compile and silently spoil the axes.
void Widen(double value, double& max, double& min)
{
    // A number too large for a double is no point: it would make the axes infinite.
    if (!std::isfinite(value))
        return;
    max = std::max(max, value);
    min = std::min(min, value);
}

} // namespace

// Writes a data cell, adding rows as the point needs them.
void SetDataCell(ChartFormat& format, int row, int column, const std::string& text)
{
    // Cells outside the row width are dropped silently, so callers that must not lose a column
    // have to check for room themselves, as AddLimitSeries does.
    if (row < 0 || column < 0 || column >= kChartDataCells)
        return;
    // Rows are added up to and including `row`: writing row 5 of a two-row record appends rows 2
    // to 5, all empty.
    while (format.m_dataRows.size() <= static_cast<size_t>(row))
        format.m_dataRows.push_back(EmptyDataRow());
    auto& cells = format.m_dataRows[static_cast<size_t>(row)];
    // A row that was stored shorter is widened first, otherwise the write below could land past
    // its end.
    if (cells.size() < static_cast<size_t>(kChartDataCells))
        cells.resize(kChartDataCells);
    cells[static_cast<size_t>(column)] = text;
}

// Series record `k` draws column `x` against column `y`; a first build also
// gives it the results style (overlay 0) or the overlay style (1).
void DeclareSeries(ChartFormat& format, int k, int x, int y, bool firstBuild, int overlay)
{
    // `k` is not checked here; the caller must keep it below the number of series records.
    auto& words = format.m_series[static_cast<size_t>(k)];
    words[ChartSeriesWord::kXColumn] = x;
    words[ChartSeriesWord::kYColumn] = y;
    words[kSeriesSpareWord] = 0;
    // Later builds rewrite only the column words above, so the look chosen for a series survives a
    // refill of the data.
    if (firstBuild) {
        words[ChartSeriesWord::kVisible] = 1;
        words[ChartSeriesWord::kFlag1] = 1;
        words[ChartSeriesWord::kLineStyle] = kResultsLineStyle;
        words[ChartSeriesWord::kFlag2] = overlay;
        words[ChartSeriesWord::kStyleCode2] = 0;
    }
}

std::vector<std::string> ResultsFileFractureNotes(const ProjectDocument& doc, const std::string& resultsFile)
{
    // The empty test comes first because an empty path would otherwise match a project that has no
    // ECD results path yet.
    if (resultsFile.empty() || resultsFile != doc.m_strEcdResults)
        return {};
    return doc.m_engineeringPage.m_hydFractureNotes;
}

std::string ChartTitlePrefix(const ProjectDocument& doc)
{
    std::string prefix;
    if (!doc.m_strProjectName.empty())
        prefix += doc.m_strProjectName + " - ";
    if (!doc.m_strProjectDescription.empty())
        prefix += doc.m_strProjectDescription + " - ";
    return prefix;
}

GradientTableRows GetGradientTableRows(const ProjectDocument& doc)
{
    const PressureGradientData& g = doc.m_pressureGradients;
    GradientTableRows table;
    GridStringTable pore;
    GridStringTable fracture;
    int poreRows = 0;
    int fractureRows = 0;
    CellTextToTable(pore, g.m_strPoreTable, poreRows);
    CellTextToTable(fracture, g.m_strFracTable, fractureRows);
    // The stored counts say how many rows there are; the tables decide what
    // can be read, so a count that outruns its text reads empty rows.
    table.rowCount = std::max({g.m_nPoreRows, g.m_nFracRows, 0});
    table.headings[2] = g.m_strPorePressLabel;
    table.headings[3] = g.m_strPoreEmwLabel;
    table.headings[4] = g.m_strFracPressLabel;
    table.headings[5] = g.m_strFracEmwLabel;
    table.rows.assign(static_cast<size_t>(table.rowCount) + 1, {});
    // Reads a missing row or a short row as empty text, so the loop below can ask for any column
    // without checking the table's shape.
    auto cell = [](const GridStringTable& t, int row, int column) -> std::string {
        if (row < 0 || static_cast<size_t>(row) >= t.size())
            return {};
        const auto& cells = t[static_cast<size_t>(row)];
        return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
    };
    // A row whose EMW is 0 or below gives no pressure: its curve runs past
    // it, as every reader of the prognosis does.
    auto noPressure = [&cell](const GridStringTable& t, int row) {
        // A blank mud weight is not treated as zero, so that row is kept. The negated comparison
        // also rejects a value that is not a number.
        const std::string emw = cell(t, row, 4);
        return emw.find_first_not_of(' ') != std::string::npos && !(CAtof(emw) > 0.0);
    };
    // The two halves of a row are filled independently: row 4 may carry fracture cells while its
    // pore cells stay empty, because each curve has its own depth column.
    for (int r = 1; r <= table.rowCount; ++r) {
        auto& row = table.rows[static_cast<size_t>(r)];
        if (r < static_cast<int>(pore.size()) && !noPressure(pore, r)) {
            row[0] = cell(pore, r, 1);
            row[2] = cell(pore, r, 3);
            row[3] = cell(pore, r, 4);
        }
        if (r < static_cast<int>(fracture.size()) && !noPressure(fracture, r)) {
            row[1] = cell(fracture, r, 1);
            row[4] = cell(fracture, r, 3);
            row[5] = cell(fracture, r, 4);
        }
    }
    return table;
}

std::string HoleSectionTypeName(const std::string& typeCell)
{
    // The cell is free text, so the index is checked at both ends before it reaches the name list.
    const int type = CAtoi(typeCell);
    return type >= 0 && type < static_cast<int>(kHoleSectionTypeNames.size())
               ? kHoleSectionTypeNames[static_cast<size_t>(type)]
               : "";
}

void GetStringAndGeometryRows(const ProjectDocument& doc, TextRows& drillString, TextRows& wellGeometry,
                              int& sectionCount)
{
    const GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    drillString.push_back({"Drill String", ""});
    drillString.push_back({"Component", string.TextMatrix(0, kStringColTotalLength)});
    // Grid row 0 holds the headings, so the components start at row 1.
    for (int r = 1; r < string.Rows(); ++r)
        drillString.push_back({string.TextMatrix(r, kStringColDescription), string.TextMatrix(r, kStringColTotalLength)});

    // The size shown is the section's OD, so the heading names the OD column.
    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    wellGeometry.push_back({"Well Geometry", "", ""});
    wellGeometry.push_back({"Description", geometry.TextMatrix(0, kGeometryColOd), geometry.TextMatrix(0, kGeometryColMd)});
    for (int r = 1; r < geometry.Rows(); ++r) {
        const std::string& md = geometry.TextMatrix(r, kGeometryColMd);
        // Skipped before the count is raised, so `sectionCount` matches the section rows actually
        // appended; the two heading rows are not part of it.
        if (md.empty())
            continue;
        wellGeometry.push_back({HoleSectionTypeName(geometry.TextMatrix(r, kGeometryColType)),
                                geometry.TextMatrix(r, kGeometryColOd), md});
        ++sectionCount;
    }
}

void AddLimitSeries(ProjectDocument& doc, ChartFormat& format, int& columnCount)
{
    // Has to run before GetGradientTableRows reads the tables further down.
    CompleteGradientTablesForOverlay(doc);
    const bool firstBuild = format.m_bAutoScale == 1;

    // Depth margin: a depth beyond the range widens it by 15 %.
    if (format.m_dataRows.size() >= 2)
        for (const auto& row : format.m_dataRows) {
            // Data rows hold depths as positive numbers while the Y range is negative downwards,
            // hence the sign changes below.
            const double d = row.empty() ? 0.0 : CAtof(row[0]);
            if (!std::isfinite(d))
                continue;
            // With a minimum of -1000, a depth of 1200 moves it to -1380; a following depth of
            // 1300 is then already inside and changes nothing.
            if (format.m_dYMin > -d)
                format.m_dYMin = -1.15 * d;
            if (-d > format.m_dYMax)
                format.m_dYMax = -1.15 * d;
        }

    // The overlays read the project's tables; the gradients only when asked for.
    ChartOverlaySources sources;
    // Only the sources OverlayPointsOf reads are filled in; drill string, geometry and markers
    // reach the window through HandProjectSources instead.
    sources.pumpLiners = doc.m_strPumpLinerTable;
    sources.pipeLimits = doc.m_strYieldLimits;
    sources.drillingData = &doc.m_drillingDataPage.m_drillingDataGrid;
    sources.drillingDataCount = doc.m_drillingDataPage.m_nDrillingDataCount;
    bool gradientsBuilt = false;
    // `o` is the next free column and `k` the next series record. They start level but part ways,
    // as an overlay takes two columns and one record: from 4, the first overlay uses record 4 with
    // columns 4 and 5, the second record 5 with columns 6 and 7, and `columnCount` ends at 6. The
    // last pair that fits starts at column 48.
    int o = columnCount;
    int k = columnCount;
    // Taken by reference: clearing the text is what makes the record forget the choice.
    for (std::string& idText : format.m_strSeriesName) {
        if (idText.empty())
            continue;
        const int id = CAtoi(idText);
        // The gradient rows are built at most once, however many gradient columns were chosen.
        if (id >= 50 && id <= 59 && !gradientsBuilt) {
            sources.gradients = GetGradientTableRows(doc);
            gradientsBuilt = true;
        }
        const ChartOverlayPoints overlay = OverlayPointsOf(id, sources);
        if (!overlay.known)
            continue;
        if (overlay.dropIfEmpty && overlay.points.empty()) {
            // Nothing to draw: the choice is forgotten.
            idText.clear();
            continue;
        }
        // Unlike the dropped curves above, the id is kept, so the line appears again once its
        // table entry is filled in.
        if (!overlay.limitLine && overlay.points.empty())
            continue; // a limit whose table entry is empty
        // A pair of columns past the last data column cannot be held: the
        // overlay is left out and the choice forgotten, as for an empty one.
        if (o + 1 >= kChartDataCells || k >= kChartSeriesRecords) {
            idText.clear();
            continue;
        }
        int points = 0;
        if (overlay.limitLine) {
            // Uses the Y minimum after the depth margin above has been applied, so the line's
            // length follows the widened range.
            points = WriteLimitLine(format, o, overlay.limitValue, format.m_dYMin);
        } else {
            points = WriteOverlayPoints(format, o, overlay.points);
        }
        SetDataCell(format, 0, o, overlay.heading);
        // The series is drawn against its own depth column `o` + 1, not column 0, so its points
        // need not line up with the results rows.
        DeclareSeries(format, k, o, o + 1, firstBuild, 1);
        // Set after the declaration, which leaves this word alone; it replaces the results' row
        // count that BuildResultsChart puts into every record beforehand.
        format.m_series[static_cast<size_t>(k)][ChartSeriesWord::kPointCount] = points;
        ++k;
        ++columnCount;
        o += 2;
    }
}

void ShowResultsChartWindow(ProjectDocument& doc, ResultsChartWindowInputs& inputs)
{
    HandProjectSources(doc, inputs);
    ShowChartWindow(inputs);
}

std::vector<std::string> EmptyDataRow() { return std::vector<std::string>(kChartDataCells); }

ChartOverlayPoints OverlayPointsOf(int id, const ChartOverlaySources& sources)
{
    ChartOverlayPoints overlay;
    if (id >= 0 && id <= 29) {
        // Set before the grid is looked at, so a missing grid counts as a curve without points and
        // not as an unknown id.
        overlay.known = true;
        overlay.dropIfEmpty = true;
        if (const GridModel* grid = sources.drillingData) {
            overlay.heading = grid->TextMatrix(0, id);
            for (int r = 1; r <= sources.drillingDataCount; ++r) {
                // Column 1 of the grid is the depth. A row counts only when both cells have text,
                // so gaps are bridged and not drawn as zero.
                const std::string& x = grid->TextMatrix(r, id);
                const std::string& depth = grid->TextMatrix(r, 1);
                if (!x.empty() && !depth.empty())
                    overlay.points.emplace_back(x, depth);
            }
        }
    } else if (id >= 30 && id <= 49) {
        overlay.known = true;
        const auto& liner = sources.pumpLiners[static_cast<size_t>(id - 30)];
        // Both cells are needed; otherwise `limitLine` stays false and the caller passes the
        // overlay over.
        if (!liner[1].empty() && !liner[2].empty()) {
            overlay.heading = liner[1] + " Inch Liners";
            overlay.limitLine = true;
            overlay.limitValue = liner[2];
        }
    } else if (id >= 50 && id <= 59) {
        overlay.known = true;
        overlay.dropIfEmpty = true;
        const GradientTableRows& gradients = sources.gradients;
        const int s = id - 50;
        // Columns 0 to 3 go with the pore depths and the rest with the fracture depths: id 52
        // plots column 2 against column 0, id 54 plots column 4 against column 1.
        const int depthColumn = s <= 3 ? 0 : 1;
        overlay.heading = gradients.headings[static_cast<size_t>(s)];
        for (int r = 1; r <= gradients.rowCount && static_cast<size_t>(r) < gradients.rows.size(); ++r) {
            const auto& row = gradients.rows[static_cast<size_t>(r)];
            if (!row[static_cast<size_t>(s)].empty() && !row[static_cast<size_t>(depthColumn)].empty())
                overlay.points.emplace_back(row[static_cast<size_t>(s)], row[static_cast<size_t>(depthColumn)]);
        }
    } else if ((id >= 70 && id <= 119) || (id >= 180 && id <= 229)) {
        overlay.known = true;
        const bool torque = id >= 180;
        // The limits are a flat list of five cells per pipe: OD in cell 1, yield limit in 2,
        // make-up torque in 3. Id 72 is pipe 2 and reads cells 11 and 12, id 182 reads 11 and 13.
        // The highest entry, 49, ends at cell 248, inside the 250.
        const size_t entry = static_cast<size_t>(torque ? id - 180 : id - 70);
        const std::string& od = sources.pipeLimits[entry * 5 + 1];
        const std::string& value = sources.pipeLimits[entry * 5 + (torque ? 3 : 2)];
        if (!od.empty() && !value.empty()) {
            overlay.heading = od + (torque ? " Pipe MUT" : " Pipe Yield Limit");
            overlay.limitLine = true;
            overlay.limitValue = value;
        }
    }
    return overlay;
}

int WriteOverlayPoints(ChartFormat& format, int column,
                       const std::vector<std::pair<std::string, std::string>>& points)
{
    // Counted up before each write because row 0 belongs to the heading.
    int written = 0;
    for (const auto& [x, depth] : points) {
        ++written;
        SetDataCell(format, written, column, x);
        SetDataCell(format, written, column + 1, depth);
    }
    return written;
}

int WriteLimitLine(ChartFormat& format, int column, const std::string& value, double drawnYMin)
{
    SetDataCell(format, 1, column, value);
    SetDataCell(format, 1, column + 1, "0");
    SetDataCell(format, 2, column, value);
    // The factor is negative because the cell holds a positive depth: a drawn minimum of -1380
    // gives "1311.00", which ends the line just short of the axis.
    SetDataCell(format, 2, column + 1, FormatFixed(drawnYMin * -0.95, 2));
    return 2;
}

ResultsChartViewer SetResultsChartViewer(ResultsChartViewer viewer)
{
    // Handing back the previous viewer lets a caller put it back afterwards.
    return std::exchange(InstalledResultsChartViewer(), std::move(viewer));
}

ResultsChartNoteSource SetResultsChartNoteSource(ResultsChartNoteSource source)
{
    return std::exchange(InstalledResultsChartNoteSource(), std::move(source));
}

void BuildResultsChart(ProjectDocument& doc, const std::string& path, ChartFormat* format,
                       const std::string& imageFile, const ReportPictureRequest& report)
{
    ChartFormat& shared = doc.m_chartFormats[static_cast<size_t>(kSharedChartSlot)];
    if (!format) {
        ResetChartFormat(&shared);
        format = &shared;
    }
    ChartFormat& record = *format;

    TextRows lines;
    int rowCount = 0;
    int headingCount = 0;
    if (!ReadResultsFile(path, lines, rowCount, headingCount, kChartDataCells, !report.on)) {
        if (report.on)
            ShowMessage(report.unreadableMessage);
        return;
    }
    // Read here but not cleared: AddLimitSeries tests the same flag again later in this build.
    const bool firstBuild = record.m_bAutoScale == 1;

    // Rows 0..rowCount-1 the file's lines that are not blank, then the empty
    // row of the end of the file.
    record.m_dataRows.clear();
    for (int u = 0; u < rowCount; ++u) {
        auto row = EmptyDataRow();
        const auto& cells = lines[static_cast<size_t>(u)];
        // A line with more cells than the record holds is cut off, and a shorter one leaves the
        // remaining cells empty.
        std::copy_n(cells.begin(), std::min(cells.size(), row.size()), row.begin());
        record.m_dataRows.push_back(std::move(row));
    }
    // The sizing loop below runs up to and including this row. Its empty cells count as 0, so on a
    // first build both axes take in zero.
    record.m_dataRows.push_back(EmptyDataRow());

    int count = 0;
    if (rowCount > 0) {
        const auto& headings = record.m_dataRows[0];
        // A series record has the number of its column, and the depth column is counted too:
        // headings in columns 0 to 3 give 4, which is where the overlays start.
        for (int i = 0; i < kChartDataCells; ++i)
            if (!headings[static_cast<size_t>(i)].empty()) {
                ++count;
                DeclareSeries(record, i, i, 0, firstBuild, 0);
            }
    }
    for (auto& words : record.m_series)
        words[ChartSeriesWord::kPointCount] = std::max(rowCount - 1, 0);

    if (firstBuild && rowCount > 0) {
        // Every cell counts, an empty one as 0 (as the end of the file does);
        // a text that is no number (a dirty ECD "not clean") is no point and
        // stretches no axis.
        const auto widenBy = [](const std::string& text, double& high, double& low) {
            if (text.empty() || IsSignedNumeric(text) == 1)
                Widen(CAtof(text), high, low);
        };
        for (int u = 1; u <= rowCount; ++u) {
            const auto& row = record.m_dataRows[static_cast<size_t>(u)];
            widenBy(row[0], record.m_dYMax, record.m_dYMin);
            for (int c = 1; c < kChartDataCells; ++c)
                widenBy(row[static_cast<size_t>(c)], record.m_dXMax, record.m_dXMin);
        }
    }

    // Placed after the axes are sized, so the depth margin widens the measured range, and before
    // the steps are worked out, so they cover the widened one.
    AddLimitSeries(doc, record, count);

    if (firstBuild) {
        record.m_dXStep = AxisStep(record.m_dXMax, record.m_dXMin);
        record.m_dYStep = AxisStep(record.m_dYMax, record.m_dYMin);
        // Added on a first build only, since the title stays in the record and would otherwise
        // gain another prefix at each build.
        if (!report.on)
            record.m_strTitle = ChartTitlePrefix(doc) + record.m_strTitle;
    }
    // The depth column is not a curve: four headed columns and two overlays make 6, so 5 series.
    record.m_nSeriesCount = std::max(count - 1, 0);
    UserInterface().SetStatusText("");
    record.m_nExtra[ChartOption::kStoredLimit] = kNoStoredLimit;

    ResultsChartWindowInputs inputs;
    inputs.format = &record;
    inputs.resultsFile = path;
    inputs.imageFile = imageFile;
    inputs.dataTableAvailable = 1;
    // Decided by which record is being drawn, whereas buckling on the next line is decided by the
    // file path.
    inputs.tonMileAvailable = &record == &doc.m_chartFormats[10] ? 1 : 0;
    inputs.bucklingAvailable = path == doc.m_strTndHlOnBtmSsResults || path == doc.m_strTndHlOffBtmSsResults ? 1 : 0;
    inputs.bhaAsLines = doc.m_nResultsFlags[3];
    inputs.state = ChartWindowStateOf(doc);
    inputs.overlays.componentDepths = DecoratedComponentDepths(doc);
    // Leaves out the unused entry 0: five entries are four components. An empty list gives 0, not
    // -1.
    inputs.overlays.componentCount = std::max(static_cast<int>(doc.m_tndComponentDepths.size()) - 1, 0);
    inputs.report = report;
    HandProjectSources(doc, inputs);
    ShowChartWindow(inputs);
    // The rows are needed only while the viewer runs, so a viewer must copy whatever it wants to
    // keep.
    record.m_dataRows.clear();
}

void BuildHoleCleaningChart(ProjectDocument& doc, int kind, ChartFormat& format, const std::string& imageFile,
                            const ReportPictureRequest& report)
{
    const bool firstBuild = format.m_bAutoScale == 1;
    // Each flow rate owns twelve consecutive cells on an interval line, and this is the offset
    // within them: for the second flow rate CCI is in cell 12 + 8 = 20.
    int valueCell = 8;
    std::string prefix = "CCI @ ";
    if (kind == kHoleCleaningAnnularVelocity) {
        valueCell = 5;
        prefix = "AV @ ";
    } else if (kind == kHoleCleaningCuttings) {
        valueCell = 7;
        prefix = "Cuttings % @ ";
    }
    if (kind == kHoleCleaningCci)
        format.m_strXAxisTitle = "CCI";
    else if (kind == kHoleCleaningCuttings)
        format.m_strXAxisTitle = "Cuttings %";

    std::vector<std::string> lines;
    if (!ReadTextFileLines(doc.m_strHydDiagResults, lines)) {
        ShowMessage("Error: Could not open results file");
        return;
    }
    format.m_dataRows.assign(1, EmptyDataRow());
    const std::string flowUnit = doc.m_nFlowUnit >= 1 && doc.m_nFlowUnit <= 4 ? FlowUnitText(doc.m_nFlowUnit) : "gpm";

    // Starting values far outside the data, so that the first value passed to Widen replaces both
    // ends.
    double xMax = -99999999.0, xMin = 99999999.0, yMax = -99999999.0, yMin = 99999999.0;
    int flowCount = 0;
    int nextRow = 2;
    int series = 0;
    bool intervalsEnded = false;
    bool firstInterval = true;
    const long long firstIntervalLine = static_cast<long long>(doc.m_nHydResultRow) + 3;
    std::vector<std::string> cells;
    for (size_t index = 0; index < lines.size(); ++index) {
        SplitTabLine(TrimBlanks(lines[index]), cells);
        if (index == 0) {
            // The record holds 49 value columns beside the depths.
            flowCount = std::clamp(CAtoi(cells[0]), 0, kChartDataCells - 1);
            continue;
        }
        if (static_cast<long long>(index) < firstIntervalLine)
            continue;
        // Lines may be shorter than the flow rates call for; a missing cell reads as empty. The
        // static string lets the lambda return a reference in that case too.
        auto cell = [&](size_t c) -> const std::string& {
            static const std::string kEmpty;
            return c < cells.size() ? cells[c] : kEmpty;
        };
        // The first line with an empty first cell closes the intervals for good, but the loop goes
        // on so that a "Flow Rate:" line further down still supplies the headings.
        if (cell(0).empty()) {
            intervalsEnded = true;
        } else if (!intervalsEnded && flowCount >= 1) {
            if (firstInterval) {
                // Row 1 puts zero at depth 0 in every column, giving all curves a common starting
                // point; the intervals therefore begin at row 2.
                for (int i = 0; i <= flowCount; ++i)
                    SetDataCell(format, 1, i, "0");
                // Every flow rate has its column, so the overlays start past them all.
                for (int i = 1; i <= flowCount; ++i)
                    DeclareSeries(format, i, i, 0, firstBuild, 1);
                series = flowCount;
                firstInterval = false;
            }
            const std::string& top = cell(9);
            const std::string& bottom = cell(10);
            // Each interval becomes two rows with the same value, top and bottom, which makes the
            // steps: 1.2 from 1000 to 1500 gives (1.2, 1000) and (1.2, 1500), and the next
            // interval jumps sideways at its own top.
            SetDataCell(format, nextRow, 0, top);
            SetDataCell(format, nextRow + 1, 0, bottom);
            Widen(CAtof(top), yMax, yMin);
            Widen(CAtof(bottom), yMax, yMin);
            for (int i = 1; i <= flowCount; ++i) {
                const std::string& value = cell(static_cast<size_t>(12 * (i - 1) + valueCell));
                SetDataCell(format, nextRow, i, value);
                SetDataCell(format, nextRow + 1, i, value);
                Widen(CAtof(value), xMax, xMin);
            }
            // After the first interval `nextRow` is 4 and the point count 3: the zero row and the
            // interval's two rows.
            nextRow += 2;
            for (int i = 1; i <= flowCount; ++i)
                format.m_series[static_cast<size_t>(i)][ChartSeriesWord::kPointCount] = nextRow - 1;
        }
        // The flow rate stands in cell 1 of each block of twelve, so the second one is in cell 13;
        // a rate of 600 in gpm may read "AV @ 600gpm".
        if (cell(0) == "Flow Rate:")
            for (int i = 1; i <= flowCount; ++i)
                SetDataCell(format, 0, i, prefix + cell(static_cast<size_t>(12 * (i - 1) + 1)) + flowUnit);
    }

    // The overlays start at the first free column, past the depth column and
    // every flow rate's column; the flow rates' series records are 1 to n.
    int count = series + 1;
    AddLimitSeries(doc, format, count);
    if (firstBuild) {
        format.m_dXMax = xMax;
        format.m_dXMin = xMin;
        format.m_dYMax = yMax;
        format.m_dYMin = yMin;
        format.m_dXStep = AxisStep(xMax, xMin);
        format.m_dYStep = AxisStep(yMax, yMin);
        if (!report.on)
            format.m_strTitle = ChartTitlePrefix(doc) + format.m_strTitle;
    }
    format.m_nSeriesCount = count - 1;
    format.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    format.m_nExtra[ChartOption::kStoredLimit] = kNoStoredLimit;

    ResultsChartWindowInputs inputs;
    inputs.format = &format;
    // The profiles' file, for the note on results older than their inputs;
    // the chart offers no data table on it.
    inputs.resultsFile = doc.m_strHydDiagResults;
    inputs.imageFile = imageFile;
    inputs.report = report;
    HandProjectSources(doc, inputs);
    ShowChartWindow(inputs);
    format.m_dataRows.clear();
}

#include "input/CementingPageRules.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/CementingPageData.h"
#include "document/ProjectDocument.h"
#include "document/ProjectPrognosis.h"
#include "document/SurveysPageData.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/StringGridRows.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kCementingCaption = "Cementing";

CementingResultsViewer g_cementingResultsViewer;

// Cement-volume columns.
constexpr int kVolumeDescription = 1;
constexpr int kVolumeTop = 2;
constexpr int kVolumeBottom = 3;
constexpr int kVolumeExcess = 4;
constexpr int kVolumeVolume = 5;
// Pumping-schedule columns.
constexpr int kScheduleDescription = 1;
constexpr int kScheduleVolume = 2;
constexpr int kScheduleStrokes = 3;
constexpr int kScheduleTime = 4;
constexpr int kScheduleWeight = 5;
constexpr int kSchedulePumpRate = 6;
constexpr int kScheduleFirstReading = 7;
constexpr int kScheduleLastReading = 12;
// Inner-string columns (the typed ones in engines/hydraulics/StringGridRows.h).
constexpr int kInnerOd = kInnerRowsOd;
constexpr int kInnerId = kInnerRowsId;
constexpr int kInnerLength = kInnerRowsLength;
constexpr int kInnerCapacity = 5;
constexpr int kInnerTotalCapacity = 6;
// First-page columns the page reads.
constexpr int kPageOneStringId = 3;
constexpr int kPageOneStringTjId = 5;
constexpr int kPageOneGeometryMd = 2;

// Blank-row masks (1 = not counted). A cement stage is complete with its Top,
// Excess and Volume; a schedule row with its Description and volume, the
// strokes and time being computed; an inner-string section with its four
// typed cells.
const std::vector<int> kCementVolumeMask{0, 1, 0, 1, 0, 0};
const std::vector<int> kPumpScheduleMask{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<int> kInnerStringMask{0, 0, 0, 0, 0, 1, 1};

// A cell's number: the exact value behind a converted or computed text, else
// the text.
double CementingCell(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

// A count of strokes or minutes to the nearest whole one (104.45 bbl at
// 5 bbl/min is 20.89, 21 minutes; a half goes up), "%d" whatever its size;
// empty when it is no finite number. The quotient is first taken to a
// millionth, so that 1,044.5 strokes worked out as 1,044.4999... still
// round up as by hand.
std::string CementingRounded(double value) {
    if (!std::isfinite(value))
        return std::string();
    return FormatFixed(std::round(std::round(value * 1e6) / 1e6), 0);
}

void CementingCentreColumns(GridModel& grid, int firstCol, int lastCol) {
    for (int col = firstCol; col <= lastCol && col < grid.Cols(); ++col)
        GridSetColumnAlignment(grid, col);
}

void CementingGreyColumn(GridModel& grid, int col) {
    for (int row = 1; row < grid.Rows(); ++row)
        grid.SetCellBackColorAt(row, col, kGridReadOnlyColor);
}

// A row of a grid holds text in one of the columns first..last.
bool CementingRowHoldsText(const GridModel& grid, int row, int first, int last) {
    for (int col = first; col <= last && col < grid.Cols(); ++col)
        if (GridCellFilled(grid, row, col))
            return true;
    return false;
}

// The blank-row rule run on a table's last row: a table read from a file
// ends in an entry row, as typing leaves it.
void CementingKeepEntryRow(GridModel& grid, const std::vector<int>& mask) {
    const int row = grid.Row();
    const int col = grid.Col();
    grid.Select(grid.Rows() - 1, 1);
    GridKeepBlankRowMasked(grid, mask, kMaxCementingRows);
    grid.Select(std::min(row, grid.Rows() - 1), col);
}

// The schedule rows for one listing's stations: every row with an MD.
// Each cell is the number kept behind its text where a conversion kept one.
std::vector<SurveyStation> CementingStations(const SurveyTable& listing, const KeptNumbers& kept) {
    std::vector<SurveyStation> stations;
    const auto number = [&](const SurveyTableRow& cells, int col) {
        return static_cast<size_t>(col) < cells.size() ? kept.Number(cells[static_cast<size_t>(col)]) : 0.0;
    };
    for (size_t row = 1; row < listing.size(); ++row) {
        if (SurveyTableText(listing[row], 1).empty())
            continue;
        SurveyStation station;
        for (int slot : {kStationMd, kStationInclination, kStationAzimuth})
            station[slot] = number(listing[row], slot + 1);
        for (int slot : {kStationTvd, kStationNorth, kStationEast})
            station[slot] = number(listing[row], slot);
        stations.push_back(station);
    }
    return stations;
}

} // namespace

CementingPageRules::CementingPageRules(ProjectDocument& doc) : m_doc(doc), m_page(doc.m_cementingPage) {}

void CementingPageRules::MarkChanged() { m_doc.m_bProjectSaved = 0; }

double CementingPageRules::Number(const std::string& field) const { return m_doc.m_keptNumbers.Number(field); }

std::string CementingPageRules::WorkingText(const std::string& field) const {
    return m_doc.m_keptNumbers.WorkingText(field);
}

GridModel& CementingPageRules::Grid(CementingGrid which) const {
    switch (which) {
    case CementingGrid::CementVolumes: return m_page.m_cementVolumeGrid;
    case CementingGrid::PumpSchedule: return m_page.m_pumpScheduleGrid;
    case CementingGrid::InnerString: break;
    }
    return m_page.m_innerStringGrid;
}

const std::string& CementingPageRules::FieldText(CementingField field) const {
    switch (field) {
    case CementingField::StringDepth: return m_page.m_strStringDepth;
    case CementingField::FlowRate: return m_page.m_strCementFlowRate;
    case CementingField::PumpOutput: return m_page.m_strPumpOutput;
    case CementingField::ShoeToFloat: break;
    }
    return m_page.m_strShoeToFloat;
}

std::string CementingPageRules::OnFieldChange(CementingField field, const std::string& text,
                                              const std::string& previousText) {
    const bool number = IsNumeric(text) != 0;
    // A depth no well reaches, or a negative one, is told and not kept.
    if (field == CementingField::StringDepth || field == CementingField::ShoeToFloat) {
        const std::string why = DepthLimitMessage(
            text, m_doc.m_nLengthUnit, field == CementingField::StringDepth ? "String Depth" : "Shoe -> Float Dist");
        if (!why.empty()) {
            ShowMessage(why);
            return previousText;
        }
    }
    switch (field) {
    case CementingField::StringDepth: {
        m_page.m_strStringDepth = number ? text : "0.0";
        // The string cannot stand below the well. A well not entered yet
        // cuts nothing, so a depth typed first is kept.
        const GridModel& geometry = m_doc.m_drillStringPage.m_wellGeometryGrid;
        double deepest = 0.0;
        for (int row = 1; row < geometry.Rows(); ++row)
            deepest = std::max(deepest, CementingCell(geometry, row, kPageOneGeometryMd));
        if (deepest > 0.0 && Number(m_page.m_strStringDepth) > deepest)
            m_page.m_strStringDepth = FormatFixed(deepest, 2);
        MarkChanged();
        UpdateVolumeTables();
        break;
    }
    case CementingField::FlowRate:
        m_page.m_strCementFlowRate = number ? text : std::string();
        UpdateStrokeRate();
        UpdateVolumeTables();
        MarkChanged();
        break;
    case CementingField::PumpOutput:
        m_page.m_strPumpOutput = number ? text : std::string();
        UpdateStrokeRate();
        UpdateVolumeTables();
        MarkChanged();
        UpdateScheduleStrokesAndTimes();
        break;
    case CementingField::ShoeToFloat:
        m_page.m_strShoeToFloat = number ? text : previousText;
        UpdateShoeTrackCapacity();
        MarkChanged();
        break;
    }
    return FieldText(field);
}

void CementingPageRules::OnDisplacementType(int index) {
    m_page.m_displacementTypeCombo = std::clamp(index, 0, 1);
    UpdateVolumeTables();
    MarkChanged();
}

void CementingPageRules::OnHydraulicsModel(int index) {
    m_page.m_cementHydModelCombo = std::clamp(index, 0, 3);
    MarkChanged();
}

void CementingPageRules::OnIncludeSpacer(bool set) {
    m_page.m_bIncludeSpacer = set ? 1 : 0;
    MarkChanged();
}

void CementingPageRules::OnInnerStringCheck(bool set) {
    m_page.m_bInnerString = set ? 1 : 0;
    OnCementingWithInnerString();
    MarkChanged();
}

void CementingPageRules::OnCementingWithInnerString() {
    GridModel& grid = m_page.m_innerStringGrid;
    const std::uint32_t color = m_page.m_bInnerString == 1 ? kGridDefaultColor : kGridReadOnlyColor;
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 1; col <= kInnerLength; ++col)
            grid.SetCellBackColorAt(row, col, color);
}

void CementingPageRules::OnUseRheometerReadings() {
    for (int col = kScheduleFirstReading; col <= kScheduleLastReading; ++col)
        m_page.m_pumpScheduleGrid.SetColHidden(col, true);
}

// The shoe track is the bore of the string's bottom component between shoe
// and float collar, the same bore as the string's capacity takes (tool
// joints included or not), so that the string's capacity less the shoe
// track puts the top plug on the float collar; that ID is in the diameter
// unit like every ID of the first page. 0 without an ID or a length.
double CementingPageRules::ShoeTrackCapacity() const {
    const GridModel& string = m_doc.m_drillStringPage.m_drillStringGrid;
    // The bottom component: the first row that holds one, as the job reads it.
    int bottom = 1;
    while (bottom < string.Rows() - 1 && !StringRowHoldsComponent(string, bottom))
        ++bottom;
    const double id = Units::DiameterToInches(CementingCell(string, bottom, kPageOneStringId), m_doc.m_nDiameterUnit);
    const double tjId =
        Units::DiameterToInches(CementingCell(string, bottom, kPageOneStringTjId), m_doc.m_nDiameterUnit);
    const double length = Number(m_page.m_strShoeToFloat);
    if (!(id > 0.0 && length > 0.0))
        return 0.0;
    return CCementing::CapacityVolume(m_doc.m_nVolumeUnit, m_doc.m_nLengthUnit, length,
                                      CCementing::StringBore(id, tjId, m_doc.m_nIncludeToolJoints));
}

void CementingPageRules::UpdateShoeTrackCapacity() {
    const double capacity = ShoeTrackCapacity();
    m_page.m_strShoeTrackCapacity = capacity > 0.0 ? FormatFixed(capacity, 2) : std::string();
}

void CementingPageRules::UpdateVolumeTables() {
    const DrillStringPageData& pageOne = m_doc.m_drillStringPage;
    m_page.m_volumeTables = CCementing::BuildVolumeTables(
        pageOne.m_drillStringGrid, pageOne.m_wellGeometryGrid, m_doc.m_nVolumeUnit, m_doc.m_nLengthUnit,
        m_doc.m_nIncludeToolJoints, m_doc.m_nDiameterUnit, m_page.m_displacementTypeCombo + 1,
        WorkingText(m_page.m_strStringDepth), WorkingText(m_page.m_strCementFlowRate), m_page.m_strStrokeRate,
        m_doc.m_nFlowUnit);
    // The shoe track's bore follows the tool-joint option as the string's does.
    UpdateShoeTrackCapacity();
}

// Barrels per minute over barrels per stroke, both converted by their units.
void CementingPageRules::UpdateStrokeRate() {
    const double barrelsPerMinute =
        Units::FlowToGpm(Number(m_page.m_strCementFlowRate), m_doc.m_nFlowUnit) / Units::kGallonsPerBarrel;
    const double barrelsPerStroke = Units::VolumeToBarrels(Number(m_page.m_strPumpOutput), m_doc.m_nVolumeUnit);
    const double strokesPerMinute = barrelsPerStroke > 0.0 ? barrelsPerMinute / barrelsPerStroke : 0.0;
    m_page.m_strStrokeRate = FormatFixed(std::isfinite(strokesPerMinute) ? strokesPerMinute : 0.0, 2);
}

double CementingPageRules::PumpRateToVolumeFactor() const {
    if (m_doc.m_nCementFlowAsPumpRate != 1)
        return 1.0;
    return Units::BarrelsToVolume(Units::FlowToGpm(1.0, m_doc.m_nFlowUnit) / Units::kGallonsPerBarrel,
                                  m_doc.m_nVolumeUnit);
}

void CementingPageRules::UpdateScheduleStrokesAndTimes() {
    GridModel& grid = m_page.m_pumpScheduleGrid;
    const double pumpOutput = Number(m_page.m_strPumpOutput);
    const double rateFactor = PumpRateToVolumeFactor();
    CementingGreyColumn(grid, kScheduleStrokes);
    CementingGreyColumn(grid, kScheduleTime);
    for (int row = 1; row < grid.Rows(); ++row) {
        const double volume = CementingCell(grid, row, kScheduleVolume);
        const double rate = CementingCell(grid, row, kSchedulePumpRate) * rateFactor;
        if (volume <= 0.0 || pumpOutput <= 0.0) {
            grid.SetTextMatrix(row, kScheduleStrokes, std::string());
            continue;
        }
        grid.SetTextMatrix(row, kScheduleStrokes, CementingRounded(volume / pumpOutput));
        grid.SetTextMatrix(row, kScheduleTime, rate > 0.0 ? CementingRounded(volume / rate) : std::string());
    }
    GridRenumberRows(grid);
    GridAutoSizeColumns(grid);
}

void CementingPageRules::UpdateInnerStringCapacities() {
    GridModel& grid = m_page.m_innerStringGrid;
    CementingGreyColumn(grid, kInnerCapacity);
    CementingGreyColumn(grid, kInnerTotalCapacity);
    const int volumeUnit = m_doc.m_nVolumeUnit;
    const int lengthUnit = m_doc.m_nLengthUnit;
    for (int row = 1; row < grid.Rows(); ++row) {
        const double od = CementingCell(grid, row, kInnerOd);
        const double id = Units::DiameterToInches(CementingCell(grid, row, kInnerId), m_doc.m_nDiameterUnit);
        const double length = CementingCell(grid, row, kInnerLength);
        if (od > 0.0 && id > 0.0) {
            // Shown rounded, worked in full.
            const double capacity = CCementing::CapacityPerLength(0.0, id, volumeUnit, lengthUnit, 0);
            grid.SetValueMatrix(row, kInnerCapacity, capacity, FormatFixed(capacity, 7));
            const double total = CCementing::CapacityVolume(volumeUnit, lengthUnit, length, id);
            if (length > 0.0)
                grid.SetValueMatrix(row, kInnerTotalCapacity, total, FormatFixed(total, 5));
            else
                grid.SetTextMatrix(row, kInnerTotalCapacity, std::string());
        } else {
            grid.SetTextMatrix(row, kInnerCapacity, std::string());
            grid.SetTextMatrix(row, kInnerTotalCapacity, std::string());
        }
    }
}

void CementingPageRules::FormatCementVolumesGrid() {
    GridModel& grid = m_page.m_cementVolumeGrid;
    GridAutoSizeColumns(grid);
    CementingCentreColumns(grid, 1, kVolumeVolume);
    CementingGreyColumn(grid, kVolumeBottom);
}

bool CementingPageRules::OnGridBeforeEdit(CementingGrid which, int row, int col) const {
    return GridIsCellReadOnly(Grid(which), row, col);
}

// Each stage runs from its Top to the next stage's Top, the last one to the
// string depth; a Top below its Bottom is pulled up to it. The stages are
// taken from the deepest up, so a Top pulled up is the Bottom of the stage
// above it, and the stages stay one continuous column of cement.
void CementingPageRules::RecomputeCementVolumes() {
    GridModel& grid = m_page.m_cementVolumeGrid;
    const DrillStringPageData& pageOne = m_doc.m_drillStringPage;
    int lastWithTop = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, kVolumeTop).empty())
            lastWithTop = row;
    for (int row = lastWithTop; row >= 1; --row) {
        if (grid.TextMatrix(row, kVolumeTop).empty()) {
            grid.SetTextMatrix(row, kVolumeBottom, std::string());
            continue;
        }
        // The Bottom is the next Top or the string depth, with the exact
        // value behind its text where one is kept.
        const bool nextTop = row + 1 < grid.Rows() && !grid.TextMatrix(row + 1, kVolumeTop).empty();
        if (nextTop)
            GridCopyCell(grid, row + 1, kVolumeTop, grid, row, kVolumeBottom);
        else if (const double* kept = m_doc.m_keptNumbers.FieldValue(m_page.m_strStringDepth))
            grid.SetValueMatrix(row, kVolumeBottom, *kept, m_page.m_strStringDepth);
        else
            grid.SetTextMatrix(row, kVolumeBottom, m_page.m_strStringDepth);
        if (!grid.TextMatrix(row, kVolumeBottom).empty() &&
            CementingCell(grid, row, kVolumeTop) > CementingCell(grid, row, kVolumeBottom))
            GridCopyCell(grid, row, kVolumeBottom, grid, row, kVolumeTop);
    }
    for (int row = 1; row <= lastWithTop; ++row) {
        if (grid.TextMatrix(row, kVolumeTop).empty() || grid.TextMatrix(row, kVolumeBottom).empty())
            continue;
        const double volume = CCementing::CalcCementVolumes(
            pageOne.m_drillStringGrid, pageOne.m_wellGeometryGrid, m_doc.m_nVolumeUnit, m_doc.m_nLengthUnit,
            m_doc.m_nIncludeToolJoints, m_doc.m_nDiameterUnit, m_page.m_displacementTypeCombo + 1,
            WorkingText(m_page.m_strStringDepth), FormatShortest(CementingCell(grid, row, kVolumeTop)),
            FormatShortest(CementingCell(grid, row, kVolumeBottom)), grid.TextMatrix(row, kVolumeExcess));
        grid.SetTextMatrix(row, kVolumeVolume, FormatFixed(volume, 2));
    }
}

// The Description is free text; the numbers of the other columns are tested.
void CementingPageRules::OnAfterEditCementVolumes(int row, int col) {
    GridModel& grid = m_page.m_cementVolumeGrid;
    // A Top deeper than any well or negative, an excess outside 0 to
    // 1,000 %: told, and the cell emptied for the engineer to type again.
    bool refused = false;
    if (row >= 1 && row < grid.Rows() && (col == kVolumeTop || col == kVolumeExcess)) {
        const std::string& text = grid.TextMatrix(row, col);
        const std::string why =
            col == kVolumeTop ? DepthLimitMessage(text, m_doc.m_nLengthUnit, "Top") : ExcessLimitMessage(text);
        if (!why.empty()) {
            ShowMessage(why);
            grid.SetTextMatrix(row, col, std::string());
            refused = true;
        }
    }
    if (!refused && row >= 1 && row < grid.Rows() && col > kVolumeDescription && col < grid.Cols() &&
        IsNumeric(grid.TextMatrix(row, col)) == 0)
        grid.SetTextMatrix(row, col, "0.0");
    GridKeepBlankRowMasked(grid, kCementVolumeMask, kMaxCementingRows);
    if (col >= kVolumeTop && col <= kVolumeExcess)
        RecomputeCementVolumes();
    FormatCementVolumesGrid();
    MarkChanged();
}

// The typed number is written back before the blank-row rule may take a
// row out, so the rule never reformats a cell of the row moved up.
void CementingPageRules::OnAfterEditPumpingSchedule(int row, int col) {
    GridModel& grid = m_page.m_pumpScheduleGrid;
    if (row >= 1 && row < grid.Rows() && col > kScheduleDescription && col < grid.Cols()) {
        const std::string& text = grid.TextMatrix(row, col);
        grid.SetTextMatrix(row, col, IsNumeric(text) != 0 ? FormatFixed(CAtof(text), 3) : std::string("0.0"));
    }
    GridKeepBlankRowMasked(grid, kPumpScheduleMask, kMaxCementingRows);
    CementingCentreColumns(grid, 1, grid.Cols() - 1);
    UpdateScheduleStrokesAndTimes();
    MarkChanged();
}

void CementingPageRules::OnAfterEditInnerString(int row, int col) {
    GridModel& grid = m_page.m_innerStringGrid;
    // A negative or impossible length, or an ID not below the OD: told, and
    // the cell emptied.
    bool refused = false;
    if (row >= 1 && row < grid.Rows() && col >= kInnerOd && col <= kInnerLength) {
        std::string why;
        if (col == kInnerLength)
            why = DepthLimitMessage(grid.TextMatrix(row, col), m_doc.m_nLengthUnit, "Length");
        else if (IsNumeric(grid.TextMatrix(row, kInnerOd)) != 0 && IsNumeric(grid.TextMatrix(row, kInnerId)) != 0 &&
                 CAtof(grid.TextMatrix(row, kInnerId)) >= CAtof(grid.TextMatrix(row, kInnerOd)))
            why = InnerDiameterMessage("inner-string row " + FormatInt(row));
        if (!why.empty()) {
            ShowMessage(why);
            grid.SetTextMatrix(row, col, std::string());
            refused = true;
        }
    }
    if (!refused && row >= 1 && row < grid.Rows() && col > 1 && col <= kInnerLength &&
        IsNumeric(grid.TextMatrix(row, col)) == 0)
        grid.SetTextMatrix(row, col, "0.0");
    GridKeepBlankRowMasked(grid, kInnerStringMask, kMaxCementingRows);
    CementingCentreColumns(grid, 1, kInnerTotalCapacity);
    GridRenumberRows(grid);
    GridAutoSizeColumns(grid);
    UpdateInnerStringCapacities();
    OnCementingWithInnerString(); // a row just added follows the check
    MarkChanged();
}

void CementingPageRules::OnGridKeyPress(CementingGrid which, int key) {
    GridModel& grid = Grid(which);
    if (grid.Row() < 1)
        return;
    switch (key) {
    case kGridCharBackspace:
    case kGridKeyDelete:
        if (grid.SelectionLeft() <= 1 && grid.SelectionRight() >= grid.Cols() - 1) {
            GridDeleteSelectedRows(grid, nullptr);
        } else {
            GridClearSelection(grid);
            const std::vector<int>& mask = which == CementingGrid::CementVolumes  ? kCementVolumeMask
                                           : which == CementingGrid::PumpSchedule ? kPumpScheduleMask
                                                                                  : kInnerStringMask;
            GridKeepBlankRowMasked(grid, mask, kMaxCementingRows);
        }
        break;
    case kGridKeySpace:
    case kGridKeyInsert:
        // The project keeps at most 100 rows of each table.
        if (grid.Rows() - 1 < kMaxCementingRows)
            GridInsertRowBefore(grid, nullptr);
        break;
    case kGridCharCopy: GridCopySelection(grid); return;
    case kGridCharPaste: GridPasteSelectionNoCount(grid, kMaxCementingRows); break;
    default: return;
    }
    GridRenumberRows(grid);
    switch (which) {
    case CementingGrid::CementVolumes:
        // Bottoms and volumes follow the stages left.
        RecomputeCementVolumes();
        FormatCementVolumesGrid();
        break;
    case CementingGrid::PumpSchedule:
        // Not the blank-row rule: it would take out the row just inserted.
        CementingCentreColumns(grid, 1, grid.Cols() - 1);
        UpdateScheduleStrokesAndTimes();
        break;
    case CementingGrid::InnerString:
        UpdateInnerStringCapacities();
        OnCementingWithInnerString();
        GridAutoSizeColumns(grid);
        break;
    }
    MarkChanged();
}

void CementingPageRules::OnCreatePumpingSchedule() {
    // A schedule whose displacement comes out as nothing would pump the
    // cement and leave it all in the string: said, and nothing is changed.
    if (const std::string refusal = CreateScheduleRefusal(); !refusal.empty()) {
        ShowMessage(refusal, kCementingCaption);
        return;
    }
    GridModel& schedule = m_page.m_pumpScheduleGrid;
    const bool holdsData = schedule.Rows() > 2 || (schedule.Rows() == 2 && CementingRowHoldsText(schedule, 1, 1,
                                                                                                  schedule.Cols() - 1));
    // Create throws away what the schedule holds, an engineer's own typed
    // volumes and rates included: Enter (the default button) keeps them.
    if (holdsData && ShowMessage("Warning: This action will reset pumping schedule do you wish to continue?",
                                 kCementingCaption, MessageButtons::YesNoDefaultNo) != IDYES)
        return;

    struct Stage {
        std::string description;
        double volume = 0.0;
    };
    const GridModel& volumes = m_page.m_cementVolumeGrid;
    std::vector<Stage> stages;
    bool spacerStage = false;
    for (int row = 1; row < volumes.Rows(); ++row) {
        const std::string& description = volumes.TextMatrix(row, kVolumeDescription);
        if (description.empty() || volumes.TextMatrix(row, kVolumeVolume).empty())
            continue;
        stages.push_back({description, CementingCell(volumes, row, kVolumeVolume)});
        spacerStage = spacerStage || description.find("Spacer") != std::string::npos ||
                      description.find("spacer") != std::string::npos;
    }
    const double shoeTrack = ShoeTrackCapacity();
    if (!stages.empty() && shoeTrack > 0.0)
        stages.back().volume += shoeTrack;
    const double displacement = DisplacementToFloat();

    const bool spacerRow = m_page.m_bIncludeSpacer == 1 && !spacerStage;
    schedule.SetRows(1);
    schedule.SetRows(1 + (spacerRow ? 1 : 0) + static_cast<int>(stages.size()) + 1);
    int row = 1;
    if (spacerRow)
        schedule.SetTextMatrix(row++, kScheduleDescription, "Spacer");
    for (const Stage& stage : stages) {
        schedule.SetTextMatrix(row, kScheduleDescription, stage.description);
        schedule.SetTextMatrix(row++, kScheduleVolume, FormatFixed(stage.volume, 2));
    }
    schedule.SetTextMatrix(row, kScheduleDescription, "Displacement Fluid");
    schedule.SetTextMatrix(row, kScheduleWeight, m_doc.m_drillStringPage.m_strMudWeight);
    schedule.SetTextMatrix(row, kScheduleVolume, FormatFixed(displacement, 2));
    m_page.m_dCreatedDisplacementBbl = Units::VolumeToBarrels(displacement, m_doc.m_nVolumeUnit);
    schedule.Select(1, 1);
    CementingCentreColumns(schedule, 1, schedule.Cols() - 1);
    UpdateScheduleStrokesAndTimes();
    MarkChanged();
}

std::string CementingPageRules::CreateScheduleRefusal() {
    const std::string notCreated = " The pumping schedule was not created.";
    const std::string unit = " " + VolumeUnitText(m_doc.m_nVolumeUnit);
    const auto shown = [](double volume) { return FormatFixed(std::isfinite(volume) ? volume : 0.0, 2); };
    if (m_page.m_bInnerString == 1) {
        if (const std::string halfTyped = InnerStringHalfTypedReason(); !halfTyped.empty())
            return halfTyped + notCreated;
        if (InnerStringDeepestSection() == 0)
            return "Error: No inner string entered: there is no displacement down it to the float collar." +
                   notCreated;
        if (!(Number(m_page.m_strStringDepth) > 0.0))
            return "Error: string depth equal to zero: there is no displacement to the float collar." + notCreated;
        const double displacement = DisplacementToFloat();
        if (!(displacement > 0.0))
            return "Error: The displacement down the inner string to the float collar comes out " +
                   shown(displacement) + unit + ": check the inner string's IDs and lengths." + notCreated;
        return {};
    }
    const GridModel& string = m_doc.m_drillStringPage.m_drillStringGrid;
    bool component = false;
    for (int row = 1; row < string.Rows(); ++row)
        component = component || StringRowHoldsComponent(string, row);
    if (!component)
        return "Error: No Casing / BHA entered: a string needs its OD, ID, weight and length on the first page "
               "before the displacement to the float collar can be known." +
               notCreated;
    if (!(Number(m_page.m_strStringDepth) > 0.0))
        return "Error: string depth equal to zero: there is no displacement to the float collar." + notCreated;
    UpdateVolumeTables();
    const double capacity = m_page.m_volumeTables.m_dStringCapacity;
    if (!(capacity > 0.0))
        return "Error: The string holds no volume down to the string depth (capacity " + shown(capacity) + unit +
               "): check its IDs and that the well geometry reaches the string depth." + notCreated;
    const double shoeTrack = ShoeTrackCapacity();
    if (!(capacity - shoeTrack > 0.0))
        return "Error: The displacement to the float collar comes out " + shown(0.0) + unit + ": the shoe track (" +
               shown(shoeTrack) + unit + ") takes all the string holds (" + shown(capacity) + unit +
               "). Check the shoe-to-float distance." + notCreated;
    return {};
}

double CementingPageRules::DisplacementToFloat() {
    double displacement = 0.0;
    if (m_page.m_bInnerString == 1) {
        // Down the inner string's sections, read by what the job pumps down
        // (OD, ID and length), as the cement job reads them: the deepest
        // reaches the float collar, whatever its length cell says. A row
        // typed in part is no section, and a string read without it is not
        // the one in the hole: there is no displacement to tell.
        const GridModel& inner = m_page.m_innerStringGrid;
        if (InnerStringHalfTypedRow(inner) != 0)
            return 0.0;
        const int deepest = InnerStringDeepestSection();
        for (int row = 1; row < deepest; ++row)
            if (InnerStringRowHoldsSection(inner, row))
                displacement += CementingCell(inner, row, kInnerTotalCapacity);
        const double lengthAbove = InnerStringLengthAbove(deepest);
        if (deepest > 0)
            displacement += CementingCell(inner, deepest, kInnerCapacity) *
                            (Number(m_page.m_strStringDepth) - lengthAbove - Number(m_page.m_strShoeToFloat));
    } else {
        // The string's capacity of the page's table, the capacity the cement
        // job pumps into, less the shoe track.
        UpdateVolumeTables();
        displacement = m_page.m_volumeTables.m_dStringCapacity - ShoeTrackCapacity();
    }
    return std::isfinite(displacement) ? std::max(displacement, 0.0) : 0.0;
}

int CementingPageRules::InnerStringDeepestSection() const {
    const GridModel& inner = m_page.m_innerStringGrid;
    int deepest = 0;
    for (int row = 1; row < inner.Rows(); ++row)
        if (InnerStringRowHoldsSection(inner, row))
            deepest = row;
    return deepest;
}

double CementingPageRules::InnerStringLengthAbove(int row) const {
    const GridModel& inner = m_page.m_innerStringGrid;
    double length = 0.0;
    for (int above = 1; above < row; ++above)
        if (InnerStringRowHoldsSection(inner, above))
            length += CementingCell(inner, above, kInnerLength);
    return length;
}

std::string CementingPageRules::InnerStringHalfTypedReason() const {
    if (m_page.m_bInnerString != 1)
        return {};
    const GridModel& inner = m_page.m_innerStringGrid;
    const int row = InnerStringHalfTypedRow(inner);
    if (row == 0)
        return {};
    const std::string& description = inner.TextMatrix(row, kInnerRowsDescription);
    return "Error: Inner-string row " + FormatInt(row) + (description.empty() ? "" : " (" + description + ")") +
           " has no " + InnerStringRowMissing(inner, row) +
           ": every row of the inner string needs its OD, ID and length (the deepest is taken down to the float "
           "collar) before the displacement down it can be known.";
}

// The displacement is the schedule's last fluid behind the others: the one
// that pushes the top plug down to the float collar (a schedule of one fluid
// has none). It is compared with what the string holds to the float collar
// as the string, shoe track and float depth stand now, at every look, whether
// Create wrote it or the engineer typed it and whether or not the string
// changed in this session (a project reopened keeps no record of that): too
// little leaves the plug above the float collar and cement in the string, too
// much pumps the plug past it and wets the shoe. The two match when they read
// the same to the two decimals the schedule shows volumes with, a rounding
// tolerance of half a hundredth of the volume unit (0.005 bbl or m^3), so the
// displacement Create writes always matches and any short plug the schedule
// can show is named.
CementingPageRules::PumpScheduleCheck CementingPageRules::CheckPumpSchedule() {
    const GridModel& schedule = m_page.m_pumpScheduleGrid;
    int last = 0;
    int fluids = 0;
    for (int row = 1; row < schedule.Rows(); ++row)
        if (CementingCell(schedule, row, kScheduleVolume) > 0.0) {
            last = row;
            ++fluids;
        }
    PumpScheduleCheck check;
    if (fluids < 2)
        return check;
    const double needed = DisplacementToFloat();
    // Without a bore down to the float there is no volume to judge by (no
    // string, or no string depth): the job's own checks say what is missing.
    if (!(needed > 0.0))
        return check;
    const auto shown = [](double volume) { return CAtof(FormatFixed(volume, 2)); };
    check.needed = shown(needed);
    check.pumped = shown(CementingCell(schedule, last, kScheduleVolume));
    check.displacementName = schedule.TextMatrix(last, kScheduleDescription);
    check.shortDisplaced = check.pumped < check.needed;
    check.overDisplaced = check.pumped > check.needed;
    // Create's displacement, untouched since, for a string that has changed
    // in this session: the cause, where it is known.
    if (m_page.m_dCreatedDisplacementBbl >= 0.0) {
        const double created = shown(Units::BarrelsToVolume(m_page.m_dCreatedDisplacementBbl, m_doc.m_nVolumeUnit));
        check.madeForAnotherString = check.pumped == created && check.needed != created;
    }
    return check;
}

std::vector<std::string> CementingPageRules::PumpScheduleWarnings() {
    const PumpScheduleCheck check = CheckPumpSchedule();
    const std::string unit = " " + VolumeUnitText(m_doc.m_nVolumeUnit);
    const auto shown = [](double volume) { return FormatFixed(volume, 2); };
    std::vector<std::string> warnings;
    if (check.madeForAnotherString)
        warnings.push_back("Warning: The pumping schedule was made for another string: its displacement of " +
                           shown(check.pumped) + unit +
                           " was the volume to the float collar when it was created; the string, shoe track and "
                           "float depth now need " +
                           shown(check.needed) + unit + ". Create the schedule again or type the displacement.");
    const std::string& name = check.displacementName;
    const std::string displacement =
        "the displacement" + (name.empty() ? std::string() : " (" + name + ")") + " of " + shown(check.pumped) + unit;
    if (check.shortDisplaced)
        warnings.push_back("Warning: Under-displacement: " + displacement + " is " +
                           shown(check.needed - check.pumped) + unit +
                           " less than the string holds to the float collar (" + shown(check.needed) + unit +
                           "): the top plug would stop above the float collar and leave cement in the string.");
    if (check.overDisplaced)
        warnings.push_back("Warning: Over-displacement: " + displacement + " is " +
                           shown(check.pumped - check.needed) + unit +
                           " more than the string holds to the float collar (" + shown(check.needed) + unit +
                           "): the top plug would be pumped past the float collar and the shoe left wet.");
    return warnings;
}

std::string CementingPageRules::PumpScheduleNote() {
    // An inner string typed in part leaves no displacement to judge by.
    if (const std::string halfTyped = InnerStringHalfTypedReason(); !halfTyped.empty())
        return halfTyped.substr(halfTyped.find(' ') + 1);
    const PumpScheduleCheck check = CheckPumpSchedule();
    if (!check.shortDisplaced && !check.overDisplaced)
        return std::string();
    const std::string unit = " " + VolumeUnitText(m_doc.m_nVolumeUnit);
    std::string note = std::string(check.shortDisplaced ? "under" : "over") + "-displacement by " +
                       FormatFixed(std::abs(check.pumped - check.needed), 2) + unit;
    if (check.madeForAnotherString)
        note = "Made for another string, " + note;
    else
        note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    return note + ": the string needs " + FormatFixed(check.needed, 2) + unit + " of displacement";
}

CementJobResult CementingPageRules::OnCalculate() {
    const DrillStringPageData& pageOne = m_doc.m_drillStringPage;

    // The mud in the hole.
    FluidStage mud = NewCementFluidStage();
    for (int reading = 0; reading < 6; ++reading)
        mud[kStageR600 + reading] = CementingCell(pageOne.m_rheometerGrid, reading, 1);
    mud[kStageDensity] = Number(pageOne.m_strMudWeight);
    mud[kStagePlasticViscosity] = Number(pageOne.m_strPlasticViscosity);
    mud[kStageYieldPoint] = Number(pageOne.m_strYieldPoint);

    // A row of the inner string typed in part would be left out of the job,
    // which would pump down another string than the one in the hole.
    if (const std::string halfTyped = InnerStringHalfTypedReason(); !halfTyped.empty()) {
        ShowMessage(halfTyped + " The job was not calculated.", kCementingCaption);
        return {};
    }

    // The inner string reaches the float collar: its deepest section is
    // given the length that remains below the sections above it.
    if (m_page.m_bInnerString == 1) {
        GridModel& inner = m_page.m_innerStringGrid;
        const int target = InnerStringDeepestSection();
        const double above = InnerStringLengthAbove(target);
        if (target >= 1) {
            // The length kept exact behind the text it shows.
            const double exact = Number(m_page.m_strStringDepth) - Number(m_page.m_strShoeToFloat) - above;
            const std::string length = FormatFixed(exact, 2);
            if (length != inner.TextMatrix(target, kInnerLength) ||
                std::fabs(CementingCell(inner, target, kInnerLength) - exact) > 1e-9 * std::max(1.0, std::fabs(exact))) {
                inner.SetValueMatrix(target, kInnerLength, exact, length);
                UpdateInnerStringCapacities();
                MarkChanged();
            }
        }
    }

    // Nothing is pumped on a displacement that stops short of the float
    // collar or runs past it before the engineer has read so; the question
    // goes ahead only on a deliberate Yes.
    if (const std::vector<std::string> warnings = PumpScheduleWarnings(); !warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings)
            text += warning + "\n\n";
        if (ShowMessage(text + "Pump the schedule as it stands?", kCementingCaption,
                        MessageButtons::YesNoDefaultNo) != IDYES)
            return {};
    }

    CHydraulics engine;
    engine.m_dMpdBackPressure = Units::PressureToPsi(m_doc.m_dMpdBackPressure, m_doc.m_nPressureUnit);
    CementJobInputs inputs;
    inputs.m_nMudWeightUnit = m_doc.m_nMudWeightUnit;
    inputs.m_nPressureUnit = m_doc.m_nPressureUnit;
    inputs.m_nFlowUnit = m_doc.m_nFlowUnit;
    inputs.m_nVolumeUnit = m_doc.m_nVolumeUnit;
    inputs.m_nLengthUnit = m_doc.m_nLengthUnit;
    inputs.m_nDiameterUnit = m_doc.m_nDiameterUnit;
    inputs.m_nIncludeToolJoints = m_doc.m_nIncludeToolJoints;
    inputs.m_nModel = std::clamp(m_page.m_cementHydModelCombo, 0, 3);
    inputs.m_bInnerString = m_page.m_bInnerString;
    inputs.m_wellGeometry = &pageOne.m_wellGeometryGrid;
    inputs.m_drillString = &pageOne.m_drillStringGrid;
    inputs.m_pumpSchedule = &m_page.m_pumpScheduleGrid;
    inputs.m_innerString = &m_page.m_innerStringGrid;
    inputs.m_dPumpOutput = Number(m_page.m_strPumpOutput);
    inputs.m_dShoeToFloat = Number(m_page.m_strShoeToFloat);
    // The job reaches 100 ft below the string: the survey is carried down
    // that far.
    inputs.m_dStringDepth = Number(m_page.m_strStringDepth);
    inputs.m_stations = ExtendCementSurveyStations(
        BuildCementSurveyStations(m_doc.m_surveysPage, m_doc.m_keptNumbers),
        inputs.m_dStringDepth + Units::FeetToLength(kCementJobBelowString, m_doc.m_nLengthUnit));
    inputs.m_mud = mud;
    inputs.m_nFlowAsPumpRate = m_doc.m_nCementFlowAsPumpRate;
    const CementJobResult result = engine.CalcCementJob(inputs);

    if (!result.m_errors.empty()) {
        std::string text;
        for (const std::string& error : result.m_errors)
            text += error + "\n";
        ShowMessage(text, kCementingCaption);
        return result;
    }
    if (result.m_steps.empty()) {
        ShowMessage("Error: Calculation could not be completed", kCementingCaption);
        return result;
    }
    if (g_cementingResultsViewer)
        g_cementingResultsViewer(m_doc, result.m_steps, inputs.m_stations,
                                 ReadCementFracturePoints(m_doc, inputs.m_stations.empty()
                                                                     ? inputs.m_dStringDepth
                                                                     : inputs.m_stations.back()[kStationMd]));
    return result;
}

CementingResultsViewer SetCementingResultsViewer(CementingResultsViewer viewer) {
    return std::exchange(g_cementingResultsViewer, std::move(viewer));
}

std::vector<GradientPoint> ReadCementFracturePoints(const ProjectDocument& doc, double deepestMd) {
    // The prognosis as every window reads it: a table typed by TVD at each
    // depth's TVD, its rows below TD's TVD included, down to the job's
    // deepest depth.
    std::vector<GradientPoint> points;
    int lengthUnit = doc.m_nLengthUnit, pressureUnit = doc.m_nPressureUnit, mudWeightUnit = doc.m_nMudWeightUnit;
    for (const PrognosisPoint& point : ProjectFractureAlongHole(doc, deepestMd)) {
        double tvd = point.tvd, emw = point.emw;
        const double pressure = tvd == kPrognosisMissing
                                    ? kPrognosisMissing
                                    : HydrostaticPressure(&tvd, &emw, &lengthUnit, &pressureUnit, &mudWeightUnit);
        points.push_back({point.md, point.tvd, pressure, point.emw});
    }
    return points;
}

std::vector<SurveyStation> ExtendCementSurveyStations(std::vector<SurveyStation> stations, double deepestMd) {
    if (stations.empty() || !(stations.back()[kStationMd] < deepestMd))
        return stations;
    // Straight on from the last station, along its inclination and azimuth.
    SurveyStation station = stations.back();
    const double course = deepestMd - station[kStationMd];
    const double inclination = station[kStationInclination] * std::numbers::pi / 180.0;
    const double azimuth = station[kStationAzimuth] * std::numbers::pi / 180.0;
    station[kStationMd] = deepestMd;
    station[kStationTvd] += course * std::cos(inclination);
    station[kStationNorth] += course * std::sin(inclination) * std::cos(azimuth);
    station[kStationEast] += course * std::sin(inclination) * std::sin(azimuth);
    stations.push_back(station);
    return stations;
}

std::vector<SurveyStation> BuildCementSurveyStations(const SurveysPageData& surveys, const KeptNumbers& kept) {
    std::vector<SurveyStation> actual = CementingStations(surveys.m_actualSurveys, kept);
    std::vector<SurveyStation> plan = CementingStations(surveys.m_wellPlan, kept);
    if (actual.empty() || (!plan.empty() && plan.back()[kStationMd] > actual.back()[kStationMd]))
        return plan;
    return actual;
}

void RefreshCementingPage(ProjectDocument& doc) {
    const int saved = doc.m_bProjectSaved;
    // A schedule read or reset is no Create's of this session.
    doc.m_cementingPage.m_dCreatedDisplacementBbl = -1.0;
    CementingPageRules rules(doc);
    // The inner string reopens with every row the file holds, blank ones and
    // joints without a description included, and its entry row made again.
    // It takes the look an edit gives, but not an edit's blank-row rule, which
    // would drop a blank row at each Open and move the joints below it up.
    GridModel& inner = doc.m_cementingPage.m_innerStringGrid;
    CementingKeepEntryRow(inner, kInnerStringMask);
    CementingCentreColumns(inner, 1, kInnerTotalCapacity);
    GridRenumberRows(inner);
    GridAutoSizeColumns(inner);
    // The volume and schedule tables keep every row the file holds, blank
    // ones included (the file writes them whole): the blank-row rule of an
    // edit would drop one at each Open. They take the look an edit gives.
    CementingCentreColumns(doc.m_cementingPage.m_pumpScheduleGrid, 1,
                           doc.m_cementingPage.m_pumpScheduleGrid.Cols() - 1);
    rules.UpdateScheduleStrokesAndTimes();
    GridRenumberRows(doc.m_cementingPage.m_cementVolumeGrid);
    GridRenumberRows(doc.m_cementingPage.m_pumpScheduleGrid);
    rules.OnCementingWithInnerString();
    rules.UpdateInnerStringCapacities();
    rules.FormatCementVolumesGrid();
    rules.OnUseRheometerReadings();
    rules.UpdateShoeTrackCapacity();
    rules.UpdateVolumeTables();
    doc.m_bProjectSaved = saved;
}

/*
 * Runs the multi-station correction window: it loads complete stations from the surveys page into
 * a station grid, searches for or applies sensor biases and scale factors, and recomputes the
 * wellpath from the result. The settings live as texts in the window and are read back as numbers
 * where a calculation needs them. The constructor fills the references and tolerances,
 * OnInitDialog then builds the grid, and the calculations work on that grid. Both ways of
 * correcting clear the corrected columns, let CSurveys refill them, then recolour the cells and
 * recalculate positions. SaveSettings carries the texts and ticks back to the document, and
 * BuildStationLists derives the raw and corrected surveys for the workbook.
 */
#include "survey_analysis/MultiStationAnalysis.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyCorrections.h"
#include "engines/surveys/WellpathRow.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "survey_analysis/SurveyCorrectionFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace {

// Station-grid column and the raw listing's column that fills it.
constexpr std::array<std::pair<int, int>, 25> kMsaPageColumns{{
    {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 7},   {9, 8},   {10, 9},
    {11, 17}, {12, 14}, {13, 16}, {14, 15}, {15, 11}, {16, 12}, {17, 13}, {25, 10}, {26, 20},
    {27, 21}, {28, 22}, {29, 23}, {30, 24}, {31, 25}, {32, 26}, {33, 27},
}};
// Copied by the same copyRow step as the table above, as one more pair of station column and page
// column.
constexpr std::pair<int, int> kMsaLastPageColumn{34, 28};

// These texts replace whatever was typed when the matching range box is unticked, so an unticked
// range means a search over these limits.
constexpr const char* kMsaDefaultBiasStart = "-1000.00";
constexpr const char* kMsaDefaultBiasStop = "1000.00";
constexpr const char* kMsaDefaultBiasStep = "5.0";
constexpr const char* kMsaDefaultSfStart = "-0.0500";
constexpr const char* kMsaDefaultSfStop = "0.0500";
constexpr const char* kMsaDefaultSfStep = "0.0001";

// A value on a tolerance bound is inside; the slack keeps a bound typed with
// the same decimals as the value from failing on the last binary digit.
constexpr double kMsaBoundSlack = 1e-9;

bool MsaOutside(double value, double reference, double tolerance) {
    return !WithinQcTolerance(value, reference, tolerance, kMsaBoundSlack);
}

// A search result lies at the end of its range when its size equals that of
// either end (so -500 .. 1000 flags 500 too). The candidates are start + k
// step, so the comparison allows for the rounding of that sum.
bool MsaAtLimit(double value, double start, double stop) {
    // The tolerance is relative for large bounds and 1e-9 for bounds below 1. A scale bound of
    // 0.05 therefore matches 0.05 with rounding noise but not the neighbouring candidate 0.0499.
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    return same(std::fabs(value), std::fabs(start)) || same(std::fabs(value), std::fabs(stop));
}

// Reads columns of the surveys page, not of the station grid, whose numbering differs by one here:
// page column 1 fills station column 2.
bool MsaRowComplete(const GridModel& grid, int row) {
    for (int c = 1; c <= 7; ++c)
        if (grid.TextMatrix(row, c).empty())
            return false;
    return true;
}

// Relies on the six sensor columns lying side by side from kMsaGx to kMsaHz. ColourQcCells uses it
// to leave rows without a full set of readings unjudged.
bool MsaSensorsComplete(const GridModel& grid, int row) {
    for (int c = kMsaGx; c <= kMsaHz; ++c)
        if (grid.TextMatrix(row, c).empty())
            return false;
    return true;
}

// Decides whether SaveSettings marks the project as changed. A field added to MsaSettings needs a
// term here, otherwise a change to it alone would go unnoticed.
bool MsaSettingsEqual(const MsaSettings& a, const MsaSettings& b) {
    return a.dHlTol == b.dHlTol && a.dDipTol == b.dDipTol && a.dBiasStart == b.dBiasStart &&
           a.dBiasStop == b.dBiasStop && a.dBiasStep == b.dBiasStep && a.dSfStart == b.dSfStart &&
           a.dSfStop == b.dSfStop && a.dSfStep == b.dSfStep && a.dHlX == b.dHlX && a.dHlY == b.dHlY &&
           a.dHlZ == b.dHlZ && a.bBiasRange == b.bBiasRange && a.bSfRange == b.bSfRange &&
           a.bApplyGtWeighting == b.bApplyGtWeighting && a.nBzSource == b.nBzSource &&
           a.nAzimuthSource == b.nAzimuthSource && a.nInclinationSource == b.nInclinationSource &&
           a.nLastStation == b.nLastStation && a.includeFlags == b.includeFlags && a.bIncludeAll == b.bIncludeAll;
}

// A result that rounds to zero shows without a sign.
std::string MsaResultText(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // With two decimals -0.004 formats as -0.00 and is shown as 0.00, whereas -0.01 holds a digit
    // other than zero and keeps its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// Brings a stored choice outside 0 to count - 1 back to the first option: with a count of 2, both
// 2 and -1 become 0.
int MsaChoice(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}

} // namespace

// The difference a - b taken the short way round the circle: 359 against 1 gives 358 and then -2,
// and 1 against 359 gives 2. One turn is added or removed at most, so the azimuths should lie
// within one turn of each other.
double DeltaAzimuth(double a, double b, double inclination) {
    double d = a - b;
    if (std::fabs(d) > 180.0)
        d = d > 0.0 ? d - 360.0 : d + 360.0;
    // A vertical hole has no direction, so its azimuth difference is reported as 0.
    if (inclination == 0.0)
        return 0.0;
    // Close to vertical the azimuth swings widely for tiny changes of the hole. Below 1 degree of
    // inclination a difference of 2.5 is kept, but one of 3.5 is reported as 0.
    if (inclination < 1.0 && std::fabs(d) > 3.0)
        return 0.0;
    return d;
}

// Copies the reference and tolerance texts the later steps read. This has to come before
// OnInitDialog, whose colouring, short-collar and position steps already need them.
MultiStationAnalysis::MultiStationAnalysis(ProjectDocument& doc) : m_doc(doc) {
    const SurveysPageData& page = doc.m_surveysPage;
    m_strVsAzimuth = page.m_strVsAzimuth;
    m_strVsOriginNS = page.m_strVsOriginNS;
    m_strVsOriginEW = page.m_strVsOriginEW;
    m_strHlRef = page.m_strTotalFieldRef;
    m_strTotalAzimuthCorrection = page.m_strTotalAzimuthCorrection;
    m_strDeclination = page.m_strDeclination;
    m_strRefDip = page.m_strDipRef;
    m_strGridConvergence = page.m_strGridConvergence;
    m_strQcDipTol = FormatFixed(doc.m_dQcDipTol, 4);
    m_strQcGtTol = FormatFixed(doc.m_dQcGtTol, 4);
    m_strQcHlTol = FormatFixed(doc.m_dQcHlTol, 4);
    m_strGtRef = FormatFixed(doc.m_dQcRefGravity, 4);
    m_strMsaDipTol = FormatFixed(doc.m_msaSettings.dDipTol, 4);
    m_strMsaHlTol = FormatFixed(doc.m_msaSettings.dHlTol, 4);
}

// Loads the settings, builds the station grid and brings its colours and positions up to date. The
// order matters: ticks, sources and sag minimum have to be in place before RecalculatePositions
// reads them.
void MultiStationAnalysis::OnInitDialog() {
    const MsaSettings& settings = m_doc.m_msaSettings;
    m_strBiasStart = FormatFixed(settings.dBiasStart, 2);
    m_strBiasStop = FormatFixed(settings.dBiasStop, 2);
    m_strBiasStep = FormatFixed(settings.dBiasStep, 2);
    m_strSfStart = FormatFixed(settings.dSfStart, 4);
    m_strSfStop = FormatFixed(settings.dSfStop, 4);
    m_strSfStep = FormatFixed(settings.dSfStep, 4);
    m_strHlX = FormatFixed(settings.dHlX, 4);
    m_strHlY = FormatFixed(settings.dHlY, 4);
    m_strHlZ = FormatFixed(settings.dHlZ, 4);
    m_strSagCorrMinInc = FormatFixed(m_doc.m_dMsaSagMinInc, 2);
    m_bScaleFactorRange = settings.bSfRange;
    m_bBiasRange = settings.bBiasRange;
    m_bApplyGtWeighting = settings.bApplyGtWeighting;
    // Called for the side effect: with the box unticked, the start, stop and step texts just read
    // from the settings are replaced by the defaults.
    OnBiasRangeClicked(m_bBiasRange == 1);
    OnScaleFactorRangeClicked(m_bScaleFactorRange == 1);

    // The stations: row 1 always (the tie-on), later rows with MD and all six readings.
    const GridModel& page = m_doc.m_surveysPage.m_surveyGrid;
    std::vector<int> pageRows;
    m_bFirstStationComplete = 1;
    for (int r = 1; r < page.Rows(); ++r) {
        const bool complete = MsaRowComplete(page, r);
        if (r == 1 && !complete)
            m_bFirstStationComplete = 0;
        // Incomplete later rows are dropped, so station rows and page rows can differ. If page row
        // 3 lacks a reading, page rows 1, 2 and 4 become stations 1, 2 and 3.
        if (r == 1 || complete)
            pageRows.push_back(r);
    }

    GridModel& grid = m_stationGrid;
    grid.SetRedraw(false);
    grid.SetRows(1);
    grid.SetCols(kMsaColumns);
    grid.SetRows(static_cast<int>(pageRows.size()) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColCellType(kMsaInclude, GridCellType::CheckBox);
    GridRenumberRows(grid);
    auto copyRow = [&](int stationRow, int pageRow) {
        for (const auto& [to, from] : kMsaPageColumns)
            grid.SetTextMatrix(stationRow, to, page.TextMatrix(pageRow, from));
        grid.SetTextMatrix(stationRow, kMsaLastPageColumn.first, page.TextMatrix(pageRow, kMsaLastPageColumn.second));
    };
    // Row 0 brings the page's headings along; those of this window's own columns are written over
    // them further down.
    copyRow(0, 0);
    for (size_t k = 0; k < pageRows.size(); ++k)
        copyRow(static_cast<int>(k) + 1, pageRows[k]);

    const int last = grid.Rows() - 1;
    for (int r = 1; r <= last; ++r) {
        // The axial field that brings the short-collar total field about the
        // readings' horizontal part; none where that part already exceeds it.
        if (grid.TextMatrix(r, kMsaSccHl).empty())
            continue;
        // For a cell of 5000 the field is 50; with Hx 30 and Hy 0 the root of 2500 - 900 gives
        // 40.0000. If Hx were 60 the square would be negative, and the cell is left empty.
        const double hl = CAtof(grid.TextMatrix(r, kMsaSccHl)) / 100.0;
        const double hx = CAtof(grid.TextMatrix(r, kMsaHx)), hy = CAtof(grid.TextMatrix(r, kMsaHy));
        const double square = hl * hl - hx * hx - hy * hy;
        grid.SetTextMatrix(r, kMsaSccBz, square > 0.0 ? FormatFixed(std::sqrt(square), 4) : std::string());
    }

    for (int r = 1; r <= last; ++r) {
        std::string include = "1";
        // Saved ticks apply up to the last station known when they were saved. With nLastStation
        // 5, a sixth station added since then starts ticked.
        if (settings.bIncludeAll != 1 && r <= settings.nLastStation &&
            static_cast<size_t>(r) < settings.includeFlags.size())
            include = settings.includeFlags[static_cast<size_t>(r)] == "0" ? "0" : "1";
        grid.SetTextMatrix(r, kMsaInclude, include);
    }
    // An incomplete tie-on cannot take part in the correction, so its tick is forced off here,
    // again in SelectAll, and in BeforeEdit when someone tries to set it.
    if (m_bFirstStationComplete == 0 && last >= 1)
        grid.SetTextMatrix(1, kMsaInclude, "0");
    const std::array<std::pair<int, const char*>, 12> headings{{{kMsaInclude, "Include"},
                                                                {kMsaUncorInc, "Uncor Inc"},
                                                                {kMsaUncorAzi, "Uncor Azi"},
                                                                {kMsaUncorHl, "Uncor HL"},
                                                                {kMsaUncorDip, "Uncor Dip"},
                                                                {kMsaSccBz, "SCC Bz"},
                                                                {kMsaCorrInc, "MSA Inc"},
                                                                {kMsaCorrAzi, "MSA Azi"},
                                                                {kMsaCorrHstf, "MSA HSTF"},
                                                                {kMsaCorrHl, "MSA HL"},
                                                                {kMsaCorrDip, "MSA Dip"},
                                                                {kMsaCorrGt, "MSA Gt"}}};
    for (const auto& [col, text] : headings)
        grid.SetTextMatrix(0, col, text);
    for (int r = 1; r <= last; ++r)
        for (int c = kMsaMd; c <= kMsaLastColumn; ++c)
            grid.SetCellBackColorAt(r, c, kGridReadOnlyColor);

    CSurveys surveys;
    const double hlRef = CAtof(m_strHlRef), dipRef = CAtof(m_strRefDip);
    const double tac = CAtof(m_strTotalAzimuthCorrection);
    // Starts at row 2 when the first station lacks readings, since there is nothing to compute
    // from in row 1.
    for (int r = m_bFirstStationComplete ? 1 : 2; r <= last; ++r)
        surveys.CalcMsaShortCollar(grid, &r, &hlRef, &dipRef, &tac, m_doc.m_nMagUnit, m_doc.m_nAccelUnit,
                                   m_doc.m_nInvertZAxis);
    ColourQcCells();

    m_nBzSource = MsaChoice(settings.nBzSource, 2);
    m_nAzimuthSource = MsaChoice(settings.nAzimuthSource, 3);
    m_nInclinationSource = MsaChoice(settings.nInclinationSource, 2);
    RecalculatePositions();
    grid.AutoSize(0);
    grid.SetRedraw(true);
    // Runs last and derives the three field components from the reference field, dip and
    // declination, so these replace the component texts taken from the settings above.
    OnHlRefChanged();
}

// Writes the window's texts, choices and ticks into the document's settings. The earlier state is
// copied first, and the project is marked unsaved only if something differs, so opening and
// closing without a change does not ask for a save.
void MultiStationAnalysis::SaveSettings() {
    MsaSettings& settings = m_doc.m_msaSettings;
    const MsaSettings before = settings;
    const double sagBefore = m_doc.m_dMsaSagMinInc;
    settings.dBiasStart = CAtof(m_strBiasStart);
    settings.dBiasStop = CAtof(m_strBiasStop);
    settings.dBiasStep = CAtof(m_strBiasStep);
    settings.dSfStart = CAtof(m_strSfStart);
    settings.dSfStop = CAtof(m_strSfStop);
    settings.dSfStep = CAtof(m_strSfStep);
    settings.dHlX = CAtof(m_strHlX);
    settings.dHlY = CAtof(m_strHlY);
    settings.dHlZ = CAtof(m_strHlZ);
    settings.bSfRange = m_bScaleFactorRange;
    settings.bBiasRange = m_bBiasRange;
    settings.bApplyGtWeighting = m_bApplyGtWeighting;
    settings.nBzSource = m_nBzSource;
    settings.nAzimuthSource = m_nAzimuthSource;
    settings.nInclinationSource = m_nInclinationSource;
    // Cleared so that OnInitDialog honours the individual ticks stored below; with the value 1 it
    // would ignore them.
    settings.bIncludeAll = 0;
    settings.nLastStation = m_stationGrid.Rows() - 1;
    // The empty entry at index 0 stands for the heading row, so a station's grid row is also its
    // index in the list.
    settings.includeFlags.assign(1, std::string());
    for (int r = 1; r < m_stationGrid.Rows(); ++r)
        settings.includeFlags.push_back(m_stationGrid.TextMatrix(r, kMsaInclude) == "0" ? "0" : "1");
    m_doc.m_dMsaSagMinInc = CAtof(m_strSagCorrMinInc);
    if (!MsaSettingsEqual(before, settings) || sagBefore != m_doc.m_dMsaSagMinInc)
        m_doc.m_bProjectSaved = 0;
}

// Single place that ties a field to its text, shared by reading and editing. A field without a
// case of its own ends at the sag minimum, the value returned after the switch.
std::string& MultiStationAnalysis::FieldMember(MsaField field) {
    switch (field) {
    case MsaField::HlRef: return m_strHlRef;
    case MsaField::HlX: return m_strHlX;
    case MsaField::HlY: return m_strHlY;
    case MsaField::HlZ: return m_strHlZ;
    case MsaField::BiasStart: return m_strBiasStart;
    case MsaField::BiasStop: return m_strBiasStop;
    case MsaField::BiasStep: return m_strBiasStep;
    case MsaField::SfStart: return m_strSfStart;
    case MsaField::SfStop: return m_strSfStop;
    case MsaField::SfStep: return m_strSfStep;
    case MsaField::SagCorrMinInc: break;
    }
    return m_strSagCorrMinInc;
}

const std::string& MultiStationAnalysis::FieldText(MsaField field) const {
    // Casting const away is harmless here because FieldMember just selects a member and changes
    // nothing; the result is handed out as const again.
    return const_cast<MultiStationAnalysis*>(this)->FieldMember(field);
}

// Takes the text over and updates the values that depend on it. A text that is no finite number
// returns false and leaves the field as it was; the two step fields also refuse a sign.
bool MultiStationAnalysis::EditField(MsaField field, const std::string& text) {
    const bool unsignedOnly = field == MsaField::BiasStep || field == MsaField::SfStep;
    // Hundreds of digits are no number either: they overflow a double.
    if (!IsFiniteNumeric(text, !unsignedOnly))
        return false;
    FieldMember(field) = text;
    // The total field and its components are kept consistent in one direction per edit: a new
    // total rewrites the components, a new component rewrites the total. The two update methods do
    // not call each other, so the value just typed is not overwritten.
    if (field == MsaField::HlRef)
        OnHlRefChanged();
    else if (field == MsaField::HlX || field == MsaField::HlY || field == MsaField::HlZ)
        UpdateHlRefFromComponents();
    return true;
}

void MultiStationAnalysis::OnHlRefChanged() {
    // The earth field's north, east and vertical components about true north.
    const double hl = CAtof(m_strHlRef);
    const double dip = CAtof(m_strRefDip) * std::numbers::pi / 180.0;
    const double declination = CAtof(m_strDeclination) * std::numbers::pi / 180.0;
    // With a field of 50, a dip of 60 and a declination of 0, the horizontal part is 25, so X is
    // 25.0000, Y is 0.0000 and Z is 43.3013.
    const double horizontal = hl * std::cos(dip);
    const double x = horizontal * std::cos(declination);
    const double y = horizontal * std::sin(declination);
    m_strHlX = FormatFixed(x, 4);
    m_strHlY = FormatFixed(y, 4);
    // With a dip near 0 the squares cancel and rounding may leave a tiny negative number; max
    // keeps the root from becoming NaN.
    m_strHlZ = FormatFixed(std::sqrt(std::max(0.0, hl * hl - x * x - y * y)), 4);
}

// Components of 3, 4 and 12 give 13.0000. The dip and declination texts are left alone.
void MultiStationAnalysis::UpdateHlRefFromComponents() {
    const double x = CAtof(m_strHlX), y = CAtof(m_strHlY), z = CAtof(m_strHlZ);
    // hypot: components too large to square still give their magnitude.
    m_strHlRef = FormatFixed(std::hypot(x, y, z), 4);
}

// Ticking keeps the current texts as the starting point for editing; unticking puts the defaults
// back and discards what was typed.
void MultiStationAnalysis::OnBiasRangeClicked(bool ticked) {
    m_bBiasRange = ticked ? 1 : 0;
    if (ticked)
        return;
    m_strBiasStart = kMsaDefaultBiasStart;
    m_strBiasStop = kMsaDefaultBiasStop;
    m_strBiasStep = kMsaDefaultBiasStep;
}

// Works like OnBiasRangeClicked, for the scale factor limits.
void MultiStationAnalysis::OnScaleFactorRangeClicked(bool ticked) {
    m_bScaleFactorRange = ticked ? 1 : 0;
    if (ticked)
        return;
    m_strSfStart = kMsaDefaultSfStart;
    m_strSfStop = kMsaDefaultSfStop;
    m_strSfStep = kMsaDefaultSfStep;
}

void MultiStationAnalysis::SelectAll() {
    for (int r = 1; r < m_stationGrid.Rows(); ++r)
        m_stationGrid.SetTextMatrix(r, kMsaInclude, "1");
    if (m_bFirstStationComplete == 0 && m_stationGrid.Rows() > 1)
        m_stationGrid.SetTextMatrix(1, kMsaInclude, "0");
    RecalculatePositions();
}

// After this RecalculatePositions blanks the positions of rows 2 onwards; row 1 keeps its own,
// since the path starts there whatever its tick.
void MultiStationAnalysis::UnselectAll() {
    for (int r = 1; r < m_stationGrid.Rows(); ++r)
        m_stationGrid.SetTextMatrix(r, kMsaInclude, "0");
    RecalculatePositions();
}

void MultiStationAnalysis::OnGridAfterEdit(int row, int col) {
    // The positions shown are those of the stations kept, whatever was
    // ticked or unticked since the last calculation.
    if (row >= 1 && col == kMsaInclude)
        RecalculatePositions();
}

// A true result refuses the edit. The tick column alone can be edited, and in it the first station
// stays locked while its readings are incomplete.
bool MultiStationAnalysis::BeforeEdit(int row, int col) {
    if (col != kMsaInclude)
        return true;
    if (row == 1 && m_bFirstStationComplete == 0) {
        m_stationGrid.SetTextMatrix(1, kMsaInclude, "0");
        return true;
    }
    return false;
}

// Character code 3 is what Ctrl+C sends. With the heading row current, nothing is copied.
void MultiStationAnalysis::OnGridKeyPress(int charCode) {
    if (charCode == 3 && m_stationGrid.Row() >= 1)
        GridCopySelection(m_stationGrid);
}

// A zero dip or total field stops the calculation at the first message. Zero components bring one
// warning each and the calculation goes on.
bool MultiStationAnalysis::CheckReferences() const {
    if (CAtof(m_strRefDip) == 0.0) {
        ShowMessage("Error: Reference Dip cannot equal zero");
        return false;
    }
    if (CAtof(m_strHlRef) == 0.0) {
        ShowMessage("Error: Reference HL cannot equal zero");
        return false;
    }
    if (CAtof(m_strHlX) == 0.0)
        ShowMessage("Warning: HL X equal to zero");
    if (CAtof(m_strHlY) == 0.0)
        ShowMessage("Warning: HL Y equal to zero");
    if (CAtof(m_strHlZ) == 0.0)
        ShowMessage("Warning: HL Z equal to zero");
    return true;
}

// Empties the cells from kMsaCorrInc to kMsaCorrGt, which have to lie side by side. Until they are
// refilled, the position steps fall back on the uncorrected azimuth.
void MultiStationAnalysis::ClearCorrectedColumns() {
    for (int r = 1; r < m_stationGrid.Rows(); ++r)
        for (int c = kMsaCorrInc; c <= kMsaCorrGt; ++c)
            m_stationGrid.SetTextMatrix(r, c, std::string());
}

// Searches the bias and scale ranges for the best fit to the reference components, using the
// measured or the short-collar axial field. On success the six results, colours and positions are
// updated; on a refused run the earlier corrected cells are put back and false is returned.
bool MultiStationAnalysis::OnCalculateMsa() {
    const int bzColumn = m_nBzSource == 1 ? kMsaSccBz : kMsaHz;
    if (!CheckReferences())
        return false;
    // A refused run leaves the corrected columns as they were.
    std::vector<std::string> before;
    for (int r = 1; r < m_stationGrid.Rows(); ++r)
        for (int c = kMsaCorrInc; c <= kMsaCorrGt; ++c)
            before.push_back(m_stationGrid.TextMatrix(r, c));
    ClearCorrectedColumns();

    const double reference[3] = {CAtof(m_strHlX), CAtof(m_strHlY), CAtof(m_strHlZ)};
    const MsaSearchRange biasRange{CAtof(m_strBiasStart), CAtof(m_strBiasStop), CAtof(m_strBiasStep)};
    const MsaSearchRange scaleRange{CAtof(m_strSfStart), CAtof(m_strSfStop), CAtof(m_strSfStep)};
    // Filled by the search in the order bias X, Y, Z, then scale X, Y, Z. The result texts, kNames
    // and the i < 3 test below all rely on this order.
    double outputs[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    IUserInterface& ui = UserInterface();
    ui.SetStatusText("Calculation in progress........");
    int shown = -1;
    CSurveys surveys;
    const MsaSearchResult result = surveys.RunMultiStationAnalysis(
        m_stationGrid, reference, biasRange, scaleRange, m_bApplyGtWeighting, outputs, bzColumn,
        CAtof(m_strTotalAzimuthCorrection), m_doc.m_nMagUnit, m_doc.m_nAccelUnit, m_doc.m_nInvertZAxis,
        [&ui, &shown](int done, int total) {
            // The 64-bit factor keeps 100 * done from overflowing with large candidate counts. The
            // display is updated when the whole percentage changes, so 300 steps cause about 100
            // updates; starting from -1 makes the first 0 show as well.
            const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
            if (percent != shown)
                ui.SetProgress(shown = percent);
        });
    ui.SetProgress(0);
    ui.SetStatusText(std::string());
    if (!result.error.empty()) {
        // The loops below must run in the same row and column order as those that filled the list,
        // because k alone links a saved text to its cell.
        size_t k = 0;
        for (int r = 1; r < m_stationGrid.Rows(); ++r)
            for (int c = kMsaCorrInc; c <= kMsaCorrGt; ++c)
                m_stationGrid.SetTextMatrix(r, c, before[k++]);
        ShowMessage(result.error);
        return false;
    }
    // A data file that cannot be written has been reported; the results stand.
    WriteLsqDataFile(m_doc.m_strMsaData, result.table);

    ColourQcCells();
    m_strBiasX = MsaResultText(outputs[0], 2);
    m_strBiasY = MsaResultText(outputs[1], 2);
    m_strBiasZ = MsaResultText(outputs[2], 2);
    m_strScaleX = MsaResultText(outputs[3], 5);
    m_strScaleY = MsaResultText(outputs[4], 5);
    m_strScaleZ = MsaResultText(outputs[5], 5);

    static constexpr std::array<const char*, 6> kNames{"Bias X", "Bias Y", "Bias Z", "Scale X", "Scale Y", "Scale Z"};
    std::string maxed;
    // Several results at their limits are joined into one message, such as Bias X / Scale Z. The
    // results are kept; the message just warns that a better fit may lie outside the range.
    for (int i = 0; i < 6; ++i) {
        const MsaSearchRange& range = i < 3 ? biasRange : scaleRange;
        if (!MsaAtLimit(outputs[i], range.start, range.stop))
            continue;
        maxed += maxed.empty() ? kNames[static_cast<size_t>(i)] : std::string(" / ") + kNames[static_cast<size_t>(i)];
    }
    if (!maxed.empty())
        ShowMessage(maxed + " - maxed out, minimum value may not have been found, check LSQ chart");

    RecalculatePositions();
    ShowMessage("Multi-Station Analysis Complete");
    return true;
}

// Applies the bias and scale values currently held as texts, without a search. It serves to redo
// the corrected columns from known results; the limits and steps of the ranges play no part.
bool MultiStationAnalysis::OnCalculateSurveys() {
    const bool anyZero = CAtof(m_strRefDip) == 0.0 || CAtof(m_strHlRef) == 0.0 || CAtof(m_strHlX) == 0.0 ||
                         CAtof(m_strHlY) == 0.0 || CAtof(m_strHlZ) == 0.0;
    // CheckReferences refuses a zero dip or total field but merely warns about a zero component,
    // so the calculation may still go on from here.
    if (anyZero && !CheckReferences())
        return false;
    ClearCorrectedColumns();
    CSurveys surveys;
    surveys.ApplyMsaCorrection(m_stationGrid, CAtof(m_strBiasX), CAtof(m_strBiasY), CAtof(m_strBiasZ),
                               CAtof(m_strScaleX), CAtof(m_strScaleY), CAtof(m_strScaleZ),
                               CAtof(m_strTotalAzimuthCorrection), m_doc.m_nInvertZAxis, m_doc.m_nMagUnit,
                               m_doc.m_nAccelUnit);
    ColourQcCells();
    RecalculatePositions();
    return true;
}

// Judges each station against the references and repaints its cells. Both colours are set on the
// cells from kMsaUncorAzi to kMsaCorrGt in each pass, so marks from an earlier calculation do not
// linger.
void MultiStationAnalysis::ColourQcCells() {
    GridModel& grid = m_stationGrid;
    const double hlRef = CAtof(m_strHlRef), dipRef = CAtof(m_strRefDip), gtRef = CAtof(m_strGtRef);
    const double qcHl = CAtof(m_strQcHlTol), qcDip = CAtof(m_strQcDipTol), qcGt = CAtof(m_strQcGtTol);
    const double msaHl = CAtof(m_strMsaHlTol), msaDip = CAtof(m_strMsaDipTol);
    enum class Look { Plain, Orange, Red };
    for (int r = 1; r < grid.Rows(); ++r) {
        const bool sensors = MsaSensorsComplete(grid, r);
        // Readings in another unit than the one chosen, as the surveys page marks them.
        const bool magnetometerOutOfRange =
            sensors && MagnetometerReadingsOutsideEarthField(CAtof(grid.TextMatrix(r, kMsaHx)),
                                                             CAtof(grid.TextMatrix(r, kMsaHy)),
                                                             CAtof(grid.TextMatrix(r, kMsaHz)), m_doc.m_nMagUnit);
        for (int c = kMsaHx; c <= kMsaHz; ++c)
            grid.SetCellBackColorAt(r, c, magnetometerOutOfRange ? kMagnetometerRangeColor : kGridReadOnlyColor);
        for (int c = kMsaUncorAzi; c <= kMsaCorrGt; ++c) {
            // Stays plain for an empty cell or a row with a missing reading, so a value that was
            // not computed is not marked as failing.
            Look look = Look::Plain;
            const std::string& text = grid.TextMatrix(r, c);
            if (sensors && !text.empty()) {
                const double v = CAtof(text);
                switch (c) {
                case kMsaUncorHl:
                case kMsaSccHl:
                    look = MsaOutside(v, hlRef, qcHl) ? Look::Red : Look::Plain;
                    break;
                case kMsaUncorDip:
                case kMsaSccDip:
                    look = MsaOutside(v, dipRef, qcDip) ? Look::Red : Look::Plain;
                    break;
                case kMsaGt:
                case kMsaCorrGt:
                    look = MsaOutside(v, gtRef, qcGt) ? Look::Red : Look::Plain;
                    break;
                case kMsaCorrHl:
                    // Corrected values have two bands. With a reference of 50, an MSA tolerance of
                    // 0.2 and a QC tolerance of 0.5, 50.1 stays plain, 50.3 turns orange and 50.6
                    // turns red.
                    if (MsaOutside(v, hlRef, msaHl))
                        look = MsaOutside(v, hlRef, qcHl) ? Look::Red : Look::Orange;
                    break;
                case kMsaCorrDip:
                    if (MsaOutside(v, dipRef, msaDip))
                        look = MsaOutside(v, dipRef, qcDip) ? Look::Red : Look::Orange;
                    break;
                default:
                    break;
                }
            }
            std::uint32_t back = kGridReadOnlyColor;
            std::uint32_t fore = kMsaBlackText;
            // The order sets the priority: a failed tolerance first, then the short-collar
            // warning, then the light blue of the azimuth columns. The total correction is
            // subtracted from the short-collar azimuth before its conditioning is tested.
            if (look == Look::Red) {
                back = kMsaQcRed;
                fore = kMsaWhiteText;
            } else if (look == Look::Orange) {
                back = kMsaQcOrange;
            } else if (c == kMsaSccAzi && sensors && !text.empty() &&
                       ShortCollarIllConditioned(CAtof(grid.TextMatrix(r, kMsaUncorInc)),
                                                 CAtof(text) - CAtof(m_strTotalAzimuthCorrection))) {
                // Near horizontal east-west the short-collar azimuth is
                // ill-conditioned: shown, and marked so.
                back = kShortCollarIllConditionedColor;
            } else if (c == kMsaUncorAzi || c == kMsaSccAzi || c == kMsaCorrAzi) {
                back = kMsaQcLightBlue;
            }
            grid.SetCellBackColorAt(r, c, back);
            grid.SetCellForeColorAt(r, c, fore);
        }
    }
}

// Walks down the grid from the tie-on, computing one course at a time with the chosen azimuth and
// inclination sources, and writes the position columns. It has to run after a change to the ticks,
// the sources or the corrected cells, since the positions shown are not derived anywhere else.
void MultiStationAnalysis::RecalculatePositions() {
    GridModel& grid = m_stationGrid;
    if (grid.Rows() < 2)
        return;
    const int method = m_doc.m_nSurveyMethod;
    const int perLength = m_doc.m_surveysPage.m_nDoglegLength;
    const WellpathSection section =
        WellpathSectionOf(CAtof(m_strVsAzimuth), CAtof(m_strVsOriginNS), CAtof(m_strVsOriginEW));
    const int azimuthColumn = m_nAzimuthSource == 1 ? kMsaSccAzi : m_nAzimuthSource == 2 ? kMsaUncorAzi : kMsaCorrAzi;
    const bool sagCorrected = m_nInclinationSource == 1;
    const int inclinationColumn = sagCorrected ? kMsaSagInc : kMsaUncorInc;
    const double minSagInclination = CAtof(m_strSagCorrMinInc);
    // The copied value goes into the grid itself, so a tie-on without a short-collar or corrected
    // azimuth shows the uncorrected one from then on.
    if (grid.Rows() > 2) {
        // Every azimuth source needs a tie-on value.
        const std::string& tieOn = grid.TextMatrix(1, kMsaUncorAzi);
        if (grid.TextMatrix(1, kMsaSccAzi).empty())
            grid.SetTextMatrix(1, kMsaSccAzi, tieOn);
        if (grid.TextMatrix(1, kMsaCorrAzi).empty())
            grid.SetTextMatrix(1, kMsaCorrAzi, tieOn);
    }
    // Each station's own inclination and azimuth, by the chosen sources: a
    // course joins two stations as each of them was measured.
    auto stationOf = [&](int r) {
        int inclination = inclinationColumn;
        // If the chosen inclination is missing, the other one is used instead of reading an empty
        // cell as a number.
        if (grid.TextMatrix(r, inclination).empty())
            inclination = sagCorrected ? kMsaUncorInc : kMsaSagInc;
        // Overrides the choice above: with a minimum of 3, a station at 2 degrees uses its
        // uncorrected inclination, while one at exactly 3 keeps the sag-corrected one.
        if (minSagInclination > CAtof(grid.TextMatrix(r, kMsaUncorInc)))
            inclination = kMsaUncorInc;
        const int azimuth = grid.TextMatrix(r, azimuthColumn).empty() ? kMsaUncorAzi : azimuthColumn;
        return WellpathStationOf(CAtof(grid.TextMatrix(r, kMsaMd)), CAtof(grid.TextMatrix(r, inclination)),
                                 CAtof(grid.TextMatrix(r, azimuth)));
    };
    // The wellpath runs from the tie-on (row 1) through the stations kept.
    // A station left out has no survey of the path: the course after it runs
    // from the last station kept, and its own row shows no position (a
    // course taken from its empty corrected cells would start from azimuth 0
    // and put a dogleg of tens of degrees where the well hardly turns).
    WellpathStation upper = stationOf(1);
    double tvd = CAtof(grid.TextMatrix(1, kMsaTvd));
    double north = CAtof(grid.TextMatrix(1, kMsaNorth));
    double east = CAtof(grid.TextMatrix(1, kMsaEast));
    for (int r = 2; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, kMsaInclude) == "0") {
            for (int c = kMsaTvd; c <= kMsaLastColumn; ++c)
                grid.SetTextMatrix(r, c, std::string());
            continue;
        }
        const WellpathStation lower = stationOf(r);
        const WellpathRowResult out = ComputeWellpathCourse(upper, lower, tvd, north, east, method, perLength, section);
        // The order must match the grid columns from kMsaTvd to kMsaLastColumn, because the loop
        // below finds a value by its distance from kMsaTvd.
        const double cells[] = {out.tvd,       out.north,           out.east,
                                out.verticalSection, out.toolFace, out.doglegSeverity,
                                out.buildRate, out.turnRate,        out.courseLength};
        for (int c = kMsaTvd; c <= kMsaLastColumn; ++c) {
            // A result that is infinite or no number is shown as 0.000.
            const double value = cells[c - kMsaTvd];
            grid.SetTextMatrix(r, c, FormatFixed(std::isfinite(value) ? value : 0.0, 3));
        }
        // The next course starts from the unrounded results, not from the three-decimal texts, so
        // rounding does not add up down the well.
        upper = lower;
        tvd = out.tvd;
        north = out.north;
        east = out.east;
    }
    grid.AutoSize(kMsaTvd, kMsaLastColumn);
}

// Appends the stations to two lists: the raw one takes every grid row, the corrected one row 1 and
// the ticked rows. So uncorrected[r - 1] belongs to grid row r when the list came in empty, which
// BuildExcelReport relies on.
void MultiStationAnalysis::BuildStationLists(std::vector<SurveyStation>& uncorrected,
                                             std::vector<SurveyStation>& corrected) {
    const GridModel& grid = m_stationGrid;
    // Has to agree with MsaDoglegLabel, which prints 30m for length unit 3 and a length of 100 for
    // the others.
    const double perLength = m_doc.m_nLengthUnit == 3 ? 30.0 : 100.0;
    const SurveysPageData& page = m_doc.m_surveysPage;
    const double vsAzimuth = CAtof(page.m_strVsAzimuth);
    const double vsNorth = CAtof(page.m_strVsOriginNS), vsEast = CAtof(page.m_strVsOriginEW);
    const double minSagInclination = CAtof(m_strSagCorrMinInc);
    const int azimuthColumn = m_nAzimuthSource == 1 ? kMsaSccAzi : kMsaCorrAzi;
    CSurveys surveys;
    // The lists may already hold entries, so stepping starts at the first station added here.
    // Positions are remembered instead of pointers because push_back can move the storage.
    const std::size_t uncorrectedTieOn = uncorrected.size(), correctedTieOn = corrected.size();
    for (int r = 1; r < grid.Rows(); ++r) {
        const std::string& include = grid.TextMatrix(r, kMsaInclude);
        // BuildExcelReport repeats this test to pair its rows with the corrected list; a change
        // here has to be made there too.
        const bool included = include == "1" || include == "-1";
        const double md = CAtof(grid.TextMatrix(r, kMsaMd));
        const double rawInclination = CAtof(grid.TextMatrix(r, kMsaUncorInc));
        SurveyStation raw;
        raw[kStationMd] = md;
        raw[kStationInclination] = rawInclination;
        raw[kStationAzimuth] = CAtof(grid.TextMatrix(r, kMsaUncorAzi));
        SurveyStation fixed;
        fixed[kStationMd] = md;
        // With a minimum of 3, a raw inclination of 2 is kept as it is, and so is one whose
        // sag-corrected cell is empty; at 3 or more a filled sag cell is used.
        const bool rawInclinationTaken =
            grid.TextMatrix(r, kMsaSagInc).empty() || minSagInclination > rawInclination;
        fixed[kStationInclination] = rawInclinationTaken ? rawInclination : CAtof(grid.TextMatrix(r, kMsaSagInc));
        // A station without a corrected azimuth (none worked out yet) keeps
        // its raw one, as the grid's positions do; read as 0 it would turn
        // the corrected path north.
        const int azimuth = grid.TextMatrix(r, azimuthColumn).empty() ? kMsaUncorAzi : azimuthColumn;
        fixed[kStationAzimuth] = CAtof(grid.TextMatrix(r, azimuth));
        if (r == 1) {
            // Both surveys start from the same tie-on position, so the differences further down
            // come from the corrections and from the stations left out.
            for (SurveyStation* s : {&raw, &fixed}) {
                (*s)[kStationTvd] = CAtof(grid.TextMatrix(1, kMsaTvd));
                (*s)[kStationNorth] = CAtof(grid.TextMatrix(1, kMsaNorth));
                (*s)[kStationEast] = CAtof(grid.TextMatrix(1, kMsaEast));
                (*s)[kStationVerticalSection] = CAtof(grid.TextMatrix(1, kMsaVs));
            }
            if (grid.TextMatrix(1, kMsaCorrAzi).empty())
                fixed[kStationAzimuth] = raw[kStationAzimuth];
        }
        uncorrected.push_back(raw);
        if (r == 1 || included)
            corrected.push_back(fixed);
    }
    // Each list is stepped down from its tie-on, row 1.
    surveys.StepSurveyStations(uncorrected.data() + uncorrectedTieOn, uncorrected.size() - uncorrectedTieOn, vsNorth,
                               vsEast, vsAzimuth, perLength);
    surveys.StepSurveyStations(corrected.data() + correctedTieOn, corrected.size() - correctedTieOn, vsNorth, vsEast,
                               vsAzimuth, perLength);
}

// The grid is handed over as it stands, so stations left out go along with their blank position
// cells.
void MultiStationAnalysis::OnExport() {
    // Every cell of a data row goes into a workbook as a number.
    GridExportForm form;
    form.title = "MSA Results";
    form.dataAsNumbers = true;
    ExportResultsTable(m_stationGrid, m_doc.m_strLastFolder, form);
}

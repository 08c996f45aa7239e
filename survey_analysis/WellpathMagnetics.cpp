/*
 * Calculates the magnetic interference of the drill string and presents it, with the results file
 * on disk as the link between the two halves. RunWellpathMagneticInterference feeds the engine
 * from the project's pages and writes the file; ReadMagSpacingResults parses it back into a
 * MagSpacingResults, which MagneticsResultsState turns into a coloured grid, panel texts and
 * editable pole texts. Recalculate goes round that loop again from inside the window. The project
 * takes the override and the poles only in StoreToProject, which OnWellpathMagneticsResults calls
 * after the viewer has returned.
 */
#include "survey_analysis/WellpathMagnetics.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "engines/surveys/CSurveys.h"
#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"
#include "survey_analysis/AnalysisGridExport.h"
#include "survey_analysis/SurveyCorrectionFiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

MagneticsResultsViewer g_magneticsResultsViewer;

// Columns of the table whose values the QC tolerances judge.
constexpr int kMagDeltaDipColumn = 6;
constexpr int kMagDeltaHlColumn = 7;
constexpr int kMagLastColumn = 9;

// A cell's number; one too large to hold reads as none (0), as a word does.
double MagCell(const TextRows& table, size_t row, int col) {
    const double value = CAtof(TextRowsCell(table, static_cast<int>(row), col));
    return std::isfinite(value) ? value : 0.0;
}

const char* MagLengthLabel(int lengthUnit) {
    return lengthUnit == 2 ? "(Usft)" : lengthUnit == 3 ? "(m)" : "(ft)";
}

} // namespace

// Parses into a local result and moves it out only at the end, so a failed read leaves the
// caller's `results` untouched.
bool ReadMagSpacingResults(const std::string& path, MagSpacingResults& results) {
    TextRows rows;
    int rowCount = 0;
    int columnCount = 0;
    if (!ReadResultsFile(path, rows, rowCount, columnCount))
        return false;
    rows.resize(static_cast<size_t>(rowCount));
    MagSpacingResults read;
    // A row starting with ##### parts the station table from the rows of single values. Without
    // one, split equals the row count, so every row stays in the table and calcType keeps its
    // default of 1.
    const auto mark = std::find_if(rows.begin(), rows.end(),
                                   [](const auto& row) { return !row.empty() && row[0] == "#####"; });
    const size_t split = static_cast<size_t>(mark - rows.begin());
    // Values stand in every second column: L1 in column 1, L2 in column 3, up to L7 in column 13;
    // the poles follow on the next row in columns 1 to 7 the same way.
    for (int i = 0; i < 7; ++i)
        read.distances[static_cast<size_t>(i)] = MagCell(rows, split + 1, 2 * i + 1);
    for (int i = 0; i < 4; ++i)
        read.poles[static_cast<size_t>(i)] = MagCell(rows, split + 2, 2 * i + 1);
    read.dip = MagCell(rows, split + 3, 1);
    read.totalField = MagCell(rows, split + 3, 3);
    if (split + 3 < rows.size())
        read.calcType = CAtoi(TextRowsCell(rows, static_cast<int>(split + 3), 5));
    rows.resize(split);
    read.table = std::move(rows);
    results = std::move(read);
    return true;
}

bool RunWellpathMagneticInterference(ProjectDocument& doc, int computePoles, const std::array<double, 4>& poles) {
    SurveysPageData& page = doc.m_surveysPage;
    // A selection outside the three listings goes to the nearest one: -1 becomes 0 and 5 becomes
    // 2.
    const int listingIndex = std::clamp(page.m_nListingSelection, 0, 2);
    const SurveyTable& listing = listingIndex == kWellPlanListing     ? page.m_wellPlan
                                 : listingIndex == kRawSurveysListing ? page.m_rawSurveys
                                                                      : page.m_actualSurveys;
    // The listings hold true or grid azimuths; the engine turns them back to
    // magnetic ones.
    double azimuthCorrection = CAtof(page.m_strDeclination);
    // Convergence counts unless the north reference is 1. A declination of 5 and a convergence of
    // 2 give 3, and the engine is passed -3; with reference 1 it is passed -5.
    if (page.m_nNorthRefSelection != 1)
        azimuthCorrection -= CAtof(page.m_strGridConvergence);
    const double lengthFactor = Units::FeetPerLengthUnit(doc.m_nLengthUnit);
    SurveyProgress progress = [](int done, int total) {
        // Integer percent, so 3 of 8 shows 37; a total of 0 shows 0 rather than dividing by it.
        UserInterface().SetProgress(total > 0 ? std::clamp(100 * done / total, 0, 100) : 0);
    };
    // Results of the run before are not this run's, whatever becomes of it.
    ForgetCalculationInputs(doc, CalculationKind::Magnetics);
    CSurveys surveys;
    const MagneticInterferenceResult result = surveys.CalcMagneticInterference(
        ReadDrillStringRowTexts(doc.m_drillStringPage), page.m_strTotalFieldRef, page.m_strDipRef, listing,
        listingIndex, page.m_strSurveyOffset, lengthFactor, -azimuthCorrection, doc.m_nDiameterUnit,
        CAtof(page.m_strLatitude), computePoles, poles, progress);
    UserInterface().SetProgress(0);
    if (!result.message.empty()) {
        ShowMessage(result.message, kProductCaption);
        return false;
    }
    if (!WriteMagSpacingResultsFile(doc.m_strMagSpacingResults, result, lengthFactor))
        return false;
    // Recorded last, so the inputs are on record only for a run whose results file was written.
    RecordCalculationInputs(doc, CalculationKind::Magnetics);
    return true;
}

// Hands back the viewer it replaces, so a caller can reinstall it later.
MagneticsResultsViewer SetMagneticsResultsViewer(MagneticsResultsViewer viewer) {
    return std::exchange(g_magneticsResultsViewer, std::move(viewer));
}

bool OnWellpathMagneticsResults(ProjectDocument& doc) {
    MagSpacingResults results;
    if (!ReadMagSpacingResults(doc.m_strMagSpacingResults, results))
        return false;
    MagneticsResultsState state(doc, std::move(results));
    // The viewer must return only when the window is done with: `state` lives on this stack frame,
    // and StoreToProject takes whatever it holds at that moment.
    if (g_magneticsResultsViewer)
        g_magneticsResultsViewer(state);
    state.StoreToProject();
    return true;
}

// The tick is the reverse of the project's flag: m_bComputePoles 0 means the poles are fixed, so
// the override starts ticked. StoreToProject turns it back.
MagneticsResultsState::MagneticsResultsState(ProjectDocument& doc, MagSpacingResults results)
    : m_doc(doc), m_bOverridePole(doc.m_bComputePoles == 0),
      m_dSensorOffset(CAtof(doc.m_surveysPage.m_strSurveyOffset)) {
    Show(std::move(results));
}

// Serves both the constructor and Recalculate, so everything drawn from the results is rebuilt
// here, and pole texts typed earlier are replaced.
void MagneticsResultsState::Show(MagSpacingResults results) {
    m_results = std::move(results);
    const int rows = std::max(static_cast<int>(m_results.table.size()), 1);
    m_grid.SetRedraw(false);
    m_grid.SetCols(kResultsTableColumns);
    m_grid.SetRows(rows);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(1);
    for (int c = 0; c < m_grid.Cols(); ++c)
        m_grid.SetColHidden(c, c > kMagLastColumn);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= kMagLastColumn; ++c) {
            const std::string& text = TextRowsCell(m_results.table, r, c);
            m_grid.SetTextMatrix(r, c, text);
            const double value = CAtof(text);
            const double tolerance = c == kMagDeltaHlColumn    ? m_doc.m_dQcHlTol
                                     : c == kMagDeltaDipColumn ? m_doc.m_dQcDipTol
                                                               : 0.0;
            const bool judged = c == kMagDeltaHlColumn || c == kMagDeltaDipColumn;
            // The two judged columns already hold differences, so they are compared with 0; row 0
            // holds headings and is never marked.
            const bool outside = r > 0 && judged && !WithinQcTolerance(value, 0.0, tolerance);
            m_grid.SetCellBackColorAt(r, c, outside ? kMagneticsOutsideColour : kMagneticsCellColour);
        }
    GridAutoSizeColumns(m_grid);
    m_grid.SetRedraw(true);
    // Recalculate and StoreToProject read these two-decimal texts, not m_results.poles, so a pole
    // of 123.456 goes on as 123.46.
    for (int i = 0; i < 4; ++i)
        m_strPoles[static_cast<size_t>(i)] = FormatFixed(m_results.poles[static_cast<size_t>(i)], 2);
}

// Built afresh from m_results at each call. The P texts show the poles of the last results, not
// those typed since.
MagneticsPanel MagneticsResultsState::Panel() const {
    MagneticsPanel panel;
    const std::string length = MagLengthLabel(m_doc.m_nLengthUnit);
    panel.totalField = "HL=" + FormatFixed(m_results.totalField, 3) + "(uTesla)";
    panel.dip = "Dip=" + FormatFixed(m_results.dip, 3) + "(deg)";
    panel.sensorOffset = "Sensor Offset=" + FormatFixed(m_dSensorOffset, 2) + length;
    for (int i = 0; i < 7; ++i)
        panel.distances[static_cast<size_t>(i)] =
            "L" + FormatInt(i + 1) + "=" + FormatFixed(m_results.distances[static_cast<size_t>(i)], 2) + length;
    for (int i = 0; i < 4; ++i)
        panel.poles[static_cast<size_t>(i)] =
            "P" + FormatInt(i + 1) + "=" + FormatFixed(m_results.poles[static_cast<size_t>(i)], 2) + "(uWb)";
    const int type = m_results.calcType;
    panel.picture = type >= 1 && type <= 4 ? type : 1;
    panel.distanceShown.fill(true);
    panel.poleShown.fill(true);
    panel.poleEditShown.fill(true);
    // Types 1 and 2 show L1 to L3 with P1 and P2; type 3 shows L1 to L5 with the texts P1 to P3;
    // type 4 hides nothing.
    if (type == 1 || type == 2) {
        for (int i = 3; i < 7; ++i)
            panel.distanceShown[static_cast<size_t>(i)] = false;
        for (int i = 2; i < 4; ++i)
            panel.poleShown[static_cast<size_t>(i)] = panel.poleEditShown[static_cast<size_t>(i)] = false;
    } else if (type == 3) {
        panel.distanceShown[5] = panel.distanceShown[6] = false;
        panel.poleShown[3] = false;
    }
    return panel;
}

bool MagneticsResultsState::SetPoleText(int index, const std::string& text) {
    if (index < 0 || index > 3 || IsNumeric(text) == 0)
        return false;
    m_strPoles[static_cast<size_t>(index)] = text;
    return true;
}

void MagneticsResultsState::Recalculate() {
    std::array<double, 4> poles{};
    for (int i = 0; i < 4; ++i)
        poles[static_cast<size_t>(i)] = CAtof(m_strPoles[static_cast<size_t>(i)]);
    // A refused run leaves the window as it was, the poles typed included.
    if (!RunWellpathMagneticInterference(m_doc, 0, poles))
        return;
    MagSpacingResults results;
    if (!ReadMagSpacingResults(m_doc.m_strMagSpacingResults, results))
        return;
    // The configuration stays the one the panel shows.
    results.calcType = m_results.calcType;
    Show(std::move(results));
}

std::string MagneticsResultsState::StaleNote() const {
    return StaleNoteForResultsFile(m_doc, m_doc.m_strMagSpacingResults);
}

void MagneticsResultsState::StoreToProject() {
    const int computePoles = m_bOverridePole ? 0 : 1;
    std::array<double, 4> poles{};
    for (int i = 0; i < 4; ++i)
        poles[static_cast<size_t>(i)] = CAtof(m_strPoles[static_cast<size_t>(i)]);
    // Has to come before the assignments below: after them both sides would be equal and a change
    // would never mark the project unsaved.
    if (computePoles != m_doc.m_bComputePoles || poles != m_doc.m_givenPoles)
        m_doc.m_bProjectSaved = 0;
    m_doc.m_bComputePoles = computePoles;
    m_doc.m_givenPoles = poles;
}

void MagneticsResultsState::Export(const std::function<bool(const std::string& path)>& writePanelPicture) {
    // The workbook carries the panel's picture beside the table.
    GridExportForm form;
    // Holds writePanelPicture by reference, so the form must not be used after Export returns. The
    // picture is rendered only when a workbook is written; without a callback, or when it fails,
    // no picture path is passed on.
    form.workbook = [this, &writePanelPicture](const std::string& path) {
        const std::string& picture = m_doc.m_strNmBmp;
        return ExportAnalysisGridWorkbook(m_grid, path, writePanelPicture && writePanelPicture(picture) ? picture : "");
    };
    ExportResultsTable(m_grid, m_doc.m_strLastFolder, form);
}

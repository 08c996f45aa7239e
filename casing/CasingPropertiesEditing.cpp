// The casing-properties grid of the current string: grade yields, diameter
// and depth checks, the pipe-body ratings of each row, the Yield shading and
// the connection chosen in the connection selector; with them the after-edits
// of the design-factors and load-data grids and the load-case choice.

#include "casing/CasingProgramModel.h"

#include "base/GradeStrengthText.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "document/ProjectDocument.h"
#include "input/ComponentCatalog.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridComboList.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr int kPropertiesMaxRows = 100;

// The grade index a grade cell holds; -1 when its text is no index of the
// list (typed, pasted or stored, or an empty list).
int PropertiesGradeIndex(const std::string& text, const std::vector<std::vector<std::string>>& grades) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int index = CAtoi(text);
    return index >= 0 && index < static_cast<int>(grades.size()) ? index : -1;
}

// A rating is a limit the loads must stay under: shown whole, rounded down
// (327.78 bar shows 327, never 328); a value that is no finite number leaves
// the cell empty.
std::string PropertiesRatingText(double value) { return std::isfinite(value) ? FormatFixedDown(value, 0) : ""; }

// Half a step of the last digit a number text shows: 0.5 for "3810", 0.005
// for "262.69".
double PropertiesHalfStep(const std::string& text) {
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return 0.5;
    size_t decimals = 0;
    for (size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++decimals;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

// A rating cell holds the pipe's API figure (`apiPsi`, psi) when its number
// reads as that figure to the digits its text shows, or as the figure the
// window writes for it ("%.0f") in any pressure unit, converted since into
// the unit in force (a project saved in bar and converted to psi shows 263
// bar as 3,814.49 psi: still the API figure, not one the engineer typed) or
// kept as it read when the unit changed without converting the numbers
// (4754 written in psi, now read in bar).
bool PropertiesShowsApiFigure(double number, const std::string& text, double apiPsi, double psiPerUnit) {
    const double halfStep = PropertiesHalfStep(text);
    const auto near = [&](double figure) { return std::fabs(number - figure) <= halfStep + 1e-4 * std::fabs(figure); };
    if (near(apiPsi / psiPerUnit))
        return true;
    for (int unit = 1; unit <= 3; ++unit) {
        const double written = std::round(apiPsi / Units::PsiPerPressureUnit(unit));
        if (near(written * Units::PsiPerPressureUnit(unit) / psiPerUnit) || near(written))
            return true;
    }
    return false;
}

// The look of a rating cell that holds a figure the engineer typed over the
// pipe's API rating (a derated or worn pipe): bold, in dark blue.
constexpr std::uint32_t kTypedRatingColor = 0xA00000;

// Two numbers of a pipe cell are the same value when they differ by no more
// than a millionth, or when the cell's text was written again as it stood:
// typing the shown "244.48" mm over the 9.625 in OD a unit change kept
// behind it (244.475 mm) drops the kept figure, but is no new pipe.
bool PropertiesSameValue(double a, double b, const std::string& textA, const std::string& textB) {
    return textA == textB || std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// The engine set up for a section's pipe in the project's units, unloaded.
void PropertiesSetUpDesign(CCasing_Design& design, const ProjectDocument& doc,
                           const CasingProgramModel::PipeOfRow& pipe) {
    // Torsion in ft lbf under "ftlbs", N m under "Nm".
    design.m_nTorqueUnit = doc.m_nTorqueUnit == 2 ? 2 : 1;
    design.SetUnits(doc.m_nLengthUnit, doc.m_nPressureUnit, doc.m_nTemperatureUnit, doc.m_nDiameterUnit,
                    doc.m_nWeightUnit);
    design.m_dOuterDiameter = pipe.od;
    design.m_dInnerDiameter = pipe.id;
    design.m_dYieldStrength = pipe.yieldPsi;
    design.m_dAxialLoad = 0.0;
}

} // namespace

void CasingProgramModel::OnCurrentStringChange(int oldRow, int newRow) {
    if (oldRow == newRow || m_bEditingPropertyRows == 1)
        return;
    const auto inside = [&](int row) { return row >= 1 && static_cast<size_t>(row) < m_rowProperties.size(); };
    if (inside(oldRow) && m_bRowListsShifted == 0) {
        const size_t entry = static_cast<size_t>(oldRow);
        m_rowLoadData.resize(m_rowProperties.size());
        m_rowDesignFactors.resize(m_rowProperties.size());
        StoreShownProperties(entry);
        StoreShownLoadData(entry);
        GridToCellText(m_rowDesignFactors[entry], m_gridDesignFactors, 1, 1);
    }
    m_bRowListsShifted = 0;
    // A string without data of its own starts from one empty section, the
    // default load data and the window's default design factors.
    GridModel& props = m_gridCasingProperties;
    props.SetRows(2);
    for (int col = 1; col < props.Cols(); ++col) {
        props.SetTextMatrix(1, col, "");
        props.SetCellBackColorAt(1, col, kGridDefaultColor);
    }
    for (int col : {m_nColPipeBurst, m_nColPipeCollapse})
        MarkTypedRating(1, col, false);
    for (int row = 1; row < m_gridLoadData.Rows(); ++row)
        m_gridLoadData.SetTextMatrix(row, 1, "");
    WriteDefaultDesignFactors();
    if (inside(newRow)) {
        ShowCurrentString(newRow);
        GridRenumberRows(props);
        GridAutoSizeColumns(props);
        GridAutoSizeColumns(m_gridLoadData);
        ShadeYieldCells();
        // A string whose load data were never typed starts from the same
        // defaults as the first string did when the window opened: the
        // YES/NO and profile rows in words and every empty value its default.
        OnLoadDataSelChange();
        FillLoadDataDefaults();
    }
    m_nShownString = newRow;
}

bool CasingProgramModel::OnBeforeEditCasingProperties(int row, int col) {
    m_pipeBeforeEdit.reset();
    if (m_gridCasingProperties.CellBackColorAt(row, col) == kGridReadOnlyColor)
        return true;
    if (row >= 1 && row < m_gridCasingProperties.Rows())
        m_pipeBeforeEdit.emplace(row, PipeOf(row));
    return false;
}

void CasingProgramModel::OnValidateEditCasingProperties(int row, int col) {
    GridModel& grid = m_gridCasingProperties;
    const int grade = PropertiesGradeIndex(grid.TextMatrix(row, m_nColPipeGrade), m_grades);
    // A yield typed for the last, user-defined grade stays until the grade changes.
    if (grade >= 0 && grade != m_nLastGradeIndex)
        ShowGradeYield(row, grade);
    GridAutoSizeColumns(grid);
    grid.Select(row, col);
}

CasingProgramModel::PipeOfRow CasingProgramModel::PipeOf(int row) const {
    const GridModel& grid = m_gridCasingProperties;
    PipeOfRow pipe;
    pipe.od = GridCellNumber(grid, row, m_nColPropOD);
    pipe.id = GridCellNumber(grid, row, m_nColPropID);
    pipe.grade = CellGradeIndex(row, m_nColPipeGrade);
    const double psiPerUnit = Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    const double* keptYield = grid.ValueMatrix(row, m_nColYield);
    pipe.yieldPsi =
        keptYield ? *keptYield * psiPerUnit : StrengthInPsi(grid.TextMatrix(row, m_nColYield), psiPerUnit);
    pipe.odText = grid.TextMatrix(row, m_nColPropOD);
    pipe.idText = grid.TextMatrix(row, m_nColPropID);
    pipe.yieldText = grid.TextMatrix(row, m_nColYield);
    return pipe;
}

bool CasingProgramModel::PipeChangedByEdit(int row, int col) const {
    // Without a note of the pipe before the edit (a caller that edits the
    // grid without the window's before-edit), an edit of one of its cells
    // counts as a change.
    if (!m_pipeBeforeEdit || m_pipeBeforeEdit->first != row)
        return col == m_nColPropOD || col == m_nColPropID || col == m_nColPipeGrade || col == m_nColYield;
    const PipeOfRow& before = m_pipeBeforeEdit->second;
    const PipeOfRow now = PipeOf(row);
    const double psiPerUnit = Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    return now.grade != before.grade || !PropertiesSameValue(now.od, before.od, now.odText, before.odText) ||
           !PropertiesSameValue(now.id, before.id, now.idText, before.idText) ||
           !PropertiesSameValue(now.yieldPsi / psiPerUnit, before.yieldPsi / psiPerUnit, now.yieldText,
                                before.yieldText);
}

bool CasingProgramModel::RatingIsTyped(int row, int col) const {
    return row >= 1 && row < m_gridCasingProperties.Rows() &&
           (col == m_nColPipeBurst || col == m_nColPipeCollapse) && m_gridCasingProperties.EngineerWrote(row, col);
}

void CasingProgramModel::MarkTypedRating(int row, int col, bool typed) {
    GridModel& grid = m_gridCasingProperties;
    if (row < 1 || row >= grid.Rows())
        return;
    grid.SetCellWriterAt(row, col, typed ? CellWriter::Engineer : CellWriter::Program);
    grid.SetCellFontBoldAt(row, col, typed);
    grid.SetCellForeColorAt(row, col, typed ? kTypedRatingColor : kGridDefaultColor);
}

std::pair<double, double> CasingProgramModel::ApiPipeRatings(int row) const {
    const PipeOfRow pipe = PipeOf(row);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(pipe.od > 0.0 && pipe.id > 0.0 && pipe.yieldPsi > 0.0))
        return {none, none};
    CCasing_Design design;
    PropertiesSetUpDesign(design, m_doc, pipe);
    return {design.BurstRating(), design.CollapseRating()};
}

void CasingProgramModel::TakeTypedRating(int row, int col) {
    const auto [burst, collapse] = ApiPipeRatings(row);
    MarkTypedRating(row, col, CellHoldsTypedRating(row, col, col == m_nColPipeBurst ? burst : collapse));
}

void CasingProgramModel::InferLegacyTypedRatings(int row) {
    const auto [burst, collapse] = ApiPipeRatings(row);
    MarkTypedRating(row, m_nColPipeBurst, CellHoldsTypedRating(row, m_nColPipeBurst, burst));
    MarkTypedRating(row, m_nColPipeCollapse, CellHoldsTypedRating(row, m_nColPipeCollapse, collapse));
}

bool CasingProgramModel::CellHoldsTypedRating(int row, int col, double api) const {
    const GridModel& grid = m_gridCasingProperties;
    const std::string& text = grid.TextMatrix(row, col);
    const double* kept = grid.ValueMatrix(row, col);
    if (text.empty() || (!kept && !IsNumeric(text)))
        return false;
    const double number = kept ? *kept : TextToDouble(text);
    // An empty or zero rating is no pipe's: the API figure stands.
    if (!(number > 0.0))
        return false;
    if (!std::isfinite(api))
        return true;
    const double psiPerUnit = Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    return !PropertiesShowsApiFigure(number, text, api * psiPerUnit, psiPerUnit);
}

bool CasingProgramModel::RefuseTypedConnection(int row, const std::string& before) {
    GridModel& grid = m_gridCasingProperties;
    if (row < 1 || row >= grid.Rows())
        return false;
    const std::string typed = grid.TextMatrix(row, m_nColConnection);
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        // No connection: none of the old one's grade and ratings stays.
        grid.SetTextMatrix(row, m_nColConnection, std::string());
        for (int col : {m_nColConnGrade, m_nColConnBurst, m_nColConnTension})
            grid.SetTextMatrix(row, col, std::string());
        return false;
    }
    if (!before.empty() && GridComboItemHasName({before, before}, typed)) {
        grid.SetTextMatrix(row, m_nColConnection, before);
        return false;
    }
    ShowMessage("Error: Connection, row " + FormatInt(row) + ": \"" + typed +
                "\" is not the connection chosen for this section; choose a connection with the cell's button "
                "so that its grade and ratings come with it");
    return true;
}

void CasingProgramModel::CompletePropertiesCell(int row, int col) {
    GridModel& grid = m_gridCasingProperties;
    if (col == m_nColPipeGrade) {
        const int grade = PropertiesGradeIndex(grid.TextMatrix(row, col), m_grades);
        if (grade >= 0)
            ShowGradeYield(row, grade);
    }
    // The connection's name is a text like the description; a number test
    // would turn it into "0.0" and leave its ratings under no name.
    if (col == m_nColPropOD || col == m_nColPropID)
        EvaluateDiameterCell(grid, row, col);
    else if (col != 1 && col != m_nColYield && col != m_nColConnection && !IsNumeric(grid.TextMatrix(row, col)))
        grid.SetTextMatrix(row, col, "0.0");

    const std::string& odText = grid.TextMatrix(row, m_nColPropOD);
    const std::string& idText = grid.TextMatrix(row, m_nColPropID);
    if (!odText.empty() && !idText.empty()) {
        const double od = TextToDouble(odText);
        const double id = TextToDouble(idText);
        if (col == m_nColPropOD && id > od)
            grid.SetTextMatrix(row, m_nColPropOD, FormatFixed(id + 0.1, 3));
        if (col == m_nColPropID && id > od)
            grid.SetTextMatrix(row, m_nColPropID, FormatFixed(od - 0.1, 3));
    }
    // Sections run down the string: an MD above the section before it takes its MD.
    if (col == m_nColPropMD && row > 1 && !grid.TextMatrix(row, col).empty() &&
        GridCellNumber(grid, row - 1, col) > GridCellNumber(grid, row, col))
        grid.SetTextMatrix(row, col, grid.TextMatrix(row - 1, col));
}

void CasingProgramModel::FinishPropertiesEdit(int row, int col) {
    GridModel& grid = m_gridCasingProperties;
    // Every column but the row number and the description counts.
    std::vector<int> mask(static_cast<size_t>(grid.Cols()), 0);
    mask[0] = 1;
    mask[1] = 1;
    grid.Select(row, col);
    GridKeepBlankRowMasked(grid, mask, kPropertiesMaxRows);
    GridRenumberRows(grid);
    GridAutoSizeColumns(grid);
    ShadeYieldCells();
    grid.Select(row, col);
    m_bSaved = 0;
}

void CasingProgramModel::OnAfterEditCasingProperties(int row, int col) {
    CompletePropertiesCell(row, col);
    // A rating typed over the API one is the engineer's from now on; one
    // typed as the API figure, or emptied, is the API rating again.
    if (col == m_nColPipeBurst || col == m_nColPipeCollapse)
        TakeTypedRating(row, col);
    ComputePipeRatings(row, PipeChangedByEdit(row, col));
    m_pipeBeforeEdit.reset();
    FinishPropertiesEdit(row, col);
}

void CasingProgramModel::PastePropertyRows() {
    GridModel& grid = m_gridCasingProperties;
    if (UserInterface().GetClipboardText().empty())
        return;
    const int row = grid.Row(), col = grid.Col();
    if (GridIsCellReadOnly(grid, row, col)) {
        ShowMessage("Nothing was pasted: the cell at row " + FormatInt(row) +
                    " of the casing properties is read-only. Paste from a row's Description or any white cell.");
        return;
    }
    GridPasteOptions options;
    options.maxLastRow = kPropertiesMaxRows;
    // A pasted section brings its yield with its grade: the Yield cell takes
    // it whatever its shade, and the grade's yield replaces it below unless
    // the grade is the user-defined one.
    // The pipe of every row before the paste, so that a row whose OD, ID,
    // grade or yield the paste leaves at its value keeps its typed ratings.
    std::vector<PipeOfRow> before;
    for (int r = 0; r < grid.Rows(); ++r)
        before.push_back(r >= 1 ? PipeOf(r) : PipeOfRow());
    std::vector<std::pair<int, int>> pastedRatings;
    options.rule = [&grid, &pastedRatings](int r, int c, std::string& text, bool readOnly) {
        if (c == m_nColYield)
            return std::string();
        std::string refused = GridPasteStandardRule(grid, r, c, text, readOnly);
        if (refused.empty() && (c == m_nColPipeBurst || c == m_nColPipeCollapse))
            pastedRatings.emplace_back(r, c);
        return refused;
    };
    const GridPasteReport report = GridPasteTable(grid, options);
    if (report.pasted) {
        // Each pasted row is taken as if its cells were typed one by one: the
        // grade's yield, the diameters and the depth order first, then the
        // ratings, where a pasted burst or collapse figure that is not the API
        // rating of the pasted pipe is the engineer's and stays.
        const int last = std::min(report.top + report.linesPasted, grid.Rows()) - 1;
        for (int r = std::max(report.top, 1); r <= last; ++r) {
            for (int c : {m_nColPipeGrade, m_nColPropOD, m_nColPropID, m_nColPropMD})
                CompletePropertiesCell(r, c);
            for (int c = 1; c < grid.Cols(); ++c)
                if (c != m_nColPipeGrade && c != m_nColPropOD && c != m_nColPropID && c != m_nColPropMD &&
                    !grid.TextMatrix(r, c).empty())
                    CompletePropertiesCell(r, c);
            // A pasted rating is taken as a typed one; a pasted pipe of
            // another value is rated afresh, as a typed one would be.
            for (const auto& [pr, pc] : pastedRatings)
                if (pr == r)
                    TakeTypedRating(r, pc);
            const size_t at = static_cast<size_t>(r);
            m_pipeBeforeEdit.reset();
            if (at < before.size())
                m_pipeBeforeEdit.emplace(r, before[at]);
            const bool pipeChanged = PipeChangedByEdit(r, m_nColPropOD);
            m_pipeBeforeEdit.reset();
            ComputePipeRatings(r, pipeChanged && !std::any_of(pastedRatings.begin(), pastedRatings.end(),
                                                               [r](const auto& cell) { return cell.first == r; }));
        }
        FinishPropertiesEdit(std::max(report.top, 1), std::max(report.left, 1));
    }
    if (const std::string message = GridPasteLeftOutMessage(grid, report); !message.empty())
        ShowMessage(message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

int CasingProgramModel::CellGradeIndex(int row, int col) const {
    return PropertiesGradeIndex(m_gridCasingProperties.TextMatrix(row, col), m_grades);
}

std::string CasingProgramModel::GradeYieldText(int grade) const {
    return StrengthInPressureUnit(TextRowsCell(m_grades, grade, 1), Units::PsiPerPressureUnit(m_doc.m_nPressureUnit));
}

void CasingProgramModel::ShowGradeYield(int row, int grade) {
    GridModel& grid = m_gridCasingProperties;
    const std::string text = GradeYieldText(grade);
    const std::string& psi = TextRowsCell(m_grades, grade, 1);
    if (GradeStrengthIsNumber(psi) && GradeStrengthIsNumber(text))
        grid.SetValueMatrix(row, m_nColYield, TextToDouble(psi) / Units::PsiPerPressureUnit(m_doc.m_nPressureUnit),
                            text);
    else
        grid.SetTextMatrix(row, m_nColYield, text);
}

void CasingProgramModel::ComputePipeRatings(int row, bool inputsChanged) {
    GridModel& grid = m_gridCasingProperties;
    if (row < 1 || row >= grid.Rows())
        return;
    // The Yield column is in the pressure unit; the engine takes psi. A
    // grade's yield is worked as the list gives it, not as shown.
    const PipeOfRow pipe = PipeOf(row);
    const double od = pipe.od, id = pipe.id, yield = pipe.yieldPsi;
    if (!(od > 0.0 && id > 0.0 && yield > 0.0)) {
        // No API rating yet: a typed one stays the engineer's, in its look.
        for (int col : {m_nColPipeBurst, m_nColPipeCollapse})
            MarkTypedRating(row, col, RatingIsTyped(row, col));
        return;
    }
    CCasing_Design design;
    PropertiesSetUpDesign(design, m_doc, pipe);
    // The body's yield load in lbf, written under the force caption.
    const double tension = design.BodyYieldLoad();
    // Each rating shown whole with its exact value behind it: the design
    // takes the pipe's rating, not the rounded text (9,440 psi showed 651 bar
    // and was rated 9,441.96 psi in bar).
    const auto showRating = [&grid, row](int col, double value) {
        if (std::isfinite(value))
            grid.SetValueMatrix(row, col, value, PropertiesRatingText(value));
        else
            grid.SetTextMatrix(row, col, PropertiesRatingText(value));
    };
    showRating(m_nColPipeTension, tension / Units::PoundsPerForceCaption(m_doc.m_nWeightUnit));
    showRating(m_nColPipeTorsion, design.TorsionalYield());
    // A burst or collapse rating typed over the API one (a derated or worn
    // pipe) stays through every edit of the row but its OD, ID, grade or
    // yield; a new pipe is rated afresh, and the engineer is told which
    // typed figure went.
    const std::string unit = PressureUnitText(m_doc.m_nPressureUnit);
    std::string replaced;
    const std::pair<int, double> ratings[] = {{m_nColPipeBurst, design.BurstRating()},
                                              {m_nColPipeCollapse, design.CollapseRating()}};
    for (const auto& [col, api] : ratings) {
        const bool typed = !inputsChanged && RatingIsTyped(row, col);
        // A typed figure that is the new pipe's API rating loses nothing.
        if (inputsChanged && RatingIsTyped(row, col) && CellHoldsTypedRating(row, col, api))
            replaced += std::string(replaced.empty() ? "" : "; ") + "the typed " +
                        (col == m_nColPipeBurst ? "Pipe Burst" : "Pipe Collapse") + " of " + grid.TextMatrix(row, col) +
                        " " + unit + " is now " + PropertiesRatingText(api) + " " + unit;
        if (!typed)
            showRating(col, api);
        MarkTypedRating(row, col, typed);
    }
    if (!replaced.empty())
        ShowMessage("Section " + FormatInt(row) + ": " + replaced +
                    ", the API rating of the section's new OD, ID, grade or yield");
}

void CasingProgramModel::ShadeYieldCells() {
    GridModel& grid = m_gridCasingProperties;
    for (int row = 1; row < grid.Rows(); ++row) {
        // A grade cell that names no grade of the list leaves the yield to the user.
        const int grade = PropertiesGradeIndex(grid.TextMatrix(row, m_nColPipeGrade), m_grades);
        const bool editable = grade < 0 || grade == m_nLastGradeIndex;
        grid.SetCellBackColorAt(row, m_nColYield, editable ? kGridDefaultColor : kGridReadOnlyColor);
    }
}

void CasingProgramModel::OnAfterEditDesignFactors(int row, int col) {
    if (!IsNumeric(m_gridDesignFactors.TextMatrix(row, col)))
        m_gridDesignFactors.SetTextMatrix(row, col, "0.0");
    m_bSaved = 0;
}

std::string CasingProgramModel::KickVolumeMessage() const {
    return m_gridLoadData.TextMatrix(m_nRowKickVolume, 0) +
           " must be above zero: a gas kick has a volume, and no load is worked from none";
}

bool CasingProgramModel::OnValidateEditLoadData(int row, int col) {
    // A profile the chosen load case cannot be worked on is refused at once.
    if (row == m_nRowExternalProfile && col == 1) {
        const std::string refusal = ExternalProfileRefusal(ChosenLoadCase());
        if (!refusal.empty())
            ShowMessage(refusal);
        return !refusal.empty();
    }
    // A kick of no volume, or of a negative one, sizes no gas column: its
    // load would fall below the formation pressure that drives the kick.
    if (row != m_nRowKickVolume || col != 1)
        return false;
    const std::string& text = m_gridLoadData.TextMatrix(row, col);
    if (text.empty() || (IsSignedNumeric(text) && CAtof(text) > 0.0))
        return false;
    ShowMessage(KickVolumeMessage());
    return true;
}

void CasingProgramModel::OnAfterEditLoadData(int row, int col) {
    // Load data may be negative.
    if (!IsSignedNumeric(m_gridLoadData.TextMatrix(row, col)))
        m_gridLoadData.SetTextMatrix(row, col, "0.0");
    if (row == m_nRowExternalProfile && col == 1)
        m_bExternalProfileChosen = 1;
    m_bSaved = 0;
}

void CasingProgramModel::OnLoadCaseChange(int comboIndex) {
    m_nLoadCaseIndex = comboIndex;
    FilterLoadDataRows(comboIndex);
    FillLoadDataDefaults();
    FollowLoadCaseWithExternalProfile();
}

void CasingProgramModel::OnInsertFromLibrary(const std::function<void(ComponentCatalog&)>& runWindow) {
    // The catalogue's casing components, for the casing program.
    constexpr int kCasingComponentType = 16;
    constexpr int kCasingProgramCaller = 999;
    m_doc.m_nCatalogComponentType = kCasingComponentType;
    m_doc.m_nCatalogCaller = kCasingProgramCaller;
    RunComponentCatalogCommand(m_doc, runWindow);
    std::array<std::string, 5>& chosen = m_doc.m_strCatalogSelection;
    GridModel& grid = m_gridCasingProperties;
    const int row = grid.Row();
    if (row >= 1 && !chosen[0].empty()) {
        // Another pipe: a rating typed for the old one goes, and the
        // after-edit says so.
        grid.SetTextMatrix(row, m_nColPropOD, chosen[0]);
        grid.SetTextMatrix(row, m_nColPropID, chosen[1]);
        grid.SetTextMatrix(row, m_nColPropMD, chosen[3]);
        grid.SetTextMatrix(row, m_nColWeight, chosen[4]);
        grid.SetTextMatrix(row, 1, m_doc.m_strCatalogSelectionExtra);
        // The catalogue names its grade; a name the list lacks leaves the cell.
        for (std::size_t g = 0; g < m_grades.size(); ++g)
            if (!m_grades[g].empty() && m_grades[g][0] == chosen[2]) {
                grid.SetTextMatrix(row, m_nColPipeGrade, FormatInt(static_cast<long long>(g)));
                ShowGradeYield(row, static_cast<int>(g));
                break;
            }
        OnAfterEditCasingProperties(row, 1);
    }
    for (std::string& text : chosen)
        text.clear();
    m_doc.m_strCatalogSelectionExtra.clear();
}

void CasingProgramModel::OnCasingSelChange() {
    m_gridCasingProperties.SetColComboList(m_nColConnection,
                                           m_gridCasingProperties.Col() == m_nColConnection ? kGridCellButtonList : "");
}

void CasingProgramModel::PrepareConnectionSelector(int row, CasingConnectionSelectorModel& selector) const {
    const GridModel& grid = m_gridCasingProperties;
    // The connection's own grade, else the pipe's: a connection is made of
    // the pipe's grade until another is chosen for it.
    const int connectionGrade = CellGradeIndex(row, m_nColConnGrade);
    const int pipeGrade = CellGradeIndex(row, m_nColPipeGrade);
    selector.m_nPipeGradeIndex = connectionGrade >= 0 ? connectionGrade
                                 : pipeGrade >= 0     ? pipeGrade
                                                      : CAtoi(grid.TextMatrix(row, m_nColConnGrade));
    selector.m_strPipeOD = grid.TextMatrix(row, m_nColPropOD);
    selector.m_strPipeID = grid.TextMatrix(row, m_nColPropID);
}

void CasingProgramModel::TakeSelectedConnection(int row, const CasingConnectionSelectorModel& selector) {
    if (selector.m_bAccepted != 1 || row < 1 || row >= m_gridCasingProperties.Rows())
        return;
    GridModel& grid = m_gridCasingProperties;
    // The selector rates in klbs, tonnes or kdaN; the column is in lbs,
    // Tons or kdaN.
    // A rating the selector could not give ("-" or empty) leaves the cell
    // empty: the connection is not rated, never rated 0.
    auto rated = [](const std::string& text) { return !text.empty() && text != "-"; };
    std::string tension;
    if (rated(selector.m_strTensileRating)) {
        const double rating = CAtof(selector.m_strTensileRating);
        tension = FormatFixed(m_doc.m_nWeightUnit == 2 || m_doc.m_nWeightUnit == 3 ? rating : rating * 1000.0, 0);
    }
    grid.SetTextMatrix(row, m_nColConnection, selector.m_strName);
    grid.SetTextMatrix(row, m_nColConnTension, tension);
    grid.SetTextMatrix(row, m_nColConnBurst, rated(selector.m_strBurstRating) ? selector.m_strBurstRating : "");
    grid.SetTextMatrix(row, m_nColConnGrade, FormatInt(selector.m_nGradeIndex));
    m_bSaved = 0;
}

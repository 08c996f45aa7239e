#include "casing/CasingConnectionSelectorModel.h"

#include "base/GradeStrengthText.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SafeRounding.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/TubularFormulas.h"
#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr double kSelectorPi = 3.141592654;
// API's minimum wall: a pipe body's burst is taken at 87.5 % of the nominal
// wall, as the pipe-body burst rating is.
constexpr double kSelectorWallTolerance = 0.875;
constexpr std::uint32_t kSelectorRowColour = 0x00F000; // green
// The table's sizes are shown to four decimals: their own rounding.
constexpr double kSelectorSizeTolerance = 0.00005;

bool SelectorCellMissing(const std::string& text) { return text.empty() || text == "-"; }

// A rating text: whole units rounded down, as every limit is shown and
// handed on (979,446 lbf is 435.68 kdaN: "435", never "436", which hands
// the casing grid 721 lbf more than the joint holds); "-" when the table
// leaves out a value it needs.
// The number of a table cell or a grade's strength; no number (NaN) when the
// text is empty, "-", a word or past a double's range, so that it shows "-"
// and every rating needing it does too.
double SelectorNumber(const std::string& text) {
    return GradeStrengthIsNumber(text) ? TextToDouble(text) : std::nan("");
}

std::string SelectorRatingText(double value) { return std::isfinite(value) ? FormatFixedDown(value, 0) : "-"; }

// The equivalent bore of a connection area: 2 sqrt(A / pi), "%.3f".
std::string SelectorBoreText(double area) {
    return std::isfinite(area) && area >= 0.0 ? FormatFixed(2.0 * std::sqrt(area / kSelectorPi), 3) : "-";
}

} // namespace

CasingConnectionSelectorModel::CasingConnectionSelectorModel(const ProjectDocument& doc) : m_doc(doc) {
    // "PPF" is the pipe's weight per length, shown in the project's unit.
    m_columnKinds[m_nFamilyOther] = {"OD", "PPF", "OD", "OD", "OD", "AREA", "AREA", "-", "-", "WEIGHT", "PRESS"};
    m_columnKinds[m_nFamilyApiCoupled] = {"OD", "PPF", "OD", "OD", "OD", "OD", "OD", "OD", "OD", "WEIGHT", "PRESS"};
    m_columnKinds[m_nFamilyApiExtremeLine] = {"OD",   "PPF",  "OD",   "OD",     "OD",   "OD",
                                              "AREA", "AREA", "AREA", "WEIGHT", "PRESS"};
    std::string folder = doc.m_strProgramFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    m_strFolder = folder + "Casing Couplings/";
}

void CasingConnectionSelectorModel::OnInitDialog() {
    // Display units: diameters and areas by the diameter unit, pressures in
    // the project's pressure unit (psi, bar or kPa: the burst handed back
    // lands in a column captioned in that unit, and a bar figure under a kPa
    // caption rates the connection a hundred times too weak), forces in
    // klbs, tonnes or kdaN, the pipe weight in lb/ft or, with tonnes or
    // kdaN, in kg/m as the casing grids show it.
    if (m_doc.m_nDiameterUnit != 1) {
        m_strDiameterLabel = "(mm)";
        m_strAreaLabel = "(sqcm)";
        m_dDiameterFactor = Units::kMillimetresPerInch;
        m_dAreaFactor = Units::kMillimetresPerInch * Units::kMillimetresPerInch / 100.0;
    }
    if (m_doc.m_nPressureUnit == 2 || m_doc.m_nPressureUnit == 3) {
        m_strPressureLabel = m_doc.m_nPressureUnit == 2 ? "(bar)" : "(Kpa)";
        m_dPressureFactor = 1.0 / Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    }
    if (m_doc.m_nWeightUnit == 2 || m_doc.m_nWeightUnit == 3) {
        m_strForceLabel = m_doc.m_nWeightUnit == 2 ? "(tons)" : "(kdaN)";
        m_dForceFactor = Units::kPoundsPerKip / Units::PoundsPerWeightUnit(m_doc.m_nWeightUnit);
        m_strWeightLabel = "(kg/m)";
        m_dWeightFactor = Units::kKilogramsPerMetrePerPoundPerFoot;
    }
    m_nCoupling = 0;
    m_materialGrades = m_doc.m_materialGrades;

    m_strYieldCaption = "Yield Strength " + m_strPressureLabel;
    m_strTensileCaption = "Tensile Strength " + m_strPressureLabel;
    m_strPipeOdCaption = "Selected Pipe OD " + m_strDiameterLabel;
    m_strPipeIdCaption = "Selected Pipe ID " + m_strDiameterLabel;
    m_strPipeWeightCaption = "Selected Pipe Wieght " + m_strWeightLabel;

    const std::string& d = m_strDiameterLabel;
    const std::string& a = m_strAreaLabel;
    const std::string f = "Tensile Strength " + m_strForceLabel;
    const std::string p = "Burst Pressure " + m_strPressureLabel;
    const std::string w = "Weight " + m_strWeightLabel;
    m_columnHeadings[m_nFamilyOther] = {"Tube OD " + d, w, "ID " + d, "Wall Thickness " + d,
                                        "Connection OD " + d, "Area Tube " + a, "Area Conn " + a,
                                        "Tensile Eff (%)", "Compression Eff (%)", f, p};
    m_columnHeadings[m_nFamilyApiCoupled] = {"Tube OD " + d, w, "Tube ID " + d,
                                             "Connection OD - Reg " + d, kSpecialClearanceOdHeading + d,
                                             "L4 - M " + d, "E1 Pitch Diameter " + d, "L1 Length " + d,
                                             "d1 " + d, f, p};
    m_columnHeadings[m_nFamilyApiExtremeLine] = {"Tube OD " + d, w, "Tube ID " + d, "H " + d,
                                                 "D Pin " + d, "D Box " + d, "Ac Box " + a, "Ac Pin " + a,
                                                 "Ac Pipe " + a, f, p};

    ListCouplingFiles();
    ReadCouplingFile();
    if (m_nPipeGradeIndex >= 0 && m_nPipeGradeIndex < static_cast<int>(m_materialGrades.size()))
        OnMaterialGradeChanged(m_nPipeGradeIndex);

    if (!m_strPreselectName.empty() && m_strPreselectName != "-") {
        const auto found = std::find(m_connectionList.begin(), m_connectionList.end(), m_strPreselectName);
        if (found != m_connectionList.end())
            OnConnectionChanged(static_cast<int>(found - m_connectionList.begin()));
    }
}

void CasingConnectionSelectorModel::ListCouplingFiles() {
    m_couplingPaths.clear();
    m_connectionList.clear();
    std::vector<std::string> names;
    ListFilesByMask(names, "*.txt", m_strFolder);
    for (const std::string& name : names) {
        if (name.size() <= 4)
            continue;
        m_connectionList.push_back(name.substr(0, name.size() - 4));
        m_couplingPaths.push_back(m_strFolder + name);
    }
    m_nCouplingCount = static_cast<int>(m_connectionList.size());
    m_couplingPaths.emplace_back();
    m_nConnection = m_nCouplingCount > 0 ? 0 : -1;
}

void CasingConnectionSelectorModel::ReadCouplingFile() {
    const std::size_t entry = m_nConnection >= 0 ? static_cast<std::size_t>(m_nConnection) : m_couplingPaths.size() - 1;
    const std::string path = entry < m_couplingPaths.size() ? m_couplingPaths[entry] : std::string();
    std::string bytes;
    const FileReadStatus status =
        path.empty() ? FileReadStatus::CannotOpen : ReadRegularFile(path, bytes, kMostCouplingTableBytes);
    if (status == FileReadStatus::TooLarge) {
        ShowMessage(TooLargeFileMessage("coupling table", path, kMostCouplingTableBytes));
        return;
    }
    if (status != FileReadStatus::Read) {
        ShowMessage("Error: Could not find file");
        return;
    }
    // Row by row, each with the cells its line has: a table of one long line
    // and many short ones takes memory in proportion to its size, and a cell
    // a line leaves out shows as missing ("-").
    TextRows rows;
    std::vector<std::string> lines;
    SplitTextLines(FileBytesToUtf8(bytes), lines, static_cast<std::size_t>(-1));
    bytes.clear();
    bytes.shrink_to_fit();
    for (std::string& line : lines) {
        std::vector<std::string> fields;
        SplitText(fields, line, "\t", 1);
        std::string().swap(line);
        if (fields.empty() || fields.front().empty())
            continue;
        rows.push_back(std::move(fields));
    }
    m_couplingRows = std::move(rows);
    FillCouplingGrid();
}

void CasingConnectionSelectorModel::FillCouplingGrid() {
    GridModel& grid = m_couplingGrid;
    const int lines = static_cast<int>(m_couplingRows.size());
    grid.SetRedraw(false);
    grid.SetRows(1);
    grid.SetCols(m_nGridColumns);
    for (int col = 0; col < m_nGridColumns; ++col) {
        grid.SetTextMatrix(0, col, "");
        grid.SetCellBackColorAt(0, col, kGridDefaultColor);
    }
    if (lines == 0) {
        m_strName = m_strConnectionType = m_strSealType = "-";
    } else {
        m_strName = TextRowsCell(m_couplingRows, 0, 5);
        m_strConnectionType = TextRowsCell(m_couplingRows, 0, 1);
        m_strSealType = TextRowsCell(m_couplingRows, 0, 3);
        // The heading line lands in the heading row (and is replaced below),
        // each size in a data row. The table's nine fields fill columns 0 to
        // 8; the two ratings follow them.
        grid.SetRows(std::max(lines - 1, 1));
        // A cell the line leaves out is missing ("-"); the heading line's
        // cells are replaced by the headings below.
        for (int line = 1; line < lines; ++line)
            for (int col = 0; col < m_nColTensile; ++col) {
                const std::vector<std::string>& fields = m_couplingRows[static_cast<std::size_t>(line)];
                const bool present = static_cast<std::size_t>(col) < fields.size();
                grid.SetTextMatrix(line - 1, col,
                                   present ? fields[static_cast<std::size_t>(col)] : std::string(line > 1 ? "-" : ""));
                grid.SetCellBackColorAt(line - 1, col, kGridDefaultColor);
            }
    }
    const int family = Family();
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < m_nColTensile; ++col) {
            const std::string& text = grid.TextMatrix(row, col);
            if (SelectorCellMissing(text))
                continue;
            double value = SelectorNumber(text);
            if (m_columnKinds[family][col] == "OD")
                value *= m_dDiameterFactor;
            else if (m_columnKinds[family][col] == "AREA")
                value *= m_dAreaFactor;
            else if (m_columnKinds[family][col] == "PPF")
                value *= m_dWeightFactor;
            // A text that is no number ("1e400", a word) or a number past a
            // double's range (hundreds of digits) is missing, never "inf".
            grid.SetTextMatrix(row, col, std::isfinite(value) ? FormatFixed(value, col <= 6 ? 4 : 2) : "-");
        }
    for (int col = 0; col < m_nGridColumns; ++col) {
        grid.SetTextMatrix(0, col, m_columnHeadings[family][col]);
        for (int row = 0; row < grid.Rows(); ++row)
            grid.SetCellAlignmentAt(row, col, kGridAlignCenterCenter);
    }
    grid.Select(std::min(1, grid.Rows() - 1), 0);
    ComputeRatings();
    ShowPipeWeight();
    GridAutoSizeColumns(grid);
    grid.SetRedraw(true);
}

int CasingConnectionSelectorModel::Family() const {
    if (m_strName.find("API") == std::string::npos)
        return m_nFamilyOther;
    return m_strName.find("XL") != std::string::npos ? m_nFamilyApiExtremeLine : m_nFamilyApiCoupled;
}

bool CasingConnectionSelectorModel::CouplingChoiceShown() const { return Family() == m_nFamilyApiCoupled; }

bool CasingConnectionSelectorModel::GridValue(int row, int col, double& value) const {
    const std::string& text = m_couplingGrid.TextMatrix(row, col);
    if (SelectorCellMissing(text))
        return false;
    value = TextToDouble(text);
    const std::string& kind = m_columnKinds[Family()][col];
    if (kind == "OD")
        value /= m_dDiameterFactor;
    else if (kind == "AREA")
        value /= m_dAreaFactor;
    return true;
}

void CasingConnectionSelectorModel::ComputeRatings() {
    // The strengths are shown in the pressure unit; the formulas take psi.
    // A text that is no number is no strength: every rating needing it shows "-".
    const double psiPerShown = 1.0 / m_dPressureFactor;
    const double ye = SelectorNumber(m_strYieldStrength) * psiPerShown;
    const double ue = SelectorNumber(m_strTensileStrength) * psiPerShown;
    // The joint is of the grade chosen here, pipe thread and coupling alike,
    // so every rating follows a change of grade; with no grade of the table
    // chosen (the caller's grade outside it) the body has no known strength
    // and nothing is rated.
    const bool gradeChosen = m_nMaterialGrade >= 0 && m_nMaterialGrade < static_cast<int>(m_materialGrades.size());
    const double yg = gradeChosen ? ye : std::nan("");
    const double ug = gradeChosen ? ue : std::nan("");
    const bool roundThread = m_strName.find("LTC") != std::string::npos || m_strName.find("STC") != std::string::npos;
    const bool buttress = m_strName.find("BTC") != std::string::npos;
    const bool extremeLine = m_strName.find("XL") != std::string::npos;
    const bool api = m_strName.find("API") != std::string::npos;
    const double nan = std::nan("");
    // A value the table leaves out ("-" or empty) makes every rating that
    // needs it unknown: shown as "-", never as a number computed from 0.
    auto value = [&](int row, int col) {
        double v = 0.0;
        return GridValue(row, col, v) ? v : nan;
    };
    // The smaller of two strengths, unknown when either is.
    auto knownMin = [&](double a, double b) { return std::isnan(a) || std::isnan(b) ? nan : std::min(a, b); };
    // A grade whose yield strength is no number ("-" or a word in the grade
    // list) rates no connection in any unit: the rating cells stay empty and
    // the note says why, so no 0 reaches the casing grid as a strength.
    const bool gradeUnrated = gradeChosen && std::isnan(ye);
    m_strRatingNote =
        gradeUnrated ? "Not rated: the yield strength \"" + m_strYieldStrength + "\" is not a number" : std::string();
    for (int row = 1; row < m_couplingGrid.Rows(); ++row) {
        if (gradeUnrated) {
            m_couplingGrid.SetTextMatrix(row, m_nColTensile, "");
            m_couplingGrid.SetTextMatrix(row, m_nColBurst, "");
            continue;
        }
        const double od = value(row, 0);
        const double id = value(row, 2);
        const double wall = (od - id) / 2.0;
        const double bodyBurst = kSelectorWallTolerance * 2.0 * ye * wall / od;
        double tensile = 0.0;
        double burst = 0.0;
        if (!api) {
            // No efficiency given (0, "-" or empty): as strong as the pipe.
            double te = value(row, 7) / 100.0;
            double ce = value(row, 8) / 100.0;
            if (std::isnan(te) || te == 0.0)
                te = 1.0;
            if (std::isnan(ce) || ce == 0.0)
                ce = 1.0;
            tensile = kSelectorPi / 4.0 * (od * od - id * id) * ye * te;
            burst = bodyBurst * ce;
        } else {
            // An API table of no thread form known here has no rating.
            tensile = nan;
            burst = nan;
            const double w = value(row, m_nCoupling == 1 ? 4 : 3);
            const double d1 = value(row, 8);
            const double couplingBurst = ye * (w - d1) / w;
            if (roundThread) {
                burst = knownMin(bodyBurst, couplingBurst);
                const double engaged = value(row, 5);
                tensile = std::isnan(engaged) || std::isnan(ug) || std::isnan(yg)
                              ? nan
                              : RoundThreadJointStrength(od, id, ug, yg, engaged);
            }
            if (buttress) {
                burst = knownMin(bodyBurst, couplingBurst);
                tensile = std::isnan(w) || std::isnan(d1) || std::isnan(ug) || std::isnan(yg) || std::isnan(ue)
                              ? nan
                              : ButtressJointStrength(od, id, w, d1, ug, yg, ue);
            }
            if (extremeLine) {
                tensile = 0.95 * knownMin(value(row, 6), knownMin(value(row, 7), value(row, 8))) * ue;
                burst = bodyBurst;
            }
        }
        m_couplingGrid.SetTextMatrix(row, m_nColTensile,
                                     SelectorRatingText(tensile / Units::kPoundsPerKip * m_dForceFactor));
        m_couplingGrid.SetTextMatrix(row, m_nColBurst, SelectorRatingText(burst * m_dPressureFactor));
    }
}

bool CasingConnectionSelectorModel::IsLastGrade(int index) const {
    return index >= 0 && index == static_cast<int>(m_materialGrades.size()) - 1;
}

void CasingConnectionSelectorModel::OnConnectionChanged(int index) {
    if (index < 0 || index >= m_nCouplingCount)
        return;
    m_nConnection = index;
    ReadCouplingFile();
}

void CasingConnectionSelectorModel::OnMaterialGradeChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_materialGrades.size()))
        return;
    m_nMaterialGrade = index;
    m_strYieldStrength = StrengthInPressureUnit(TextRowsCell(m_materialGrades, index, 1), 1.0 / m_dPressureFactor);
    m_strTensileStrength = StrengthInPressureUnit(TextRowsCell(m_materialGrades, index, 2), 1.0 / m_dPressureFactor);
    ComputeRatings();
}

void CasingConnectionSelectorModel::OnCouplingChanged(int index) {
    m_nCoupling = index == 1 ? 1 : 0;
    ComputeRatings();
}

void CasingConnectionSelectorModel::OnYieldStrengthChanged(const std::string& text) {
    m_strYieldStrength = IsNumeric(text) ? text : "0.0";
    ComputeRatings();
}

void CasingConnectionSelectorModel::OnTensileStrengthChanged(const std::string& text) {
    m_strTensileStrength = IsNumeric(text) ? text : "0.0";
    ComputeRatings();
}

void CasingConnectionSelectorModel::OnGridClick(int row) {
    GridModel& grid = m_couplingGrid;
    if (row >= 1 && row < grid.Rows())
        grid.Select(row, std::max(grid.Col(), 0));
    for (int r = 1; r < grid.Rows(); ++r)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.SetCellBackColorAt(r, col, r == CurrentDataRow() ? kSelectorRowColour : kGridDefaultColor);
}

int CasingConnectionSelectorModel::CurrentDataRow() const {
    const int row = m_couplingGrid.Row();
    return row >= 1 && row < m_couplingGrid.Rows() ? row : 0;
}

namespace {

// Half a unit of the last digit of a typed number: what its rounding hides.
double SelectorTypedRounding(const std::string& typed) {
    const size_t point = typed.find('.');
    size_t decimals = 0;
    if (point != std::string::npos)
        while (point + 1 + decimals < typed.size() && typed[point + 1 + decimals] >= '0' &&
               typed[point + 1 + decimals] <= '9')
            ++decimals;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

} // namespace

bool CasingConnectionSelectorModel::SizeMatches(int row, int col, const std::string& typed) const {
    // Compared in inches, to the digits typed: 244.5 mm is 9 5/8 in, whose
    // table size shows 244.4750 mm.
    double table = 0.0;
    if (!GridValue(row, col, table))
        return false;
    const double pipe = TextToDouble(typed) / m_dDiameterFactor;
    return std::fabs(table - pipe) <= SelectorTypedRounding(typed) / m_dDiameterFactor + kSelectorSizeTolerance;
}

bool CasingConnectionSelectorModel::PipeSizeMatches(int row) const { return SizeMatches(row, 0, m_strPipeOD); }

void CasingConnectionSelectorModel::ShowPipeWeight() {
    // The weight of the table's row of the pipe's OD and ID, when it has one.
    m_strPipeWeight = "-";
    for (int row = 1; row < m_couplingGrid.Rows(); ++row) {
        const std::string& weight = m_couplingGrid.TextMatrix(row, 1);
        if (!SelectorCellMissing(weight) && SizeMatches(row, 0, m_strPipeOD) && SizeMatches(row, 2, m_strPipeID)) {
            m_strPipeWeight = FormatFixed(TextToDouble(weight), 2);
            return;
        }
    }
}

bool CasingConnectionSelectorModel::OnSelect() {
    const int row = CurrentDataRow();
    if (row == 0)
        return false;
    if (m_nMaterialGrade >= 0)
        m_nGradeIndex = m_nMaterialGrade;
    const GridModel& grid = m_couplingGrid;
    m_strTensileRating = grid.TextMatrix(row, m_nColTensile);
    m_strBurstRating = grid.TextMatrix(row, m_nColBurst);
    // Connection bores from areas as shown, in the shown diameter unit.
    auto shown = [&](int col) {
        const std::string& text = grid.TextMatrix(row, col);
        return SelectorCellMissing(text) ? std::nan("") : TextToDouble(text);
    };
    switch (Family()) {
    case m_nFamilyOther:
        m_strConnectionOD = grid.TextMatrix(row, 4);
        m_strConnectionID = SelectorBoreText(shown(6));
        break;
    case m_nFamilyApiCoupled:
        m_strConnectionOD = grid.TextMatrix(row, m_nCoupling == 1 ? 4 : 3);
        m_strConnectionID = grid.TextMatrix(row, 8);
        break;
    default: {
        const double box = shown(6), pin = shown(7), pipe = shown(8);
        const bool known = !std::isnan(box) && !std::isnan(pin) && !std::isnan(pipe);
        m_strConnectionOD = grid.TextMatrix(row, 0);
        m_strConnectionID = known ? SelectorBoreText(std::min({box, pin, pipe})) : "-";
        break;
    }
    }
    if (!PipeSizeMatches(row) &&
        ShowMessage("Warning: Selected connection size does not match pipe size", kProductCaption,
                    MessageButtons::OkCancel) != IDOK)
        return false;
    m_bAccepted = 1;
    return true;
}

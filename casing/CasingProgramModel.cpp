#include "casing/CasingProgramModel.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "charts/FixedLookChart.h"
#include "charts/PressureChartTitles.h"
#include "document/ProjectDocument.h"
#include "engines/casing/GradientTables.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/hydraulics/DepthOrderedTables.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "input/EngineeringPageRules.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr ChartColour kCasingPoreColour = 0xFF0000FFu;
constexpr ChartColour kCasingFractureColour = 0xFF00FF00u;
constexpr ChartColour kCasingMudWeightColour = 0xFFFF0000u;
constexpr ChartColour kCasingShoeLineColour = 0xFF000000u;
constexpr ChartColour kCasingLithologyLineColour = 0xFFF00000u;
constexpr int kCasingMediumSolid = 5;
constexpr int kCasingThinDashDot = 3;

const char* const kCasingDesignFactorLabels[] = {"Collapse", "Burst", "Tension", "Compression", "Triaxial"};
const char* const kCasingDesignFactorDefaults[] = {"1.0", "1.25", "1.6", "1.2", "1.25"};

// The unit words of the window's headings by the project's unit codes.
struct CasingUnitWords {
    std::string len, mw, p, dia, f, wl, tq, vol, volShort;
};

CasingUnitWords CasingUnitWordsOf(const ProjectDocument& doc) {
    CasingUnitWords w;
    w.len = LengthUnitText(doc.m_nLengthUnit);
    w.mw = MudWeightUnitLabel(doc.m_nMudWeightUnit);
    w.p = PressureUnitText(doc.m_nPressureUnit);
    w.dia = doc.m_nDiameterUnit == 1 ? "in" : "mm";
    // Forces are held in the unit their caption names: lbs, tonnes or kdaN.
    w.f = UnitTextByCode(doc.m_nWeightUnit, {"lbs", "Tons", "kdaN"});
    w.wl = doc.m_nWeightUnit == 2 || doc.m_nWeightUnit == 3 ? "kg/m" : "lbs/ft";
    w.tq = doc.m_nTorqueUnit == 2 ? "Nm" : "ftlbs";
    w.vol = doc.m_nVolumeUnit == 1 ? "bbls" : "m^3";
    w.volShort = doc.m_nVolumeUnit == 1 ? "bbl" : "m^3";
    return w;
}

// The labels of the load-data rows 1 to 45; "#len" and the like stand for
// the unit words.
struct CasingLoadLabel {
    int row;
    const char* label;
    const char* unit; // nullptr: the label stands alone
};

constexpr CasingLoadLabel kCasingLoadLabels[] = {
    {1, "TOC - Lead (", "len"},
    {2, "Lead Slurry Wt (", "mw"},
    {3, "Tail Length(", "len"},
    {4, "Tail Slurry Wt (", "mw"},
    {5, "Mix Water Wt (", "mw"},
    {6, "Displacement Fluid (", "mw"},
    {7, "Packer Fluid Wt (", "mw"},
    {8, "Packer Depth (", "len"},
    {9, "Drilling ECD (", "mw"},
    {10, "Mud Losses Depth (", "len"},
    {11, "Gas Mud Interface Depth (", "len"},
    {12, "Kick Volume (", "vol"},
    {13, "Kick Intensity (", "mw"},
    {14, "Gas Gradient (", "p/len"},
    {15, "Perforation Depth (", "len"},
    {16, "Surface Pressure (", "p"},
    {17, "Shut In WHP (", "p"},
    {18, "Overpull (", "f"},
    {19, "Running Speed (", "len/min"},
    {20, "Applied force (", "applied"},
    {21, "Float Collar Depth (", "len"},
    {22, "Injection Pressure (", "p"},
    {23, "Injection Fluid (", "mw"},
    {24, "Hydraulic Isolation Depth Depth (", "len"},
    {25, "Casing Evacuation (%)", nullptr},
    {26, "Mud Water Interface Depth (", "len"},
    {27, "Oil / Gas Wt (", "mw"},
    {28, "Fluid Below Packer Wt (", "mw"},
    {29, "Est Flowing Bottom Hole Pressure (", "p"},
    {30, "Plug Depth (", "len"},
    {31, "Tubing Fluid Depth (", "len"},
    {32, "Tubing Evacuation (%)", nullptr},
    {33, "Surface Force (", "f"},
    {34, "Influx Depth (", "len"},
    {35, "External Pressure Profile", nullptr},
    {36, "Apply Min EMW in OH From Prev Shoe", nullptr},
    {37, "Apply Min EMW in OH From TOC", nullptr},
    {38, "Allow Mud Drop", nullptr},
    {39, "Good Cement Job", nullptr},
    {40, "Limit to Frac @ Shoe", nullptr},
    {41, "Inc Buckling", nullptr},
    {42, "Inc Bending", nullptr},
    {43, "Allow Packer Fluid Drop", nullptr},
    {44, "Service Pressure Profile", nullptr},
    {45, "Inc Temp Derating", nullptr},
};

std::string CasingUnitWord(const CasingUnitWords& w, const std::string& unit, int weightUnit) {
    if (unit == "len")
        return w.len;
    if (unit == "mw")
        return w.mw;
    if (unit == "p")
        return w.p;
    if (unit == "f")
        return w.f;
    if (unit == "vol")
        return w.vol;
    if (unit == "p/len")
        return w.p + "/" + w.len;
    if (unit == "len/min")
        return w.len + "/min";
    return UnitTextByCode(weightUnit, {"klbs", "Tons", "kdaN"}); // applied force
}

const std::vector<CasingLoadCase>& CasingLoadCaseTable() {
    static const std::vector<CasingLoadCase> kCases = {
        {"Green Cement Pressure Test - Axial", "TENSION", ""},
        {"Overpull force - Axial", "TENSION", ""},
        {"Post Cement Static Load - Axial", "TENSION", ""},
        {"Pre Cement Static Load - Axial", "TENSION", ""},
        {"Running In Hole - Axial", "TENSION", ""},
        {"Service Loads - Axial", "TENSION", ""},
        {"Displacement to Gas - Burst", "BURST", "DRILLING"},
        {"Frac @ Shoe with 1/3 BHP @ Surface - Burst", "BURST", "DRILLING"},
        {"Frac @ Shoe w / gas Grad Above - Burst", "BURST", "DRILLING"},
        {"Gas Kick Profile - Burst", "BURST", "DRILLING"},
        {"Gas Over Mud - Burst", "BURST", "DRILLING"},
        {"Green Cement Pressure Test - Burst", "BURST", "DRILLING"},
        {"Lost Returns with Water - Burst", "BURST", "DRILLING"},
        {"Pressure Test (Drilling) - Burst", "BURST", "DRILLING"},
        {"Surface Protection(BOP) - Burst", "BURST", "DRILLING"},
        {"Drill Ahead - Burst", "BURST", "DRILLING"},
        {"Gas Migration Casing - Burst", "BURST", "PRODUCTION CASING"},
        {"Injection down Casing - Burst", "BURST", "PRODUCTION CASING"},
        {"Stimulation Surface Leak - Burst", "BURST", "PRODUCTION CASING"},
        {"Tubing Leak - Burst", "BURST", "PRODUCTION TUBING"},
        {"Production - Burst", "BURST", "PRODUCTION TUBING"},
        {"Shut In Load - Burst", "BURST", "PRODUCTION TUBING"},
        {"Pressure Test - Burst", "BURST", "PRODUCTION TUBING"},
        {"Tubing Injection - Burst", "BURST", "PRODUCTION TUBING"},
        {"Cementing - Collapse", "COLLAPSE", "DRILLING"},
        {"Full / Partial Evacuation - Collapse", "COLLAPSE", "DRILLING"},
        {"Lost Returns with mud drop - Collapse", "COLLAPSE", "DRILLING"},
        {"Drill Ahead - Collapse", "COLLAPSE", "DRILLING"},
        {"Collapse WCST - Collapse", "COLLAPSE", "DRILLING"},
        {"Above / Below Packer - Collapse", "COLLAPSE", "PRODUCTION CASING"},
        {"Full Evacuation - Collapse", "COLLAPSE", "PRODUCTION CASING"},
        {"Gas Migration - Collpase", "COLLAPSE", "PRODUCTION CASING"},
        {"Full Evacuation (Tubing) - Collapse", "COLLAPSE", "PRODUCTION TUBING"},
        {"Tubing Leak - Collapse", "COLLAPSE", "PRODUCTION TUBING"},
        {"Annular Pressure Test (Tubing) - Collapse", "COLLAPSE", "PRODUCTION TUBING"},
    };
    return kCases;
}

// A table cell as a number, or false when the cell is missing or empty.
bool CasingTableNumber(const GridStringTable& table, int row, int cell, double& value) {
    if (row < 0 || static_cast<size_t>(row) >= table.size())
        return false;
    const std::vector<std::string>& cells = table[static_cast<size_t>(row)];
    if (cell < 0 || static_cast<size_t>(cell) >= cells.size() || cells[static_cast<size_t>(cell)].empty())
        return false;
    value = CAtof(cells[static_cast<size_t>(cell)]);
    return true;
}

const std::string& CasingTableText(const GridStringTable& table, int row, int cell) {
    static const std::string kNone;
    if (row < 0 || static_cast<size_t>(row) >= table.size())
        return kNone;
    const std::vector<std::string>& cells = table[static_cast<size_t>(row)];
    return cell >= 0 && static_cast<size_t>(cell) < cells.size() ? cells[static_cast<size_t>(cell)] : kNone;
}

bool CasingTableReaches(const GridStringTable& table, int row, int cell) {
    return row >= 0 && static_cast<size_t>(row) < table.size() &&
           table[static_cast<size_t>(row)].size() > static_cast<size_t>(cell);
}

} // namespace

CasingProgramModel::CasingProgramModel(ProjectDocument& doc) : m_doc(doc) {
    m_gridDesignFactors.SetFixedCols(1);
    m_gridLoadData.SetFixedCols(1);
}

void CasingProgramModel::WriteHeadings() {
    const CasingUnitWords w = CasingUnitWordsOf(m_doc);
    const int lengthUnit = m_doc.m_nLengthUnit;
    const std::string costLength = UnitTextByCode(lengthUnit, {"ft", "Usft", "m"});

    GridModel& program = m_gridCasingProgram;
    program.SetTextMatrix(0, m_nColHoleID, "Hole ID (" + w.dia + ")");
    program.SetTextMatrix(0, m_nColCsgOD, "Csg OD (" + w.dia + ")");
    program.SetTextMatrix(0, m_nColBhaOD, "BHA OD (" + w.dia + ")");
    program.SetTextMatrix(0, m_nColMD, "MD (" + w.len + ")");
    program.SetTextMatrix(0, m_nColTVD, "TVD (" + w.len + ")");
    program.SetTextMatrix(0, m_nColInc, "Inc");
    program.SetTextMatrix(0, m_nColPore, "Pore (" + w.mw + ")");
    program.SetTextMatrix(0, m_nColFrac, "Frac (" + w.mw + ")");
    program.SetTextMatrix(0, m_nColMW, "MW (" + w.mw + ")");
    program.SetTextMatrix(0, m_nColAnnCap, "Ann Cap (" + w.volShort + "/" + costLength + ")");
    program.SetTextMatrix(0, m_nColKTVolume, "KT (" + w.vol + ")");
    program.SetTextMatrix(0, m_nColKTIntensity, "KT (" + w.mw + ")");
    program.SetTextMatrix(0, m_nColType, "Type       ");
    program.SetTextMatrix(0, m_nColCostPerLength, "Cost/" + costLength + " ($)");
    program.SetTextMatrix(0, m_nColTotalCost, "Tot Cost ($)");

    GridModel& kick = m_gridKickTolerance;
    kick.SetTextMatrix(0, m_nColKickIntensity, "Kick Intensity (" + w.mw + ")");
    kick.SetTextMatrix(0, m_nColKickVolume, "KT (" + w.vol + ")");
    kick.SetTextMatrix(0, m_nColSafetyMargin, "Safety Margin (" + w.p + ")");
    kick.SetTextMatrix(0, m_nColGasGradient, "Gas Gradient (" + w.p + "/" + w.len + ")");
    kick.SetTextMatrix(0, m_nColSeawaterDensity, "SW Den (" + w.mw + ")");
    kick.SetTextMatrix(0, m_nColWaterDepth, "Water Depth (" + w.len + ")");

    GridModel& props = m_gridCasingProperties;
    props.SetTextMatrix(0, 1, "Description");
    props.SetTextMatrix(0, m_nColPropOD, "OD (" + w.dia + ")");
    props.SetTextMatrix(0, m_nColPropID, "ID (" + w.dia + ")");
    props.SetTextMatrix(0, m_nColConnection, "Connection");
    props.SetTextMatrix(0, m_nColWeight, "Weight (" + w.wl + ")");
    props.SetTextMatrix(0, m_nColPipeGrade, "Pipe Grade");
    props.SetTextMatrix(0, m_nColYield, "Yield (" + w.p + ")");
    props.SetTextMatrix(0, m_nColPropMD, "MD (" + w.len + ")");
    props.SetTextMatrix(0, m_nColPipeBurst, "Pipe Burst (" + w.p + ")");
    props.SetTextMatrix(0, m_nColPipeCollapse, "Pipe Collapse (" + w.p + ")");
    props.SetTextMatrix(0, m_nColPipeTension, "Pipe Tension (" + w.f + ")");
    props.SetTextMatrix(0, m_nColPipeTorsion, "Pipe Torsion (" + w.tq + ")");
    props.SetTextMatrix(0, m_nColConnGrade, "Conn Grade");
    props.SetTextMatrix(0, m_nColConnBurst, "Conn Burst (" + w.p + ")");
    props.SetTextMatrix(0, m_nColConnTension, "Conn Tension (" + w.f + ")");

    m_gridLithologies.SetTextMatrix(0, 1, "MD (" + w.len + ")");
    m_gridLithologies.SetTextMatrix(0, 2, "TVD (" + w.len + ")");
    m_gridLithologies.SetTextMatrix(0, 3, "Description");
}

void CasingProgramModel::WriteDesignFactorLabels() {
    m_gridDesignFactors.SetRows(m_nDesignFactorRows);
    m_gridDesignFactors.SetCols(3);
    m_gridDesignFactors.SetTextMatrix(0, 0, "Design Load");
    m_gridDesignFactors.SetTextMatrix(0, 1, "Pipe Body");
    m_gridDesignFactors.SetTextMatrix(0, 2, "Connection");
    for (int row = 1; row < m_nDesignFactorRows; ++row)
        m_gridDesignFactors.SetTextMatrix(row, 0, kCasingDesignFactorLabels[row - 1]);
}

void CasingProgramModel::WriteLoadDataLabels() {
    const CasingUnitWords w = CasingUnitWordsOf(m_doc);
    m_gridLoadData.SetTextMatrix(0, 0, "Parameter");
    m_gridLoadData.SetTextMatrix(0, 1, "      Value      ");
    for (const CasingLoadLabel& label : kCasingLoadLabels) {
        std::string text = label.label;
        if (label.unit)
            text += CasingUnitWord(w, label.unit, m_doc.m_nWeightUnit) + ")";
        m_gridLoadData.SetTextMatrix(label.row, 0, text);
    }
}

void CasingProgramModel::OnInitDialog() {
    PressureGradientData& record = m_doc.m_pressureGradients;
    m_kept = m_doc.m_keptNumbers;
    m_workingListingRead = false;

    // The chart always opens on MD and pressure; the boxes come from the record.
    m_nDepthAxis = 1;
    m_nPressureAxis = 1;
    m_bInterpTVD = record.m_nInterpTVD;
    m_bCalcAnnCap = record.m_nCalcAnnCap;
    m_bInterpFracPore = record.m_nInterpFracPore;
    m_bShowCasings = record.m_nShowCasings;
    m_bShowLithologies = record.m_nShowLithologies;

    m_gridCasingProgram.SetRows(2);
    m_gridCasingProgram.SetCols(16);
    m_gridKickTolerance.SetRows(2);
    m_gridKickTolerance.SetCols(7);
    m_gridLoadData.SetRows(m_nLoadDataRows);
    m_gridLoadData.SetCols(2);
    WriteHeadings();

    // Design factors: the last save, else the defaults in both columns.
    if (!record.m_strDesignFactors.empty())
        CellTextToGrid(m_gridDesignFactors, record.m_strDesignFactors);
    WriteDesignFactorLabels();
    m_loadTypes = {"BURST", "COLLAPSE", "AXIAL", "TRI-AXIAL", "ALL"};
    m_operations = {"DRILLING", "PRODUCTION CASING", "PRODUCTION TUBING", "ALL"};
    m_nLoadTypeIndex = 0;
    m_nOperationIndex = 0;
    m_externalProfiles = {"Above / Below Prior Shoe (Burst Only)",
                          "Fluid Gradients w/Pore Pressure",
                          "Minimum Formation Pressure (Burst Only)",
                          "Mud / Cement Mix Water",
                          "Permeable Zones",
                          "Pore Pressure w/Sea Water Gradient (Burst Only)",
                          "Shoe / Mud Gradients w/Pore Pressure",
                          "Fracture at Prior Shoe w/Gas above (Collapse Only)",
                          "Mud / Cement Slurry (Collapse Only)",
                          "Hydrostatic Isolation Depth (Collapse Only)"};
    if (record.m_strDesignFactors.empty())
        WriteDefaultDesignFactors();

    m_gridLithologies.SetRows(2);
    m_gridLithologies.SetCols(4);
    if (!record.m_strLithologies.empty())
        m_kept.TableToGrid(TablePlace(record.m_strLithologies), record.m_strLithologies, m_gridLithologies, 1, 1);

    WriteLoadDataLabels();

    m_grades = m_doc.m_materialGrades;
    m_nLastGradeIndex = static_cast<int>(m_grades.size()) - 1;
    m_gridCasingProperties.SetCellBackColorAt(1, m_nColYield, kGridReadOnlyColor);
    GridSetColumnListFromVector(m_gridCasingProgram, {"Casing", "Liner", "Tubing"}, m_nColType);
    std::vector<std::string> gradeNames;
    for (const std::vector<std::string>& grade : m_grades)
        gradeNames.push_back(grade.empty() ? std::string() : grade.front());
    GridSetColumnListFromVector(m_gridCasingProperties, gradeNames, m_nColPipeGrade);
    GridSetColumnListFromVector(m_gridCasingProperties, gradeNames, m_nColConnGrade);

    GridRenumberRows(m_gridKickTolerance);
    GridRenumberRows(m_gridLithologies);
    GridRenumberRows(m_gridCasingProperties);
    m_gridCasingProperties.Select(1, 1);

    m_loadCases = CasingLoadCaseTable();
    m_loadCaseNames.clear();
    for (const CasingLoadCase& loadCase : m_loadCases)
        m_loadCaseNames.push_back(loadCase.name);
    // The load-case list as the type and operation shown choose it, so that
    // the case on screen is the case Calculate computes.
    OnLoadTypeCloseUp();
    // The load case chosen when the design was last saved, when the list holds it.
    const auto chosen = std::find(m_loadCaseList.begin(), m_loadCaseList.end(), record.m_strCasingLoadCase);
    if (chosen != m_loadCaseList.end())
        m_nLoadCaseIndex = static_cast<int>(chosen - m_loadCaseList.begin());

    m_poreTable = m_kept.WorkingTable(TablePlace(record.m_strPoreTable), record.m_strPoreTable, m_nPoreRows);
    m_fracTable = m_kept.WorkingTable(TablePlace(record.m_strFracTable), record.m_strFracTable, m_nFracRows);
    int kickRows = -1;
    m_kickTable =
        m_kept.WorkingTable(TablePlace(record.m_strWellControlTable), record.m_strWellControlTable, kickRows);
    if (m_nPoreRows < 0)
        m_poreTable.clear();
    if (m_nFracRows < 0)
        m_fracTable.clear();
    if (kickRows < 0)
        m_kickTable.clear();
    // Pore and fracture pressures are interpolated between neighbouring rows:
    // a table stored before its rows were kept in depth order is put in the
    // order of the depth it was typed with (by TVD, MD where a row has none,
    // for a prognosis typed by TVD; by MD for one typed by MD, never by the
    // TVDs computed from them, which fall as MD grows where a well turns up).
    const DepthTableLayout byDepth =
        TablesTypedByTvd() ? DepthTableLayout{{2, 1}, {3, 4}} : DepthTableLayout{{1, 2}, {3, 4}};
    for (GridStringTable* table : {&m_poreTable, &m_fracTable})
        SortByDepth(*table, 1, static_cast<int>(table->size()) - 1, byDepth);
    record.m_nPoreRows = m_nPoreRows;
    record.m_nFracRows = m_nFracRows;

    RestoreKickTolerance();

    if (!record.m_strCasingProgram.empty())
        m_kept.TableToGrid(TablePlace(record.m_strCasingProgram), record.m_strCasingProgram, m_gridCasingProgram, 1,
                           1);
    m_gridCasingProgram.Select(1, 1);
    OnAfterEditCasingProgram(1, 1);

    const size_t rows = static_cast<size_t>(m_gridCasingProgram.Rows());
    m_rowProperties = record.m_casingProperties;
    m_rowLoadData = record.m_casingLoadData;
    m_rowDesignFactors = record.m_casingDesignFactors;
    m_rowProperties.resize(rows);
    m_rowLoadData.resize(rows);
    m_rowDesignFactors.resize(rows);

    m_loadDataLabels.clear();
    for (int row = 1; row < m_nLoadDataRows; ++row)
        m_loadDataLabels.push_back(m_gridLoadData.TextMatrix(row, 0));
    ShowCurrentString();

    GridAutoSizeColumns(m_gridKickTolerance);
    GridAutoSizeColumns(m_gridDesignFactors);
    GridAutoSizeColumns(m_gridLithologies);
    GridAutoSizeColumns(m_gridCasingProperties);
    GridAutoSizeColumns(m_gridLoadData);
    // The YES/NO and profile rows in words, then the defaults of the empty
    // load-data cells of the shown string; the defaults are no edit.
    OnLoadDataSelChange();
    m_bSaved = 1;
    FilterLoadDataRows(m_nLoadCaseIndex);
    FillLoadDataDefaults();
}

void CasingProgramModel::RestoreKickTolerance() {
    const PressureGradientData& record = m_doc.m_pressureGradients;
    GridModel& kick = m_gridKickTolerance;
    if (!record.m_strCasingKickTolerance.empty()) {
        m_kept.TableToGrid(TablePlace(record.m_strCasingKickTolerance), record.m_strCasingKickTolerance, kick, 1, 1);
        kick.SetRows(2);
        ShowSeaWaterDensity();
        ShowWaterDepth();
        return;
    }
    if (!CasingTableReaches(m_kickTable, 2, 0)) {
        // Built-in defaults in the project's units: the well-control
        // panel's, so that both windows work one kick from one input.
        const int mudWeightUnit = m_doc.m_nMudWeightUnit;
        const WellControlDefaultTexts defaults =
            WellControlDefaults(mudWeightUnit, m_doc.m_nLengthUnit, m_doc.m_nPressureUnit, m_doc.m_nVolumeUnit);
        kick.SetTextMatrix(1, m_nColKickIntensity, defaults.kickIntensity);
        kick.SetTextMatrix(1, m_nColGasGradient, defaults.influxGradient);
        kick.SetTextMatrix(1, m_nColKickVolume, defaults.pitGain);
        kick.SetTextMatrix(1, m_nColSafetyMargin, FormatFixed(0.0, 3));
    } else {
        // The pressure-gradients window's well-control inputs: row 2 holds
        // the influx gradient, safety margin and kick intensity (and the
        // panel's copy of the sea-water density, which is the page's), row 6
        // cell 5 the pit gain.
        if (CasingTableReaches(m_kickTable, 2, 4)) {
            const std::pair<int, int> copies[] = {{3, m_nColKickIntensity},
                                                  {2, m_nColSafetyMargin},
                                                  {1, m_nColGasGradient}};
            for (const auto& [cell, col] : copies)
                if (!CasingTableText(m_kickTable, 2, cell).empty())
                    kick.SetTextMatrix(1, col, CasingTableText(m_kickTable, 2, cell));
            if (CasingTableReaches(m_kickTable, 6, 5) && !CasingTableText(m_kickTable, 6, 5).empty())
                kick.SetTextMatrix(1, m_nColKickVolume, CasingTableText(m_kickTable, 6, 5));
        }
    }
    ShowSeaWaterDensity();
    ShowWaterDepth();
}

void CasingProgramModel::ShowSeaWaterDensity() {
    // One sea water for the whole project: the engineering page's, which the
    // well-control panel shows and the hydraulics take too. A copy typed or
    // kept here could differ from it (after a unit change the panel read
    // 8.55 ppg where this table read 8.5123), so the cell only shows it.
    m_gridKickTolerance.SetTextMatrix(1, m_nColSeawaterDensity, ProjectSeaWaterDensity(m_doc));
    m_gridKickTolerance.SetCellBackColorAt(1, m_nColSeawaterDensity, kGridReadOnlyColor);
}

void CasingProgramModel::ShowWaterDepth() {
    // One water depth for the whole project too: the pressure-gradients
    // window's, which the well-control panel works with. The casing loads
    // read it from the project (a copy kept with this window's saved grid
    // missed every later change of it), so the cell only shows it.
    const std::string& text = m_doc.m_pressureGradients.m_strWaterDepth;
    const std::string shown = text.empty() ? "0.0" : text;
    if (const double* kept = m_doc.m_keptNumbers.FieldValue(text))
        m_gridKickTolerance.SetValueMatrix(1, m_nColWaterDepth, *kept, shown);
    else
        m_gridKickTolerance.SetTextMatrix(1, m_nColWaterDepth, shown);
    m_gridKickTolerance.SetCellBackColorAt(1, m_nColWaterDepth, kGridReadOnlyColor);
}

double CasingProgramModel::ProjectWaterDepth() const {
    return m_doc.m_keptNumbers.Number(m_doc.m_pressureGradients.m_strWaterDepth);
}

bool CasingProgramModel::OnBeforeEditKickTolerance(int row, int col) const {
    return GridIsCellReadOnly(m_gridKickTolerance, row, col);
}

void CasingProgramModel::WriteDefaultDesignFactors() {
    for (int row = 1; row < m_nDesignFactorRows; ++row)
        for (int col = 1; col <= 2; ++col)
            m_gridDesignFactors.SetTextMatrix(row, col, kCasingDesignFactorDefaults[row - 1]);
}

namespace {

// True when a stored grid text holds a cell text: an entry of a new string
// ("#", or separators alone) holds none and must not empty the grid's cells.
bool CasingEntryHoldsText(const std::string& entry) {
    return entry.find_first_not_of("|$#") != std::string::npos;
}

// The typed state a stored properties entry holds for each section: the
// cell after its last column ("B", "C", "BC" or empty), or nothing for a
// section stored before that cell was kept.
std::vector<std::optional<std::string>> StoredTypedRatings(const std::string& entry) {
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, entry, rows);
    std::vector<std::optional<std::string>> typed(static_cast<size_t>(std::max(rows, 0) + 1));
    constexpr size_t cell = static_cast<size_t>(CasingProgramModel::m_nStoredTypedRatingsCell);
    for (int r = 1; r <= rows && static_cast<size_t>(r) < table.size(); ++r)
        if (table[static_cast<size_t>(r)].size() > cell)
            typed[static_cast<size_t>(r)] = table[static_cast<size_t>(r)][cell];
    return typed;
}

} // namespace

void CasingProgramModel::StoreShownProperties(size_t entry) {
    if (entry >= m_rowProperties.size())
        return;
    std::string& stored = m_rowProperties[entry];
    m_kept.GridToTable(m_gridCasingProperties, 1, 1,
                       TablePlace(&m_doc.m_pressureGradients.m_casingProperties, static_cast<int>(entry)), stored);
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, stored, rows);
    if (rows < 1)
        return;
    constexpr size_t cell = static_cast<size_t>(m_nStoredTypedRatingsCell);
    for (int r = 1; r <= rows && static_cast<size_t>(r) < table.size(); ++r) {
        std::vector<std::string>& cells = table[static_cast<size_t>(r)];
        cells.resize(std::max(cells.size(), cell + 1));
        cells[cell] = std::string(RatingIsTyped(r, m_nColPipeBurst) ? "B" : "") +
                      (RatingIsTyped(r, m_nColPipeCollapse) ? "C" : "");
    }
    stored = JoinTableText(table, rows);
}

void CasingProgramModel::ShowCurrentString(int stringRow) {
    const int r = stringRow < 0 ? m_gridCasingProgram.Row() : stringRow;
    if (r <= 0)
        return;
    m_nShownString = r;
    const size_t entry = static_cast<size_t>(r);
    const PressureGradientData& record = m_doc.m_pressureGradients;
    if (entry < m_rowProperties.size() && !m_rowProperties[entry].empty()) {
        m_kept.TableToGrid(TablePlace(&record.m_casingProperties, static_cast<int>(entry)), m_rowProperties[entry],
                           m_gridCasingProperties, 1, 1);
        // The pipe-body ratings follow from OD, ID and yield in the units in
        // force, whatever a stored text says; a grade of the list gives its
        // yield in the pressure unit in force.
        // A rating the engineer typed stays, unless the grade's yield in the
        // list has changed since. The section says which it holds; one
        // stored before it did is read from its figures once.
        const std::vector<std::optional<std::string>> typed = StoredTypedRatings(m_rowProperties[entry]);
        for (int row = 1; row < m_gridCasingProperties.Rows(); ++row) {
            const size_t at = static_cast<size_t>(row);
            if (at < typed.size() && typed[at]) {
                MarkTypedRating(row, m_nColPipeBurst, typed[at]->find('B') != std::string::npos);
                MarkTypedRating(row, m_nColPipeCollapse, typed[at]->find('C') != std::string::npos);
            } else {
                InferLegacyTypedRatings(row);
            }
            // The ratings are worked from the grade's own yield, not the
            // stored text (5515.8 bar for L-80's 80,000 psi reads back as
            // 79,999.92 psi); a yield the list has changed is a new pipe.
            bool listChangedYield = false;
            const int grade = CellGradeIndex(row, m_nColPipeGrade);
            if (grade >= 0 && grade != m_nLastGradeIndex) {
                const double stored = GridCellNumber(m_gridCasingProperties, row, m_nColYield);
                ShowGradeYield(row, grade);
                const double listed = GridCellNumber(m_gridCasingProperties, row, m_nColYield);
                listChangedYield = std::fabs(listed - stored) > 1e-4 * std::fabs(listed);
            }
            ComputePipeRatings(row, listChangedYield);
        }
        ShadeYieldCells();
    }
    if (entry < m_rowLoadData.size() && CasingEntryHoldsText(m_rowLoadData[entry])) {
        m_kept.TableToGrid(TablePlace(&record.m_casingLoadData, static_cast<int>(entry)), m_rowLoadData[entry],
                           m_gridLoadData, 1, 1);
        m_gridLoadData.SetRows(m_nLoadDataRows);
        // A profile the string's data hold is the engineer's (an older
        // project's too): it is never changed unasked, only refused at
        // Calculate for a case that cannot be worked on it.
        m_bExternalProfileChosen = m_gridLoadData.TextMatrix(m_nRowExternalProfile, 1).empty() ? 0 : 1;
        // Stored labels never override the units in force.
        for (int row = 1; row < m_nLoadDataRows; ++row)
            m_gridLoadData.SetTextMatrix(row, 0, m_loadDataLabels[static_cast<size_t>(row - 1)]);
    }
    if (entry < m_rowDesignFactors.size() && CasingEntryHoldsText(m_rowDesignFactors[entry])) {
        CellTextToGrid(m_gridDesignFactors, m_rowDesignFactors[entry]);
        m_gridDesignFactors.SetRows(m_nDesignFactorRows);
    }
    ShowLoadDataLists();
}

std::string CasingProgramModel::ShownStringCaption() const {
    const int r = m_nShownString;
    if (r < 1 || r >= m_gridCasingProgram.Rows())
        return "No casing string shown: choose a row of the casing program";
    const CasingUnitWords w = CasingUnitWordsOf(m_doc);
    // The numbers as an engineer writes them, not the grid's working texts
    // ("9.625000"): the OD to its last digit that counts (three decimals at
    // most), the shoe in whole units.
    std::string od, md;
    if (!m_gridCasingProgram.TextMatrix(r, m_nColCsgOD).empty()) {
        od = FormatFixed(GridCellNumber(m_gridCasingProgram, r, m_nColCsgOD), 3);
        while (od.find('.') != std::string::npos && (od.back() == '0' || od.back() == '.'))
            od.pop_back();
    }
    if (!m_gridCasingProgram.TextMatrix(r, m_nColMD).empty())
        md = DepthMessageText(GridCellNumber(m_gridCasingProgram, r, m_nColMD));
    return "String " + FormatInt(r) + " (" + (od.empty() ? std::string("no casing OD") : od + " " + w.dia + " casing") +
           ", shoe " + (md.empty() ? std::string("not set") : md + " " + w.len + " MD") +
           "): its sections, load data and design factors";
}

void CasingProgramModel::ShadeCasingProgramColumns() {
    GridModel& grid = m_gridCasingProgram;
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    const int last = grid.Rows() - 1;
    GridShadeCells(m_bInterpTVD == 1 ? 0 : 1, 1, last, m_nColInc, grid);
    GridShadeCells(m_bInterpFracPore == 1 ? 0 : 1, 1, last, m_nColPore, grid);
    GridShadeCells(0, 1, last, m_nColFrac, grid);
    GridShadeCells(m_bCalcAnnCap == 1 ? 0 : 1, 1, last, m_nColAnnCap, grid);
    for (int alwaysGrey : {m_nColKTVolume, m_nColKTIntensity, m_nColTotalCost})
        GridShadeCells(0, 1, last, alwaysGrey, grid);
    // Shading is a look, not a move: the current string stays current.
    grid.Select(row, col, rowSel, colSel);
    GridAutoSizeColumns(grid);
    GridRenumberRows(grid);
}

bool CasingProgramModel::OnBeforeEditCasingProgram(int row, int col) const {
    return GridIsCellReadOnly(m_gridCasingProgram, row, col);
}

void CasingProgramModel::GetKickToleranceInputs(double* kickIntensity, double* safetyMargin, double* gasGradient,
                                                double* seawaterDensity, double* kickVolume) const {
    const std::pair<double*, int> outputs[] = {{kickIntensity, m_nColKickIntensity},
                                               {safetyMargin, m_nColSafetyMargin},
                                               {gasGradient, m_nColGasGradient},
                                               {seawaterDensity, m_nColSeawaterDensity},
                                               {kickVolume, m_nColKickVolume}};
    for (const auto& [out, col] : outputs)
        if (out)
            *out = GridCellNumber(m_gridKickTolerance, 1, col);
}

void CasingProgramModel::OnAfterEditKickTolerance(int row, int col) {
    if (!IsNumeric(m_gridKickTolerance.TextMatrix(row, col)))
        m_gridKickTolerance.SetTextMatrix(row, col, "0.0");
    ShowSeaWaterDensity();
    // The casing program's pass runs over every row; its cursor stays on
    // the string the engineer chose, whose grids are shown. (Left on the
    // first row, the next Calculate read that row's muds for the string
    // shown: a 9 5/8 in string's kick took the mud of the 13 3/8 in section.)
    const int programRow = m_gridCasingProgram.Row();
    const int programCol = m_gridCasingProgram.Col();
    OnAfterEditCasingProgram(1, 1);
    if (programRow >= 1 && programRow < m_gridCasingProgram.Rows())
        m_gridCasingProgram.Select(programRow, std::max(programCol, 1));
    m_bSaved = 0;
}

void CasingProgramModel::OnKeyPressKickTolerance(int keyCode) {
    if (keyCode == kGridCharCopy)
        GridCopySelection(m_gridKickTolerance);
    else if (keyCode == kGridCharPaste && m_gridKickTolerance.Col() != 0) {
        GridPasteSelectionNoCount(m_gridKickTolerance, 1); // one row of inputs, never more
        ShowSeaWaterDensity(); // a paste across it leaves the page's density
    }
    m_bSaved = 0;
}

void CasingProgramModel::OnInterpOptions() {
    ShadeCasingProgramColumns();
    m_bSaved = 0;
}

void CasingProgramModel::OnShowOptions() { m_bSaved = 0; }

void CasingProgramModel::OnDepthAxis() {
    m_nDepthAxis = m_nDepthAxis == 1 ? 0 : 1;
    m_bSaved = 0;
}

void CasingProgramModel::OnPressureAxis() {
    m_nPressureAxis = m_nPressureAxis == 1 ? 0 : 1;
    m_bSaved = 0;
}

ChartSettings CasingProgramModel::DrawPressureGradientChart() const {
    const PressureGradientData& record = m_doc.m_pressureGradients;
    const GridModel& program = m_gridCasingProgram;
    const bool byMd = m_nDepthAxis == 1;
    const bool byPressure = m_nPressureAxis == 1;
    int n = std::max(m_nPoreRows, m_nFracRows);
    n = std::max(n, 2 * program.Rows());
    n = std::max(n, 0);
    // A prognosis typed by TVD with a row below the well: on the MD axis its
    // curves go on to TD (the listing's deepest station), one point more.
    double tdMd = -1.0, tdTvd = -1.0;
    for (const std::vector<std::string>& station : SurveyListing())
        if (station.size() > 4 && !station[1].empty() && !station[4].empty() && CAtof(station[1]) > tdMd) {
            tdMd = CAtof(station[1]);
            tdTvd = CAtof(station[4]);
        }
    const bool toTd = byMd && tdMd >= 0.0;
    const double tolerance = DepthTolerance(m_doc.m_nLengthUnit);
    const double poreAtTd = toTd ? GradientAtTdOnMdAxis(m_poreTable, TablesTypedByTvd(), tdTvd, tolerance) : m_dNullValue;
    const double fracAtTd = toTd ? GradientAtTdOnMdAxis(m_fracTable, TablesTypedByTvd(), tdTvd, tolerance) : m_dNullValue;
    // TD's point takes the place of the table's first row below the well,
    // which has no MD to be drawn at: the curve runs on from the row above.
    const auto firstBelowTheWell = [](const GridStringTable& table, int rows) {
        for (int k = 1; k <= rows && static_cast<size_t>(k) < table.size(); ++k) {
            const std::vector<std::string>& cells = table[static_cast<size_t>(k)];
            if (cells.size() > 4 && cells[1].empty() && !cells[2].empty() && !cells[4].empty())
                return k;
        }
        return -1;
    };

    // On the MD axis of a well that is not vertical a table typed by TVD is
    // drawn as every reader reads it along the hole: at each MD the value at
    // that MD's TVD (bending through a build, level along a lateral, a step
    // drawn as a step), not as straight lines from one row's MD to the next
    // (in a horizontal well those put the pore pressure 1.1 ppg light at the
    // landing point).
    const PressurePrognosis prognosis = Prognosis();
    const auto alongHole = [&](PressurePrognosis::Curve kind) {
        std::vector<PrognosisPoint> points;
        double firstMd = 0.0, endMd = 0.0, endTvd = 0.0;
        if (byMd && !prognosis.Path().Vertical() && prognosis.CurveOf(kind).ReadByTvd() &&
            prognosis.FirstRowMd(kind, firstMd) && prognosis.Td(endMd, endTvd))
            points = prognosis.AlongHole(kind, firstMd, std::max(firstMd, endMd));
        return points;
    };
    const std::vector<PrognosisPoint> poreAlongHole = alongHole(PressurePrognosis::Curve::Pore);
    const std::vector<PrognosisPoint> fracAlongHole = alongHole(PressurePrognosis::Curve::Fracture);
    n = std::max({n, static_cast<int>(poreAlongHole.size()), static_cast<int>(fracAlongHole.size())});

    ChartSettings chart = FixedLookChart();
    chart.title = "Pressure Gradients";
    chart.xAxis.title = PressureChartValueTitle(byPressure, m_doc.m_nPressureUnit, m_doc.m_nMudWeightUnit);
    chart.yAxis.title = PressureChartDepthTitle(byMd, m_doc.m_nLengthUnit);
    chart.yAxis.inverted = true;

    struct SeriesLook {
        const char* name;
        ChartColour colour;
        int lineStyle;
    };
    // The safety curves are dash-dot beside their solid profiles.
    constexpr SeriesLook kLooks[5] = {{"Pore", kCasingPoreColour, kCasingMediumSolid},
                                      {"Pore + SF", kCasingPoreColour, kCasingThinDashDot},
                                      {"Fracture", kCasingFractureColour, kCasingMediumSolid},
                                      {"Fracture - SF", kCasingFractureColour, kCasingThinDashDot},
                                      {"Mud Weights", kCasingMudWeightColour, kCasingMediumSolid}};
    for (const SeriesLook& look : kLooks)
        chart.series.push_back(MissingPointsSeries(look.name, look.colour, look.lineStyle, static_cast<size_t>(n)));

    // Pore and fracture profiles with their safety curves; the factors are
    // added in the units of the value axis.
    const int depthCell = byMd ? 1 : 2;
    const int valueCell = byPressure ? 3 : 4;
    auto plotProfile = [&](const GridStringTable& table, int rows, double shift, ChartSeries& curve,
                           ChartSeries& safety) {
        for (int k = 1; k <= rows && k <= n; ++k) {
            double depth = 0.0, value = 0.0, emw = 0.0;
            if (!CasingTableNumber(table, k, depthCell, depth) || !CasingTableNumber(table, k, valueCell, value))
                continue;
            // An EMW of 0 or below is no pressure: the row is no point of
            // the curve, as no reader takes it.
            if (CasingTableNumber(table, k, 4, emw) && !(emw > 0.0))
                continue;
            const size_t i = static_cast<size_t>(k - 1);
            curve.x[i] = value;
            curve.y[i] = -depth;
            safety.x[i] = value + shift;
            safety.y[i] = -depth;
        }
    };
    int tdLengthUnit = m_doc.m_nLengthUnit, tdPressureUnit = m_doc.m_nPressureUnit,
        tdMudWeightUnit = m_doc.m_nMudWeightUnit;
    auto plotTd = [&](double emw, int row, double shift, ChartSeries& curve, ChartSeries& safety) {
        if (emw == m_dNullValue || row < 1 || row > n)
            return;
        // The value at TD's TVD, as an EMW or as its pressure there.
        const double value =
            byPressure ? HydrostaticPressure(&tdTvd, &emw, &tdLengthUnit, &tdPressureUnit, &tdMudWeightUnit) : emw;
        const size_t i = static_cast<size_t>(row - 1);
        curve.x[i] = value;
        curve.y[i] = -tdMd;
        safety.x[i] = value + shift;
        safety.y[i] = -tdMd;
    };
    // The prognosis's own curve along the hole, as an EMW or as its
    // pressure at each point's TVD.
    auto plotAlongHole = [&](const std::vector<PrognosisPoint>& points, double shift, ChartSeries& curve,
                             ChartSeries& safety) {
        for (size_t i = 0; i < points.size(); ++i) {
            double tvd = points[i].tvd, emw = points[i].emw;
            const double value =
                byPressure ? HydrostaticPressure(&tvd, &emw, &tdLengthUnit, &tdPressureUnit, &tdMudWeightUnit) : emw;
            curve.x[i] = value;
            curve.y[i] = -points[i].md;
            safety.x[i] = value + shift;
            safety.y[i] = -points[i].md;
        }
    };
    const double tripMargin = m_kept.Number(record.m_strTripMargin),
                 kickTolerance = m_kept.Number(record.m_strKickTolerance);
    if (!poreAlongHole.empty()) {
        plotAlongHole(poreAlongHole, tripMargin, chart.series[0], chart.series[1]);
    } else {
        plotProfile(m_poreTable, m_nPoreRows, tripMargin, chart.series[0], chart.series[1]);
        plotTd(poreAtTd, firstBelowTheWell(m_poreTable, m_nPoreRows), tripMargin, chart.series[0], chart.series[1]);
    }
    if (!fracAlongHole.empty()) {
        plotAlongHole(fracAlongHole, -kickTolerance, chart.series[2], chart.series[3]);
    } else {
        plotProfile(m_fracTable, m_nFracRows, -kickTolerance, chart.series[2], chart.series[3]);
        plotTd(fracAtTd, firstBelowTheWell(m_fracTable, m_nFracRows), -kickTolerance, chart.series[2],
               chart.series[3]);
    }

    // The mud weight of each string from the previous shoe (the surface for
    // the first) to its own: a hydrostatic line in pressure, a vertical step
    // in EMW.
    ChartSeries& mud = chart.series[4];
    int lengthUnit = m_doc.m_nLengthUnit, pressureUnit = m_doc.m_nPressureUnit,
        mudWeightUnit = m_doc.m_nMudWeightUnit;
    auto hydrostatic = [&](double tvd, double mw) {
        return HydrostaticPressure(&tvd, &mw, &lengthUnit, &pressureUnit, &mudWeightUnit);
    };
    for (int i = 1; i < program.Rows(); ++i) {
        if (program.TextMatrix(i, m_nColMW).empty() || program.TextMatrix(i, m_nColMD).empty() ||
            program.TextMatrix(i, m_nColTVD).empty())
            continue;
        const double mw = GridCellNumber(program, i, m_nColMW);
        const double tvd = GridCellNumber(program, i, m_nColTVD);
        const int depthCol = byMd ? m_nColMD : m_nColTVD;
        const double depth = GridCellNumber(program, i, depthCol);
        const double previousDepth = i == 1 ? 0.0 : GridCellNumber(program, i - 1, depthCol);
        double x1 = mw, x2 = mw;
        if (byPressure) {
            x1 = i == 1 ? 0.0
                        : hydrostatic(GridCellNumber(program, i - 1, m_nColTVD),
                                      GridCellNumber(program, i - 1, m_nColMW));
            x2 = hydrostatic(tvd, mw);
        }
        const size_t first = static_cast<size_t>(2 * (i - 1));
        mud.x[first] = x1;
        mud.y[first] = -previousDepth;
        mud.x[first + 1] = x2;
        mud.y[first + 1] = -depth;
    }

    // Lines across the chart at the casing shoes and the lithology tops.
    if (m_bShowCasings == 1)
        for (int i = 1; i < program.Rows(); ++i) {
            ChartHorizontalLine line;
            line.y = -GridCellNumber(program, i, byMd ? m_nColMD : m_nColTVD);
            const std::string& od = program.TextMatrix(i, m_nColCsgOD);
            line.text = CAtof(od) > 0.0 ? "|l" + od : std::string();
            line.lineStyle = 0;
            line.colour = kCasingShoeLineColour;
            chart.horizontalLines.push_back(std::move(line));
        }
    if (m_bShowLithologies == 1)
        for (int i = 1; i < m_gridLithologies.Rows(); ++i) {
            ChartHorizontalLine line;
            line.y = -GridCellNumber(m_gridLithologies, i, byMd ? 1 : 2);
            const std::string& description = m_gridLithologies.TextMatrix(i, 3);
            line.text = description.empty() ? std::string() : "|r" + description;
            line.lineStyle = 3;
            line.colour = kCasingLithologyLineColour;
            chart.horizontalLines.push_back(std::move(line));
        }
    return chart;
}

void CasingProgramModel::OnViewChart(const std::function<void(const CasingResultsCharts&)>& show) {
    const TextRows rows = ReadTabbedTextFile(m_doc.m_strCasingLoads);
    if (rows.size() < 2) {
        // No file, or one without a data row (a Calculate that produced
        // nothing), holds no results; only a file that is there and cannot be
        // read is held by another program or spoiled.
        std::vector<std::string> lines;
        const bool readable = ReadTextFileLines(m_doc.m_strCasingLoads, lines);
        ShowMessage(readable ? kNoResultsMessage : ResultsFileMissingMessage(m_doc.m_strCasingLoads));
        return;
    }
    const CasingResultsChartUnits units{m_doc.m_nLengthUnit, m_doc.m_nPressureUnit, m_doc.m_nWeightUnit};
    if (show)
        show(CasingResultsChartsOf(rows, m_strResultsLoadType, units));
    std::error_code error;
    std::filesystem::remove(m_doc.m_strCasingLoads, error);
}

void CasingProgramModel::SaveToMainWindow() {
    // One entry per casing-program row, whatever changed the rows since opening.
    const size_t r = static_cast<size_t>(std::max(m_gridCasingProgram.Row(), 0));
    const size_t rows = std::max(static_cast<size_t>(m_gridCasingProgram.Rows()), r + 1);
    for (auto* list : {&m_rowProperties, &m_rowLoadData, &m_rowDesignFactors})
        list->resize(rows);
    PressureGradientData& record = m_doc.m_pressureGradients;
    StoreShownProperties(r);
    StoreShownLoadData(r);
    GridToCellText(m_rowDesignFactors[r], m_gridDesignFactors, 1, 1);

    record.m_nInterpTVD = m_bInterpTVD;
    record.m_nCalcAnnCap = m_bCalcAnnCap;
    record.m_nInterpFracPore = m_bInterpFracPore;
    record.m_nCasingDepthAxis = m_nDepthAxis;
    record.m_nCasingPressureAxis = m_nPressureAxis;
    record.m_nShowCasings = m_bShowCasings;
    record.m_nShowLithologies = m_bShowLithologies;
    record.m_casingProperties = m_rowProperties;
    record.m_casingLoadData = m_rowLoadData;
    record.m_casingDesignFactors = m_rowDesignFactors;
    m_kept.GridToTable(m_gridCasingProgram, 1, 1, TablePlace(record.m_strCasingProgram), record.m_strCasingProgram);
    // The water depth is the project's, not this window's: the saved grid
    // keeps no copy of it.
    m_gridKickTolerance.SetTextMatrix(1, m_nColWaterDepth, std::string());
    m_kept.GridToTable(m_gridKickTolerance, 1, 1, TablePlace(record.m_strCasingKickTolerance),
                       record.m_strCasingKickTolerance);
    ShowWaterDepth();
    GridToCellText(record.m_strDesignFactors, m_gridDesignFactors, 1, 1);
    m_kept.GridToTable(m_gridLithologies, 1, 1, TablePlace(record.m_strLithologies), record.m_strLithologies);
    // The numbers behind the texts saved go to the project with them.
    m_doc.m_keptNumbers = m_kept;
    if (m_nLoadCaseIndex >= 0 && m_nLoadCaseIndex < static_cast<int>(m_loadCaseList.size()))
        record.m_strCasingLoadCase = m_loadCaseList[static_cast<size_t>(m_nLoadCaseIndex)];
    // The casing design is project data: the project now differs from its file.
    m_doc.m_bProjectSaved = 0;
}

void CasingProgramModel::OnSave() {
    SaveToMainWindow();
    m_bSaved = 1;
}

bool CasingProgramModel::OnClose() {
    if (m_bSaved == 1)
        return true;
    const int answer = ShowMessage("Do you wish to save changes?", kProductCaption, MessageButtons::YesNoCancel);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        OnSave();
    return true;
}

#pragma once
// The casing design window without its widgets: the six grids, the option
// flags, the combo contents, the per-string texts and the rules that open,
// shade, chart, save and close them. The window (casing/gui/CCasingProgram)
// shows these grids and calls the handlers below on the user's actions.
//
// One row of the casing-program grid is one casing string (hole size, casing
// OD, BHA OD, shoe MD and TVD, inclination, pore and fracture EMW, mud weight,
// annular capacity, kick tolerance volume and intensity, type, costs). The
// casing-properties, load-data and design-factors grids show the string that
// is current in the casing-program grid; what they hold for every string is
// kept as grid texts in m_rowProperties, m_rowLoadData and m_rowDesignFactors,
// entry r for row r (entry 0 unused, the heading row).
//
// Every number is a text in the project's units as typed; the chart reads the
// numbers at the start of the texts. Nothing reaches the project's record
// (ProjectDocument::m_pressureGradients) before SaveToMainWindow, except the
// pore and fracture row counts written when the window opens.
//
//   CasingProgramModel model(doc);
//   model.OnInitDialog();                       // restores the last save
//   model.m_gridKickTolerance.SetTextMatrix(1, 1, "0.6");
//   model.OnAfterEditKickTolerance(1, 1);       // marks the window changed
//   ChartSettings chart = model.DrawPressureGradientChart();
//   if (model.OnClose()) ...                    // asks "Do you wish to save changes?"

#include "casing/CasingResultsChart.h"
#include "engines/casing/CasingDepthRecord.h"
#include "engines/casing/CasingDesignCalculation.h"
#include "engines/casing/CasingLoadCases.h"
#include "engines/casing/CasingStringRecord.h"
#include "engines/casing/LoadProfileWork.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeptNumbers.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CasingConnectionSelectorModel;
class ComponentCatalog;
class ProjectDocument;

// One load case: its name, its type ("BURST", "COLLAPSE", "TENSION") and the
// operation it belongs to ("DRILLING", "PRODUCTION CASING", "PRODUCTION
// TUBING"; empty for the axial cases).
struct CasingLoadCase {
    std::string name;
    std::string type;
    std::string operation;
};

// A depth as a message names it: whole units, with ',' between the groups
// of three digits (2900 -> "2,900").
std::string DepthMessageText(double depth);

class CasingProgramModel {
public:
    // ---- columns of the casing-program grid ----
    // What the casing program's MW column holds, for its heading's tool tip.
    static constexpr const char* kMudWeightColumnTip =
        "The mud the row's hole is drilled with. The row's string is run in it; below the row's shoe the next "
        "row's MW, hole and BHA drill on, and the shoe's kick tolerance and the string's gas kick take them.";
    static constexpr int m_nColHoleID = 1;
    static constexpr int m_nColCsgOD = 2;
    static constexpr int m_nColBhaOD = 3;
    static constexpr int m_nColMD = 4;
    static constexpr int m_nColTVD = 5;
    static constexpr int m_nColInc = 6;
    static constexpr int m_nColPore = 7;
    static constexpr int m_nColFrac = 8;
    static constexpr int m_nColMW = 9;
    static constexpr int m_nColAnnCap = 10;
    static constexpr int m_nColKTVolume = 11;
    static constexpr int m_nColKTIntensity = 12;
    static constexpr int m_nColType = 13;
    static constexpr int m_nColCostPerLength = 14;
    static constexpr int m_nColTotalCost = 15;
    // ---- columns of the kick-tolerance grid (row 1 holds the values) ----
    static constexpr int m_nColKickIntensity = 1;
    static constexpr int m_nColKickVolume = 2;
    static constexpr int m_nColSafetyMargin = 3;
    static constexpr int m_nColGasGradient = 4;
    static constexpr int m_nColSeawaterDensity = 5;
    static constexpr int m_nColWaterDepth = 6;
    // ---- columns of the casing-properties grid (1 is the description) ----
    static constexpr int m_nColPropOD = 2;
    static constexpr int m_nColPropID = 3;
    static constexpr int m_nColConnection = 4;
    static constexpr int m_nColWeight = 5;
    static constexpr int m_nColPipeGrade = 6;
    static constexpr int m_nColYield = 7;
    static constexpr int m_nColPropMD = 8;
    static constexpr int m_nColPipeBurst = 9;
    static constexpr int m_nColPipeCollapse = 10;
    static constexpr int m_nColPipeTension = 11;
    static constexpr int m_nColPipeTorsion = 12;
    static constexpr int m_nColConnGrade = 13;
    static constexpr int m_nColConnBurst = 14;
    static constexpr int m_nColConnTension = 15;
    // Whether the engineer typed a section's Pipe Burst or Pipe Collapse is
    // the rating cell's own writer (GridModel::CellWriterAt): it moves with
    // the row and goes through paste, Convert and Keep the numbers with the
    // cell. A stored string's entry keeps it as one more cell per row after
    // the last column, "B" and "C" for the typed ones, as project files have
    // always held it.
    static constexpr int m_nStoredTypedRatingsCell = 16;
    // ---- rows of the load-data grid (column 0 labels, column 1 values) ----
    static constexpr int m_nRowTocLead = 1;
    static constexpr int m_nRowLeadSlurryWt = 2;
    static constexpr int m_nRowTailLength = 3;
    static constexpr int m_nRowTailSlurryWt = 4;
    static constexpr int m_nRowMixWaterWt = 5;
    static constexpr int m_nRowDisplacementFluid = 6;
    static constexpr int m_nRowPackerFluidWt = 7;
    static constexpr int m_nRowPackerDepth = 8;
    static constexpr int m_nRowDrillingEcd = 9;
    static constexpr int m_nRowMudLossesDepth = 10;
    static constexpr int m_nRowGasMudInterface = 11;
    static constexpr int m_nRowKickVolume = 12;
    static constexpr int m_nRowKickIntensity = 13;
    static constexpr int m_nRowGasGradient = 14;
    static constexpr int m_nRowPerforationDepth = 15;
    static constexpr int m_nRowSurfacePressure = 16;
    static constexpr int m_nRowShutInWhp = 17;
    static constexpr int m_nRowOverpull = 18;
    static constexpr int m_nRowRunningSpeed = 19;
    static constexpr int m_nRowAppliedForce = 20;
    static constexpr int m_nRowFloatCollarDepth = 21;
    static constexpr int m_nRowInjectionPressure = 22;
    static constexpr int m_nRowInjectionFluid = 23;
    static constexpr int m_nRowIsolationDepth = 24;
    static constexpr int m_nRowCasingEvacuation = 25;
    static constexpr int m_nRowMudWaterInterface = 26;
    static constexpr int m_nRowOilGasWt = 27;
    static constexpr int m_nRowFluidBelowPackerWt = 28;
    static constexpr int m_nRowFlowingBhp = 29;
    static constexpr int m_nRowPlugDepth = 30;
    static constexpr int m_nRowTubingFluidDepth = 31;
    static constexpr int m_nRowTubingEvacuation = 32;
    static constexpr int m_nRowSurfaceForce = 33;
    static constexpr int m_nRowInfluxDepth = 34;
    static constexpr int m_nRowExternalProfile = 35;
    static constexpr int m_nRowMinEmwPrevShoe = 36;
    static constexpr int m_nRowMinEmwToc = 37;
    static constexpr int m_nRowAllowMudDrop = 38;
    static constexpr int m_nRowGoodCementJob = 39;
    static constexpr int m_nRowLimitToFrac = 40;
    static constexpr int m_nRowIncBuckling = 41;
    static constexpr int m_nRowIncBending = 42;
    static constexpr int m_nRowAllowPackerFluidDrop = 43;
    static constexpr int m_nRowServiceProfile = 44;
    static constexpr int m_nRowTempDerating = 45;
    static constexpr int m_nLoadDataRows = 46;
    static constexpr int m_nDesignFactorRows = 6;
    static constexpr int m_nLoadCaseCount = 35;
    static constexpr double m_dNullValue = -999.25;

    explicit CasingProgramModel(ProjectDocument& doc);
    CasingProgramModel(const CasingProgramModel&) = delete;
    CasingProgramModel& operator=(const CasingProgramModel&) = delete;

    ProjectDocument& Document() const { return m_doc; }

    // ---- opening ----
    // Sizes and heads the grids in the project's units, fills the combos and
    // the load-case table, reads the pore, fracture and kick tables, restores
    // the last save (or the defaults) and ends with the window unchanged.
    void OnInitDialog();

    // ---- the casing-program grid ----
    // Grey (read-only) columns by the interpolation options: "Inc" while
    // interpolating TVDs, "Pore" while interpolating pore and fracture,
    // "Ann Cap" while calculating it; "Frac", both "KT" and "Tot Cost ($)"
    // always. Then the columns are sized and the rows renumbered. The current
    // cell stays where it was.
    void ShadeCasingProgramColumns();
    // True when the edit of (row, col) must be refused: the cell is grey.
    bool OnBeforeEditCasingProgram(int row, int col) const;
    // After an edit of the casing program (or of the kick inputs that feed
    // it): one pass over every row checks the texts, applies the diameter
    // entry and the hole / casing / BHA limits, looks the TVD and inclination
    // up on the survey listing, derives annular capacity, pore and fracture
    // EMW, cost and the kick tolerance of each shoe while drilling the next
    // section, totals the cost, keeps a blank row at the end, shades the
    // grid and marks the window changed. The caller redraws.
    void OnAfterEditCasingProgram(int row, int col);
    // The diameter entry of one cell: fractions and mixed numbers ("13 3/8",
    // 12 1/4 with an inch mark) are evaluated; a sign, bracket, operator or
    // letter gives "0.0", an expression that cannot be evaluated "0.000".
    static void EvaluateDiameterCell(GridModel& grid, int row, int col);

    // ---- the lithologies grid (1 MD, 2 TVD, 3 description) ----
    void OnAfterEditLithologies(int row, int col);

    // ---- depth lookups on the chosen survey listing, in ft ----
    // Where the listing does not cover the depth the output keeps the
    // caller's value (times the depth factor); inclination and azimuth
    // -999.25. A null inc / azi is skipped.
    void TvdAtMd(double* tvd, const double* md, double* inc) const;
    void StationAtMd(double* tvd, const double* md, double* inc, double* azi) const;
    void MdAtTvd(const double* tvd, double* md, double* inc) const;

    // ---- the kick-tolerance grid ----
    // The numbers at the start of row 1's texts (0 for a blank cell); a null
    // pointer is skipped.
    void GetKickToleranceInputs(double* kickIntensity, double* safetyMargin, double* gasGradient,
                                double* seawaterDensity, double* kickVolume) const;
    // True (the edit is refused) on a grey cell: the sea-water density,
    // which is the project's (the engineering page's), shown here read-only.
    bool OnBeforeEditKickTolerance(int row, int col) const;
    // A text that is no unsigned number becomes "0.0"; the casing program
    // follows and the window is marked changed.
    void OnAfterEditKickTolerance(int row, int col);
    // Ctrl+C copies, Ctrl+V pastes (not in the row-number column, never past
    // the one row of inputs); any key marks the window changed.
    void OnKeyPressKickTolerance(int keyCode);

    // ---- options and chart axes ----
    // The flags are the check boxes' states, set by the window before the call.
    void OnInterpOptions();
    void OnShowOptions();
    // A click on either button of a pair flips the pair.
    void OnDepthAxis();
    void OnPressureAxis();
    // Any other edit the window does not reach through a handler above
    // (lithologies, design factors, load data, casing properties).
    void MarkChanged() { m_bSaved = 0; }

    // ---- the chart ----
    // Five series "Pore", "Pore + SF", "Fracture", "Fracture - SF" and
    // "Mud Weights" of n points each, n = the larger of the pore and fracture
    // row counts and twice the casing-program rows (heading included); depths
    // negated on an inverted axis; missing points -999.25; one horizontal line
    // per casing string and per lithology when shown.
    ChartSettings DrawPressureGradientChart() const;

    // ---- load inputs of the current string for the pressure profiles ----
    // Fills m_profileWork from the load-data grid (in the units of
    // m_unitFactors), the kick grid, the casing-program rows around the
    // current one, m_stringRecords and m_depthRecords.
    void ReadLoadInputs();
    // The annulus a kick taken at an MD (ft) comes into, diameters in
    // inches: the hole and BHA OD of the casing-program row whose section
    // holds that depth; without one, the well geometry's hole at that MD
    // around the largest OD of the drill-string components below the drill
    // pipe; without either, this string's own hole and BHA (`ownHole`).
    struct KickAnnulus {
        double hole = 0.0;
        double bha = 0.0;
        bool ownHole = false;
    };
    KickAnnulus KickAnnulusAt(double md) const;
    // The influx depth when none is typed: the highest pore pressure of the
    // pore table below this shoe, down to the next shoe (`nextRow`) or the
    // table's deepest point; the shoe itself (m_bInfluxAtShoe) when the
    // table holds nothing deeper.
    void DefaultInfluxDepth(bool nextRow);
    int m_bInfluxAtShoe = 0;
    // The pore and fracture tables were typed by TVD (a prognosis): they are
    // read at the TVD of every depth asked for.
    bool TablesTypedByTvd() const;
    // The casing-program row of the string the calculation designs: the
    // string whose sections, load data and factors are shown (the cursor's
    // row only while none is shown). Its muds, shoes and holes, and those of
    // the rows around it, are the ones the loads take.
    int DesignedStringRow() const;
    // Names the string whose sections, load data and design factors the
    // window shows (and Calculate designs): its row, casing OD and shoe MD.
    std::string ShownStringCaption() const;
    // The pore and fracture tables read as one prognosis on the survey
    // listing, by the depth they were typed with (display units).
    PressurePrognosis Prognosis() const;
    // ---- row and clipboard commands of the list grids ----
    // The grids the right-click menu and the handled keys act on, by their
    // flags in m_menuTargets.
    enum MenuTarget : int {
        m_nTargetProperties = 0,
        m_nTargetLithologies = 1,
        m_nTargetProgram = 2,
        m_nTargetDesignFactors = 3,
        m_nTargetLoadData = 4,
    };
    // Makes `target` the only target grid (-1: none).
    void SetMenuTarget(int target);
    // The target grid; nullptr with none.
    GridModel* GetMenuTargetGrid();
    // Insert Before / After and Delete are offered unless the load data is
    // the target; Insert from library only for the casing properties.
    bool RowCommandsEnabled() const;
    bool InsertFromLibraryEnabled() const;
    // A blank row before / after the current row of the target grid. In the
    // casing program the strings keep their own grids: the shown grids are
    // stored first, then every entry from the new row on moves down one.
    void InsertRowBefore();
    void InsertRowAfter();
    // Deletes the selected rows of the target grid (after the question when
    // they hold data); in the casing program the deleted strings' entries go
    // with them.
    void DeleteRows();
    // Pastes the clipboard at the target's current cell, then recalculates
    // the casing program and shows string 1.
    void PasteIntoGrid();
    // A key typed into a list grid (character code): Backspace clears the
    // selected cells or deletes whole selected rows, Space inserts a row,
    // Ctrl+C copies and Ctrl+V pastes; any key marks the window changed.
    void OnKeyPressGrid(int target, int charCode);
    // The Insert key in the casing program, lithologies or casing properties:
    // a blank row before the current row, or after it when the current row
    // is the last one and holds a string (a new string at the bottom); the
    // blank entry row itself needs no other.
    void OnInsertKey(int target);

    // ---- casing properties of the current string ----
    // The casing-program grid's current row moved from oldRow to newRow:
    // the shown grids are stored into the old string's entries (unless rows
    // were inserted since, when that row number now names another string)
    // and the new string's grids are shown, the design factors staying when
    // it has none of its own.
    void OnCurrentStringChange(int oldRow, int newRow);
    // True (cancel) for a read-only grey cell. Otherwise the row's pipe (OD,
    // ID, grade and yield) is noted, so that the after-edit knows whether
    // the edit changed it.
    bool OnBeforeEditCasingProperties(int row, int col);
    // Before an edit is committed: a row whose Pipe Grade names a grade of
    // the list (other than the last, user-defined one) takes its yield.
    void OnValidateEditCasingProperties(int row, int col);
    // A text typed into a row's "Connection" cell (the cell holds it now;
    // `before` is what it held): the connection chosen with the cell's
    // button stays under its own name (case and blanks aside), an emptied
    // cell leaves the section without a connection and without the old
    // connection's grade and ratings, and any other name is refused with a
    // message naming the cell, since its ratings would stay those of the
    // connection chosen before. True when the edit is refused.
    bool RefuseTypedConnection(int row, const std::string& before);
    // Completes an edit: grade yield, diameters, depth order, the row's
    // pipe-body ratings, the blank last row and the Yield shading.
    void OnAfterEditCasingProperties(int row, int col);
    // Pastes the clipboard into the casing properties at the current cell:
    // every pasted row is taken as its cells would be typed (a burst or
    // collapse figure that is not the API rating of the pasted pipe stays as
    // typed), and what the grid could not take is named in a message, as is
    // a paste refused on a read-only cell.
    void PastePropertyRows();
    // A paste into the load data; a profile pasted is the engineer's.
    void PasteLoadData();
    // Pipe Burst, Collapse, Tension and Torsion of a row from its OD, ID and
    // yield, in the units of the column captions; nothing while one is 0.
    // A burst or collapse figure that is not the pipe's API rating (to the
    // digits it shows) was typed by the engineer for a derated or worn pipe:
    // it stays and its cell is marked, unless `inputsChanged` (the row's OD,
    // ID, grade or yield changed), when the API rating replaces it and a
    // message names the figure replaced.
    void ComputePipeRatings(int row, bool inputsChanged = false);
    // The pipe of a properties row as numbers (OD and ID in the diameter
    // unit, yield in psi, the grade's index) with the texts they were read
    // from; noted before an edit, so that the after-edit knows whether the
    // edit changed the pipe's value, not merely its text.
    struct PipeOfRow {
        double od = 0.0, id = 0.0, yieldPsi = 0.0;
        int grade = -1;
        std::string odText, idText, yieldText;
    };
    PipeOfRow PipeOf(int row) const;
    // The rating cell holds a figure the engineer typed (bold, dark blue).
    bool RatingIsTyped(int row, int col) const;
    // The grade a Pipe Grade or Conn Grade cell of the casing properties
    // names; -1 when its text is no index of the grade list.
    int CellGradeIndex(int row, int col) const;
    // The yield of a grade of the list in the pressure unit of the Yield
    // column's caption.
    std::string GradeYieldText(int grade) const;
    // The yield cell of a properties row shows the grade's yield in the
    // pressure unit, with the list's psi converted exactly behind the text
    // (110,000 psi shows 7584.2 bar and rates the pipe as 110,000 psi).
    void ShowGradeYield(int row, int grade);
    // The Yield cell is editable only for the last (user-defined) grade.
    void ShadeYieldCells();
    void OnAfterEditDesignFactors(int row, int col);
    // Before an edit of the load data is committed: true (the old text is
    // put back) for a value the calculation cannot take, after telling the
    // engineer why: a kick volume that is no number above zero.
    bool OnValidateEditLoadData(int row, int col);
    // "Kick Volume (bbl) must be above zero: ..." (the row's label as shown).
    std::string KickVolumeMessage() const;
    void OnAfterEditLoadData(int row, int col);
    // The load-case combo's choice: the rows it uses, the defaults of
    // empty cells and the external profile the case takes by default.
    void OnLoadCaseChange(int comboIndex);
    // Insert from library: runs the component catalogue for a casing
    // section (through `runWindow`, the catalogue window) and writes the
    // component chosen there into the current row of the casing properties,
    // its grade found by name; nothing changes when none was chosen.
    void OnInsertFromLibrary(const std::function<void(ComponentCatalog&)>& runWindow);
    // The "..." button on the current cell while it is a "Connection" cell.
    void OnCasingSelChange();
    // The connection-selector button of a row's "Connection" cell: what the
    // selector is given, and what an accepted selection writes into the row.
    void PrepareConnectionSelector(int row, CasingConnectionSelectorModel& selector) const;
    void TakeSelectedConnection(int row, const CasingConnectionSelectorModel& selector);

    // ---- load data and the load-case filter ----
    // The YES/NO rows show "YES" / "NO" except on the grid's current row,
    // which shows the list index "0" / "1"; the two profile rows show a name
    // (an index text on the current row).
    static bool IsYesNoLoadRow(int row);
    // The load-data rows a load case uses, in the order the filter lists them.
    static const std::vector<int>& LoadCaseRows(int loadCase);
    // Gives the edited row its drop-down list (YES/NO, the external profiles
    // or the load-case names) or none.
    void OnLoadDataBeforeEdit(int row, int col);
    // The lists of the load data's list rows, each row its own (the YES/NO
    // rows "YES", "NO"; the profile rows their names); no list for the column.
    void ShowLoadDataLists();
    // Turns words into indexes on the current row and back elsewhere.
    void OnLoadDataSelChange();
    // Writes the default into every empty cell of the defaults table.
    void FillLoadDataDefaults();
    void SetLoadDataDefault(double value, int row);
    // Refills the load-case list by type and operation, selects its first
    // case and filters the rows for it.
    void OnLoadTypeCloseUp();
    // The chosen case's default external profile in the profile cell, as the
    // window's own (not the engineer's) choice.
    void ShowDefaultExternalProfile();
    // After the chosen case changed: a profile the window wrote follows the
    // case (a collapse case takes the collapse default, a burst case the
    // burst default); one the engineer chose stays, and a case that cannot
    // be worked on it is refused at Calculate.
    void FollowLoadCaseWithExternalProfile();
    // The shown string's load data into its entry; a profile the window
    // wrote is kept as none, so that the string shows the default of the
    // case chosen when it is shown again.
    void StoreShownLoadData(size_t entry);
    // The shown sections written into string `entry`'s stored properties,
    // the numbers behind their texts kept and each row's typed ratings
    // stored after its last column.
    void StoreShownProperties(size_t entry);
    void OnLoadFilterChange() { OnLoadTypeCloseUp(); }
    // Shows only the rows of the load case chosen in the list (all rows
    // without the filter).
    void FilterLoadDataRows(int comboIndex);
    // The load-data value of the row as a number, times the factor.
    double LoadDataValue(double factor, int row) const;
    // 1 when the load-data value reads "YES" or its list index "0".
    int LoadDataFlag(int row) const;
    // 1 when both rows' values hold text.
    int BothCellsFilled(int row1, int row2) const;
    // The external profile number of the load-data row's text.
    int ExternalProfileType(int row) const;
    // The load case chosen in the load-case list (its index in m_loadCases);
    // -1 when none.
    int ChosenLoadCase() const;
    // The external profile an empty profile cell takes: "Fluid Gradients
    // w/Pore Pressure" for a collapse case, which needs pressure behind the
    // pipe; the list's first for any other.
    std::string DefaultExternalProfile(int loadCase) const;
    // Why the load case cannot be worked on the external profile the load
    // data name (a burst-only profile for a collapse case, a collapse-only
    // one for a burst case), in words naming both; empty when it can.
    std::string ExternalProfileRefusal(int loadCase) const;
    // The profiles of the load case; sets m_dEndForce and m_dTestPressure.
    LoadCaseProfiles ProfilesForLoadCase(int loadCase);
    // The external pressures of every depth record for the profile, read
    // for a load of the type given ("BURST", "COLLAPSE", else any).
    void BuildExternalProfile(int profile, const std::string& loadType = std::string());

    // The internal pressures of every depth record for the profile.
    void BuildInternalProfile(int profile);

    // ---- the design calculation ----
    // Checks the current casing string against the named load case and
    // writes the casing-loads results file (the old one removed first). False
    // without a load case, a current casing-program row or a pipe section,
    // or when the file cannot be written. A shoe outside the survey listing
    // is told and the well taken as vertical.
    bool OnCalculate(const std::string& loadCaseName);
    // The calculation itself: true when the results file was written.
    bool CalculateAndWrite(const std::string& loadCaseName);
    // The unit factors of the project's units (base unit per shown unit).
    void SetUnitFactors();
    // One string record per section row, in base units; false without any.
    bool BuildStringRecords();
    // The project's temperature inputs.
    CasingTemperatureInputs TemperatureInputs() const;
    // The profiles, buoyancy, string tension and design check of the depth
    // records, their missing pore and fracture values first marked.
    void ComputeLoads(int loadCase, const LoadCaseProfiles& profiles, const CasingTemperatureInputs& temperature);
    // False when a load of a depth record is no number (a value it needs
    // was missing).
    bool LoadsAreNumbers() const;
    // "Pore pressure missing at 2,900 m: ..." (or the fracture pressure).
    std::string MissingPressureMessage(bool pore) const;
    // Diameter (in) around the string at an MD (ft): the hole of this string
    // below the shoe before, the bore of the string before above it.
    CasingBoreAtMd BoreAtMd() const;
    // The 27 columns of the depth records, the calculated and the required
    // triaxial design factor, and a Note of the buckled depths (when
    // buckling is included) and of those that fail the triaxial factor
    // ("TRIAXIAL FAIL"): TAB after every field, CRLF.
    bool WriteResultsFile() const;
    // The results file of the last Calculate as three charts (pressures,
    // forces, design factors, each on its own axis in the project's units),
    // handed to `show` (the results window); then the file is deleted: a
    // second View Chart finds no data until the next Calculate. Without a
    // file, or with one that holds no data row: "No results: press Calculate
    // first"; a file that cannot be read: "Error: No data generated or results
    // file open in another program".
    void OnViewChart(const std::function<void(const CasingResultsCharts&)>& show);
    // The status line a Calculate ends with: the load case and the first
    // depth point that fails its design factor (pipe, connection or
    // triaxial), or that all pass; a connection without a rating is named
    // "not rated", a section without a yield strength "not checked" (and the
    // line then never says that all pass). A Calculate that wrote no results
    // says so.
    std::string m_strCalculationStatus;
    std::string CalculationStatusText(const std::string& loadCaseName) const;
    // "section N: no yield: not checked" for each section of the string
    // without a yield strength (its triaxial and compression checks not made).
    std::vector<std::string> UncheckedSectionNotes() const;
    // "View Report" shows the results file of the last Calculate in the
    // results table; it can while that file is there (View Chart deletes it).
    bool CanViewReport() const;
    void OnViewReport();

    // ---- saving and closing ----
    // Writes the option flags, the axes, the four grid texts and the three
    // per-string lists into the project's record; the shown per-string grids
    // go into the current string's entries first. The project counts as
    // changed.
    void SaveToMainWindow();
    void OnSave();
    // True when the window may close: at once while nothing is unsaved,
    // otherwise by the answer to "Do you wish to save changes?" (Yes saves,
    // No drops the edits, Cancel stays).
    bool OnClose();

    // ---- the grids, in the units of the project ----
    GridModel m_gridCasingProgram{2, 16};
    GridModel m_gridKickTolerance{2, 7};
    GridModel m_gridCasingProperties{2, 16};
    GridModel m_gridDesignFactors{m_nDesignFactorRows, 3};
    GridModel m_gridLithologies{2, 4};
    GridModel m_gridLoadData{m_nLoadDataRows, 2};

    // ---- flags (1 = on) ----
    int m_nDepthAxis = 1;    // 1 MD, 0 TVD
    int m_nPressureAxis = 1; // 1 pressure, 0 EMW
    int m_bSaved = 0;        // 1 while nothing is unsaved
    int m_bInterpTVD = 1;
    int m_bInterpFracPore = 1;
    int m_bCalcAnnCap = 1;
    int m_bShowLithologies = 0;
    int m_bShowCasings = 0;
    int m_bFilterLoads = 0;
    int m_nShownString = 0;          // the casing-program row whose grids are shown
    int m_bRowListsShifted = 0;      // 1 after rows were inserted above the shown string
    int m_bEditingPropertyRows = 0;  // 1 while rows of the properties grid are inserted or deleted
    std::array<int, 5> m_menuTargets{}; // by MenuTarget: 1 for the grid the commands act on
    int m_bRealGas = 1;
    std::string m_strTotalCost = "0.0";
    // Where the open hole's pore pressure below a shoe stands above the next
    // row's mud plus the kick intensity, so that the shoe's KT volume is
    // worked with that larger intensity: each such shoe, the depth and the
    // intensity. Empty otherwise.
    std::string m_strKickNote;

    // ---- combos and tables ----
    std::vector<std::string> m_loadTypes;  // "BURST" ... "ALL"
    std::vector<std::string> m_operations; // "DRILLING" ... "ALL"
    int m_nLoadTypeIndex = 0;
    int m_nOperationIndex = 0;
    int m_nLoadCaseIndex = 0;
    // 1 when the external profile of the shown string is the engineer's:
    // typed, chosen from its list or pasted in the window, or read with the
    // string's load data (a project stores a profile the window wrote as
    // none); 0 when the window wrote its case's default there.
    int m_bExternalProfileChosen = 0;
    std::vector<CasingLoadCase> m_loadCases;      // the 35 cases in table order
    std::vector<std::string> m_loadCaseNames;     // their names
    std::vector<std::string> m_loadCaseList;      // the load-case combo: the cases the type and operation pass
    std::vector<std::string> m_externalProfiles;  // the 10 external pressure profiles
    std::vector<std::string> m_loadDataLabels;    // column 0 of load-data rows 1..45
    std::vector<std::vector<std::string>> m_grades; // name, yield, tensile
    int m_nLastGradeIndex = 23;

    // ---- what the window read when it opened ----
    GridStringTable m_poreTable;
    GridStringTable m_fracTable;
    GridStringTable m_kickTable;
    int m_nPoreRows = -1;
    int m_nFracRows = -1;

    // ---- per casing string (entry r for row r of the casing program) ----
    std::vector<std::string> m_rowProperties;
    std::vector<std::string> m_rowLoadData;
    std::vector<std::string> m_rowDesignFactors;

    // Mud weight, pressure, depth, force, weight per length, diameter, volume:
    // set by the design calculation.
    std::array<double, 7> m_unitFactors{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static constexpr size_t m_nFactorMudWeight = 0;
    static constexpr size_t m_nFactorPressure = 1;
    static constexpr size_t m_nFactorDepth = 2;
    static constexpr size_t m_nFactorForce = 3; // lbf per force caption
    static constexpr size_t m_nFactorWeightPerLength = 4;
    static constexpr size_t m_nFactorDiameter = 5;
    static constexpr size_t m_nFactorVolume = 6;

    // ---- the design calculation of the current string, base units ----
    std::vector<CasingStringRecord> m_stringRecords; // top section first
    std::vector<CasingDepthRecord> m_depthRecords;   // by increasing MD
    LoadProfileWork m_profileWork;
    double m_dEndForce = 0.0;     // lbf at the bottom of the string
    double m_dTestPressure = 0.0; // psi at surface, green-cement test
    int m_bVerticalWell = 0;      // 1 when the shoe lies outside the survey listing
    std::string m_strResultsLoadType; // the type of the load case of the results file
    // What a pore or fracture EMW the tables do not give stands as while the
    // loads are computed: no number, so that no load takes a placeholder.
    double m_dMissingPoreEmw = m_dNullValue;
    double m_dMissingFracEmw = m_dNullValue;
    // What the last calculation says of the whole string (the kick's
    // annulus or depth, sections it could not check), written in the
    // results file's note column of its first row.
    std::vector<std::string> m_resultsNotes;
    void AddResultsNote(const std::string& note);
    // 1 when the results are of service loads (their file shows the
    // temperatures, pressures and force of the service change).
    int m_bServiceResults = 0;

private:
    // A rating cell's number stands apart from the API figure `api` (in the
    // column's unit) beyond the digits it shows: the engineer typed it.
    bool CellHoldsTypedRating(int row, int col, double api) const;
    // The after-edit of one properties cell up to the ratings (grade yield,
    // diameters, depth order), and what follows them (blank last row,
    // numbering, Yield shading, the window changed).
    void CompletePropertiesCell(int row, int col);
    void FinishPropertiesEdit(int row, int col);
    // After rows of the casing properties were inserted or deleted.
    void RelookPropertyRows();
    // Rating cells emptied by Backspace hold no typed figure any more.
    void ForgetClearedTypedRatings();
    void MarkTypedRating(int row, int col, bool typed);
    // The pipe noted before an edit, so that the after-edit knows whether
    // the edit changed the pipe's value, not merely its text.
    bool PipeChangedByEdit(int row, int col) const;
    std::optional<std::pair<int, PipeOfRow>> m_pipeBeforeEdit;
    // The API burst and collapse ratings of a row's pipe in the pressure
    // unit; NaN while its OD, ID or yield is unknown.
    std::pair<double, double> ApiPipeRatings(int row) const;
    // A burst or collapse figure typed (or pasted) into a rating cell: the
    // engineer's unless it is the API rating to the digits it shows, or empty.
    void TakeTypedRating(int row, int col);
    // A section stored before the typed state was kept with it: the state is
    // read once from its figures, as they were then told apart.
    void InferLegacyTypedRatings(int row);
    // A pore or fracture value the tables do not give becomes the missing
    // EMW above (pressure likewise).
    void MarkMissing(PoreFracturePressures& at) const;
    void WriteHeadings();
    void WriteDesignFactorLabels();
    // The window's default design factors in both columns.
    void WriteDefaultDesignFactors();
    void WriteLoadDataLabels();
    void RestoreKickTolerance();
    // The project's sea-water density in the kick-tolerance grid, grey.
    void ShowSeaWaterDensity();
    // The project's water depth in the kick-tolerance grid, grey.
    void ShowWaterDepth();
    // The project's one water depth (the pressure-gradients window's), in
    // the length unit: the number behind its text where a unit change kept
    // one.
    double ProjectWaterDepth() const;
    // The grids of string `row` (the casing-program grid's current row when -1).
    void ShowCurrentString(int stringRow = -1);
    void InsertRow(bool after);
    // The survey listing the pressure-gradient record chooses, each depth
    // converted from another unit at its exact value; read once.
    const SurveyTable& SurveyListing() const;
    // TVD in ft at an MD in ft; the MD itself where the listing does not reach.
    double TvdOrMd(double md) const;
    // The casing-program steps of one row, cell by cell.
    void CheckCasingProgramCell(int r, int c);
    // Kick tolerance of the shoe of row r - 1 while drilling row r; a kick
    // the open hole's pore pressure raised adds its note to m_kickNotes.
    void KickToleranceOfShoe(int r, const PressurePrognosis& prognosis);
    std::vector<std::string> m_kickNotes;

    ProjectDocument& m_doc;
    // The exact numbers behind the window's stored texts (the project's, as
    // the window opened them, with the window's own changes; given back on
    // save): each string's properties and load data while another string is
    // shown, the tables it reads without a grid and the record's fields.
    KeptNumbers m_kept;
    mutable SurveyTable m_workingListing;
    mutable bool m_workingListingRead = false;
};

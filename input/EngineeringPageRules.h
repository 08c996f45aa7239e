#pragma once
// The rules of the engineering parameters page, on the document: the number
// tests of its edit fields and what follows from them (block weights, the
// rotating and sliding WOB, the bit-torque estimate), its check boxes and the
// edits they enable, the automatic and manual sensitivity lists (flow rates,
// tripping speeds, friction factors) with their grid keys, and the two
// calculation-depth buttons. The page's window calls these on every user
// action and then shows the document again.

#include <string>

class GridModel;
class ProjectDocument;
struct EngineeringPageData;

// Unless the bit torque is typed by hand, estimates it from the rotating WOB
// and the smallest hole ID: 0.25 x ID (ft) x WOB (lbs) / 1000 kft-lbs, in the
// torque unit, "%.2f".
void EstimateBitTorque(ProjectDocument& doc);

// The line over the driller's tables that says at which flow rate their hook
// loads and torques were worked out: with the pumps on the string hangs
// lighter by the annular pressure loss on its outer area, which a reader of
// the tables would otherwise take for a unit. Empty while the tables hold no
// run.
std::string DrillersTablesFlowNote(const ProjectDocument& doc);

// The project's sea-water density, in the mud-weight unit, as typed on this
// page: the one every window reads (the well-control panel's riser margin,
// the casing program's sea-water loads, the riserless hydraulics).
const std::string& ProjectSeaWaterDensity(const ProjectDocument& doc);

// The page's edit fields.
enum class EngineeringField {
    SurgeSwabDepth,
    HydRop,
    HydRpm,
    EcdAdjust,
    SeaWaterDensity,
    SurfacePressLoss,
    HydCalcDepth,
    TndCalcDepth,
    TndRpm,
    PipeSpeed,
    WobRotating,
    WobSlide,
    Overpull,
    BlockWeight,
    PickUpWeight,
    SlackOffWeight,
    BitTorque,
    SideForceLength,
    CasingWearFactor,
    TndRop,
    StandoffValue,
};

// The page's check boxes.
enum class EngineeringCheck {
    UserSurgeSwabDepth,
    ManualFlowIncrement,
    ManualTripIncrement,
    ManualFfIncrement,
    UseWobSlide,
    MeasuredPickUp,
    MeasuredSlackOff,
    ManualBitTorque,
    UserSideForceLength,
    OptimiseStandoff,
};

// The page's choice boxes.
enum class EngineeringChoice { HydraulicsModel, SurgeSwabPipe, SurgeSwabRef, SurveySelection };

// The three sensitivity lists.
enum class SensitivityGrid { FlowRate, TripSpeed, FrictionFactor };

class EngineeringPageRules {
public:
    explicit EngineeringPageRules(ProjectDocument& doc);

    // ---- edit fields ----
    // A field's text changed: it is tested; a number is kept with its decimal
    // comma written as a point, a text that fails leaves the field's text as
    // it was; then its follow-up runs. Returns the text the field holds
    // afterwards.
    std::string OnFieldChange(EngineeringField field, const std::string& text);
    const std::string& FieldText(EngineeringField field) const;
    // Whether the field can be typed in, by the check box that governs it.
    bool IsFieldEnabled(EngineeringField field) const;
    // The surge-and-swab reference box is used unless a depth is typed.
    bool IsSurgeSwabRefEnabled() const;

    // ---- check boxes and choice boxes ----
    void OnCheck(EngineeringCheck check, bool set);
    bool IsChecked(EngineeringCheck check) const;
    void OnChoice(EngineeringChoice choice, int index);
    int Choice(EngineeringChoice choice) const;

    // ---- sensitivity lists ----
    GridModel& Grid(SensitivityGrid which) const;
    // True when the edit must be cancelled (a grey, stepped cell).
    bool OnGridBeforeEdit(SensitivityGrid which, int row, int col) const;
    // The after-edit rule of a list for the cell (row, col): the cell as
    // "%.2f" or emptied; in automatic mode rows 1, 2, 4 and 5 stepped from row
    // 3 (0.5, 0.75, 1.25 and 1.5 times); in manual mode a blank entry row kept
    // at the end (at most 20 rows) and an emptied row removed.
    void ApplySensitivityIncrements(SensitivityGrid which, int row, int col);
    // Backspace (8), Ctrl+C (3) and Ctrl+V (22) while no cell is edited.
    void OnGridKeyPress(SensitivityGrid which, int key);

    // ---- hydraulics results and driller's tables (filled by the calculations) ----
    // Ctrl+C copies their selection.
    void OnResultsGridKeyPress(GridModel& grid, int key);

    // ---- depth buttons ----
    // The deepest MD of the well geometry into both calculation depths.
    void OnLastGeoDepth();
    // The deepest MD of the actual surveys, the well plan or the larger of
    // the two (by the survey selection) into both calculation depths.
    void OnLastSvyDepth();

private:
    std::string& FieldMember(EngineeringField field);
    int& CheckMember(EngineeringCheck check) const;
    int& ManualFlag(SensitivityGrid which) const;
    int& RowCount(SensitivityGrid which) const;
    void SwitchToManual(SensitivityGrid which);
    void SwitchToAutomatic(SensitivityGrid which);
    void StepAutomaticColumn(GridModel& grid, int col);
    void TidyAfterPaste(SensitivityGrid which);
    void SetBothCalcDepths(double depth);
    void MarkChanged();

    ProjectDocument& m_doc;
    EngineeringPageData& m_page;
};

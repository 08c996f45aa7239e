#pragma once
// The rules of the cementing page, on the document: the number tests of its
// edit fields and what follows from them (the stroke rate, the volume tables
// of the string, the hole sections and the circulation, the shoe-track
// capacity), the after-edit rules and keys of the cement-volume,
// pumping-schedule and inner-string grids, the Create button that turns the
// cement volumes into a pumping schedule, and the Calculate button that
// gathers the cement job and checks it. The page's window calls these on
// every user action and then shows the document again.
//
// The page keeps its values in the user's units: volumes in the volume unit,
// the pump output in the volume unit per stroke, rates in the flow unit or the
// volume unit per minute, diameters in the diameter unit.

#include "engines/hydraulics/CementJob.h"
#include "engines/surveys/SurveyStation.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class GridModel;
class KeptNumbers;
class ProjectDocument;
struct CementingPageData;
struct PressureGradientData;
struct SurveysPageData;

// The cementing results window, installed by the program (this folder does
// not know the window); without one a calculated job is not shown. It gets
// the pumping steps, the survey stations the job ran on and the fracture
// points.
using CementingResultsViewer =
    std::function<void(ProjectDocument& doc, const std::vector<CementJobStep>& steps,
                       const std::vector<SurveyStation>& stations, const std::vector<GradientPoint>& fracPoints)>;
// Installs `viewer` (empty: none); returns the previous one.
CementingResultsViewer SetCementingResultsViewer(CementingResultsViewer viewer);

// The items of the page's Displacement Type and Hydraulics Model boxes, in
// the order of their indexes.
inline constexpr std::array<const char*, 2> kCementDisplacementTypes{"Open Ended", "Close Ended"};
inline constexpr std::array<const char*, 4> kCementHydraulicsModels{"Bingham", "Power Law", "Herschel Buckley",
                                                                    "Robertson Stiff"};

enum class CementingField { StringDepth, FlowRate, PumpOutput, ShoeToFloat };
enum class CementingGrid { CementVolumes, PumpSchedule, InnerString };

class CementingPageRules {
public:
    explicit CementingPageRules(ProjectDocument& doc);

    GridModel& Grid(CementingGrid which) const;

    // ---- edit fields ----
    // A field's text changed: it is tested and replaced when it fails (the
    // string depth by "0.0" and cut to the deepest well-geometry MD, the flow
    // rate and pump output emptied, the shoe-to-float distance back to
    // `previousText`), and its follow-up runs. Returns the field's text.
    std::string OnFieldChange(CementingField field, const std::string& text, const std::string& previousText = {});
    const std::string& FieldText(CementingField field) const;

    // ---- boxes and checks ----
    void OnDisplacementType(int index); // 0 "Open Ended", 1 "Close Ended"
    void OnHydraulicsModel(int index);  // 0 Bingham .. 3 Robertson Stiff
    void OnIncludeSpacer(bool set);
    void OnInnerStringCheck(bool set);
    // The inner-string grid's input columns editable exactly while the job
    // uses an inner string.
    void OnCementingWithInnerString();
    // The schedule's rheometer columns (7 to 12) stay hidden whatever the check.
    void OnUseRheometerReadings();
    // The shoe-track capacity from the shoe-to-float distance and the bottom
    // component's ID.
    void UpdateShoeTrackCapacity();
    double ShoeTrackCapacity() const; // volume unit, unrounded

    // ---- computed values ----
    // The string, section and circulation tables from the first page's string
    // and well, into the page data.
    void UpdateVolumeTables();
    // Strokes per minute: the flow rate over the pump output, "%.2f".
    void UpdateStrokeRate();
    // Strokes and minutes of every schedule row from its volume, the pump
    // output and its pump rate.
    void UpdateScheduleStrokesAndTimes();
    // Bbl (or m^3) per minute of one unit of the schedule's pump-rate column.
    double PumpRateToVolumeFactor() const;
    // Capacity per length and total capacity of every inner-string row.
    void UpdateInnerStringCapacities();
    void FormatCementVolumesGrid();

    // ---- grids ----
    // True when the edit must be cancelled (a grey cell).
    bool OnGridBeforeEdit(CementingGrid which, int row, int col) const;
    void OnAfterEditCementVolumes(int row, int col);
    void OnAfterEditPumpingSchedule(int row, int col);
    void OnAfterEditInnerString(int row, int col);
    // Keys while no cell is edited: Backspace (8) and the Delete key (46)
    // empty the selection or delete whole selected rows, the space bar (32)
    // and the Insert key (45) insert a row before the current one, Ctrl+C (3)
    // copies and Ctrl+V (22) pastes. A typed "." or "-" never arrives here.
    void OnGridKeyPress(CementingGrid which, int key);

    // ---- buttons ----
    // Create: the cement volumes (with a spacer ahead unless a stage is one)
    // and the displacement become the pumping schedule, after the question
    // when the schedule holds data.
    void OnCreatePumpingSchedule();
    // The volume that puts the top plug on the float collar, in the volume
    // unit, unrounded: down the inner string to the float, or the string's
    // capacity (the page's string table) less its shoe track; never below 0.
    // What Create writes as the displacement.
    double DisplacementToFloat();
    // Why Create cannot put the top plug on the float collar: no string (or
    // inner string), an inner-string row typed in part (named with what it
    // lacks), no string depth, a string that holds nothing, or a
    // shoe track that takes all it holds; in words, ending "The pumping
    // schedule was not created.". Empty when the displacement is there.
    std::string CreateScheduleRefusal();
    // What the schedule's displacement (its last row with a volume) says
    // about the string as it stands now: that it stops short of the float
    // collar or runs past it, with its volume, the difference and the
    // displacement the string needs now (and, where this session saw Create
    // write it for a string that has changed since, that too). Empty when it
    // matches.
    std::vector<std::string> PumpScheduleWarnings();
    // The same, as one line for the page; empty when all is well.
    std::string PumpScheduleNote();
    // Calculate: the cement job gathered, checked and pumped stroke by
    // stroke; every failed check in one "Cementing" message. The MPD back
    // pressure goes to the job in psi, and the survey is carried down to the
    // bottom of the job (ExtendCementSurveyStations). A job with steps opens
    // the installed results window. Returns the job.
    CementJobResult OnCalculate();

private:
    // What the schedule's displacement says about the string as it stands
    // now; `pumped` and `needed` (the displacement the string needs, 0 when
    // there is nothing to judge by) as the schedule shows them, to two
    // decimals of the volume unit.
    struct PumpScheduleCheck {
        bool madeForAnotherString = false;
        bool shortDisplaced = false;
        bool overDisplaced = false;
        double pumped = 0.0;
        double needed = 0.0;
        std::string displacementName;
    };
    PumpScheduleCheck CheckPumpSchedule();
    // The last inner-string row that holds a section (its OD, ID and
    // length), the one that reaches the float collar; 0 when none.
    int InnerStringDeepestSection() const;
    // The lengths of the inner-string sections above row `row`, as typed.
    double InnerStringLengthAbove(int row) const;
    // With the inner string in use and a row of it typed in part: the row
    // named with what it lacks, as an error text; else empty.
    std::string InnerStringHalfTypedReason() const;
    void RecomputeCementVolumes();
    void MarkChanged();
    // A field's number and its text as the calculations read it: the exact
    // value kept behind a converted text, else the text.
    double Number(const std::string& field) const;
    std::string WorkingText(const std::string& field) const;

    ProjectDocument& m_doc;
    CementingPageData& m_page;
};

// The survey stations of the cement job: the actual surveys, or the well plan
// when there are no actual surveys or the plan reaches deeper. Slots 0 to 2
// MD, inclination and azimuth, 4 to 6 TVD, north and east, as typed or as
// the exact values `kept` holds behind converted texts.
std::vector<SurveyStation> BuildCementSurveyStations(const SurveysPageData& surveys, const KeptNumbers& kept);

// The stations with one more at deepestMd, straight on from the last one
// (its inclination and azimuth), when they end above it; none stay none.
// Depths in the stations' own unit.
std::vector<SurveyStation> ExtendCementSurveyStations(std::vector<SurveyStation> stations, double deepestMd);

// The project's fracture prognosis along the hole down to `deepestMd`, as
// points (MD, TVD, the pressure of the EMW at that TVD, EMW): through every
// row of the table and along the path's bends (document/ProjectPrognosis.h).
std::vector<GradientPoint> ReadCementFracturePoints(const ProjectDocument& doc, double deepestMd);

// The cementing page after a project was read or reset: its grids' rules run
// over the whole page, the inner-string shading, the hidden rheometer columns
// and the shoe-track capacity. Marks nothing changed.
void RefreshCementingPage(ProjectDocument& doc);

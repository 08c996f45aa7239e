#pragma once
// What the cementing results window holds and does, without the window: the
// calculated job (pumping steps, survey stations, fracture points), the step
// the charts show, the animation (playing or stopped, the timer's interval
// and its speed keys), the fluid colours, the chart options and the builders
// of the three charts. The window shows a state and forwards the user's
// actions to it; tests and reports use it without a window.
//
// The charts show one pumping step, 0 to n - 1 for n steps. Playing moves on
// one step per timer tick and stops after the last.

#include "cementing/FluidColour.h"
#include "cementing/FluidProfilePoint.h"
#include "charts/ChartBuilding.h"
#include "engines/hydraulics/CementJob.h"
#include "engines/hydraulics/FractureMargin.h"
#include "engines/surveys/SurveyStation.h"
#include "platform/chart/ChartSettings.h"

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

// The size a chart picture is written at for the reports: the window's
// proportions within 1500 x 1500 pixels (a wider window 1500 wide, then a
// taller one 1500 high).
struct ChartPictureSize {
    int width = 0;
    int height = 0;
};
ChartPictureSize ReportChartPictureSize(int width, int height);
// Writes a chart picture through `write` (width, height -> written) at the
// report size of a window of `width` x `height`; after a failed write it
// tries again 0.9 times as large while both sides are above 100. The size
// last tried is handed back in `tried` when given.
bool WriteChartPictureSized(int width, int height, const std::function<bool(int, int)>& write,
                            ChartPictureSize* tried = nullptr);

inline constexpr unsigned kCementingDefaultInterval = 100; // ms
inline constexpr unsigned kCementingFastestInterval = 4;
inline constexpr unsigned kCementingSlowestInterval = 2000;

// The timer's interval after the faster key: above 100 ms 50 less, from 20 to
// 99 ms 10 less, below 20 ms or at exactly 100 ms 2 less; never below 4 ms.
// From 100 ms: 98, 88, 78, ..., 18, 16, ..., 6, 4.
unsigned FasterTimerInterval(unsigned interval);
// After the slower key: up to 100 ms 10 more, above 50 more; never above
// 2000 ms. From 100 ms: 110, 160, 210, ...
unsigned SlowerTimerInterval(unsigned interval);

class CementingResultsState {
public:
    // The fluid colours come from the cementing page's pumping schedule;
    // `randomChannel` colours the fluids the schedule's words do not.
    CementingResultsState(ProjectDocument& doc, std::vector<CementJobStep> steps,
                          std::vector<SurveyStation> stations, std::vector<GradientPoint> fracPoints,
                          const ChartChannelGenerator& randomChannel = ClockSeededChartChannel);

    ProjectDocument& Document() const { return m_doc; }
    int StepCount() const { return static_cast<int>(m_steps.size()); }

    // ---- animation ----
    // Play while stopped: from step 0 again when at the last step, else from
    // the step shown; while playing: stop.
    void OnPlay();
    // One timer tick while playing: the next step; past the last step the
    // last stays shown and playing stops.
    void OnTimer();
    // The slider let go at `position`.
    void OnSliderReleased(int position);
    // The speed keys: true when the key was taken (only while playing), the
    // timer then restarting with m_nTimerInterval.
    bool OnFasterKey();
    bool OnSlowerKey();

    // ---- chart options ----
    // X Axis - Strokes: the schedule chart against strokes or elapsed time,
    // a choice of the project (marked changed).
    void OnXAxisStrokes();
    bool XAxisStrokes() const;
    // Show Schematic Fluid Labels.
    void OnShowFluidLabels();

    // ---- charts at the step shown ----
    ChartSettings BuildSchematicChart() const;
    std::vector<FluidProfilePoint> BuildAnnulusFluidIntervals() const;
    std::vector<FluidProfilePoint> BuildPipeFluidIntervals() const;
    // The schedule and ECD charts also fill m_scheduleTable and m_ecdTable.
    ChartSettings BuildScheduleChart();
    ChartSettings BuildEcdChart();
    // The ECD profile down the annulus at the step shown, in display units:
    // point 0 the surface, point k the bottom of the k-th slug carrying the
    // fluid below it. Empty outside the steps or without annulus slugs.
    std::vector<FluidProfilePoint> BuildAnnulusProfile() const;
    // The same at pumping step `step`.
    std::vector<FluidProfilePoint> BuildAnnulusProfileAt(int step) const;

    // ---- the fracture gradient ----
    // The top of the open hole (display unit): the deepest casing, liner or
    // riser shoe of the well geometry; the formation sees the annulus only
    // below it.
    double OpenHoleTop() const;
    // A profile's ECD line against the fracture line, in open hole only, as
    // the chart draws them (engines/hydraulics/FractureMargin.h).
    FractureComparison CompareWithFracture(const std::vector<FluidProfilePoint>& profile) const;
    // Every open-hole interval where the ECD passes the fracture gradient at
    // some step of the job (the steps' intervals joined where they overlap),
    // each with the strokes and minutes when it was first passed; and in
    // `coverage` what the steps together compared (whether any open hole was
    // compared, where the fracture table starts and ends).
    struct FractureFinding {
        FractureExcess m_interval;
        double m_dStrokes = 0.0;
        double m_dMinutes = 0.0;
    };
    std::vector<FractureFinding> FindFractureExcesses(FractureComparison& coverage) const;
    // What the results say of it, one line each: where and when the ECD
    // passes the fracture gradient in open hole; what was not compared (no
    // open hole below the deepest shoe, the fracture table starting below the
    // open hole's top or ending above its bottom); that it stays below it
    // only when the whole open hole was compared. Nothing without fracture
    // points. The window, the PDF report and the workbook show this text.
    std::string FractureCrossingText() const;
    // Annular Contact Time Chart: the minutes each fluid touched the annulus
    // wall every 100 ft, spikes smoothed, written to the contact-time results
    // file (depth in the length unit, then a column per fluid) and shown in
    // the results chart window from chart record 0. False, with nothing
    // shown, for a job that never filled the annulus or a file that could
    // not be written (told).
    bool OnAnnularContactTimeChart();
    // The well-geometry rows with a type and an MD: type (a number becomes
    // its name), MD, TVD, ID and OD as typed.
    std::vector<std::vector<std::string>> ReadWellGeometryRows() const;

    int m_nStep = 0;
    double m_dNullValue = kChartMissingValue;
    std::vector<SurveyStation> m_stations;
    std::vector<CementJobStep> m_steps;
    std::vector<GradientPoint> m_fracPoints;
    std::vector<std::vector<std::string>> m_scheduleTable; // the schedule chart's data as texts
    std::vector<std::vector<std::string>> m_ecdTable;      // the ECD chart's data as texts
    int m_bPlaying = 0;
    int m_bReportPicture = 0; // 1 while a report takes the chart: no shading of the pumped part
    int m_bShowFluidLabels = 1;
    ChartColour m_formationColour;
    ChartColour m_mudColour;
    unsigned m_nTimerInterval = kCementingDefaultInterval;
    std::vector<FluidColour> m_fluidColours;

private:
    ProjectDocument& m_doc;
};

#pragma once
// The four charts of the jar placement window, built as chart settings from
// the analysis: the pump open force against the flow rate, the weight on bit
// that puts the neutral point at the jar against bit depth with its
// safety-factor bands, and the impact and impulse at the jar against the
// firing load for jarring up and jarring down. Each starts from the fixed
// chart look; missing points (-999.25) are not drawn. Values are in the
// project's display units, as the analysis keeps them.

#include "platform/chart/ChartSettings.h"

class JarPlacementModel;

// Colours of the charts (red in the low byte, alpha on top).
inline constexpr ChartColour kJarCurveColour = 0xE60000FFu;     // red
inline constexpr ChartColour kJarImpulseColour = 0xE6FF0000u;   // blue
inline constexpr ChartColour kJarImpactTitleColour = 0xFF0000FFu;
inline constexpr ChartColour kJarImpulseTitleColour = 0xFFFF0000u;
inline constexpr ChartColour kJarMarkerColour = 0xFF00FF00u;    // green
inline constexpr ChartColour kJarNeutralBandColour = 0xB40000FFu;
inline constexpr ChartColour kJarCautionBandColour = 0xB400A5FFu;
inline constexpr ChartColour kJarSafeBandColour = 0x5000FF00u;
inline constexpr ChartColour kJarBuckledEdgeColour = 0x640000FFu;
inline constexpr ChartColour kJarBuckledFillColour = 0xB40000FFu;

inline constexpr int kJarPumpOpenForcePoints = 20;
// Partners of FillBetweenSeries that are no series: the left edge x = 0 and
// the line x = 500.
inline constexpr int kJarFillToLeftEdge = -1;
inline constexpr int kJarFillToRightEdge = -2;
inline constexpr double kJarFillRightEdgeX = 500.0;

// The pump open force at 20 flow rates from 0 to the largest flow rate of
// the engineering page (1000 gpm, 4400 lpm, 1 m3/min or 7500 SCFM when the
// drilling data shows no flow), with a marker line at the drilling flow rate
// when the sweep passes it. No curve without a mandrel area.
ChartSettings BuildPumpOpenForceChart(const JarPlacementModel& model);

// The WOB that puts the neutral point at the jar with the bit every 100 ft
// (30 m) down to the hole depth, and the curves SF1 and SF2 percent below
// and above it, with filled bands between them. No data without a jar of
// positive total length or for a hole shallower than one step.
ChartSettings BuildNeutralPointChart(const JarPlacementModel& model);

// A filled polygon between the points of series `a` and those of series `b`
// (or the lines x = 0 and x = 500 for the two edge codes), point by point,
// as chart annotations from `counter` on.
void FillBetweenSeries(ChartSettings& chart, int a, int b, ChartColour colour, int& counter);

// Impact (axis 0) and impulse (axis 1) at the jar against the firing value of
// the jarring-up sweep, with a marker at the project's overpull when the
// sweep passes it.
ChartSettings BuildJarringUpChart(const JarPlacementModel& model);
// The same for the jarring-down sweep, with the buckled range shaded.
ChartSettings BuildJarringDownChart(const JarPlacementModel& model);

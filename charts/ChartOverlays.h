#pragma once
// The chart window's overlay rules on the chart record: the Add Series
// choices (drilling data, pump liners, pressure gradients, pipe limits) and
// the overlay series they become, showing and hiding series, resetting a
// chart's look, and the BHA and hole-section overlays drawn over the chart
// (component depth lines or the string and geometry table, casing lines).
//
// Overlay series take column pairs to the right of the results columns (X
// left, depth right) and the series records after the results series; they
// are always the last series of a chart.

#include "charts/ResultsChartBuilder.h"

#include <array>
#include <string>
#include <vector>

class ProjectDocument;

// ---- Add Series ---------------------------------------------------------------

struct OverlayChoice {
    int id = 0;
    std::string text;
};
// One group of the dialog: "Drilling Data", "Pump Liners", "Pressure
// Gradients", "Pipe Data"; what is offered and what the chart shows.
struct OverlayChoiceGroup {
    std::string name;
    std::vector<OverlayChoice> available;
    std::vector<OverlayChoice> displayed;
};
using OverlayChoiceGroups = std::array<OverlayChoiceGroup, 4>;

// The choices for the record's overlay ids: drilling-data columns 2 to the
// last with their headings, pump liners 1 to 19 with a size (size + " inch
// liners"; the id scheme has room for no more), gradient headings 2 to 5,
// and for every pipe 1 to 49 with an OD its yield limit and make-up torque.
OverlayChoiceGroups OverlayChoicesOf(const ChartFormat& record, const ChartOverlaySources& sources);

// The ids of the displayed choices, group by group, at most 26; all others emptied.
void WriteOverlayIds(ChartFormat& record, const OverlayChoiceGroups& groups);

// The number of overlay ids the record holds.
int OverlayIdCount(const ChartFormat& record);

// Removes the last `count` series (the overlays): their two data columns are
// emptied in every row (headings included), their records cleared (second
// style code `styleCode2`), and the series count lowered.
void RemoveLastSeries(ChartFormat& record, int count, int styleCode2 = 0);

// Adds the overlay series of the record's ids after its first `baseSeries`
// series, from the first column whose heading is empty. A limit line runs to
// 0.95 x the drawn Y minimum `drawnYMin`. A series record without colour gets
// random channels and line style 9. An overlay without points, or with no
// pair of columns left within the 50, adds nothing and its id is dropped.
// Sets the series count to `baseSeries` plus the overlays added.
void AddOverlaySeries(ChartFormat& record, int baseSeries, const ChartOverlaySources& sources, double drawnYMin,
                      const ChartChannelGenerator& randomChannel);

// ---- Show / Hide Series and Reset Chart ----------------------------------------

// Series i is visible when cell i reads "1" or "-1" (a ticked check box).
void ApplySeriesVisibility(ChartFormat& record, const std::vector<std::string>& visibleCells);

// The look back to the defaults: general settings, axis steps 10 and 100 and
// axis colours and switches, every series visible in line style 9, the
// overlays removed, labels, BHA and casing overlays off, random colours at
// the next build. Titles, ranges and inversion stay.
void ResetChartLook(ChartFormat& record);

// ---- BHA and hole-section overlays ------------------------------------------------

// The hole sections of the well geometry (rows below the headings with an
// MD): type name, MD, TVD, ID, OD.
using HoleSection = std::array<std::string, 5>;
std::vector<HoleSection> HoleSectionsOf(const ProjectDocument& doc);

// A black line at each component's depth (times `ySign`) labelled "|r" + name.
std::vector<ChartHorizontalLine> BhaDepthLines(const TextRows& componentDepths, int ySign);
// A black line at each section's MD, or its TVD on the section view (chart
// type 12), labelled "|l" + type name, or "|l" + OD + " " + type name when the
// OD is above 0.
std::vector<ChartHorizontalLine> CasingLines(const std::vector<HoleSection>& sections, int chartType, int ySign);

// The string and geometry table at (x, y): the drill string, the hole
// sections, the mud weight and, on pressure, ECD and surge charts (types 2
// to 4) with a back pressure, "MPD Back Press". Not shown without components.
ChartTableAnnotation BhaTable(const ChartOverlaySources& sources, int chartType, double mpdBackPressure,
                              int pressureUnit, double x, double y);

// Whether the drill string has any component to show.
bool HasStringComponents(const ChartOverlaySources& sources);

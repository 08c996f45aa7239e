#pragma once
// The charts of the multi-station analysis window: each command fills the
// chart's own record (titles, series records, data rows as texts) from the
// station grid and the window's texts; BuildMsaChartSettings turns a record
// into the chart component's picture with its fixed ranges.
//
// Depths are in the project's length unit; fields in nanotesla (scatter),
// microtesla (HL) and g (GT); angles in degrees.

#include "document/ChartFormat.h"
#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <functional>
#include <string>
#include <vector>

class MultiStationAnalysis;

// One chart of the multi-station window: its record and the window's flags.
struct MsaChart {
    ChartFormat format;
    int m_bMarkersOnly = 0;    // the correction plot: markers without lines
    int m_bScatterMarkers = 0; // a marker on every point of series 2 and 3
    int m_bShowPointLabels = 0;
    std::vector<std::string> m_pointLabels;
    // Both axes carry one quantity (plan, section, scatter): drawn at equal
    // units in fixed ranges. The other charts scale each axis to its data.
    int m_bEqualUnits = 0;
};

// "(ft)", "(USft)" or "(m)" for length unit 1, 2 or 3 (and feet otherwise).
std::string MsaLengthLabel(int lengthUnit);

// Measured depth against up to three station-grid columns (-1: none), with
// the reference and the two tolerance bands as vertical lines from the
// smallest to the largest depth when `toleranceLines` is set.
MsaChart MsaComparisonChart(const MultiStationAnalysis& msa, const std::string& title, const std::string& xTitle,
                            const std::string& depthText, int firstColumn, int secondColumn, int thirdColumn,
                            double reference, double uncorrectedTolerance, double msaTolerance, bool toleranceLines);
MsaChart MsaAzimuthComparisonChart(const MultiStationAnalysis& msa);
MsaChart MsaHlComparisonChart(const MultiStationAnalysis& msa);
MsaChart MsaDipComparisonChart(const MultiStationAnalysis& msa);
MsaChart MsaGtChart(const MultiStationAnalysis& msa);
// Horizontal against vertical field deviation (nT) from the reference, raw
// and corrected, of the included stations, inside the two tolerance squares.
MsaChart MsaScatterChart(const MultiStationAnalysis& msa);
// The uncorrected and corrected wellpaths: east against north (plan) or
// vertical section against TVD (section).
MsaChart MsaPlanSectionChart(MultiStationAnalysis& msa, bool plan);
// The azimuth correction of each included station against its tool face.
MsaChart MsaTfAziCorrectionChart(const MultiStationAnalysis& msa);
// Raw minus MSA and raw minus short-collar azimuth against depth.
MsaChart MsaDeltaAziChart(const MultiStationAnalysis& msa);

// The picture of a chart in a window of width x height pixels. A chart of
// equal units gets fixed ranges: 5 % margins, ends moved outward to tens,
// equal units on both axes, neither span more than five times the other.
struct MsaChartBuild {
    ChartSettings settings;
    ChartRange x, y;
    double ratio = 0.0;      // the final vertical to horizontal span
    double dataAspect = 1.0; // the same before equal units
};
MsaChartBuild BuildMsaChartSettings(const MsaChart& chart, int width, int height);

// The ranges alone, from the data extents (found false: -100 to 100) of the
// drawn values; an end exactly 0 of an inverted vertical axis keeps no margin.
// An end away from zero goes to the next ten past |v| / 10 + 0.5; an end on
// the zero side of the data (a positive minimum, a negative maximum) goes to
// the ten at or beyond it, so that the range always holds the data.
MsaChartBuild MsaChartRanges(ChartDataExtents extents, bool yInverted, int width, int height);

// Writes the picture of a chart, width x height pixels, to a file in the
// format its name gives; false when nothing was written. The program installs
// one (the chart component's own rendering); without one no picture is made.
using MsaChartPictureWriter =
    std::function<bool(const MsaChart& chart, const std::string& path, int width, int height)>;
// Installs `writer` (empty: none); returns the previous one.
MsaChartPictureWriter SetMsaChartPictureWriter(MsaChartPictureWriter writer);

#pragma once
// What the 3D view of the wellpaths shows, apart from drawing it: the series
// it takes, which stations are drawn, the axis ranges and limits, the
// reference well and the station readout.
//
// A station is six numbers in the project length unit and degrees: MD,
// inclination, azimuth, TVD, north/south, east/west. The view draws x =
// east/west, y = -TVD (depth downward) and z = north/south.

#include <array>
#include <string>
#include <vector>

// A value the view draws as missing.
inline constexpr double kThreeDNullValue = -999.25;

enum ThreeDStationValue : int {
    kThreeDMd = 0,
    kThreeDInclination = 1,
    kThreeDAzimuth = 2,
    kThreeDTvd = 3,
    kThreeDNorth = 4,
    kThreeDEast = 5,
};

using ThreeDStation = std::array<double, 6>;

struct ThreeDSeries {
    std::string m_strName;
    std::vector<ThreeDStation> m_stations;
};

// Always three entries: the listings shown fill them in the order actual
// surveys, well plan, raw surveys; entries not filled stay empty.
using ThreeDSeriesList = std::array<ThreeDSeries, 3>;
inline constexpr int kThreeDSeriesEntries = 3;

// The drawn point (x east/west, y -TVD, z north/south) of station `index`;
// false when it is not drawn: a value at the null value or not finite, or a
// station other than the first at zero TVD (within 0.001), which is a blank
// row rather than a station.
struct ThreeDPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
bool ThreeDDrawnPoint(const ThreeDSeries& series, size_t index, ThreeDPoint* point);

// The entry with the most stations; the earlier one on a tie (0 when all are empty).
int ThreeDReferenceSeries(const ThreeDSeriesList& series);

// Axis limit of a range end: sign(v) x ceil(|v| / 50 + 0.5) x 50, 0 for 0.
double ThreeDAxisLimit(double value);

struct ThreeDAxisRange {
    double min = 0.0;
    double max = 0.0;
};

// The three axes of the graph box (x east/west, y -TVD, z north/south).
struct ThreeDAxes {
    ThreeDAxisRange range[3];      // data ranges after widening
    ThreeDAxisRange limits[3];     // drawn axis ends
    double proportion[3] = {1.0, 1.0, 1.0}; // each extent over the largest
};

// Ranges over every drawn point of every series: an extent of 0 counts as 1
// (so a vertical well draws); with E the largest extent, a horizontal range
// narrower than E / 2 is widened by E / 4 at both ends and the depth range by
// E / 4 at its deep end. Limits: east/west and north/south from r(min) - 50 to
// r(max) + 50, depth from -r(deepest TVD) - 50 to 0. With no drawn point the
// box spans the ranges 0 to 1.
ThreeDAxes ThreeDAxesOf(const ThreeDSeriesList& series);

// The station readout: "MD:%.2f %s\nINC:%.2f°\nAZI:%.2f°\nTVD:%.2f %s\nNS:%.2f %s\nEW:%.2f %s\n"
// with the length unit's text "ft", "Usft" or "m".
std::string ThreeDStationAnnotation(const ThreeDStation& station, int lengthUnit);

// The graph's titles.
std::string ThreeDMainTitle(const std::string& projectName);
inline constexpr const char* kThreeDHelpLine =
    "LR Arrow Change Ref Well||+/- or Mouse Wheel zooms. Mouse Drag rotates. Mouse Drag + SHIFT shifts image";
std::string ThreeDReferenceCaption(const std::string& seriesName);
inline constexpr const char* kThreeDAxisTitles[3] = {"East/West", "TVD", "North/South"};

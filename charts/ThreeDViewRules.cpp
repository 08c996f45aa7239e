/*
 * Turns stored well paths into what a graph box needs: points to draw, a path to refer to, axis
 * ranges, limits and proportions, and the texts beside them. ThreeDAxesOf sends each station
 * through ThreeDDrawnPoint, so a station that is not drawn cannot stretch the box. It widens
 * narrow ranges first and rounds them with ThreeDAxisLimit last. The functions keep no state of
 * their own between calls.
 */
#include "charts/ThreeDViewRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// The null value is matched exactly, so a value merely close to it counts as a real one.
bool ThreeDDrawnValue(double value) { return std::isfinite(value) && value != kThreeDNullValue; }

} // namespace

bool ThreeDDrawnPoint(const ThreeDSeries& series, size_t index, ThreeDPoint* point) {
    if (index >= series.m_stations.size())
        return false;
    const ThreeDStation& station = series.m_stations[index];
    const double tvd = station[kThreeDTvd];
    const double north = station[kThreeDNorth];
    const double east = station[kThreeDEast];
    if (!ThreeDDrawnValue(tvd) || !ThreeDDrawnValue(north) || !ThreeDDrawnValue(east))
        return false;
    // The first station is exempt because a path may start at the surface, where TVD is 0. On
    // every false return the caller's point is left unchanged.
    if (index > 0 && tvd > -0.001 && tvd < 0.001)
        return false;
    point->x = east;
    point->y = -tvd;
    point->z = north;
    return true;
}

int ThreeDReferenceSeries(const ThreeDSeriesList& series) {
    int reference = 0;
    for (int k = 1; k < kThreeDSeriesEntries; ++k)
        if (series[static_cast<size_t>(k)].m_stations.size() > series[static_cast<size_t>(reference)].m_stations.size())
            reference = k;
    return reference;
}

double ThreeDAxisLimit(double value) {
    if (value == 0.0)
        return 0.0;
    // The added half leaves at least 25 between the value and its limit: 25 gives 50, but 30 gives
    // ceil(1.1) x 50 = 100.
    const double magnitude = std::ceil(std::fabs(value) / 50.0 + 0.5) * 50.0;
    return value < 0.0 ? -magnitude : magnitude;
}

ThreeDAxes ThreeDAxesOf(const ThreeDSeriesList& series) {
    ThreeDAxes axes;
    bool any = false;
    for (const ThreeDSeries& one : series) {
        for (size_t i = 0; i < one.m_stations.size(); ++i) {
            ThreeDPoint p;
            if (!ThreeDDrawnPoint(one, i, &p))
                continue;
            const double values[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                ThreeDAxisRange& r = axes.range[a];
                if (!any) {
                    r.min = r.max = values[a];
                } else {
                    r.min = std::min(r.min, values[a]);
                    r.max = std::max(r.max, values[a]);
                }
            }
            // Set only after all three axes have taken the first drawn point. Otherwise the
            // initial 0 would enter the ranges of y and z.
            any = true;
        }
    }
    if (!any)
        for (ThreeDAxisRange& r : axes.range)
            r = {0.0, 1.0};

    // A straight vertical well has no horizontal extent at all: count it as
    // one length unit so that the box keeps a width and the well draws.
    double extent[3];
    for (int a = 0; a < 3; ++a) {
        extent[a] = axes.range[a].max - axes.range[a].min;
        if (extent[a] == 0.0)
            extent[a] = 1.0;
    }
    const double largest = std::max({extent[0], extent[1], extent[2]});
    // With extents 100 east, 1000 deep and 0 north (counted as 1), east/west grows to 600 and
    // north/south to 501, so the proportions become 0.6, 1 and 0.501. A widened extent stays below
    // the largest, so no proportion exceeds 1.
    for (int a : {0, 2}) {
        if (extent[a] < largest / 2.0) {
            axes.range[a].min -= largest / 4.0;
            axes.range[a].max += largest / 4.0;
            extent[a] += largest / 2.0;
        }
    }
    if (extent[1] < largest / 2.0) {
        axes.range[1].min -= largest / 4.0;
        extent[1] += largest / 4.0;
    }
    for (int a = 0; a < 3; ++a)
        axes.proportion[a] = extent[a] / largest;

    for (int a : {0, 2})
        axes.limits[a] = {ThreeDAxisLimit(axes.range[a].min) - 50.0, ThreeDAxisLimit(axes.range[a].max) + 50.0};
    // Depth runs from below the deepest station up to the surface; a path
    // that stays above the surface still gets a box that holds it.
    const double top = std::max(0.0, ThreeDAxisLimit(axes.range[1].max));
    const double deepest = -axes.range[1].min;
    // A deepest TVD of 1000 gives a limit of 1050 and a lower end of -1100. The second term keeps
    // the box at least 50 high.
    axes.limits[1] = {std::min(-ThreeDAxisLimit(deepest) - 50.0, top - 50.0), top};
    return axes;
}

std::string ThreeDStationAnnotation(const ThreeDStation& station, int lengthUnit) {
    const std::string unit = " " + LengthUnitText(lengthUnit);
    return "MD:" + FormatFixed(station[kThreeDMd], 2) + unit + "\nINC:" + FormatFixed(station[kThreeDInclination], 2) +
           "\xC2\xB0\nAZI:" + FormatFixed(station[kThreeDAzimuth], 2) + "\xC2\xB0\nTVD:" +
           FormatFixed(station[kThreeDTvd], 2) + unit + "\nNS:" + FormatFixed(station[kThreeDNorth], 2) + unit +
           "\nEW:" + FormatFixed(station[kThreeDEast], 2) + unit + "\n";
}

std::string ThreeDMainTitle(const std::string& projectName) { return "3D View: " + projectName; }

std::string ThreeDReferenceCaption(const std::string& seriesName) {
    return "UD Arrow speed up / slow down animation||Ref Well: " + seriesName;
}

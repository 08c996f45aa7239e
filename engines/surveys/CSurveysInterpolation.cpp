// Interpolation at a depth and resampling of station lists.
#include "engines/surveys/CSurveys.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/ArcInterpolation.h"
#include "engines/surveys/GridDepthIndex.h"
#include "engines/surveys/SurveyMdWalk.h"
#include "engines/surveys/TvdOnPath.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double InterpolationNumericAt(const NumericSurveyRow& row, size_t column) {
    return column < row.size() ? row[column] : 0.0;
}

ArcStation InterpolationNumericStation(const NumericSurveyRow& row) {
    ArcStation s;
    s.md = InterpolationNumericAt(row, 1);
    s.inclination = InterpolationNumericAt(row, 2);
    s.azimuth = InterpolationNumericAt(row, 3);
    s.tvd = InterpolationNumericAt(row, 4);
    s.north = InterpolationNumericAt(row, 5);
    s.east = InterpolationNumericAt(row, 6);
    return s;
}

void InterpolationStore(const ArcStation& s, double* inclination, double* azimuth, double* tvd, double* north,
                        double* east, double* md) {
    *inclination = s.inclination;
    *azimuth = s.azimuth;
    *tvd = s.tvd;
    *north = s.north;
    *east = s.east;
    *md = s.md;
}

void InterpolationStoreInStation(const ArcStation& s, SurveyStation& station) {
    station[kStationMd] = s.md;
    station[kStationInclination] = s.inclination;
    station[kStationAzimuth] = s.azimuth;
    station[kStationTvd] = s.tvd;
    station[kStationNorth] = s.north;
    station[kStationEast] = s.east;
}

// Walks along the arc from `upper` until the TVD is within 0.0005 of the
// target: forward in steps of 5, and on overshooting back two steps and on by
// half a step. Writes every evaluation into the results; -999 in all six when
// 10000 evaluations do not get there.
void InterpolationSearchTvd(const ArcStation& upper, const ArcStation& lower, double target, double* inclination,
                            double* azimuth, double* tvd, double* north, double* east, double* md) {
    double step = 5.0;
    double bestError = 99999.0;
    double offset = 5.0;
    for (int evaluation = 1; evaluation <= 10000; ++evaluation) {
        ArcStation at;
        InterpolateOnArc(upper, lower, upper.md + offset, at);
        InterpolationStore(at, inclination, azimuth, tvd, north, east, md);
        double error = std::fabs(target - at.tvd);
        if (error <= 0.0005)
            return;
        if (error > bestError) {
            bestError = 99999.0;
            offset = offset - 2.0 * step + step / 2.0;
            step = step / 2.0;
        } else {
            bestError = error;
            offset = offset + step;
        }
    }
    *inclination = *azimuth = *tvd = *north = *east = *md = -999.0;
}

// Station `row` of the survey grid; row 0 (the headings) stands for a station
// at MD 0 with every value 0, the vertical origin above the first row.
ArcStation InterpolationGridStation(const GridModel& grid, int row) {
    ArcStation s;
    if (row < 1)
        return s;
    s.md = CAtof(grid.TextMatrix(row, 1));
    s.inclination = CAtof(grid.TextMatrix(row, 2));
    s.azimuth = CAtof(grid.TextMatrix(row, 3));
    s.tvd = CAtof(grid.TextMatrix(row, 4));
    s.north = CAtof(grid.TextMatrix(row, 5));
    s.east = CAtof(grid.TextMatrix(row, 6));
    return s;
}

std::vector<ArcStation> InterpolationTableStations(const SurveyTable& table) {
    std::vector<ArcStation> stations(table.size());
    for (size_t r = 1; r < table.size(); ++r)
        stations[r] = SurveyTableStation(table[r]);
    return stations;
}

// True when `target` lies within the smallest to largest value of `field`
// over the stations from index 1 on.
// A target within a millionth of a unit of either end is that end.
bool InterpolationInRange(const std::vector<ArcStation>& stations, double& target, double ArcStation::*field) {
    double smallest = 9999999.0;
    double largest = -9999999.0;
    for (size_t r = 1; r < stations.size(); ++r) {
        smallest = std::min(smallest, stations[r].*field);
        largest = std::max(largest, stations[r].*field);
    }
    return PlaceDepth(target, smallest, largest);
}

// Interpolates at `md` between the first station from `firstLower` on whose
// MD reaches it and the station before; results untouched when there is none.
void InterpolationAtMd(const std::vector<ArcStation>& stations, size_t firstLower, double md, double* inclination,
                       double* azimuth, double* tvd, double* north, double* east, double* mdOut) {
    for (size_t r = firstLower; r < stations.size(); ++r) {
        if (stations[r].md >= md) {
            ArcStation at;
            if (InterpolateOnArc(stations[r - 1], stations[r], md, at))
                InterpolationStore(at, inclination, azimuth, tvd, north, east, mdOut);
            return;
        }
    }
}

// The TVD search between two enclosing stations, when the target lies
// between their TVDs and the course has a length.
void InterpolationTvdBetween(const ArcStation& upper, const ArcStation& lower, double target, double* inclination,
                             double* azimuth, double* tvd, double* north, double* east, double* mdOut) {
    if (target < std::min(upper.tvd, lower.tvd) || target > std::max(upper.tvd, lower.tvd) || upper.md == lower.md)
        return;
    InterpolationSearchTvd(upper, lower, target, inclination, azimuth, tvd, north, east, mdOut);
}

// The TVD search between the first station from `firstLower` on whose TVD
// reaches the target and the station before.
void InterpolationAtTvd(const std::vector<ArcStation>& stations, size_t firstLower, double target,
                        double* inclination, double* azimuth, double* tvd, double* north, double* east,
                        double* mdOut) {
    if (!InterpolationInRange(stations, target, &ArcStation::tvd))
        return;
    for (size_t r = firstLower; r < stations.size(); ++r) {
        const ArcStation& lower = stations[r];
        if (lower.tvd >= target) {
            InterpolationTvdBetween(stations[r - 1], lower, target, inclination, azimuth, tvd, north, east, mdOut);
            return;
        }
    }
}

// "%.3f" and back: the resampling compares depths at a thousandth.
double InterpolationRoundToThousandth(double value) { return CAtof(FormatFixed(value, 3)); }

} // namespace

void CSurveys::InterpolateGridAtMD(const GridModel& grid, const double* md, double* inclination, double* azimuth,
                                   double* tvd, double* north, double* east, double* mdOut,
                                   const GridDepthIndex* mdIndex) {
    if (grid.Rows() == 2)
        return;
    std::optional<GridDepthIndex> own;
    if (!mdIndex)
        own.emplace(grid, 1);
    const GridDepthIndex& index = mdIndex ? *mdIndex : *own;
    double depth = *md;
    if (!index.Place(depth)) {
        ShowMessage("Error: Depth outwith survey range");
        return;
    }
    const int reaching = index.FirstReaching(depth);
    if (reaching == 0)
        return;
    ArcStation at;
    if (InterpolateOnArc(InterpolationGridStation(grid, reaching - 1), InterpolationGridStation(grid, reaching), depth,
                         at))
        InterpolationStore(at, inclination, azimuth, tvd, north, east, mdOut);
}

void CSurveys::InterpolateGridAtTVD(const GridModel& grid, const double* tvdTarget, double* inclination,
                                    double* azimuth, double* tvd, double* north, double* east, double* mdOut,
                                    const GridDepthIndex* tvdIndex) {
    std::optional<GridDepthIndex> own;
    if (!tvdIndex)
        own.emplace(grid, 4);
    const GridDepthIndex& index = tvdIndex ? *tvdIndex : *own;
    double target = *tvdTarget;
    if (!index.Place(target))
        return;
    const int reaching = index.FirstReaching(target);
    if (reaching == 0)
        return;
    InterpolationTvdBetween(InterpolationGridStation(grid, reaching - 1), InterpolationGridStation(grid, reaching),
                            target, inclination, azimuth, tvd, north, east, mdOut);
}

void CSurveys::InterpolateAtMD(const SurveyTable& table, const double* md, double* inclination, double* azimuth,
                               double* tvd, double* north, double* east, double* mdOut) {
    ArcStation at;
    if (SurveyMdWalk(table).At(*md, at))
        InterpolationStore(at, inclination, azimuth, tvd, north, east, mdOut);
}

bool TvdReachedAtOneMd(const SurveyTable& table, double tvd, double tolerance) {
    bool fromSurface = false;
    const std::vector<ArcStation> stations = SurveyStationsFromSurface(table, fromSurface);
    if (stations.size() < 3 || !std::isfinite(tvd))
        return false;
    // The shallowest and deepest TVD of an arc past its upper station: a
    // circle's TVD has one extreme, where the inclination passes 90 deg;
    // elsewhere it runs monotonically between the two stations'.
    constexpr int kSamples = 32;
    auto range = [](const ArcStation& upper, const ArcStation& lower, double& low, double& high) {
        low = high = lower.tvd;
        if ((upper.inclination - 90.0) * (lower.inclination - 90.0) < 0.0) {
            const ArcSegment arc(upper, lower);
            ArcStation at;
            for (int k = 1; k < kSamples; ++k)
                if (arc.At(upper.md + (lower.md - upper.md) * k / kSamples, at)) {
                    low = std::min(low, at.tvd);
                    high = std::max(high, at.tvd);
                }
        }
    };
    if (stations[1].tvd > tvd)
        return false; // above the listing
    // The first arc that reaches the depth, as the TVD search takes it: it
    // must end there or deeper, or the path comes back up through it.
    size_t first = 0;
    for (size_t r = 2; r < stations.size() && first == 0; ++r) {
        double low = 0.0, high = 0.0;
        range(stations[r - 1], stations[r], low, high);
        if (high >= tvd)
            first = r;
    }
    if (first == 0 || stations[first].tvd < tvd)
        return false;
    // Past that arc the path stays deeper than the depth.
    for (size_t r = first + 1; r < stations.size(); ++r) {
        double low = 0.0, high = 0.0;
        range(stations[r - 1], stations[r], low, high);
        if (low <= tvd + tolerance)
            return false;
    }
    return true;
}

void CSurveys::InterpolateRowsAtMD(const NumericSurveyTable& table, const double* md, double* inclination,
                                   double* azimuth, double* tvd, double* north, double* east, double* mdOut) {
    std::vector<ArcStation> stations(table.size());
    for (size_t r = 1; r < table.size(); ++r)
        stations[r] = InterpolationNumericStation(table[r]);
    double at = *md;
    if (InterpolationInRange(stations, at, &ArcStation::md))
        InterpolationAtMd(stations, 2, at, inclination, azimuth, tvd, north, east, mdOut);
}

void CSurveys::InterpolateAtTVD(const SurveyTable& table, const double* tvdTarget, double* inclination,
                                double* azimuth, double* tvd, double* north, double* east, double* mdOut) {
    InterpolationAtTvd(InterpolationTableStations(table), 2, *tvdTarget, inclination, azimuth, tvd, north, east,
                       mdOut);
}

int CSurveys::InterpolateStationAtMD(double md, const std::vector<SurveyStation>& stations, SurveyStation* result) {
    if (stations.size() < 2)
        return 0;
    double smallest = 9999999.0;
    double largest = -9999999.0;
    for (const SurveyStation& s : stations) {
        smallest = std::min(smallest, s[kStationMd]);
        largest = std::max(largest, s[kStationMd]);
    }
    if (!PlaceDepth(md, smallest, largest))
        return 0;
    size_t lowerIndex = 1;
    for (size_t i = 0; i < stations.size(); ++i) {
        if (stations[i][kStationMd] >= md) {
            lowerIndex = i == 0 ? 1 : i;
            break;
        }
    }
    ArcStation upper = ArcStationOf(stations[lowerIndex - 1]);
    ArcStation at = upper;
    InterpolateOnArc(upper, ArcStationOf(stations[lowerIndex]), md, at);
    InterpolationStoreInStation(at, *result);
    return 1;
}

std::vector<SurveyStation> CSurveys::ResampleStations(double step, std::vector<SurveyStation> stations,
                                                      double startMd, double endMd) {
    std::vector<SurveyStation> points;
    if (stations.empty() || !(step > 0.0) || !std::isfinite(step) || !std::isfinite(startMd) ||
        !std::isfinite(endMd))
        return points;
    const size_t count = stations.size();
    const double firstMd = stations.front()[kStationMd];
    const double lastMd = stations.back()[kStationMd];
    if (startMd == -9999.25)
        startMd = firstMd;
    if (endMd == -9999.25)
        endMd = lastMd;
    const double span = std::fabs(lastMd - firstMd);

    // Interval k holds stations k and k + 1: the last one enclosing the start.
    size_t k = 0;
    for (size_t i = 0; i + 1 < count; ++i)
        if (stations[i][kStationMd] <= startMd && startMd <= stations[i + 1][kStationMd])
            k = i;

    // A start between multiples of the step: the second point falls on the
    // next multiple, later ones a full step apart.
    double currentStep = step;
    if (startMd != 0.0 && std::fmod(startMd, step) != 0.0)
        currentStep = step * static_cast<double>(static_cast<long long>((startMd + step) / step)) - startMd;

    auto pointAt = [&](double md) {
        SurveyStation point;
        ArcStation upper = ArcStationOf(stations[k]);
        ArcStation at = upper; // two stations at one MD: the upper one's values
        if (k + 1 < count)
            InterpolateOnArc(upper, ArcStationOf(stations[k + 1]), md, at);
        at.md = md;
        InterpolationStoreInStation(at, point);
        return point;
    };

    double depth = startMd;
    for (;;) {
        if (currentStep > span || static_cast<double>(points.size()) >= kMaxResampledRows)
            return points;
        points.push_back(pointAt(depth));
        while (k + 2 < count && depth + currentStep >= stations[k + 1][kStationMd]) {
            ++k;
            depth = InterpolationRoundToThousandth(depth);
            double stationMd = InterpolationRoundToThousandth(stations[k][kStationMd]);
            bool onGrid = stationMd == depth || stationMd == depth + currentStep ||
                          stationMd == depth + 2.0 * currentStep || std::fabs(stationMd - depth) < 0.0001 ||
                          std::fabs(stationMd - (depth + currentStep)) < 0.0001;
            if (!onGrid) {
                SurveyStation surveyed;
                InterpolationStoreInStation(ArcStationOf(stations[k]), surveyed);
                points.push_back(surveyed);
            }
        }
        depth += currentStep;
        currentStep = step;
        if (depth >= endMd) {
            if (points.back()[kStationMd] != endMd)
                points.push_back(pointAt(endMd));
            return points;
        }
    }
}

#pragma once
// Many MD look-ups on one survey listing, the listing read once: the walk
// keeps its place between look-ups, so depths asked for in order down the
// hole cost one pass over the listing in all, where a look-up of its own for
// each depth reads the whole listing every time.

#include "engines/surveys/ArcInterpolation.h"
#include "engines/surveys/SurveyTable.h"

#include <cstddef>
#include <vector>

// One row of a listing as a station (a missing text reads 0).
ArcStation SurveyTableStation(const SurveyTableRow& row);

// The stations of a listing for a search by MD, from index 1 on: every row
// that has an MD (the page's blank entry row is no station). A listing whose
// shallowest station lies below the surface gets a vertical surface station
// at MD 0 in front (`fromSurface` true), so that the hole above its first
// station is the arc from the surface down to it.
std::vector<ArcStation> SurveyStationsFromSurface(const SurveyTable& table, bool& fromSurface);

class SurveyMdWalk {
public:
    explicit SurveyMdWalk(const SurveyTable& listing);

    // The point at `md` on the minimum-curvature arc between the stations
    // around it; false, with `result` untouched, where the listing does not
    // reach the MD. Any order of MDs gives the same answers; MDs in
    // ascending order are found without going back over the listing.
    bool At(double md, ArcStation& result);

private:
    std::vector<ArcStation> m_stations;
    bool m_fromSurface = false;
    double m_smallestMd = 0.0;
    double m_largestMd = 0.0;
    size_t m_next = 0;     // the station the last look-up ended at
    double m_lastMd = 0.0; // the MD it was asked for
};

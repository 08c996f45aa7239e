#include "engines/surveys/SurveyMdWalk.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"

#include <algorithm>

ArcStation SurveyTableStation(const SurveyTableRow& row) {
    ArcStation s;
    s.md = CAtof(SurveyTableText(row, 1));
    s.inclination = CAtof(SurveyTableText(row, 2));
    s.azimuth = CAtof(SurveyTableText(row, 3));
    s.tvd = CAtof(SurveyTableText(row, 4));
    s.north = CAtof(SurveyTableText(row, 5));
    s.east = CAtof(SurveyTableText(row, 6));
    return s;
}

std::vector<ArcStation> SurveyStationsFromSurface(const SurveyTable& table, bool& fromSurface) {
    std::vector<ArcStation> stations(1);
    double smallest = 0.0;
    for (size_t r = 1; r < table.size(); ++r) {
        if (SurveyTableText(table[r], 1).empty())
            continue;
        stations.push_back(SurveyTableStation(table[r]));
        smallest = stations.size() == 2 ? stations.back().md : std::min(smallest, stations.back().md);
    }
    fromSurface = stations.size() > 1 && smallest > 0.0;
    if (fromSurface)
        stations.insert(stations.begin() + 1, ArcStation{});
    return stations;
}

SurveyMdWalk::SurveyMdWalk(const SurveyTable& listing) {
    m_stations = SurveyStationsFromSurface(listing, m_fromSurface);
    m_smallestMd = 9999999.0;
    m_largestMd = -9999999.0;
    for (size_t r = 1; r < m_stations.size(); ++r) {
        m_smallestMd = std::min(m_smallestMd, m_stations[r].md);
        m_largestMd = std::max(m_largestMd, m_stations[r].md);
    }
}

bool SurveyMdWalk::At(double md, ArcStation& result) {
    const size_t count = m_stations.size();
    // A depth within a millionth of a unit of the listing's first or last
    // station is that station (a depth converted from another unit).
    if (count < 3 || !PlaceDepth(md, m_smallestMd, m_largestMd))
        return false;
    // Above the first surveyed station (and at it, when it is the only one):
    // on the arc from the surface. At the first station of two or more, that
    // station's own values, between it and the next.
    if (m_fromSurface && (md < m_stations[2].md || count == 3))
        return InterpolateOnArc(m_stations[1], m_stations[2], md, result);
    // The first station whose MD reaches the depth, and the one before it.
    // For a deeper MD that station is never an earlier one, so the search
    // goes on from where the last one ended; a shallower MD starts again.
    const size_t first = m_fromSurface ? 3 : 2;
    size_t r = md >= m_lastMd ? std::max(m_next, first) : first;
    while (r < count && m_stations[r].md < md)
        ++r;
    m_next = r;
    m_lastMd = md;
    return r < count && InterpolateOnArc(m_stations[r - 1], m_stations[r], md, result);
}

#include "engines/surveys/SurfaceTieOn.h"

bool StartsBelowSurface(double shallowestMd) { return shallowestMd > 0.0; }

std::vector<SurveyStation> TiedToSurface(std::vector<SurveyStation> stations) {
    if (!stations.empty() && StartsBelowSurface(stations.front()[kStationMd]))
        stations.insert(stations.begin(), SurveyStation{}); // all slots 0: the surface station
    return stations;
}

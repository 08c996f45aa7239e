#pragma once
// Survey listings as the surveys page stores them (texts by grid column, the
// positions of columns 4 to 6 computed by minimum curvature), for the
// commands that show wellpaths.

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/CSurveys.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <array>
#include <string>
#include <vector>

// A listing of stations given as (MD, inclination, azimuth), tied on at the
// surface, with the page's trailing blank row; the vertical section is taken
// along north.
inline SurveyTable ListingOfStations(const std::vector<std::array<double, 3>>& stations, double perLength = 100.0) {
    SurveyTable table(1, SurveyTableRow(13));
    CSurveys engine;
    SurveyStation previous;
    for (size_t i = 0; i < stations.size(); ++i) {
        SurveyStation s = MakeStation(stations[i][0], stations[i][1], stations[i][2]);
        if (i > 0)
            engine.NextSurveyStation(previous, &s, 0.0, 0.0, 0.0, perLength);
        previous = s;
        SurveyTableRow row(13);
        row[0] = FormatInt(static_cast<long long>(i + 1));
        row[1] = FormatFixed(s[kStationMd], 2);
        row[2] = FormatFixed(s[kStationInclination], 2);
        row[3] = FormatFixed(s[kStationAzimuth], 2);
        row[4] = FormatFixed(s[kStationTvd], 2);
        row[5] = FormatFixed(s[kStationNorth], 2);
        row[6] = FormatFixed(s[kStationEast], 2);
        row[7] = FormatFixed(s[kStationVerticalSection], 2); // along north
        table.push_back(row);
    }
    table.push_back(SurveyTableRow(13));
    return table;
}

// The listing of a reference well from tests/fixtures/surveys/.
inline SurveyTable ListingOfFixture(const std::string& relative, double perLength) {
    std::vector<std::array<double, 3>> stations;
    for (const std::vector<double>& row : ReadSurveyFixture(relative))
        stations.push_back({row[0], row[1], row[2]});
    return ListingOfStations(stations, perLength);
}

// A raw listing row: MD in column 1, inclination and azimuth in 8 and 9,
// TVD, north/south, east/west and vertical section in 20 to 23.
inline SurveyTableRow RawListingRow(const char* md, const char* inc, const char* azi, const char* tvd, const char* ns,
                                    const char* ew, const char* vs = "") {
    SurveyTableRow row(29);
    row[1] = md;
    row[8] = inc;
    row[9] = azi;
    row[20] = tvd;
    row[21] = ns;
    row[22] = ew;
    row[23] = vs;
    return row;
}

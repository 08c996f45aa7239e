#pragma once
// Surveys as the engineer pastes them into the survey grid: tab-separated
// MD, inclination and azimuth lines without headings.

#include "base/LocaleFreeNumbers.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// ISCWSA test well #1 (268 stations) from its fixture file
// (tests/fixtures/surveys/iscwsa1_survey.csv).
inline std::string IscwsaWellOneClip(const std::filesystem::path& fixture) {
    std::ifstream file(fixture);
    std::string line, clip;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'm')
            continue;
        std::istringstream cells(line);
        std::string md, inc, azi;
        std::getline(cells, md, ',');
        std::getline(cells, inc, ',');
        std::getline(cells, azi, ',');
        clip += (clip.empty() ? "" : "\n") + md + "\t" + inc + "\t" + azi;
    }
    return clip;
}

// A build, a long tangent with wander and a slow turn, one station every 20 ft:
// 4,999 stations end at 99,960 ft, within the 100,000 ft a station's MD may
// reach.
inline std::string LongSurveyClip(int stations) {
    std::string clip;
    for (int i = 0; i < stations; ++i) {
        const double inc = i < 100 ? 0.0 : i < 400 ? (i - 100) * 65.0 / 300.0 : 65.0 + 0.7 * std::sin(i * 0.05);
        const double azi = i < 100 ? 0.0 : std::fmod(20.0 + i * 0.02, 360.0);
        clip += (clip.empty() ? "" : "\n") + FormatFixed(20.0 * i, 2) + "\t" + FormatFixed(inc, 2) + "\t" +
                FormatFixed(azi, 2);
    }
    return clip;
}

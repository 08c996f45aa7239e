#include "surveys/Tortuosity.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "platform/grid/GridModel.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace {

// The next pseudo-random value in 0..32767, the range the random mode is
// scaled for.
double TortuosityNextRandom() { return static_cast<double>(std::rand() & 0x7FFF); }

} // namespace

void ApplyTortuosity(const TortuositySettings& settings, NumericSurveyTable* rows, int count) {
    if (count < 2 || settings.m_bTortuosityOn != 1)
        return;
    const bool random = settings.m_nTortuosityMethod == 1;
    if (!random && !(settings.m_dTortuosityPeriod > 0.0))
        return;
    NumericSurveyTable& table = *rows;
    const int last = std::min(count, static_cast<int>(table.size()) - 1);
    for (int k = 2; k <= last; ++k) {
        NumericSurveyRow& row = table[static_cast<size_t>(k)];
        const double md = row[1];
        const double courseLength = md - table[static_cast<size_t>(k) - 1][1];
        double deviation = random ? courseLength * 0.015 * (TortuosityNextRandom() / 32767.0 * 2.0 - 1.0)
                                  : std::sin(md / settings.m_dTortuosityPeriod * kSurveyTwoPi);
        deviation = CAtof(FormatFixed(deviation, 2)); // hundredths of a degree
        if (settings.m_bTortuosityDepthRange == 1) {
            if (md < settings.m_dTortuosityStartDepth || md > settings.m_dTortuosityEndDepth)
                continue;
        } else if (settings.m_bTortuosityDepthRange != 0) {
            continue;
        }
        const double inclination = row[2] + deviation;
        row[2] = std::fabs(inclination);
        double azimuth;
        if (inclination < 0.0) {
            // Pushed through vertical: the hole now leans the other way.
            azimuth = row[3] + 180.0;
            if (azimuth > 360.0)
                azimuth -= 360.0;
        } else {
            azimuth = row[3] + deviation;
            if (azimuth > 360.0)
                azimuth -= 360.0;
            if (azimuth < 0.0)
                azimuth += 360.0;
        }
        if (azimuth == 360.0)
            azimuth = 0.0;
        row[3] = azimuth;
    }
}

void FillTortuosityDepthsFromGrid(TortuositySettings& settings, const GridModel& surveyGrid) {
    const std::string& first = surveyGrid.TextMatrix(1, 1);
    // The deepest station is the last row with an MD: blank rows below it
    // (the entry row, rows a paste or Insert After left) hold no depth.
    int lastRow = surveyGrid.Rows() - 1;
    while (lastRow > 1 && surveyGrid.TextMatrix(lastRow, 1).empty())
        --lastRow;
    const std::string& last = surveyGrid.TextMatrix(lastRow, 1);
    if (settings.m_dTortuosityStartDepth < 0.0)
        settings.m_dTortuosityStartDepth = CAtof(first);
    if (settings.m_dTortuosityEndDepth < 0.0)
        settings.m_dTortuosityEndDepth = CAtof(last);
}

std::string TortuosityUnitLabel(int lengthUnit) {
    if (lengthUnit == 2)
        return " (Usft)";
    if (lengthUnit == 3)
        return " (m)";
    return " (ft)";
}

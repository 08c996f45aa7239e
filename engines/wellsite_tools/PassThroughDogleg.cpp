#include "engines/wellsite_tools/PassThroughDogleg.h"

#include "engines/surveys/CSurveys.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPassThroughPi = 3.141592654;
constexpr double kFeetPerMetre = 3.2808;
constexpr double kResampleStep = 30.0;
constexpr double kResampleWholeRange = -9999.25;

bool IsMetres(int lengthUnit) { return lengthUnit != 1 && lengthUnit != 2; }

double FeetPerLengthUnit(int lengthUnit) { return IsMetres(lengthUnit) ? kFeetPerMetre : 1.0; }

double ShownOrNull(double value, double limit) {
    if (!std::isfinite(value))
        return kPassThroughNull;
    return std::min(value, limit);
}

} // namespace

double DoglegPerLength(int lengthUnit) { return IsMetres(lengthUnit) ? 30.0 : 100.0; }

std::string LengthWordOfUnit(int lengthUnit) {
    if (lengthUnit == 1)
        return "ft";
    if (lengthUnit == 2)
        return "UsFt";
    return "m";
}

std::string DoglegUnitText(int lengthUnit) {
    return "deg/" + std::to_string(static_cast<int>(DoglegPerLength(lengthUnit))) + LengthWordOfUnit(lengthUnit);
}

double ToolClearanceInches(const PassThroughInputs& inputs) {
    const double toInches = inputs.diameterUnit == 1 ? 1.0 : 1.0 / 25.4;
    return (inputs.holeSize - inputs.toolOD) * toInches;
}

double CriticalDoglegSeverity(const PassThroughInputs& inputs) {
    const double c = ToolClearanceInches(inputs);
    const double lengthFeet = inputs.toolLength * FeetPerLengthUnit(inputs.lengthUnit);
    // Tilt angle in degrees over the tool's own length, per P.
    const double tiltDegrees = c * 180.0 / (lengthFeet * kPassThroughPi * 12.0);
    return tiltDegrees * DoglegPerLength(inputs.lengthUnit) / inputs.toolLength;
}

double MaxToolLength(const PassThroughInputs& inputs, double dls) {
    const double c = ToolClearanceInches(inputs);
    const double squared = c * 180.0 * DoglegPerLength(inputs.lengthUnit) /
                           (12.0 * kPassThroughPi * FeetPerLengthUnit(inputs.lengthUnit) * dls);
    return std::sqrt(squared);
}

DoglegProfile CalcDoglegProfile(const std::vector<SurveyStation>& stations, const PassThroughInputs& inputs) {
    DoglegProfile profile;
    if (stations.size() < 2)
        return profile;
    CSurveys surveys;
    const double perLength = DoglegPerLength(inputs.lengthUnit);
    std::vector<SurveyStation> resampled =
        surveys.ResampleStations(kResampleStep, stations, kResampleWholeRange, kResampleWholeRange);
    for (std::size_t k = 0; k < resampled.size(); ++k)
        resampled[k][kStationDoglegSeverity] =
            k == 0 ? 0.0 : surveys.CalcDoglegSeverity(resampled[k - 1], resampled[k], perLength);
    const double critical = ShownOrNull(CriticalDoglegSeverity(inputs), kCriticalDoglegShownLimit);
    for (const SurveyStation& station : resampled) {
        const double dls = station[kStationDoglegSeverity];
        profile.md.push_back(station[kStationMd]);
        profile.dls.push_back(dls);
        profile.critical.push_back(critical);
        // A straight station (or a negative clearance) gives no point.
        profile.maxToolLength.push_back(ShownOrNull(MaxToolLength(inputs, dls), kMaxToolLengthShownLimit));
    }
    return profile;
}

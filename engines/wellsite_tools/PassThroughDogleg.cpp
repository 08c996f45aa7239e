#include "engines/wellsite_tools/PassThroughDogleg.h"

#include "base/Units.h"
#include "engines/surveys/CSurveys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kResampleStep = 30.0;
constexpr double kResampleWholeRange = -9999.25;

bool IsMetres(int lengthUnit) { return lengthUnit != 1 && lengthUnit != 2; }

double InchesPerLengthUnit(int lengthUnit) { return Units::FeetPerLengthUnit(lengthUnit) * Units::kInchesPerFoot; }

double ToolOdInches(const PassThroughInputs& inputs) {
    return inputs.toolOD * Units::InchesPerDiameterUnit(inputs.diameterUnit);
}

// Radius (in the length unit) of a bend of `dls` degrees per P.
double BendRadius(const PassThroughInputs& inputs, double dls) {
    return 180.0 * DoglegPerLength(inputs.lengthUnit) / (std::numbers::pi * dls);
}

double ShownOrNull(double value, double limit) {
    if (std::isnan(value))
        return kPassThroughNull;
    if (value == std::numeric_limits<double>::infinity())
        return limit;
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
    return (inputs.holeSize - inputs.toolOD) * Units::InchesPerDiameterUnit(inputs.diameterUnit);
}

double CriticalDoglegSeverity(const PassThroughInputs& inputs) {
    if (!(inputs.toolLength > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    const double c = ToolClearanceInches(inputs);
    if (c <= 0.0)
        return 0.0;
    const double lengthInches = inputs.toolLength * InchesPerLengthUnit(inputs.lengthUnit);
    const double radiusInches = (lengthInches * lengthInches / (4.0 * c) - ToolOdInches(inputs)) / 2.0;
    if (radiusInches <= 0.0)
        return std::numeric_limits<double>::infinity();
    const double radius = radiusInches / InchesPerLengthUnit(inputs.lengthUnit);
    return 180.0 * DoglegPerLength(inputs.lengthUnit) / (std::numbers::pi * radius);
}

double MaxToolLength(const PassThroughInputs& inputs, double dls) {
    const double c = ToolClearanceInches(inputs);
    if (c <= 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (dls <= 0.0)
        return std::numeric_limits<double>::infinity();
    const double radiusInches = BendRadius(inputs, dls) * InchesPerLengthUnit(inputs.lengthUnit);
    const double lengthInches = 2.0 * std::sqrt(c * (2.0 * radiusInches + ToolOdInches(inputs)));
    return lengthInches / InchesPerLengthUnit(inputs.lengthUnit);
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
        // A straight station, or a tool that fits no hole, gives no point.
        const double longest = dls > 0.0 ? MaxToolLength(inputs, dls) : std::numeric_limits<double>::quiet_NaN();
        profile.maxToolLength.push_back(ShownOrNull(longest, kMaxToolLengthShownLimit));
    }
    return profile;
}

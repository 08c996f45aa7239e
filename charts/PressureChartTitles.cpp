#include "charts/PressureChartTitles.h"

#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/Units.h"

std::string PressureChartValueTitle(bool byPressure, int pressureUnit, int mudWeightUnit) {
    if (byPressure) {
        if (pressureUnit < 1 || pressureUnit > 3)
            return {};
        return "Pressure (" + PressureUnitText(pressureUnit) + ")";
    }
    if (!Units::IsKnownMudWeightUnit(mudWeightUnit))
        return {};
    return "EMW (" + MudWeightUnitLabel(mudWeightUnit) + ")";
}

std::string PressureChartDepthTitle(bool byMd, int lengthUnit) {
    const std::string length = lengthUnit == 1 ? "ft" : lengthUnit == 2 ? "Usft" : "m";
    return std::string(byMd ? "MD" : "TVD") + " (" + length + ")";
}

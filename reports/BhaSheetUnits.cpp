#include "reports/BhaSheetUnits.h"

std::string LengthUnitLabel(int lengthUnit) {
    if (lengthUnit == 1)
        return "ft";
    return lengthUnit == 2 ? "UsFt" : "m";
}

std::string PressureUnitLabel(int pressureUnit) {
    if (pressureUnit == 2)
        return "bar";
    return pressureUnit == 3 ? "Kpa" : "psi";
}

std::string WeightUnitLabel(int weightUnit) {
    if (weightUnit == 2)
        return "tons";
    return weightUnit == 3 ? "kdaN" : "klbs";
}

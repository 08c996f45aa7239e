#include "engines/surveys/BhaModelInputs.h"

#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

double BhaMudWeightToPpg(double mudWeight, int unitCode) {
    switch (unitCode) {
    case 2: return mudWeight * Units::kPpgPerSg;
    case 3: return mudWeight / Units::kPsiFt3PerPpg;
    case 4: return mudWeight * Units::kPpgPerLbsPerFt3;
    case 5: return mudWeight * Units::kPpgPerSg / Units::kKgPerM3PerSg;
    case 6: return mudWeight / Units::kKpaPerMPerPpg;
    default: return mudWeight;
    }
}

double BhaWeightOnBitToLbf(double weightOnBit, int unitCode) {
    switch (unitCode) {
    case 1: return weightOnBit * -Units::kPoundsPerKip;
    case 2: return weightOnBit * -Units::kPoundsPerTonne;
    case 3: return weightOnBit * -Units::kPoundsPerKdaN;
    default: return weightOnBit;
    }
}

const std::string& BhaRowText(const BhaRows& rows, int row, int slot) {
    static const std::string kEmpty;
    if (row < 1 || static_cast<size_t>(row) > rows.size() || slot < 0)
        return kEmpty;
    const BhaRowTexts& r = rows[static_cast<size_t>(row - 1)];
    return static_cast<size_t>(slot) < r.size() ? r[static_cast<size_t>(slot)] : kEmpty;
}

double BhaBitWalkAngle(double formationIndex) {
    return (formationIndex > 1.0 ? formationIndex - 1.0 : formationIndex) * kSurveyHalfPi;
}

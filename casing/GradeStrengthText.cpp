#include "casing/GradeStrengthText.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

std::string StrengthInPressureUnit(const std::string& psiText, double psiPerUnit) {
    if (psiPerUnit == 1.0 || psiText.empty() || !(psiPerUnit > 0.0))
        return psiText;
    return FormatFixed(TextToDouble(psiText) / psiPerUnit, 1);
}

double StrengthInPsi(const std::string& shownText, double psiPerUnit) {
    return TextToDouble(shownText) * (psiPerUnit > 0.0 ? psiPerUnit : 1.0);
}

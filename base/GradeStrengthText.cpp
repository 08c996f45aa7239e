#include "base/GradeStrengthText.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <algorithm>

bool GradeStrengthIsNumber(const std::string& text) {
    const bool digits = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && IsFiniteNumeric(text, false);
}

std::string StrengthInPressureUnit(const std::string& psiText, double psiPerUnit) {
    // A grade whose strength is "-" or a word has none in any unit: the text
    // stays as it is, never a converted 0.
    if (psiPerUnit == 1.0 || !GradeStrengthIsNumber(psiText) || !(psiPerUnit > 0.0))
        return psiText;
    return FormatFixed(TextToDouble(psiText) / psiPerUnit, 1);
}

double StrengthInPsi(const std::string& shownText, double psiPerUnit) {
    return TextToDouble(shownText) * (psiPerUnit > 0.0 ? psiPerUnit : 1.0);
}

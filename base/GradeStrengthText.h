#pragma once
// A grade's yield or tensile strength as the casing windows show it. The
// grade list holds psi; a window shows the strength under a caption in the
// project's pressure unit, and its formulas take psi again.

#include <string>

// True when a strength text is a number: not empty, "-", a word or past a
// double's range.
bool GradeStrengthIsNumber(const std::string& text);

// The strength of the grade list (psi) in a unit of `psiPerUnit` psi: the
// list's own text for psi, else the converted value with one decimal
// ("80000" reads "5515.8" in bar); a text that is no number stays as it is.
std::string StrengthInPressureUnit(const std::string& psiText, double psiPerUnit);

// The strength shown (in a unit of `psiPerUnit` psi) in psi.
double StrengthInPsi(const std::string& shownText, double psiPerUnit);

#pragma once
// A limit written on its safe side, at `decimals`: rounded up where the
// engineer must reach the figure (a seat's mud weight, a kill mud weight),
// down where the engineer must stay under it (MAASP, a fracture EMW read at
// a depth, a kick tolerance). A value already on a step of the last decimal,
// within a ten-thousandth of one (11.0000000001 from a sum of decimals,
// 518.9999997 from a survey interpolation), stays on it. Only the text is rounded: the value behind it is worked as it is.

#include <string>

double RoundUpAt(double value, int decimals);
double RoundDownAt(double value, int decimals);
// FormatFixed of the value rounded up or down at its decimals; a value that
// is no number is written as FormatFixed writes it.
std::string FormatFixedUp(double value, int decimals);
std::string FormatFixedDown(double value, int decimals);
// True when `text` is `value` written as a limit is shown, rounded down at
// the text's own decimals (a rating of 455.73 t shown "455").
bool ShowsRoundedDown(const std::string& text, double value);

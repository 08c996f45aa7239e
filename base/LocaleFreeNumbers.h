#pragma once
// Number <-> text conversions that never depend on the user's locale: the
// project files, results files and grids always use "." as the decimal point.
// These follow the C library's rules (printf "%.Nf", atof, atoi) exactly, but
// go through std::to_chars / std::from_chars, which ignore the locale.

#include <string>
#include <string_view>

// printf("%.<decimals>f", value): rounding half-way cases as printf does.
std::string FormatFixed(double value, int decimals);
// True when `text` is `value` written with the decimals the text has ("0.72"
// for 0.7222, "5515.8" for 5515.8048): a figure the program wrote rounded.
bool ShowsRounded(const std::string& text, double value);
// The decimals a number text is written with: every character after its
// "." ("262.69" 2, "3810" 0).
int DecimalsShown(const std::string& text);
// The same text written into `buffer` (kFixedTextBufferSize characters, no
// terminating zero) without building a string; returns the end of the text.
inline constexpr int kFixedTextBufferSize = 400;
char* FormatFixedTo(char* buffer, double value, int decimals);
// CAtof(FormatFixed(value, decimals)), mostly without the text: the value a
// number written with that many decimals has when it is read back.
double FixedTextValue(double value, int decimals);
// printf("%d") / ("%lld").
std::string FormatInt(long long value);
// printf("%g")-like shortest text that reads back to the same double.
std::string FormatShortest(double value);

// atof: skips leading white space, reads the longest number prefix (sign,
// digits, one ".", exponent), 0.0 when there is none. "inf" and "nan" are not
// numbers here.
double CAtof(std::string_view text);
// atoi: skips leading white space, optional sign, digits; 0 when none; the
// value saturates at the int range instead of overflowing.
int CAtoi(std::string_view text);
// Like CAtof but tells whether the whole text (after trimming blanks) was a
// number.
bool ParseWholeDouble(std::string_view text, double& value);

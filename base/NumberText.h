#pragma once
// The number-text tests every edit field and grid calls before it takes a
// text as a number, and the two converters that go with them. Each keeps its
// own rules (the grids and stored files depend on them), so they are kept
// separate rather than folded into one parser:
//   - characters are compared as bytes; a digit is '0'..'9' only;
//   - the last character of a text is never examined by the digit test, so
//     "12 " and "5-" pass while " 12" does not;
//   - a ',' counts as a decimal point in the tests, but the converter stops
//     at it ("1,5" reads as 1).
// The tests return 1 (true) or 0 (false). Nothing here depends on the locale.

#include <optional>
#include <string>
#include <string_view>

// 1 when every character except possibly the last is a digit (so an empty
// text and any one-character text pass).
int IsAllDigits(std::string_view text);
// 1 for an unsigned decimal number text: no Latin letter, digits apart from
// decimal points, at most one '.' or ','.
int IsNumeric(std::string_view text);
// 1 for a decimal number text with at most one '-' anywhere and at most one
// '.' or ','. There is no letter test: a letter passes only as the last
// character.
int IsSignedNumeric(std::string_view text);
// 1 when IsNumeric (IsSignedNumeric with `signedNumber`) accepts the text
// and it reads as a finite number: hundreds of digits overflow a double.
int IsFiniteNumeric(std::string_view text, bool signedNumber);
// The leading whole number of the text when IsAllDigits accepts it, else 0.
int TextToInt(std::string_view text);
// The leading decimal number of the unchanged text (reading stops at the first
// character that cannot continue it, a ',' included) when IsNumeric accepts
// it, else 0.0.
double TextToDouble(std::string_view text);

// The text a typed number field keeps: the typed text when `test` (IsNumeric
// or IsSignedNumeric) accepts it, its one decimal comma written as a point so
// that what is shown is what the converters read ("12,5" is kept as "12.5",
// not shown as 12.5 and read as 12); otherwise `before`, the field's text
// before the change, so that a stray keystroke loses nothing.
std::string TypedNumberText(std::string_view typed, std::string_view before, int (*test)(std::string_view));

// Takes the thousands separators out of a number text. A ',' is a separator
// only in the whole part, after a first group of one to three digits (after
// an optional sign) and before a group of exactly three digits: "1,234.5" and
// "-12,345,678" lose their commas. Any other ',' ("1140,0,0", "1,5", "12,34",
// "1,234,5") makes the text no number of this kind: false, and the text is
// left as it was. A text without ',' is left as it was and gives true.
bool RemoveThousandsSeparators(std::string& text);

// The number a stored file's token holds, read as atof reads it (an empty
// token, or one that starts with no number, reads 0), or nothing for a token
// that names a number no chart or table means: infinite or not a number
// ("inf", "-nan", or "1e999", more than a double holds). Every number a
// project file reads comes through here, so a damaged file never puts an
// infinite depth or tolerance into the project; the reader keeps the field's
// value instead.
std::optional<double> StoredFileNumber(std::string_view token);
// The text a stored file holds for a number with `decimals` decimals; a
// value that is no finite number is never written: `standIn` (the field's
// new-project value) is written in its place, as a reader would take it.
std::string StoredFileNumberText(double value, int decimals, double standIn);

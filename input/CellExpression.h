#pragma once
// Arithmetic typed into number cells: "17/2", "8+1/2", "8 1/2" (a mixed
// number), "13 3/8". One evaluation gives one finite number or fails; the
// callers decide what a failure shows (as a rule the cell reads 0).

#include <optional>
#include <string>
#include <string_view>

// Evaluates the text. A ',' counts as a decimal point; "a b/c" is read as
// a + b/c. False for a syntax error, several results, or a value that is not
// finite (1/0): `value` is then 0.
bool EvaluateCellExpression(std::string_view text, double& value);

// The entry rule of the drill-string, well-geometry and property grids: turns
// a typed text into the text the cell keeps.
//  - with `commaIsPoint` every ',' first becomes '.' (the drill-string grid);
//  - a sign, bracket, operator other than '/' and '.', any of
//    ! £ $ % ^ & * ( ) - + = [ ] { } : ; ' @ ~ # ? > , < | ¬ ` or a Latin
//    letter gives "0.0";
//  - inch marks (") are dropped and blanks become '+', so "8 1/2" is 8+1/2;
//  - a plain number text is kept as it stands, anything else is evaluated and
//    written with three decimals ("0.000" when it cannot be evaluated).
std::string ApplyNumberEntryRule(std::string text, bool commaIsPoint);
// The same rule telling a refusal apart: the text the cell keeps, or nothing
// when the text holds a refused character or cannot be evaluated (so that
// the caller can keep what the cell held instead).
std::optional<std::string> AcceptedNumberEntry(std::string text, bool commaIsPoint);

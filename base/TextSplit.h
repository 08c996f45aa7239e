#pragma once
// Splitting texts into fields.

#include <string>
#include <vector>

// Splits `text` at every occurrence of the one-character `separator`. The
// result always has one field more than the text has separators; empty fields
// stay. A separator that is not exactly one character long gives the whole
// text as the only field.
void SplitAtChar(const std::string& text, const std::string& separator, std::vector<std::string>& fields);

#pragma once
// Tokenising of tab-separated lines and the whole-number reading the project
// files use.

#include <string>
#include <string_view>
#include <vector>

// Every reader of tab-separated text gets exactly this many fields per line.
inline constexpr size_t kTokenCount = 1000;

// Splits `line` at every occurrence of the one-character `separator` into
// `tokens`, which afterwards holds exactly kTokenCount entries: the fields in
// order, then empty texts. Nothing is trimmed. A separator of another length
// never matches. Fields past the last entry are dropped.
void SplitLineToTokens(std::vector<std::string>& tokens, const std::string& line, const std::string& separator);

// The same split at the one character `separator` for a reader that splits
// line after line into one vector: `filled` is what the previous call
// returned (0 the first time), the number of leading entries it may have left
// non-empty, so that only those are cleared and not all kTokenCount; each
// field is copied once into the storage its entry already has.
size_t SplitLineToTokens(std::vector<std::string>& tokens, std::string_view line, char separator, size_t filled);

// The number at the start of the text, read as atof reads it, with its
// fraction dropped toward zero ("2.9" gives 2, "-2.9" gives -2, "1e3" gives
// 1000, "TRUE" gives 0). Values outside the int range saturate.
int TextToTruncatedInt(const std::string& text);

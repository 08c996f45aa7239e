#pragma once
// Restoring a working data file (catalogue, fluids library) from the default
// copy shipped in the program folder.

#include <string>

// Copies `source` over `target`. The source is checked first and the target
// is replaced only by a complete copy, so a missing or unreadable default
// never costs the working file. Failures are reported in a message box
// (caption "Reset File"); returns true when the target now holds the copy.
bool ResetFileToDefault(const std::string& source, const std::string& target);

// Restores `target` from `source` only when the target does not exist.
void RestoreMissingFile(const std::string& source, const std::string& target);

#pragma once
// Another spreadsheet program opening our workbooks: LibreOffice converts a
// file headless. Tests skip, and say so, where it is not installed.

#include "tests/support/Fixtures.h"

#include <string>
#include <vector>

bool LibreOfficeInstalled();

// Comma-separated UTF-8 text, the last option saving each cell as shown.
inline constexpr const char* kLibreOfficeCsvAsShown = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true";

// Converts `source` into `outFolder` with the given filter; the converted
// path, empty on failure. A private profile in `scratch` keeps parallel runs
// apart; the C locale keeps its number texts independent of the tests'
// German locale.
std::string LibreOfficeConvert(const ScratchFolder& scratch, const std::string& source, const std::string& filter,
                               const std::string& outFolder);

// Converts every file of `sources` with one start of the program (which costs
// most of a conversion); the converted paths in the same order, each empty
// where that file was not converted.
std::vector<std::string> LibreOfficeConvertAll(const ScratchFolder& scratch, const std::vector<std::string>& sources,
                                               const std::string& filter, const std::string& outFolder);

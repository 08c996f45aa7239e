#pragma once
// A table of texts, row by row: how grids, results files and delimited files
// travel between readers, writers and the code that fills them.

#include <string>
#include <vector>

using TextRows = std::vector<std::vector<std::string>>;

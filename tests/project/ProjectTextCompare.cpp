/*
 * Splits two texts at line feeds and reports their first difference as a test failure with the
 * line, its section and both readings.
 */
#include "tests/project/ProjectTextCompare.h"

#include <algorithm>
#include <sstream>

std::vector<std::string> ProjectTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A carriage return stays in its line; "a" and "a\n" both give one line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares two file texts line by line and names the first difference.
::testing::AssertionResult SameProjectText(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const auto a = ProjectTextLines(actual);
    const auto e = ProjectTextLines(expected);
    for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string al = i < a.size() ? a[i] : "<end>";
        const std::string el = i < e.size() ? e[i] : "<end>";
        if (al != el) {
            int section = 1;
            for (size_t k = 0; k < i && k < e.size(); ++k)
                section += e[k] == "#####";
            return ::testing::AssertionFailure() << "line " << i << " (section " << section << ") reads\n  " << al
                                                 << "\ninstead of\n  " << el;
        }
    }
    // Reached when just one text ends in a line feed, which the split hides.
    return ::testing::AssertionFailure() << "the texts differ in their last line end";
}


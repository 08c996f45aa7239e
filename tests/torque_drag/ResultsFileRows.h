#pragma once
// The rows of a results file as the torque-and-drag tests read them.

#include "base/TextFields.h"
#include "base/TextFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The rows of a results file, cells split at TAB; blank lines left out.
inline std::vector<std::vector<std::string>> ResultsFileRows(const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        rows.emplace_back();
        SplitTabLine(line, rows.back());
    }
    return rows;
}

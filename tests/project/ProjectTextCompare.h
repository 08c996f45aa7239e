#pragma once
// Line-by-line comparison of project file texts for readable test failures.

#include <gtest/gtest.h>
#include <string>
#include <vector>

std::vector<std::string> ProjectTextLines(const std::string& text);

// Names the first line (and its section) where `actual` differs from `expected`.
::testing::AssertionResult SameProjectText(const std::string& actual, const std::string& expected);

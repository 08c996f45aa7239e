#pragma once
// What the engineer sees and can do on the input pages of two documents,
// compared: every page grid's size, cell texts and looks, scroll position and
// (on request) current cell, which cells refuse an edit, and the first two
// pages' fields. Each difference is one line naming the member and the cell.

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

struct PageLookComparison {
    bool currentCells = true;
    // Cells left out of the comparison, by grid member name.
    std::function<bool(const std::string& grid, int row, int col)> skip = [](const std::string&, int, int) {
        return false;
    };
};

std::vector<std::string> PageLookDifferences(ProjectDocument& a, ProjectDocument& b,
                                             const PageLookComparison& how = {});

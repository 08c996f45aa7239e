/*
 * Turns a table of loads by depth into a seven-row summary grid. The reading function loads the
 * file and hands its rows to the building function, which finds its columns by heading text, fills
 * in labels, headings and inputs, and then adds up buckled length and excess load per column. At
 * each depth a load counts as helically or sinusoidally buckled, not as both.
 */
#include "charts/BuckleAnalysisTable.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"

#include <algorithm>
#include <vector>

namespace {

// Gives the first column from 0 to `last` whose heading holds either text, matching case, or -1
// when none does.
int BuckleFindHeading(const TextRows& rows, int last, const char* part, const char* other = nullptr) {
    for (int c = 0; c <= last; ++c) {
        const std::string& heading = TextRowsCell(rows, 0, c);
        if (heading.find(part) != std::string::npos || (other && heading.find(other) != std::string::npos))
            return c;
    }
    return -1;
}

std::string BuckleHeading(std::string heading) {
    for (const char* unit : {"(klbs)", "(Tons)"})
        for (size_t at = heading.find(unit); at != std::string::npos; at = heading.find(unit))
            heading.erase(at, std::string(unit).size());
    return heading;
}

std::string BuckleLengthLabel(int lengthUnit) {
    switch (lengthUnit) {
    case 2: return "(UsFt)";
    case 3: return "(m)";
    default: return "(ft)";
    }
}

// kdaN loads are labelled as what they are.
std::string BuckleWeightLabel(int weightUnit) {
    switch (weightUnit) {
    case 2: return "(Tons)";
    case 3: return "(kdaN)";
    default: return "(klbs)";
    }
}

} // namespace

TextRows BuildBuckleAnalysis(const TextRows& rows, int headingCount, const BuckleAnalysisInputs& inputs) {
    // With no headings this is -1, so the searches below find nothing.
    const int last = std::min(headingCount, kResultsFileCells) - 1;
    const int rotating = rows.empty() ? -1 : BuckleFindHeading(rows, last, "Rotating");
    const int sin = rows.empty() ? -1 : BuckleFindHeading(rows, last, "Sin");
    const int hel = rows.empty() ? -1 : BuckleFindHeading(rows, last, "Hel");
    const int slackOff = rows.empty() ? -1 : BuckleFindHeading(rows, last, "SO", "Sliding");

    // Grid column 1 the rotating load, 2 onwards the slack-off loads.
    std::vector<int> fileColumns{rotating};
    // Takes each column from the first match up to the last heading without testing the headings
    // again, so the slack-off columns must come last in the file.
    if (slackOff >= 0)
        for (int c = slackOff; c <= last; ++c)
            fileColumns.push_back(c);
    if (rows.empty())
        fileColumns.push_back(-1);
    const size_t columns = fileColumns.size() + 1;

    TextRows grid(7, std::vector<std::string>(columns));
    const std::string length = BuckleLengthLabel(inputs.lengthUnit);
    grid[1][0] = "HEL Buckle Length " + length;
    grid[2][0] = "SIN Buckle Length " + length;
    grid[3][0] = "HEL Index";
    grid[4][0] = "SIN Index";
    grid[5][0] = "Depth " + length;
    grid[6][0] = "WOB " + BuckleWeightLabel(inputs.weightUnit);
    for (size_t j = 1; j < columns; ++j) {
        grid[0][j] = BuckleHeading(TextRowsCell(rows, 0, fileColumns[j - 1]));
        grid[5][j] = inputs.calcDepth;
        grid[6][j] = j == 1 ? inputs.wobRotating : inputs.wobSlide;
    }
    if (rows.empty() || rotating < 0 || slackOff < 0 || sin < 0 || hel < 0)
        return grid;

    std::vector<double> helLength(columns), sinLength(columns), helIndex(columns), sinIndex(columns);
    for (int k = 1; k < static_cast<int>(rows.size()); ++k) {
        const double depth = CAtof(TextRowsCell(rows, k, 0));
        // The first row's step runs from depth 0: depths 30 and 70 give steps 30 and 40.
        const double step = k == 1 ? depth : depth - CAtof(TextRowsCell(rows, k - 1, 0));
        const double s = CAtof(TextRowsCell(rows, k, sin));
        const double h = CAtof(TextRowsCell(rows, k, hel));
        for (size_t j = 1; j < columns; ++j) {
            const double v = CAtof(TextRowsCell(rows, k, fileColumns[j - 1]));
            // With h -50 and s -30, a load of -60 is helical and adds 10 to that index; a load of
            // -40 is above h but below s, so it adds 10 to the sinusoidal index. A zero limit
            // fails its own test only.
            if (h > v && h != 0.0) {
                helLength[j] += step;
                helIndex[j] += h - v;
            } else if (v < s && s != 0.0) {
                sinLength[j] += step;
                sinIndex[j] += s - v;
            }
        }
    }
    for (size_t j = 1; j < columns; ++j) {
        grid[1][j] = FormatFixed(helLength[j], 2);
        grid[2][j] = FormatFixed(sinLength[j], 2);
        grid[3][j] = FormatFixed(helIndex[j], 2);
        grid[4][j] = FormatFixed(sinIndex[j], 2);
    }
    return grid;
}

TextRows ReadBuckleAnalysis(const std::string& path, const BuckleAnalysisInputs& inputs) {
    TextRows rows;
    int rowCount = 0;
    int headingCount = 0;
    ReadResultsFile(path, rows, rowCount, headingCount);
    // The builder loops over rows.size(), so the table must have exactly the row count that was
    // read.
    rows.resize(static_cast<size_t>(rowCount));
    return BuildBuckleAnalysis(rows, headingCount, inputs);
}

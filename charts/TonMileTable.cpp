/*
 * Computes trip ton-miles from a hook-load results file. ReadTonMileTable must run first: it
 * stores the rows, the unit factors, the load columns found by their headings and the two lists of
 * choices. CalculateTonMiles then maps a choice in each list back to its column and sums load
 * times length down the rows. TonMileDepthText limits an edited depth to the deepest one read.
 */
#include "charts/TonMileTable.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFiles.h"
#include "base/Units.h"

#include <algorithm>

namespace {

int TonMileFindHeading(const std::vector<std::string>& headings, const char* part) {
    for (size_t c = 0; c < headings.size(); ++c)
        if (headings[c].find(part) != std::string::npos)
            return static_cast<int>(c);
    return -1;
}

} // namespace

bool ReadTonMileTable(const std::string& path, int lengthUnit, int weightUnit, TonMileTable& table) {
    table = TonMileTable{};
    table.m_dLengthFactor = Units::FeetPerLengthUnit(lengthUnit);
    table.m_dLoadFactor = Units::PoundsPerWeightUnit(weightUnit) / Units::kPoundsPerKip;
    int rowCount = 0;
    int columnCount = 0;
    if (!ReadResultsFile(path, table.m_rows, rowCount, columnCount, kResultsFileCells, true, &table.m_dMaxDepth))
        return false;
    // CalculateTonMiles runs to the size of m_rows, so the rows are cut to the count the reader
    // reported.
    table.m_rows.resize(static_cast<size_t>(rowCount));
    if (table.m_rows.empty())
        return true;
    const std::vector<std::string>& headings = table.m_rows[0];
    const int rotating = TonMileFindHeading(headings, "Rotating");
    const int slackOff = TonMileFindHeading(headings, "SO");
    const int pickUp = TonMileFindHeading(headings, "PU");
    // The file was read, so this is still true; the columns stay at -1, and CalculateTonMiles
    // answers with an empty text.
    if (rotating < 0 || slackOff < 0 || pickUp < 0 || pickUp >= slackOff)
        return true;
    table.m_nRotatingCol = rotating;
    table.m_nPickUpCol = pickUp;
    table.m_nPickUpLastCol = slackOff - 1;
    table.m_nSlackOffCol = slackOff;
    // With "PU" at column 3 and "SO" at 6, pick-up takes 3 to 5 and slack-off 6 to 8, cut at the
    // last cell of a row.
    table.m_nSlackOffLastCol = std::min(slackOff + (slackOff - pickUp) - 1, kResultsFileCells - 1);
    table.m_tripIn.push_back(TextRowsCell(table.m_rows, 0, rotating));
    table.m_tripOut.push_back(TextRowsCell(table.m_rows, 0, rotating));
    for (int c = table.m_nSlackOffCol; c <= table.m_nSlackOffLastCol; ++c)
        table.m_tripIn.push_back(TextRowsCell(table.m_rows, 0, c));
    for (int c = table.m_nPickUpCol; c <= table.m_nPickUpLastCol; ++c)
        table.m_tripOut.push_back(TextRowsCell(table.m_rows, 0, c));
    return true;
}

std::string TonMileDepthText(const TonMileTable& table, const std::string& text) {
    if (IsNumeric(text) == 1 && TextToDouble(text) <= table.m_dMaxDepth)
        return text;
    return FormatFixed(table.m_dMaxDepth, 2);
}

std::string CalculateTonMiles(const TonMileTable& table, int tripIn, int tripOut, double depth) {
    if (table.m_rows.size() < 1 || !table.IsLaidOut())
        return {};
    const int inCount = static_cast<int>(table.m_tripIn.size());
    const int outCount = static_cast<int>(table.m_tripOut.size());
    // A laid-out table has at least the "Rotating" entry in both lists, so the upper bounds are
    // never negative.
    tripIn = std::clamp(tripIn, 0, inCount - 1);
    tripOut = std::clamp(tripOut, 0, outCount - 1);
    // Entry 0 is "Rotating", hence the - 1: with slack-off starting at column 6, entry 2 is column
    // 7.
    const int inCol = tripIn == 0 ? table.m_nRotatingCol : table.m_nSlackOffCol + tripIn - 1;
    const int outCol = tripOut == 0 ? table.m_nRotatingCol : table.m_nPickUpCol + tripOut - 1;
    double sum = 0.0;
    for (int i = 1; i < static_cast<int>(table.m_rows.size()); ++i) {
        const double rowDepth = CAtof(TextRowsCell(table.m_rows, i, 0));
        // Stopping at the first deeper row relies on depths increasing down the table. Nothing is
        // interpolated: with rows at 100 and 200, a depth of 150 counts only the first.
        if (rowDepth > depth)
            break;
        const double step = i == 1 ? rowDepth : rowDepth - CAtof(TextRowsCell(table.m_rows, i - 1, 0));
        const double loads = CAtof(TextRowsCell(table.m_rows, i, inCol)) + CAtof(TextRowsCell(table.m_rows, i, outCol));
        // Rows at 100 and 200 ft whose two loads add up to 350 klbs each sum to 70000, which
        // becomes 6.63 ton-miles.
        sum += loads * table.m_dLoadFactor * step * table.m_dLengthFactor;
    }
    // klbs x ft into tons x miles: 2000 lb a ton, 5280 ft a mile.
    return FormatFixed(sum * 1000.0 / 10560000.0, 2);
}

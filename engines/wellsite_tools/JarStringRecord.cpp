/*
 * Reads the drill-string grid into records and answers what the string weighs per unit length at a
 * height above the bit. Building a record multiplies diameters and lengths by the caller's factors
 * and resolves the component cell to a type number. The weight lookup then relies on the records
 * running from the bit upwards with growing total lengths.
 */
#include "engines/wellsite_tools/JarStringRecord.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <array>
#include <cmath>

namespace {

// The order is the numbering: the name at position i is type i + 1, so moving an entry changes
// what a stored number means.
constexpr std::array<const char*, kJarTypeCount> kJarComponentTypeNames = {
    "Bit",        "Hole Opener / UR",  "Circ Sub", "X/O",         "RSS",    "MWD/LWD",
    "Motor",      "Turbine",           "Stabilizer", "Drill Collar", "Drill Pipe / HWDP", "Jar",
    "Accelerator", "Sub",              "Liner",    "Casing / Tubing", "Agitator", "Reamer"};

constexpr int kStringColumnOd = 2;
constexpr int kStringColumnId = 3;
constexpr int kStringColumnWeight = 6;
constexpr int kStringColumnComponent = 7;
constexpr int kStringColumnLength = 8;
constexpr int kStringColumnTotalLength = 9;
constexpr double kJarRecordPi = 3.141592654;

} // namespace

int ComponentTypeIndex(const std::string& text) {
    // A number in the cell counts from 0 while types count from 1: "10" gives 11, Drill Pipe /
    // HWDP. It is not checked against the range here; ComponentTypeName gives an empty text for a
    // type outside it.
    if (!text.empty() && IsNumeric(text))
        return CAtoi(text) + 1;
    for (int i = 0; i < kJarTypeCount; ++i)
        if (text == kJarComponentTypeNames[static_cast<std::size_t>(i)])
            return i + 1;
    return -1;
}

const char* ComponentTypeName(int typeIndex) {
    if (typeIndex < 1 || typeIndex > kJarTypeCount)
        return "";
    return kJarComponentTypeNames[static_cast<std::size_t>(typeIndex - 1)];
}

std::vector<JarStringRecord> BuildJarStringRecords(const TextRows& drillStringGrid, double inchesPerDiameter,
                                                   double feetPerLength) {
    std::vector<JarStringRecord> records;
    for (int row = 1; row < static_cast<int>(drillStringGrid.size()); ++row) {
        const std::string& weight = TextRowsCell(drillStringGrid, row, kStringColumnWeight);
        const std::string& length = TextRowsCell(drillStringGrid, row, kStringColumnLength);
        // Only blank cells drop a row; a typed 0 still makes a record.
        if (weight.empty() || length.empty())
            continue;
        JarStringRecord record;
        record.description = TextRowsCell(drillStringGrid, row, 1);
        record.od = CAtof(TextRowsCell(drillStringGrid, row, kStringColumnOd)) * inchesPerDiameter;
        record.id = CAtof(TextRowsCell(drillStringGrid, row, kStringColumnId)) * inchesPerDiameter;
        record.wallThickness = (record.od - record.id) * 0.5;
        // Ring area pi / 4 x (OD^2 - ID^2): 5 in by 4 in gives about 7.07 sq in.
        record.area = (record.od * record.od - record.id * record.id) * kJarRecordPi * 0.25;
        // Kept as typed, since the weight sums apply their own weight factor.
        record.unitWeight = CAtof(weight);
        record.length = CAtof(length) * feetPerLength;
        record.totalLength = CAtof(TextRowsCell(drillStringGrid, row, kStringColumnTotalLength)) * feetPerLength;
        record.typeIndex = ComponentTypeIndex(TextRowsCell(drillStringGrid, row, kStringColumnComponent));
        records.push_back(record);
    }
    return records;
}

double JarUnitWeightAt(const std::vector<JarStringRecord>& records, double height) {
    if (records.empty())
        return 0.0;
    // The bit's span includes its top: a height exactly at the top of the
    // first record still weighs, so no foot of the string drops out.
    if (records.size() == 1 || records.front().totalLength >= height)
        return records.front().unitWeight;
    if (height > records.back().totalLength)
        return records.back().unitWeight;
    // Each span excludes its bottom and includes its top: with totals 30 and 60, a height of 30
    // was answered above and 30.5 to 60 falls to the second record.
    for (std::size_t k = 1; k < records.size(); ++k)
        if (records[k - 1].totalLength < height && height <= records[k].totalLength)
            return records[k].unitWeight;
    return 0.0;
}

#pragma once
// The drill string as the jar analysis sees it: one record per drill-string
// row (bit first) that has both a unit weight and a length, with its
// diameters, cross-section and lengths in the units the caller chose when
// building the list.

#include "base/TextRows.h"

#include <string>
#include <vector>

// Component types of the drill-string page, 1-based, in the page's order.
enum JarComponentType : int {
    kJarTypeBit = 1,
    kJarTypeRss = 5,
    kJarTypeMwdLwd = 6,
    kJarTypeMotor = 7,
    kJarTypeTurbine = 8,
    kJarTypeDrillPipe = 11, // "Drill Pipe / HWDP"
    kJarTypeJar = 12,
    kJarTypeAccelerator = 13,
    kJarTypeAgitator = 17,
};
inline constexpr int kJarTypeCount = 18;

// The 1-based type of a Component cell: a number n (the stored type code) is
// type n + 1, a name its position among the 18 names; -1 for anything else.
int ComponentTypeIndex(const std::string& text);
// The name of type 1..18; "" for any other index.
const char* ComponentTypeName(int typeIndex);

struct JarStringRecord {
    std::string description;
    double wallThickness = 0.0; // (OD - ID) / 2
    double od = 0.0;
    double id = 0.0;
    double area = 0.0;          // pi / 4 (OD^2 - ID^2)
    double unitWeight = 0.0;    // Weight column as typed
    double length = 0.0;
    double totalLength = 0.0;   // from the bit up to the top of this record
    int typeIndex = -1;
};

// Records of the drill-string grid rows from row 1 whose Weight and Length
// texts are both non-empty. Diameters are multiplied by `inchesPerDiameter`
// and lengths by `feetPerLength` (1 and 1 keep the display units).
std::vector<JarStringRecord> BuildJarStringRecords(const TextRows& drillStringGrid, double inchesPerDiameter,
                                                   double feetPerLength);

// Unit weight of the string at `height` above the bit: the record whose span
// of total length holds the height (the bit's up to and including its top),
// the top record's above the string, 0 for an empty list.
double JarUnitWeightAt(const std::vector<JarStringRecord>& records, double height);

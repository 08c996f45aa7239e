#pragma once
// The component catalogue file ("Component_Catalog.txt", shipped default
// "Def_Catalog.txt"): one component a line, 24 fields each followed by a TAB,
// CRLF line ends, the first line the headings. Numbers are stored in the
// column's oilfield unit (in, lbs/ft, lbs, ft.lbs, psi, ft, sq in) as "%.3f";
// the catalogue window shows them in the project's units with the display
// factors below (shown = stored x factor).

#include "base/TextRows.h"

#include <array>
#include <string>
#include <vector>

class GridModel;
class ProjectDocument;

enum CatalogColumn : int {
    kCatalogDescription = 0,
    kCatalogPipeOd = 1,
    kCatalogPipeId = 2,
    kCatalogTjOd = 3,
    kCatalogTjId = 4,
    kCatalogNominalWeight = 5,
    kCatalogGrade = 6,
    kCatalogAdjustedWeight = 7,
    kCatalogWallThickness = 8,
    kCatalogConnection = 9,
    kCatalogTensileYield = 10,
    kCatalogTorsionalYield = 11,
    kCatalogCollapse = 12,
    kCatalogBurst = 13,
    kCatalogLength = 14,
    kCatalogStabGaugeOd = 15,
    kCatalogStabDistFromBottom = 16,
    kCatalogStabBladeLength = 17,
    kCatalogPressureDrop = 18,
    kCatalogComponentType = 19,
    kCatalogMake = 20,
    kCatalogModel = 21,
    kCatalogStrokeLength = 22,
    kCatalogPumpOpenArea = 23,
};
inline constexpr int kCatalogColumnCount = 24;

// What a column holds, which decides its unit label and display factor.
enum class CatalogUnitKind { Text, Diameter, WeightPerLength, Force, Torque, Pressure, Length, Area };

// The unit codes of the project that the catalogue's display follows.
struct CatalogUnits {
    int length = 1;   // 1 ft, 2 US ft, 3 m
    int diameter = 1; // 1 in, 2 mm
    int pressure = 1; // 1 psi, 2 bar, 3 kPa
    int weight = 1;   // 1 klbs (lbs), 2 and 3 metric (kg)
    int torque = 1;   // 1 kftlbs, 2 kNm, 3 ftlbs
    int jetSize = 1;  // 1 sq in, 2 sq mm
};
CatalogUnits CatalogUnitsOf(const ProjectDocument& doc);

// The file's heading of a column ("Pipe OD "), without unit.
const std::string& CatalogHeading(int column);
CatalogUnitKind CatalogColumnKind(int column);
inline bool CatalogColumnIsNumeric(int column) { return CatalogColumnKind(column) != CatalogUnitKind::Text; }
// The heading with the unit label of the current units ("Pipe OD (mm)").
std::string CatalogDisplayHeading(int column, const CatalogUnits& units);
// Shown value = stored value x factor; 1 for text columns.
double CatalogDisplayFactor(int column, const CatalogUnits& units);

// The type filter's list: "None" then the 18 component types; index k is
// the drill-string type code k - 1.
inline constexpr int kCatalogTypeCount = 19;
extern const std::array<const char*, kCatalogTypeCount> kCatalogTypeNames;
inline constexpr int kCatalogTypeLiner = 15;
inline constexpr int kCatalogTypeCasing = 16;

// A stored field as the catalogue grid shows it: trimmed; in a numeric
// column "%.3f" of the number x factor, and empty for 0.
std::string CatalogDisplayText(int column, const std::string& stored, const CatalogUnits& units);
// A shown cell as the file stores it: numeric columns "%.3f" of the number /
// factor (an empty cell so becomes "0.000"); text columns as they stand.
std::string CatalogStoredText(int column, const std::string& shown, const CatalogUnits& units);

// Reads the catalogue: every line trimmed and split at TAB, the heading line
// a row like the others, blank lines giving no row. False when the file
// cannot be read.
bool ReadComponentCatalogFile(const std::string& path, TextRows& rows);

// Writes the catalogue's rows (row 0 the headings, written as they stand;
// shown texts below): only rows whose description, pipe OD and pipe ID are
// all filled. A shown number that still shows its row's text of `stored`
// (the file's texts as read, row for row) is written from that text, so an
// unchanged value keeps every digit it had. The file is replaced only when complete; when it cannot be
// written the user is told "Can't open file <path> , error : <code>" and
// false is returned.
bool WriteComponentCatalogFile(const std::vector<std::array<std::string, kCatalogColumnCount>>& rows,
                               const std::string& path, const CatalogUnits& units,
                               const std::vector<std::array<std::string, kCatalogColumnCount>>* stored = nullptr);

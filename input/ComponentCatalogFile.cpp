/*
 * Converts component catalogue rows between the file's stored numbers and the texts shown in the
 * project's units, and reads and writes the tab-separated file. One static column table gives each
 * column its heading and unit kind, and the labels, factors and both text conversions look the
 * column up there. Reading hands over the fields as stored; writing takes the shown texts and
 * turns them back, using the texts as read, when given, to avoid rounding a number twice. A unit
 * label and its factor are chosen in two separate switches that must agree on every unit code.
 */
#include "input/ComponentCatalogFile.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

#include <cerrno>
#include <cmath>

namespace {

struct CatalogColumnInfo {
    std::string heading;
    CatalogUnitKind kind;
};

// The position in this table is the column number, so the order must match CatalogColumn and the
// field order in the file. Headings that take a unit end in a space because the label is appended
// directly. The blade and stroke lengths are of kind Diameter, so they follow the project's in/mm
// choice and not its ft/m one.
const std::array<CatalogColumnInfo, kCatalogColumnCount>& CatalogColumns() {
    using K = CatalogUnitKind;
    static const std::array<CatalogColumnInfo, kCatalogColumnCount> columns{{
        {"Description", K::Text},
        {"Pipe OD ", K::Diameter},
        {"Pipe ID ", K::Diameter},
        {"TJ OD ", K::Diameter},
        {"TJ ID ", K::Diameter},
        {"Nominal Weight ", K::WeightPerLength},
        {"Grade", K::Text},
        {"Adjusted Weight ", K::WeightPerLength},
        {"Wall Thick ", K::Diameter},
        {"Connection", K::Text},
        {"Tensile Yield ", K::Force},
        {"Torsional Yield ", K::Torque},
        {"Collapse ", K::Pressure},
        {"Burst ", K::Pressure},
        {"Length ", K::Length},
        {"Stab Gauge OD ", K::Diameter},
        {"Stab Dist From Btm ", K::Length},
        {"Stab Blade Length ", K::Diameter},
        {"Pressure Drop ", K::Pressure},
        {"Component Type", K::Text},
        {"Make", K::Text},
        {"Model", K::Text},
        {"Stroke Length ", K::Diameter},
        {"Pump Open Area ", K::Area},
    }};
    return columns;
}

bool CatalogIsColumn(int column) { return column >= 0 && column < kCatalogColumnCount; }

// Text of nothing but blanks gives an empty string; past that test a last non-blank character must
// exist, so its position needs no check.
std::string CatalogTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A unit code without a case of its own gets the oilfield label, just as CatalogDisplayFactor
// gives it the oilfield factor. US feet have their own label but share the factor 1 with feet.
const char* CatalogUnitLabel(CatalogUnitKind kind, const CatalogUnits& u) {
    switch (kind) {
    case CatalogUnitKind::Text: return "";
    case CatalogUnitKind::Diameter: return u.diameter == 2 ? "(mm)" : "(in)";
    case CatalogUnitKind::WeightPerLength: return u.weight == 2 || u.weight == 3 ? "(kg/m)" : "(lbs/ft)";
    case CatalogUnitKind::Force: return u.weight == 2 || u.weight == 3 ? "(kg)" : "(lbs)";
    case CatalogUnitKind::Torque: return u.torque == 2 ? "(kNm)" : u.torque == 3 ? "(ftlbs)" : "(kftlbs)";
    case CatalogUnitKind::Pressure: return u.pressure == 2 ? "(bar)" : u.pressure == 3 ? "(Kpa)" : "(psi)";
    case CatalogUnitKind::Length: return u.length == 2 ? "(UsFt)" : u.length == 3 ? "(m)" : "(ft)";
    case CatalogUnitKind::Area: return u.jetSize == 2 ? "(sq mm)" : "(sq in)";
    }
    return "";
}

} // namespace

// The position carries the meaning: kCatalogTypeLiner (15) and kCatalogTypeCasing (16) must keep
// pointing at their names here, and the details editor looks a typed number up by position.
const std::array<const char*, kCatalogTypeCount> kCatalogTypeNames{
    "None",        "Bit",       "Hole Opener / UR", "Circ Sub",  "X/O",          "RSS",   "MWD/LWD",
    "Motor",       "Turbine",   "Stabilizer",       "Drill Collar", "Drill Pipe / HWDP", "Jar", "Accelerator",
    "Sub",         "Liner",     "Casing / Tubing",  "Agitator",  "Reamer"};

CatalogUnits CatalogUnitsOf(const ProjectDocument& doc) {
    CatalogUnits units;
    units.length = doc.m_nLengthUnit;
    units.diameter = doc.m_nDiameterUnit;
    units.pressure = doc.m_nPressureUnit;
    units.weight = doc.m_nWeightUnit;
    units.torque = doc.m_nTorqueUnit;
    units.jetSize = doc.m_nJetSizeUnit;
    return units;
}

const std::string& CatalogHeading(int column) {
    // The function returns a reference, so a column out of range needs an empty string that
    // outlives the call.
    static const std::string kNone;
    return CatalogIsColumn(column) ? CatalogColumns()[static_cast<std::size_t>(column)].heading : kNone;
}

CatalogUnitKind CatalogColumnKind(int column) {
    // A column out of range counts as text, which gives it no label and a factor of 1.
    return CatalogIsColumn(column) ? CatalogColumns()[static_cast<std::size_t>(column)].kind : CatalogUnitKind::Text;
}

std::string CatalogDisplayHeading(int column, const CatalogUnits& units) {
    return CatalogHeading(column) + CatalogUnitLabel(CatalogColumnKind(column), units);
}

// CatalogStoredText divides by this factor, so no case may return 0.
double CatalogDisplayFactor(int column, const CatalogUnits& u) {
    const bool metricWeight = u.weight == 2 || u.weight == 3;
    switch (CatalogColumnKind(column)) {
    case CatalogUnitKind::Text: return 1.0;
    case CatalogUnitKind::Diameter: return u.diameter == 2 ? Units::kMillimetresPerInch : 1.0;
    case CatalogUnitKind::WeightPerLength: return metricWeight ? Units::kKilogramsPerMetrePerPoundPerFoot : 1.0;
    case CatalogUnitKind::Force: return metricWeight ? Units::kKilogramsPerPound : 1.0;
    // With kftlbs a stored 25000 is shown as 25.000, with ftlbs as 25000.000.
    case CatalogUnitKind::Torque:
        // Stored in ft.lbs: shown in thousands for kftlbs.
        return u.torque == 2 ? Units::kKiloNewtonMetresPerFootPound : u.torque == 3 ? 1.0 : 1.0 / Units::kPoundsPerKip;
    case CatalogUnitKind::Pressure:
        return u.pressure == 2 ? 1.0 / Units::kPsiPerBar : u.pressure == 3 ? 1.0 / Units::kPsiPerKpa : 1.0;
    case CatalogUnitKind::Length: return u.length == 3 ? 1.0 / Units::kFeetPerMetre : 1.0;
    case CatalogUnitKind::Area: return u.jetSize == 2 ? Units::kSquareMillimetresPerSquareInch : 1.0;
    }
    return 1.0;
}

std::string CatalogDisplayText(int column, const std::string& stored, const CatalogUnits& units) {
    std::string text = CatalogTrimmed(stored);
    if (!CatalogColumnIsNumeric(column))
        return text;
    // Zero is tested before rounding, so a stored 0.0002 with factor 1 is shown as "0.000" and not
    // as an empty cell.
    const double value = CAtof(text) * CatalogDisplayFactor(column, units);
    // No number (or one too large to hold) is shown empty, never "inf".
    return value == 0.0 || !std::isfinite(value) ? std::string() : FormatFixed(value, 3);
}

// Undoes CatalogDisplayText only to within rounding: 1234.567 psi is shown as 85.120 bar, which
// converts back to about 1234.56 psi. WriteComponentCatalogFile therefore uses this only for cells
// whose text no longer matches the stored one.
std::string CatalogStoredText(int column, const std::string& shown, const CatalogUnits& units) {
    if (!CatalogColumnIsNumeric(column))
        return shown;
    const double value = CAtof(shown) / CatalogDisplayFactor(column, units);
    return std::isfinite(value) ? FormatFixed(value, 3) : std::string();
}

// Rows are appended to what the caller passes in, and nothing is appended when the read fails. The
// number of fields in a line is not checked here.
bool ReadComponentCatalogFile(const std::string& path, TextRows& rows) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines))
        return false;
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        SplitTrimmedText(fields, line, "\t");
        if (!fields.empty())
            rows.push_back(std::move(fields));
    }
    return true;
}

// `units` must be the units the cells were shown in, or untouched cells no longer match their
// stored text and are converted again. `stored` is matched by index, so it must keep the same row
// order, headings included; a row beyond its end is converted from the shown text.
bool WriteComponentCatalogFile(const std::vector<std::array<std::string, kCatalogColumnCount>>& rows,
                               const std::string& path, const CatalogUnits& units,
                               const std::vector<std::array<std::string, kCatalogColumnCount>>* stored) {
    std::string text;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& cells = rows[row];
        // The test is on shown texts, where a stored 0 is empty, so a pipe OD or ID of 0 counts as
        // not filled.
        if (cells[kCatalogDescription].empty() || cells[kCatalogPipeOd].empty() || cells[kCatalogPipeId].empty())
            continue;
        for (int column = 0; column < kCatalogColumnCount; ++column) {
            const std::string& cell = cells[static_cast<std::size_t>(column)];
            std::string value = cell;
            if (row > 0 && CatalogColumnIsNumeric(column)) {
                const std::string* read =
                    stored && row < stored->size() ? &(*stored)[row][static_cast<std::size_t>(column)] : nullptr;
                // An untouched cell keeps its number; one that is no finite
                // number keeps its stored text as it was, and so does one
                // that "%.3f" would round to nothing (a pipe OD of 0.0002 in
                // stored as "0.000" would drop its row at the next save).
                if (read && CatalogDisplayText(column, *read, units) == cell) {
                    const double number = CAtof(*read);
                    value = std::isfinite(number) && (number == 0.0 || CAtof(FormatFixed(number, 3)) != 0.0)
                                ? FormatFixed(number, 3)
                                : *read;
                }
                else
                    value = CatalogStoredText(column, cell, units);
            }
            text += TabFieldText(value);
            text += '\t';
        }
        text += "\r\n";
    }
    // Cleared so that the code in the message cannot be left over from an earlier call.
    errno = 0;
    if (ReplaceFileContents(path, Utf8ToWindows1252File(text)))
        return true;
    ShowMessage(FileSaveFailureMessage(path, "Can't open file " + path + " , error : " + FormatInt(errno)),
                kProductCaption);
    return false;
}

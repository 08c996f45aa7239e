#pragma once
// The numbers already typed when the engineer changes a unit. A unit command
// relabels: it changes what the labels, headings and the engines take a
// typed number to mean. When the engineer changes a unit from the Units
// menu (one item or a preset) and numbers are typed in the unit it changes,
// the program asks once, naming what changes with one example: Convert (the
// default) turns every typed value of that quantity into the new unit, on
// every page, grid and stored window table, through the units module;
// "Keep the numbers" relabels only (for a job typed in the wrong unit);
// Cancel changes nothing. File > New and the project reader run the plain
// unit commands, which never ask and never convert.
//
// What is converted is an allow-list: every place a number of a unit
// quantity is typed (a grid column, an edit field, a cell of a stored window
// table, a property of a drill-string component), with the units it is in.
// Counting for the question and converting walk the same list, so nothing is
// converted twice and nothing is forgotten. Units such as psi/ft or bbl/ft
// are written as one unit over another and change with either.
//
// A converted number is written rounded to five significant digits (at least
// two decimals) with the exact converted value kept behind its text (in a
// grid cell, GridModel::SetValueMatrix; in a field or a stored table cell,
// a table of the conversions made), and the next conversion starts from
// that exact value while the text is unchanged, so switching a unit and back
// returns every typed number exactly.

#include "platform/grid/GridCellText.h"

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

// The quantities of the Units menu whose typed values a change converts.
enum class UnitQuantity { MudWeight, Length, Flow, Pressure, Weight, Torque, Volume, Diameter, JetSize };

// One unit code per quantity, as the document holds them.
struct UnitCodes {
    int mudWeight = 1, length = 1, flow = 1, pressure = 1, weight = 1, torque = 1, volume = 1, diameter = 1,
        jetSize = 1;
};
UnitCodes DocumentUnitCodes(const ProjectDocument& doc);
// `codes` with `quantity` set to `code`.
UnitCodes WithUnit(UnitCodes codes, UnitQuantity quantity, int code);

// The unit families a typed number can be in. The weight code sets three of
// them: forces in thousands (klbs, Tons, kdaN), forces in whole units (the
// casing design window's lbs, Tons, kdaN) and weights per length (lb/ft,
// kg/m); the torque code two (kftlbs, kNm, ftlbs and the casing window's
// ftlbs, Nm); the jet-size code the nozzle sizes and flow areas.
enum class UnitFamily {
    None,
    Length,
    MudWeight,
    Pressure,
    Flow,
    Volume,
    Diameter,
    Force,
    ForceWhole,
    WeightPerLength,
    Torque,
    TorqueWhole,
    NozzleSize,
    FlowArea,
    // The course a gradient or a dogleg is given per: 100 ft, 100 US ft or 30 m.
    CourseLength,
    // The make-up torques of the tally window's BHA sheet: ft-lbs, or Nm when
    // the weight unit is Tons (the sheet follows the weight code, not the
    // torque code).
    BhaSheetTorque,
};
// What one unit of `family` is in the oilfield base unit (ft, ppg, psi, gpm,
// bbl, in, lbf, lb/ft, ft.lbf, in^2), under `codes`.
double BaseUnitsPerUnit(UnitFamily family, const UnitCodes& codes);
// The unit's text as the question names it ("lb/ft", "kg/m", "klbs", ...).
std::string FamilyUnitText(UnitFamily family, const UnitCodes& codes);

// The unit of a typed value: `over` (none, or a family) divides, `suffix`
// follows ("/min", "/hr", "/stk"); `lead` names a numerator that no unit
// code changes ("$" per ft, "deg" per 100 ft).
struct TypedUnit {
    UnitFamily family = UnitFamily::None;
    UnitFamily over = UnitFamily::None;
    const char* suffix = "";
    const char* lead = "";
};
// The factor that turns a value in `unit` under `from` into the same
// quantity under `to`.
double ConversionFactor(const TypedUnit& unit, const UnitCodes& from, const UnitCodes& to);

// The typed values one change converts, by the unit they are in: how many,
// and the first as an example.
struct TypedValueGroup {
    std::string noun;     // "weights per length"; "values" for a unit of two families
    std::string singular; // "weight per length"
    std::string fromUnit, toUnit;
    int count = 0;
    double example = 0.0;
    double exampleConverted = 0.0;
    // The example as its place shows it and as the conversion will write it
    // ("215.90" mm, "8.5" in): never every digit of the value behind it.
    std::string exampleText, exampleConvertedText;
};
std::vector<TypedValueGroup> TypedValuesChanged(const ProjectDocument& doc, const UnitCodes& from,
                                                const UnitCodes& to);
// "12 weights per length typed in lb/ft: 150 lb/ft is 223.22 kg/m", one
// line per group.
std::string TypedValueGroupText(const TypedValueGroup& group);
// The whole question of a change whose command the menu names ("Units >
// Weight > Tons").
std::string UnitChangeQuestion(const std::string& command, const std::vector<TypedValueGroup>& groups);

// Converts every typed value that a change from `from` to `to` changes; the
// unit codes themselves are left to the unit commands.
void ConvertTypedValues(ProjectDocument& doc, const UnitCodes& from, const UnitCodes& to);

// The text a converted number is written with: five significant digits, at
// least two decimals ("223.22", "1.1983", "3352.80", "0.024884"), or the
// decimals a table writes when it writes more (a survey depth at the survey
// precision).
std::string ConvertedNumberText(double value, int minimumDecimals = 2);

// A Units menu command as the engineer runs it: asks when typed values
// change (Convert / Keep the numbers / Cancel), converts on Convert, then
// runs the plain unit commands (`apply`), which set the codes and relabel.
// False when the engineer cancelled.
bool ChangeUnitsFromMenu(ProjectDocument& doc, const std::string& command, const UnitCodes& to,
                         const std::function<void(ProjectDocument&)>& apply);
// One item of the Units menu, and the three presets.
void UnitMenuCommand(ProjectDocument& doc, UnitQuantity quantity, int code);
void UnitMenuSetApi(ProjectDocument& doc);
void UnitMenuSetSi(ProjectDocument& doc);
void UnitMenuSetCanadian(ProjectDocument& doc);

// Every place typed values live, for tests that check the list against the
// headings and names the unit commands rewrite: a description of each
// place with its unit.
struct TypedValuePlace {
    std::string where; // "drill string grid column 6"
    TypedUnit unit;
};
std::vector<TypedValuePlace> TypedValuePlaces(const ProjectDocument& doc);

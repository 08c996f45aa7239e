#include "input/UnitConversion.h"

#include "base/BitUnits.h"
#include "base/GradeStrengthText.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SafeRounding.h"
#include "base/SharedFormulas.h"
#include "base/TextRows.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/ComponentTypeSchema.h"
#include "document/ProjectDocument.h"
#include "document/SurveyGridColumns.h"
#include "document/SurveysPageData.h"
#include "document/WellAnnulus.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/ChoiceQuestion.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

UnitCodes DocumentUnitCodes(const ProjectDocument& d) {
    UnitCodes c;
    c.mudWeight = d.m_nMudWeightUnit;
    c.length = d.m_nLengthUnit;
    c.flow = d.m_nFlowUnit;
    c.pressure = d.m_nPressureUnit;
    c.weight = d.m_nWeightUnit;
    c.torque = d.m_nTorqueUnit;
    c.volume = d.m_nVolumeUnit;
    c.diameter = d.m_nDiameterUnit;
    c.jetSize = d.m_nJetSizeUnit;
    return c;
}

UnitCodes WithUnit(UnitCodes c, UnitQuantity quantity, int code) {
    switch (quantity) {
    case UnitQuantity::MudWeight: c.mudWeight = code; break;
    case UnitQuantity::Length: c.length = code; break;
    case UnitQuantity::Flow: c.flow = code; break;
    case UnitQuantity::Pressure: c.pressure = code; break;
    case UnitQuantity::Weight: c.weight = code; break;
    case UnitQuantity::Torque: c.torque = code; break;
    case UnitQuantity::Volume: c.volume = code; break;
    case UnitQuantity::Diameter: c.diameter = code; break;
    case UnitQuantity::JetSize: c.jetSize = code; break;
    }
    return c;
}

double BaseUnitsPerUnit(UnitFamily family, const UnitCodes& c) {
    switch (family) {
    case UnitFamily::None: return 1.0;
    case UnitFamily::Length: return Units::FeetPerLengthUnit(c.length);
    case UnitFamily::MudWeight: return Units::MudWeightToPpg(1.0, c.mudWeight);
    case UnitFamily::Pressure: return Units::PsiPerPressureUnit(c.pressure);
    case UnitFamily::Flow: return Units::GpmPerFlowUnit(c.flow);
    case UnitFamily::Volume: return Units::BarrelsPerVolumeUnit(c.volume);
    case UnitFamily::Diameter: return Units::InchesPerDiameterUnit(c.diameter);
    case UnitFamily::Force: return Units::PoundsPerWeightUnit(c.weight);
    case UnitFamily::ForceWhole: return Units::PoundsPerForceCaption(c.weight);
    // The drill string and the casing weigh per length in lb/ft with klbs
    // and in kg/m with Tons and kdaN.
    case UnitFamily::WeightPerLength:
        return c.weight == 2 || c.weight == 3 ? 1.0 / Units::kKilogramsPerMetrePerPoundPerFoot : 1.0;
    case UnitFamily::Torque: return Units::FootPoundsPerTorqueUnit(c.torque);
    case UnitFamily::TorqueWhole: return c.torque == 2 ? 1.0 / Units::kNewtonMetresPerFootPound : 1.0;
    case UnitFamily::NozzleSize: return c.jetSize == 2 ? Units::kThirtySecondsPerMillimetre : 1.0;
    case UnitFamily::FlowArea: return c.jetSize == 2 ? 1.0 / Units::kSquareMillimetresPerSquareInch : 1.0;
    case UnitFamily::CourseLength: return Units::FeetPerLengthUnit(c.length) * (c.length == 3 ? 30.0 : 100.0);
    case UnitFamily::BhaSheetTorque: return c.weight == 2 ? 1.0 / Units::kNewtonMetresPerFootPound : 1.0;
    }
    return 1.0;
}

std::string FamilyUnitText(UnitFamily family, const UnitCodes& c) {
    switch (family) {
    case UnitFamily::None: return {};
    case UnitFamily::Length: return LengthUnitText(c.length);
    case UnitFamily::MudWeight: return MudWeightUnitLabel(c.mudWeight);
    case UnitFamily::Pressure: return PressureUnitText(c.pressure);
    case UnitFamily::Flow: return FlowUnitText(c.flow);
    case UnitFamily::Volume: return VolumeUnitText(c.volume);
    case UnitFamily::Diameter: return DiameterUnitText(c.diameter);
    case UnitFamily::Force: return WeightUnitText(c.weight);
    case UnitFamily::ForceWhole: return UnitTextByCode(c.weight, {"lbs", "Tons", "kdaN"});
    case UnitFamily::WeightPerLength: return c.weight == 2 || c.weight == 3 ? "kg/m" : "lb/ft";
    case UnitFamily::Torque: return TorqueUnitText(c.torque);
    case UnitFamily::TorqueWhole: return c.torque == 2 ? "Nm" : "ftlbs";
    case UnitFamily::NozzleSize: return c.jetSize == 2 ? "mm" : "1/32 in";
    case UnitFamily::FlowArea: return c.jetSize == 2 ? "mm^2" : "sq in";
    case UnitFamily::CourseLength: return c.length == 3 ? "30m" : c.length == 2 ? "100Usft" : "100ft";
    case UnitFamily::BhaSheetTorque: return c.weight == 2 ? "Nm" : "ft-lbs";
    }
    return {};
}

double ConversionFactor(const TypedUnit& unit, const UnitCodes& from, const UnitCodes& to) {
    double factor = BaseUnitsPerUnit(unit.family, from) / BaseUnitsPerUnit(unit.family, to);
    if (unit.over != UnitFamily::None)
        factor *= BaseUnitsPerUnit(unit.over, to) / BaseUnitsPerUnit(unit.over, from);
    return factor;
}

std::string ConvertedNumberText(double value, int minimumDecimals) {
    const double size = std::fabs(value);
    const int least = std::clamp(minimumDecimals, 2, 8);
    if (!(size > 0.0) || !std::isfinite(value))
        return FormatFixed(value, least);
    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    // Five significant digits: 223.22, 1.1983, 0.024884; never fewer than two
    // decimals (3352.80) nor more than eight.
    const int decimals = std::clamp(4 - exponent, least, 8);
    return FormatFixed(value, decimals);
}

namespace {

// The marker a table writes where a value could not be worked (a depth the
// pressure tables do not reach): no figure, never counted or converted.
constexpr double kMissingValueMarker = -999.25;

// The grade a stored casing section names (an index of the grade list) where
// it is a grade of the list with a yield, not the last (the engineer's own,
// whose yield is typed); -1 otherwise.
int ListedGradeIndex(const std::string& gradeText, const TextRows& grades) {
    if (gradeText.empty() || gradeText.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int grade = CAtoi(gradeText);
    double yieldPsi = 0.0;
    return grade >= 0 && grade + 1 < static_cast<int>(grades.size()) &&
                   grades[static_cast<size_t>(grade)].size() > 1 &&
                   ParseWholeDouble(grades[static_cast<size_t>(grade)][1], yieldPsi) && yieldPsi > 0.0
               ? grade
               : -1;
}

std::string TypedUnitText(const TypedUnit& unit, const UnitCodes& codes) {
    std::string text = unit.family == UnitFamily::None ? std::string(unit.lead) : FamilyUnitText(unit.family, codes);
    if (unit.over != UnitFamily::None)
        text += "/" + FamilyUnitText(unit.over, codes);
    return text + unit.suffix;
}

bool Changes(const TypedUnit& unit, const UnitCodes& from, const UnitCodes& to) {
    auto differs = [&](UnitFamily f) {
        return f != UnitFamily::None && BaseUnitsPerUnit(f, from) != BaseUnitsPerUnit(f, to);
    };
    return differs(unit.family) || differs(unit.over);
}

// The noun the question uses for a count of values of one family.
std::string FamilyNoun(const TypedUnit& unit, bool plural) {
    if (unit.over != UnitFamily::None || *unit.suffix != '\0' || unit.family == UnitFamily::None)
        return plural ? "values" : "value";
    switch (unit.family) {
    case UnitFamily::Length: return plural ? "lengths and depths" : "length or depth";
    case UnitFamily::MudWeight: return plural ? "densities" : "density";
    case UnitFamily::Pressure: return plural ? "pressures" : "pressure";
    case UnitFamily::Flow: return plural ? "flow rates" : "flow rate";
    case UnitFamily::Volume: return plural ? "volumes" : "volume";
    case UnitFamily::Diameter: return plural ? "diameters" : "diameter";
    case UnitFamily::Force:
    case UnitFamily::ForceWhole: return plural ? "loads" : "load";
    case UnitFamily::WeightPerLength: return plural ? "weights per length" : "weight per length";
    case UnitFamily::Torque:
    case UnitFamily::TorqueWhole:
    case UnitFamily::BhaSheetTorque: return plural ? "torques" : "torque";
    case UnitFamily::NozzleSize: return plural ? "nozzle sizes" : "nozzle size";
    case UnitFamily::FlowArea: return plural ? "flow areas" : "flow area";
    case UnitFamily::CourseLength:
    case UnitFamily::None: break;
    }
    return plural ? "values" : "value";
}

constexpr TypedUnit kLength{UnitFamily::Length};
constexpr TypedUnit kMudWeight{UnitFamily::MudWeight};
constexpr TypedUnit kPressure{UnitFamily::Pressure};
constexpr TypedUnit kFlow{UnitFamily::Flow};
constexpr TypedUnit kVolume{UnitFamily::Volume};
constexpr TypedUnit kDiameter{UnitFamily::Diameter};
constexpr TypedUnit kForce{UnitFamily::Force};
constexpr TypedUnit kForceWhole{UnitFamily::ForceWhole};
constexpr TypedUnit kWeightPerLength{UnitFamily::WeightPerLength};
constexpr TypedUnit kTorque{UnitFamily::Torque};
constexpr TypedUnit kTorqueWhole{UnitFamily::TorqueWhole};
constexpr TypedUnit kNozzleSize{UnitFamily::NozzleSize};
constexpr TypedUnit kFlowArea{UnitFamily::FlowArea};
constexpr TypedUnit kLengthPerMinute{UnitFamily::Length, UnitFamily::None, "/min"};
constexpr TypedUnit kLengthPerHour{UnitFamily::Length, UnitFamily::None, "/hr"};
constexpr TypedUnit kVolumePerMinute{UnitFamily::Volume, UnitFamily::None, "/min"};
constexpr TypedUnit kVolumePerStroke{UnitFamily::Volume, UnitFamily::None, "/stk"};
constexpr TypedUnit kPressurePerLength{UnitFamily::Pressure, UnitFamily::Length};
constexpr TypedUnit kVolumePerLength{UnitFamily::Volume, UnitFamily::Length};
constexpr TypedUnit kCostPerLength{UnitFamily::None, UnitFamily::Length, "", "$"};
// Temperature gradients and doglegs, per 100 ft or per 30 m.
constexpr TypedUnit kPerCourseLength{UnitFamily::None, UnitFamily::CourseLength, "", "deg"};
constexpr TypedUnit kImpulse{UnitFamily::Force, UnitFamily::None, ".s"};
constexpr TypedUnit kBhaSheetTorque{UnitFamily::BhaSheetTorque};
// The pipe tallies' Input: a length typed in hundredths of the length unit
// (3125 for 31.25 ft); it scales with the unit as a length does.
constexpr TypedUnit kTallyInput{UnitFamily::Length, UnitFamily::None, " hundredths"};

// ---- the cuttings -------------------------------------------------------------
// The cuttings density is the engineer's while its box is ticked (its edit
// is open to him only then), the program's default otherwise: a typed
// figure is converted and kept like any, a default takes the new unit's
// own. A project file that held another figure under a clear box has it
// judged once, when it is read (its box ticked then). A cuttings size
// the engineer typed (its box ticked) or that differs from the default the
// old unit's command writes is typed.
bool TypedCuttingsDensity(const DrillStringPageData& p, const UnitCodes&) { return p.m_bUserCuttingsDensity != 0; }
bool TypedCuttingsSize(int ticked, const std::string& size, const UnitCodes& from) {
    return ticked != 0 || size != CuttingsSizeDefault(from.diameter);
}

// ---- the drill-string components' properties ----------------------------------
// The properties whose names carry the unit of a quantity (by the stem of
// their default name), as the unit commands rename them, and the one typed
// in the mud-weight unit without naming it. The turbine's
// "Pressure Drop (psi)" keeps psi, and the jar's pump-open area is kept in
// square inches whatever the unit shows: neither is listed.
//
// Each entry owns its list of component types (a vector, not a braced list
// whose array would die with the statement that built the table), and the
// table itself is built once and kept for the program's life.
struct PropertyUnit {
    std::vector<int> types;
    const char* stem;
    TypedUnit unit;
};
const std::vector<PropertyUnit>& PropertyUnits() {
    static const std::vector<PropertyUnit> kList = [] {
        std::vector<int> allTypes;
        for (int type = 0; type < kComponentTypeCount; ++type)
            allTypes.push_back(type);
        const std::vector<int> stabilised = {kComponentRss, kComponentMwdLwd, kComponentMotor, kComponentTurbine,
                                             kComponentStabilizer};
        const std::vector<int> bitLike = {kComponentBit, kComponentHoleOpener, kComponentCircSub};
        const std::vector<int> casingLike = {kComponentLiner, kComponentCasing};
        const std::vector<int> pipeAndCasing = {kComponentDrillPipe, kComponentLiner, kComponentCasing};
        return std::vector<PropertyUnit>{
            {stabilised, "Stab Dist From Bottom", kLength},
            {{kComponentReamer}, "Arm Dist From Btm", kLength},
            {{kComponentMotor, kComponentTurbine}, "Bit to Bend", kLength},
            {casingLike, "Centralizer Spacing", kLength},
            {casingLike, "Bowspring restoring force", kForce},
            {casingLike, "Running force", kForce},
            {{kComponentJar}, "Latch Up", kForce},
            {{kComponentJar}, "Latch Down", kForce},
            {{kComponentJar}, "Impulse", kImpulse},
            {allTypes, "Tensile Yield", kForce},
            {{kComponentRss, kComponentMwdLwd, kComponentMotor, kComponentAgitator}, "Pressure Drop", kPressure},
            {{kComponentMotor}, "Differential Pressure", kPressure},
            {pipeAndCasing, "Burst", kPressure},
            {pipeAndCasing, "Collapse", kPressure},
            {bitLike, "Gauge OD", kDiameter},
            {stabilised, "Stab OD", kDiameter},
            {stabilised, "Stab Blade Length", kDiameter},
            {stabilised, "Stab Blade Width", kDiameter},
            {{kComponentJar, kComponentAccelerator}, "Stroke Length", kDiameter},
            {{kComponentReamer}, "Arm OD", kDiameter},
            {{kComponentReamer}, "Arm Length", kDiameter},
            {{kComponentReamer}, "Arm Width", kDiameter},
            {casingLike, "Centralizer OD", kDiameter},
            {casingLike, "Centralizer Body OD", kDiameter},
            {casingLike, "Running Force Restrict. ID", kDiameter},
            {casingLike, "Centralizer Length", kDiameter},
            {casingLike, "Centralizer blade width", kDiameter},
            {allTypes, "Torsional Yield", kTorque},
            {{kComponentRss}, "Max Dogleg Capability", kPerCourseLength},
            // The fluid inside a pipe or casing string is typed in the
            // mud-weight unit, as the mud is, and weighs the string with it.
            {pipeAndCasing, "Internal Fluid Wt", kMudWeight},
            {bitLike, "TFA", kFlowArea},
            {casingLike, "Float TFA", kFlowArea},
        };
    }();
    return kList;
}

// The example of the unit question names the number that is converted: the
// text its place shows where that reads as the number ("215.90" for
// 215.89999999999998), else the number itself to the five significant
// digits its conversion is written with, so the example reads beside its
// conversion ("0.025925 bbls/ft is 0.085057 bbls/m" where a window showed
// the capacity as 0.0259), never every digit of a double.
std::string UnitQuestionExactText(const std::string& shown, double exact) {
    double read = 0.0;
    if (ParseWholeDouble(shown, read) && std::fabs(read - exact) <= 1e-9 * std::fabs(exact))
        return shown;
    return ConvertedNumberText(exact);
}

// ---- a new project's temperature gradient ---------------------------------------

// A new project's temperature gradient, 1.30 degF per 100 ft, in the
// temperature unit in force per the course length of `codes`.
double NewProjectTemperatureGradient(const ProjectDocument& doc, const UnitCodes& codes) {
    return 1.30 / (doc.m_nTemperatureUnit == 2 ? 1.0 : 1.8) * BaseUnitsPerUnit(UnitFamily::CourseLength, codes) /
           100.0;
}

// True when the gradient is still the one a new project starts with (in
// whichever temperature and course unit it now shows: 0.72 degC per 100 ft,
// 0.71 degC per 30 m): the program wrote it, the engineer typed none. Its
// exact value tells where one is kept; else its text, as the program wrote
// it rounded.
bool IsNewProjectTemperatureGradient(const ProjectDocument& doc, const UnitCodes& codes) {
    const std::string& text = doc.m_tempGradients.m_strTempGradient;
    const double fresh = NewProjectTemperatureGradient(doc, codes);
    if (const double* kept = doc.m_keptNumbers.FieldValue(text))
        return std::fabs(*kept - fresh) <= 1e-9 * fresh;
    return ShowsRounded(text, fresh);
}

// ---- one walk over every place a typed value lives ----------------------------

using CellKey = KeptPlace;

// Counts (for the question), converts, or lists the places, walking the same
// allow-list each time.
class TypedValueWalk {
public:
    enum class Mode { Count, Convert, Places };
    TypedValueWalk(ProjectDocument& doc, Mode mode, const UnitCodes& from, const UnitCodes& to)
        : m_doc(doc), m_mode(mode), m_from(from), m_to(to), m_values(doc.m_keptNumbers) {}

    std::vector<TypedValueGroup> m_groups;
    std::vector<TypedValuePlace> m_places;

    void Walk();

private:
    bool Listed(const std::string& where, const TypedUnit& unit) {
        if (m_mode == Mode::Places) {
            m_places.push_back({where, unit});
            return false;
        }
        return Changes(unit, m_from, m_to);
    }

    // One value at `key`, showing `text`, with `behind` the number a grid
    // keeps behind the text (nullptr for a field or a stored table).
    // `write(text, value)` shows a converted number. A number converted
    // before starts from its exact value while its text is unchanged, and
    // a number converted back into the unit it was typed in gets its typed
    // text again.
    template <typename Write>
    void Value(const TypedUnit& unit, const CellKey& key, const std::string& text, const double* behind,
               bool count, Write&& write) {
        KeptNumber typed;
        double exact = 0.0;
        KeptNumber* kept = m_values.Entry(key);
        // A grid cell the page has shown again with other decimals (a
        // running total) still holds the number the conversion wrote.
        const bool converted = kept && (!kept->inGrid || behind) &&
                               (kept->text == text || (behind && *behind == kept->value));
        if (converted) {
            exact = behind ? *behind : kept->value;
            typed = *kept;
        } else {
            if (behind)
                exact = *behind;
            else if (!ParseWholeDouble(text, exact))
                return;
            typed.typedText = text;
            typed.typedValue = exact;
        }
        // Zero reads the same in every unit; the missing-value marker is no
        // figure, in any unit.
        if (exact == 0.0 || !std::isfinite(exact) || exact == kMissingValueMarker)
            return;
        const double value = exact * ConversionFactor(unit, m_from, m_to);
        if (m_mode == Mode::Count) {
            // The example shows the number as its place shows it now and as
            // the conversion will write it: the typed text again when it goes
            // back into the unit it was typed in.
            // A number going back to the text it was typed as reads as its
            // place shows it; one converted afresh names the number itself.
            const bool backToTyped =
                converted && std::fabs(value - typed.typedValue) <= 1e-9 * std::fabs(typed.typedValue);
            if (count)
                CountValue(unit, exact, value, backToTyped ? text : UnitQuestionExactText(text, exact),
                           backToTyped ? typed.typedText : ConvertedNumberText(value, m_minimumDecimals));
            return;
        }
        if (std::fabs(value - typed.typedValue) <= 1e-9 * std::fabs(typed.typedValue)) {
            // Back in the unit it was typed in. A number a window worked and
            // showed rounded (a capacity of 0.0259 bbl/ft for 0.025925)
            // keeps its figure behind the text it had.
            if (converted)
                m_values.Forget(key);
            write(typed.typedText, typed.typedValue);
            double shown = 0.0;
            if (!behind && !(ParseWholeDouble(typed.typedText, shown) && shown == typed.typedValue))
                m_values.Keep(key, {typed.typedText, typed.typedValue, typed.typedText, typed.typedValue, false});
            return;
        }
        typed.text = ConvertedNumberText(value, m_minimumDecimals);
        typed.value = value;
        typed.inGrid = behind != nullptr || typed.inGrid;
        write(typed.text, value);
        m_values.Keep(key, typed);
    }

    void CountValue(const TypedUnit& unit, double exact, double converted, const std::string& exactText,
                    const std::string& convertedText) {
        const std::string fromUnit = TypedUnitText(unit, m_from);
        const std::string toUnit = TypedUnitText(unit, m_to);
        const std::string noun = FamilyNoun(unit, true);
        for (TypedValueGroup& group : m_groups)
            if (group.fromUnit == fromUnit && group.toUnit == toUnit && group.noun == noun) {
                ++group.count;
                return;
            }
        m_groups.push_back(
            {noun, FamilyNoun(unit, false), fromUnit, toUnit, 1, exact, converted, exactText, convertedText});
    }

    // A text in a field, a record or a stored table cell; `key` names the
    // place. Copies of a value shown elsewhere are converted, not counted.
    void TextValue(std::string& text, const TypedUnit& unit, const CellKey& key, bool count = true) {
        Value(unit, key, text, nullptr, count, [&](const std::string& shown, double) { text = shown; });
    }

public:
    // `count` false: converted, but no reason to ask (a default the program
    // wrote, not a number the engineer typed).
    void Field(std::string& text, const TypedUnit& unit, const std::string& where, bool count = true) {
        if (Listed(where, unit))
            TextValue(text, unit, KeptNumbers::FieldPlace(text), count);
    }

    // A number held without a text is converted exactly as it is; converted
    // back into the unit it was typed in, it is the typed number again (not
    // 499.99999999999994 for 500).
    void Number(double& value, const TypedUnit& unit, const std::string& where, bool count = true) {
        if (!Listed(where, unit) || value == 0.0 || !std::isfinite(value) || value == kMissingValueMarker)
            return;
        const double converted = value * ConversionFactor(unit, m_from, m_to);
        const CellKey key{&value, 0, -1, -1};
        KeptNumber* kept = m_values.Entry(key);
        const bool wasConverted = kept && !kept->inGrid && kept->value == value;
        const double typed = wasConverted ? kept->typedValue : value;
        const bool backAsTyped = wasConverted && std::fabs(converted - typed) <= 1e-9 * std::fabs(typed);
        if (m_mode == Mode::Count) {
            if (count)
                CountValue(unit, value, converted, wasConverted ? ConvertedNumberText(value) : FormatShortest(value),
                           backAsTyped ? FormatShortest(typed) : ConvertedNumberText(converted));
            return;
        }
        if (backAsTyped) {
            value = typed;
            m_values.Forget(key);
            return;
        }
        value = converted;
        m_values.Keep(key, {"", converted, "", typed, false});
    }

    void GridCell(GridModel& grid, int row, int col, const TypedUnit& unit) {
        const std::string text = grid.TextMatrix(row, col);
        Value(unit, {&grid, 0, row, col}, text, grid.ValueMatrix(row, col), true,
              [&](const std::string& shown, double value) { grid.SetConvertedValue(row, col, value, shown); });
    }

    void GridColumn(GridModel& grid, int col, const TypedUnit& unit, const std::string& where) {
        if (!Listed(where, unit))
            return;
        for (int row = std::max(1, grid.FixedRows()); row < grid.Rows(); ++row)
            GridCell(grid, row, col, unit);
    }

    // A stored window table (a GridCellText, rows and cells counted from 1):
    // `unitOf(row, cell)` gives the unit of the cells it lists, else nullptr.
    // `counted(row, cell)` false: a cell the window works from the others
    // (a running total), converted with them but no reason to ask.
    template <typename UnitOf>
    void StoredTable(std::string& cellText, UnitOf&& unitOf, const std::string& where,
                     std::initializer_list<std::pair<const char*, TypedUnit>> places,
                     const std::function<bool(int, int)>& counted = nullptr,
                     const KeptPlace* place = nullptr) {
        const KeptPlace tablePlace = place ? *place : TablePlace(cellText);
        if (m_mode == Mode::Places) {
            for (const auto& place : places)
                m_places.push_back({where + " " + place.first, place.second});
            return;
        }
        GridStringTable table;
        int rows = -1;
        CellTextToTable(table, cellText, rows);
        if (rows < 1)
            return;
        const std::string before = cellText;
        bool changed = false;
        for (int r = 1; r <= rows && r < static_cast<int>(table.size()); ++r)
            for (int c = 1; c < static_cast<int>(table[static_cast<size_t>(r)].size()); ++c) {
                const TypedUnit* unit = unitOf(r, c);
                if (!unit || !Changes(*unit, m_from, m_to))
                    continue;
                std::string& text = table[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const std::string old = text;
                TextValue(text, *unit, {tablePlace.place, tablePlace.index, r, c}, !counted || counted(r, c));
                changed = changed || text != old;
            }
        if (changed)
            cellText = JoinTableText(table, rows);
    }

private:
    // The stored well-control table's annular capacity (row 2, cell 5),
    // where the panel worked it (a panel stored before its writers were
    // kept: where its text reads as the well's worked capacity), kept at
    // that capacity so that the conversion starts from it.
    void KeepWorkedCapacity(const std::string& wellControlTable, const std::string& writers) {
        GridStringTable table;
        int rows = -1;
        CellTextToTable(table, wellControlTable, rows);
        if (rows < 2 || table.size() < 3 || table[2].size() < 6)
            return;
        const KeptPlace place{&wellControlTable, 0, 2, 5};
        const std::string& text = table[2][5];
        if (m_values.Find(place, text))
            return;
        // The drill-string page's diameters are walked first: on Convert they
        // are in the new diameter unit already.
        const int diameterUnit = m_mode == Mode::Convert ? m_to.diameter : m_from.diameter;
        const DrillStringPageData& p = m_doc.m_drillStringPage;
        const double worked = WellAnnularCapacity(p.m_wellGeometryGrid, p.m_drillStringGrid, diameterUnit,
                                                  m_from.volume, m_from.length);
        const bool workedByPanel =
            HoldsEngineerCells(writers) ? !EngineerCellsName(writers, 2, 5) : ShowsWorkedCapacity(text, worked);
        if (workedByPanel && worked > 0.0)
            m_values.Keep(place, {text, worked, text, worked, false});
    }

    // The casing design window's properties table: OD, ID, grade (an index
    // of the grade list), yield, the pipe body's yield load and torsional
    // yield.
    static constexpr int kPropertyOd = 2, kPropertyId = 3, kPropertyGrade = 6, kPropertyYield = 7,
                         kPropertyTension = 11, kPropertyTorsion = 12;

    // Each row of a stored properties table whose yield is a listed grade's,
    // and whose yield load and torsional yield read as the pipe body's worked
    // from its OD, ID and yield: those figures kept behind their texts, so
    // that the conversion starts from them. Which rows hold a grade of the
    // list (not the last, the engineer's own).
    std::vector<bool> KeepWorkedPipeFigures(const std::string& stored, const KeptPlace& table) {
        GridStringTable cells;
        int rows = -1;
        CellTextToTable(cells, stored, rows);
        std::vector<bool> listed(cells.size(), false);
        const TextRows& grades = m_doc.m_materialGrades;
        // The drill-string page's diameters are walked first, not these.
        const double inches = BaseUnitsPerUnit(UnitFamily::Diameter, m_from);
        const double psi = BaseUnitsPerUnit(UnitFamily::Pressure, m_from);
        for (int r = 1; r <= rows && static_cast<size_t>(r) < cells.size(); ++r) {
            std::vector<std::string>& row = cells[static_cast<size_t>(r)];
            if (row.size() <= static_cast<size_t>(kPropertyTorsion))
                continue;
            const auto place = [&](int cell) { return KeptPlace{table.place, table.index, r, cell}; };
            const auto number = [&](int cell, double& value) {
                const std::string& text = row[static_cast<size_t>(cell)];
                if (const double* kept = m_values.Find(place(cell), text)) {
                    value = *kept;
                    return true;
                }
                return ParseWholeDouble(text, value);
            };
            // A rating is shown rounded down, as a limit is; a file written
            // before that shows it rounded to nearest.
            const auto keep = [&](int cell, double value) {
                const std::string& text = row[static_cast<size_t>(cell)];
                if (!m_values.Find(place(cell), text) && value > 0.0 &&
                    (ShowsRounded(text, value) || ShowsRoundedDown(text, value)))
                    m_values.Keep(place(cell), {text, value, text, value, false});
            };
            const int grade = ListedGradeIndex(row[static_cast<size_t>(kPropertyGrade)], grades);
            double yieldPsi = 0.0;
            if (grade >= 0 && ParseWholeDouble(grades[static_cast<size_t>(grade)][1], yieldPsi)) {
                listed[static_cast<size_t>(r)] = true;
                // The window shows a listed grade's yield with one decimal
                // in bar and kPa, as the list writes it in psi.
                keep(kPropertyYield, yieldPsi / psi);
            } else if (double yield = 0.0; number(kPropertyYield, yield)) {
                yieldPsi = yield * psi;
            }
            double od = 0.0, id = 0.0;
            if (!number(kPropertyOd, od) || !number(kPropertyId, id) || !(od > id && id > 0.0 && yieldPsi > 0.0))
                continue;
            CCasing_Design body;
            body.m_dOuterDiameter = od * inches;
            body.m_dInnerDiameter = id * inches;
            body.m_dYieldStrength = yieldPsi;
            body.m_dAxialLoad = 0.0;
            keep(kPropertyTension, body.BodyYieldLoad() / BaseUnitsPerUnit(UnitFamily::ForceWhole, m_from));
            keep(kPropertyTorsion, body.TorsionalYield() / BaseUnitsPerUnit(UnitFamily::TorqueWhole, m_from));
        }
        return listed;
    }

    void DrillStringPage();
    void ComponentProperties(int row);
    void EngineeringPage();
    void SurveysPage();
    void DrillingDataPage();
    void CementingPage();
    void PressureGradients();
    void OtherRecords();
    void WellsiteTools();

    ProjectDocument& m_doc;
    Mode m_mode;
    UnitCodes m_from, m_to;
    KeptNumbers& m_values;
    int m_minimumDecimals = 2;
};

void TypedValueWalk::Walk() {
    DrillStringPage();
    EngineeringPage();
    SurveysPage();
    DrillingDataPage();
    CementingPage();
    PressureGradients();
    OtherRecords();
    WellsiteTools();
}

void TypedValueWalk::DrillStringPage() {
    DrillStringPageData& p = m_doc.m_drillStringPage;
    GridModel& string = p.m_drillStringGrid;
    struct Column {
        int col;
        TypedUnit unit;
    };
    const Column columns[] = {{kStringColOd, kDiameter},        {kStringColId, kDiameter},
                              {kStringColTjOd, kDiameter},      {kStringColTjId, kDiameter},
                              {kStringColWeight, kWeightPerLength}, {kStringColLength, kLength},
                              {kStringColTotalLength, kLength}};
    for (const Column& column : columns) {
        const std::string where = "m_drillStringGrid column " + std::to_string(column.col);
        GridColumn(string, column.col, column.unit, where);
        // Each row's record keeps a copy of the grid's texts.
        if (m_mode != Mode::Places && Changes(column.unit, m_from, m_to))
            for (int row = 1; row < string.Rows() && row < kComponentRecordCount; ++row) {
                std::string& text = p.m_componentRecords[static_cast<size_t>(row)][column.col];
                TextValue(text, column.unit, KeptNumbers::FieldPlace(text), false);
            }
    }
    if (m_mode == Mode::Places) {
        for (const PropertyUnit& property : PropertyUnits())
            m_places.push_back({std::string("component property ") + property.stem, property.unit});
        m_places.push_back({"component nozzle sizes", kNozzleSize});
    } else {
        for (int row = 1; row < string.Rows() && row < kComponentRecordCount; ++row)
            ComponentProperties(row);
    }

    GridColumn(p.m_wellGeometryGrid, kGeometryColMd, kLength, "m_wellGeometryGrid column 2");
    GridColumn(p.m_wellGeometryGrid, kGeometryColTvd, kLength, "m_wellGeometryGrid column 3");
    GridColumn(p.m_wellGeometryGrid, kGeometryColId, kDiameter, "m_wellGeometryGrid column 4");
    GridColumn(p.m_wellGeometryGrid, kGeometryColOd, kDiameter, "m_wellGeometryGrid column 5");
    GridColumn(p.m_additionalFluidsGrid, 1, kVolume, "m_additionalFluidsGrid column 1");
    GridColumn(p.m_additionalFluidsGrid, 2, kMudWeight, "m_additionalFluidsGrid column 2");
    Field(p.m_strMudWeight, kMudWeight, "mud weight");
    // The cuttings' size and density follow the unit's defaults unless the
    // engineer typed them: the box ticked, or a size other than the old
    // unit's default (a job read with 0.25 in cuttings and the box clear
    // ran with them, and a Convert must not put 0.125 in in their place).
    if (TypedCuttingsDensity(p, m_from))
        Field(p.m_strCuttingsDensity, kMudWeight, "cuttings density");
    if (TypedCuttingsSize(p.m_bUserCuttingsDiameter, p.m_strCuttingsDiameter, m_from))
        Field(p.m_strCuttingsDiameter, kDiameter, "cuttings diameter");
    if (TypedCuttingsSize(p.m_bUserCuttingsThickness, p.m_strCuttingsThickness, m_from))
        Field(p.m_strCuttingsThickness, kDiameter, "cuttings thickness");
}

void TypedValueWalk::ComponentProperties(int row) {
    DrillStringPageData& p = m_doc.m_drillStringPage;
    const std::string& typeText = p.m_drillStringGrid.TextMatrix(row, kStringColComponent);
    if (typeText.empty())
        return;
    const int type = TextToInt(typeText);
    ComponentRecord& record = p.m_componentRecords[static_cast<size_t>(row)];
    for (const PropertyUnit& property : PropertyUnits()) {
        if (std::find(property.types.begin(), property.types.end(), type) == property.types.end() ||
            !Changes(property.unit, m_from, m_to))
            continue;
        for (int k : UnitPropertyIndexes(type, property.stem)) {
            std::string& text = record[ComponentRecord::kFirstPropertySlot + k - 1];
            TextValue(text, property.unit, KeptNumbers::FieldPlace(text));
        }
    }
    if (Changes(kNozzleSize, m_from, m_to) &&
        (type == kComponentBit || type == kComponentHoleOpener || type == kComponentCircSub)) {
        const int nozzles = std::clamp(CAtoi(record[ComponentRecord::kNozzleRowCountSlot]), 0,
                                       ComponentRecord::kMaxNozzleRows);
        for (int i = 1; i <= nozzles; ++i)
            TextValue(record[19 + i], kNozzleSize, KeptNumbers::FieldPlace(record[19 + i]));
    }
}

void TypedValueWalk::EngineeringPage() {
    EngineeringPageData& p = m_doc.m_engineeringPage;
    if (p.m_bUserSurgeSwabDepth != 0)
        Field(p.m_strSurgeSwabDepth, kLength, "surge and swab depth");
    Field(p.m_strHydRop, kLengthPerHour, "hydraulics ROP");
    Field(p.m_strEcdAdjust, kMudWeight, "ECD adjustment");
    // The mud-weight command writes its unit's default sea water, 8.55 ppg.
    Field(p.m_strSeaWaterDensity, kMudWeight, "sea-water density",
          p.m_strSeaWaterDensity != SeaWaterDensityDefault(m_from.mudWeight));
    Field(p.m_strSurfacePressLoss, kPressure, "surface pressure loss");
    Field(p.m_strHydCalcDepth, kLength, "hydraulics calculation depth");
    GridColumn(p.m_flowRateGrid, 1, kFlow, "m_flowRateGrid column 1");
    GridColumn(p.m_tripSpeedGrid, 1, kLengthPerMinute, "m_tripSpeedGrid column 1");
    Field(p.m_strTndCalcDepth, kLength, "torque and drag calculation depth");
    Field(p.m_strPipeSpeed, kLengthPerMinute, "pipe speed");
    Field(p.m_strWobRotating, kForce, "WOB rotating");
    Field(p.m_strWobSlide, kForce, "WOB slide");
    Field(p.m_strOverpull, kForce, "overpull");
    Field(p.m_strBlockWeight, kForce, "block weight");
    Field(p.m_strPickUpWeight, kForce, "pick-up weight");
    Field(p.m_strSlackOffWeight, kForce, "slack-off weight");
    if (p.m_bManualBitTorque != 0)
        Field(p.m_strBitTorque, kTorque, "bit torque");
    if (p.m_bUserSideForceLength != 0)
        Field(p.m_strSideForceLength, kLength, "side force length");
    Field(p.m_strTndRop, kLengthPerHour, "torque and drag ROP");
}

void TypedValueWalk::SurveysPage() {
    SurveysPageData& p = m_doc.m_surveysPage;
    // The measured depths are typed, and so is the tie-on station's
    // position. The positions below it follow from them: the length command
    // works every listing again, and they are converted too, exactly, so
    // that every reader finds the depths the listing held before (its TVDs
    // worked again from an MD's five digits would differ in the last
    // decimal; ListingNumbersAfterLengthCommand shows them again).
    // Survey depths keep at least the decimals the survey precision writes.
    m_minimumDecimals = CAtoi(m_doc.m_strSurveyPrecision);
    GridColumn(p.m_surveyGrid, 1, kLength, "m_surveyGrid column 1");
    if (m_mode == Mode::Places) {
        m_places.push_back({"survey listings column 1", kLength});
        m_places.push_back({"survey tie-on position", kLength});
        m_places.push_back({"survey listings positions", kLength});
    } else if (Changes(kLength, m_from, m_to)) {
        // The tie-on row the grid shows: the position columns of the
        // listing it shows (a raw listing's columns 4 to 7 are sensor
        // readings, no lengths).
        const int shownPosition = SurveyPositionColumn(p.m_nCurrentListing);
        for (int col = shownPosition; col < shownPosition + kSurveyPositionColumns; ++col)
            if (p.m_surveyGrid.Rows() > 1)
                GridCell(p.m_surveyGrid, 1, col, kLength);
        for (int index : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing}) {
            SurveyTable& listing = SurveyListingOf(p, index);
            const int position = SurveyPositionColumn(index);
            for (size_t r = 1; r < listing.size(); ++r) {
                SurveyTableRow& cells = listing[r];
                auto convert = [&](int col, bool typed) {
                    if (static_cast<size_t>(col) < cells.size())
                        TextValue(cells[static_cast<size_t>(col)], kLength,
                                  KeptNumbers::FieldPlace(cells[static_cast<size_t>(col)]), typed);
                };
                convert(1, true);
                for (int col = position; col < position + kSurveyPositionColumns; ++col)
                    convert(col, r == 1);
            }
        }
    }
    m_minimumDecimals = 2;
    Field(p.m_strVsOriginNS, kLength, "vertical section origin N/S");
    Field(p.m_strVsOriginEW, kLength, "vertical section origin E/W");
    Field(p.m_strSurveyOffset, kLength, "survey offset");
}

void TypedValueWalk::DrillingDataPage() {
    GridModel& grid = m_doc.m_drillingDataPage.m_drillingDataGrid;
    struct Column {
        int col;
        TypedUnit unit;
    };
    const Column columns[] = {{1, kLength},    {2, kForce},      {3, kFlow},      {5, kTorque},    {6, kTorque},
                              {7, kPressure},  {8, kPressure},   {9, kMudWeight}, {10, kMudWeight}, {19, kLengthPerHour},
                              {20, kForce},    {21, kForce},     {22, kForce},    {23, kForce},    {24, kForce},
                              {25, kForce}};
    for (const Column& column : columns)
        GridColumn(grid, column.col, column.unit, "m_drillingDataGrid column " + std::to_string(column.col));
}

void TypedValueWalk::CementingPage() {
    CementingPageData& p = m_doc.m_cementingPage;
    Field(p.m_strStringDepth, kLength, "string depth");
    Field(p.m_strCementFlowRate, kFlow, "cement flow rate");
    Field(p.m_strPumpOutput, kVolumePerStroke, "pump output");
    Field(p.m_strShoeToFloat, kLength, "shoe to float distance");
    GridColumn(p.m_cementVolumeGrid, 2, kLength, "m_cementVolumeGrid column 2");
    GridColumn(p.m_cementVolumeGrid, 3, kLength, "m_cementVolumeGrid column 3");
    GridColumn(p.m_cementVolumeGrid, 5, kVolume, "m_cementVolumeGrid column 5");
    GridColumn(p.m_pumpScheduleGrid, 2, kVolume, "m_pumpScheduleGrid column 2");
    GridColumn(p.m_pumpScheduleGrid, 5, kMudWeight, "m_pumpScheduleGrid column 5");
    // The pump rate is a flow rate or a volume per minute, as its heading says.
    GridColumn(p.m_pumpScheduleGrid, 6, m_doc.m_nCementFlowAsPumpRate == 1 ? kFlow : kVolumePerMinute,
               "m_pumpScheduleGrid column 6");
    GridColumn(p.m_innerStringGrid, 2, kDiameter, "m_innerStringGrid column 2");
    GridColumn(p.m_innerStringGrid, 3, kDiameter, "m_innerStringGrid column 3");
    GridColumn(p.m_innerStringGrid, 4, kLength, "m_innerStringGrid column 4");
    GridColumn(p.m_innerStringGrid, 5, kVolumePerLength, "m_innerStringGrid column 5");
    GridColumn(p.m_innerStringGrid, 6, kVolume, "m_innerStringGrid column 6");
}

void TypedValueWalk::PressureGradients() {
    PressureGradientData& g = m_doc.m_pressureGradients;
    // Pore and fracture tables: MD, TVD, pressure, EMW.
    const auto gradientCell = [](int, int cell) -> const TypedUnit* {
        return cell == 1 || cell == 2 ? &kLength : cell == 3 ? &kPressure : cell == 4 ? &kMudWeight : nullptr;
    };
    const std::initializer_list<std::pair<const char*, TypedUnit>> gradientPlaces = {
        {"cell 1", kLength}, {"cell 2", kLength}, {"cell 3", kPressure}, {"cell 4", kMudWeight}};
    StoredTable(g.m_strPoreTable, gradientCell, "pore table", gradientPlaces);
    StoredTable(g.m_strFracTable, gradientCell, "fracture table", gradientPlaces);
    // The panel's annular capacity where the engineer typed none is the
    // capacity the panel worked from the well, stored rounded to four
    // decimals (0.0021 m3/m for 0.00212186): it is converted from the
    // capacity itself, never from its rounded text (which made it 0.0040260
    // bbl/ft for 0.0040679, a kick tolerance 10 % light).
    if (m_mode != Mode::Places && Changes(kVolumePerLength, m_from, m_to))
        KeepWorkedCapacity(g.m_strWellControlTable, g.m_strWellControlWriters);
    // The well-control panel's depths table: MD, TVD, inclination, pore and
    // fracture EMW, the mud column's pressure.
    StoredTable(
        g.m_strKtDepthTable,
        [](int, int cell) -> const TypedUnit* {
            return cell == 1 || cell == 2 ? &kLength : cell == 4 || cell == 5 ? &kMudWeight
                                                     : cell == 6               ? &kPressure
                                                                               : nullptr;
        },
        "kick tolerance depths",
        {{"cell 1", kLength}, {"cell 2", kLength}, {"cell 4", kMudWeight}, {"cell 5", kMudWeight}, {"cell 6", kPressure}});
    // The panel's inputs (stored from its heading row and column 0, so grid
    // row 1 is table row 2): influx gradient, safety margin, kick intensity,
    // sea-water density, annular capacity; and the pit gain (grid row 5,
    // column 4). Its results are worked again when it opens.
    StoredTable(
        g.m_strWellControlTable,
        [](int row, int cell) -> const TypedUnit* {
            if (row == 2)
                return cell == 1 ? &kPressurePerLength : cell == 2 ? &kPressure
                                                     : cell == 3 || cell == 4 ? &kMudWeight
                                                     : cell == 5              ? &kVolumePerLength
                                                                              : nullptr;
            return row == 6 && cell == 5 ? &kVolume : nullptr;
        },
        "well control inputs",
        {{"influx gradient", kPressurePerLength}, {"safety margin", kPressure}, {"kick intensity", kMudWeight},
         {"sea-water density", kMudWeight}, {"annular capacity", kVolumePerLength}, {"pit gain", kVolume}});
    Field(g.m_strTripMargin, kMudWeight, "trip margin");
    Field(g.m_strKickTolerance, kMudWeight, "kick tolerance");
    Field(g.m_strMudWeight, kMudWeight, "panel mud weight");
    Field(g.m_strWaterDepth, kLength, "panel water depth");
    Field(g.m_strAirGap, kLength, "panel air gap");
    Field(g.m_strScr, kPressure, "panel SCR");
    Field(g.m_strClf, kPressure, "panel CLF");
    Field(g.m_strPumpOut, kVolumePerStroke, "panel pump out");
    Field(g.m_strSidp, kPressure, "panel SIDP");
    Field(g.m_strSicp, kPressure, "panel SICP");

    // The casing design window: the casing program, its kick-tolerance
    // inputs, the lithologies and each string's properties and load data.
    static const std::map<int, TypedUnit> kProgram = {
        {1, kDiameter},  {2, kDiameter},  {3, kDiameter},        {4, kLength}, {5, kLength},
        {7, kMudWeight}, {8, kMudWeight}, {9, kMudWeight},       {10, kVolumePerLength},
        {11, kVolume},   {12, kMudWeight}, {14, kCostPerLength}};
    static const std::map<int, TypedUnit> kKick = {{1, kMudWeight}, {2, kVolume},    {3, kPressure},
                                                   {4, kPressurePerLength}, {5, kMudWeight}, {6, kLength}};
    static const std::map<int, TypedUnit> kLithology = {{1, kLength}, {2, kLength}};
    static const std::map<int, TypedUnit> kProperties = {
        {2, kDiameter}, {3, kDiameter}, {5, kWeightPerLength}, {7, kPressure},       {8, kLength},
        {9, kPressure}, {10, kPressure}, {11, kForceWhole},     {12, kTorqueWhole}, {14, kPressure},
        {15, kForceWhole}};
    static const std::map<int, TypedUnit> kLoadData = {
        {1, kLength},     {2, kMudWeight},  {3, kLength},         {4, kMudWeight},   {5, kMudWeight},
        {6, kMudWeight},  {7, kMudWeight},  {8, kLength},         {9, kMudWeight},   {10, kLength},
        {11, kLength},    {12, kVolume},    {13, kMudWeight},     {14, kPressurePerLength}, {15, kLength},
        {16, kPressure},  {17, kPressure},  {18, kForceWhole},    {19, kLengthPerMinute}, {20, kForce},
        {21, kLength},    {22, kPressure},  {23, kMudWeight},     {24, kLength},     {26, kLength},
        {27, kMudWeight}, {28, kMudWeight}, {29, kPressure},      {30, kLength},     {31, kLength},
        {33, kForceWhole}, {34, kLength}};
    const auto byCell = [](const std::map<int, TypedUnit>& list) {
        return [&list](int, int cell) -> const TypedUnit* {
            auto found = list.find(cell);
            return found == list.end() ? nullptr : &found->second;
        };
    };
    const auto places = [this](const std::string& where, const std::map<int, TypedUnit>& list, const char* what) {
        if (m_mode == Mode::Places)
            for (const auto& [index, unit] : list)
                m_places.push_back({where + " " + what + " " + std::to_string(index), unit});
    };
    if (m_mode == Mode::Places) {
        places("casing program", kProgram, "column");
        places("casing kick tolerance", kKick, "column");
        places("casing lithologies", kLithology, "column");
        places("casing properties", kProperties, "column");
        places("casing load data", kLoadData, "row");
        return;
    }
    StoredTable(g.m_strCasingProgram, byCell(kProgram), "casing program", {});
    StoredTable(g.m_strCasingKickTolerance, byCell(kKick), "casing kick tolerance", {});
    StoredTable(g.m_strLithologies, byCell(kLithology), "casing lithologies", {});
    // Each string's properties and load data, kept by the string's place in
    // the list, as the casing design window reads them.
    // A section's yield of a listed grade and its pipe body's yield load and
    // torsional yield are the program's, worked from the grade list, the OD
    // and the ID: converted from those figures, never from their rounded
    // texts (a reopened project's "5515.8" bar is 79,999.92 psi, not L-80's
    // 80,000; "493" Tons is 1,086,878.95 lbs, not the pipe's 1,085,788.7),
    // and no reason to ask.
    for (size_t i = 0; i < g.m_casingProperties.size(); ++i) {
        const KeptPlace place = TablePlace(&g.m_casingProperties, static_cast<int>(i));
        const std::vector<bool> listedGrade = KeepWorkedPipeFigures(g.m_casingProperties[i], place);
        const auto typed = [&listedGrade](int row, int cell) {
            if (cell == kPropertyTension || cell == kPropertyTorsion)
                return false;
            return cell != kPropertyYield || static_cast<size_t>(row) >= listedGrade.size() ||
                   !listedGrade[static_cast<size_t>(row)];
        };
        StoredTable(g.m_casingProperties[i], byCell(kProperties), "casing properties", {}, typed, &place);
    }
    for (size_t i = 0; i < g.m_casingLoadData.size(); ++i) {
        const KeptPlace place = TablePlace(&g.m_casingLoadData, static_cast<int>(i));
        StoredTable(
            g.m_casingLoadData[i],
            [](int row, int cell) -> const TypedUnit* {
                auto found = kLoadData.find(row);
                return cell == 1 && found != kLoadData.end() ? &found->second : nullptr;
            },
            "casing load data", {}, nullptr, &place);
    }
}

void TypedValueWalk::OtherRecords() {
    // The temperature profile: its depths, and its gradients per 100 ft or
    // per 30 m (the temperature command converts the degrees).
    TemperatureGradientData& temperature = m_doc.m_tempGradients;
    Field(temperature.m_strWaterDepth, kLength, "temperature profile water depth");
    // A new project's gradient is no reason to ask.
    const bool newGradient = IsNewProjectTemperatureGradient(m_doc, m_from);
    Field(temperature.m_strTempGradient, kPerCourseLength, "temperature gradient", !newGradient);
    Field(temperature.m_strWaterGradient, kPerCourseLength, "temperature gradient in water");
    StoredTable(
        temperature.m_strGradientTable,
        [](int, int cell) -> const TypedUnit* { return cell == 1 ? &kLength : cell == 2 ? &kPerCourseLength : nullptr; },
        "temperature gradient table", {{"cell 1", kLength}, {"cell 2", kPerCourseLength}});
    TortuositySettings& t = m_doc.m_tortuosity;
    if (t.m_dTortuosityStartDepth >= 0.0)
        Number(t.m_dTortuosityStartDepth, kLength, "tortuosity start depth");
    if (t.m_dTortuosityEndDepth >= 0.0)
        Number(t.m_dTortuosityEndDepth, kLength, "tortuosity end depth");
    Number(t.m_dTortuosityPeriod, kLength, "tortuosity period", t.m_dTortuosityPeriod != TortuositySettings{}.m_dTortuosityPeriod);
    Number(m_doc.m_dMpdBackPressure, kPressure, "managed-pressure back pressure");
    Number(m_doc.m_dMpdEmwIncrease, kMudWeight, "managed-pressure EMW increase");
    // The managed-pressure TVD is typed under the length unit's label and
    // read in it; the torque-and-drag fluid level is an MD in the length unit.
    Number(m_doc.m_dMpdTvd, kLength, "managed-pressure TVD");
    Number(m_doc.m_dFluidLevel, kLength, "torque-and-drag fluid level");
    // The outer string of the torque-and-drag run keeps its length, OD, ID
    // and weight per length as its window shows them, in the units in force
    // (its strengths in psi and its drift and expanded sizes in inches).
    OuterStringData& outer = m_doc.m_outerString;
    Number(outer.m_dLength, kLength, "outer string length");
    Number(outer.m_dOd, kDiameter, "outer string OD");
    Number(outer.m_dId, kDiameter, "outer string ID");
    Number(outer.m_dWeight, kWeightPerLength, "outer string weight per length");
    // The surge-and-swab stand and pipe acceleration are typed under the
    // length unit's labels (ft, m; ft/s2, m/s2) and the hydraulics run reads
    // them in it; the torque-and-drag step and the standoff search's spacing
    // and step are lengths in the user's unit too. Left at the values a new
    // project starts with, they do not count as typed for the question.
    Number(m_doc.m_dStandLength, kLength, "surge and swab stand length", m_doc.m_dStandLength != 100.0);
    Number(m_doc.m_dPipeAcceleration, kLength, "surge and swab pipe acceleration",
           m_doc.m_dPipeAcceleration != 4.5);
    Number(m_doc.m_dTndStepInterval, kLength, "torque-and-drag step interval",
           m_doc.m_dTndStepInterval != 30.0 && m_doc.m_dTndStepInterval != 10.0);
    Number(m_doc.m_dStandoffMaxSpacing, kLength, "standoff maximum spacing", m_doc.m_dStandoffMaxSpacing != 400.0);
    Number(m_doc.m_dStandoffMinStep, kLength, "standoff minimum step", m_doc.m_dStandoffMinStep != 15.0);
}

void TypedValueWalk::WellsiteTools() {
    // The packer setting window shows and reads its kept weight in the weight
    // unit (klbs, tons, kdaN) and its distance from the bottom of the string
    // in the length unit.
    Number(m_doc.m_dPackerSettingWeight, kForce, "packer setting weight");
    Number(m_doc.m_dPackerDistanceFromBottom, kLength, "packer distance from bottom");
    // The pass-through dogleg window's tool length, typed in the length unit.
    Number(m_doc.m_dPassThroughToolLength, kLength, "pass-through tool length");

    // The tally window. Its job-sheet depths carry no label: they are read
    // with the setting depth and printed under the length unit in force.
    BhaSheetData& sheet = m_doc.m_bhaSheet;
    for (std::string* depth : {&sheet.m_strBtmOfProblem, &sheet.m_strTopOfProblem, &sheet.m_strTagDepth,
                               &sheet.m_strLsCollarBelow, &sheet.m_strLsCollarAbove, &sheet.m_strUsCollarBelow,
                               &sheet.m_strUsCollarAbove, &sheet.m_strKbCorrection, &sheet.m_strKb})
        Field(*depth, kLength, "tally job-sheet depth");
    // The saved BHAs, stored with the heading row and the row numbers (grid
    // column c is cell c + 1), are shown under the headings of the units in
    // force: torque, OD, ID, fishing-neck OD, fishing-neck length, length and
    // the running total length, which the page works again from the lengths.
    const auto bhaCell = [](int row, int cell) -> const TypedUnit* {
        if (row < 2)
            return nullptr;
        return cell == 6 ? &kBhaSheetTorque : cell >= 7 && cell <= 9 ? &kDiameter : cell >= 10 && cell <= 12 ? &kLength
                                                                                                            : nullptr;
    };
    const auto notTotal = [](int, int cell) { return cell != 12; };
    if (m_mode == Mode::Places) {
        for (int col = 5; col <= 11; ++col)
            m_places.push_back({"BHA sheet column " + std::to_string(col), *bhaCell(2, col + 1)});
        m_places.push_back({"BHA sheet length crossovers", kLength});
    } else {
        for (std::vector<std::string>& bha : sheet.m_bhas) {
            if (bha.size() > 1)
                StoredTable(bha[1], bhaCell, "BHA sheet", {}, notTotal);
            if (bha.size() > 2)
                Field(bha[2], kLength, "BHA sheet length crossovers");
        }
    }
    // The work-string and inner-string tallies likewise show their stored
    // tables under the length unit in force: Input (in hundredths of it),
    // then Actual and Cumulative Length, which the page works from Input.
    const auto pipeCell = [](int row, int cell) -> const TypedUnit* {
        if (row < 2)
            return nullptr;
        return cell == 3 ? &kTallyInput : cell == 4 || cell == 6 ? &kLength : nullptr;
    };
    const auto inputOnly = [](int, int cell) { return cell == 3; };
    for (auto [tally, where] : {std::pair{&sheet.m_strWorkStringTally, "work-string tally"},
                                std::pair{&sheet.m_strInnerStringTally, "inner-string tally"}})
        StoredTable(*tally, pipeCell, where,
                    {{"column 2", kTallyInput}, {"column 3", kLength}, {"column 5", kLength}}, inputOnly);
    // The liner tally keeps its heading row, which names the units of its
    // numbers: OD and ID (grid columns 4 and 5), then the lengths and depths
    // (columns 6 to 12), of which the page works 7, 8, 11 and 12 from the
    // others and the setting depth. A column whose heading names another
    // unit than the one changing (a table kept from before) is left for the
    // page, which reads it in the unit its heading names.
    GridStringTable linerHeadings;
    int linerRows = -1;
    CellTextToTable(linerHeadings, sheet.m_strLinerTally, linerRows);
    const auto headingNames = [&](int cell, UnitFamily family) {
        if (linerRows < 1 || static_cast<size_t>(cell) >= linerHeadings[1].size())
            return false;
        const std::string& heading = linerHeadings[1][static_cast<size_t>(cell)];
        const std::string unit = "(" + FamilyUnitText(family, m_from) + ")";
        return heading.size() >= unit.size() && heading.compare(heading.size() - unit.size(), unit.size(), unit) == 0;
    };
    const bool linerLengths = headingNames(7, UnitFamily::Length);
    const bool linerDiameters = headingNames(5, UnitFamily::Diameter);
    const auto linerCell = [linerLengths, linerDiameters](int row, int cell) -> const TypedUnit* {
        if (row < 2)
            return nullptr;
        if (cell == 5 || cell == 6)
            return linerDiameters ? &kDiameter : nullptr;
        return cell >= 7 && cell <= 13 && linerLengths ? &kLength : nullptr;
    };
    const auto linerTyped = [](int, int cell) { return cell == 5 || cell == 6 || cell == 7 || cell == 10 || cell == 11; };
    StoredTable(sheet.m_strLinerTally, linerCell, "liner tally",
                {{"column 4", kDiameter}, {"column 5", kDiameter}, {"column 6", kLength}, {"column 9", kLength},
                 {"column 10", kLength}},
                linerTyped);
}

} // namespace

namespace {

// The liner tally's stored heading row after a change from the Units menu,
// converted or kept: a heading that named the old unit names the new one,
// so the table still says the unit of the numbers it holds.
void RelabelStoredLinerTally(ProjectDocument& doc, const UnitCodes& from, const UnitCodes& to) {
    std::string& stored = doc.m_bhaSheet.m_strLinerTally;
    GridStringTable table;
    int rows = -1;
    CellTextToTable(table, stored, rows);
    if (rows < 1)
        return;
    bool changed = false;
    for (std::string& heading : table[1])
        for (UnitFamily family : {UnitFamily::Length, UnitFamily::Diameter}) {
            const std::string old = "(" + FamilyUnitText(family, from) + ")";
            const std::string now = "(" + FamilyUnitText(family, to) + ")";
            if (old != now && heading.size() > old.size() &&
                heading.compare(heading.size() - old.size(), old.size(), old) == 0) {
                heading.replace(heading.size() - old.size(), old.size(), now);
                changed = true;
                break;
            }
        }
    if (changed)
        stored = JoinTableText(table, rows);
}

} // namespace

std::vector<TypedValueGroup> TypedValuesChanged(const ProjectDocument& doc, const UnitCodes& from,
                                                const UnitCodes& to) {
    // Counting only reads: the walk writes nothing in this mode.
    TypedValueWalk walk(const_cast<ProjectDocument&>(doc), TypedValueWalk::Mode::Count, from, to);
    walk.Walk();
    return walk.m_groups;
}

void ConvertTypedValues(ProjectDocument& doc, const UnitCodes& from, const UnitCodes& to) {
    TypedValueWalk walk(doc, TypedValueWalk::Mode::Convert, from, to);
    walk.Walk();
}

std::vector<TypedValuePlace> TypedValuePlaces(const ProjectDocument& doc) {
    TypedValueWalk walk(const_cast<ProjectDocument&>(doc), TypedValueWalk::Mode::Places, {}, {});
    walk.Walk();
    return walk.m_places;
}

std::string TypedValueGroupText(const TypedValueGroup& group) {
    return std::to_string(group.count) + " " + (group.count == 1 ? group.singular : group.noun) + " typed in " + group.fromUnit + ": " +
           (group.exampleText.empty() ? FormatShortest(group.example) : group.exampleText) + " " + group.fromUnit +
           " is " +
           (group.exampleConvertedText.empty() ? ConvertedNumberText(group.exampleConverted)
                                               : group.exampleConvertedText) +
           " " + group.toUnit;
}

std::string UnitChangeQuestion(const std::string& command, const std::vector<TypedValueGroup>& groups) {
    std::string text = command + " changes the unit of numbers already typed:\n";
    for (const TypedValueGroup& group : groups)
        text += "\n" + TypedValueGroupText(group);
    text += "\n\nConvert: every number typed in the old unit is converted to the new one."
            "\nKeep the numbers: the numbers stay as typed and are read in the new unit.";
    return text;
}

namespace {

// A number kept behind a cell of a stored survey listing.
struct ListingNumber {
    int listing;
    size_t row, col;
    KeptPlace place;
    KeptNumber number;
};

// Every number kept behind a depth of the stored listings (MDs, TVDs,
// north, east and vertical section).
std::vector<ListingNumber> KeptListingNumbers(ProjectDocument& doc) {
    std::vector<ListingNumber> numbers;
    for (int index : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing}) {
        SurveyTable& listing = SurveyListingOf(doc.m_surveysPage, index);
        const size_t position = static_cast<size_t>(SurveyPositionColumn(index));
        for (size_t r = 1; r < listing.size(); ++r)
            for (size_t c : {size_t{1}, position, position + 1, position + 2, position + 3})
                if (c < listing[r].size()) {
                    const KeptPlace place = KeptNumbers::FieldPlace(listing[r][c]);
                    if (const KeptNumber* kept = doc.m_keptNumbers.Entry(place))
                        numbers.push_back({index, r, c, place, *kept});
                }
    }
    return numbers;
}

// The listings after the length command has worked them again: a listing
// stores its rows anew (a row may move in memory), and the positions below
// the tie-on are worked from the MDs' texts, so a TVD may now differ from
// the converted one in its last decimal. Each number is kept again behind
// its cell, and a position shows its own value with the listing's two
// decimals, on the page too when its listing is the one shown.
void ListingNumbersAfterLengthCommand(ProjectDocument& doc, const std::vector<ListingNumber>& numbers) {
    SurveysPageData& page = doc.m_surveysPage;
    KeptNumbers& kept = doc.m_keptNumbers;
    for (const ListingNumber& n : numbers)
        kept.Forget(n.place);
    for (ListingNumber n : numbers) {
        SurveyTable& listing = SurveyListingOf(page, n.listing);
        if (n.row >= listing.size() || n.col >= listing[n.row].size())
            continue;
        std::string& cell = listing[n.row][n.col];
        const bool worked = n.row > 1 && n.col != 1;
        if (worked) {
            n.number.text = FormatFixed(n.number.value, 2);
            if (cell != n.number.text && page.m_nCurrentListing == n.listing &&
                n.row < static_cast<size_t>(page.m_surveyGrid.Rows()) &&
                n.col < static_cast<size_t>(page.m_surveyGrid.Cols()) &&
                page.m_surveyGrid.TextMatrix(static_cast<int>(n.row), static_cast<int>(n.col)) == cell)
                page.m_surveyGrid.SetTextMatrix(static_cast<int>(n.row), static_cast<int>(n.col), n.number.text);
            cell = n.number.text;
        } else if (cell != n.number.text) {
            continue; // worked over with another number: its text is all it holds
        }
        kept.Keep(KeptNumbers::FieldPlace(cell), n.number);
    }
}

} // namespace

namespace {

// A section's yield of a grade of the list (not the last, the engineer's
// own) is the program's figure, worked from the list's psi: when the
// engineer keeps the numbers under a new pressure unit, the typed figures
// are read in the new unit, but this one is written again from the list in
// it, so the casing window finds the section's pipe unchanged and keeps
// its typed ratings.
void RewriteListedGradeYields(ProjectDocument& doc, const UnitCodes& to) {
    constexpr size_t kGradeCell = 6, kYieldCell = 7;
    const double psiPerUnit = BaseUnitsPerUnit(UnitFamily::Pressure, to);
    const TextRows& grades = doc.m_materialGrades;
    for (std::string& stored : doc.m_pressureGradients.m_casingProperties) {
        GridStringTable table;
        int rows = -1;
        CellTextToTable(table, stored, rows);
        bool changed = false;
        for (int r = 1; r <= rows && static_cast<size_t>(r) < table.size(); ++r) {
            std::vector<std::string>& row = table[static_cast<size_t>(r)];
            if (row.size() <= kYieldCell)
                continue;
            const int grade = ListedGradeIndex(row[kGradeCell], grades);
            if (grade < 0)
                continue;
            const std::string yield = StrengthInPressureUnit(grades[static_cast<size_t>(grade)][1], psiPerUnit);
            if (row[kYieldCell] != yield) {
                row[kYieldCell] = yield;
                changed = true;
            }
        }
        if (changed)
            stored = JoinTableText(table, rows);
    }
}

} // namespace

bool ChangeUnitsFromMenu(ProjectDocument& doc, const std::string& command, const UnitCodes& to,
                         const std::function<void(ProjectDocument&)>& apply) {
    const UnitCodes from = DocumentUnitCodes(doc);
    const std::vector<TypedValueGroup> groups = TypedValuesChanged(doc, from, to);
    bool convert = false;
    if (!groups.empty()) {
        const int answer = AskChoice(UnitChangeQuestion(command, groups), kProductCaption,
                                     {"Convert", "Keep the numbers", "Cancel"}, 0, 2);
        if (answer != 0 && answer != 1)
            return false;
        convert = answer == 0;
    }
    // The mud-weight command writes its unit's defaults over the cuttings
    // and sea-water densities, as File > New and the project reader need.
    // The engineer's own command never resets what was typed: the cuttings
    // density (its box ticked) and the sea-water density are converted with
    // the rest on Convert and read as they stand with Keep the numbers,
    // whether the mud-weight unit changes or not (the unit in force chosen
    // again, a preset applied twice). Only a sea-water density still at the
    // old unit's default, left unconverted, takes the new unit's default.
    DrillStringPageData& p1 = doc.m_drillStringPage;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    const bool wasDefaultSeaWater = p3.m_strSeaWaterDensity == SeaWaterDensityDefault(from.mudWeight);
    const bool typedDensity = TypedCuttingsDensity(p1, from);
    const bool typedDiameter = TypedCuttingsSize(p1.m_bUserCuttingsDiameter, p1.m_strCuttingsDiameter, from);
    const bool typedThickness = TypedCuttingsSize(p1.m_bUserCuttingsThickness, p1.m_strCuttingsThickness, from);
    if (!convert && from.pressure != to.pressure)
        RewriteListedGradeYields(doc, to);
    if (convert) {
        ConvertTypedValues(doc, from, to);
    } else if (IsNewProjectTemperatureGradient(doc, from)) {
        // Where nothing typed asks (or the engineer keeps the numbers), a new
        // project's gradient is still the program's 1.30 degF per 100 ft, per
        // the new course length (0.71 degC per 30 m, not 0.72: 1.6 % steep).
        std::string& gradient = doc.m_tempGradients.m_strTempGradient;
        const double fresh = NewProjectTemperatureGradient(doc, to);
        gradient = FormatFixed(fresh, 2);
        doc.m_keptNumbers.Keep(KeptNumbers::FieldPlace(gradient), {gradient, fresh, gradient, fresh, false});
    }
    RelabelStoredLinerTally(doc, from, to);
    const std::string cuttingsDensity = p1.m_strCuttingsDensity;
    const std::string cuttingsDiameter = p1.m_strCuttingsDiameter;
    const std::string cuttingsThickness = p1.m_strCuttingsThickness;
    const std::string seaWaterDensity = p3.m_strSeaWaterDensity;
    const std::vector<ListingNumber> listingNumbers = KeptListingNumbers(doc);
    apply(doc);
    ListingNumbersAfterLengthCommand(doc, listingNumbers);
    if (typedDensity)
        p1.m_strCuttingsDensity = cuttingsDensity;
    if (typedDiameter)
        p1.m_strCuttingsDiameter = cuttingsDiameter;
    if (typedThickness)
        p1.m_strCuttingsThickness = cuttingsThickness;
    if (convert || !wasDefaultSeaWater)
        p3.m_strSeaWaterDensity = seaWaterDensity;
    return true;
}

namespace {

struct MenuUnit {
    UnitQuantity quantity;
    const char* menu;
    std::vector<const char*> items;
    void (*command)(ProjectDocument&, int);
};
const MenuUnit& MenuUnitOf(UnitQuantity quantity) {
    static const MenuUnit kMenus[] = {
        {UnitQuantity::MudWeight, "Mud", {"PPG", "SG", "psi/ft", "lbs/ft3", "kg/m^3", "kpa/m"}, OnUnitsMudWeight},
        {UnitQuantity::Length, "Length", {"Feet", "US Feet", "Meters"}, ChangeLengthUnit},
        {UnitQuantity::Flow, "Flow", {"GPM", "LPM", "m3/min", "SCFM"}, OnUnitsFlow},
        {UnitQuantity::Pressure, "Pressure", {"PSI", "BAR", "Kpa"}, OnUnitsPressure},
        {UnitQuantity::Weight, "Weight", {"klbs", "Tons", "kdaN"}, OnUnitsWeight},
        {UnitQuantity::Torque, "Torque", {"kftlbs", "kNm", "ftlbs"}, OnUnitsTorque},
        {UnitQuantity::Volume, "Volume", {"bbls", "m^3"}, OnUnitsVolume},
        {UnitQuantity::Diameter, "Diameter", {"Inches", "Millimeter"}, OnUnitsDiameter},
        {UnitQuantity::JetSize, "Jet Size", {"1/32 in", "mm"}, OnUnitsJetSize},
    };
    for (const MenuUnit& menu : kMenus)
        if (menu.quantity == quantity)
            return menu;
    return kMenus[0];
}

void UnitMenuPreset(ProjectDocument& doc, const char* name, const UnitPreset& preset) {
    UnitCodes to = DocumentUnitCodes(doc);
    to.length = preset.length;
    to.mudWeight = preset.mudWeight;
    to.flow = preset.flow;
    to.pressure = preset.pressure;
    to.jetSize = preset.jetSize;
    to.weight = preset.weight;
    to.torque = preset.torque;
    to.volume = preset.volume;
    to.diameter = preset.diameter;
    ChangeUnitsFromMenu(doc, std::string("Units > ") + name, to,
                        [&preset](ProjectDocument& d) { ApplyUnitPreset(d, preset); });
}

} // namespace

void UnitMenuCommand(ProjectDocument& doc, UnitQuantity quantity, int code) {
    const MenuUnit& menu = MenuUnitOf(quantity);
    if (code < 1 || code > static_cast<int>(menu.items.size()))
        return;
    const std::string command =
        std::string("Units > ") + menu.menu + " > " + menu.items[static_cast<size_t>(code - 1)];
    ChangeUnitsFromMenu(doc, command, WithUnit(DocumentUnitCodes(doc), quantity, code),
                        [&menu, code](ProjectDocument& d) { menu.command(d, code); });
}

void UnitMenuSetApi(ProjectDocument& doc) { UnitMenuPreset(doc, "Set API Units", kApiUnitPreset); }
void UnitMenuSetSi(ProjectDocument& doc) { UnitMenuPreset(doc, "Set SI Units", kSiUnitPreset); }
void UnitMenuSetCanadian(ProjectDocument& doc) { UnitMenuPreset(doc, "Set Canadian Units", kCanadianUnitPreset); }

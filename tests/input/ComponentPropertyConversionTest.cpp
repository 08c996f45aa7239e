// Units menu > Convert over every property of every drill-string component.
// The expectation comes from what the engineer reads: each property's name
// carries its unit in parentheses ("Burst (psi)", "Bit to Bend (ft)"), and
// after a unit change the number shown beside the renamed property must be
// the same physical quantity in the unit its new name gives. The factors
// below are the definitions of the units, written out here and nowhere
// taken from the conversion under test: 1 ft = 0.3048 m, 1 US survey ft =
// 1200/3937 m, 1 in = 25.4 mm, 1 lb = 0.45359237 kg, g = 9.80665 m/s2,
// 1 psi = 6,894.757293168 Pa, 1 bar = 100 kPa.

#include "input/UnitConversion.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ComponentTypeSchema.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/UnitCommands.h"
#include "tests/input/DrillStringTyping.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kDefinedMetresPerFoot = 0.3048;
constexpr double kDefinedMetresPerUsFoot = 1200.0 / 3937.0;
constexpr double kDefinedMetresPerInch = 0.0254;
constexpr double kDefinedNewtonsPerPound = 0.45359237 * 9.80665;
constexpr double kDefinedPascalsPerPsi = 6894.757293168;

// The unit a property name ends with, in SI units per unit shown; `length`
// is the project's length code, which decides whether "deg/100" is per
// 100 ft or per 100 US ft, and `mudWeight` its mud-weight code. Properties
// without a unit (a count, a percentage, degrees of bend, an index from 0 to
// 1) read 1: they must not change.
double SiPerPropertyUnit(const std::string& name, int length, int mudWeight) {
    // The fluid inside a pipe or casing names no unit: it is typed in the
    // project's mud-weight unit, as the mud is (here in ppg, the program's
    // water 8.3454 ppg to the sg, as every mud weight it shows).
    if (name == "Internal Fluid Wt") {
        const std::map<int, double> ppgPerUnit = {{1, 1.0}, {2, 8.3454}, {5, 8.3454 / 1000.0}};
        const auto found = ppgPerUnit.find(mudWeight);
        EXPECT_NE(found, ppgPerUnit.end()) << "a mud-weight unit the test does not know: " << mudWeight;
        return found == ppgPerUnit.end() ? 1.0 : found->second;
    }
    const size_t open = name.rfind(" (");
    if (open == std::string::npos || name.back() != ')')
        return 1.0;
    std::string unit = name.substr(open + 2, name.size() - open - 3);
    const std::map<std::string, double> units = {
        {"ft", kDefinedMetresPerFoot},
        {"Usft", kDefinedMetresPerUsFoot},
        {"m", 1.0},
        {"in", kDefinedMetresPerInch},
        {"mm", 0.001},
        {"psi", kDefinedPascalsPerPsi},
        {"bar", 1.0e5},
        {"Kpa", 1.0e3},
        {"klbs", 1000.0 * kDefinedNewtonsPerPound},
        {"Tons", 1000.0 * 9.80665},
        {"kdaN", 1.0e4},
        {"klbs.s", 1000.0 * kDefinedNewtonsPerPound},
        {"Tons.s", 1000.0 * 9.80665},
        {"kdaN.s", 1.0e4},
        {"kftlbs", 1000.0 * kDefinedMetresPerFoot * kDefinedNewtonsPerPound},
        {"kNm", 1000.0},
        {"ftlbs", kDefinedMetresPerFoot * kDefinedNewtonsPerPound},
        {"sq in", kDefinedMetresPerInch * kDefinedMetresPerInch},
        {"sqin", kDefinedMetresPerInch * kDefinedMetresPerInch},
        {"mm^2", 1.0e-6},
        {"sqmm", 1.0e-6},
        // A dogleg in degrees per course: per metre of hole.
        {"deg/100", 1.0 / (100.0 * (length == 2 ? kDefinedMetresPerUsFoot : kDefinedMetresPerFoot))},
        {"deg/30", 1.0 / 30.0},
        {"deg", 1.0},
        {"%", 1.0},
        {"0-1", 1.0},
    };
    const auto found = units.find(unit);
    EXPECT_NE(found, units.end()) << "a property unit the test does not know: " << name;
    return found == units.end() ? 1.0 : found->second;
}

// Properties that hold a text or a list entry, not a number.
bool IsTextOrListProperty(const std::string& name) {
    static const std::set<std::string> texts = {"SN",        "Make",     "Model",       "Has Float",
                                                "Float",     "Bit Type", "Centralizer Type",
                                                "Connection Top", "Connection Bottom", "Class",
                                                "Material",  "Range"};
    return texts.count(name) > 0;
}

// One typed property of one component: where it is, what was typed and
// the quantity it stands for in SI units.
struct TypedProperty {
    int row;  // drill-string row (type code + 1)
    int type; // component type code
    int k;    // property, from 0
    std::string typedText;
    double si; // the typed number in SI units, from its name's unit
    bool hasUnit;
};

void ShowPropertiesOfRow(ProjectDocument& doc, int row) {
    DrillStringPageData& page = doc.m_drillStringPage;
    OnDrillStringBeforeRowColChange(page);
    page.m_drillStringGrid.Select(row, kStringColDescription);
    ShowComponentProperties(page);
}

// A string of one component of every type, every number property typed
// through the properties grid in field units (a new project's), each a
// different number.
std::vector<TypedProperty> TypeEveryProperty(ProjectDocument& doc) {
    std::vector<TypedProperty> typed;
    EnsureDrillStringRows(doc, kComponentTypeCount);
    DrillStringPageData& page = doc.m_drillStringPage;
    for (int type = 0; type < kComponentTypeCount; ++type) {
        const int row = type + 1;
        TypeDrillStringCell(doc, row, kStringColComponent, std::to_string(type));
        ShowPropertiesOfRow(doc, row);
        GridModel& details = page.m_componentDetailsGrid;
        EXPECT_EQ(details.Rows(), page.m_componentSchema.PropertyCount(type));
        for (int k = 0; k < details.Rows(); ++k) {
            const std::string name = details.TextMatrix(k, 0);
            if (IsTextOrListProperty(name))
                continue;
            const double value = 3.5 + 7.0 * type + 1.375 * k;
            details.SetTextMatrix(k, 1, FormatShortest(value));
            OnDetailsAfterEdit(doc, k, 1);
            const std::string shown = details.TextMatrix(k, 1);
            EXPECT_EQ(shown, FormatFixed(value, 3)) << name;
            const double factor = SiPerPropertyUnit(name, doc.m_nLengthUnit, doc.m_nMudWeightUnit);
            typed.push_back({row, type, k, shown, value * factor, factor != 1.0});
        }
    }
    return typed;
}

// The number of decimals a text shows.
int DecimalsShown(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Calls `check(property, name, text)` for every typed property with its name
// and text as the properties grid shows them now.
void ForEachShownProperty(ProjectDocument& doc, const std::vector<TypedProperty>& typed,
                          const std::function<void(const TypedProperty&, const std::string&, const std::string&)>& check) {
    int shownRow = -1;
    for (const TypedProperty& property : typed) {
        if (property.row != shownRow) {
            ShowPropertiesOfRow(doc, property.row);
            shownRow = property.row;
        }
        const GridModel& details = doc.m_drillStringPage.m_componentDetailsGrid;
        check(property, details.TextMatrix(property.k, 0), details.TextMatrix(property.k, 1));
    }
}

// Every property shows, in the unit its name now gives, the quantity typed,
// to the decimals it is shown with.
void ExpectEveryPropertyShowsWhatWasTyped(ProjectDocument& doc, const std::vector<TypedProperty>& typed,
                                          const std::string& step) {
    ForEachShownProperty(doc, typed, [&](const TypedProperty& property, const std::string& name,
                                         const std::string& text) {
        const double expected = property.si / SiPerPropertyUnit(name, doc.m_nLengthUnit, doc.m_nMudWeightUnit);
        double shown = 0.0;
        ASSERT_TRUE(ParseWholeDouble(text, shown)) << step << ", " << kComponentTypeNames[property.type] << ", "
                                                   << name << ": \"" << text << "\"";
        const double halfLastDigit = 0.5 * std::pow(10.0, -DecimalsShown(text));
        EXPECT_LE(std::fabs(shown - expected), halfLastDigit * (1.0 + 1e-9) + 1e-12 * std::fabs(expected))
            << step << ", " << kComponentTypeNames[property.type] << ", " << name << ": shows " << text
            << ", the quantity typed is " << FormatFixed(expected, 6);
    });
}

void ExpectEveryPropertyAsTyped(ProjectDocument& doc, const std::vector<TypedProperty>& typed,
                                const std::string& step) {
    ForEachShownProperty(doc, typed, [&](const TypedProperty& property, const std::string& name,
                                         const std::string& text) {
        EXPECT_EQ(text, property.typedText) << step << ", " << kComponentTypeNames[property.type] << ", " << name;
    });
}

} // namespace

TEST(ComponentPropertyConversion, EveryPropertyOfEveryComponentConvertsAndComesBack) {
    // Each step is a Units menu command answered Convert; the numbers must
    // follow from the first typed value (not from the rounded text of the
    // step before), and back in field units every number reads as typed.
    struct Step {
        const char* name;
        std::function<void(ProjectDocument&)> command;
    };
    const std::vector<Step> steps = {
        {"Units > Pressure > BAR", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Pressure, 2); }},
        {"Units > Set SI Units", UnitMenuSetSi},
        {"Units > Set Canadian Units", UnitMenuSetCanadian},
        {"Units > Torque > kNm", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Torque, 2); }},
        {"Units > Set API Units", UnitMenuSetApi},
        {"Units > Length > US Feet", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Length, 2); }},
        {"Units > Weight > kdaN", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Weight, 3); }},
        {"Units > Torque > ftlbs", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Torque, 3); }},
        {"Units > Diameter > Millimeter", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Diameter, 2); }},
        {"Units > Jet Size > mm", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::JetSize, 2); }},
        {"Units > Pressure > Kpa", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Pressure, 3); }},
        {"Units > Weight > Tons", [](ProjectDocument& d) { UnitMenuCommand(d, UnitQuantity::Weight, 2); }},
        {"Units > Set API Units", UnitMenuSetApi},
    };
    TestUserInterface ui;
    ProjectDocument doc;
    const std::vector<TypedProperty> typed = TypeEveryProperty(doc);
    // Every type has a Tensile Yield and a Torsional Yield at least.
    int withUnit = 0;
    for (const TypedProperty& property : typed)
        withUnit += property.hasUnit ? 1 : 0;
    ASSERT_GE(withUnit, 2 * kComponentTypeCount);

    for (const Step& step : steps) {
        ui.ExpectMessage("", IDYES); // Convert
        step.command(doc);
        EXPECT_EQ(ui.Pending(), 0u) << step.name << " asked nothing";
        ExpectEveryPropertyShowsWhatWasTyped(doc, typed, step.name);
    }
    ExpectEveryPropertyAsTyped(doc, typed, "back in field units");
}

TEST(ComponentPropertyConversion, TheIssuesPropertiesInBar) {
    // The properties the engineer found unconverted, by hand: 12,000 psi /
    // 14.5037738 psi per bar = 827.37 bar; 6 ft x 0.3048 = 1.8288 m; a motor's
    // differential pressure of 1,000 psi = 68.948 bar.
    TestUserInterface ui;
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 2);
    DrillStringPageData& page = doc.m_drillStringPage;
    const auto type = [&](int row, int code, const std::string& stem, const char* value) {
        TypeDrillStringCell(doc, row, kStringColComponent, std::to_string(code));
        ShowPropertiesOfRow(doc, row);
        GridModel& details = page.m_componentDetailsGrid;
        for (int k = 0; k < details.Rows(); ++k)
            if (details.TextMatrix(k, 0).rfind(stem + " (", 0) == 0) {
                details.SetTextMatrix(k, 1, value);
                OnDetailsAfterEdit(doc, k, 1);
                return k;
            }
        ADD_FAILURE() << stem;
        return 0;
    };
    const int burst = type(1, kComponentDrillPipe, "Burst", "12000");
    const int bend = type(2, kComponentMotor, "Bit to Bend", "6");
    const int differential = type(2, kComponentMotor, "Differential Pressure", "1000");
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(doc);
    ShowPropertiesOfRow(doc, 1);
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(burst, 0), "Burst (bar)");
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(burst, 1), "827.37");
    ShowPropertiesOfRow(doc, 2);
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(bend, 0), "Bit to Bend (m)");
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(bend, 1), "1.8288");
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(differential, 1), "68.948");
}

/*
 * Builds the run's inputs by slot number, numeric rows for surveys and text rows for components,
 * with slot 0 left at its default in both.
 */
#pragma once
// Survey rows and drill-string records for the torque-and-drag run tests.

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyTable.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace torque_drag_test {

inline NumericSurveyRow Station(double md, double inclination, double azimuth, double tvd) {
    NumericSurveyRow row{};
    row[1] = md;
    row[2] = inclination;
    row[3] = azimuth;
    row[4] = tvd;
    return row;
}

// One drill-string record: 62 texts, properties by number.
inline std::vector<std::string> Component(const char* od, const char* id, const char* weight, int type,
                                          const char* length,
                                          std::initializer_list<std::pair<int, const char*>> properties = {},
                                          const char* tjOd = "", const char* tjId = "") {
    // Slots not filled below, such as 9 and 10, stay empty texts.
    std::vector<std::string> row(62);
    row[1] = "component";
    row[2] = od;
    row[3] = id;
    row[4] = tjOd;
    row[5] = tjId;
    row[6] = weight;
    row[7] = FormatInt(type);
    row[8] = length;
    // Property 4 goes to slot 15 and property 50 to slot 61, the last one, so numbers must not
    // exceed 50; a repeated property keeps its later text.
    for (const auto& [property, text] : properties)
        row[static_cast<size_t>(property + 11)] = text;
    return row;
}

} // namespace torque_drag_test

#pragma once
// Two wells for the schematic tests. In a 400 x 620 drawing both scale to 5
// pixels per 100 ft (10000 ft deepest) and 5 pixels per inch of OD (20 in
// widest), with the centre line at x = 300.

#include "engines/surveys/WellSchematic.h"

inline const std::vector<std::string> kSchematicHeadingRow{"", "Type         ", "MD (ft)", "TVD (ft)",
                                                           "ID (in)", "OD (in)", ""};
inline const std::vector<std::string> kSchematicBlankRow{"", " ", " ", " ", " ", " ", ""};

inline WellSchematicTable OnshoreSchematicSample() {
    return {kSchematicHeadingRow,
            {"", "Casing", "2000", "2000", "18.73", "20", ""},
            {"", "Casing", "8000", "7900", "8.681", "9.625", ""},
            {"", "Open Hole", "10000", "9850", "8.5", "8.5", ""},
            kSchematicBlankRow};
}

inline WellSchematicTable OffshoreSchematicSample() {
    return {kSchematicHeadingRow,
            {"", "Air Gap", "100", "100", " ", "20", ""},
            {"", "Open Water", "1000", "1000", " ", " ", ""},
            {"", "Riser", "1000", "1000", "19.5", "20", ""},
            {"", "Casing", "3000", "3000", "17.755", "18.625", ""},
            {"", "Liner", "6000", "5900", "12.4", "13.625", ""},
            {"", "Open Hole", "10000", "9800", "12.25", "12.25", ""},
            kSchematicBlankRow};
}

/*
 * Each quantity passes its own word list to one shared lookup, so the order of words in a list is
 * what ties them to codes.
 */
#include "base/UnitTexts.h"

std::string UnitTextByCode(int code, std::initializer_list<const char*> texts) {
    // Counting starts at 1: code 2 in {"in", "mm"} gives "mm", while 0 or 3 runs through the list.
    int index = 1;
    for (const char* text : texts)
        if (index++ == code)
            return text;
    // Needs a list that is not empty.
    return *texts.begin(); // an unknown code shows the first unit
}

std::string LengthUnitText(int code) { return UnitTextByCode(code, {"ft", "Usft", "m"}); }
std::string FlowUnitText(int code) { return UnitTextByCode(code, {"gpm", "lpm", "m3/min", "SCFM"}); }
std::string WeightUnitText(int code) { return UnitTextByCode(code, {"klbs", "Tons", "kdaN"}); }
std::string PressureUnitText(int code) { return UnitTextByCode(code, {"psi", "bar", "Kpa"}); }
std::string VolumeUnitText(int code) { return UnitTextByCode(code, {"bbls", "m^3"}); }
std::string DiameterUnitText(int code) { return UnitTextByCode(code, {"in", "mm"}); }
std::string TorqueUnitText(int code) { return UnitTextByCode(code, {"kftlbs", "kNm", "ftlbs"}); }

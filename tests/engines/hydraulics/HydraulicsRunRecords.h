#pragma once
// Inputs of a hydraulics run as the pages hold them, for the tests that run
// one: a drill-string component's record and the engineering page's other
// settings.

#include "engines/hydraulics/HydraulicsRun.h"

#include <string>
#include <vector>

// The page settings every test well shares: sea water 8.55 ppg, 1/8 in
// cuttings of 21.7 ppg drilled at 50 ft/hr, no rotation, no ECD adjustment
// and no surface loss.
inline void SetRunPageDefaults(HydraulicsRunInputs& in) {
    in.m_strSeaWaterDensity = "8.55";
    in.m_strCuttingsDensity = "21.7";
    in.m_strRpm = "0";
    in.m_strRop = "50";
    in.m_strEcdAdjustment = "0";
    in.m_strCuttingsDiameter = "0.125";
    in.m_strCuttingsThickness = "0.125";
    in.m_strSurfaceLoss = "0";
}

// A drill-string component as a hydraulics run reads it: the page's record
// of 62 fields with the description, OD, ID, type, length and TFA in their
// places (fields 1, 2, 3, 7, 8 and 14).
inline std::vector<std::string> RunComponentRecord(const std::string& description, const std::string& od,
                                                   const std::string& id, const std::string& type,
                                                   const std::string& length, const std::string& tfa = std::string()) {
    std::vector<std::string> record(62);
    record[1] = description;
    record[2] = od;
    record[3] = id;
    record[7] = type;
    record[8] = length;
    record[14] = tfa;
    return record;
}

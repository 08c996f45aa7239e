#pragma once
// The torque-and-drag run's benchmark wells as run inputs: a 30,000 ft
// string in a build-and-hold well with stations every 10 ft, stepped down at
// 10 ft steps (3,000 bit depths), with few options on; and the whole run of
// 31,000 ft with every operation and option on.

#include "base/LocaleFreeNumbers.h"
#include "engines/torque_drag/TorqueDragRun.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

inline std::vector<std::string> TorqueDragBenchComponent(const char* od, const char* id, const char* weight, int type,
                                        const char* length) {
    std::vector<std::string> row(62);
    row[1] = "component";
    row[2] = od;
    row[3] = id;
    row[6] = weight;
    row[7] = FormatInt(type);
    row[8] = length;
    return row;
}

inline TorqueDragInputs TorqueDragBenchmarkInputs() {
    TorqueDragInputs in;
    // Vertical to 3,000 ft, building 2 deg/100 ft to 60 deg, then holding.
    constexpr double kStep = 10.0;
    constexpr double kDegree = 3.141592654 / 180.0;
    double tvd = 0.0;
    double inclination = 0.0;
    in.m_stations.push_back(NumericSurveyRow{});
    for (int k = 1; k <= 3000; ++k) {
        const double md = k * kStep;
        const double next = md <= 3000.0 ? 0.0 : std::min(60.0, (md - 3000.0) * 0.02);
        tvd += kStep * 0.5 * (std::cos(inclination * kDegree) + std::cos(next * kDegree));
        inclination = next;
        NumericSurveyRow row{};
        row[1] = md;
        row[2] = inclination;
        row[3] = 45.0 + 0.01 * std::sin(k * 0.1);
        row[4] = tvd;
        in.m_stations.push_back(row);
    }
    in.m_nStationCount = 3000;
    in.m_components = {std::vector<std::string>(62),
                       TorqueDragBenchComponent("8.5", "2", "100", 0, "1"),
                       TorqueDragBenchComponent("6.75", "2.8125", "100", 6, "30"),
                       TorqueDragBenchComponent("6.75", "2.8125", "100", 5, "60"),
                       TorqueDragBenchComponent("6.5", "2.8125", "91.8", 9, "270"),
                       TorqueDragBenchComponent("5", "3", "49.3", 10, "900"),
                       TorqueDragBenchComponent("5", "4.276", "19.5", 10, "28000")};
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID"},
                         {"1", "1", "12000", "", "8.835"},
                         {"2", "0", "30000", "", "8.5"},
                         {"3", "", "", "", ""}};
    in.m_frictionFactors = {{"", "Cased Hole FF", "Open Hole FF"}, {"1", "0.2", "0.3"}};
    in.m_strMudWeight = "10";
    in.m_strCalcDepth = "30000";
    in.m_strPipeSpeed = "90";
    in.m_strPv = "15";
    in.m_dYp = 10.0;
    in.m_nContactSurfaceCorrection = 1;
    in.m_nViscousDrag = 1;
    in.m_dStepInterval = 10.0;
    return in;
}

// The whole run: 30,000 ft of drill pipe on a 1,000 ft BHA in the same
// build-and-hold well (stations every 10 ft down to 31,000 ft), bit depths
// every 10 ft, one friction-factor pair, circulating, every operation and
// option on (buckling friction, contact surface, viscous drag, casing wear,
// overpull, WOB, rotation and reaming).
inline TorqueDragInputs TorqueDragFullRunInputs() {
    TorqueDragInputs in = TorqueDragBenchmarkInputs();
    constexpr double kStep = 10.0;
    constexpr double kDegree = 3.141592654 / 180.0;
    double tvd = in.m_stations.back()[4];
    for (int k = 3001; k <= 3100; ++k) {
        tvd += kStep * std::cos(60.0 * kDegree);
        NumericSurveyRow row{};
        row[1] = k * kStep;
        row[2] = 60.0;
        row[3] = 45.0;
        row[4] = tvd;
        in.m_stations.push_back(row);
    }
    in.m_nStationCount = 3100;
    in.m_components = {std::vector<std::string>(62),
                       TorqueDragBenchComponent("8.5", "2", "100", 0, "1"),
                       TorqueDragBenchComponent("6.75", "2.8125", "100", 6, "30"),
                       TorqueDragBenchComponent("6.75", "2.8125", "100", 5, "60"),
                       TorqueDragBenchComponent("6.5", "2.8125", "91.8", 9, "459"),
                       TorqueDragBenchComponent("5", "3", "49.3", 10, "450"),
                       TorqueDragBenchComponent("5", "4.276", "19.5", 10, "30000")};
    in.m_wellGeometry[2][2] = "31000";
    in.m_strCalcDepth = "31000";
    in.m_strRpm = "120";
    in.m_strWobRotating = "25";
    in.m_strWobSliding = "20";
    in.m_strBitTorque = "3";
    in.m_strOverpull = "50";
    in.m_strBlockPickUp = "40";
    in.m_strBlockSlackOff = "40";
    in.m_strBlockWeight = "40";
    in.m_strSideForceLength = "30";
    in.m_strRop = "60";
    in.m_strCasingWearFactor = "5";
    in.m_dFlowRate = 500.0;
    in.m_dBitNozzleArea = 0.5;
    in.m_nBucklingFriction = 1;
    in.m_nCalcCasingWear = 1;
    in.m_nIncludeOverpullInStretch = 1;
    return in;
}


// A component record (drill-string row texts, property k in slot k + 11)
// made a 7 in casing of 26 lb/ft with bow-spring centralisers of 8.25 in
// every 12 length units: restoring force 2, running force 1, body OD 7 in.
template <class Record>
void MakeCentralisedCasing(Record& casing) {
    casing[2] = "7";
    casing[3] = "6.276";
    casing[6] = "26";
    casing[7] = "15";
    casing[4 + 11] = "12";   // centraliser spacing
    casing[5 + 11] = "8.25"; // centraliser OD
    casing[14 + 11] = "2";   // restoring force
    casing[15 + 11] = "7";   // body OD
    casing[17 + 11] = "1";   // running force
}

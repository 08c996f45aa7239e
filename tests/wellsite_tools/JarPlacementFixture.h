#pragma once
// A small project for the jar placement tests: a vertical 10,000 ft hole of
// 8.5 in, and a string of bit, collars, jar, collars, HWDP and drill pipe
// with the component records the window reads.

#include "engines/torque_drag/StringForceSweepResult.h"
#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <string>

inline void SetJarFixtureProperty(WellsiteSnapshot& s, int row, int k, const std::string& text) {
    if (static_cast<int>(s.m_componentRecords.size()) <= row)
        s.m_componentRecords.resize(static_cast<std::size_t>(row) + 1);
    s.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot - 1 + k] = text;
}

inline WellsiteSnapshot JarFixtureSnapshot() {
    WellsiteSnapshot s;
    s.m_drillStringGrid = {
        {"#", "Description", "OD (in)", "ID (in)", "TJ OD (in)", "TJ ID (in)", "Weight (lb/ft)", "Component",
         "Length (ft)", "Total Length (ft)", "Non-Mag"},
        {"1", "Bit", "8.5", "2.5", "", "", "100", "0", "1", "1", "0"},
        {"2", "Collars", "6.5", "2.8125", "", "", "100", "9", "299", "300", "0"},
        {"3", "Jar", "6.5", "2.75", "", "", "100", "11", "30", "330", "0"},
        {"4", "Collars", "6.5", "2.8125", "", "", "100", "9", "180", "510", "0"},
        {"5", "HWDP", "5", "3", "", "", "49.3", "10", "900", "1410", "0"},
        {"6", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "8590", "10000", "0"},
        {"", "", "", "", "", "", "", "", "", "", ""}};
    s.m_wellGeometryGrid = {{"#", "Type", "MD", "TVD", "ID", "OD"},
                            {"1", "1", "3000", "3000", "12.415", "13.375"},
                            {"2", "0", "10000", "10000", "8.5", ""},
                            {"", "", "", "", "", ""}};
    s.m_strMudWeight = "10";
    SetJarFixtureProperty(s, 1, 3, "0.75");       // bit TFA
    SetJarFixtureProperty(s, 3, 1, "J-1001");     // SN
    SetJarFixtureProperty(s, 3, 2, "6 5/8 REG");
    SetJarFixtureProperty(s, 3, 3, "6 5/8 REG");
    SetJarFixtureProperty(s, 3, 6, "120");
    SetJarFixtureProperty(s, 3, 7, "60");
    SetJarFixtureProperty(s, 3, 9, "10");         // pump open area
    SetJarFixtureProperty(s, 3, 10, "8");         // stroke
    SetJarFixtureProperty(s, 3, 11, "Acme");
    SetJarFixtureProperty(s, 3, 12, "HJ-65");
    s.m_flowRateGrid = {{"", "Flow"}, {"", "500"}, {"", "600"}, {"", "500"}};
    s.m_strWobRotating = "20";
    s.m_strOverpull = "0";
    s.m_strBlockWeight = "0";
    s.m_strTndCalcDepth = "10000";
    s.m_jarSizes = {{36.0, 9.5, 14.75}, {14.75, 8.5, 10.625}, {10.625, 6.75, 7.5}, {7.5, 4.75, 5.5}};
    s.m_nJarChoice = 1;
    return s;
}

// A scripted string-force sweep: slot values as simple functions of the
// loads, so every grid cell and chart point can be checked by hand.
struct ScriptedJarSweep {
    int calls = 0;
    double bucklingHookload = 150.0;
    JarSweepRunner Runner() {
        return [this](double setDown, double overpull, const std::vector<SurveyStation>&) {
            ++calls;
            StringForceSweepResult r;
            r[kSweepPickUpHookload] = 200.0;
            r[kSweepSlackOffHookload] = 180.0;
            r[kSweepTransmittedBottomLoad] = 0.9 * overpull;
            r[kSweepTransmittedSetDown] = 0.5 * setDown;
            r[kSweepHelicalBuckling] = bucklingHookload;
            return r;
        };
    }
};

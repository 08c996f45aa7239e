#pragma once
// A drill string the BHA analyses solve: a packed rotary assembly for a
// 12 1/4 in hole (bit, near-bit stabiliser, collar, string stabiliser and a
// long top collar of 8 x 2.8125 in) in 10 ppg mud. And a wellpath magnetics
// run: bit, motor, the non-magnetic collar holding the sensor and a steel
// collar, with an actual-surveys listing.

#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Drill-string rows from row 1: description, type code, OD, ID and length;
// the rows after them emptied.
inline void FillBhaRows(ProjectDocument& doc, const std::vector<std::array<std::string, 5>>& parts) {
    ComponentRecords& records = doc.m_drillStringPage.m_componentRecords;
    for (size_t i = 1; i < records.size(); ++i)
        records[i] = ComponentRecord{};
    for (size_t i = 0; i < parts.size() && i + 1 < records.size(); ++i) {
        ComponentRecord& record = records[i + 1];
        record[1] = parts[i][0];
        record[7] = parts[i][1];
        record[2] = parts[i][2];
        record[3] = parts[i][3];
        record[8] = parts[i][4];
    }
}

inline void FillPackedBha(ProjectDocument& doc) {
    FillBhaRows(doc, {{"Bit", "0", "12.25", "3", "1"},
                      {"NB Stab", "8", "8", "2.8125", "6"},
                      {"DC", "9", "8", "2.8125", "30"},
                      {"String Stab", "8", "8", "2.8125", "6"},
                      {"DC", "9", "8", "2.8125", "300"}});
    for (int i = 1; i <= 5; ++i) {
        ComponentRecord& record = doc.m_drillStringPage.m_componentRecords[static_cast<size_t>(i)];
        if (record[7] == "8") { // the stabilisers' blades
            record[13] = "12.125";
            record[14] = "18";
            record[15] = "2";
        }
    }
    doc.m_drillStringPage.m_strMudWeight = "10";
}

// The packed assembly with a 1.5 deg bent motor, the bend 4 ft above the
// bit, in place of its near-bit stabiliser (the blade kept).
inline void FillPackedBhaWithBentMotor(ProjectDocument& doc) {
    FillPackedBha(doc);
    ComponentRecord& motor = doc.m_drillStringPage.m_componentRecords[2];
    motor[7] = "6";
    motor[21] = "1.5";
    motor[22] = "4";
}

// Bit, motor, non-magnetic collar holding the sensor, steel collar; an
// actual-surveys listing of `stations` stations from 1,000 ft, 100 ft apart,
// at 60 degrees and more, azimuth 90; 50 uT and 65 degrees for reference.
inline void FillMagneticsRun(ProjectDocument& doc, int stations) {
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(6);
    const char* rows[][5] = {{"8.5", "0", "1", "1", "0"},
                             {"6.75", "6", "34", "35", "0"},
                             {"6.75", "9", "50", "85", "-1"},
                             {"9.5", "9", "30", "115", "0"}};
    for (int r = 1; r <= 4; ++r) {
        string.SetTextMatrix(r, kStringColOd, rows[r - 1][0]);
        string.SetTextMatrix(r, kStringColComponent, rows[r - 1][1]);
        string.SetTextMatrix(r, kStringColLength, rows[r - 1][2]);
        string.SetTextMatrix(r, kStringColTotalLength, rows[r - 1][3]);
        string.SetTextMatrix(r, kStringColNonMagnetic, rows[r - 1][4]);
    }
    doc.m_surveysPage.m_strTotalFieldRef = "50";
    doc.m_surveysPage.m_strDipRef = "65";
    SurveyTable& listing = doc.m_surveysPage.m_actualSurveys;
    listing = {{"", "MD", "Inc", "Azi"}};
    for (int s = 0; s < stations; ++s)
        listing.push_back({"", std::to_string(1000 + 100 * s), std::to_string(60 + s), "90"});
}

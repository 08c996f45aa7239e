#pragma once
// A drill string the BHA analyses solve: a packed rotary assembly for a
// 12 1/4 in hole (bit, near-bit stabiliser, collar, string stabiliser and a
// long top collar of 8 x 2.8125 in) in 10 ppg mud.

#include "document/ProjectDocument.h"

inline void FillPackedBha(ProjectDocument& doc) {
    const char* parts[][5] = {{"Bit", "0", "12.25", "3", "1"},
                              {"NB Stab", "8", "8", "2.8125", "6"},
                              {"DC", "9", "8", "2.8125", "30"},
                              {"String Stab", "8", "8", "2.8125", "6"},
                              {"DC", "9", "8", "2.8125", "300"}};
    for (int i = 0; i < 5; ++i) {
        ComponentRecord& record = doc.m_drillStringPage.m_componentRecords[static_cast<size_t>(i + 1)];
        record[1] = parts[i][0];
        record[7] = parts[i][1];
        record[2] = parts[i][2];
        record[3] = parts[i][3];
        record[8] = parts[i][4];
        if (record[7] == "8") { // the stabilisers' blades
            record[13] = "12.125";
            record[14] = "18";
            record[15] = "2";
        }
    }
    doc.m_drillStringPage.m_strMudWeight = "10";
}

#pragma once
// The stick-up calculation of the tally window (Tools > Calculate Stickup):
// the job details, the BHA's length and cone offset, the cross-overs and the
// depth the inner string reaches, and a table of the key events of the liner
// run with the running-string joint at the rig floor and its stick-up (see
// engines/wellsite_tools/StickUp.h). It reads the tally window as it stands
// and stores nothing.
//
// Opening takes the BHA from the BHA page's table as shown; choosing a BHA
// in the selector takes it from that BHA's stored table and Length
// Crossovers instead. The selector starts on the first BHA either way.
//
// Table: 3 columns (event, "Joint #", "Stick Up" with the length label),
// the heading row, then one row per event.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

class TallySheet;

// The Joint # of an event the running string does not reach.
inline constexpr const char* kStickUpNotReached = "not reached by the tally";
// Ends the Joint # of an event whose depth is not given, after what is
// missing ("Tag Depth missing", "Setting Depth and liner tally missing"); its
// stick-up stays empty.
inline constexpr const char* kStickUpMissingSuffix = " missing";
// The Joint # of an expansion event (Latch In, Pop Out) in a run whose BHA
// has no cone: a conventional liner hung below the string.
inline constexpr const char* kStickUpNoCone = "no cone: liner hung below the string";

class StickUpModel {
public:
    static constexpr int kJointCol = 1;
    static constexpr int kStickUpCol = 2;

    // Fills the texts from the tally window and its pages and the table.
    void OnInitDialog(TallySheet& tally);
    // Another BHA chosen: its stored table and crossovers; a negative index
    // changes nothing.
    void OnBhaSelected(int index);
    // Fills the table from the texts, the liner page and the running string.
    void CalcStickUp();

    std::vector<std::string> BhaNames() const;

    TallySheet* m_pTally = nullptr;
    std::string m_strSettingDepth;
    std::string m_strBhaLength;
    std::string m_strConeOffset;
    std::string m_strCorrectedKb;
    std::string m_strTagDepth;
    std::string m_strCrossOvers;
    std::string m_strInnerString;
    std::string m_strLengthLabel = "[ft]";
    // The BHA in use has a cone (an expandable liner); without one the liner
    // hangs below the BHA at the foot of the running string.
    bool m_bConeInBha = true;
    // The numbers behind the BHA Length and Cone Offset texts.
    double m_dBhaLength = 0.0;
    double m_dConeOffset = 0.0;
    // The number behind the Cross Overs text it was taken with.
    double m_dCrossOvers = 0.0;
    std::string m_strCrossOversTaken;
    GridModel m_grid{5, 3};
};

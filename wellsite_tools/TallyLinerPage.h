#pragma once
// The liner tally page: the running list of an expandable liner, one joint
// per row from the top of the liner down to the bottom joint, which lands at
// the setting depth. For each joint the page works out its length after
// expansion, the depth of its top connection and, on seal, anchor and
// diverter joints, the depths of the top and bottom of the seal element.
//
// Grid: row 0 headings, column 0 row numbers, the last row a blank entry row
// (none after the last row a tally holds). Columns 1 Joint (index into JointTypes(), stored as
// text), 2 PO, 3 SN, 4 OD, 5 ID, 6 Length (before expansion), 7 Length After
// Expansion, 8 Connection Depth, 9 Box to Seal, 10 Seal Length, 11 Seal Depth
// [TOP], 12 Seal Depth [BOTTOM], 13 Comments. Columns 7 to 12 are grey
// (computed), except Box to Seal and Seal Length on seal, anchor and
// diverter joints, where the engineer types them.
//
// Depths and lengths are in the project's length unit, and the headings say
// so; a stored table kept in another unit is read into it. The bottom joint's
// top connection lies its length (before expansion) above the setting depth,
// and each joint above lies its own length above the connection of the joint
// below: expansion shortens the joints (by the shrinkage percentage, but not
// seal and exit joints) and leaves the connection depths. A row without a
// Length breaks the chain, and the joint above it starts again from the
// setting depth.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

class ProjectDocument;

// What a liner tally amounts to, counted as the page shows it: every row
// with a Joint is a joint, down to the table's last row (the last row of a full
// table included).
struct LinerTallyTotals {
    int joints = 0;
    double length = 0.0;         // before expansion
    double expandedLength = 0.0; // after expansion
    double od = 0.0, id = 0.0;   // of the first joint that gives them (0: none)
};

class TallyLinerPage {
public:
    static constexpr int kColumns = 14;
    static constexpr int kJointCol = 1;
    static constexpr int kOdCol = 4;
    static constexpr int kIdCol = 5;
    static constexpr int kLengthCol = 6;
    static constexpr int kExpandedLengthCol = 7;
    static constexpr int kConnectionDepthCol = 8;
    static constexpr int kBoxToSealCol = 9;
    static constexpr int kSealLengthCol = 10;
    static constexpr int kSealTopCol = 11;
    static constexpr int kSealBottomCol = 12;
    static constexpr int kCommentsCol = 13;

    // The 15 joint types of the Joint list, by stored index.
    static const std::vector<std::string>& JointTypes();
    // The type name of a Joint cell: the name at the index it holds, or the
    // text itself when it is no index (an index outside the list names none).
    static std::string JointName(const std::string& cell);
    static bool IsSealJoint(const std::string& name);   // "Seal"
    static bool HasSealElement(const std::string& name); // seal, anchor or diverter joint
    static bool KeepsItsLength(const std::string& name); // seal or exit joint: no shrinkage

    void SetUpPage(ProjectDocument& doc, int* saved);
    // Reads a stored table whose heading row names another length or
    // diameter unit than the project's into the project's units.
    void ReadStoredUnits();
    void WriteHeadings();
    // Works every row from the setting depth and shrinkage of the moment,
    // then renumbers, sizes, shades and aligns.
    void CalcJointDepths();
    void ShadeCells();

    void OnGridAfterEdit(int row, int col);
    bool OnGridBeforeEdit(int row, int col) const;
    // A cell's edit is about to be kept: the joint's type may have changed.
    void OnGridValidateEdit(int row, int col);
    bool HandleGridKey(int code);

    LinerTallyTotals Totals() const;
    // The top of the liner once set, the one figure every print and the
    // stick-up use. The shoe stays at the setting depth while the cone
    // passes up through the liner and expansion shortens it, so the top comes
    // down from where joint 1's top connection stood as run (the Connection
    // Depth column, before expansion) to the setting depth less the joints'
    // lengths after expansion; there the cone leaves the liner.
    double TopOfLiner(double settingDepth) const;

    // The setting depth and the shrinkage percentage of the project.
    double SettingDepth() const;
    double ShrinkagePercent() const;

    GridModel m_grid{2, kColumns};

private:
    void MarkChanged();

    ProjectDocument* m_pDoc = nullptr;
    int* m_pSaved = nullptr;
};

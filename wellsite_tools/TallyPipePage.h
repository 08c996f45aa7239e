#pragma once
// A pipe tally page of the tally window: the work string or the inner
// string, one joint per row, with the tallied length as typed (in hundredths
// of the length unit: 3125 for 31.25), the length it stands for, a running
// total and a box that leaves the joint out of the printed tallies and the
// stick-up (the page's own totals count every joint).
//
// Grid: row 0 headings, column 0 row numbers, the last row a blank entry row
// (none after row 100). Columns 1 Description, 2 Input, 3 Actual (grey),
// 4 Exclude from Tally (check box, "-1" ticked), 5 Cumulative Length (grey),
// 6 Comments.

#include "platform/grid/GridModel.h"

#include <string>

class ProjectDocument;

class TallyPipePage {
public:
    static constexpr int kColumns = 7;
    static constexpr int kDescriptionCol = 1;
    static constexpr int kInputCol = 2;
    static constexpr int kActualCol = 3;
    static constexpr int kExcludeCol = 4;
    static constexpr int kCumulativeCol = 5;
    static constexpr int kCommentsCol = 6;

    // 0 the work string, 1 the inner string: which stored table the page shows.
    int m_bInnerString = 0;

    // What the Input column takes, said by its heading ("Input(1/100 ft)"),
    // the note above the table and the tip on its cells: the length
    // in hundredths of the length unit, as tally books write it ("Length in
    // hundredths of a foot: 3125 for 31.25 ft").
    static std::string InputToolTip(int lengthUnit);
    // The project's length unit (1 before the page is set up).
    int LengthUnit() const;

    void SetUpPage(ProjectDocument& doc, int* saved);
    void WriteHeadings();
    // Actual from Input, Cumulative Length, numbering, sizes, shading, alignment.
    void RefreshTally();
    void CalcCumulativeLengths();
    void ShadeCells();

    void OnGridAfterEdit(int row, int col);
    bool OnGridBeforeEdit(int row, int col) const;
    bool HandleGridKey(int code);

    GridModel m_grid{2, kColumns};

private:
    void MarkChanged();

    ProjectDocument* m_pDoc = nullptr;
    int* m_pSaved = nullptr;
};

#pragma once
// The real-time vibration samples of the project as the engineer edits them:
// one grid row per sample (MD, RPM, WOB, lateral, axial and torsional
// vibration, stick-slip, whirl) and a blank row for the next one. The grid is
// a working copy: the samples change only when it is stored ("Apply", or Yes
// when the window is closed with unstored edits).

#include "platform/grid/GridModel.h"

class ProjectDocument;

inline constexpr int kVibrationGridColumns = 9;
inline constexpr int kVibrationGridMaxRows = 10000;

class VibrationDataGrid {
public:
    explicit VibrationDataGrid(ProjectDocument& doc);

    GridModel& Grid() { return m_grid; }
    const GridModel& Grid() const { return m_grid; }
    // 1 while every edit of the grid is stored in the samples.
    int Saved() const { return m_bSaved; }

    // The samples into the grid: "%.2f"; an RPM or WOB of 0 or less and any
    // vibration value of 0 shown empty; the MD always.
    void Fill();
    // The samples rebuilt from the rows holding an MD or an RPM (an empty cell
    // or a text that is no number reads as 0).
    void StoreSamples();
    // After a finished edit: below row 1 a non-number outside the MD column
    // becomes "0.0"; one blank row kept at the end; rows renumbered.
    void OnAfterEdit(int row, int col);
    // Keys (GridKeys.h codes): Backspace and the Delete key delete whole
    // selected rows or empty the selected cells; Space and the Insert key
    // insert a blank row before the current one (row 2 on); Ctrl+C copies,
    // Ctrl+V pastes at the current cell.
    void HandleKey(int code);

private:
    void Tidy();

    ProjectDocument& m_doc;
    GridModel m_grid{2, kVibrationGridColumns};
    int m_bSaved = 1;
};

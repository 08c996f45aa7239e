#pragma once
// The rules of the interpolation window: the engineer types measured depths
// (column 1) or true vertical depths (column 4) into a results grid and reads
// the wellpath at each depth, interpolated along the minimum-curvature arc of
// the survey listing the surveys page shows: MD, inclination, azimuth, TVD,
// north, east and vertical section. The table can be written to a text file.
// Depths and coordinates are in the project's length unit, angles in degrees.
//
// Results grid: row 0 headings, column 0 row numbers, one blank entry row at
// the end; columns 2, 3, 5, 6 and 7 of every data row are grey (read-only).
// A depth outside the survey leaves "-999.000" in the cells it could not fill
// and adds no row.

#include "engines/surveys/CSurveys.h"
#include "platform/grid/GridModel.h"

#include <functional>
#include <string>

class ProjectDocument;

inline constexpr int kInterpolationMdCol = 1;
inline constexpr int kInterpolationIncCol = 2;
inline constexpr int kInterpolationAziCol = 3;
inline constexpr int kInterpolationTvdCol = 4;
inline constexpr int kInterpolationNorthCol = 5;
inline constexpr int kInterpolationEastCol = 6;
inline constexpr int kInterpolationVsCol = 7;
inline constexpr int kInterpolationCols = 8;
// The last row a paste may fill: a clipboard of millions of lines cannot make
// a grid of millions of rows.
inline constexpr int kInterpolationMostRows = 5000;

class InterpolationRules {
public:
    // `surveyGrid`: the listing shown on the surveys page (actual surveys or
    // well plan columns), read at every interpolation; `lengthUnit`: 1 ft,
    // 2 US ft, anything else m.
    InterpolationRules(const GridModel& surveyGrid, int lengthUnit);

    double m_dVsAzimuth = 0.0;
    double m_dVsOriginNorth = 0.0;
    double m_dVsOriginEast = 0.0;
    std::string m_strExportFolder;

    GridModel& Grid() { return m_grid; }
    const GridModel& Grid() const { return m_grid; }

    // Headings with the length unit, the one entry row grey where read-only, row numbers.
    void OnInitDialog();
    // After an edit of row `row`: a number in column 1 or 4 is interpolated
    // and the row written; a row that got both depths gains an entry row
    // below when it was the last.
    void OnAfterEdit(int row, int col);
    // Character keys of the grid: Backspace empties the current row (and
    // removes it unless it is the entry row), Ctrl+C copies, Ctrl+V pastes
    // depths and interpolates every pasted row. True when the key was used.
    bool OnKeyPress(int charCode);
    // Asks for a file and writes the export; a file that cannot be written is
    // reported. True when written.
    bool OnExport();

    // The export's bytes: "Interpolation Results", a line of 84 "-", then the
    // heading row and every data row but the entry row, columns 1 to 6 each
    // followed by two TABs (CRLF line ends).
    std::string ExportText() const;

private:
    // Interpolates row `row` at the depth typed in `depthCol` (1 MD, 4 TVD)
    // and writes its seven results; `index`, when given, is that depth
    // column of the survey grid read once.
    void InterpolateRow(int row, int depthCol, const GridDepthIndex* index = nullptr);
    bool RowHasResult(int row) const;
    void RemoveCurrentRowContents();
    void PasteDepths();
    // Exactly one blank entry row at the end, grey cells and row numbers.
    void TidyRows();
    void ShadeReadOnlyCells();

    GridModel m_grid{2, kInterpolationCols};
    const GridModel& m_surveyGrid;
    int m_nLengthUnit;
    CSurveys m_surveys;
};

// Tools > Interpolate: refused with a message while the surveys page shows
// the raw listing; otherwise the window (`runWindow`) gets the rules on the
// listing shown, with the page's vertical-section azimuth and origin and the
// last folder as export folder.
void RunInterpolateCommand(ProjectDocument& doc, const std::function<void(InterpolationRules&)>& runWindow);
// Tools > Interpolate is offered only while the surveys page (page 1) is shown.
bool InterpolateCommandEnabled(int currentPage);

#pragma once
// Keeps the computed columns of the surveys page up to date: the wellpath of
// each row by the chosen survey method (through the survey engine), the raw
// listing's QC colouring, the total azimuth correction from the north
// reference, and the vertical section of the stored listings that are not
// shown. Works on the document's surveys page; nothing here needs a window.

#include "engines/surveys/SurveyTable.h"

#include <string>

class GridModel;
class ProjectDocument;
struct SurveysPageData;

// Colours of the raw listing's QC and correction columns.
inline constexpr unsigned int kSurveyQcFailBackColor = 0x0000F0; // red
inline constexpr unsigned int kSurveyQcFailTextColor = 0xFFFFFF; // white
inline constexpr unsigned int kSurveyCorrectionColor = 0xE6D8AD; // light blue: Inc SAG, Azi SCC

class SurveyComputations {
public:
    explicit SurveyComputations(ProjectDocument& doc);

    // Wellpath of the rows from the grid's current row (row 2 when it is the
    // tie-on row) to the last row. From the first row without MD, inclination
    // or azimuth downwards, and below any such gap above the current row, the
    // computed cells are left empty: a position that does not follow from the
    // stations above it is never shown.
    void RecalculateFromCurrentRow();
    // Empties the tie-on row's rates and recomputes every row from row 2.
    void RecalculateAllRows();
    // TVD, NS, EW and VS of every complete row with two decimals; the tie-on
    // row's empty position reads as 0.00, rows below a gap stay empty. Rows
    // computedFirst..computedLast were just computed with two decimals and
    // are left as they are.
    void FormatComputedColumns(int computedFirst = 0, int computedLast = -1);

    // Raw sensor evaluation (inclination, azimuth with the total azimuth
    // correction, field and gravity totals) and short-collar correction of
    // rows first..last; a row without all six readings gets empty results.
    // The correction runs only when both magnetic references are set.
    void CalcRawSurveyRows(int firstRow, int lastRow);
    void ApplyShortCollarCorrection(int firstRow, int lastRow);

    // QC colouring of the raw listing (nothing for the other listings):
    // total field, dip and gravity outside reference +- tolerance turn red
    // with white text. Returns the number of rows below the heading.
    int ApplyQcLimitsToAllRows();
    void ApplyQcLimitsToRow(int row);

    // Declination - grid convergence for grid north, the declination for true
    // north, "%.3f"; unchanged when no north reference is chosen.
    void UpdateTotalAzimuthCorrection();

    // After the VS azimuth or origin changed: the shown grid from row 2 and the
    // VS of the two stored listings that are not shown.
    void ApplyVerticalSectionChange();

    // Rewrites column p + 3 (VS, "%.3f") of every row of a stored listing from
    // its north (p + 1) and east (p + 2) texts; p is the TVD column. Rows
    // without a position (both texts empty) are left alone.
    static void RecalcListingVerticalSection(SurveyTable* table, const std::string& azimuth,
                                             const std::string& originNS, const std::string& originEW, int p);

private:
    // Rows first..last in order with one validity flag that turns 0 at the
    // first incomplete row and stays 0; their positions get two decimals.
    void ComputeRows(int firstRow, int lastRow, int validity);

    ProjectDocument& m_doc;
    SurveysPageData& m_page;
    GridModel& m_grid;
};

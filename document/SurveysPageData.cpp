/*
 * Puts the surveys page into its starting state and finds a stored listing by its number. The
 * constructor runs the same reset that can be called later, so a new page and a reset one show the
 * same grid. The grid and the three stored listings are filled separately, and their tie-on zeros
 * must agree.
 */
#include "document/SurveysPageData.h"

#include "document/SurveyGridColumns.h"

namespace {

SurveyTable SurveysDataNewListing(int positionColumn) {
    SurveyTable table(2, SurveyTableRow(kSurveyListingRowTexts));
    // Fills the four lengths TVD, NS, EW and VS: columns 4 to 7 for position column 4, and 20 to
    // 23 for the raw listing's 20.
    for (int c = positionColumn; c <= positionColumn + 3; ++c) table[1][static_cast<size_t>(c)] = "0.00";
    return table;
}

} // namespace

SurveysPageData::SurveysPageData() { SetInitialState(); }

void SurveysPageData::SetInitialState() {
    GridModel& grid = m_surveyGrid;
    grid.SetRedraw(false);
    grid.SetRows(1);
    grid.SetCols(kSurveyGridColumns);
    grid.SetRows(2);
    for (int c = 0; c < kSurveyGridColumns; ++c) {
        grid.SetTextMatrix(0, c, "");
        grid.SetTextMatrix(1, c, "");
        grid.SetCellBackColorAt(1, c, kGridDefaultColor);
        grid.SetCellForeColorAt(1, c, kGridDefaultColor);
        // Hides columns 13 to 28, which only the raw listing uses.
        grid.SetColHidden(c, c > 12);
    }
    // Headings, row number, colours and zeros must follow the loop above, which blanks both rows
    // and resets the colours of row 1.
    WriteSurveyListingHeadings(grid, kActualSurveysListing, 1, 1);
    grid.SetTextMatrix(1, 0, "1");
    for (int c = 8; c < kSurveyGridColumns; ++c) grid.SetCellBackColorAt(1, c, kGridReadOnlyColor);
    for (int c = 4; c <= 7; ++c) grid.SetTextMatrix(1, c, "0.00");
    grid.Select(1, 1);
    grid.SetRedraw(true);

    m_actualSurveys = SurveysDataNewListing(4);
    m_wellPlan = SurveysDataNewListing(4);
    m_rawSurveys = SurveysDataNewListing(20);

    m_nCurrentListing = kActualSurveysListing;
    m_nLastSurveyColumn = 12;
    m_nLastRawColumn = 28;
    m_nRawPositionColumn = 20;
    m_bDeleteInsertKey = 0;
    m_nListingSelection = kActualSurveysListing;
    m_nNorthRefSelection = 0;
    m_nSagCalcTypeSelection = 0;
    m_nInclinationSourceSelection = 0;
    m_strTotalFieldRef = "0.00";
    m_strDipRef = "0.00";
    m_strTotalAzimuthCorrection = "0.00";
    m_strGridConvergence = "0.00";
    m_strDeclination = "0.00";
    m_strLatitude = "0.0";
    m_strVsAzimuth = "0.00";
    m_strVsOriginNS = "0.00";
    m_strVsOriginEW = "0.00";
    m_strSurveyOffset = "0.00";
    m_strIncStart = "0.0";
    m_strIncStop = "0.0";
    m_strIncStep = "0.0";
    m_strSagDls = "0.0";
    m_strSagInc = "0.0";
    m_strSagToolFace = "0.0";
}

// Returns a reference into the page, so writing through it changes the stored listing.
SurveyTable& SurveyListingOf(SurveysPageData& page, int listing) {
    return listing == kWellPlanListing     ? page.m_wellPlan
           : listing == kRawSurveysListing ? page.m_rawSurveys
                                           : page.m_actualSurveys;
}

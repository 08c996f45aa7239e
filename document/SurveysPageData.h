#pragma once
// The data of the surveys page: the survey grid with the listing shown, the
// three stored listings (actual surveys, well plan, raw sensor surveys), the
// vertical-section and magnetic references, the SAG-correction settings and
// the selections of the page's four choice boxes. The page's window shows
// this data and calls the core rules (input/SurveysPageRules.h) on it; the
// project file reads and writes it here.

#include "engines/surveys/CSurveys.h" // SurveyListing: the listing numbers
#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridModel.h"

#include <string>

// Columns 0 (row numbers) to 28 (the raw listing's course length).
inline constexpr int kSurveyGridColumns = 29;
// Most texts a stored listing row holds (columns 0 to 39). The page stores a
// row with the texts of columns 0 to its listing's last column; a text a row
// does not hold reads as empty (SurveyTableText).
inline constexpr int kSurveyListingRowTexts = 40;

struct SurveysPageData;
// The stored listing `listing` names: the well plan, the raw surveys, or
// (any other number) the actual surveys.
SurveyTable& SurveyListingOf(SurveysPageData& page, int listing);

struct SurveysPageData {
    SurveysPageData();

    // The state of a newly opened page: the actual-surveys grid with only its
    // tie-on row, three stored listings of one tie-on row at the surface
    // (TVD, NS, EW and VS "0.00"), every field and box at its default.
    void SetInitialState();

    // The listing shown: row 0 headings, column 0 row numbers, row 1 the tie-on station.
    GridModel m_surveyGrid{2, kSurveyGridColumns};

    // The stored listings. Row 0 is never filled; row r holds the texts of grid
    // row r (by grid column number, up to the listing's last column), the
    // trailing blank row included.
    SurveyTable m_actualSurveys;
    SurveyTable m_wellPlan;
    SurveyTable m_rawSurveys;

    int m_nCurrentListing = kActualSurveysListing; // the listing whose rows the grid holds
    int m_nLastSurveyColumn = 12;                  // last column of the actual and plan listings
    int m_nLastRawColumn = 28;                     // last column of the raw listing
    int m_nRawPositionColumn = 20;                 // the raw listing's TVD column
    int m_nDoglegLength = 100;                     // DLS, build and turn per 100 (ft, US ft) or 30 (m)
    int m_bDeleteInsertKey = 0;                    // 1 while a real Delete or Insert key is handled

    // Selections of the choice boxes (item indexes; -1 = nothing chosen).
    int m_nListingSelection = kActualSurveysListing; // "Actual Surveys", "Well Plan", "Raw Surveys"
    int m_nNorthRefSelection = 0;                    // "Grid", "True"
    int m_nSagCalcTypeSelection = 0;                 // "Single", "Inc Range", "Surveys"
    int m_nInclinationSourceSelection = 0;           // "SAG Corrected Inc", "Raw Inc"

    // Magnetic references.
    std::string m_strTotalFieldRef = "0.00";           // "HL Ref (µT)"
    std::string m_strDipRef = "0.00";                  // "Dip Ref"
    std::string m_strTotalAzimuthCorrection = "0.00";  // "TAC", computed
    std::string m_strGridConvergence = "0.00";         // "Grid Conv"
    std::string m_strDeclination = "0.00";             // "Dec"
    std::string m_strLatitude = "0.0";                 // "Latitude"

    // Vertical section: azimuth in degrees and origin.
    std::string m_strVsAzimuth = "0.00";
    std::string m_strVsOriginNS = "0.00";
    std::string m_strVsOriginEW = "0.00";

    // SAG correction settings.
    std::string m_strSurveyOffsetUnit = "(ft)";
    std::string m_strSurveyOffset = "0.00";
    std::string m_strIncStart = "0.0";
    std::string m_strIncStop = "0.0";
    std::string m_strIncStep = "0.0";
    std::string m_strSagDls = "0.0";
    std::string m_strSagInc = "0.0";
    std::string m_strSagToolFace = "0.0";
};

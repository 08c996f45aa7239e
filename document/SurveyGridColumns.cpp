/*
 * Maps a listing number to survey grid columns, builds the heading texts with their units, and
 * tests whether a row is filled in enough to compute. Only the raw listing has a layout of its
 * own; any other listing number gets the twelve-column one. The completeness tests look for text,
 * not for a valid number, so a cell holding a word counts as filled.
 */
#include "document/SurveyGridColumns.h"

#include "document/SurveysPageData.h"
#include "engines/surveys/SurveyCorrections.h"
#include "platform/grid/GridModel.h"

#include <array>

int SurveyPositionColumn(int listing) { return listing == kRawSurveysListing ? 20 : 4; }
int SurveyInclinationColumn(int listing) { return listing == kRawSurveysListing ? 8 : 2; }
int SurveyAzimuthColumn(int listing) { return listing == kRawSurveysListing ? 9 : 3; }

std::string SurveyLengthLabel(int lengthUnit) {
    if (lengthUnit == 1) return "(ft)";
    if (lengthUnit == 2) return "(Usft)";
    return "(m)";
}

// Groups the units as SurveyLengthLabel does: 1 and 2 are feet, and any other value falls back to
// metres.
std::string SurveyRateBaseLabel(int lengthUnit) { return lengthUnit == 1 || lengthUnit == 2 ? "100" : "30"; }

void WriteSurveyListingHeadings(GridModel& grid, int listing, int lengthUnit, int magUnit) {
    const std::string u = SurveyLengthLabel(lengthUnit);
    const std::string m = " " + MagnetometerUnitLabel(magUnit);
    const std::string n = SurveyRateBaseLabel(lengthUnit);
    if (listing == kRawSurveysListing) {
        // The order here is the column order, as entry c - 1 goes to column c: "TVD" at index 19
        // lands in column 20, the one SurveyPositionColumn returns for this listing. Moving an
        // entry means changing those column functions too.
        const std::array<std::string, 28> headings{
            "MD " + u, "GX",    "GY",      "GZ",         "HX" + m,    "HY" + m,  "HZ" + m,
            "Inc",     "Azi",   "Inc SAG", "Azi SCC",    "HL SCC",    "Dip SCC", "HL",
            "GT",      "Dip",   "HSTF",    "Delta Inc",  "Delta Azi", "TVD " + u, "NS " + u,
            "EW " + u, "VS " + u, "TF",    "DLS deg/" + n, "BR deg/" + n, "TR deg/" + n, "CL " + u};
        for (int c = 1; c <= 28; ++c) grid.SetTextMatrix(0, c, headings[static_cast<size_t>(c - 1)]);
        return;
    }
    const std::array<std::string, 12> headings{"MD " + u,  "Inc",          "Azi",          "TVD " + u,
                                               "NS " + u,  "EW " + u,      "VS " + u,      "TF deg",
                                               "DLS deg/" + n, "BR deg/" + n, "TR deg/" + n, "CL " + u};
    for (int c = 1; c <= 12; ++c) grid.SetTextMatrix(0, c, headings[static_cast<size_t>(c - 1)]);
}

bool IsSurveyRowCompleteForWellpath(const GridModel& grid, int row, int listing) {
    return !grid.TextMatrix(row, 1).empty() && !grid.TextMatrix(row, SurveyInclinationColumn(listing)).empty() &&
           !grid.TextMatrix(row, SurveyAzimuthColumn(listing)).empty();
}

bool IsSurveyRowCompleteForSensors(const GridModel& grid, int row) {
    for (int c = 2; c <= 7; ++c)
        if (grid.TextMatrix(row, c).empty()) return false;
    return true;
}

#pragma once
// Column layout of the survey grid for each listing: which columns the user
// types, where the computed wellpath block starts, the headings, and when a
// row is complete enough to compute.
//
// Actual surveys and well plan: 1 MD, 2 Inc, 3 Azi, 4-7 TVD/NS/EW/VS (typed on
// the tie-on row, computed below), 8 tool face, 9 DLS, 10 BR, 11 TR, 12 CL.
// Raw surveys: 1 MD, 2-7 GX..HZ sensor readings, 8 Inc, 9 Azi (typed on the
// tie-on row, computed below), 10 Inc SAG, 11-13 short-collar azimuth, field
// and dip, 14-17 HL, GT, Dip, HSTF, 18-19 Delta Inc and Azi, 20-28 the
// wellpath block.

#include <string>

class GridModel;

// First column of the nine wellpath cells (TVD, NS, EW, VS, TF, DLS, BR, TR, CL).
int SurveyPositionColumn(int listing);
// The lengths among them: TVD, NS, EW and VS.
inline constexpr int kSurveyPositionColumns = 4;
int SurveyInclinationColumn(int listing);
int SurveyAzimuthColumn(int listing);

// "(ft)", "(Usft)" or "(m)" for length unit 1, 2 or anything else.
std::string SurveyLengthLabel(int lengthUnit);
// The dogleg base shown in the rate headings: "100" for feet, "30" for metres.
std::string SurveyRateBaseLabel(int lengthUnit);

// Writes the headings of row 0 for the listing; columns past the listing's
// last column keep their headings (they are hidden). The one wording of the
// headings: a new page, a listing switch, a reopened project and a length-unit
// command all show these.
// The raw listing's magnetometer headings name the unit of Units > Magnetics
// (`magUnit`): "HX (nT)".
void WriteSurveyListingHeadings(GridModel& grid, int listing, int lengthUnit, int magUnit);

// MD, inclination and azimuth all hold text.
bool IsSurveyRowCompleteForWellpath(const GridModel& grid, int row, int listing);
// The six raw sensor readings (columns 2-7) all hold text.
bool IsSurveyRowCompleteForSensors(const GridModel& grid, int row);

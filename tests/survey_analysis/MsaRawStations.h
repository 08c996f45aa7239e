#pragma once
// Raw survey stations of a tool in known attitudes inside a known earth field
// (50 µT, dip 65 degrees, magnetic north = true north), written on the surveys
// page of a document as the sensor readings (accelerometers in g,
// magnetometers in nT) with the page's own computed columns, the listing set
// to the raw surveys and the page's field references set. A bias is added to
// the magnetometer readings.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/SurveyGridColumns.h"
#include "input/SurveyComputations.h"
#include "tests/engines/surveys/ToolFrame.h"

#include <cmath>
#include <string>
#include <vector>

struct MsaAttitude {
    double inclination, azimuth, toolFace; // degrees
};

inline constexpr double kMsaTestField = 50.0;  // µT
inline constexpr double kMsaTestDip = 65.0;    // degrees
inline constexpr double kMsaNoBias[3] = {0.0, 0.0, 0.0};

// `count` stations, 30 length units apart from 1000, through several
// inclinations and tool faces, the azimuth turning slowly.
inline std::vector<MsaAttitude> MsaTestAttitudes(int count) {
    std::vector<MsaAttitude> out;
    const double inclinations[] = {10.0, 30.0, 50.0, 70.0, 90.0};
    const double toolFaces[] = {0.0, 90.0, 200.0, 300.0};
    for (int k = 0; k < count; ++k)
        out.push_back({inclinations[(k / 4) % 5], std::fmod(20.0 + 17.0 * k, 360.0), toolFaces[k % 4]});
    return out;
}

inline void WriteMsaRawStations(ProjectDocument& doc, const std::vector<MsaAttitude>& stations,
                                const double bias[3]) {
    doc.m_nMagUnit = 3;
    doc.m_nAccelUnit = 1;
    doc.m_nInvertZAxis = 1;
    SurveysPageData& page = doc.m_surveysPage;
    page.m_nListingSelection = 2;
    page.m_strTotalFieldRef = FormatFixed(kMsaTestField, 2);
    page.m_strDipRef = FormatFixed(kMsaTestDip, 2);
    GridModel& grid = page.m_surveyGrid;
    WriteSurveyListingHeadings(grid, 2, doc.m_nLengthUnit, doc.m_nMagUnit);
    grid.SetRows(static_cast<int>(stations.size()) + 2); // and the blank entry row
    for (int c = 1; c < grid.Cols(); ++c)
        grid.SetTextMatrix(grid.Rows() - 1, c, ""); // a longer listing written before left its station there
    const double d = M_PI / 180.0;
    const double field[3] = {1000.0 * kMsaTestField * std::cos(kMsaTestDip * d), 0.0,
                             1000.0 * kMsaTestField * std::sin(kMsaTestDip * d)};
    const double down[3] = {0.0, 0.0, 1.0};
    for (size_t i = 0; i < stations.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ToolFrame tool(stations[i].inclination, stations[i].azimuth, stations[i].toolFace);
        const double* axes[3] = {tool.x, tool.y, tool.z};
        grid.SetTextMatrix(row, 0, FormatInt(row));
        grid.SetTextMatrix(row, 1, FormatFixed(1000.0 + 30.0 * static_cast<double>(i), 2));
        for (int k = 0; k < 3; ++k) {
            grid.SetTextMatrix(row, 2 + k, FormatFixed(ToolFrame::Along(axes[k], down), 10));
            grid.SetTextMatrix(row, 5 + k, FormatFixed(ToolFrame::Along(axes[k], field) + bias[k], 6));
        }
    }
    const int last = static_cast<int>(stations.size());
    grid.SetTextMatrix(1, 20, "1000.00"); // the tie-on position
    grid.SetTextMatrix(1, 21, "0.00");
    grid.SetTextMatrix(1, 22, "0.00");
    grid.SetTextMatrix(1, 23, "0.00");
    SurveyComputations computations(doc);
    computations.CalcRawSurveyRows(1, last);
    computations.ApplyShortCollarCorrection(1, last);
    grid.Select(2, 1);
    computations.RecalculateFromCurrentRow();
}

// A search case: `stations` stations with a 200 nT bias on the axial
// magnetometer, declination 10 (so every reference component is set) and the
// least-squares data file at `lsqFile`.
inline void WriteMsaSearchCase(ProjectDocument& doc, int stations, const std::string& lsqFile) {
    const double bias[3] = {0.0, 0.0, 200.0};
    WriteMsaRawStations(doc, MsaTestAttitudes(stations), bias);
    doc.m_surveysPage.m_strDeclination = "10";
    doc.m_strMsaData = lsqFile;
}

// A section building and turning steadily (inclination 20.00 + 1.50 k,
// azimuth 130.000 + 0.600 k degrees at 1000 + 30 k) read by a tool that
// three stations read through the field of the string's steel: 3,000 nT more
// on the axial magnetometer at stations 4, 7 and 8 (rows of the page and of
// the analysis), so that their raw azimuths are degrees out.
inline constexpr int kMsaInterferenceStations = 12;
inline constexpr int kMsaInterferedRows[3] = {4, 7, 8};

inline std::vector<MsaAttitude> MsaInterferenceAttitudes() {
    std::vector<MsaAttitude> out;
    const double toolFaces[] = {0.0, 90.0, 200.0, 300.0};
    for (int k = 0; k < kMsaInterferenceStations; ++k)
        out.push_back({20.0 + 1.5 * k, 130.0 + 0.6 * k, toolFaces[k % 4]});
    return out;
}

inline void WriteMsaInterferenceWell(ProjectDocument& doc) {
    WriteMsaRawStations(doc, MsaInterferenceAttitudes(), kMsaNoBias);
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    SurveyComputations computations(doc);
    for (int row : kMsaInterferedRows) {
        grid.SetTextMatrix(row, 7, FormatFixed(CAtof(grid.TextMatrix(row, 7)) + 3000.0, 6));
        computations.CalcRawSurveyRows(row, row);
        computations.ApplyShortCollarCorrection(row, row);
    }
    grid.Select(2, 1);
    computations.RecalculateFromCurrentRow();
}

// One station of a hand minimum-curvature listing: position and dogleg
// severity (degrees per 100 length units) of the course ending there.
struct MsaHandStation {
    double md, tvd, north, east, dls;
};

// Minimum curvature as the textbooks write it (Bourgoyne et al., Applied
// Drilling Engineering, SPE 1986, section 8.2; Sawaryn and Thorogood, SPE
// 84246): the dogleg DL = acos(cos(I2 - I1) - sin I1 sin I2 (1 - cos(A2 -
// A1))), the ratio factor RF = (2 / DL) tan(DL / 2) (1 on a straight course),
// and each course adds
//   dTVD = dMD / 2 (cos I1 + cos I2) RF,
//   dN   = dMD / 2 (sin I1 cos A1 + sin I2 cos A2) RF,
//   dE   = dMD / 2 (sin I1 sin A1 + sin I2 sin A2) RF,
// from the tie-on (1000, 0, 0) at the first station. `keep` names the
// stations (indexes into `stations`) the path runs through.
inline std::vector<MsaHandStation> MsaHandMinimumCurvature(const std::vector<MsaAttitude>& stations,
                                                          const std::vector<int>& keep) {
    const double d = M_PI / 180.0;
    std::vector<MsaHandStation> out;
    double tvd = 1000.0, north = 0.0, east = 0.0;
    for (size_t j = 0; j < keep.size(); ++j) {
        const int k = keep[j];
        const double md = 1000.0 + 30.0 * k;
        if (j == 0) {
            out.push_back({md, tvd, north, east, 0.0});
            continue;
        }
        const MsaAttitude& a = stations[static_cast<size_t>(keep[j - 1])];
        const MsaAttitude& b = stations[static_cast<size_t>(k)];
        const double i1 = a.inclination * d, i2 = b.inclination * d, a1 = a.azimuth * d, a2 = b.azimuth * d;
        const double dmd = md - (1000.0 + 30.0 * keep[j - 1]);
        const double dl = std::acos(std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(a2 - a1)));
        const double rf = dl < 1e-12 ? 1.0 : 2.0 / dl * std::tan(dl / 2.0);
        tvd += dmd / 2.0 * (std::cos(i1) + std::cos(i2)) * rf;
        north += dmd / 2.0 * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)) * rf;
        east += dmd / 2.0 * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2)) * rf;
        out.push_back({md, tvd, north, east, dl / d * 100.0 / dmd});
    }
    return out;
}

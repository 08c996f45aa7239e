#pragma once
// A small project for the hydraulics command: a vertical well of 9 5/8 in
// casing (ID 8.835) to 5,000 ft and 8 1/2 in hole to 10,000 ft, with a bit
// (TFA 0.3313 sq in), 600 ft of 6 1/2 in collars and 5 in drill pipe; Bingham
// mud of PV 15 and YP 10 at 10 ppg; one flow rate of 400 gpm and no tripping
// speed; surveys straight down to 10,000 ft; 100 ft stands and a calculation
// depth of 300 ft (three depth steps). Results files in `folder` with the
// instance slot in their names.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

inline void SetHydraulicsFixtureColumn(GridModel& grid, const std::vector<std::string>& values) {
    grid.SetRows(static_cast<int>(values.size()) + 1);
    for (size_t i = 0; i < values.size(); ++i) {
        grid.SetTextMatrix(static_cast<int>(i) + 1, 0, FormatInt(static_cast<long long>(i) + 1));
        grid.SetTextMatrix(static_cast<int>(i) + 1, 1, values[i]);
    }
}

inline void FillHydraulicsFixtureProject(ProjectDocument& doc, const std::string& folder, int slot) {
    doc.m_strTempFolder = folder + "/";
    doc.m_nInstanceSlot = slot;
    FormTempFilePaths(doc);

    DrillStringPageData& p1 = doc.m_drillStringPage;
    struct Component {
        const char* description;
        const char* od;
        const char* id;
        const char* type;
        const char* length;
        const char* tfa;
    } components[] = {{"Bit", "8.5", "2", "0", "1", "0.3313"},
                      {"Collars", "6.5", "2.8125", "9", "600", ""},
                      {"Drill pipe", "5", "4.276", "10", "9399", ""}};
    p1.m_drillStringGrid.SetRows(4);
    for (int k = 1; k <= 3; ++k) {
        const Component& c = components[k - 1];
        ComponentRecord& record = p1.m_componentRecords[static_cast<size_t>(k)];
        record[1] = c.description;
        record[2] = c.od;
        record[3] = c.id;
        record[7] = c.type;
        record[8] = c.length;
        record[ComponentRecord::kFlowAreaSlot] = c.tfa;
        p1.m_drillStringGrid.SetTextMatrix(k, 1, c.description);
        p1.m_drillStringGrid.SetTextMatrix(k, 2, c.od);
        p1.m_drillStringGrid.SetTextMatrix(k, 3, c.id);
    }
    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(3);
    const char* sections[2][4] = {{"1", "5000", "5000", "8.835"}, {"0", "10000", "10000", "8.5"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c)
            geometry.SetTextMatrix(r, c, sections[r - 1][c - 1]);
    p1.m_strPlasticViscosity = "15";
    p1.m_strYieldPoint = "10";
    p1.m_strMudWeight = "10";
    p1.m_strCuttingsDensity = "21.7";
    p1.m_strCuttingsDiameter = "0.125";
    p1.m_strCuttingsThickness = "0.125";

    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strHydRpm = "0";
    p3.m_strHydRop = "50";
    p3.m_strEcdAdjust = "0";
    p3.m_strSurfacePressLoss = "0";
    p3.m_strHydCalcDepth = "300";
    SetHydraulicsFixtureColumn(p3.m_flowRateGrid, {"400.00"});
    SetHydraulicsFixtureColumn(p3.m_tripSpeedGrid, {""});
    p3.m_surveySelectionCombo = 0;

    SurveyTable& surveys = doc.m_surveysPage.m_actualSurveys;
    surveys.assign(3, SurveyTableRow(40));
    const char* stations[2][6] = {{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                                  {"10000.00", "0.00", "0.00", "10000.00", "0.00", "0.00"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c)
            surveys[static_cast<size_t>(r)][static_cast<size_t>(c)] = stations[r - 1][c - 1];
    doc.m_dStandLength = 100.0;
}

// The fixture turned into metres, millimetres, kg/m^3, lpm, kPa, Tons and jets
// in mm, every typed figure by its exact factor (the mud and the flow rates
// are left to the caller, who types them in the new units).
inline void MakeHydraulicsFixtureMetric(ProjectDocument& doc) {
    constexpr double foot = 0.3048, inch = 25.4;
    const auto scaled = [](const std::string& text, double factor) {
        return text.empty() ? text : FormatFixed(CAtof(text) * factor, 10);
    };
    doc.m_nLengthUnit = 3;
    doc.m_nDiameterUnit = 2;
    doc.m_nMudWeightUnit = 5;
    doc.m_nFlowUnit = 2;
    doc.m_nPressureUnit = 3;
    doc.m_nWeightUnit = 2;
    doc.m_nJetSizeUnit = 2;
    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (int k = 1; k <= 3; ++k) {
        ComponentRecord& record = p1.m_componentRecords[static_cast<size_t>(k)];
        record[2] = scaled(record[2], inch);
        record[3] = scaled(record[3], inch);
        record[8] = scaled(record[8], foot);
    }
    GridModel& geometry = p1.m_wellGeometryGrid;
    for (int r = 1; r < geometry.Rows(); ++r) {
        geometry.SetTextMatrix(r, 2, scaled(geometry.TextMatrix(r, 2), foot));
        geometry.SetTextMatrix(r, 3, scaled(geometry.TextMatrix(r, 3), foot));
        geometry.SetTextMatrix(r, 4, scaled(geometry.TextMatrix(r, 4), inch));
    }
    p1.m_strCuttingsDensity = scaled(p1.m_strCuttingsDensity, 1000.0 / 8.3454);
    p1.m_strCuttingsDiameter = scaled(p1.m_strCuttingsDiameter, inch);
    p1.m_strCuttingsThickness = scaled(p1.m_strCuttingsThickness, inch);
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strHydCalcDepth = scaled(p3.m_strHydCalcDepth, foot);
    p3.m_strHydRop = scaled(p3.m_strHydRop, foot);
    doc.m_dStandLength *= foot;
    for (SurveyTableRow& station : doc.m_surveysPage.m_actualSurveys)
        if (station.size() > 4) {
            station[1] = scaled(station[1], foot);
            station[4] = scaled(station[4], foot);
        }
}

// The warning of a run without tripping speeds.
inline constexpr const char* kNoTripSpeedsWarning =
    "Warning: No Trip Speeds entered, surge and swab will not be calculated";

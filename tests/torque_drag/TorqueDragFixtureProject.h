#pragma once
// A small torque-and-drag project for the command and window tests.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/torque_drag/TorqueDragBenchmarkWell.h"

#include <array>
#include <string>
#include <vector>

// The actual-surveys listing of the surveys page: MD, inclination, azimuth
// and TVD texts per station.
inline void SetActualSurveys(ProjectDocument& doc, const std::vector<std::array<const char*, 4>>& stations) {
    SurveyTable& surveys = doc.m_surveysPage.m_actualSurveys;
    surveys.assign(stations.size() + 1, SurveyTableRow(40));
    for (size_t r = 1; r <= stations.size(); ++r)
        for (size_t c = 1; c <= 4; ++c)
            surveys[r][c] = stations[r - 1][c - 1];
}

// A 5-component string (bit, collars, stabiliser, HWDP, drill pipe) in a well
// of three stations (vertical to 1,000 ft, building to 20 degrees at
// 2,000 ft), 9 5/8 in casing to 1,500 ft and 8 1/2 in hole below, 10 ppg mud,
// two friction-factor pairs; the calculation depth 1,500 ft at the default
// step of 10 ft; results files in `folder` with slot 3.
inline void FillTorqueDragFixture(ProjectDocument& doc, const std::string& folder) {
    doc.m_strTempFolder = folder + "/";
    doc.m_nInstanceSlot = 3;
    FormTempFilePaths(doc);

    DrillStringPageData& p1 = doc.m_drillStringPage;
    struct Component {
        const char* description;
        const char* od;
        const char* id;
        const char* weight;
        const char* type;
        const char* length;
    } components[] = {{"Bit", "8.5", "2", "100", "0", "1"},
                      {"Collars", "6.5", "2.8125", "91.8", "9", "300"},
                      {"Stabilizer", "6.5", "2.8125", "91.8", "8", "6"},
                      {"HWDP", "5", "3", "49.3", "10", "600"},
                      {"Drill pipe", "5", "4.276", "19.5", "10", "9000"}};
    p1.m_drillStringGrid.SetRows(6);
    for (int k = 1; k <= 5; ++k) {
        const Component& c = components[k - 1];
        ComponentRecord& record = p1.m_componentRecords[static_cast<size_t>(k)];
        record[1] = c.description;
        record[2] = c.od;
        record[3] = c.id;
        record[6] = c.weight;
        record[7] = c.type;
        record[8] = c.length;
        p1.m_drillStringGrid.SetTextMatrix(k, 1, c.description);
    }
    p1.m_componentRecords[1][ComponentRecord::kFlowAreaSlot] = "0.3313";
    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(3);
    const char* sections[2][4] = {{"1", "1500", "1500", "8.835"}, {"0", "5000", "5000", "8.5"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c)
            geometry.SetTextMatrix(r, c, sections[r - 1][c - 1]);
    p1.m_strPlasticViscosity = "15";
    p1.m_strYieldPoint = "10";
    p1.m_strMudWeight = "10";

    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = "1500";
    p3.m_strTndRpm = "60";
    p3.m_strBlockWeight = "50";
    p3.m_strPickUpWeight = "50";
    p3.m_strSlackOffWeight = "50";
    p3.m_strWobRotating = "10";
    p3.m_strWobSlide = "5";
    GridModel& friction = p3.m_frictionFactorGrid;
    friction.SetRows(3);
    friction.SetTextMatrix(1, 1, "0.20");
    friction.SetTextMatrix(1, 2, "0.30");
    friction.SetTextMatrix(2, 1, "0.25");
    friction.SetTextMatrix(2, 2, "0.35");
    for (int r = 1; r <= 5; ++r)
        p3.m_flowRateGrid.SetTextMatrix(r, 1, FormatInt(300 + 50 * r));
    p3.m_surveySelectionCombo = 0;

    SetActualSurveys(doc, {{"0", "0", "0", "0"}, {"1000", "0", "0", "1000"}, {"2000", "20", "45", "1979.82"}});
}

// A 7 in 26 lb/ft (ID 6.276 in) outer string of 1,000 ft with its own
// friction factors, 0.25 picking up and 0.30 slacking off, in field units.
inline void SetSevenInchOuterString(ProjectDocument& doc) {
    OuterStringData& string = doc.m_outerString;
    string.m_dLength = 1000.0;
    string.m_dOd = 7.0;
    string.m_dId = 6.276;
    string.m_dWeight = 26.0;
    string.m_dPickUpFriction = 0.25;
    string.m_dSlackOffFriction = 0.30;
}

// The 30,000 ft benchmark well on the fixture's project: vertical to
// 3,000 ft, building 2 deg/100 ft to 60 deg and holding, a 1,260 ft BHA on
// 5 in drill pipe, casing to 12,000 ft, one friction-factor pair, bit depths
// every 10 ft (3,000 of them).
inline void FillTorqueDragBenchmarkWell(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    struct Component {
        const char* od;
        const char* id;
        const char* weight;
        const char* type;
        const char* length;
    } components[] = {{"8.5", "2", "100", "0", "1"},          {"6.75", "2.8125", "100", "6", "30"},
                      {"6.75", "2.8125", "100", "5", "60"},   {"6.5", "2.8125", "91.8", "9", "270"},
                      {"5", "3", "49.3", "10", "900"},        {"5", "4.276", "19.5", "10", "28000"}};
    DrillStringPageData& p1 = doc.m_drillStringPage;
    p1.m_drillStringGrid.SetRows(7);
    for (int k = 1; k <= 6; ++k) {
        const Component& c = components[k - 1];
        ComponentRecord& record = p1.m_componentRecords[static_cast<size_t>(k)];
        record[2] = c.od;
        record[3] = c.id;
        record[6] = c.weight;
        record[7] = c.type;
        record[8] = c.length;
    }
    p1.m_wellGeometryGrid.SetTextMatrix(1, 2, "12000");
    p1.m_wellGeometryGrid.SetTextMatrix(1, 3, "12000");
    p1.m_wellGeometryGrid.SetTextMatrix(2, 2, "30000");
    p1.m_wellGeometryGrid.SetTextMatrix(2, 3, "30000");
    doc.m_engineeringPage.m_frictionFactorGrid.SetRows(2);
    doc.m_engineeringPage.m_strTndCalcDepth = "30000";
    doc.m_engineeringPage.m_strPipeSpeed = "90";
    // Tangent from 3,000 ft at 2 deg/100 ft reaches 60 deg at 6,000 ft.
    SetActualSurveys(doc, {{"0", "0", "45", "0"},
                           {"3000", "0", "45", "3000"},
                           {"6000", "60", "45", "5480.93"},
                           {"30000", "60", "45", "17480.93"}});
}

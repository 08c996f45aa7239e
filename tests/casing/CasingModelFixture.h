#pragma once
// A casing program window's model on a new project in field units (ft, psi,
// ppg, in, bbl) or metric ones (m, kPa, kg/m3, mm, m3), for tests that type
// the program as an engineer does: every value given in field units and
// turned into the project's own before it is typed.

#include "base/LocaleFreeNumbers.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/SurveyTable.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct CasingModelFixture : ::testing::Test {
    TestUserInterface ui;
    ScratchFolder scratch;
    std::unique_ptr<ProjectDocument> doc;
    std::unique_ptr<CasingProgramModel> model;
    bool metric = false;

    // The project's display value of a length in ft, a density in ppg, a
    // diameter in in and a volume in bbl.
    double L(double ft) const { return metric ? ft * textbook_units::kMetresPerFoot : ft; }
    double Mw(double ppg) const { return metric ? ppg * textbook_units::kKgPerM3PerPpg : ppg; }
    double D(double in) const { return metric ? in * textbook_units::kMmPerInch : in; }
    double V(double bbl) const { return metric ? bbl * textbook_units::kCubicMetresPerBarrel : bbl; }
    static std::string Text(double v) { return FormatFixed(v, 6); }

    // A survey station in field units: MD (ft), inclination (deg), TVD and
    // north (ft).
    struct Station {
        double md, inc, tvd, north = 0.0;
    };
    // The project's survey listing: the stations in its units, azimuth and
    // east 0, closed by the grid's blank entry row.
    void SetListing(const std::vector<Station>& stations) {
        SurveyTable listing(1);
        for (const Station& s : stations)
            listing.push_back({"", Text(L(s.md)), Text(s.inc), "0", Text(L(s.tvd)), Text(L(s.north)), "0"});
        listing.push_back(SurveyTableRow(7));
        doc->m_surveysPage.m_actualSurveys = listing;
    }

    // The window opened on a vertical well: 9 5/8 in casing to 8,000 ft in
    // 12 1/4 in hole drilled with 8.6 ppg, then 7 in to 10,000 ft with 9.8
    // ppg (pore 8.6 to 9.0, fracture 14.0 to 16.0 ppg from 1,000 to 10,000
    // ft); string 1 shown.
    // `poreEmw` (ppg), when given, stands all along the well instead.
    void OpenVerticalTwoStrings(double poreEmw = 0.0) {
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        doc->m_pressureGradients.m_strPoreTable = poreEmw > 0.0
                                                      ? VerticalTable({{1000.0, poreEmw}, {10000.0, poreEmw}})
                                                      : VerticalTable({{1000.0, 8.6}, {10000.0, 9.0}});
        doc->m_pressureGradients.m_strFracTable = VerticalTable({{1000.0, 14.0}, {10000.0, 16.0}});
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        TypeProgramRows({{12.25, 9.625, 8.0, 8000.0, 8.6}, {8.5, 7.0, 6.75, 10000.0, 9.8}});
        model->m_gridCasingProgram.Select(1, 1);
        model->OnCurrentStringChange(model->m_nShownString, 1);
    }
    // A cell of the shown string's properties typed as the window does: the
    // before-edit (which notes the section's pipe), validation, the text,
    // the after-edit.
    void TypeProperty(int row, int col, const std::string& text) {
        if (model->OnBeforeEditCasingProperties(row, col))
            return;
        model->OnValidateEditCasingProperties(row, col);
        model->m_gridCasingProperties.SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProperties(row, col);
    }

    // One section of 9 5/8 in 43.5 lb/ft L-80 (grade 3 of the built-in
    // list) to the shoe at 8,000 ft, typed cell by cell.
    void TypeL80Section() {
        TypeProperty(1, 1, "9 5/8 43.5# L-80");
        TypeProperty(1, CasingProgramModel::m_nColPropOD, "9.625");
        TypeProperty(1, CasingProgramModel::m_nColPropID, "8.755");
        TypeProperty(1, CasingProgramModel::m_nColWeight, "43.5");
        TypeProperty(1, CasingProgramModel::m_nColPipeGrade, "3");
        TypeProperty(1, CasingProgramModel::m_nColPropMD, "8000");
    }

    // A cell of the casing program typed, with the window's after-edit rules.
    void TypeProgram(int row, int col, const std::string& text) {
        model->m_gridCasingProgram.SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProgram(row, col);
    }
    // Strings typed row by row from 1: hole ID, casing OD, BHA OD (in), shoe
    // MD (ft) and mud weight (ppg), each turned into the project's units.
    struct StringRow {
        double holeId, casingOd, bhaOd, md, mudWeight;
    };
    void TypeProgramRows(std::initializer_list<StringRow> rows) {
        // Room for the rows and the blank row below them; rows already
        // there stay.
        if (model->m_gridCasingProgram.Rows() < static_cast<int>(rows.size()) + 2)
            model->m_gridCasingProgram.SetRows(static_cast<int>(rows.size()) + 2);
        int r = 1;
        for (const StringRow& row : rows) {
            TypeProgram(r, CasingProgramModel::m_nColHoleID, Text(D(row.holeId)));
            TypeProgram(r, CasingProgramModel::m_nColCsgOD, Text(D(row.casingOd)));
            TypeProgram(r, CasingProgramModel::m_nColBhaOD, Text(D(row.bhaOd)));
            TypeProgram(r, CasingProgramModel::m_nColMD, Text(L(row.md)));
            TypeProgram(r, CasingProgramModel::m_nColMW, Text(Mw(row.mudWeight)));
            ++r;
        }
    }
    // The window opened on the project and three strings typed: 13 3/8 in
    // casing at 2,000 ft in 17 1/2 in hole (9.0 ppg), 9 5/8 in at `shoeMd`
    // in 12 1/4 in hole (10.0 ppg), 7 in to `tdMd` in 8 1/2 in hole around a
    // 6 3/4 in BHA (11.0 ppg); then the program's kick (SetProgramKick).
    void OpenThreeStrings(double shoeMd, double tdMd) {
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        TypeProgramRows({
            {17.5, 13.375, 9.5, 2000.0, 9.0},
            {12.25, 9.625, 8.0, shoeMd, 10.0},
            {8.5, 7.0, 6.75, tdMd, 11.0},
        });
        SetProgramKick();
    }
    // A casing program cell read as a number.
    double Cell(int row, int col) const { return CAtof(model->m_gridCasingProgram.TextMatrix(row, col)); }
    // The casing program's kick-tolerance inputs: a 50 bbl kick of 0.5 ppg
    // intensity, 0.1 psi/ft of gas, no safety margin; the grid's pass again.
    void SetProgramKick() {
        GridModel& kick = model->m_gridKickTolerance;
        kick.SetTextMatrix(1, CasingProgramModel::m_nColKickVolume, Text(V(50.0)));
        kick.SetTextMatrix(1, CasingProgramModel::m_nColKickIntensity, Text(Mw(0.5)));
        kick.SetTextMatrix(1, CasingProgramModel::m_nColGasGradient,
                           Text(metric ? 0.1 / textbook_units::kPsiPerKpa / textbook_units::kMetresPerFoot : 0.1));
        kick.SetTextMatrix(1, CasingProgramModel::m_nColSafetyMargin, "0");
        model->OnAfterEditKickTolerance(1, CasingProgramModel::m_nColKickVolume);
    }
    // The gas-kick load inputs of the current string: a 50 bbl kick of 0.5
    // ppg intensity, 0.1 psi/ft of gas, no running speed, a mud external
    // profile and the influx depth `influx` (empty: from the pore table).
    void SetGasKickLoads(const std::string& influx) {
        SetLoad(CasingProgramModel::m_nRowKickVolume, Text(V(50.0)));
        SetLoad(CasingProgramModel::m_nRowKickIntensity, Text(Mw(0.5)));
        // 0.1 psi/ft of gas: 2.2620 kPa/m.
        SetLoad(CasingProgramModel::m_nRowGasGradient,
                Text(metric ? 0.1 / textbook_units::kPsiPerKpa / textbook_units::kMetresPerFoot : 0.1));
        SetLoad(CasingProgramModel::m_nRowRunningSpeed, "0");
        SetLoad(CasingProgramModel::m_nRowExternalProfile, "Mud / Cement Mix Water");
        SetLoad(CasingProgramModel::m_nRowInfluxDepth, influx);
    }
    void SetLoad(int row, const std::string& text) { model->m_gridLoadData.SetTextMatrix(row, 1, text); }

    // A pore or fracture table of (depth ft, EMW ppg) rows of a vertical
    // well (MD = TVD), in the order given.
    std::string VerticalTable(std::initializer_list<std::pair<double, double>> rows) const {
        std::string text;
        for (const auto& [ft, ppg] : rows)
            text += Text(L(ft)) + "|" + Text(L(ft)) + "||" + Text(Mw(ppg)) + "|$";
        return text + "||||#";
    }

    // The gas kick's burst loads worked with the influx taken below the
    // shoe (not at it): the note that says where.
    std::string GasKickInfluxNote() {
        EXPECT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        EXPECT_EQ(model->m_bInfluxAtShoe, 0);
        return NoteAtSurface();
    }

    // The note of the results file's first record (the surface), where the
    // run says where its influx was taken and what failed.
    std::string NoteAtSurface() const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        return rows.size() > 1 ? CasingResultCell(rows, rows[1], "Note") : std::string();
    }

    // The current string of 9 5/8 in 47 lb/ft L-80 (ID 8.681 in) down to a
    // shoe at an MD in ft (1 lb/ft = 1.488164 kg/m; 80,000 psi).
    void TypeNinePointFiveEighthsL80(double shoeFt) {
        GridModel& props = model->m_gridCasingProperties;
        props.SetTextMatrix(1, 1, "9 5/8 47# L-80");
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropOD, Text(D(9.625)));
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropID, Text(D(8.681)));
        props.SetTextMatrix(1, CasingProgramModel::m_nColWeight, Text(metric ? 47.0 * 1.488164 : 47.0));
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropMD, Text(L(shoeFt)));
        props.SetTextMatrix(1, CasingProgramModel::m_nColYield,
                            Text(metric ? 80000.0 / textbook_units::kPsiPerKpa : 80000.0));
        props.Select(1, 1);
    }
};

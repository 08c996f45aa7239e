#pragma once
// A casing program window's model on a new project in field units (ft, psi,
// ppg, in, bbl) or metric ones (m, kPa, kg/m3, mm, m3), for tests that type
// the program as an engineer does: every value given in field units and
// turned into the project's own before it is typed.

#include "base/LocaleFreeNumbers.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

    // A cell of the casing program typed, with the window's after-edit rules.
    void TypeProgram(int row, int col, const std::string& text) {
        model->m_gridCasingProgram.SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProgram(row, col);
    }
    void SetLoad(int row, const std::string& text) { model->m_gridLoadData.SetTextMatrix(row, 1, text); }
};

// A collapse rating typed over a casing section's API rating (a derated
// pipe) goes into the project file as the engineer typed it and comes back
// as typed, through a file written in one pressure unit and converted to
// another after it is opened; the API ratings beside it come back as API
// ratings.
//
// 9 5/8 in 43.5 lb/ft L-80 (ID 8.755 in, t 0.435 in, Yp 80,000 psi): API
// burst 0.875 x 2 x 80,000 x 0.435 / 9.625 = 6,327.27 psi, 436.25 bar at
// 14.5037738 psi/bar, written "436"; collapse 3,809.68 psi (API 5C3,
// plastic). Typed 3,200 psi is 220.63 bar.

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/Units.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "project/ProjectFile.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;

std::unique_ptr<ProjectDocument> NewFieldProject() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_materialGrades = BuiltInMaterialGrades();
    OnUnitsSetApi(*doc);
    return doc;
}

// The project written to its file text and read into a new project.
std::unique_ptr<ProjectDocument> WrittenAndRead(ProjectDocument& doc) {
    auto read = NewFieldProject();
    EXPECT_TRUE(ReadProjectFileText(*read, ProjectFileText(doc)));
    read->m_materialGrades = doc.m_materialGrades;
    return read;
}

void Type(CasingProgramModel& model, int row, int col, const std::string& text) {
    model.OnValidateEditCasingProperties(row, col);
    model.m_gridCasingProperties.SetTextMatrix(row, col, text);
    model.OnAfterEditCasingProperties(row, col);
}

TEST(TypedCasingRatingFile, ATypedRatingComesBackFromTheFileAsTypedInEveryUnit) {
    TestUserInterface ui;
    auto doc = NewFieldProject();
    {
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        GridModel& program = model.m_gridCasingProgram;
        for (const auto& [col, text] : {std::pair<int, std::string>{Row::m_nColHoleID, "12.25"},
                                        {Row::m_nColCsgOD, "9.625"}, {Row::m_nColBhaOD, "8"},
                                        {Row::m_nColMD, "8000"}, {Row::m_nColMW, "8.6"}}) {
            program.SetTextMatrix(1, col, text);
            model.OnAfterEditCasingProgram(1, col);
        }
        Type(model, 1, Row::m_nColPropOD, "9.625");
        Type(model, 1, Row::m_nColPropID, "8.755");
        Type(model, 1, Row::m_nColPipeGrade, "3"); // L-80
        Type(model, 1, Row::m_nColPropMD, "8000");
        Type(model, 1, Row::m_nColPipeCollapse, "3200");
        model.OnSave();
    }
    struct Step {
        int pressureUnit;
        double typed;
        const char* burst;
    } steps[] = {
        {1, 3200.0, "6327"}, // saved in psi, opened
        {2, 220.6322, "436"}, // opened, converted to bar, saved
        {1, 3200.0, "6327"}, // opened in bar, converted back: 436 bar reads 6,323.65 psi, still the API figure
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pressureUnit);
        doc = WrittenAndRead(*doc);
        if (doc->m_nPressureUnit != s.pressureUnit) {
            ui.ExpectMessage("", IDYES); // Convert
            UnitMenuCommand(*doc, UnitQuantity::Pressure, s.pressureUnit);
        }
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        const GridModel& props = model.m_gridCasingProperties;
        EXPECT_NEAR(GridCellNumber(props, 1, Row::m_nColPipeCollapse), s.typed, 1e-4 * s.typed);
        EXPECT_TRUE(model.RatingIsTyped(1, Row::m_nColPipeCollapse));
        EXPECT_EQ(props.TextMatrix(1, Row::m_nColPipeBurst), s.burst);
        EXPECT_FALSE(model.RatingIsTyped(1, Row::m_nColPipeBurst));
        model.OnSave();
    }
}

// The engineer's path with a worn 9 5/8 in 47 lb/ft L-80 (ID 8.681 in, API
// burst 6,865.45 and collapse 4,754.04 psi) rated 5,482.43 psi burst and
// 3,799.99 psi collapse: 378.00 and 262.00 bar, 37,800.02 and 26,200.01 kPa.
// Typed in one unit system, saved, opened and converted again and again, every
// cell of the section edited in turn as the window edits it, and the row
// moved down by a row inserted above it: both figures stay typed and keep
// their values (converted), and nothing is said; a new ID is still a new
// pipe.
struct WornSection {
    bool metric;
    const char *od, *id, *md, *burst, *collapse;
    std::vector<int> pressureUnits; // converted to each in turn, file between
};

void EditAsTheWindowDoes(CasingProgramModel& model, int row, int col, const std::string& text) {
    if (model.OnBeforeEditCasingProperties(row, col))
        return; // grey: the window opens no editor
    model.m_gridCasingProperties.SetTextMatrix(row, col, text);
    model.OnValidateEditCasingProperties(row, col);
    model.OnAfterEditCasingProperties(row, col);
}

// The figures keep their values through every Convert and file to one part
// in a million, as every number a conversion shows anew does (a rating
// written in bar to two decimals and converted on to kPa keeps the 5,482.43
// psi within 0.004 psi, 0.0002 bar).
void ExpectTypedFigures(CasingProgramModel& model, int row, double burstPsi, double collapsePsi) {
    const GridModel& props = model.m_gridCasingProperties;
    const double psi = Units::PsiPerPressureUnit(model.Document().m_nPressureUnit);
    EXPECT_TRUE(model.RatingIsTyped(row, Row::m_nColPipeBurst));
    EXPECT_TRUE(model.RatingIsTyped(row, Row::m_nColPipeCollapse));
    EXPECT_NEAR(GridCellNumber(props, row, Row::m_nColPipeBurst) * psi, burstPsi, 1e-6 * burstPsi);
    EXPECT_NEAR(GridCellNumber(props, row, Row::m_nColPipeCollapse) * psi, collapsePsi, 1e-6 * collapsePsi);
}

TEST(TypedCasingRatingFile, TypedRatingsStayThroughConvertFilesEveryEditAndARowMove) {
    const WornSection starts[] = {
        {false, "9.625", "8.681", "8000", "5482.43", "3799.99", {2, 3, 1}},
        {true, "244.475", "220.497", "2438.4", "37800", "26200", {1, 2, 3}},
    };
    for (const WornSection& start : starts) {
        SCOPED_TRACE(start.metric ? "metric project" : "field project");
        TestUserInterface ui;
        auto doc = NewFieldProject();
        if (start.metric) {
            OnUnitsSetSi(*doc);
            OnUnitsDiameterMm(*doc);
            OnUnitsPressure(*doc, 3);
        }
        const double psi = Units::PsiPerPressureUnit(doc->m_nPressureUnit);
        const double burstPsi = CAtof(start.burst) * psi, collapsePsi = CAtof(start.collapse) * psi;
        {
            CasingProgramModel model(*doc);
            model.OnInitDialog();
            GridModel& program = model.m_gridCasingProgram;
            program.SetTextMatrix(1, Row::m_nColCsgOD, start.od);
            model.OnAfterEditCasingProgram(1, Row::m_nColCsgOD);
            for (const auto& [col, text] :
                 {std::pair<int, std::string>{1, "9 5/8 47# L-80 worn"}, {Row::m_nColPropOD, start.od},
                  {Row::m_nColPropID, start.id}, {Row::m_nColPipeGrade, "3"}, {Row::m_nColPropMD, start.md},
                  {Row::m_nColPipeBurst, start.burst}, {Row::m_nColPipeCollapse, start.collapse}})
                EditAsTheWindowDoes(model, 1, col, text);
            ExpectTypedFigures(model, 1, burstPsi, collapsePsi);
            model.OnSave();
        }
        for (int unit : start.pressureUnits) {
            SCOPED_TRACE(unit);
            doc = WrittenAndRead(*doc);
            ui.ExpectMessage("", IDYES); // Convert
            if (start.metric && unit == 1)
                UnitMenuSetApi(*doc);
            else if (start.metric && unit == 2)
                UnitMenuSetSi(*doc);
            else
                UnitMenuCommand(*doc, UnitQuantity::Pressure, unit);
            ASSERT_EQ(doc->m_nPressureUnit, unit);
            doc = WrittenAndRead(*doc);
            CasingProgramModel model(*doc);
            model.OnInitDialog();
            ExpectTypedFigures(model, 1, burstPsi, collapsePsi);
            // Every cell of the section edited in turn, each to the text it
            // shows (the description to a new one); the ratings typed anew.
            GridModel& props = model.m_gridCasingProperties;
            for (int col = 1; col <= Row::m_nColConnTension; ++col)
                EditAsTheWindowDoes(model, 1, col, col == 1 ? "worn, run " + FormatInt(unit) : props.TextMatrix(1, col));
            ExpectTypedFigures(model, 1, burstPsi, collapsePsi);
            model.OnSave();
        }
        // The row moved down by a row inserted above it, a description typed
        // into the new row (which the grid drops again), then the section's
        // own description edited.
        doc = WrittenAndRead(*doc);
        CasingProgramModel model(*doc);
        model.OnInitDialog();
        model.SetMenuTarget(Row::m_nTargetProperties);
        model.m_gridCasingProperties.Select(1, 1);
        model.InsertRowBefore();
        ExpectTypedFigures(model, 2, burstPsi, collapsePsi);
        EditAsTheWindowDoes(model, 1, 1, "spare");
        const int section = model.m_gridCasingProperties.TextMatrix(1, Row::m_nColPropOD).empty() ? 2 : 1;
        EditAsTheWindowDoes(model, section, 1, "moved");
        ExpectTypedFigures(model, section, burstPsi, collapsePsi);
        model.OnSave();
        doc = WrittenAndRead(*doc);
        CasingProgramModel reopened(*doc);
        reopened.OnInitDialog();
        ExpectTypedFigures(reopened, section, burstPsi, collapsePsi);
        // A new ID is a new pipe: both typed figures go, with a word.
        ui.ExpectMessage("");
        EditAsTheWindowDoes(reopened, section, Row::m_nColPropID,
                            doc->m_nDiameterUnit == 2 ? "222.377" : "8.755");
        ASSERT_FALSE(ui.Shown().empty());
        EXPECT_NE(ui.Shown().back().find("the API rating of the section's new OD, ID, grade or yield"),
                  std::string::npos);
        EXPECT_FALSE(reopened.RatingIsTyped(section, Row::m_nColPipeBurst));
        EXPECT_FALSE(reopened.RatingIsTyped(section, Row::m_nColPipeCollapse));
    }
}

} // namespace

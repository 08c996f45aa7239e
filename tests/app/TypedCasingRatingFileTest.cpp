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

} // namespace

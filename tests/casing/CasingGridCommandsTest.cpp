// The row and clipboard commands of the casing design window's list grids
// without the window: which commands each target grid offers, row insertion
// and deletion in the casing program with every string keeping its own
// grids, clearing, pasting and the keys typed into the grids.

#include "casing/CasingProgramModel.h"

#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Model = CasingProgramModel;

struct CasingGridCommands : ::testing::Test {
    TestUserInterface ui;
    ProjectDocument doc;
    std::unique_ptr<Model> model;

    // Three strings; string k's one section has OD `ods[k]`.
    void Open() {
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_strCasingProgram = "26|20|17.5|1500|1500|0|||9.0||||0|100|$17.5|13.375|12.25|4000|4000|0|||9.6||||0|90|$"
                               "12.25|9.625|8.5|10000|10000|0|||11.5||||0|80|#";
        g.m_casingProperties = {"", "Surface|20|19.124||94|2|55000|1500|0|0|0|0|0|0|0#",
                                "Intermediate|13.375|12.415||68|2|55000|4000|0|0|0|0|0|0|0#",
                                "Production|9.625|8.835||40|4|80000|10000|0|0|0|0|0|0|0#"};
        g.m_casingLoadData = {"", "#", "#", "#"};
        g.m_casingDesignFactors = {"", "#", "#", "#"};
        model = std::make_unique<Model>(doc);
        model->OnInitDialog();
    }
    GridModel& Program() { return model->m_gridCasingProgram; }
    std::string ShownOd() const { return model->m_gridCasingProperties.TextMatrix(1, Model::m_nColPropOD); }
    void Show(int row) {
        const int old = model->m_nShownString;
        Program().Select(row, 1);
        model->OnCurrentStringChange(old, row);
    }
};

TEST_F(CasingGridCommands, EachTargetOffersItsCommands) {
    Open();
    struct Case {
        int target;
        bool rows, library;
    };
    for (const Case& c : {Case{Model::m_nTargetProperties, true, true}, Case{Model::m_nTargetLithologies, true, false},
                          Case{Model::m_nTargetProgram, true, false}, Case{Model::m_nTargetDesignFactors, true, false},
                          Case{Model::m_nTargetLoadData, false, false}}) {
        model->SetMenuTarget(c.target);
        EXPECT_EQ(model->RowCommandsEnabled(), c.rows) << c.target;
        EXPECT_EQ(model->InsertFromLibraryEnabled(), c.library) << c.target;
    }
    model->SetMenuTarget(-1);
    EXPECT_EQ(model->GetMenuTargetGrid(), nullptr);
    model->InsertRowBefore(); // no target: nothing happens
    EXPECT_EQ(Program().Rows(), 4);
}

TEST_F(CasingGridCommands, InsertBeforeMovesTheStringsWithTheirUnsavedSections) {
    Open();
    ASSERT_EQ(Program().Rows(), 4); // the heading and three strings
    Show(2);
    EXPECT_EQ(ShownOd(), "13.375");
    // An unsaved edit of the shown string, which is about to move down.
    model->m_gridCasingProperties.SetTextMatrix(1, 1, "Intermediate, re-run");
    model->SetMenuTarget(Model::m_nTargetProgram);
    model->InsertRowBefore();
    EXPECT_EQ(Program().Rows(), 5);
    EXPECT_EQ(Program().Row(), 2);
    EXPECT_EQ(ShownOd(), "") << "the new string 2 has no sections";
    Show(3);
    EXPECT_EQ(ShownOd(), "13.375");
    EXPECT_EQ(model->m_gridCasingProperties.TextMatrix(1, 1), "Intermediate, re-run") << "nothing lost";
    Show(4);
    EXPECT_EQ(ShownOd(), "9.625");
    Show(1);
    EXPECT_EQ(ShownOd(), "20");
    EXPECT_EQ(model->m_bSaved, 0);
}

TEST_F(CasingGridCommands, BackspaceOverWholeRowsDeletesThemAndTheirEntries) {
    Open();
    Show(1);
    Program().Select(1, 1, 2, Program().Cols() - 1);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    model->OnKeyPressGrid(Model::m_nTargetProgram, 8);
    EXPECT_EQ(Program().Rows(), 2);
    EXPECT_EQ(Program().TextMatrix(1, Model::m_nColCsgOD), "9.625");
    Show(Program().Row() == 1 ? 2 : 1);
    Show(1);
    EXPECT_EQ(ShownOd(), "9.625") << "the string left keeps its own sections";
    model->SaveToMainWindow();
    EXPECT_NE(doc.m_pressureGradients.m_casingProperties.at(1).find("Production"), std::string::npos);
}

TEST_F(CasingGridCommands, BackspaceOverCellsClearsThemAndSpaceInsertsWhereRowsAre) {
    Open();
    Show(2);
    Program().Select(2, Model::m_nColMD, 2, Model::m_nColTVD);
    model->OnKeyPressGrid(Model::m_nTargetProgram, 8);
    EXPECT_EQ(Program().TextMatrix(2, Model::m_nColMD), "");
    EXPECT_EQ(Program().TextMatrix(2, Model::m_nColTVD), "");
    EXPECT_EQ(Program().Row(), 1) << "recalculated from string 1";
    EXPECT_EQ(ShownOd(), "20");

    model->m_gridLithologies.SetTextMatrix(1, 3, "Sand");
    model->m_gridLithologies.Select(1, 1);
    model->OnKeyPressGrid(Model::m_nTargetLithologies, 32);
    EXPECT_EQ(model->m_gridLithologies.TextMatrix(2, 3), "Sand");
    EXPECT_EQ(model->m_gridLithologies.TextMatrix(1, 3), "");
    const int factorRows = model->m_gridDesignFactors.Rows();
    model->m_gridDesignFactors.Select(1, 1);
    model->m_bSaved = 1;
    model->OnKeyPressGrid(Model::m_nTargetDesignFactors, 32);
    EXPECT_EQ(model->m_gridDesignFactors.Rows(), factorRows) << "Space does nothing there";
    EXPECT_EQ(model->m_bSaved, 0) << "but any key marks the window changed";
}

// A paste into the sections recalculates the program and leaves the string
// it was pasted into on view: moved to string 1, the pasted section went out
// of sight as if the paste had been lost.
TEST_F(CasingGridCommands, PasteIntoSectionsRecalculatesAndKeepsTheStringShown) {
    Open();
    Show(3);
    ui.SetClipboardText("Liner top\t7\t6.276\r\n");
    model->m_gridCasingProperties.Select(1, 1);
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    model->OnKeyPressGrid(Model::m_nTargetProperties, 22);
    EXPECT_EQ(Program().Row(), 3);
    EXPECT_EQ(model->m_nShownString, 3);
    EXPECT_EQ(model->m_gridCasingProperties.TextMatrix(1, 1), "Liner top");
    EXPECT_EQ(ShownOd(), "7");
    Show(1);
    EXPECT_EQ(ShownOd(), "20");
}

// A long run of everything an engineer does to the program, checked after
// every step against a plain list of the strings' section names: a string
// never shows another string's sections, nor loses its own.
TEST_F(CasingGridCommands, NoStringEverShowsAnotherStringsSections) {
    Open();
    std::vector<std::string> plain = {"", "Surface", "Intermediate", "Production"};
    std::mt19937 random(20261212);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto shown = [&] { return model->m_gridCasingProperties.TextMatrix(1, 1); };
    int token = 0;
    for (int step = 0; step < 600; ++step) {
        // A recalculation gives the last string a blank entry row below it
        // once its hole, casing and depth are there: an empty string.
        const int last = Program().Rows() - 1;
        if (last == static_cast<int>(plain.size()) && Program().TextMatrix(last, Model::m_nColHoleID).empty() &&
            Program().TextMatrix(last, Model::m_nColMD).empty())
            plain.push_back("");
        const int strings = Program().Rows() - 1;
        ASSERT_EQ(static_cast<int>(plain.size()) - 1, strings) << step;
        const int action = pick(0, 6);
        if (action == 0 || action == 1) { // Insert Before / After on a string
            Show(pick(1, strings));
            const int at = model->m_nShownString + action;
            model->SetMenuTarget(Model::m_nTargetProgram);
            action == 0 ? model->InsertRowBefore() : model->InsertRowAfter();
            // The grid opens no row before the first of several (a row
            // above it holding data is what it inserts against).
            if (action == 0 && at == 1 && strings > 1) {
                ASSERT_EQ(Program().Rows(), strings + 1) << step;
            } else {
                ASSERT_EQ(Program().Rows(), strings + 2) << step;
                plain.insert(plain.begin() + at, "");
                Program().SetTextMatrix(at, Model::m_nColMD, std::to_string(100 * at)); // the row holds data
            }
        } else if (action == 2 && strings >= 3) { // delete up to three whole rows, never all
            const int first = pick(1, strings - 1);
            const int last = std::min(strings, first + pick(0, std::min(2, strings - 2)));
            Program().Select(first, 1, last, Program().Cols() - 1);
            ui.ExpectMessage("Delete selected rows ?", IDYES);
            model->SetMenuTarget(Model::m_nTargetProgram);
            model->DeleteRows();
            plain.erase(plain.begin() + first, plain.begin() + last + 1);
        } else if (action == 3) { // a section name typed into the shown string
            const std::string name = "Typed " + std::to_string(++token);
            model->m_gridCasingProperties.SetTextMatrix(1, 1, name);
            plain[static_cast<size_t>(model->m_nShownString)] = name;
        } else if (action == 4) { // Ctrl+V of a section name
            const int string = model->m_nShownString;
            const std::string name = "Pasted " + std::to_string(++token);
            ui.SetClipboardText(name + "\r\n");
            model->m_gridCasingProperties.Select(1, 1);
            if (!shown().empty())
                ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
            model->OnKeyPressGrid(Model::m_nTargetProperties, 22);
            plain[static_cast<size_t>(string)] = name;
            ASSERT_EQ(model->m_nShownString, string) << step;
        } else if (action == 5) { // another string
            Show(pick(1, strings));
        } else { // Save, then the window opened again
            model->OnSave();
            model = std::make_unique<Model>(doc);
            model->OnInitDialog();
        }
        ui.VerifyAllUsed();
        ASSERT_EQ(shown(), plain[static_cast<size_t>(model->m_nShownString)]) << "step " << step;
    }
    for (int row = 1; row < Program().Rows(); ++row) {
        Show(row);
        EXPECT_EQ(shown(), plain[static_cast<size_t>(row)]) << row;
    }
}

} // namespace

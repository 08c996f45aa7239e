/*
 * Works the fluid library window from the drill string page, using a small library of three muds
 * written to a scratch folder. PageWithLibrary builds the document, fills its fluid list and shows
 * the page; a script then takes over the modal window that a page button opens. The script and any
 * expected messages must be set before the button is clicked, since the click runs the window to
 * its end. The tests then check that the page's combo and edit fields follow what was picked,
 * added or reset.
 */
#include "input/gui/CFluidsEditor.h"

#include "document/ProjectDocument.h"
#include "input/FluidList.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fields are separated by tabs, and a line has a trailing tab before its line end. The first and
// third muds share the weight 10.000, so PV and YP are what tell them apart.
const char* const kLibrary =
    "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
    "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n"
    "Water Based Mud 10.0 ppg\t10.000\t18\t14\t50\t32\t25\t17\t5\t4\t5\t9\t45\t49.00\t\r\n"
    "Spud Mud 9.0 ppg\t9.000\t12\t22\t46\t34\t29\t22\t11\t10\t12\t20\t55\t30.00\t\r\n"
    "Sample Mud\t10.000\t20\t15\t55\t35\t28\t20\t6\t5\t5\t9\t45\t49.00\t\r\n";

struct PageWithLibrary {
    PageWithLibrary() {
        doc->m_strFluidsCatalogFile = folder.File("Fluids_Catalog.txt");
        doc->m_strDefFluidsFile = folder.File("Def_Fluids.txt");
        WriteWholeFile(doc->m_strFluidsCatalogFile, kLibrary);
        // The order matters: the library file is written, then the list is read from it, and then
        // the page is built on the filled list. The default library is left unwritten here, and
        // the reset test supplies its own.
        FillFluidList(*doc);
        window.resize(1100, 760);
        page = new CMainDlg_Tab1(MainPageContext{doc.get(), nullptr, &window, 0});
        page->resize(window.size());
        window.show();
        QApplication::processEvents();
    }
    // Finds the button by its label and stops at the first match. A missing label is reported as a
    // failure instead of passing unnoticed.
    void Click(const char* text) {
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text;
    }

    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    // Declared after doc, so the window is destroyed first, while the document its page works on
    // still exists.
    QWidget window;
    CMainDlg_Tab1* page = nullptr;
};

QPoint CellCentre(GridWidget* grid, int row, int col) {
    // Scrolling comes first because the rectangle depends on what is in view.
    grid->ShowCell(row, col);
    return grid->CellRect(row, col).center();
}

void Screenshot(QWidget& widget, const char* name) {
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        widget.grab().save(QString::fromUtf8(folder) + "/" + name);
    }
}

} // namespace

TEST(CFluidsEditor, EngineerPicksTheThirdFluidByItsName) {
    TestUserInterface ui;
    PageWithLibrary t;
    ASSERT_EQ(t.page->FluidCombo()->count(), 3);
    // The list is filled but no fluid is chosen until the user picks one.
    EXPECT_EQ(t.page->FluidCombo()->currentIndex(), -1);
    EXPECT_TRUE(t.page->FluidCombo()->isEnabled());
    bool opened = false;
    ScriptedModals modals([&](QDialog& dialog) {
        auto& editor = dynamic_cast<CFluidsEditor&>(dialog);
        editor.resize(1000, 680);
        editor.show();
        QApplication::processEvents();
        opened = true;
        GridWidget* grid = editor.LibraryGrid();
        // A double-click away from the name picks nothing.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 2));
        EXPECT_EQ(grid->Model()->CellBackColorAt(3, 0), kFluidRowPickColor);
        EXPECT_EQ(grid->Model()->CellBackColorAt(1, 0), kGridReadOnlyColor);
        // Chart series count from 0 and grid rows from 1 below the heading, so row 3 belongs to
        // series 2.
        EXPECT_TRUE(editor.Chart()->Settings().series[2].shown);
        Screenshot(editor, "fluids-library.png");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 2));
        // Double-clicking column 2 leaves the window open; the same action on the name in column
        // 0, below, picks the fluid and closes it.
        EXPECT_TRUE(editor.isVisible());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 0));
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    t.Click("Fluid Library");
    EXPECT_TRUE(opened);
    // Library row 3 becomes combo index 2, as the combo has no heading row.
    EXPECT_EQ(t.page->FluidCombo()->currentIndex(), 2);
    EXPECT_EQ(t.page->MudWeightEdit()->text(), "10.000");
    EXPECT_EQ(t.page->PvEdit()->text(), "20");
    EXPECT_EQ(t.page->YpEdit()->text(), "15");
    // 55 is the third mud's reading in the 600 column; the first mud would give 50.
    EXPECT_EQ(t.doc->m_drillStringPage.m_rheometerGrid.TextMatrix(0, 1), "55");
}

// Adds the page's current fluid to the library, edits it, and closes the window twice. Cancel on
// the first close must keep both the window and the edits, and Yes on the second saves them.
TEST(CFluidsEditor, AddFluidAppendsThePageFluidAndCancelOnClosingKeepsTheEdits) {
    TestUserInterface ui;
    PageWithLibrary t;
    t.page->FluidCombo()->setCurrentIndex(1);
    // The page reacts to activated, which setCurrentIndex does not send.
    emit t.page->FluidCombo()->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(t.page->PvEdit()->text(), "12");

    int runs = 0;
    ScriptedModals modals([&](QDialog& dialog) {
        ++runs;
        auto& editor = dynamic_cast<CFluidsEditor&>(dialog);
        editor.show();
        QApplication::processEvents();
        GridWidget* grid = editor.LibraryGrid();
        // The heading, three library muds and the added fluid make five rows. The new row carries
        // PV 12 from the mud chosen on the page.
        EXPECT_EQ(grid->Model()->Rows(), 5);
        EXPECT_EQ(grid->Model()->TextMatrix(4, 0), "New Fluid");
        EXPECT_EQ(grid->Model()->TextMatrix(4, 2), "12");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 4, 0));
        for (QPushButton* button : editor.findChildren<QPushButton*>())
            if (button->text() == "Edit")
                QTest::mouseClick(button, Qt::LeftButton);
        TypeCell(grid, 4, 0, "Water Based Mud 10.0 ppg");
        // A name already in the library gets a number appended, so names stay distinct.
        EXPECT_EQ(grid->Model()->TextMatrix(4, 0), "Water Based Mud 10.0 ppg(2)");
        TypeCell(grid, 4, 5, "abc");
        // Text that is not a number is refused, and the cell keeps the 300 reading of 34.
        EXPECT_EQ(grid->Model()->TextMatrix(4, 5), "34");

        ui.ExpectMessage("Changes not saved do you wish to save now", IDCANCEL);
        editor.close();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(grid->Model()->TextMatrix(4, 0), "Water Based Mud 10.0 ppg(2)");
        ui.ExpectMessage("Changes not saved do you wish to save now", IDYES);
        // Two messages are queued for the second close, in the order they appear: the question,
        // then the note that the changes were saved.
        ui.ExpectMessage("Changes saved");
        editor.close();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    t.Click("Add Fluid");
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(t.page->FluidCombo()->count(), 4);
    EXPECT_EQ(t.page->FluidCombo()->itemText(3), "Water Based Mud 10.0 ppg(2)");
    // The combo now lists the fourth fluid, but the earlier choice of index 1 is cleared.
    EXPECT_EQ(t.page->FluidCombo()->currentIndex(), -1);
}

TEST(CFluidsEditor, ResetRestoresTheDefaultLibrary) {
    TestUserInterface ui;
    PageWithLibrary t;
    // Cutting the text at "Spud" leaves the heading and the first mud, so a reset library can be
    // told from the original by its count of one.
    WriteWholeFile(t.doc->m_strDefFluidsFile, std::string(kLibrary).substr(0, std::string(kLibrary).find("Spud")));
    ScriptedModals modals([&](QDialog& dialog) {
        auto& editor = dynamic_cast<CFluidsEditor&>(dialog);
        // click() works without showing the window, as no mouse position is needed.
        for (QPushButton* button : editor.findChildren<QPushButton*>())
            if (button->text() == "Reset to default")
                button->click();
        return editor.result();
    });
    // Both messages are set before the page button is clicked, the confirmation first and the
    // notice after it.
    ui.ExpectMessage("Are you sure you wish to reset catalogues to defaults? All user entered fluids will be lost",
                     IDYES);
    ui.ExpectMessage("Warning: Fluids catalogue reset to default");
    t.Click("Fluid Library");
    ASSERT_EQ(t.page->FluidCombo()->count(), 1);
    EXPECT_EQ(t.page->FluidCombo()->itemText(0), "Water Based Mud 10.0 ppg");
}

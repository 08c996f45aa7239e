/*
 * Types, pastes and clicks in the drilling data grid as a user would, then checks the cells, the
 * row count kept in the document and the changed mark. The fixture keeps direct references to the
 * document's grid model and to the widget that edits it, so input goes in through the widget and
 * results are read from the model. Clipboard and questions go through the scripted interface,
 * which needs an expected question before the key that raises it.
 */
#include "input/gui/CMainDlg_Tab4.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/input/gui/PageTyping.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DrillingDataPageWindowTest : public ::testing::Test {
protected:
    ~DrillingDataPageWindowTest() override { ui.VerifyAllUsed(); }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    CMainDlg_Tab4 page{doc};
    GridModel& grid = doc.m_drillingDataPage.m_drillingDataGrid;
    // Fetched from page, so it must be declared after it.
    GridWidget* widget = page.DrillingDataGrid();

    void SetUp() override {
        doc.m_bProjectSaved = 1;
        page.resize(1280, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        widget->setFocus();
    }
    // Pastes with the top left cell of the text at the given row and column.
    void Paste(const std::string& text, int row, int col) {
        ui.SetClipboardText(text);
        grid.Select(row, col);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    }
    // Picks a command of the grid menu as the engineer does.
    void PickFromMenu(const QString& command) {
        bool picked = false;
        // OpenGridMenu does not return until the menu closes, so the pick is queued beforehand and
        // runs from the menu's own event loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A failed assertion leaves just the lambda; picked then stays false and the check
            // after the menu fails too.
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == command) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    picked = true;
                }
        });
        page.OpenGridMenu(widget->mapToGlobal(QPoint(40, 40)));
        EXPECT_TRUE(picked) << command.toStdString();
    }
};

TEST_F(DrillingDataPageWindowTest, TypedCellsAreCleanedAndMarkTheProjectChanged) {
    // The thousands comma is dropped from a number, while column 26 below holds free text and
    // keeps its comma.
    TypeCell(widget, 1, 2, "1,250");
    EXPECT_EQ(grid.TextMatrix(1, 2), "1250");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    TypeCell(widget, 1, 3, "-5");
    EXPECT_EQ(grid.TextMatrix(1, 3), "") << "a typed minus starts an edit; the signed value is emptied";
    TypeCell(widget, 1, 26, "Connection, 2 stands");
    EXPECT_EQ(grid.TextMatrix(1, 26), "Connection, 2 stands");
    TypeCell(widget, 1, 4, ".5");
    EXPECT_EQ(grid.TextMatrix(1, 4), ".5");
    EXPECT_EQ(grid.Rows(), 2) << "neither \".\" nor \"-\" inserted or deleted a row";
}

TEST_F(DrillingDataPageWindowTest, PasteExtendsTheGridAndTheDeleteKeyRemovesWholeRows) {
    // The grid starts with one data row; four pasted lines make it grow to four and be numbered
    // on.
    Paste("1,000\t20\n2,000\t22\n3,000\t25\n4,000\t24", 1, 1);
    EXPECT_EQ(grid.TextMatrix(4, 1), "4000");
    EXPECT_EQ(grid.TextMatrix(4, 0), "4");
    // The stored count leaves out the heading row.
    EXPECT_EQ(doc.m_drillingDataPage.m_nDrillingDataCount, grid.Rows() - 1);

    // One column over two rows is not a whole-row selection, so Delete clears the cells without
    // asking and the rows stay.
    grid.Select(2, 2, 3, 2);
    QTest::keyClick(widget, Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 1), "3000") << "a narrow selection is only emptied";

    ui.ExpectMessage("Delete selected rows ?", IDYES);
    const QRect numbers = widget->CellRect(2, 0);
    // A click on the number column selects the entire row, which turns Delete into a row removal
    // with a question. Row 2 goes, so 3000 and 4000 each move up by one.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, numbers.center());
    QTest::keyClick(widget, Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(2, 1), "3000");
    EXPECT_EQ(grid.TextMatrix(3, 1), "4000");
}

TEST_F(DrillingDataPageWindowTest, ButtonsAndTheGridMenuRunTheRowCommands) {
    TypeCell(widget, 1, 1, "1000");
    // Typing has already marked the project as changed; the reset lets the check below see the
    // effect of the button alone.
    doc.m_bProjectSaved = 1;
    QTest::mouseClick(page.Button("Delete"), Qt::LeftButton);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1000") << "one row is kept";
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    QTest::mouseClick(page.Button("Insert After"), Qt::LeftButton);
    EXPECT_EQ(grid.Rows(), 3);
    grid.Select(1, 1);
    // The text must match the menu entry exactly, shortcut included, since PickFromMenu compares
    // whole captions.
    PickFromMenu("Copy Ctrl+C");
    EXPECT_EQ(ui.GetClipboardText(), "1000");
    grid.Select(2, 1);
    PickFromMenu("Paste Ctrl+v");
    EXPECT_EQ(grid.TextMatrix(2, 1), "1000");
    grid.Select(2, 1);
    PickFromMenu("Insert Before");
    // The new row takes position 2 and pushes the pasted value down to 3.
    EXPECT_EQ(grid.TextMatrix(3, 1), "1000");
    // One row at the start, one from Insert After and one from Insert Before.
    EXPECT_EQ(doc.m_drillingDataPage.m_nDrillingDataCount, 3);
}

} // namespace

/*
 * Drives the survey import window with key presses, mouse clicks and drop-down picks, and checks
 * the outcome in the mapping model behind it. A SurveyImportMapping is built from a table of texts
 * and opened with OnInitDialog, and then the dialog is made on it, so the mapping has to outlive
 * the dialog. The tests act on the widgets and read back the mapping's grids, flags, row limits
 * and chosen columns. A made-up table serves the import and cancel cases, and a LAS fixture serves
 * the check that the two grids line up on screen.
 */
#include "project/gui/CSurveyimport.h"

#include "engines/surveys/CSurveys.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "project/SurveyFileReaders.h"
#include "project/SurveyImportMapping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

std::unique_ptr<SurveyImportMapping> OpenedMapping(int rows) {
    TextRows table;
    for (int r = 0; r < rows; ++r)
        table.push_back({std::to_string(r * 30), "1.5", "45", "note"});
    // The table ends in a blank row, and the row count passed below includes it: 8 data rows open
    // with an end row of 9.
    table.emplace_back();
    auto mapping = std::make_unique<SurveyImportMapping>(table, rows + 1, kActualSurveysListing,
                                                         kSurveyImportDefaultColumns, 1);
    mapping->OnInitDialog();
    return mapping;
}

// Picks entry `index` of the drop-down of mapping cell (1, col) as a user does.
void PickMapping(CSurveyimport& dialog, int col, int index) {
    GridWidget* grid = dialog.MappingGrid();
    // The cell must be selected before StartEdit, which opens the drop-down there. The popup is
    // then closed and its signal sent by hand, so the grid gets the index without a click on a
    // list entry.
    grid->Model()->Select(1, col);
    grid->setFocus();
    grid->StartEdit();
    ASSERT_TRUE(grid->ComboEditor() && grid->ComboEditor()->isVisible());
    grid->ComboEditor()->hidePopup();
    emit grid->ComboEditor()->activated(index);
}

// The old text is selected first, so the first key replaces it instead of adding to it.
void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(CSurveyimport, AUserMapsColumnsChoosesRowsAndImports) {
    TestUserInterface ui;
    auto mapping = OpenedMapping(8);
    CSurveyimport dialog(*mapping);
    dialog.resize(725, 585);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.StartRowEdit()->text(), "1");
    EXPECT_EQ(dialog.EndRowEdit()->text(), "9");

    // "MD" picked for column 4 leaves column 1.
    PickMapping(dialog, 4, 0);
    EXPECT_EQ(mapping->MappedName(4), "MD");
    EXPECT_EQ(mapping->m_mappingGrid.TextMatrix(1, 1), "N/A");
    // The last check of this test expects kImportMd on column 1, so the pick has to be undone
    // here.
    PickMapping(dialog, 1, 0); // and back
    EXPECT_EQ(mapping->MappedName(4), "N/A");

    // A letter in the start row is taken back at once.
    TypeInto(dialog.StartRowEdit(), "2");
    QTest::keyClicks(dialog.StartRowEdit(), "a");
    EXPECT_EQ(dialog.StartRowEdit()->text(), "2");
    // With start row 2, row 1 falls outside the import and takes the read-only colour, while row 2
    // keeps the default one.
    EXPECT_EQ(mapping->m_tableGrid.CellBackColorAt(1, 1), kGridReadOnlyColor);
    EXPECT_EQ(mapping->m_tableGrid.CellBackColorAt(2, 1), kGridDefaultColor);

    // End row equal to the start row: refused, the window stays.
    TypeInto(dialog.EndRowEdit(), "2");
    // The message is announced before the click because it comes up while the click is being
    // handled.
    ui.ExpectMessage(kSurveyImportRefusal);
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(mapping->m_bImported);

    // Scrolling the table sideways takes the mapping row along.
    dialog.TableGrid()->horizontalScrollBar()->setValue(dialog.TableGrid()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // Guards the next check: had the table not scrolled, both grids would agree on their first
    // column and prove nothing.
    EXPECT_GT(mapping->m_tableGrid.LeftCol(), 1);
    EXPECT_EQ(mapping->m_mappingGrid.LeftCol(), mapping->m_tableGrid.LeftCol());
    dialog.TableGrid()->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(mapping->m_mappingGrid.LeftCol(), mapping->m_tableGrid.LeftCol());

    // Row 8 is the last filled row and lies after start row 2, so this import is accepted.
    TypeInto(dialog.EndRowEdit(), "8");
    // The picture has to be taken before the click, since an accepted import closes the window.
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/survey-import.png");
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(mapping->m_bImported);
    EXPECT_EQ(mapping->m_nStartRow, 2);
    EXPECT_EQ(mapping->m_nEndRow, 8);
    EXPECT_EQ(mapping->m_columns[kImportMd], 1);
}

TEST(CSurveyimport, EscapeCancels) {
    TestUserInterface ui;
    auto mapping = OpenedMapping(3);
    CSurveyimport dialog(*mapping);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(mapping->m_bCancelled, 1);
    EXPECT_FALSE(mapping->m_bImported);
}

// A LAS file's table opens with its curve headings in the first row, the
// mapping on the curves that name MD, inclination and azimuth, and each
// mapping column over its file column after the picks.
TEST(CSurveyimport, ALasTableShowsItsCurvesUnderTheirMapping) {
    TestUserInterface ui;
    SurveyImportTable table;
    std::string error;
    ASSERT_TRUE(ReadSurveyFile(SurveyFileForm::Las, FixturePath("survey_import/survey_wrapped.las"), 1.0, table,
                               error))
        << error;
    std::array<int, kImportChoiceCount> choices = kSurveyImportDefaultColumns;
    // The reader reports the columns it found for these three; the remaining choices keep their
    // defaults.
    choices[kImportMd] = table.mdColumn;
    choices[kImportInc] = table.incColumn;
    choices[kImportAzi] = table.aziColumn;
    // The heading row counts as a table row, hence n + 1, and the start row of 2 skips it.
    SurveyImportMapping mapping(table.rows, table.n + 1, kActualSurveysListing, choices, 2);
    mapping.OnInitDialog();
    CSurveyimport dialog(mapping);
    dialog.resize(1280, 800);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(mapping.m_tableGrid.TextMatrix(1, 2), "INCL (DEG)");
    EXPECT_EQ(dialog.StartRowEdit()->text(), "2");
    PickMapping(dialog, 4, 3); // N/A over the TVD curve
    PickMapping(dialog, 2, 1);
    QApplication::processEvents();
    GridWidget& above = *dialog.MappingGrid();
    GridWidget& below = *dialog.TableGrid();
    for (int col = 0; col <= 4; ++col) {
        // The cells sit in different viewports, so both corners are mapped to the dialog before
        // their x positions are compared. Only x and width matter, which is why the row numbers
        // may differ.
        const QRect a = above.CellRect(1, col);
        const QRect b = below.CellRect(2, col);
        EXPECT_EQ(above.viewport()->mapTo(&dialog, a.topLeft()).x(), below.viewport()->mapTo(&dialog, b.topLeft()).x())
            << col;
        EXPECT_EQ(a.width(), b.width()) << col;
    }
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/survey-import-las.png");
    EXPECT_EQ(mapping.MappedName(1), "MD");
    EXPECT_EQ(mapping.MappedName(2), "INC");
    EXPECT_EQ(mapping.MappedName(3), "AZI");
}

/*
 * Drives the data file parser window on a generated comma file and on a LAS fixture, and checks
 * what reaches the drilling data page. The fixture class prepares a document marked as saved and a
 * file of 40 known rows, so that results can be worked out by hand. RunDataFileParser asks for a
 * file name and then opens the window, so both the name and the window script must be set up
 * before the call. The expectations cover reducing and averaging rows, exporting, deleting,
 * cancelling, and keeping the mapping grid lined up with the data grid.
 */
#include "input/gui/CDataFileParser.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// With ZZ_SCREENSHOT_DIR set, the window's picture is saved there.
void ParserPicture(QDialog& dialog, const QString& name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

class DataFileParserWindowTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    // This reference is bound to a grid inside doc, so it has to stay declared after doc.
    GridModel& target = doc.m_drillingDataPage.m_drillingDataGrid;

    void SetUp() override {
        // Starting as saved lets a test see whether a command marked the project as changed.
        doc.m_bProjectSaved = 1;
        doc.m_strLastFolder = folder.Path().string() + "/";
        std::string csv = "Depth,ROP,WOB\n";
        // Row i holds depth 1000 + i and ROP 40 + i, so row 3 reads 1003, 43, 20. Row 4 carries
        // the null value -999.25 in place of its ROP.
        for (int i = 1; i <= 40; ++i)
            csv += std::to_string(1000 + i) + "," + (i == 4 ? "-999.25" : std::to_string(40 + i)) + ",20\n";
        WriteWholeFile(folder.File("rig.csv"), csv);
    }
    // Runs the command on the comma file, `drive` working the window.
    void RunOnCommaFile(const std::function<void(CDataFileParser&)>& drive) {
        ui.ExpectOpenFileName(folder.File("rig.csv"), 3);
        // The checks in `drive` run only if the window opens. Without this flag a command that
        // returned early would let the test pass unchecked.
        bool ran = false;
        ScriptedModals modals([&](QDialog& dialog) {
            // Casting to a reference throws if another kind of window appears, so `drive` gets the
            // parser window or is not run at all.
            auto& window = dynamic_cast<CDataFileParser&>(dialog);
            window.resize(1280, 760);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            drive(window);
            ran = true;
            return int(QDialog::Rejected);
        });
        RunDataFileParser(doc, nullptr);
        EXPECT_TRUE(ran);
    }
};

TEST_F(DataFileParserWindowTest, OpensProcessesAndExportsIntoThePage) {
    RunOnCommaFile([&](CDataFileParser& window) {
        GridModel& data = *window.DataGrid()->Model();
        GridModel& mapping = *window.MappingGrid()->Model();
        // 40 data rows and the heading row.
        EXPECT_EQ(data.Rows(), 41);
        EXPECT_EQ(mapping.Cols(), data.Cols());
        EXPECT_EQ(mapping.TextMatrix(0, 0), "Mapping");

        // A letter in "# Data Points" is refused, a number taken.
        QTest::keyClicks(window.StepEdit(), "x");
        EXPECT_EQ(window.StepEdit()->text(), "1");
        // The old text is selected so that the key replaces it; otherwise the field would read 12.
        window.StepEdit()->selectAll();
        QTest::keyClicks(window.StepEdit(), "2");
        EXPECT_EQ(window.StepEdit()->text(), "2");

        // A mapping cell is given here in two forms, as a heading's position and, on the next
        // line, as the heading text of the target's column 5. The export has to understand both.
        mapping.SetTextMatrix(0, 1, "0"); // picked: heading 0 (MD)
        mapping.SetTextMatrix(0, 2, target.TextMatrix(0, 5));
        mapping.SetTextMatrix(3, 2, "2");
        QTest::mouseClick(window.findChild<QPushButton*>("processData"), Qt::LeftButton);
        // A step of 2 keeps 20 of the 40 rows, and the heading makes 21. The first kept row is the
        // second of the file, with depth 1002.
        EXPECT_EQ(data.Rows(), 21);
        EXPECT_EQ(data.TextMatrix(1, 1), "1002");
        // The average spans two kept rows. Here they are file rows 2 and 4, with values 42 and
        // null, which leaves 42.
        EXPECT_EQ(data.TextMatrix(2, 2), "42.000000"); // the null of row 4 left out of the average
        window.DataGrid()->ShowCell(20, 3);
        // Pending events are handled first so that the mapping grid has followed the data grid's
        // sideways scroll.
        QApplication::processEvents();
        EXPECT_EQ(mapping.LeftCol(), data.LeftCol());
        ParserPicture(window, "data_file_parser.png");

        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        ui.ExpectMessage("Warning: This action will reset the drilling parameters grid, do you wish to continue?",
                         IDYES, "Export Data");
        QTest::mouseClick(window.findChild<QPushButton*>("exportToParams"), Qt::LeftButton);
    });
    EXPECT_EQ(target.Rows(), 21);
    EXPECT_EQ(target.TextMatrix(20, 1), "1040");
    // The last kept rows are file rows 38 and 40, so the average is (78 + 80) / 2 = 79. It lands
    // in column 5, the one whose heading was mapped.
    EXPECT_EQ(target.TextMatrix(20, 5), "79.000000");
    // The count leaves out the heading row, so it is one less than the grid's 21 rows.
    EXPECT_EQ(doc.m_drillingDataPage.m_nDrillingDataCount, 20);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(DataFileParserWindowTest, DeleteKeyRemovesWholeRowsOrEmptiesCells) {
    RunOnCommaFile([&](CDataFileParser& window) {
        GridModel& data = *window.DataGrid()->Model();
        window.DataGrid()->setFocus();
        // Columns 1 to 3 cover the full width of the data, so Delete asks and then removes both
        // rows: 41 - 2 = 39, and depth 1004 moves up to row 2.
        data.Select(2, 1, 3, 3);
        ui.ExpectMessage("Delete selected rows ?", IDYES);
        QTest::keyClick(window.DataGrid(), Qt::Key_Delete);
        EXPECT_EQ(data.Rows(), 39);
        EXPECT_EQ(data.TextMatrix(2, 1), "1004");
        // This selection leaves out column 1, so the cells are emptied without a question and the
        // row stays.
        data.Select(1, 2, 1, 3);
        QTest::keyClick(window.DataGrid(), Qt::Key_Delete);
        EXPECT_EQ(data.TextMatrix(1, 1), "1001");
        EXPECT_EQ(data.TextMatrix(1, 2), "");
    });
    // Deleting in the window changes its own copy of the data, so the project still counts as
    // saved.
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(DataFileParserWindowTest, CancelledChoiceOpensNothing) {
    ui.ExpectOpenFileName("", 0);
    ScriptedModals modals([](QDialog&) {
        // ADD_FAILURE records the error without returning, so the lambda can still hand back its
        // int.
        ADD_FAILURE() << "no window expected";
        return int(QDialog::Rejected);
    });
    RunDataFileParser(doc, nullptr);
    EXPECT_EQ(doc.m_drillingDataPage.m_nDrillingDataCount, 1);
}

// Each mapping column stands over its data column after a pick from the
// drop-down (whose headings widen the column) and after Reload File: a
// mapping picked by mouse above a curve lands on that curve.
TEST_F(DataFileParserWindowTest, MappingColumnsStayOverTheirDataColumnsAfterPicksAndReload) {
    // Both unit systems are tried on the same document, and the units must be switched before the
    // file is opened. The curve headings keep the file's own units in either case.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        metric ? OnUnitsSetSi(doc) : OnUnitsSetApi(doc);
        ui.ExpectOpenFileName(FixturePath("drilling_data/metric_log.las"), 6);
        bool ran = false;
        ScriptedModals modals([&](QDialog& dialog) {
            auto& window = dynamic_cast<CDataFileParser&>(dialog);
            window.resize(1280, 800);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            GridWidget& mappingView = *window.MappingGrid();
            GridWidget& dataView = *window.DataGrid();
            GridModel& data = *dataView.Model();
            GridModel& mapping = *mappingView.Model();
            // The curves with their units head the data columns.
            EXPECT_EQ(data.TextMatrix(0, 4), "TQ (KN.M)");
            EXPECT_EQ(data.TextMatrix(0, 7), "FLOW (L/MIN)");

            // Compares the two grids column by column in window coordinates, since each viewport
            // has its own origin. Events are handled first so that pending layout changes are
            // finished. The column counts must match before the loop, which uses one index for
            // both grids.
            auto expectAligned = [&](const char* when) {
                QApplication::processEvents();
                ASSERT_EQ(mapping.Cols(), data.Cols()) << when;
                for (int col = 0; col < data.Cols(); ++col) {
                    const QRect above = mappingView.CellRect(0, col);
                    const QRect below = dataView.CellRect(1, col);
                    // A column without a visible rectangle has no position to compare.
                    if (below.isEmpty())
                        continue;
                    const QPoint a = mappingView.viewport()->mapTo(&window, above.topLeft());
                    const QPoint b = dataView.viewport()->mapTo(&window, below.topLeft());
                    EXPECT_EQ(a.x(), b.x()) << when << ", column " << col;
                    EXPECT_EQ(above.width(), below.width()) << when << ", column " << col;
                    // A click over the middle of data column col lands on mapping column col.
                    EXPECT_EQ(mappingView.ColAt(above.center().x()), col) << when;
                }
            };
            // Chooses a heading through the cell's drop-down. Setting the index does not send
            // activated, so the signal is emitted to finish the pick as a mouse choice would.
            auto pick = [&](int col, int heading) {
                mapping.Select(0, col);
                mappingView.StartEdit();
                ASSERT_TRUE(mappingView.IsEditing());
                ASSERT_NE(mappingView.ComboEditor(), nullptr);
                mappingView.ComboEditor()->setCurrentIndex(heading);
                emit mappingView.ComboEditor()->activated(heading);
                QApplication::processEvents();
            };
            expectAligned("opened");
            // "On Btm Tq (kftlbs)" (heading 4) over the torque curve, then
            // "Flow Rate (gpm)" (heading 2) over the flow curve.
            pick(4, 4);
            expectAligned("after the first pick");
            pick(7, 2);
            expectAligned("after the second pick");
            EXPECT_EQ(mapping.TextMatrix(0, 4), "4"); // the picked position, turned into its heading on leaving
            ParserPicture(window, metric ? "data_file_parser_las_metric.png" : "data_file_parser_las_field.png");
            QTest::mouseClick(window.findChild<QPushButton*>("reloadFile"), Qt::LeftButton);
            expectAligned("after Reload File");
            ran = true;
            return int(QDialog::Rejected);
        });
        RunDataFileParser(doc, nullptr);
        EXPECT_TRUE(ran);
    }
}

} // namespace

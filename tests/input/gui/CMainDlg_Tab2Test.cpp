/*
 * Drives the surveys page as a user does, with keys, clicks and pastes, and checks the document's
 * survey grid, the fields and the colours on screen. The page and the tests work on one
 * ProjectDocument, so what is typed in the page can be read straight from the grid model. Messages
 * and clipboard text are scripted before the action that uses them. Dialogs and the results table
 * are caught by handlers that a test installs and then puts back. Some tests run in both field and
 * metric units, and pictures are saved when ZZ_SCREENSHOT_DIR is set.
 */
#include "input/gui/CMainDlg_Tab2.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "document/SurveyGridColumns.h"
#include "document/SurveysPageData.h"
#include "engines/surveys/SurveyCorrections.h"
#include "input/SurveyComputations.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/engines/surveys/ToolFrame.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"

#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// The page in a window of its own on a fresh document. The order of the members matters: the page
// is built on `doc`, and `grid` refers to the model inside it, so `doc` must be made first and
// destroyed last of the three.
class SurveysPageWindowTest : public ::testing::Test {
protected:
    // A scripted message that was never shown fails the test here, so an expectation needs no
    // check of its own.
    ~SurveysPageWindowTest() override { ui.VerifyAllUsed(); }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    CMainDlg_Tab2 page{doc};
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;

    void SetUp() override {
        page.resize(1500, 800);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // Types into a cell the way a user does: select it, type, press Enter.
    void TypeInto(int row, int col, const QString& text) {
        // The model's current cell decides where the keys go, and the widget needs the focus to
        // take them. Row 0 holds the headings, so stations start at row 1.
        grid.Select(row, col);
        page.SurveyGrid()->setFocus();
        // The first character opens the cell's editor, which takes the rest.
        QTest::keyClicks(page.SurveyGrid(), text.left(1));
        // Without an open editor the remaining keys would have nowhere to go. The assertion leaves
        // this helper but not the test that called it.
        ASSERT_TRUE(page.SurveyGrid()->IsEditing());
        QTest::keyClicks(page.SurveyGrid()->TextEditor(), text.mid(1));
        QTest::keyClick(page.SurveyGrid()->TextEditor(), Qt::Key_Return);
    }
    // "Raw Surveys" chosen in the listing box as a user does.
    void ChooseRawListing() {
        page.ListingCombo()->setFocus();
        // End picks the last entry of the list, whichever listing was shown before.
        QTest::keyClick(page.ListingCombo(), Qt::Key_End);
    }
    // Replaces a field's whole text and presses Enter, so that the page takes the value and may
    // rewrite it, as with an azimuth of 361.
    void TypeField(SurveyPageField field, const QString& text) {
        QLineEdit* edit = page.FieldEdit(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(SurveysPageWindowTest, TypingAStationComputesItAndAddsAnEntryRow) {
    TypeInto(1, 1, "0");
    TypeInto(1, 2, "0");
    TypeInto(1, 3, "0");
    // The comma is read as a thousands separator: the cell shows 1000.00.
    TypeInto(2, 1, "1,000");
    TypeInto(2, 2, "90");
    TypeInto(2, 3, "0");
    EXPECT_EQ(grid.TextMatrix(2, 1), "1000.00");
    // From vertical to horizontal over 1000 the course is a quarter circle of radius 1000 / (pi /
    // 2), so the TVD gained equals that radius, 636.62.
    EXPECT_NEAR(CAtof(grid.TextMatrix(2, 4)), 636.62, 0.01);
    // Heading, two stations and the blank entry row.
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(SurveysPageWindowTest, ReadOnlyCellsRefuseTheEditor) {
    grid.Select(1, 9);
    page.SurveyGrid()->setFocus();
    QTest::keyClicks(page.SurveyGrid(), "5");
    EXPECT_FALSE(page.SurveyGrid()->IsEditing());
    EXPECT_EQ(grid.TextMatrix(1, 9), "");
}

TEST_F(SurveysPageWindowTest, TheDeleteKeyEmptiesACellATypedDotStartsAnEdit) {
    TypeInto(1, 1, "250");
    grid.Select(1, 1);
    page.SurveyGrid()->setFocus();
    QTest::keyClick(page.SurveyGrid(), Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    // A leading dot must open the editor as a digit does, or TypeInto stops at its check. The cell
    // then shows the number in its own format, 0.50.
    TypeInto(1, 1, ".5");
    EXPECT_EQ(grid.TextMatrix(1, 1), "0.50");
}

TEST_F(SurveysPageWindowTest, TheListingBoxSwitchesTheGrid) {
    TypeInto(1, 1, "100");
    page.ListingCombo()->setFocus();
    QTest::keyClick(page.ListingCombo(), Qt::Key_Down); // "Well Plan"
    EXPECT_EQ(doc.m_surveysPage.m_nCurrentListing, kWellPlanListing);
    // One grid serves all the listings: the well plan shows its own empty rows, and the 100.00
    // typed under the actual surveys comes back when that listing is chosen again below.
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    QTest::keyClick(page.ListingCombo(), Qt::Key_Down); // "Raw Surveys"
    EXPECT_FALSE(grid.ColHidden(20));
    EXPECT_EQ(grid.TextMatrix(0, 2), "GX");
    QTest::keyClick(page.ListingCombo(), Qt::Key_Home);
    EXPECT_EQ(grid.TextMatrix(1, 1), "100.00");
}

// The raw listing scrolled to its last columns, then Actual Surveys chosen
// (the page 900 pixels wide, as the main window at 1280 x 800 holds it
// beside the well schematic; field and metric units): the grid shows the listing's
// columns from the first, and a paste lands in them. The raw listing's
// scroll once stood beyond the actual listing's last column, which showed
// no column at all and took the paste into hidden cells.
TEST_F(SurveysPageWindowTest, AListingChosenAfterTheRawOneScrolledRightShowsItsColumns) {
    page.resize(900, 800);
    // 1 is field units and 3 is metric. Both passes share one document and page, so the second
    // starts from what the first left behind.
    for (int lengthUnit : {1, 3}) {
        SCOPED_TRACE(lengthUnit);
        doc.m_nLengthUnit = lengthUnit;
        ChooseRawListing();
        ASSERT_EQ(doc.m_surveysPage.m_nCurrentListing, kRawSurveysListing);
        GridWidget* view = page.SurveyGrid();
        if (lengthUnit == 1) {
            // Two raw stations pasted: the computed columns take their width.
            ui.SetClipboardText("0\t0\t0\t1\t20000\t10000\t42000\r\n"
                                "100\t0.1\t0.05\t0.99\t20000\t10000\t42000\r\n");
            grid.Select(1, 1);
            view->setFocus();
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
            // Column 28 is filled by computation, not by the paste of seven columns, so this shows
            // the stations were worked out.
            ASSERT_FALSE(grid.TextMatrix(2, 28).empty());
            EXPECT_EQ(grid.TextMatrix(0, 5), "HX (mV)");
            EXPECT_EQ(grid.CellBackColorAt(2, 5), kMagnetometerRangeColor) << "nT-sized readings under mV";
        }
        // Pending layout work must be done before the scroll bar's maximum is read, or the view
        // may stop short of the last columns.
        QCoreApplication::processEvents();
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        // The current cell is put far to the right as well, on a column beyond the actual
        // listing's last one.
        grid.Select(1, 25);
        QCoreApplication::processEvents();
        ASSERT_GT(grid.LeftCol(), 12) << "scrolled beyond the actual listing's columns";
        EXPECT_EQ(view->ColumnToolTip(5).toStdString(), MagnetometerRangeNote(doc.m_nMagUnit))
            << "the magnetometer heading says its unit";

        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            page.grab().save(QString::fromUtf8(folder) + "/surveys-raw-scrolled-" + QString::number(lengthUnit) + ".png");
        QTest::keyClick(page.ListingCombo(), Qt::Key_Home); // "Actual Surveys"
        QCoreApplication::processEvents();
        // The note belongs to the raw listing's magnetometer heading, so column 5 must lose it
        // when the listing changes.
        EXPECT_TRUE(view->ColumnToolTip(5).isEmpty());
        for (int c = 1; c <= 3; ++c)
            EXPECT_FALSE(view->CellRect(1, c).isEmpty()) << "column " << c << " in sight";
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            page.grab().save(QString::fromUtf8(folder) + "/surveys-after-raw-" + QString::number(lengthUnit) + ".png");
        if (lengthUnit != 1)
            continue; // pasted once: a second paste over the stations asks first
        // No cell is selected first. The test last chose column 25, so the values landing from
        // column 1 show that the listing change moved the current cell back too.
        ui.SetClipboardText("0\t0\t0\r\n1000\t10\t45\r\n");
        view->setFocus();
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid.TextMatrix(2, 1), "1000.00") << "the paste lands in the listing's columns";
        EXPECT_EQ(grid.TextMatrix(2, 3), "45.00");
        EXPECT_FALSE(grid.TextMatrix(2, 4).empty()) << "and is worked out";
    }
}

TEST_F(SurveysPageWindowTest, FieldsShowTheirReplacementAndTheComputedCorrection) {
    TypeField(SurveyPageField::VsAzimuth, "361");
    // An azimuth of 361 is not kept: the field shows 0.00 in its place.
    EXPECT_EQ(page.FieldEdit(SurveyPageField::VsAzimuth)->text(), "0.00");
    TypeField(SurveyPageField::Declination, "3.5");
    TypeField(SurveyPageField::GridConvergence, "1.2");
    // The total is declination less grid convergence: 3.5 - 1.2 = 2.300. It is computed, so its
    // field is disabled.
    EXPECT_EQ(page.FieldEdit(SurveyPageField::TotalAzimuthCorrection)->text(), "2.300");
    EXPECT_FALSE(page.FieldEdit(SurveyPageField::TotalAzimuthCorrection)->isEnabled());
    EXPECT_FALSE(page.FieldEdit(SurveyPageField::IncStart)->isEnabled());
    page.SagCalcTypeCombo()->setFocus();
    QTest::keyClick(page.SagCalcTypeCombo(), Qt::Key_Down); // "Inc Range"
    // The two ways of giving the sag exclude each other: choosing the range opens its start field
    // and closes the single inclination.
    EXPECT_TRUE(page.FieldEdit(SurveyPageField::IncStart)->isEnabled());
    EXPECT_FALSE(page.FieldEdit(SurveyPageField::SagInc)->isEnabled());
}

TEST_F(SurveysPageWindowTest, TortuosityAndSurveyDataButtonsRunTheirCommands) {
    // The temporary folder is set before any command runs, so the files written there stay in a
    // folder of this test's own.
    ScratchFolder temp;
    doc.m_strTempFolder = temp.Path().string() + "/";
    TypeInto(1, 1, "0");
    TypeInto(1, 2, "0");
    TypeInto(1, 3, "0");
    TypeInto(2, 1, "1000");
    TypeInto(2, 2, "30");
    TypeInto(2, 3, "45");
    QString opened;
    // The handler answers in the dialog's place. It notes the class name and rejects, which is
    // enough to show that the button reached its command. The previous handler is put back because
    // this one refers to a local variable.
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        opened = dialog.metaObject()->className();
        return static_cast<int>(QDialog::Rejected);
    });
    QTest::mouseClick(page.Button("Tortuosity"), Qt::LeftButton);
    SetModalInterceptor(previous);
    EXPECT_EQ(opened, "CTortuosity");
    std::vector<std::string> shownHeadings;
    // Takes the table instead of a window showing it, and keeps the first cell of its rows. One
    // entry afterwards means the viewer was called exactly once.
    const ResultsTableViewer before = SetResultsTableViewer([&](ResultsTableContent& table) {
        shownHeadings.push_back(TextRowsCell(table.m_rows, 0, 0));
    });
    QTest::mouseClick(page.Button("Calculated Survey Data"), Qt::LeftButton);
    SetResultsTableViewer(before);
    EXPECT_EQ(shownHeadings.size(), 1u) << "the survey data file is shown in the results table";
}

TEST_F(SurveysPageWindowTest, ButtonsReachTheirCommands) {
    // A new page lists the actual surveys, and the MSA command wants the raw ones, so the click
    // ends in this message.
    ui.ExpectMessage("Error: Select raw surveys to access MSA");
    QTest::mouseClick(page.Button("MSA"), Qt::LeftButton);
    TypeInto(1, 1, "0");
    TypeInto(1, 2, "0");
    TypeInto(1, 3, "0");
    TypeInto(2, 1, "100");
    TypeInto(2, 2, "1");
    TypeInto(2, 3, "1");
    grid.Select(2, 1);
    QTest::mouseClick(page.Button("Insert Before"), Qt::LeftButton);
    // Four rows, being heading, two stations and entry row, become five. The new blank row takes
    // row 2 and the station at 100.00 moves down to row 3.
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.TextMatrix(3, 1), "100.00");
}


// The page with ISCWSA test well #1 pasted, saved as an image to look at.
TEST_F(SurveysPageWindowTest, PastedWellFillsTheGrid) {
    doc.m_nLengthUnit = 3;
    doc.m_surveysPage.m_nDoglegLength = 30;
    ui.SetClipboardText(SurveysWindowIscwsaClip());
    grid.Select(1, 1);
    page.SurveyGrid()->setFocus();
    QTest::keyClick(page.SurveyGrid(), Qt::Key_V, Qt::ControlModifier);
    // Rows 0 to 269: the heading, 268 stations and the blank entry row. Row 268, read next, is
    // therefore the last station.
    EXPECT_EQ(grid.Rows(), 270);
    EXPECT_NEAR(CAtof(grid.TextMatrix(268, 4)), 3521.06, 0.01);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        WriteSurveyListingHeadings(grid, kActualSurveysListing, 3, doc.m_nMagUnit); // as the metres command writes them
        page.SurveyGrid()->ShowCell(269, 1);
        grid.Select(268, 4);
        QCoreApplication::processEvents();
        page.grab().save(QString::fromUtf8(folder) + "/surveys-page.png");
    }
}

// The colour most of a cell's pixels show on screen (its background: the
// text covers a few), as 0x00BBGGRR.
unsigned int ShownCellColour(const QImage& image, const QRect& cell) {
    // Counts the pixels of each colour and returns the commonest. Red sits in the low byte to
    // match the grid's colour constants, so pure yellow is 0x0000FFFF. An empty rectangle counts
    // nothing and returns 0, the same value as black, so callers must make sure the cell is in
    // sight.
    std::map<unsigned int, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++counts[static_cast<unsigned int>(c.red() | (c.green() << 8) | (c.blue() << 16))];
        }
    unsigned int colour = 0;
    int most = 0;
    for (const auto& [value, count] : counts)
        if (count > most) {
            most = count;
            colour = value;
        }
    return colour;
}

// Raw stations typed on the page in field and in metric units: the station
// running near horizontal magnetic east-west (88 / 85 degrees) shows its
// short-collar azimuth in yellow, the one at 60 / 100 degrees in light blue,
// and the grid's tool tip says what the yellow means. Readings from the
// tool-frame model (ToolFrame.h), 50 uT, dip 65.
TEST_F(SurveysPageWindowTest, AnIllConditionedShortCollarAzimuthShowsMarked) {
    for (int lengthUnit : {1, 3}) {
        SCOPED_TRACE(lengthUnit);
        doc.m_nLengthUnit = lengthUnit;
        ChooseRawListing();
        ASSERT_EQ(doc.m_surveysPage.m_nCurrentListing, kRawSurveysListing);
        WriteSurveyListingHeadings(grid, kRawSurveysListing, lengthUnit, doc.m_nMagUnit); // as the length command writes them
        // The references match the field and dip the readings are made from below, so the model
        // and the page work with the same magnetic field.
        TypeField(SurveyPageField::TotalFieldRef, "50");
        TypeField(SurveyPageField::DipRef, "65");
        TypeInto(1, 20, "950"); // the tie-on's TVD
        const double stations[2][2] = {{60.0, 100.0}, {88.0, 85.0}};
        for (int row = 1; row <= 2; ++row) {
            const SensorReadings r = SensorReadingsOf({stations[row - 1][0], stations[row - 1][1], 30.0, 65.0, 50.0});
            // In the order of the raw listing's columns 2 to 7: three accelerometer axes, then
            // three magnetometer axes.
            const double readings[6] = {r.g[0], r.g[1], r.g[2], r.h[0], r.h[1], r.h[2]};
            TypeInto(row, 1, row == 1 ? "1000" : "1100");
            for (int k = 0; k < 6; ++k)
                TypeInto(row, 2 + k, QString::fromStdString(FormatFixed(readings[k], 6)));
        }
        // Column 11 is the short-collar azimuth. It must return the azimuth the readings were made
        // from, within what six typed decimals allow; the colours say nothing if the value itself
        // is off.
        EXPECT_NEAR(CAtof(grid.TextMatrix(1, 11)), 100.0, 0.02);
        EXPECT_NEAR(CAtof(grid.TextMatrix(2, 11)), 85.0, 0.02);
        page.SurveyGrid()->ShowCell(2, 11);
        QCoreApplication::processEvents();
        const QImage shown = page.SurveyGrid()->grab().toImage();
        // CellRect gives logical pixels and the image holds device pixels. At a ratio of 2, a cell
        // starting at 100 and 60 wide is read from 201 over 118 pixels: the edges are trimmed by
        // one so that grid lines stay out of the count.
        const qreal ratio = shown.devicePixelRatio();
        const auto cell = [&](int row) {
            const QRect r = page.SurveyGrid()->CellRect(row, 11);
            return QRect(static_cast<int>(r.left() * ratio) + 1, static_cast<int>(r.top() * ratio) + 1,
                         static_cast<int>(r.width() * ratio) - 2, static_cast<int>(r.height() * ratio) - 2);
        };
        // Column 11 must be scrolled into view, or the colour would be taken from no pixels at
        // all.
        ASSERT_FALSE(page.SurveyGrid()->CellRect(2, 11).isEmpty());
        EXPECT_EQ(ShownCellColour(shown, cell(1)), kSurveyCorrectionColor);
        EXPECT_EQ(ShownCellColour(shown, cell(2)), kShortCollarIllConditionedColor);
        EXPECT_TRUE(page.SurveyGrid()->toolTip().contains("yellow Azi SCC")) << page.SurveyGrid()->toolTip().toStdString();
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            page.grab().save(QString::fromUtf8(folder) + (lengthUnit == 1 ? "/surveys-raw-field.png" : "/surveys-raw-metric.png"));
    }
}

} // namespace

#include "input/gui/CMainDlg_Tab5.h"

#include "base/LocaleFreeNumbers.h"
#include "document/CementingPageData.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "input/gui/VolumeTableView.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/input/gui/PageTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void CementingPageRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t col = 0; col < cells.size(); ++col)
        grid.SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
}

// A document whose first page holds a 7" casing string in a cased and open
// hole, as the engineer left it before switching to the cementing page.
ProjectDocument& CementingPageDocument(ProjectDocument& doc) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    CementingPageRow(geometry, 1, {"1", "3000", "", "8.835", "9.625"});
    CementingPageRow(geometry, 2, {"0", "10000", "", "8.5", ""});
    CementingPageRow(geometry, 3, {});
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    CementingPageRow(string, 1, {"Shoe track", "7", "6.276", "7", "6.276", "26", "10", "80"});
    CementingPageRow(string, 2, {"7in Casing", "7", "6.276", "7.656", "6.276", "26", "10", "7920"});
    CementingPageRow(string, 3, {});
    doc.m_drillStringPage.m_strMudWeight = "10.5";
    return doc;
}

class CementingPageWindowTest : public ::testing::Test {
protected:
    ~CementingPageWindowTest() override { ui.VerifyAllUsed(); }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    CMainDlg_Tab5 page{CementingPageDocument(doc)};
    CementingPageData& data = doc.m_cementingPage;

    void SetUp() override {
        doc.m_bProjectSaved = 1;
        page.resize(1280, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    void TypeField(CementingField field, const QString& text) {
        QLineEdit* edit = page.FieldEdit(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(CementingPageWindowTest, FieldsStrokeRateAndVolumeTables) {
    TypeField(CementingField::StringDepth, "12000");
    EXPECT_EQ(page.FieldEdit(CementingField::StringDepth)->text(), "10000.00") << "cut to the deepest MD";
    TypeField(CementingField::StringDepth, "8000");
    TypeField(CementingField::FlowRate, "420");
    TypeField(CementingField::PumpOutput, "0.1");
    EXPECT_EQ(page.StrokeRateEdit()->text(), "100.00");
    EXPECT_FALSE(page.StrokeRateEdit()->isEnabled());
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    // The string table: "Capacities & Displacements" over five columns, two
    // heading rows, two components and the totals row.
    VolumeTableView* strings = page.StringVolumeTable();
    EXPECT_EQ(strings->rowCount(), 5);
    EXPECT_EQ(strings->item(0, 1)->text(), "Capacities & Displacements");
    EXPECT_EQ(strings->columnSpan(0, 1), 5);
    EXPECT_EQ(strings->HeadingRows(), 2);
    EXPECT_EQ(strings->TotalsRow(), 4);
    EXPECT_EQ(strings->item(4, 0)->text(), "Totals");
    EXPECT_EQ(page.AnnulusVolumeTable()->item(1, 1)->text(), "Casing 8.835\"");
    EXPECT_EQ(page.TotalVolumeTable()->item(3, 0)->text(), "Full Circulation");
    EXPECT_NE(page.TotalVolumeTable()->item(3, 2)->text(), "0.00") << "strokes at 100 SPM";

    // Ctrl+C copies the selected cells of a data row.
    strings->setFocus();
    strings->setCurrentCell(2, 1);
    strings->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 2), true);
    QTest::keyClick(strings, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.GetClipboardText(), "Shoe track\t" + strings->item(2, 2)->text().toStdString() + "\r\n7in Casing\t" +
                                         strings->item(3, 2)->text().toStdString());

    // The displacement type rebuilds the tables.
    const QString open = strings->item(2, 4)->text();
    page.DisplacementTypeCombo()->setCurrentIndex(1);
    emit page.DisplacementTypeCombo()->activated(1);
    EXPECT_EQ(data.m_displacementTypeCombo, 1);
    EXPECT_NE(strings->item(2, 4)->text(), open) << "close-ended displacement";

    TypeField(CementingField::ShoeToFloat, "80");
    EXPECT_EQ(page.ShoeTrackCapacityEdit()->text().toStdString(), FormatFixed(6.276 * 6.276 / 1029.4 * 80.0, 2));
    TypeField(CementingField::ShoeToFloat, "x");
    EXPECT_EQ(page.FieldEdit(CementingField::ShoeToFloat)->text(), "80");
}

TEST_F(CementingPageWindowTest, GridsTypedAsTheEngineerDoes) {
    TypeField(CementingField::StringDepth, "8000");
    TypeField(CementingField::PumpOutput, "0.1");
    GridWidget* volumes = page.GridView(CementingGrid::CementVolumes);
    TypeCell(volumes, 1, 1, "Lead");
    TypeCell(volumes, 1, 2, "0");
    TypeCell(volumes, 1, 4, "20");
    TypeCell(volumes, 2, 1, "Tail");
    TypeCell(volumes, 2, 2, "5000");
    EXPECT_EQ(data.m_cementVolumeGrid.TextMatrix(1, 3), "5000");
    EXPECT_EQ(data.m_cementVolumeGrid.TextMatrix(2, 3), "8000");
    // The Bottom is computed: typing there starts no edit.
    data.m_cementVolumeGrid.Select(1, 3);
    QTest::keyClicks(volumes, "7");
    EXPECT_FALSE(volumes->IsEditing());
    EXPECT_EQ(data.m_cementVolumeGrid.TextMatrix(1, 3), "5000");
    // Tab walks the columns as they read: a Top finished with Tab goes to
    // its computed Bottom, in sight, and only then to the Excess; a depth
    // typed after a Top never lands in the Excess column.
    data.m_cementVolumeGrid.Select(2, 2);
    volumes->setFocus();
    QTest::keyClicks(volumes, "4");
    ASSERT_TRUE(volumes->IsEditing());
    QTest::keyClicks(volumes->TextEditor(), "500");
    QTest::keyClick(volumes->TextEditor(), Qt::Key_Tab);
    EXPECT_EQ(data.m_cementVolumeGrid.TextMatrix(2, 2), "4500");
    EXPECT_EQ(data.m_cementVolumeGrid.Col(), 3) << "Tab after Top stops on Bottom";
    QTest::keyClicks(volumes, "9");
    EXPECT_FALSE(volumes->IsEditing());
    EXPECT_EQ(data.m_cementVolumeGrid.TextMatrix(2, 4), "");
    QTest::keyClick(volumes, Qt::Key_Tab);
    EXPECT_EQ(data.m_cementVolumeGrid.Col(), 4) << "and the next Tab on Excess";

    GridWidget* schedule = page.GridView(CementingGrid::PumpSchedule);
    TypeCell(schedule, 1, 1, "Spacer");
    TypeCell(schedule, 1, 2, ".5"); // a typed "." starts an edit, it deletes nothing
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(1, 2), "0.500");
    TypeCell(schedule, 1, 2, "100");
    TypeCell(schedule, 1, 6, "10");
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(1, 3), "1000");
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(1, 4), "10");
    EXPECT_TRUE(data.m_pumpScheduleGrid.ColHidden(7));

    // The Insert key opens a row above the current one, the Delete key
    // takes a whole selected row after the question.
    TypeCell(schedule, 2, 1, "Cement");
    TypeCell(schedule, 2, 2, "50");
    data.m_pumpScheduleGrid.Select(2, 1);
    QTest::keyClick(schedule, Qt::Key_Insert);
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(2, 1), "");
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(3, 1), "Cement");
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    data.m_pumpScheduleGrid.Select(3, 1, 3, 14);
    QTest::keyClick(schedule, Qt::Key_Delete);
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(3, 1), "");
    EXPECT_EQ(data.m_pumpScheduleGrid.TextMatrix(1, 1), "Spacer");

    // The inner string can be typed only while the job uses one.
    GridWidget* inner = page.GridView(CementingGrid::InnerString);
    data.m_innerStringGrid.Select(1, 1);
    QTest::keyClicks(inner, "D");
    EXPECT_FALSE(inner->IsEditing());
    QTest::mouseClick(page.InnerStringCheck(), Qt::LeftButton);
    EXPECT_EQ(data.m_bInnerString, 1);
    TypeCell(inner, 1, 1, "DP");
    TypeCell(inner, 1, 2, "5");
    TypeCell(inner, 1, 3, "4");
    TypeCell(inner, 1, 4, "1000");
    EXPECT_EQ(data.m_innerStringGrid.TextMatrix(1, 5), FormatFixed(16.0 / 1029.4, 7));
}

TEST_F(CementingPageWindowTest, CreateAndCalculate) {
    TypeField(CementingField::StringDepth, "8000");
    GridWidget* volumes = page.GridView(CementingGrid::CementVolumes);
    TypeCell(volumes, 1, 1, "Tail");
    TypeCell(volumes, 1, 2, "5000");
    QTest::mouseClick(page.Button("Create"), Qt::LeftButton);
    const GridModel& schedule = data.m_pumpScheduleGrid;
    EXPECT_EQ(schedule.TextMatrix(1, 1), "Spacer");
    EXPECT_EQ(schedule.TextMatrix(2, 1), "Tail");
    EXPECT_EQ(schedule.TextMatrix(2, 2), data.m_cementVolumeGrid.TextMatrix(1, 5));
    EXPECT_EQ(schedule.TextMatrix(3, 1), "Displacement Fluid");
    EXPECT_EQ(schedule.TextMatrix(3, 5), "10.5");

    ui.ExpectMessage("Warning: This action will reset pumping schedule do you wish to continue?", IDNO, "Cementing");
    QTest::mouseClick(page.Button("Create"), Qt::LeftButton);
    EXPECT_EQ(schedule.TextMatrix(1, 1), "Spacer");

    // Without mud, pump output or fluid properties the job is refused with
    // every reason at once.
    ui.ExpectMessage("Insufficient mud data for hydraulic model selected\n"
                     "Error: Incomplete mud data for selected hydraulics model\n"
                     "Error: No pumping schedule entered\n"
                     "Error: No pump output entered\n",
                     IDOK, "Cementing");
    QTest::mouseClick(page.Button("Calculate"), Qt::LeftButton);

    // A shoe track set after Create: the schedule was made for the string
    // without one, and its displacement now runs 80 ft of bore past the
    // float collar; the page says so under it. 8,000 ft of 6.276 in bore
    // hold 8,000 x 6.276^2 / 1029.4 = 306.1059 bbl ("306.11"), the 80 ft shoe
    // track 3.0611, so the float collar is reached with 303.0448 ("303.04").
    EXPECT_FALSE(page.ScheduleNote()->isVisibleTo(&page));
    TypeField(CementingField::FlowRate, "420");
    TypeField(CementingField::PumpOutput, "0.1");
    TypeField(CementingField::ShoeToFloat, "80");
    EXPECT_TRUE(page.ScheduleNote()->isVisibleTo(&page));
    EXPECT_EQ(page.ScheduleNote()->text().toStdString(),
              "Made for another string, over-displacement by 3.07 bbls: the string needs 303.04 bbls of "
              "displacement");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        page.grab().save(QString::fromUtf8(folder) + "/cementing-page.png");
    }
}

// A string of one casing typed on row 1 with no entry row below it (its
// tool-joint cells empty): the page's string table shows the casing, and
// Create displaces it to its float collar 24 length units above the shoe at
// 3,650, in feet and in metres. By hand, 6.184^2 / 1029.4 = 0.0371497
// bbl/ft: over 3,626 ft 134.70 bbl, 1,347 strokes at 0.1 bbl; per metre
// x 3.28084 = 0.121882 bbl/m, over 3,626 m 441.94 bbl, 4,419 strokes.
TEST(CementingPageOneRowCasing, TheTableShowsItAndCreateDisplacesItInFeetAndMetres) {
    const struct {
        const char* name;
        int lengthUnit;
        const char *total, *displacement, *strokes;
    } cases[] = {{"feet", 1, "135.5962", "134.70", "1347"}, {"metres", 3, "444.8696", "441.94", "4419"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
        ProjectDocument doc;
        ChangeLengthUnit(doc, c.lengthUnit); // Units > Length, before anything is typed
        CementingPageRow(doc.m_drillStringPage.m_wellGeometryGrid, 1, {"1", "2000", "", "8.681", "9.625"});
        CementingPageRow(doc.m_drillStringPage.m_wellGeometryGrid, 2, {"0", "3700", "", "8.5", ""});
        GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
        string.SetRows(2);
        CementingPageRow(string, 1, {"7in 29 lb/ft Casing", "7", "6.184", "", "", "29", "15", "3650"});
        doc.m_drillStringPage.m_strMudWeight = "10.5";
        CMainDlg_Tab5 page(doc);
        page.resize(1280, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        for (const auto& [field, text] : {std::pair{CementingField::StringDepth, "3650"},
                                          std::pair{CementingField::ShoeToFloat, "24"},
                                          std::pair{CementingField::FlowRate, "210"},
                                          std::pair{CementingField::PumpOutput, "0.1"}}) {
            QLineEdit* edit = page.FieldEdit(field);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        doc.m_cementingPage.m_bIncludeSpacer = 0;
        QTest::mouseClick(page.Button("Create"), Qt::LeftButton);

        VolumeTableView* strings = page.StringVolumeTable();
        ASSERT_EQ(strings->rowCount(), 4) << "two heading rows, the casing and the totals";
        EXPECT_EQ(strings->item(2, 1)->text(), "7in 29 lb/ft Casing");
        EXPECT_EQ(strings->item(3, 0)->text(), "Totals");
        EXPECT_EQ(strings->item(3, 3)->text().toStdString(), c.total);
        const GridModel& schedule = doc.m_cementingPage.m_pumpScheduleGrid;
        EXPECT_EQ(schedule.TextMatrix(1, 1), "Displacement Fluid");
        EXPECT_EQ(schedule.TextMatrix(1, 2), c.displacement);
        EXPECT_EQ(schedule.TextMatrix(1, 3), c.strokes);
        EXPECT_EQ(strings->item(1, 2)->text().toStdString(),
                  std::string("Capacity bbls/") + (c.lengthUnit == 3 ? "m" : "ft"));
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QCoreApplication::processEvents();
            page.grab().save(QString::fromUtf8(folder) + "/cementing-one-row-casing-" + c.name + ".png");
        }
        ui.VerifyAllUsed();
    }
}

} // namespace

// The chart window's labels and mouse tools driven as the user drives them.
// With ZZ_SCREENSHOT_DIR set, pictures of the label editor and of dragged
// labels are written there (run under Xvfb at 1280 x 800 to look at them).
#include "charts/gui/CChartResults2.h"
#include "charts/gui/CDataLabelEdit.h"
#include "charts/gui/CMouseLabelAdd.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/DataLabels.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/charts/ChartTestRecords.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/support/gui/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChartView>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A plan-like chart of one series from (0, 0) to (1000, 800), with one
// tethered label: text at (300, 600), pointer end at (100, 500).
ChartFormat LabelledRecord()
{
    ChartFormat record;
    record.m_nChartType = 13;
    record.m_strTitle = "Plan View";
    record.m_strXAxisTitle = "E/W (ft)";
    record.m_strYAxisTitle = "N/S (ft)";
    // The first row holds the headings. Each later row gives north, then east, so the last one,
    // 800 and 1000, is the point (1000, 800).
    FillSeriesFromColumns(record, {{"N", "Well"}, {"0", "0"}, {"400", "300"}, {"800", "1000"}});
    // Column 1 is X (east), column 0 is Y (north), upward.
    record.m_bYFlags[ChartAxisFlag::kInverted] = 0;
    record.m_nExtra[ChartOption::kLabelsShown] = 1;
    record.m_nExtra[ChartOption::kLabelTetherLines] = 1;
    // Labels are counted from 1: with a count of 1 the label is in m_strLabels[1], and the next
    // one added goes into slot 2.
    record.m_nExtra[ChartOption::kLabelCount] = 1;
    record.m_strLabels[1] = {"", "300.00", "600.00", "Kick-off", "100.00", "500.00"};
    return record;
}

// Runs the window on `record`; `drive` acts on the shown window, `answer`
// on every dialog the window opens itself.
void RunWindow(ChartFormat& record, const std::function<void(CChartResults2&)>& drive,
               const std::function<int(QDialog&)>& answer = {}, int equalAspect = 0)
{
    CChartResults2 window;
    window.m_pFormat = &record;
    window.m_state.m_bEqualAspect = equalAspect;
    ScriptedModals modals([&](QDialog& dialog) {
        // The handler receives the chart window and every dialog opened from it. The address tells
        // them apart; a dialog that comes up when the test gave no `answer` is a failure.
        if (&dialog != &window) {
            if (answer)
                return answer(dialog);
            ADD_FAILURE() << "unexpected " << dialog.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        // A fixed size keeps the scale between data and pixels the same, which the mouse tests
        // rely on for their tolerances.
        dialog.resize(1280, 800);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        drive(window);
        return dialog.result();
    });
    window.DoModal();
}

// The index of the first text annotation whose text holds `text`.
int TextAnnotation(const ChartWidget& chart, const std::string& text)
{
    // Searches for part of the text because the stored annotation begins with an alignment mark
    // such as "|l". Gives -1 when nothing matches.
    for (int i = 0; i < chart.AnnotationCount(); ++i)
        if (chart.Annotation(i)->kind == ChartAnnotationKind::Text && chart.Annotation(i)->text.find(text) != std::string::npos)
            return i;
    return -1;
}

// A QChartView is a graphics view and takes its mouse events through its viewport, so clicks have
// to be sent there.
QWidget* Screen(CChartResults2& w) { return w.Chart()->findChild<QChartView*>()->viewport(); }

QPoint ScreenPoint(CChartResults2& w, double x, double y)
{
    // DataToPixel answers in the chart widget's coordinates; the click needs those of the viewport
    // inside it.
    return Screen(w)->mapFrom(w.Chart(), w.Chart()->DataToPixel(x, y).toPoint());
}

} // namespace

TEST(ChartLabelTools, EditorStoresCompleteRowsAndCancelChangesNothing)
{
    TestUserInterface ui;
    ChartFormat record = LabelledRecord();
    const DataLabelGroups labelsBefore = record.m_strLabels;
    const auto optionsBefore = record.m_nExtra;
    // Cancel comes first, because the OK round changes the record and the comparison with the
    // copies above would no longer hold.
    for (bool ok : {false, true}) {
        RunWindow(record, [](CChartResults2& w) {
            w.CommandAction(CChartResults2::kEditDataLabels)->trigger();
            w.close();
        }, [&](QDialog& dialog) {
            auto* editor = dynamic_cast<CDataLabelEdit*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return int(QDialog::Rejected);
            dialog.show();
            GridModel& grid = editor->Grid();
            // Row 1 is the first label; columns 1, 2 and 3 hold X, Y and the text.
            EXPECT_EQ(grid.TextMatrix(1, 3), "Kick-off");
            grid.SetTextMatrix(2, 1, "750");
            grid.SetTextMatrix(2, 2, "200");
            grid.SetTextMatrix(2, 3, "Target");
            // Writing to the model bypasses the view, so the signal that follows a typed edit is
            // sent by hand.
            emit editor->GridView()->afterEdit(2, 3);
            editor->BoldLabels()->setChecked(true);
            SaveScreenshot(dialog, "label_editor.png");
            if (!ok) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            editor->OnOK();
            return int(QDialog::Accepted);
        });
        if (!ok) {
            EXPECT_EQ(record.m_strLabels, labelsBefore) << "Cancel";
            EXPECT_EQ(record.m_nExtra, optionsBefore) << "Cancel";
            // The checks below describe the OK round only.
            continue;
        }
        EXPECT_EQ(record.m_nExtra[ChartOption::kLabelCount], 2);
        EXPECT_EQ(record.m_strLabels[1][ChartLabelText::kPointerX], "100.00") << "the unchanged label keeps its tether";
        EXPECT_EQ(record.m_strLabels[2][ChartLabelText::kText], "Target");
        // Typed as "750" and stored with two decimals.
        EXPECT_EQ(record.m_strLabels[2][ChartLabelText::kX], "750.00");
        EXPECT_EQ(record.m_nExtra[ChartOption::kLabelBold], 1);
    }
}

TEST(ChartLabelTools, DeleteKeyInTheEditorEmptiesTheSelectedCells)
{
    TestUserInterface ui;
    ChartFormat record = LabelledRecord();
    CDataLabelEdit editor(record, 1, 1);
    editor.show();
    // Selects a single cell, row 1 and column 3, so that the X value beside it can show that the
    // key empties nothing outside the selection.
    editor.Grid().Select(1, 3, 1, 3);
    editor.GridView()->setFocus();
    QTest::keyClick(editor.GridView(), Qt::Key_Delete);
    EXPECT_EQ(editor.Grid().TextMatrix(1, 3), "");
    EXPECT_EQ(editor.Grid().TextMatrix(1, 1), "300.00");
}

TEST(ChartLabelTools, AddLabelWithTheMouse)
{
    TestUserInterface ui;
    ChartFormat record = LabelledRecord();
    // Counts the prompts: the first is rejected, the second accepted. The total of 2 at the end
    // also shows that each click opened exactly one.
    int prompts = 0;
    RunWindow(record, [](CChartResults2& w) {
        w.CommandAction(CChartResults2::kAddDataLabel)->trigger();
        EXPECT_TRUE(w.AddLabelMode());
        // The first prompt is cancelled: the mode stays.
        QTest::mouseClick(Screen(w), Qt::LeftButton, {}, ScreenPoint(w, 500, 300));
        EXPECT_TRUE(w.AddLabelMode());
        QTest::mouseClick(Screen(w), Qt::LeftButton, {}, ScreenPoint(w, 500, 300));
        // An accepted label ends the mode, so a further click would not add another.
        EXPECT_FALSE(w.AddLabelMode());
        EXPECT_GE(TextAnnotation(*w.Chart(), "Gas cap"), 0);
        w.close();
    }, [&](QDialog& dialog) {
        auto* prompt = dynamic_cast<CMouseLabelAdd*>(&dialog);
        EXPECT_NE(prompt, nullptr);
        if (!prompt || ++prompts == 1)
            return int(QDialog::Rejected);
        prompt->TextEdit()->setPlainText("Gas cap");
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(prompts, 2);
    ASSERT_EQ(record.m_nExtra[ChartOption::kLabelCount], 2);
    const auto& added = record.m_strLabels[2];
    EXPECT_EQ(added[ChartLabelText::kText], "Gas cap");
    // The position comes from a click on a whole pixel, so it is only near the data point aimed
    // at. 15 units allow for the rounding.
    EXPECT_NEAR(CAtof(added[ChartLabelText::kX]), 500.0, 15.0);
    EXPECT_NEAR(CAtof(added[ChartLabelText::kY]), 300.0, 15.0);
    // A label that has not been dragged has its pointer end at its own position.
    EXPECT_EQ(added[ChartLabelText::kPointerX], added[ChartLabelText::kX]);
}

TEST(ChartLabelTools, DraggedTetheredLabelChangesSidesAndIsKept)
{
    TestUserInterface ui;
    ChartFormat record = LabelledRecord();
    RunWindow(record, [](CChartResults2& w) {
        ChartWidget& chart = *w.Chart();
        const int text = TextAnnotation(chart, "Kick-off");
        // The tether's annotations stand before the text in the list, so `text - 1` below is its
        // end and must be a valid index.
        ASSERT_GE(text, 2);
        // "|l" goes with a text to the right of its pointer end, here 300 against 100. Dragging it
        // to -100 puts it on the left and turns the mark into "|r".
        EXPECT_EQ(chart.Annotation(text)->text, "|lKick-off");
        EXPECT_EQ(chart.Annotation(text - 1)->kind, ChartAnnotationKind::LineEnd);
        // A click on the tether's end picks the label it leads to.
        w.OnAnnotationClicked(text - 1, ChartAnnotationKind::LineEnd);
        EXPECT_EQ(w.SelectedAnnotation(), text);
        EXPECT_EQ(chart.Annotation(text)->colour, kSelectedAnnotationColour);
        // The handlers are called directly with data coordinates, in the order of a real drag:
        // pick, move, release. This avoids the rounding of pixel positions.
        w.OnChartMouseMoved(-100.0, 600.0);
        w.OnChartButtonReleased();
        EXPECT_EQ(chart.Annotation(text)->text, "|rKick-off");
        EXPECT_EQ(chart.Annotation(text - 1)->x, chart.Annotation(text)->x) << "the tether follows";
        SaveScreenshot(w, "dragged_label.png");
        w.OnClickedElsewhere(900.0, 100.0);
        EXPECT_NE(chart.Annotation(text)->colour, kSelectedAnnotationColour) << "its own colour back";
        w.close();
    });
    // The alignment mark belongs to the drawn annotation only; the record keeps the plain text.
    EXPECT_EQ(record.m_strLabels[1][ChartLabelText::kText], "Kick-off");
    EXPECT_LT(CAtof(record.m_strLabels[1][ChartLabelText::kX]), 100.0);
    // Dragging moves the text and the tether's end at the text, while the pointer end stays where
    // it was.
    EXPECT_EQ(record.m_strLabels[1][ChartLabelText::kPointerX], "100.00");
}

TEST(ChartLabelTools, ScreenReaderShowsTheValuesUnderTheMouse)
{
    ChartFormat record = LabelledRecord();
    RunWindow(record, [](CChartResults2& w) {
        w.ToolButton("Show screen reader")->trigger();
        ASSERT_TRUE(w.ScreenReaderOn());
        w.OnChartMouseMoved(123.456, 400.0);
        ChartTableAnnotation table = w.Chart()->Settings().table;
        ASSERT_TRUE(table.shown);
        EXPECT_EQ(table.rows[0][0].text, "Screen Reader");
        EXPECT_EQ(table.rows[1][0].text, "E/W (ft)");
        // Row 0 is the heading, row 1 the X axis with its title and value, row 2 the Y axis.
        // Values are rounded to two decimals, so 123.456 reads 123.46.
        EXPECT_EQ(table.rows[1][1].text, "123.46");
        EXPECT_EQ(table.rows[2][1].text, "400.00");
        // Far outside the X axis, so its value is blanked instead of showing a number that is not
        // on the chart.
        w.OnChartMouseMoved(-1.0e6, 400.0);
        // `table` is a copy and has to be fetched again after each move.
        table = w.Chart()->Settings().table;
        EXPECT_EQ(table.rows[1][1].text, "        ");
        w.ToolButton("Show screen reader")->trigger();
        EXPECT_FALSE(w.Chart()->Settings().table.shown);
        w.close();
    });
}

TEST(ChartLabelTools, TogglesReachTheRecord)
{
    ChartFormat record = LabelledRecord();
    RunWindow(record, [](CChartResults2& w) {
        // The record starts with labels shown, so one trigger switches them off; the other two
        // commands end switched on. The record is checked after the close, which is when the edits
        // are kept.
        w.CommandAction(CChartResults2::kLabelsOnOff)->trigger();
        w.CommandAction(CChartResults2::kShowSeriesLabels)->trigger();
        w.CommandAction(CChartResults2::kShadeBuckling)->trigger();
        w.close();
    });
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelsShown], 0);
    EXPECT_EQ(record.m_nExtra[ChartOption::kSeriesLabelsShown], 1);
    EXPECT_EQ(record.m_nExtra[ChartOption::kBucklingShaded], 1);
    EXPECT_EQ(record.m_strLabels[1][ChartLabelText::kText], "Kick-off") << "hidden labels are kept";
}

TEST(ChartLabelTools, ZoomWithEqualScalesSetsTheAspectAndUndoRestoresTheBuild)
{
    ChartFormat record = LabelledRecord();
    RunWindow(record, [](CChartResults2& w) {
        // Copied before any zoom, as the reference for what undo has to bring back. This run is
        // started with equal scales on, through the last argument of RunWindow.
        const ChartBuild built = w.LastBuild();
        EXPECT_DOUBLE_EQ(w.Aspect(), built.aspect);
        w.Chart()->ZoomTo({0, 300}, {100, 200});
        // The aspect is the Y span over the X span: 100 / 300 here, and 200 / 100 = 2 for the next
        // zoom.
        EXPECT_DOUBLE_EQ(w.Aspect(), 1.0 / 3.0);
        w.Chart()->ZoomTo({0, 100}, {100, 300});
        EXPECT_DOUBLE_EQ(w.Aspect(), 2.0);
        // One undo goes back past both zooms to the built view, not to the first zoom, so a second
        // undo has nothing left and returns false.
        w.Chart()->UndoZoom();
        EXPECT_DOUBLE_EQ(w.Aspect(), built.aspect);
        EXPECT_EQ(w.Chart()->XRange().min, built.xExtent.min);
        EXPECT_EQ(w.Chart()->XRange().max, built.xExtent.max);
        EXPECT_FALSE(w.Chart()->UndoZoom()) << "back at the built view";
        w.close();
    }, {}, 1);
}

/*
 * Drives a ChartWidget with synthetic mouse events and checks the notifications it emits and the
 * settings it reports afterwards. Each test builds a WatchedChart, whose constructor hooks the
 * widget's signals to one event log, and then sends gestures in widget pixels to the viewport that
 * really receives the mouse. The log only grows, so a test that checks a second gesture clears it
 * first. Positions that pass through whole pixels are compared with a tolerance, while extents
 * restored or set by a call must match exactly.
 */
#include "platform/chart/gui/ChartWidget.h"

#include "tests/platform/chart/gui/ChartTestPictures.h"

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A chart whose notifications are written down in order.
struct WatchedChart : ShownChart {
    // One log for all the signals, so the order between different notifications can be checked
    // too.
    std::vector<std::string> events;
    // Written by both "elsewhere" and "move"; the other notifications leave it alone, so it still
    // holds the click position after "released".
    ChartPoint lastPosition;

    // The lambdas capture this without a context object and stay connected as long as the widget
    // lives, so a WatchedChart must stay where it was constructed.
    explicit WatchedChart(const ChartSettings& settings) : ShownChart(settings)
    {
        ChartWidget* chart = widget.get();
        // The kind is logged as its number, so the expected texts depend on the enumerator values:
        // Text reads 0 and LineEnd reads 2.
        QObject::connect(chart, &ChartWidget::annotationClicked, [this](int index, ChartAnnotationKind kind) {
            events.push_back("annotation " + std::to_string(index) + " kind " + std::to_string(static_cast<int>(kind)));
        });
        QObject::connect(chart, &ChartWidget::clickedElsewhere, [this](double x, double y) {
            lastPosition = {x, y};
            events.push_back("elsewhere");
        });
        QObject::connect(chart, &ChartWidget::zoomed, [this](double, double, double, double) { events.push_back("zoomed"); });
        QObject::connect(chart, &ChartWidget::zoomUndone, [this] { events.push_back("zoom undone"); });
        QObject::connect(chart, &ChartWidget::mouseMoved, [this](double x, double y) {
            lastPosition = {x, y};
            events.push_back("move");
        });
        QObject::connect(chart, &ChartWidget::buttonReleased, [this] { events.push_back("released"); });
    }

    // A chart view is a scroll area and gets its mouse events through its viewport; events sent to
    // the outer widget would not take that path.
    QWidget* Surface() const { return widget->findChild<QChartView*>()->viewport(); }

    // Takes pos in the widget's pixels and maps it to the viewport's. The buttons argument is the
    // state after the event, so a press includes its button and a release does not. sendEvent
    // delivers before it returns, so the log can be read straight away.
    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* surface = Surface();
        const QPointF local = surface->mapFrom(widget.get(), QPointF(pos));
        QMouseEvent event(type, local, surface->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton) { Send(QEvent::MouseButtonPress, pos, button, button); }
    // A move has no button of its own; the held ones go in buttons. The default is a left drag,
    // and Qt::NoButton makes it a hover.
    void Move(QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        Send(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void Click(QPoint pos)
    {
        Press(pos);
        Release(pos);
    }
};

// A line from (20, 20) to (60, 60), a label at its end and a table at (70, 30). The tests address
// the annotations by the indexes noted here, so their order matters.
ChartSettings LabelledChart()
{
    ChartSettings settings = EmptyFixedChart();
    ChartAnnotation a;
    a.kind = ChartAnnotationKind::LineStart;
    a.x = 20;
    a.y = 20;
    settings.annotations.push_back(a); // 0
    a.kind = ChartAnnotationKind::LineEnd;
    a.x = 60;
    a.y = 60;
    settings.annotations.push_back(a); // 1
    // The same object is pushed again, so the label keeps the line end's position (60, 60).
    a.kind = ChartAnnotationKind::Text;
    a.text = "|lLabel";
    settings.annotations.push_back(a); // 2
    settings.table.shown = true;
    settings.table.x = 70;
    settings.table.y = 30;
    settings.table.rows = {{{"Mud Weight", 0xFF0000FFu}, {"10.5 ppg", kChartBlack}}};
    return settings;
}

} // namespace

TEST(ChartWidgetMouse, EachNotificationComesFromTheMouse)
{
    WatchedChart chart(LabelledChart());

    // The text of the label, right of and above its point.
    chart.Click(chart.Pixel(60, 60) + QPoint(15, -6));
    EXPECT_EQ(chart.events, (std::vector<std::string>{"annotation 2 kind 0", "released"}));

    // The tether line answers with its line end.
    chart.events.clear();
    // (40, 40) is the middle of the line from (20, 20) to (60, 60), away from both ends and the
    // label.
    chart.Click(chart.Pixel(40, 40));
    EXPECT_EQ(chart.events, (std::vector<std::string>{"annotation 1 kind 2", "released"}));

    // Anywhere else: a click with its data position.
    chart.events.clear();
    const QPoint empty = chart.Pixel(80, 80);
    chart.Click(empty);
    EXPECT_EQ(chart.events, (std::vector<std::string>{"elsewhere", "released"}));
    EXPECT_NEAR(chart.lastPosition.x, 80, 0.5);
    EXPECT_NEAR(chart.lastPosition.y, 80, 0.5);

    chart.events.clear();
    // With no button held the log must contain the move and nothing else.
    chart.Move(chart.Pixel(25, 75), Qt::NoButton);
    EXPECT_EQ(chart.events, (std::vector<std::string>{"move"}));
    EXPECT_NEAR(chart.lastPosition.x, 25, 0.5);
    EXPECT_NEAR(chart.lastPosition.y, 75, 0.5);
}

TEST(ChartWidgetMouse, RubberBandZoomAndUndoRestoreTheExtents)
{
    WatchedChart chart(LabelledChart());
    const ChartSettings before = chart.widget->Settings();

    // Dragging from (10, 90) to (50, 50) spans x 10 to 50 and y 50 to 90, whichever corner comes
    // first.
    chart.Press(chart.Pixel(10, 90));
    chart.Move(chart.Pixel(30, 70));
    chart.Move(chart.Pixel(50, 50));
    chart.Release(chart.Pixel(50, 50));
    EXPECT_EQ(chart.events.front(), "move");
    // Only the first and the last two entries are fixed, so the number of moves reported during
    // the drag is left open.
    EXPECT_EQ(std::vector<std::string>(chart.events.end() - 2, chart.events.end()),
              (std::vector<std::string>{"zoomed", "released"}));
    const ChartSettings zoomed = chart.widget->Settings();
    EXPECT_NEAR(zoomed.xAxis.min, 10, 0.5);
    EXPECT_NEAR(zoomed.xAxis.max, 50, 0.5);
    EXPECT_NEAR(zoomed.yAxis.min, 50, 0.5);
    EXPECT_NEAR(zoomed.yAxis.max, 90, 0.5);
    // The picture follows: data (30, 70) now lies in the middle of the plot.
    EXPECT_NEAR(chart.widget->DataToPixel(30, 70).x(), chart.widget->PlotArea().center().x(), 2.0);

    chart.events.clear();
    // A right click without a drag is the undo gesture.
    chart.Press(chart.Pixel(30, 70), Qt::RightButton);
    chart.Release(chart.Pixel(30, 70), Qt::RightButton);
    EXPECT_EQ(chart.events, (std::vector<std::string>{"zoom undone", "released"}));
    const ChartSettings restored = chart.widget->Settings();
    // Compared exactly: undo has to bring back the very extents from before, not ones worked out
    // again from pixels.
    EXPECT_EQ(restored.xAxis.min, before.xAxis.min);
    EXPECT_EQ(restored.xAxis.max, before.xAxis.max);
    EXPECT_EQ(restored.yAxis.min, before.yAxis.min);
    EXPECT_EQ(restored.yAxis.max, before.yAxis.max);
    EXPECT_FALSE(chart.widget->UndoZoom()); // nothing more to undo
}

TEST(ChartWidgetMouse, GridLinesAndDisplaySettingsChangeWithoutLosingTheZoom)
{
    ChartSettings settings = LabelledChart();
    settings.gridMode = kChartGridLinesOn;
    WatchedChart chart(settings);
    chart.widget->ZoomTo({10, 50}, {50, 90});
    const QImage withGrid = chart.Picture();
    chart.widget->SetGridMode(kChartGridLinesOff);
    // The whole block is read, one entry changed and the block handed back, so the other display
    // settings keep their values.
    ChartDisplaySettings display = chart.widget->Settings().display;
    display.startSettings[4] = 0;
    chart.widget->SetDisplaySettings(display);

    const ChartSettings shown = chart.widget->Settings();
    EXPECT_EQ(shown.gridMode, kChartGridLinesOff);
    EXPECT_EQ(shown.display.startSettings[4], 0);
    EXPECT_EQ(shown.xAxis.min, 10.0);
    EXPECT_EQ(shown.yAxis.max, 90.0);
    // The light grey grid lines are gone from the plot.
    auto gridGrey = ColourNear(200, 200, 200, 12);
    // The inset of 3 pixels keeps the plot's frame out of the count.
    const QRect plot = chart.widget->PlotArea().toRect().adjusted(3, 3, -3, -3);
    EXPECT_GT(CountPixels(withGrid, plot, gridGrey), 100);
    EXPECT_LT(CountPixels(chart.Picture(), plot, gridGrey), 20);
    // The undo still succeeds, so neither setter dropped the extents remembered by the zoom.
    EXPECT_TRUE(chart.widget->UndoZoom());
}

TEST(ChartWidgetMouse, TheTableIsDraggedAndItsPositionReadsBack)
{
    WatchedChart chart(LabelledChart());
    const QPoint corner = chart.Pixel(70, 30);
    // The grab point lies 10 pixels right of and 8 below the table's corner, inside its first
    // cell.
    const QPoint grab = corner + QPoint(10, 8);
    chart.Press(grab);
    chart.Move(grab + QPoint(-50, 40));
    chart.Move(grab + QPoint(-100, 80));
    chart.Release(grab + QPoint(-100, 80));
    EXPECT_EQ(chart.events.back(), "released");
    EXPECT_EQ(std::count(chart.events.begin(), chart.events.end(), "elsewhere"), 0);
    EXPECT_EQ(std::count(chart.events.begin(), chart.events.end(), "zoomed"), 0);

    // The corner moves by the same (-100, 80) pixels as the mouse; the grab offset of (10, 8) must
    // not end up in the table's position.
    const ChartPoint expected = chart.widget->PixelToData(QPointF(corner + QPoint(-100, 80)));
    const ChartSettings shown = chart.widget->Settings();
    EXPECT_NEAR(shown.table.x, expected.x, 0.3);
    EXPECT_NEAR(shown.table.y, expected.y, 0.3);
    EXPECT_LT(shown.table.x, 70);
    // Pixels count downwards and data values upwards, so a drag down lowers y.
    EXPECT_LT(shown.table.y, 30);
}

TEST(ChartWidgetMouse, TheCallerMovesARecolouredAnnotation)
{
    WatchedChart chart(LabelledChart());
    chart.widget->MoveAnnotation(2, 35, 45);
    // Red sits in the low byte: 0xFF0000FF is looked for below as RGB (255, 0, 0).
    chart.widget->SetAnnotationColour(2, 0xFF0000FFu);
    chart.widget->SetAnnotationText(2, "|rLabel");
    chart.widget->MoveAnnotation(99, 0, 0); // out of range: ignored
    const ChartSettings shown = chart.widget->Settings();
    EXPECT_EQ(shown.annotations[2].x, 35);
    EXPECT_EQ(shown.annotations[2].y, 45);
    EXPECT_EQ(shown.annotations[2].colour, 0xFF0000FFu);
    EXPECT_EQ(shown.annotations[2].text, "|rLabel");
    const QImage picture = chart.Picture();
    const QPoint point = chart.Pixel(35, 45);
    // The first table cell has the same red, so the search is kept to a box of 240 by 60 pixels
    // round the label's point.
    const QRect text = BoundingBox(picture, QRect(point.x() - 120, point.y() - 30, 240, 60), ColourNear(255, 0, 0, 100));
    // A null rectangle has a right edge of -1 and would pass the next check without any text
    // drawn.
    ASSERT_FALSE(text.isNull());
    // The "|r" prefix puts the text to the left of its point, where "|l" put it to the right.
    EXPECT_LE(text.right(), point.x());
}

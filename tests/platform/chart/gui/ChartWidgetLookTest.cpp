// A depth chart with every kind of annotation and both dialogs, as the user
// sees them. With ZZ_SCREENSHOT_DIR set, pictures of the three are written
// there (run under Xvfb at 1280 x 800 to look at them).
#include "platform/chart/gui/ChartWidget.h"

#include "platform/ui/gui/RunModal.h"
#include "tests/platform/chart/gui/ChartTestPictures.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Appends to the list, so the order of calls is the order of the entries; a line or polygon is
// built from consecutive calls.
void AddAnnotation(ChartSettings& settings, ChartAnnotationKind kind, double x, double y, std::string text = {},
                   ChartColour colour = kChartBlack, int marker = 0)
{
    ChartAnnotation a;
    a.kind = kind;
    a.x = x;
    a.y = y;
    a.text = std::move(text);
    a.colour = colour;
    a.markerCode = marker;
    settings.annotations.push_back(a);
}

// A hookload chart as the results charts draw it: depths negated on an
// inverted axis, a missing point in one series, buckling shaded.
ChartSettings HookloadDepthChart()
{
    ChartSettings s;
    s.title = "Well A-12 - Drilling Hookloads";
    s.subtitle = "MPD Back Pressure: 250.00psi";
    s.xAxis.title = "Hookload (klbs)";
    s.yAxis.title = "Measured Depth (ft)";
    s.yAxis.inverted = true;
    const struct {
        const char* name;
        ChartColour colour;
        int style;
        // Besides setting the slope, this value picks out curves below: 0.25 gets the missing
        // point, and anything under -0.5 is shifted left by 150.
        double friction;
    } curves[] = {{"PU @ 0.25 OH", 0xFFFF0000u, 9, 0.25},
                  {"SO @ 0.25 OH", 0xFF0000FFu, 16, -0.25},
                  {"Rotating Off Btm", 0xFF00FF00u, 9, 0.0},
                  {"Sin Buckling", 0xFFFFFF00u, 17, -0.9}};
    for (const auto& c : curves) {
        ChartSeries series;
        series.name = c.name;
        series.colour = c.colour;
        series.lineStyle = c.style;
        for (int k = 0; k <= 60; ++k) {
            const double depth = 200.0 * k;
            // The curves fan out towards the surface. At depth 0 the first gives 80 + 216 * 1.25 =
            // 350 and the buckling one 80 + 216 * 0.1 - 150 = -48.4; at 12000 ft the slope term is
            // zero, leaving 80 and -70.
            const double load = 80.0 + 0.018 * (12000 - depth) * (1.0 + c.friction) - (c.friction < -0.5 ? 150 : 0);
            // One gap at 6000 ft (k = 30), with both coordinates marked missing.
            const bool missing = c.friction == 0.25 && k == 30;
            series.x.push_back(missing ? kChartMissingValue : load);
            series.y.push_back(missing ? kChartMissingValue : -depth);
        }
        s.series.push_back(series);
    }
    // Buckling shaded: a translucent polygon along the buckling curve.
    AddAnnotation(s, ChartAnnotationKind::PolygonStart, 0, 0, {}, 0x8C00FFFFu);
    // The factor 0.1 is 1 + (-0.9), so these 13 points lie on the buckling curve. With the start
    // at (0, 0) and the close at (0, -12000) they enclose the area between the curve and zero
    // load. Changing the load formula above means changing this one too.
    for (int k = 0; k <= 60; k += 5) {
        const double depth = 200.0 * k;
        AddAnnotation(s, ChartAnnotationKind::PolygonPoint, 80.0 + 0.018 * (12000 - depth) * 0.1 - 150, -depth, {},
                      0x8C00FFFFu);
    }
    AddAnnotation(s, ChartAnnotationKind::PolygonClose, 0, -12000, {}, 0x8C00FFFFu);
    // A tethered data label and labels with every placement code.
    AddAnnotation(s, ChartAnnotationKind::LineStart, 260, -3000);
    AddAnnotation(s, ChartAnnotationKind::LineEnd, 330, -1500);
    // Shares its position with the line's end, which ties the text to the point at (260, -3000).
    AddAnnotation(s, ChartAnnotationKind::Text, 330, -1500, "|lTight spot at 3000 ft", 0xFF0000FFu);
    const char* labels[] = {"|lleft above", "|Lleft below", "|rright above", "|Rright below", "|ccentre above",
                            "|Ccentre below"};
    // Three columns and two rows: i = 4 gives x = 240 + 40 * 1 = 280 and y = -7000 - 1800 = -8800.
    for (int i = 0; i < 6; ++i)
        AddAnnotation(s, ChartAnnotationKind::Text, 240.0 + 40 * (i % 3), -7000.0 - 1800 * (i / 3), labels[i],
                      kChartBlack);
    // Same positions as the labels, so each placement can be seen against its marker. The lower
    // row also lies on the liner's line at -8800.
    for (int i = 0; i < 6; ++i)
        AddAnnotation(s, ChartAnnotationKind::Marker, 240.0 + 40 * (i % 3), -7000.0 - 1800 * (i / 3), " ",
                      0xFF0000FFu, 7);
    // Survey stations as markers 6 and 10.
    AddAnnotation(s, ChartAnnotationKind::Marker, 150, -9500, "MD: 9500", 0xFF00FF00u, 6);
    AddAnnotation(s, ChartAnnotationKind::Marker, 170, -10500, " ", 0xFFFF0000u, 10);
    // Casing shoes and BHA components.
    s.horizontalLines.push_back({-4500, "|l9.625 Casing", 0, kChartBlack});
    s.horizontalLines.push_back({-8800, "|l7.000 Liner", 0, kChartBlack});
    s.horizontalLines.push_back({-11700, "|rJar", 0, kChartBlack});
    s.table.shown = true;
    s.table.x = 250;
    s.table.y = -300;
    // Each cell is a text with its own colour; the third row keeps two empty cells.
    s.table.rows = {{{"Drill String", 0xFFFF0000u}, {"Length", 0xFFFF0000u}},
                    {{"5in DP ", 0xFFFF0000u}, {"11000.00", 0xFFFF0000u}},
                    {{"", kChartBlack}, {"", kChartBlack}},
                    {{"Mud Weight", 0xFFFF0000u}, {"10.50 ppg", kChartBlack}}};
    return s;
}

// Does nothing unless the variable is set, and a failed save does not fail the test.
void SaveShot(const QImage& image, const char* name)
{
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QString::fromUtf8(folder) + QStringLiteral("/") + QString::fromLatin1(name));
}

} // namespace

TEST(ChartWidgetLook, DepthChartWithEveryAnnotationAndBothDialogs)
{
    ShownChart chart(HookloadDepthChart(), QSize(1280, 760));
    const QImage shown = chart.widget->grab().toImage();
    SaveShot(shown, "chart-depth.png");
    EXPECT_GT(CountPixels(shown, shown.rect(), Saturated()), 2000);
    // The screen and a picture of the same size agree.
    const QImage picture = chart.Picture();
    // grab() returns device pixels, so on a scaled screen its size already includes the ratio.
    EXPECT_EQ(picture.size(), shown.size() * shown.devicePixelRatio());

    int dialogs = 0;
    // Stands in for the user while a dialog is open. It captures the local counter by reference,
    // so it must not stay installed after this test ends.
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        ++dialogs;
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        // The name follows the order of the two calls below: customise first, then export.
        SaveShot(dialog.grab().toImage(), dialogs == 1 ? "chart-customise.png" : "chart-export.png");
        EXPECT_GT(dialog.width(), 200);
        // Rejecting sets the result that is returned next, which is why both calls below are
        // expected to give false.
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(chart.widget->RunCustomizeDialog());
    EXPECT_FALSE(chart.widget->RunExportDialog());
    SetModalInterceptor(previous);
    // A false return alone would not prove that a dialog had opened.
    EXPECT_EQ(dialogs, 2);
}

/*
 * Draws charts in a real widget and judges the result by the pixels, the Qt axes and legend, and
 * the settings handed back. A test builds its settings, shows them through ShownChart, takes a
 * picture and probes it at places found by mapping data points to pixels. Some tests then change
 * the settings and take a new picture, since a picture already taken does not follow the widget.
 * The helpers at the top build line series and turn a row of dark pixels into a short word for its
 * dash pattern.
 */
#include "platform/chart/gui/ChartWidget.h"

#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/gui/ChartPens.h"
#include "tests/platform/chart/gui/ChartTestPictures.h"

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace {

// Colours are written alpha, blue, green, red from the highest byte to the lowest, so 0xFF0000FF
// is opaque red and 0xFFFF0000 opaque blue.
ChartSeries LineSeries(std::string name, std::vector<double> x, std::vector<double> y, ChartColour colour,
                       int lineStyle = 11)
{
    ChartSeries series;
    series.name = std::move(name);
    series.x = std::move(x);
    series.y = std::move(y);
    series.colour = colour;
    series.lineStyle = lineStyle;
    return series;
}

// Walks along row `y` from `left` to `right` and returns the lengths of the
// runs of dark pixels, leaving out the first and last (cut) runs.
std::vector<int> DarkRuns(const QImage& image, int y, int left, int right)
{
    std::vector<int> runs;
    int length = 0;
    for (int x = left; x <= right; ++x) {
        if (Dark()(image.pixelColor(x, y)))
            ++length;
        else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    // A run that reaches the right edge has no light pixel after it to end it, so it is added
    // here.
    if (length > 0)
        runs.push_back(length);
    // Trimming needs at least three runs: lengths 3, 8, 8, 5 become 8, 8. One or two runs are
    // returned as they are, so a solid line keeps its single run.
    if (runs.size() > 2)
        return std::vector<int>(runs.begin() + 1, runs.end() - 1);
    return runs;
}

// The dash pattern a row of runs shows: "solid", or the repeating word of
// long (L) and short (S) dashes ("L", "S", "LS", "LSS").
std::string DashWord(const std::vector<int>& runs)
{
    // No runs at all also reads as "solid"; a line that was not drawn is noticed by the width
    // check in the test, not here.
    if (runs.size() <= 1)
        return "solid";
    std::string word;
    for (int run : runs)
        word += run >= 6 ? 'L' : 'S';
    // Rotate to start at the first long dash, then find the shortest period.
    const auto firstLong = word.find('L');
    // The scan can begin anywhere in the pattern, so the word is turned to start with a long dash.
    // For example "SLSLS" becomes "LSLSS"; period 1 fails at index 1, period 2 fits at indices 2
    // and 3 and the last letter is not compared, which gives "LS".
    if (firstLong != std::string::npos)
        word = word.substr(firstLong) + word.substr(0, firstLong);
    for (std::size_t period = 1; period <= word.size(); ++period) {
        bool repeats = true;
        // The last dash may be cut by the end of the line.
        for (std::size_t i = period; i + 1 < word.size() && repeats; ++i)
            repeats = word[i] == word[i % period];
        // Two full periods are required because a period close to the word's length has next to
        // nothing left to compare. In "LSSS" period 3 fits without a single comparison, yet 4 is
        // less than 6, so it is not accepted.
        if (repeats && word.size() >= 2 * period)
            return word.substr(0, period);
    }
    // Without a repeating pattern the whole word is returned, and a failed comparison then shows
    // everything that was read.
    return word;
}

} // namespace

TEST(ChartWidgetDrawing, AMissingPointSplitsTheLineButNotTheLegend)
{
    // All points lie on y = 10x with the third one missing, which leaves one piece from x 0 to 10
    // and another from 30 to 40. A line wrongly drawn across the gap would follow the same slope,
    // so the places to look for it are known exactly.
    ChartSettings settings;
    settings.title = "Gaps";
    settings.xAxis = {"X", false, 0.0, 50.0, false, 1};
    settings.yAxis = {"Y", false, 0.0, 500.0, false, 1};
    settings.gridMode = kChartGridLinesOff;
    settings.series.push_back(
        LineSeries("Pick Up", {0, 10, kChartMissingValue, 30, 40}, {0, 100, kChartMissingValue, 300, 400}, 0xFF0000FFu));
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    const auto red = ColourNear(255, 0, 0, 90);

    // Both pieces are drawn.
    for (auto [x, y] : {std::pair{5.0, 50.0}, std::pair{35.0, 350.0}}) {
        const QPoint p = chart.Pixel(x, y);
        EXPECT_GT(CountPixels(picture, QRect(p.x() - 2, p.y() - 2, 5, 5), red), 0) << x;
    }
    // Nothing between the 2nd and the 4th point.
    for (double t = 0.2; t <= 0.81; t += 0.1) {
        // These are points on the line that would join (10, 100) to (30, 300), from (14, 140) at t
        // = 0.2 to (26, 260) at 0.8. The loop's limit of 0.81 leaves room for the rounding of
        // repeated 0.1 steps. The probes stay clear of both ends, where the drawn pieces have
        // their own ink.
        const QPoint p = chart.Pixel(10 + 20 * t, 100 + 200 * t);
        EXPECT_EQ(CountPixels(picture, QRect(p.x() - 6, p.y() - 6, 13, 13), red), 0) << t;
    }
    // However the two pieces are handed to Qt, the reader must see a single visible entry for the
    // series.
    int entries = 0;
    for (QLegendMarker* marker : chart.widget->Chart()->legend()->markers())
        if (marker->isVisible() && marker->label() == QStringLiteral("Pick Up"))
            ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ChartWidgetDrawing, AnInvertedAxisShowsDepthDownward)
{
    ChartSettings settings;
    settings.yAxis.inverted = true;
    settings.yAxis.title = "Depth (ft)";
    settings.series.push_back(LineSeries("Depth", {0, 50, 100}, {0, -500, -1000}, kChartBlack, 9));
    ShownChart chart(settings, QSize(900, 700));

    auto* axis = qobject_cast<QValueAxis*>(chart.widget->Chart()->axes(Qt::Vertical).front());
    ASSERT_NE(axis, nullptr);
    // The axis is reversed and holds negated values: data of -1000 is 1000 on the Qt axis and lies
    // at the bottom. The widget's own mapping functions and settings keep to the caller's negative
    // depths.
    EXPECT_TRUE(axis->isReverse());
    EXPECT_EQ(axis->min(), 0.0);    // the axis writes 0 ...
    EXPECT_EQ(axis->max(), 1000.0); // ... to 1000
    const ChartSettings shown = chart.widget->Settings();
    EXPECT_EQ(shown.yAxis.min, -1000.0); // handed back in the caller's units
    EXPECT_EQ(shown.yAxis.max, 0.0);

    const QRectF plot = chart.widget->PlotArea();
    EXPECT_NEAR(chart.widget->DataToPixel(0, 0).y(), plot.top(), 1.0);
    EXPECT_NEAR(chart.widget->DataToPixel(0, -1000).y(), plot.bottom(), 1.0);
    EXPECT_NEAR(chart.widget->PixelToData(QPointF(plot.left(), plot.bottom())).y, -1000.0, 1e-6);
    EXPECT_NEAR(chart.widget->PixelToData(QPointF(plot.left(), plot.top())).y, 0.0, 1e-6);

    chart.widget->resize(640, 520);
    // The resize has to reach the chart's layout before the two mappings are compared, or they
    // could refer to different plot areas.
    QApplication::processEvents();
    for (double depth : {0.0, -123.4, -500.0, -987.6}) {
        const QPointF pixel = chart.widget->DataToPixel(42.0, depth);
        // Our mapping agrees with where Qt draws the (negated) point.
        const QPointF drawn = chart.widget->Chart()->mapToPosition(QPointF(42.0, -depth));
        EXPECT_NEAR(pixel.x(), drawn.x(), 1.0);
        EXPECT_NEAR(pixel.y(), drawn.y(), 1.0);
        const ChartPoint back = chart.widget->PixelToData(pixel);
        // Going from data to pixel to data and to pixel again must end where it began, so the two
        // mapping functions are inverses after a resize as well.
        const QPointF again = chart.widget->DataToPixel(back.x, back.y);
        EXPECT_NEAR(again.x(), pixel.x(), 1.0);
        EXPECT_NEAR(again.y(), pixel.y(), 1.0);
        EXPECT_NEAR(back.y, depth, 1e-6);
    }
}

TEST(ChartWidgetDrawing, ColoursKeepRedAndBlueApartAndBlendWithAlpha)
{
    ChartSettings settings = EmptyFixedChart();
    settings.series = {LineSeries("Red", {5, 95}, {20, 20}, 0xFF0000FFu),
                       LineSeries("Blue", {5, 95}, {40, 40}, 0xFFFF0000u),
                       LineSeries("No alpha", {5, 95}, {60, 60}, 0x0000FF00u)};
    // One object is reused for the four corners; push_back stores a copy, so changing it for the
    // next corner leaves the earlier ones alone.
    ChartAnnotation corner;
    // The top byte 0x64 is an alpha of 100. White keeps 155 parts of 255 under the red fill, so
    // green and blue come out at 155 while red stays at 255. The probe at (25, 82) lies well
    // inside the rectangle from (10, 70) to (40, 95).
    corner.colour = 0x640000FFu;
    for (auto [kind, x, y] : {std::tuple{ChartAnnotationKind::PolygonStart, 10.0, 70.0},
                              std::tuple{ChartAnnotationKind::PolygonPoint, 40.0, 70.0},
                              std::tuple{ChartAnnotationKind::PolygonPoint, 40.0, 95.0},
                              std::tuple{ChartAnnotationKind::PolygonClose, 10.0, 95.0}}) {
        corner.kind = kind;
        corner.x = x;
        corner.y = y;
        settings.annotations.push_back(corner);
    }
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    auto at = [&](double x, double y) { return picture.pixelColor(chart.Pixel(x, y)); };
    // The three probes tell a swap of red and blue apart from a correct drawing. The third line
    // has alpha 0 in its colour and must still come out as full green, not invisible.
    EXPECT_TRUE(ColourNear(255, 0, 0, 30)(at(50, 20))) << at(50, 20).name().toStdString();
    EXPECT_TRUE(ColourNear(0, 0, 255, 30)(at(50, 40))) << at(50, 40).name().toStdString();
    EXPECT_TRUE(ColourNear(0, 255, 0, 30)(at(50, 60))) << at(50, 60).name().toStdString();
    // Alpha 100 of 255 over white: 255 - 155 * 100/255 = 155 in green and blue.
    EXPECT_TRUE(ColourNear(255, 155, 155, 6)(at(25, 82))) << at(25, 82).name().toStdString();
    // With the graph annotations switched off the polygon is gone.
    settings.display.annotationDisplay[0] = 0;
    // The polygon is still in the settings; only the display switch differs, and a fresh picture
    // is taken to see its effect.
    chart.widget->SetSettings(settings);
    EXPECT_TRUE(ColourNear(255, 255, 255, 6)(chart.Picture().pixelColor(chart.Pixel(25, 82))));
    EXPECT_EQ(ToQColor(0xFF0000FFu), QColor(255, 0, 0));
    EXPECT_EQ(FromQColor(QColor(0, 0, 255)), 0xFFFF0000u);
}

TEST(ChartWidgetDrawing, LineStylesDrawTheirWidthAndDash)
{
    // One horizontal line per style, each measured on its own row of the picture.
    ChartSettings settings = EmptyFixedChart();
    const auto styles = ChartLineStyles();
    std::vector<int> codes;
    for (const ChartLineStyle& style : styles)
        codes.push_back(style.code);
    codes.push_back(7); // not a style: Thin Solid
    // Dividing by one more than the number of lines keeps all of them off the plot's edges: four
    // lines would get a step of 20 and lie at 80, 60, 40 and 20. The same formula finds each line
    // again when it is measured, so both places must agree.
    const double rowStep = 100.0 / (codes.size() + 1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double y = 100.0 - rowStep * (i + 1);
        settings.series.push_back(LineSeries("S" + std::to_string(codes[i]), {0, 100}, {y, y}, kChartBlack, codes[i]));
    }
    settings.series.back().name = "unknown";
    // The picture is tall so that neighbouring lines stay apart: the width measurement adds up 17
    // rows around a line and must not reach the next one.
    ShownChart chart(settings, QSize(1000, 1300));
    const QImage picture = chart.Picture();
    const QRectF plot = chart.widget->PlotArea();
    // Staying 20 pixels inside the plot keeps the axis lines at its sides from being read as
    // dashes.
    const int left = static_cast<int>(plot.left()) + 20;
    const int right = static_cast<int>(plot.right()) - 20;

    auto coverage = [&](double y) {
        // Summed darkness across the line at a column away from any dash end:
        // the drawn width in pixels, anti-aliasing included.
        const QPoint p = chart.Pixel(50, y);
        // Each of 25 columns is summed over 17 rows and the largest sum wins, so a column that
        // falls into a gap between dashes does not count. A one-pixel line spread evenly over two
        // rows gives 0.5 + 0.5 = 1, the same as one lying exactly on a row.
        double best = 0.0;
        for (int x = p.x() - 12; x <= p.x() + 12; ++x) {
            double sum = 0.0;
            for (int row = p.y() - 8; row <= p.y() + 8; ++row)
                sum += (255 - qGray(picture.pixel(x, row))) / 255.0;
            best = std::max(best, sum);
        }
        return best;
    };
    std::map<ChartLineWidth, double> widthByClass;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double y = 100.0 - rowStep * (i + 1);
        // The lookup is given the same code as the series, so for the unknown code 7 the expected
        // width and dash are those of the fallback style.
        const ChartLineStyle& style = ChartLineStyleOf(codes[i]);
        const double drawn = coverage(y);
        EXPECT_NEAR(drawn, ChartLineWidthPixels(style.width), 0.35) << style.name << " code " << codes[i];
        if (style.dash == ChartDash::Solid)
            widthByClass[style.width] = drawn;
        // The dash pattern, read along the line's middle row.
        // A hair line may fall between two rows: read the darkest row near it.
        const int centre = chart.Pixel(50, y).y();
        // The search starts from the computed row and moves only to a row with strictly more dark
        // pixels, so equal rows leave the centre in place.
        int row = centre;
        for (int r = centre - 2; r <= centre + 2; ++r)
            if (CountPixels(picture, QRect(left, r, right - left, 1), Dark()) >
                CountPixels(picture, QRect(left, row, right - left, 1), Dark()))
                row = r;
        const std::vector<int> runs = DarkRuns(picture, row, left, right);
        const char* expected = "solid";
        switch (style.dash) {
        case ChartDash::Solid: expected = "solid"; break;
        case ChartDash::Dash: expected = "L"; break;
        case ChartDash::Dot: expected = "S"; break;
        case ChartDash::DashDot: expected = "LS"; break;
        case ChartDash::DashDotDot: expected = "LSS"; break;
        }
        // The measured run lengths go into the failure message, where they show whether a dash was
        // misjudged by a pixel or missing altogether.
        std::string lengths;
        for (int run : runs)
            lengths += std::to_string(run) + " ";
        EXPECT_EQ(DashWord(runs), expected) << style.name << " code " << codes[i] << ": " << lengths;
    }
    // Each of the eight width classes must have appeared in a solid style; otherwise the
    // comparison below would skip a class without a word.
    ASSERT_EQ(widthByClass.size(), 8u);
    double previous = 0.0;
    for (const auto& [width, drawn] : widthByClass) { // the enum runs from thinnest to thickest
        // Each class has to be more than 0.1 pixel wider than the one before. The first is
        // compared with 0, so it must at least be visible.
        EXPECT_GT(drawn, previous + 0.1) << static_cast<int>(width);
        previous = drawn;
    }
}

TEST(ChartWidgetDrawing, MarkersOnlyDrawsNoLine)
{
    ChartSettings settings = EmptyFixedChart();
    ChartSeries series = LineSeries("Raw Surveys", {10, 90}, {50, 50}, 0xFF00FF00u, 6);
    series.markersOnly = true;
    settings.series.push_back(series);
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    const auto green = ColourNear(0, 255, 0, 90);
    for (double x : {10.0, 90.0}) {
        const QPoint p = chart.Pixel(x, 50);
        // More than 4 green pixels in a 9 by 9 window are asked for at each end, which is enough
        // to prove a marker without fixing its shape.
        EXPECT_GT(CountPixels(picture, QRect(p.x() - 4, p.y() - 4, 9, 9), green), 4);
    }
    for (double x = 25; x <= 75; x += 10) {
        // The probes run from x = 25 to 75 at the height of both points, where a connecting line
        // would have to pass, and keep away from the markers at 10 and 90.
        const QPoint p = chart.Pixel(x, 50);
        EXPECT_EQ(CountPixels(picture, QRect(p.x() - 3, p.y() - 3, 7, 7), green), 0) << x;
    }
}

TEST(ChartWidgetDrawing, PlacementCodesPutTheTextAgainstItsPoint)
{
    struct Case {
        const char* code;
        int horizontal; // -1 text ends left of the point, 0 centred on it, 1 starts right of it
        int vertical;   // -1 above the point, 0 centred on it, 1 below
    };
    // The letter picks the side: l puts the text to the right of the point, r to the left, c in
    // the middle. Lower case places it above and upper case below. Without a code the text is
    // centred both ways.
    const Case cases[] = {{"|l", 1, -1}, {"|L", 1, 1},  {"|r", -1, -1}, {"|R", -1, 1},
                          {"|c", 0, -1}, {"|C", 0, 1}, {"", 0, 0}};
    for (const Case& c : cases) {
        ChartSettings settings = EmptyFixedChart();
        ChartAnnotation text;
        text.x = 50;
        text.y = 50;
        text.text = std::string(c.code) + "WWWWWW";
        text.colour = 0xFF0000FFu;
        text.bold = true;
        settings.annotations.push_back(text);
        // Each code gets a chart of its own with one red text, so the red bounding box over the
        // whole plot is that text and nothing else.
        ShownChart chart(settings, QSize(600, 500));
        const QImage picture = chart.Picture();
        const QPoint point = chart.Pixel(50, 50);
        const QRect box = BoundingBox(picture, chart.widget->PlotArea().toRect(), ColourNear(255, 0, 0, 100));
        // The edges of a null rectangle mean nothing, so the comparisons below may only run once
        // some text was found.
        ASSERT_FALSE(box.isNull()) << c.code;
        const std::string name = std::string("code '") + c.code + "'";
        switch (c.horizontal) {
        case 1: EXPECT_GE(box.left(), point.x()) << name; break;
        case -1: EXPECT_LE(box.right(), point.x()) << name; break;
        default: EXPECT_NEAR(box.center().x(), point.x(), 3) << name; break;
        }
        switch (c.vertical) {
        case -1: EXPECT_LE(box.bottom(), point.y()) << name; break;
        case 1: EXPECT_GE(box.top(), point.y()) << name; break;
        // For the centred case it is enough that ink lies on both sides of the point, because the
        // drawn letters need not fill the height of their text box evenly.
        default: EXPECT_LT(box.top(), point.y()) << name; EXPECT_GT(box.bottom(), point.y()) << name; break;
        }
    }
}

TEST(ChartWidgetDrawing, TetherLinesHorizontalLinesAndMarkers)
{
    ChartSettings settings = EmptyFixedChart();
    // The same object is changed and copied into the list for each entry, so a field not set again
    // carries over: the second marker keeps the kind, colour and y = 30 of the first and differs
    // only in code and x.
    ChartAnnotation a;
    a.colour = 0xFFFF0000u; // blue tether line from (20, 20) to (40, 40)
    a.kind = ChartAnnotationKind::LineStart;
    a.x = 20;
    a.y = 20;
    settings.annotations.push_back(a);
    a.kind = ChartAnnotationKind::LineEnd;
    a.x = 40;
    a.y = 40;
    settings.annotations.push_back(a);
    a.kind = ChartAnnotationKind::Marker;
    a.colour = kChartBlack;
    a.text = " ";
    a.markerCode = 6;
    a.x = 70;
    a.y = 30;
    settings.annotations.push_back(a);
    a.markerCode = 10;
    a.x = 85;
    settings.annotations.push_back(a);
    settings.horizontalLines.push_back({60.0, "|lCasing 9 5/8", 5, 0xFF00A000u});
    settings.horizontalLines.push_back({80.0, "|rBit", 5, 0xFFA000A0u});
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    const QRect plot = chart.widget->PlotArea().toRect();

    const QPoint middle = chart.Pixel(30, 30);
    EXPECT_GT(CountPixels(picture, QRect(middle.x() - 1, middle.y() - 1, 3, 3), ColourNear(0, 0, 255, 90)), 0);

    // Circle and diamond: the same size, different pixels.
    auto patch = [&](double x) {
        // The patch reaches 7 pixels to each side of the marker's centre, so both patches have the
        // same 15 by 15 size and can be compared pixel by pixel.
        const QPoint p = chart.Pixel(x, 30);
        return picture.copy(QRect(p.x() - 7, p.y() - 7, 15, 15));
    };
    const QImage circle = patch(70);
    const QImage diamond = patch(85);
    int differing = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (Dark()(circle.pixelColor(x, y)) != Dark()(diamond.pixelColor(x, y)))
                ++differing;
    // Of 225 pixels more than 15 must differ. A missing circle would pass this check too, so the
    // next one makes sure that the circle has ink of its own.
    EXPECT_GT(differing, 15);
    EXPECT_GT(CountPixels(circle, circle.rect(), Dark()), 10);

    // The lines span the plot; "|l" stands at the left end, "|r" at the right, both above.
    for (auto [y, red, green, blue, leftEnd] :
         {std::tuple{60.0, 0, 160, 0, true}, std::tuple{80.0, 160, 0, 160, false}}) {
        const int lineY = chart.Pixel(0, y).y();
        const auto colour = ColourNear(red, green, blue, 60);
        int across = 0; // the best row near the line, which may fall between two rows
        for (int row = lineY - 2; row <= lineY + 2; ++row)
            across = std::max(across, CountPixels(picture, QRect(plot.left() + 2, row, plot.width() - 4, 1), colour));
        // The row scanned is 4 pixels shorter than the plot, so at most 5 of its pixels may lack
        // the line's colour.
        EXPECT_GT(across, plot.width() - 10);
        // The search covers the rows from lineY - 30 to lineY - 4. The line has the same colour as
        // its text, and leaving its rows out makes the box hold the text alone.
        const QRect text = BoundingBox(picture, QRect(plot.left(), lineY - 30, plot.width(), 27), colour);
        ASSERT_FALSE(text.isNull());
        EXPECT_LT(text.bottom(), lineY);
        if (leftEnd) {
            EXPECT_LT(text.left(), plot.left() + 10);
        } else {
            EXPECT_GT(text.right(), plot.right() - 10);
        }
    }
}

TEST(ChartWidgetDrawing, ResetGivesAnEmptyChart)
{
    ChartSettings settings = EmptyFixedChart();
    settings.series.push_back(LineSeries("One", {1, 2}, {3, 4}, kChartBlack));
    ShownChart chart(settings);
    chart.widget->Reset();
    // Both sides are checked after the reset: the settings the widget hands back and the series
    // held by the Qt chart.
    const ChartSettings shown = chart.widget->Settings();
    EXPECT_TRUE(shown.series.empty());
    EXPECT_EQ(shown.title, "");
    EXPECT_TRUE(shown.xAxis.autoRange);
    EXPECT_TRUE(chart.widget->Chart()->series().isEmpty());
}

TEST(ChartWidgetDrawing, ExtremeNumbersDrawWithoutHanging)
{
    // The span from -1e308 to 1e308 is 2e308, more than a double can hold, so a plain maximum
    // minus minimum becomes infinite.
    const double huge = 1e308;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> x, y;
        ChartAxisSettings xAxis;
    };
    // The cases cover ranges that overflow, hold no usable number, run backwards or are too
    // narrow. Near 1e6 neighbouring doubles are about 1.2e-10 apart, so the last case has two
    // values just one step apart, with no room for ticks between them.
    const Case cases[] = {
        {"huge values", {-huge, huge}, {-huge, huge}, {}},
        {"not numbers", {inf, nan, 1}, {nan, -inf, 2}, {}},
        {"fixed range upside down", {1, 2}, {1, 2}, {"X", false, 10, -10, false, 1}},
        {"fixed range not finite", {1, 2}, {1, 2}, {"X", false, -inf, nan, false, 1}},
        {"fixed range too narrow", {1, 2}, {1, 2}, {"X", false, 1e6, 1e6 + 1e-9, false, 1}},
        {"values too close", {1e6, 1e6 + 1e-10}, {5, 5}, {}},
    };
    for (const Case& c : cases) {
        ChartSettings settings;
        settings.xAxis = c.xAxis;
        settings.series.push_back(LineSeries(c.name, c.x, c.y, 0xFF0000FFu));
        // Annotations at the same extreme positions.
        for (ChartAnnotationKind kind : {ChartAnnotationKind::LineStart, ChartAnnotationKind::LineEnd,
                                         ChartAnnotationKind::PolygonStart, ChartAnnotationKind::PolygonClose,
                                         ChartAnnotationKind::Marker, ChartAnnotationKind::Text})
            settings.annotations.push_back({c.x.front(), c.y.front(), "|lx", kind, 6, kChartBlack, false, false});
        settings.horizontalLines.push_back({c.y.front(), "|lline", 0, kChartBlack});
        // The table is anchored at the same extreme position, so placing it must cope with
        // infinite and undefined coordinates as well.
        settings.table = {true, c.x.front(), c.y.front(), {{{"cell", kChartBlack}}}};
        ShownChart chart(settings, QSize(600, 400));
        const QImage picture = chart.Picture();
        EXPECT_EQ(picture.size(), QSize(600, 400)) << c.name;
        const ChartSettings shown = chart.widget->Settings();
        // Whatever range was asked for, the settings handed back must hold finite limits in rising
        // order.
        EXPECT_TRUE(std::isfinite(shown.xAxis.min) && std::isfinite(shown.xAxis.max)) << c.name;
        EXPECT_LT(shown.xAxis.min, shown.xAxis.max) << c.name;
        // A zoom too deep for doubles is refused.
        chart.widget->ZoomTo({5.0, 5.0 + 1e-14}, {0.0, 1.0});
        // With the zoom refused there is nothing to take back, so undoing reports false. The range
        // asked for is only about 11 double steps wide at 5.
        EXPECT_FALSE(chart.widget->UndoZoom()) << c.name;
    }
}

TEST(ChartWidgetDrawing, ComponentColoursPaintGroundTextAndAxes)
{
    ChartSettings settings = EmptyFixedChart();
    settings.title = "Coloured";
    // Read from the top byte down this is alpha FF, blue FF, green F0 and red E0, hence the probe
    // for (E0, F0, FF) below.
    settings.backgroundColour = 0xFFFFF0E0u; // light blue ground
    settings.textColour = 0xFF0000C0u;       // dark red text
    settings.axesColour = 0xFF00A000u;       // green axis lines
    ShownChart chart(settings, QSize(600, 400));
    const QImage picture = chart.Picture();
    // The pixel at (2, 2) lies in the outer corner, clear of the title and the plot, so it shows
    // the bare ground.
    EXPECT_TRUE(ColourNear(0xE0, 0xF0, 0xFF, 4)(picture.pixelColor(2, 2)));
    const QRectF plot = chart.widget->PlotArea();
    EXPECT_GT(CountPixels(picture, QRect(0, 0, picture.width(), static_cast<int>(plot.top()) - 2),
                          ColourNear(0xC0, 0, 0, 60)),
              20); // the title
    // The axis line may fall between two pixel columns, so three columns around the rounded
    // position are counted together. Five pixels at the top and bottom are left out, where other
    // lines meet the axis.
    const int axisX = static_cast<int>(std::lround(plot.left()));
    EXPECT_GT(CountPixels(picture, QRect(axisX - 1, static_cast<int>(plot.top()) + 5, 3,
                                         static_cast<int>(plot.height()) - 10),
                          [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }),
              static_cast<int>(plot.height()) / 2); // the Y axis line, green even where it falls between two columns

    settings.backgroundColour = kChartColourNotSet; // 1: the component's own white
    chart.widget->SetSettings(settings);
    EXPECT_TRUE(ColourNear(255, 255, 255, 2)(chart.Picture().pixelColor(2, 2)));
}

TEST(ChartWidgetDrawing, HiddenSeriesAndLabelSize)
{
    ChartSettings settings = EmptyFixedChart();
    settings.series.push_back(LineSeries("Shown", {0, 100}, {30, 30}, 0xFF0000FFu));
    settings.series.push_back(LineSeries("Hidden", {0, 100}, {60, 60}, 0xFFFF0000u));
    settings.series.back().shown = false;
    ChartAnnotation label;
    label.x = 50;
    label.y = 80;
    label.text = "|cSize";
    label.colour = 0xFF00A000u;
    settings.annotations.push_back(label);
    ShownChart chart(settings, QSize(700, 500));
    QImage picture = chart.Picture();
    const QRect plot = chart.widget->PlotArea().toRect();
    EXPECT_GT(CountPixels(picture, plot, ColourNear(255, 0, 0, 60)), 100);
    // The blue of the hidden series is searched for in the whole picture, so a leftover legend
    // symbol would be found as well as a drawn line.
    EXPECT_EQ(CountPixels(picture, picture.rect(), ColourNear(0, 0, 255, 90)), 0); // not even in the legend
    int entries = 0;
    for (QLegendMarker* marker : chart.widget->Chart()->legend()->markers())
        entries += marker->isVisible() ? 1 : 0;
    EXPECT_EQ(entries, 1);
    // The settings keep the hidden series for the caller.
    EXPECT_EQ(chart.widget->Settings().series.size(), 2u);

    const auto green = ColourNear(0, 160, 0, 70);
    // The label is the only green thing in this chart, so the height of the green box is the
    // height of its letters.
    const int normalHeight = BoundingBox(picture, plot, green).height();
    settings.labelSize = 150;
    chart.widget->SetSettings(settings);
    picture = chart.Picture();
    const int doubleHeight = BoundingBox(picture, plot, green).height();
    // Size 150 must draw the label at twice its default height, give or take a quarter of that
    // height: 10 pixels would have to become 17.5 to 22.5.
    EXPECT_NEAR(doubleHeight, 2.0 * normalHeight, 0.25 * normalHeight);
}

// An axis takes its new range with the ticks of the new range: ticks left
// at the step of a chart of tiny values would be millions across the next
// range, and drawing them never ends.
TEST(ChartWidgetDrawing, ANewRangeTakesItsOwnTicks)
{
    struct Case {
        const char* name;
        std::vector<double> before;
        std::vector<double> after; // empty: Reset
    };
    // Small to large and large to small are both tried because the order in which range and tick
    // step change matters differently in each direction.
    const Case cases[] = {
        {"tiny values, then reset", {0.0, 2e-6}, {}},
        {"tiny values, then large ones", {0.0, 2e-6}, {0.0, 5e4}},
        {"large values, then tiny ones", {0.0, 5e4}, {0.0, 2e-6}},
    };
    for (const Case& c : cases) {
        ChartSettings settings;
        settings.series.push_back(LineSeries("first", c.before, c.before, kChartBlack));
        ShownChart chart(settings, QSize(600, 400));
        if (c.after.empty()) {
            chart.widget->Reset();
        } else {
            settings.series = {LineSeries("second", c.after, c.after, kChartBlack)};
            chart.widget->SetSettings(settings);
        }
        // Taking the picture forces the axes to be drawn, so a tick step left over from the old
        // range would show up here as a test that does not end.
        EXPECT_EQ(chart.Picture().size(), QSize(600, 400)) << c.name;
        for (const QAbstractAxis* axis : chart.widget->Chart()->axes()) {
            const auto* values = qobject_cast<const QValueAxis*>(axis);
            ASSERT_NE(values, nullptr) << c.name;
            // This is the number of steps across the range. A step of 5e-7 kept from the tiny
            // values would give 5e4 / 5e-7 = 1e11 of them. A step of 0 gives infinity and fails
            // the limit too.
            const double ticks = (values->max() - values->min()) / values->tickInterval();
            EXPECT_LE(ticks, 50.0) << c.name;
        }
    }
}

TEST(ChartWidgetDrawing, VerticalLinesRunDownThePlotWithTheirTextsAlong)
{
    ChartSettings settings = EmptyFixedChart();
    // A text without a code is expected in the lower half of the plot, and "|t" moves it to the
    // upper half.
    settings.verticalLines.push_back({30.0, "8.500 Open Hole", 1, 0xFF00A000u});
    settings.verticalLines.push_back({70.0, "|tLead", 0, 0xFFA000A0u});
    settings.verticalLines.push_back({150.0, "outside", 0, 0xFF0000FFu}); // beyond the X axis: not drawn
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    const QRect plot = chart.widget->PlotArea().toRect();
    // Thin lines come out lighter than their colour: told apart by which
    // channels stand out.
    const PixelTest greenish = [](QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    // Both tests are declared as PixelTest and not auto, because the two tuples in the loop below
    // must have one common type and two lambdas never share theirs.
    const PixelTest purplish = [](QColor c) { return c.red() > c.green() + 40 && c.blue() > c.green() + 40; };
    for (auto [x, colour, textAtTop] : {std::tuple{30.0, greenish, false}, std::tuple{70.0, purplish, true}}) {
        SCOPED_TRACE(x);
        const int lineX = chart.Pixel(x, 0).x();
        int down = 0;
        for (int col = lineX - 1; col <= lineX + 1; ++col)
            down = std::max(down, CountPixels(picture, QRect(col, plot.top() + 2, 1, plot.height() - 4), colour));
        // The dashed line still covers a good part of the plot's height.
        EXPECT_GT(down, plot.height() / 3);
        // The text stands left of the line, in the half the code asks for.
        const QRect text = BoundingBox(picture, QRect(lineX - 30, plot.top(), 28, plot.height()), colour);
        // The box was searched in the columns from lineX - 30 to lineX - 3, so the line itself,
        // drawn in the same colour, cannot be taken for its text.
        ASSERT_FALSE(text.isNull());
        EXPECT_GT(text.height(), text.width()) << "reads upward along the line";
        if (textAtTop)
            EXPECT_LT(text.center().y(), plot.center().y());
        else
            EXPECT_GT(text.center().y(), plot.center().y());
    }
    // The line at x = 150 is the only one that is red alone. Purple does not pass because its blue
    // is as strong as its red, so one such pixel anywhere means the line was drawn.
    EXPECT_EQ(CountPixels(picture, picture.rect(), [](QColor c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }), 0)
        << "the line beyond the axis";
}

TEST(ChartWidgetDrawing, ALinePathGoesOnThroughEveryPoint)
{
    ChartSettings settings = EmptyFixedChart();
    const ChartColour green = 0xFF00A000u;
    // A step: along at 20, down to 60, along to 90.
    const double points[][2] = {{10, 20}, {50, 20}, {50, 60}, {90, 60}};
    // Only the first point starts a path; the following ones are all line ends, and each must
    // continue from the point before it.
    for (size_t k = 0; k < 4; ++k)
        settings.annotations.push_back({points[k][0], points[k][1], "",
                                        k == 0 ? ChartAnnotationKind::LineStart : ChartAnnotationKind::LineEnd, 0,
                                        green, false, false});
    ShownChart chart(settings);
    const QImage picture = chart.Picture();
    const PixelTest colour = [](QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    for (auto [x, y] : {std::pair{30.0, 20.0}, std::pair{50.0, 40.0}, std::pair{70.0, 60.0}}) {
        // Each probe is the middle of one of the three segments. If a later point were joined to
        // the start at (10, 20) instead, the lines would miss (50, 40) and (70, 60).
        const QPoint p = chart.Pixel(x, y);
        EXPECT_GT(CountPixels(picture, QRect(p.x() - 2, p.y() - 2, 5, 5), colour), 0) << x << ", " << y;
    }
}

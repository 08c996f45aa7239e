#pragma once
// The chart component: draws a ChartSettings on Qt Charts and hands back what
// it shows after the user has edited, zoomed or dragged. Besides the screen it
// renders onto any painter (printer, PDF, image) and writes .bmp and .jpg
// pictures at a given pixel size. Its customise and export dialogs run
// through RunModal.
//
// Notifications: a press on a graph annotation (index, kind), a click
// elsewhere (data position), a rubber-band zoom, a zoom undone (right click),
// every mouse move (data position) and every button release. Positions are in
// the caller's data units (negated on an inverted axis, see ChartSettings.h).
// Dragging a graph annotation is the caller's business (MoveAnnotation); the
// table annotation is dragged by the component itself.

#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QAbstractAxis;
class QChart;
class QImage;
class QChartView;
class QPainter;
class QRubberBand;
class QValueAxis;
class ChartLegendItem;
class ChartOverlayItem;
class ChartSeriesItem;

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    // Draws `settings` from scratch (any zoom is forgotten).
    void SetSettings(const ChartSettings& settings);
    // What the chart shows: the settings with the user's edits, the axis
    // extents shown, the dragged positions of annotations and the table.
    ChartSettings Settings() const;
    // Back to the component's defaults: an empty chart.
    void Reset();

    // Grid lines and display settings changed while the chart is shown: the
    // zoom and every edit stay.
    void SetGridMode(int gridMode);
    void SetDisplaySettings(const ChartDisplaySettings& display);

    // Changes to single annotations while the chart is shown (selection
    // colour, dragging); an index out of range is ignored.
    void MoveAnnotation(int index, double x, double y);
    void SetAnnotationText(int index, const std::string& text);
    void SetAnnotationColour(int index, ChartColour colour);
    int AnnotationCount() const { return static_cast<int>(m_settings.annotations.size()); }
    // The annotation as shown (dragged, recoloured); nullptr out of range.
    const ChartAnnotation* Annotation(int index) const;
    // The table drawn over the plot, replaced while the chart is shown.
    void SetTable(const ChartTableAnnotation& table);
    // The axis extents shown now (after a zoom, the zoomed ones).
    ChartRange XRange() const { return m_xRange; }
    ChartRange YRange() const { return m_yRange; }

    // The data position of a point of the widget, and back.
    ChartPoint PixelToData(QPointF widgetPos) const;
    QPointF DataToPixel(double x, double y) const;
    // The plot area in widget coordinates.
    QRectF PlotArea() const;

    // Zooms to a data rectangle as a rubber band would; UndoZoom goes back one step.
    void ZoomTo(ChartRange x, ChartRange y);
    bool UndoZoom();
    // Shows these extents and forgets every zoom step, without a notification.
    void ResetZoom(ChartRange x, ChartRange y);

    // The chart drawn over `target` of any painter. Text and lines keep their
    // screen size relative to the page: the chart is laid out at the target's
    // size in 96-dpi pixels and scaled onto the device.
    void Render(QPainter& painter, const QRectF& target);
    // A picture of width x height pixels; false (and no file) on failure.
    // With `textScale` above 1 the chart is laid out at the size divided by
    // it and drawn enlarged, so that texts and lines stay readable on a
    // large picture placed small on a page.
    QImage RenderImage(QSize size, double textScale = 1.0);
    bool SaveBitmap(const std::string& path, int width, int height, double textScale = 1.0);
    bool SaveJpeg(const std::string& path, int width, int height);
    // One drawing saved as a bitmap and as a JPEG copy; true when both were written.
    bool SaveBitmapAndJpeg(const std::string& bitmapPath, const std::string& jpegPath, int width, int height);
    // A picture of width x height pixels as the contents of a PNG file, for
    // a document that embeds it without a file on disk; empty on failure.
    std::string PngPicture(int width, int height);
    // Saves a picture of a window (any QImage) as every file of the program
    // is saved (ReplaceFileContents), in the format its name's extension
    // names ("BMP", "PNG", "JPG"); false when it could not be written.
    static bool SavePicture(const QImage& image, const std::string& path);

    // The component's dialogs; true when the user pressed OK (and the chart
    // was changed or the picture written).
    bool RunCustomizeDialog();
    bool RunExportDialog();

    QChart* Chart() const { return m_chart; }
    // For a chart narrow beside a window's tables: the legend goes below the
    // plot in a smaller font, so the value axis keeps room for its numbers.
    // Entries that do not fit on one line there wrap into rows, whole.
    void PlaceLegendBelow();
    // Whether the legend below the plot is drawn in rows by the component.
    bool LegendWrapped() const { return m_legendWrapped; }

signals:
    void annotationClicked(int index, ChartAnnotationKind kind);
    void clickedElsewhere(double x, double y);
    void zoomed(double xMin, double xMax, double yMin, double yMax);
    void zoomUndone();
    void mouseMoved(double x, double y);
    void buttonReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild();
    void ApplyRanges();
    // Fits the axis titles and the legend below the plot to the chart's size:
    // a title too long for its axis gets a smaller font (not below a
    // readable size), then a second line; a legend too wide for one line
    // is drawn in rows in a band kept free under the plot.
    void FitTexts();
    void FitLegend();
    void FitAxisTitles();
    void FitAxisTicks();
    std::string AxisTitle(const QAbstractAxis* axis) const;
    void ConfigureAxis(QValueAxis* axis, const ChartAxisSettings& settings, ChartRange range);
    ChartRange AutomaticAxisRange(bool xAxis) const;
    QPointF ChartToWidget(QPointF chartPos) const;
    QPointF WidgetToChart(QPointF widgetPos) const;
    bool SaveImage(const std::string& path, int width, int height, const char* format);
    static bool SaveRendered(const QImage& image, const std::string& path, const char* format);

    ChartSettings m_settings;
    ChartRange m_xRange{0.0, 100.0};
    ChartRange m_yRange{0.0, 100.0};
    std::vector<std::pair<ChartRange, ChartRange>> m_zoomHistory;

    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QValueAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    std::vector<QValueAxis*> m_extraYAxes; // axes 1 to 3, on the chart while the settings have them
    QValueAxis* m_secondaryAxis = nullptr; // the secondary scale along the top
    ChartSeriesItem* m_seriesItem = nullptr;
    ChartOverlayItem* m_overlay = nullptr;
    ChartLegendItem* m_legendItem = nullptr;
    QRubberBand* m_rubberBand = nullptr;

    // The fonts and margins the caller chose, kept apart from the ones the
    // fitting set, so that a larger chart gets them back.
    struct TitleFit {
        QFont wanted;
        QFont lastSet;
    };
    std::map<const QAbstractAxis*, TitleFit> m_titleFits;
    // The tick step each axis was given for its range (0: a fixed count of
    // ticks); a short axis steps wider so its numbers stay readable.
    std::map<const QAbstractAxis*, double> m_rangeSteps;
    QMargins m_wantedMargins;
    QMargins m_lastSetMargins;
    bool m_marginsKnown = false;
    bool m_legendBelow = false;
    bool m_legendWrapped = false;
    bool m_fitting = false;

    enum class Press { None, Annotation, Table, Plot };
    Press m_press = Press::None;
    QPointF m_pressPos;
    QPointF m_tableGrabOffset;
    bool m_banding = false;
};

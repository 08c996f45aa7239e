#pragma once
// "Chart Result": the window every result chart is shown in. The caller hands
// it a stored chart record and runs it; the window draws the chart from the
// record (the core building), lets the user edit it, and writes what the
// chart then shows back into the same record when it is closed with the close
// box or File > Exit. Escape leaves the record as it was. The caller owns the
// record.
//
// Report mode: the report builders use the window unseen, only to write the
// chart pictures (.bmp and .jpg) at the window's client size; no dialog is
// shown.

#include "charts/ChartBuilding.h"
#include "charts/ChartOverlays.h"
#include "charts/ResultsChartBuilder.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

class ChartWidget;
class ProjectDocument;
class QAction;
class QLabel;
class QToolBar;

class CChartResults2 : public QDialog {
    Q_OBJECT
public:
    explicit CChartResults2(QWidget* parent = nullptr);
    ~CChartResults2() override;

    // The commands of the window's menu and tool bar.
    enum Command {
        kExportToPdf = 1,
        kExportChartImage,
        kExportToPdfWithHeader,
        kSaveTemplate,
        kLoadTemplate,
        kExit,
        kChartProperties,
        kResetChart,
        kAddSeries,
        kShowHideSeries,
        kEditDataLabels,
        kAddDataLabel,
        kLabelsOnOff,
        kTitlesOnOff,
        kShowSeriesLabels,
        kShadeBuckling,
        kScreenReader,
        kShowBha,
        kShowCasing,
        kViewDataTable,
        kBucklingAnalysis,
        kTonMileCalculator,
        kGridLines,
    };

    // Set by the caller before the window opens.
    ChartFormat* m_pFormat = nullptr;
    ProjectDocument* m_pDoc = nullptr; // the main window's project: notes, units, the results-table requests
    std::string m_strImageFile;
    std::string m_strLogoFile;
    std::string m_strExportFolder;
    std::string m_strResultsFile;
    int m_bBhaAsLines = 0;
    int m_bDataTableAvailable = 0;
    int m_bBucklingAvailable = 0;
    int m_bTonMileAvailable = 0;
    int m_bReportMode = 0;
    // Shown above the chart while it is not empty: the results are older
    // than the inputs the project now holds.
    std::string m_strNote;
    // Titles, labels, default colours and styles, equal scales.
    ChartWindowState m_state;
    // What the overlays draw from: pressure gradients, drill string and well
    // geometry, string-component markers, liner and pipe limits, drilling data.
    ChartOverlaySources m_overlaySources;
    // The generator of random series colours (each channel 60 to 254).
    ChartChannelGenerator m_randomChannel = ClockSeededChartChannel;
    // What View data table, Buckling Analysis and Ton Mile Calculator open
    // when the chart makes them available: the project's results table on the
    // chart's file, "Buckling Analyser" and "Ton Mile Calculator" on it;
    // nothing opens while unset.
    std::function<void(const std::string& resultsFile)> m_showResultsTable;
    std::function<void()> m_showBucklingAnalysis;
    std::function<void()> m_showTonMileCalculator;

    // Set by the build.
    const double m_dNullValue = kChartMissingValue;
    int m_nXSign = 1;
    int m_nYSign = 1;
    int m_nMaxPoints = 0;

    // Opens the window on the record: draws the chart and clears the
    // record's first-build flag. Called by DoModal and by the report builders.
    void OnInitDialog();
    // Opens the window, maximised, and runs it; QDialog::Accepted when it was
    // closed with read-back.
    int DoModal();

    // The chart drawn again from the record.
    void BuildChart();
    // What the chart shows, into the record (`withTitles` false after a
    // template is loaded: the record keeps its titles).
    void ReadBackChartSettings(bool withTitles = true);

    // Commands.
    void OnExportToPdf();
    void OnExportChartImage();
    void OnExit();
    void OnChartProperties();
    void OnTitlesOnOff();
    void OnGridLines();
    void OnViewDataTable();
    void OnBucklingAnalysis();
    void OnTonMileCalculator();
    // Report mode: the .bmp at m_strImageFile and the .jpg beside it, at the
    // window's client size. False when a picture could not be written.
    bool WriteChartPictures();
    // Report mode, for a document that embeds the picture itself: the same
    // drawing as a PNG file's contents, kept in memory; empty on failure.
    std::string ChartPicturePng();
    // File > "Export to PDF with Header": the pictures (without a main title
    // that holds "Expandable"), then, unless in report mode, the one-page PDF
    // with header and footer at a path the user chooses, opened with the
    // desktop; the pictures are deleted afterwards.
    void OnExportToPdfWithHeader();

    // Labels and mouse tools.
    void OnEditDataLabels();
    void OnAddDataLabel();
    void OnLabelsOnOff();
    void OnShowSeriesLabels();
    void OnShadeBuckling();
    void OnScreenReader();
    // The chart's notifications (positions in drawn units).
    void OnAnnotationClicked(int index, ChartAnnotationKind kind);
    void OnClickedElsewhere(double x, double y);
    void OnChartMouseMoved(double x, double y);
    void OnChartButtonReleased();
    void OnChartZoomed(double xMin, double xMax, double yMin, double yMax);
    void OnChartZoomUndone();
    bool AddLabelMode() const { return m_bAddLabelMode; }
    bool ScreenReaderOn() const { return m_bScreenReader; }
    int SelectedAnnotation() const { return m_nSelectedAnnotation; }
    // Equal scales: the chart's horizontal over vertical span.
    double Aspect() const { return m_dAspect; }
    // Templates, printing, added series, show and hide, reset, and the BHA
    // and casing overlays drawn over the chart.
    void OnSaveTemplate();
    void OnLoadTemplate();
    void OnPrintChart();
    void OnAddSeries();
    void OnShowHideSeries();
    void OnResetChart();
    void OnShowBha();
    void OnShowCasing();
    bool BhaShown() const { return m_bBhaShown; }
    bool CasingShown() const { return m_bCasingShown; }

    ChartWidget* Chart() const { return m_chart; }
    QLabel* NoteLabel() const { return m_note; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QAction* CommandAction(int command) const;
    QAction* ToolButton(const char* toolTip) const;
    const ChartBuild& LastBuild() const { return m_build; }
    // True once the user changed what the chart shows (looking, exporting and
    // printing change nothing).
    bool Edited() const { return m_bEdited; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenuAndToolBar();
    void BindLabelTools();
    void ShowScreenReaderTable(const std::string& xValue, const std::string& yValue);
    void BindOverlayAndTemplateCommands();
    // Draws the shown BHA and casing overlays over the built chart.
    void DrawShownOverlays(ChartSettings& settings);
    // A BHA table without a stored place goes to the plot's top right corner.
    void PlaceBhaTable();
    void ReadBackOverlayState();
    void Bind(int command, const std::function<void()>& handler);
    ChartBuildContext BuildContext() const;

    ChartWidget* m_chart = nullptr;
    QLabel* m_note = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::map<int, QAction*> m_actions;
    ChartBuild m_build;
    ChartFormat m_ownFormat;
    std::string m_storedBefore; // the record's stored text when the window opened
    bool m_bOpened = false;
    bool m_bEdited = false; // the user changed the chart: a command that edits, a zoom, a label moved

    // Labels and mouse tools.
    bool m_bAddLabelMode = false;
    bool m_bScreenReader = false;
    bool m_bDragging = false;
    int m_nSelectedAnnotation = -1;
    ChartColour m_selectedColour = kChartBlack; // the selected annotation's own colour
    double m_dAspect = 0.0;
    bool m_bBhaShown = false;
    bool m_bCasingShown = false;
    std::vector<ChartHoleSection> m_holeSections; // read when the window opens
};

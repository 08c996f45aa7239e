// The chart window's template, print and overlay commands: File > Save and
// Load template, File > Export to PDF (printing) and Export to PDF with
// Header, Edit > Add Series, Show /
// Hide Series, Reset Chart, Show BHA and Show Casing. The rules on the chart
// record are core code (charts/ChartOverlays); here the window asks, shows
// the dialogs and redraws.
#include "charts/gui/CChartResults2.h"

#include "charts/ChartPdfExport.h"
#include "charts/gui/CAdd_Series.h"
#include "charts/gui/CSeriesShowHide.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartTemplate.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/gui/RunModal.h"

#include <QAction>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace {
constexpr const char* kTemplateFilter = "Chart template Files (*.ctf)|*.ctf|";
// Where a BHA table without a stored place goes, in pixels from the plot's
// top right corner.
constexpr double kBhaTableLeftOfRight = 250.0;
constexpr double kBhaTableBelowTop = 25.0;
} // namespace

void CChartResults2::BindOverlayAndTemplateCommands()
{
    Bind(kExportToPdf, [this] { OnExportToPdf(); });
    Bind(kExportToPdfWithHeader, [this] { OnExportToPdfWithHeader(); });
    Bind(kSaveTemplate, [this] { OnSaveTemplate(); });
    Bind(kLoadTemplate, [this] { OnLoadTemplate(); });
    Bind(kAddSeries, [this] { OnAddSeries(); });
    Bind(kShowHideSeries, [this] { OnShowHideSeries(); });
    Bind(kResetChart, [this] { OnResetChart(); });
    Bind(kShowBha, [this] { OnShowBha(); });
    Bind(kShowCasing, [this] { OnShowCasing(); });
}

void CChartResults2::DrawShownOverlays(ChartSettings& settings)
{
    const int chartType = m_pFormat ? m_pFormat->m_nChartType : -1;
    if (m_bBhaShown && HasStringComponents(m_overlaySources)) {
        if (m_bBhaAsLines == 1) {
            const auto lines = BhaDepthLines(m_overlaySources.componentDepths, m_nYSign);
            settings.horizontalLines.insert(settings.horizontalLines.end(), lines.begin(), lines.end());
        } else {
            const double mpd = m_pDoc ? m_pDoc->m_dMpdBackPressure : 0.0;
            const int pressureUnit = m_pDoc ? m_pDoc->m_nPressureUnit : 1;
            const int x = m_pFormat ? m_pFormat->m_nExtra[ChartOption::kTableX] : -1;
            const int y = m_pFormat ? m_pFormat->m_nExtra[ChartOption::kTableY] : -1;
            settings.table = BhaTable(m_overlaySources, chartType, mpd, pressureUnit, x, y);
        }
    }
    if (m_bCasingShown) {
        const auto lines = CasingLines(m_holeSections, chartType, m_nYSign);
        settings.horizontalLines.insert(settings.horizontalLines.end(), lines.begin(), lines.end());
    }
}

void CChartResults2::PlaceBhaTable()
{
    if (!m_pFormat || !m_bBhaShown || m_bBhaAsLines == 1)
        return;
    if (m_pFormat->m_nExtra[ChartOption::kTableX] != -1 && m_pFormat->m_nExtra[ChartOption::kTableY] != -1)
        return;
    ChartSettings settings = m_chart->Settings();
    if (!settings.table.shown)
        return;
    const QRectF plot = m_chart->PlotArea();
    const ChartPoint corner = m_chart->PixelToData(
        QPointF(plot.right() - kBhaTableLeftOfRight, plot.top() + kBhaTableBelowTop));
    settings.table.x = corner.x;
    settings.table.y = corner.y;
    m_chart->SetSettings(settings);
}

void CChartResults2::ReadBackOverlayState()
{
    m_pFormat->m_nExtra[ChartOption::kBhaShown] = m_bBhaShown ? 1 : 0;
    m_pFormat->m_nExtra[ChartOption::kCasingShown] = m_bCasingShown ? 1 : 0;
    const ChartTableAnnotation& table = m_chart->Settings().table;
    if (m_bBhaShown && m_bBhaAsLines != 1 && table.shown) {
        m_pFormat->m_nExtra[ChartOption::kTableX] = static_cast<int>(std::lround(table.x));
        m_pFormat->m_nExtra[ChartOption::kTableY] = static_cast<int>(std::lround(table.y));
    }
}

void CChartResults2::OnSaveTemplate()
{
    const std::string path =
        UserInterface().AskSaveFileName("Save Template File As", kTemplateFilter, "", m_strExportFolder);
    // A template that could not be written must not pass for saved.
    if (!path.empty() && !SaveChartTemplate(m_chart->Settings(), path))
        ShowMessage("Error: Could not save the chart template " + path, kProductCaption, MessageButtons::Ok,
                    MessageIcon::Error);
}

void CChartResults2::OnLoadTemplate()
{
    const std::string path = UserInterface().AskOpenFileName("Open Template File As", kTemplateFilter, m_strExportFolder);
    if (!path.empty()) {
        // A file that is no template changes nothing, and the engineer is told.
        ChartSettings settings = m_chart->Settings();
        if (LoadChartTemplate(path, settings))
            m_chart->SetSettings(settings);
        else
            ShowMessage("Error: Could not read the chart template " + path, kProductCaption, MessageButtons::Ok,
                        MessageIcon::Error);
    }
    if (!m_pFormat)
        return;
    ReadBackChartSettings(false);
    m_pFormat->m_bAutoScale = 0;
    BuildChart();
}

void CChartResults2::OnPrintChart()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // All pages, no page range or selection. Printing to a file stays
    // offered: on the desktops this runs on, that is how a PDF is made.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Zaveza Dozudavidiz Chart"));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    painter.fillRect(page, Qt::white);
    m_chart->Render(painter, page);
    painter.end();
}

void CChartResults2::OnExportToPdfWithHeader()
{
    // The expandable-liner chart's pictures go without its main title; the
    // window keeps showing it.
    const ChartSettings shown = m_chart->Settings();
    const bool expandable = shown.title.substr(0, 255).find("Expandable") != std::string::npos;
    if (expandable) {
        ChartSettings untitled = shown;
        untitled.title.clear();
        m_chart->SetSettings(untitled);
    }
    const bool written = WriteChartPictures();
    if (expandable)
        m_chart->SetSettings(shown);
    if (m_bReportMode == 1)
        return;
    ChartPdfExport chart;
    chart.pictureFile = m_strImageFile;
    chart.title = m_pFormat ? m_pFormat->m_strTitle : shown.title;
    chart.logoFile = m_strLogoFile;
    chart.exportFolder = m_strExportFolder;
    chart.version = m_pDoc ? m_pDoc->m_strVersion : std::string();
    ExportChartPdfWithHeader(chart, written);
}

void CChartResults2::OnAddSeries()
{
    if (!m_pFormat)
        return;
    ChartFormat& record = *m_pFormat;
    // Cancel leaves the record as it was handed to the command.
    const ChartFormat before = record;
    ReadBackChartSettings();
    CAdd_Series dialog(OverlayChoicesOf(record, m_overlaySources), this);
    RunModal(dialog);
    if (dialog.m_bCancelled == 1) {
        record = before;
        return;
    }
    const int previous = OverlayIdCount(record);
    WriteOverlayIds(record, dialog.Groups());
    RemoveLastSeries(record, previous);
    const int base = record.m_nSeriesCount;
    record.m_nSeriesCount = base + OverlayIdCount(record);
    const ChartSettings shown = m_chart->Settings();
    ReadBackSeriesStyles(shown, record);
    record.m_dYMin = shown.yAxis.min;
    record.m_dYMax = shown.yAxis.max;
    AddOverlaySeries(record, base, m_overlaySources, record.m_dYMin,
                     m_randomChannel ? m_randomChannel : ChartChannelGenerator(ClockSeededChartChannel));
    BuildChart();
    ReadBackChartSettings();
}

void CChartResults2::OnShowHideSeries()
{
    if (!m_pFormat)
        return;
    ChartFormat& record = *m_pFormat;
    std::vector<std::string> names;
    for (const ChartSeries& series : m_chart->Settings().series)
        names.push_back(series.name);
    ReadBackChartSettings();
    std::vector<std::string> visible;
    for (size_t i = 0; i < names.size() && i + 1 < static_cast<size_t>(kChartSeriesRecords); ++i)
        visible.push_back(record.m_series[i + 1][ChartSeriesWord::kVisible] == 1 ? "1" : "0");
    CSeriesShowHide dialog(names, visible, this);
    RunModal(dialog);
    if (dialog.m_bCancelled == 1)
        return;
    // The styles first: the chart's own shown flags would undo the choice.
    ReadBackSeriesStyles(m_chart->Settings(), record);
    ApplySeriesVisibility(record, dialog.VisibleCells());
    BuildChart();
}

void CChartResults2::OnResetChart()
{
    if (!m_pFormat)
        return;
    m_chart->Reset();
    ResetChartLook(*m_pFormat);
    m_bBhaShown = false;
    m_bCasingShown = false;
    BuildChart();
    m_pFormat->m_bAutoScale = 0;
}

void CChartResults2::OnShowBha()
{
    if (!m_pFormat)
        return;
    ReadBackChartSettings(); // the table's place too, when it is shown
    m_bBhaShown = !m_bBhaShown;
    m_pFormat->m_nExtra[ChartOption::kBhaShown] = m_bBhaShown ? 1 : 0;
    BuildChart();
}

void CChartResults2::OnShowCasing()
{
    if (!m_pFormat)
        return;
    ReadBackChartSettings();
    m_bCasingShown = !m_bCasingShown;
    m_pFormat->m_nExtra[ChartOption::kCasingShown] = m_bCasingShown ? 1 : 0;
    BuildChart();
}

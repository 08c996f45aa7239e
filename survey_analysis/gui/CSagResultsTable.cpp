/*
 * Lays out two charts and a read-only table from a finished set of SAG results and offers exports
 * and follow-up windows from its menus. The constructor fills the grid and both charts once from
 * its own copy of the content; nothing here recalculates them. The PDF export first renders the
 * client area's top into the picture file, then passes that file's path on, while the plain export
 * and the critical RPM chart read the grid.
 */
#include "survey_analysis/gui/CSagResultsTable.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "survey_analysis/AnalysisGridExport.h"
#include "survey_analysis/SagPdfExport.h"
#include "survey_analysis/SagResultsView.h"
#include "survey_analysis/gui/CCriticalRPMChart.h"
#include "survey_analysis/gui/CRTVibData.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Creates a chart that fills the given group box. The group owns both chart and layout, so the
// returned pointer is valid only as long as the group exists.
ChartWidget* SagChartInGroup(QGroupBox* group, const char* name) {
    auto* chart = new ChartWidget(group);
    chart->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(chart);
    return chart;
}

} // namespace

// The content is copied into the window, but the document is held by reference and must outlive
// it, since the vibration and critical RPM windows are opened on it.
CSagResultsTable::CSagResultsTable(ProjectDocument& doc, const SagResultsContent& content, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_content(content) {
    setWindowTitle("BHA Analysis and SAG Results");
    setObjectName("sagResults");

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    m_exportToPdf = file->addAction("&Export to PDF");
    file->addSeparator();
    m_export = file->addAction("&Export");
    m_exit = file->addAction("&Exit");
    QMenu* vibration = menuBar->addMenu("RT Vib Data");
    m_vibrationData = vibration->addAction("Real Time Vibration Data");
    m_criticalRpm = vibration->addAction("View Critical RPM Chart");
    connect(m_exportToPdf, &QAction::triggered, this, [this] { OnExportToPdf(); });
    connect(m_export, &QAction::triggered, this, [this] { OnExport(); });
    connect(m_exit, &QAction::triggered, this, [this] { accept(); });
    connect(m_vibrationData, &QAction::triggered, this, [this] { OnRealTimeVibrationData(); });
    connect(m_criticalRpm, &QAction::triggered, this, [this] { OnCriticalRpmChart(); });

    // The client area: both charts, the table and the warning; the picture
    // of the reports is taken from its top.
    m_client = new QWidget(this);
    // Both groups are direct children of the client widget, so their geometry is in the same
    // coordinates that WriteChartPicture grabs.
    auto* deflectionGroup = new QGroupBox(m_client);
    m_slopeGroup = new QGroupBox(m_client);
    m_deflectionChart = SagChartInGroup(deflectionGroup, "deflectionChart");
    m_slopeChart = SagChartInGroup(m_slopeGroup, "slopeChart");
    FillSagResultsGrid(m_content.tables, m_grid);
    m_gridWidget = new GridWidget(&m_grid, m_client);
    m_gridWidget->setObjectName("sagResultsGrid");
    auto* warning = new QLabel("WARNING: SAG Correction is always ADDED to original survey inclination", m_client);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    auto* clientLayout = new QVBoxLayout(m_client);
    clientLayout->setContentsMargins(10, 10, 10, 4);
    // Side by side, each chart is tall enough for its whole axis titles (the
    // unit of the deflection among them).
    auto* charts = new QHBoxLayout;
    charts->addWidget(deflectionGroup, 1);
    charts->addWidget(m_slopeGroup, 1);
    // Charts and table share the spare height 3 to 2, while the warning keeps its own height below
    // them. The charts stand first because the report picture is cut from the top down.
    clientLayout->addLayout(charts, 3);
    clientLayout->addWidget(m_gridWidget, 2);
    clientLayout->addWidget(warning);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(status), 1);
    auto* pane = new QLabel(status);
    pane->setMinimumWidth(100);
    status->addPermanentWidget(pane);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // Results older than their inputs say so above the client area (outside
    // the picture the reports take from it).
    m_note = new QLabel(QString::fromStdString(m_content.staleNote), this);
    m_note->setObjectName(QStringLiteral("staleResults"));
    m_note->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; padding: 4px;"));
    m_note->setVisible(!m_content.staleNote.empty());
    layout->addWidget(m_note);
    layout->addWidget(m_client, 1);
    layout->addWidget(status);

    // The table is read only; Ctrl+C copies from it.
    connect(m_gridWidget, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_gridWidget, &GridWidget::keyPress, this, [this](int code) { OnResultsGridCopyKey(m_grid, code); });

    m_deflectionChart->SetSettings(
        SagDeflectedShapeChart(m_content.tables, m_content.lengthUnit, m_content.diameterUnit));
    m_slopeChart->SetSettings(SagSlopeChart(m_content.tables, m_content.lengthUnit));
    resize(1160, 760);
}

// The picture has to be written before the PDF step, which gets its path. In image-only mode the
// picture's result is the answer and no PDF is made; otherwise the exporter is called even after a
// failed picture and learns of it through the last argument.
bool CSagResultsTable::OnExportToPdf() {
    const bool written = WriteChartPicture();
    if (m_bImageOnly == 1)
        return written;
    return ExportSagResultsPdf(m_content.imagePath, m_content.logoFile, m_content.exportFolder, written);
}

bool CSagResultsTable::WriteChartPicture() {
    // Rendered from the widgets, so a hidden or covered window gives the same
    // picture as one on screen.
    if (!isVisible()) {
        setAttribute(Qt::WA_DontShowOnScreen, true);
        show();
    }
    // QRect's bottom() is top plus height minus 1. A slope group at y 10 with height 400 has
    // bottom() 409, so the picture is 412 high. If the client area is only 405 high, the minimum
    // below limits the picture to 405.
    const int bottom = m_slopeGroup->geometry().bottom() + 3;
    const QPixmap picture = m_client->grab(QRect(0, 0, m_client->width(), std::min(bottom, m_client->height())));
    return !picture.isNull() && ChartWidget::SavePicture(picture.toImage(), m_content.imagePath);
}

void CSagResultsTable::OnExport() { ExportSagResults(m_grid, m_content.exportFolder); }

// Opens the vibration window modally on the same document. The project is marked unsaved once it
// returns, whether or not samples were stored there.
void CSagResultsTable::OnRealTimeVibrationData() {
    CRTVibData window(m_doc, this);
    RunModal(window);
    m_doc.m_bProjectSaved = 0;
}

// The critical speeds are read from the grid at the moment of the call, so the chart agrees with
// the table on display.
void CSagResultsTable::OnCriticalRpmChart() {
    CCriticalRPMChart chart(m_doc, ReadCriticalRpms(m_grid), this);
    RunModal(chart);
}

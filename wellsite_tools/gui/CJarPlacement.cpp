#include "wellsite_tools/gui/CJarPlacement.h"

#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "document/ProjectDocument.h"
#include "wellsite_tools/JarPlacementCharts.h"
#include "wellsite_tools/JarPlacementReport.h"
#include "wellsite_tools/JarResultsExport.h"
#include "wellsite_tools/gui/CJarPlacementSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMargins>
#include <QMenuBar>
#include <QStyle>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QVBoxLayout>

namespace {

constexpr int kJarCopyKey = 3; // Ctrl+C

QGroupBox* JarGridGroup(const char* title, GridWidget* grid, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    grid->setParent(group);
    layout->addWidget(grid);
    return group;
}

} // namespace

CJarPlacement::CJarPlacement(ProjectDocument& doc, QWidget* parent, JarSweepRunner runner)
    : QDialog(parent), m_doc(doc) {
    setWindowTitle("Jar Placement");
    setObjectName("jarPlacement");
    WellsiteSnapshot snapshot = TakeWellsiteSnapshot(doc);
    if (!runner)
        runner = EngineJarSweepRunner(snapshot);
    m_model = std::make_unique<JarPlacementModel>(std::move(snapshot), std::move(runner));
    BuildLayout();
    m_bAnalysed = m_model->Open();
    if (!m_bAnalysed)
        return;
    ShowModelTexts();
    BuildCharts(true);
    for (GridWidget* grid : m_grids)
        grid->FitColumnsToText();
    // The jar data, checklist and drilling data are read whole; the drill
    // string and the results scroll when the screen is narrow.
    for (GridWidget* grid : {m_grids[1], m_grids[2], m_grids[3]}) {
        int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int c = 0; c < grid->Model()->Cols(); ++c)
            width += grid->Model()->ColWidth(c);
        grid->setMinimumWidth(width);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    SetLayoutLocked(false);
}

CJarPlacement::~CJarPlacement() = default;

void CJarPlacement::BuildLayout() {
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    m_printReport = file->addAction("Print Report");
    m_printResults = file->addAction("Print Results Grid To Text File");
    file->addSeparator();
    m_exit = file->addAction("E&xit");
    QMenu* settings = menuBar->addMenu("&Settings");
    m_settings = settings->addAction("Jar Placement Settings");
    connect(m_printReport, &QAction::triggered, this, [this] { OnPrintReport(); });
    connect(m_printResults, &QAction::triggered, this, [this] { OnPrintResultsToText(); });
    connect(m_settings, &QAction::triggered, this, [this] { OnJarPlacementSettings(); });
    connect(m_exit, &QAction::triggered, this, [this] { accept(); });

    JarPlacementModel& model = *m_model;
    GridModel* models[5] = {&model.DrillStringGrid(), &model.JarDataGrid(), &model.DrillingDataGrid(),
                            &model.ChecklistGrid(), &model.ResultsGrid()};
    const char* names[5] = {"drillStringGrid", "jarDataGrid", "drillingDataGrid", "jarChecklistGrid",
                            "jarringResultsGrid"};
    for (int i = 0; i < 5; ++i) {
        m_grids[static_cast<std::size_t>(i)] = new GridWidget(models[i], this);
        m_grids[static_cast<std::size_t>(i)]->setObjectName(names[i]);
    }
    // The four grids show what the window worked out from the project: no
    // cell is a place to type (the values are typed on the input pages), so
    // none takes an edit or wears the current cell's frame. The results grid
    // is read only and copies with Ctrl+C.
    for (int i = 0; i < 4; ++i) {
        m_grids[static_cast<std::size_t>(i)]->SetDisplayOnly(true);
        connect(m_grids[static_cast<std::size_t>(i)], &GridWidget::beforeEdit, this,
                [grid = models[i]](int row, int col, bool* cancel) {
                    if (grid->CellBackColorAt(row, col) == kGridReadOnlyColor)
                        *cancel = true;
                });
    }
    connect(ResultsGrid(), &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(ResultsGrid(), &GridWidget::keyPress, this, [this](int code) {
        if (code == kJarCopyKey)
            GridCopySelection(m_model->ResultsGrid());
    });

    auto* client = new QWidget(this);
    QGroupBox* drillString = JarGridGroup("Drill String", m_grids[0], client);
    QGroupBox* jarData = JarGridGroup("Jar Data", m_grids[1], client);
    QGroupBox* drillingData = JarGridGroup("Drilling Data", m_grids[2], client);
    // The seven rows of drilling data in sight (the stuck depth is hidden).
    m_grids[2]->setMinimumHeight(7 * m_grids[2]->RowHeight() + 2 * m_grids[2]->frameWidth());
    QGroupBox* checklist = JarGridGroup("Jar Checklist", m_grids[3], client);
    auto* ranges = new QGroupBox("Jar Sizes", client);
    auto* rangesLayout = new QVBoxLayout(ranges);
    rangesLayout->setContentsMargins(6, 2, 6, 2);
    rangesLayout->setSpacing(0);
    for (std::size_t i = 0; i < m_rangeLabels.size(); ++i) {
        m_rangeLabels[i] = new QLabel(QString::fromStdString(model.JarSizeRangeTexts()[i]), ranges);
        m_rangeLabels[i]->setObjectName(QString("jarSizeRange%1").arg(i));
        rangesLayout->addWidget(m_rangeLabels[i]);
    }
    rangesLayout->addStretch(1);

    auto* results = new QGroupBox("Jarring Results", client);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_grids[4]->setParent(results);
    resultsLayout->addWidget(m_grids[4], 1);
    m_bucklingLabel = new QLabel("Buckling Text", results);
    m_bucklingLabel->setObjectName("bucklingText");
    resultsLayout->addWidget(m_bucklingLabel);

    auto* charts = new QGridLayout;
    const char* chartTitles[4] = {"Pump Open Force", "Neutral Point", "Jarring Up", "Jarring Down"};
    for (int i = 0; i < 4; ++i) {
        QGroupBox* frame = new QGroupBox(chartTitles[i], client);
        frame->setObjectName(QString("chartFrame%1").arg(i));
        m_chartFrames[static_cast<std::size_t>(i)] = frame;
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(2, 2, 2, 2);
        auto* chart = new ChartWidget(frame);
        chart->setObjectName(QString("jarChart%1").arg(i));
        chart->PlaceLegendBelow();
        chart->Chart()->setMargins(QMargins(4, 6, 8, 2));
        frameLayout->addWidget(chart);
        m_charts[static_cast<std::size_t>(i)] = chart;
        charts->addWidget(frame, i / 2, i % 2);
    }

    // Top: the string, the jar, the checklist and the drilling data over the
    // jar sizes. Below: the results on the left and the four charts, which
    // take the larger share, on the right.
    auto* dataColumn = new QVBoxLayout;
    dataColumn->addWidget(drillingData, 1);
    dataColumn->addWidget(ranges, 0);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(drillString, 9);
    top->addWidget(jarData, 5);
    top->addWidget(checklist, 6);
    top->addLayout(dataColumn, 4);
    charts->setSpacing(4);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(results, 2);
    bottom->addLayout(charts, 3);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(4, 4, 4, 4);
    clientLayout->setSpacing(4);
    clientLayout->addLayout(top, 2);
    clientLayout->addLayout(bottom, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client, 1);
    resize(1200, 720);
    SetLayoutLocked(true);
}

void CJarPlacement::SetLayoutLocked(bool locked) {
    // The window's own layout places the client area, whose layouts place
    // the grids and charts: switched off, a resize moves nothing.
    m_bLayoutLocked = locked;
    layout()->setEnabled(!locked);
    if (!locked) {
        layout()->invalidate();
        layout()->activate();
    }
}

void CJarPlacement::BuildCharts(bool pumpOpenForce) {
    const JarPlacementModel& model = *m_model;
    if (pumpOpenForce)
        m_charts[0]->SetSettings(BuildPumpOpenForceChart(model));
    m_charts[1]->SetSettings(BuildNeutralPointChart(model));
    m_charts[2]->SetSettings(BuildJarringUpChart(model));
    m_charts[3]->SetSettings(BuildJarringDownChart(model));
    // The charts share the window with five grids: smaller axis texts keep
    // them whole on a small screen.
    for (ChartWidget* chart : m_charts)
        for (QAbstractAxis* axis : chart->Chart()->axes()) {
            QFont title = axis->titleFont();
            title.setPointSizeF(7.5);
            axis->setTitleFont(title);
            QFont labels = axis->labelsFont();
            labels.setPointSizeF(7.5);
            axis->setLabelsFont(labels);
        }
}

void CJarPlacement::OnPrintReport() {
    ::OnPrintReport(m_doc, *m_model, [this](int index, const std::string& path) {
        // The pictures are placed about 17 cm wide: drawn at twice the
        // screen size, their texts read as they do on the screen.
        return m_charts[static_cast<std::size_t>(index)]->SaveBitmap(path, kJarChartPictureWidth,
                                                                     kJarChartPictureHeight, 2.0);
    });
}

void CJarPlacement::OnPrintResultsToText() { ::OnPrintResultsToText(m_model->ResultsGrid(), m_doc.m_strLastFolder); }

void CJarPlacement::OnJarPlacementSettings() {
    CJarPlacementSettings settings(m_doc, this);
    RunModal(settings);
    // However the dialog closed, the results follow the project's settings.
    m_model->ApplyJarSettings(m_doc.m_jarSizes, m_doc.m_dJarSafetyFactor1, m_doc.m_dJarSafetyFactor2,
                              m_doc.m_nJarChoice);
    ShowModelTexts();
    BuildCharts(false);
    for (GridWidget* grid : {m_grids[3], m_grids[4]}) {
        grid->FitColumnsToText();
        grid->update();
    }
}

void CJarPlacement::ShowModelTexts() {
    m_bucklingLabel->setText(QString::fromStdString(m_model->BucklingText()));
    for (std::size_t i = 0; i < m_rangeLabels.size(); ++i)
        m_rangeLabels[i]->setText(QString::fromStdString(m_model->JarSizeRangeTexts()[i]));
}

#include "wellsite_tools/gui/CJarPlacement.h"

#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

CJarPlacement::CJarPlacement(const ProjectDocument& doc, QWidget* parent, JarSweepRunner runner)
    : QDialog(parent) {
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
    for (GridWidget* grid : m_grids)
        grid->FitColumnsToText();
    setWindowState(windowState() | Qt::WindowMaximized);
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
    // The report, the text export and the settings come with the jar charts.
    for (QAction* waiting : {m_printReport, m_printResults, m_settings}) {
        waiting->setEnabled(false);
        waiting->setStatusTip("Not available yet");
    }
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
    // Grey cells are displays; the results grid is read only and copies with Ctrl+C.
    for (int i = 0; i < 4; ++i)
        connect(m_grids[static_cast<std::size_t>(i)], &GridWidget::beforeEdit, this,
                [grid = models[i]](int row, int col, bool* cancel) {
                    if (grid->CellBackColorAt(row, col) == kGridReadOnlyColor)
                        *cancel = true;
                });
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
        charts->addWidget(frame, i / 2, i % 2);
    }

    // Top: the string, the jar and the checklist. Below: the results on the
    // left; on the right the drilling data and jar sizes over the charts.
    auto* top = new QHBoxLayout;
    top->addWidget(drillString, 9);
    top->addWidget(jarData, 6);
    top->addWidget(checklist, 7);
    auto* dataRow = new QHBoxLayout;
    dataRow->addWidget(drillingData, 3);
    dataRow->addWidget(ranges, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(dataRow, 0);
    right->addLayout(charts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(results, 3);
    bottom->addLayout(right, 2);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(8, 8, 8, 8);
    clientLayout->addLayout(top, 3);
    clientLayout->addLayout(bottom, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client, 1);
    resize(1200, 720);
}

void CJarPlacement::ShowModelTexts() {
    m_bucklingLabel->setText(QString::fromStdString(m_model->BucklingText()));
    for (std::size_t i = 0; i < m_rangeLabels.size(); ++i)
        m_rangeLabels[i]->setText(QString::fromStdString(m_model->JarSizeRangeTexts()[i]));
}

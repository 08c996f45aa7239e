#include "project/gui/CSurveyimport.h"

#include "platform/grid/gui/GridColumnAlignment.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "project/SurveyImportMapping.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CSurveyimport::CSurveyimport(SurveyImportMapping& mapping, QWidget* parent) : QDialog(parent), m_mapping(mapping) {
    setWindowTitle("Import Survey");
    auto* range = new QGroupBox(this);
    m_startRow = new QLineEdit(range);
    m_startRow->setObjectName("startRowEdit");
    m_endRow = new QLineEdit(range);
    m_endRow->setObjectName("endRowEdit");
    for (QLineEdit* edit : {m_startRow, m_endRow})
        edit->setMaximumWidth(80);
    m_startRow->setToolTip("First file row to import");
    m_endRow->setToolTip("Last file row to import");
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel("Start Row", range));
    rangeLayout->addWidget(m_startRow);
    rangeLayout->addSpacing(20);
    rangeLayout->addWidget(new QLabel("End Row", range));
    rangeLayout->addWidget(m_endRow);
    rangeLayout->addStretch(1);

    m_mappingGrid = new GridWidget(&m_mapping.m_mappingGrid, this);
    m_mappingGrid->setObjectName("mappingGrid");
    m_mappingGrid->setToolTip("Choose the survey value each file column holds");
    m_mappingGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mappingGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mappingGrid->setFixedHeight(m_mappingGrid->fontMetrics().height() * 2 + 14);
    m_tableGrid = new GridWidget(&m_mapping.m_tableGrid, this);
    m_tableGrid->setObjectName("tableGrid");
    // The table is shown for choosing, not for editing.
    connect(m_tableGrid, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });

    m_import = new QPushButton("Import", this);
    m_import->setObjectName("importButton");
    m_import->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(range);
    layout->addWidget(m_mappingGrid);
    layout->addWidget(m_tableGrid, 1);
    layout->addLayout(buttons);
    resize(725, 585);

    m_startRow->setText(QString::fromStdString(m_mapping.m_strStartRow));
    m_endRow->setText(QString::fromStdString(m_mapping.m_strEndRow));
    connect(m_startRow, &QLineEdit::textEdited, this, [this] { OnRowEdited(m_startRow, true); });
    connect(m_endRow, &QLineEdit::textEdited, this, [this] { OnRowEdited(m_endRow, false); });
    connect(m_mappingGrid, &GridWidget::cellChanged, this,
            [this](int row, int col) { m_mapping.OnMappingCellChanged(row, col); });
    connect(m_mappingGrid, &GridWidget::afterScroll, this, [this] { m_mapping.OnMappingGridScroll(); });
    connect(m_tableGrid, &GridWidget::afterScroll, this, [this] { m_mapping.OnTableGridScroll(); });
    connect(m_import, &QPushButton::clicked, this, &CSurveyimport::OnImport);
    connect(cancel, &QPushButton::clicked, this, &CSurveyimport::reject);
    // Each mapping cell stands over the file column it names.
    KeepGridColumnsAligned(*m_mappingGrid, *m_tableGrid);
}

void CSurveyimport::OnRowEdited(QLineEdit* edit, bool start) {
    const std::string typed = edit->text().toStdString();
    const std::string kept = start ? m_mapping.OnStartRowChange(typed) : m_mapping.OnEndRowChange(typed);
    if (kept != typed) {
        const int cursor = edit->cursorPosition();
        edit->setText(QString::fromStdString(kept));
        edit->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
    }
}

void CSurveyimport::OnImport() {
    if (m_mapping.OnImport())
        accept();
}

void CSurveyimport::reject() {
    m_mapping.OnCancelButton();
    QDialog::reject();
}

void RunSurveyImportDialog(SurveyImportMapping& mapping, QWidget* parent) {
    CSurveyimport dialog(mapping, parent);
    RunModal(dialog);
}

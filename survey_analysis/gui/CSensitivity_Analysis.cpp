/*
 * Builds the dialog around one BhaSensitivityAnalysis, which holds the data and does the work,
 * while this class only lays out widgets and forwards events. Both grids are given the addresses
 * of that object's own grids, and signals pass edits, keys and clicks on to it. After a
 * calculation control comes back through ShowResultRows, which refills the row selector from the
 * analysis.
 */
#include "survey_analysis/gui/CSensitivity_Analysis.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/WaitCursor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// m_analysis is constructed in the initializer list because the body hands pointers to its two
// grids to the grid widgets.
CSensitivity_Analysis::CSensitivity_Analysis(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_analysis(doc) {
    setWindowTitle("BHA Sensitivity Analysis");
    setObjectName("bhaSensitivity");

    auto* parameters = new QGroupBox("Select Parameters", this);
    m_paramGrid = new GridWidget(&m_analysis.ParamGrid(), parameters);
    m_paramGrid->setObjectName("parameterGrid");
    auto* parametersLayout = new QVBoxLayout(parameters);
    parametersLayout->addWidget(m_paramGrid);

    auto* results = new QGroupBox("Results", this);
    m_resultsRow = new QComboBox(results);
    m_resultsRow->setObjectName("resultsRow");
    m_resultsRow->setMinimumWidth(160);
    m_exportType = new QComboBox(results);
    m_exportType->setObjectName("exportType");
    // The order matters: the export handler takes index 0 as Excel and any other index as text.
    m_exportType->addItems({"Excel File", "Text File"});
    m_export = new QPushButton("Export", results);
    m_export->setObjectName("export");
    m_exportAllLines = new QCheckBox("Export All Lines", results);
    m_exportAllLines->setObjectName("exportAllLines");
    m_resultsGrid = new GridWidget(&m_analysis.ResultsGrid(), results);
    m_resultsGrid->setObjectName("resultsGrid");
    auto* resultsBar = new QHBoxLayout;
    resultsBar->addWidget(m_resultsRow);
    resultsBar->addStretch(1);
    resultsBar->addWidget(m_exportType);
    resultsBar->addWidget(m_export);
    resultsBar->addWidget(m_exportAllLines);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->addLayout(resultsBar);
    resultsLayout->addWidget(m_resultsGrid, 1);

    m_showChart = new QPushButton("Show Chart", this);
    m_showChart->setObjectName("showChart");
    m_calculate = new QPushButton("Calculate", this);
    m_calculate->setObjectName("calculate");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could start an
    // export or a calculation.
    for (QPushButton* button : {m_export, m_showChart, m_calculate})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_showChart);
    buttons->addWidget(m_calculate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parameters, 4);
    layout->addWidget(results, 7);
    layout->addLayout(buttons);

    connect(m_paramGrid, &GridWidget::afterEdit, this,
            [this](int row, int col) { m_analysis.OnParamAfterEdit(row, col); });
    // Space and Insert are answered with false and never reach OnParamKey; other codes are
    // forwarded and answered with true.
    new PageGridKeys(m_paramGrid, [this](int code) {
        if (code == kGridKeySpace || code == kGridKeyInsert)
            return false;
        m_analysis.OnParamKey(code);
        return true;
    });
    // Cancelling each edit before it starts keeps the results read-only, while keys still go to
    // the analysis.
    connect(m_resultsGrid, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_resultsGrid, &GridWidget::keyPress, this, [this](int code) { m_analysis.OnResultsKey(code); });
    // A combo box reports index -1 when it has no current item, which is not a result row.
    connect(m_resultsRow, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_analysis.SelectResultRow(index);
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(m_export, &QPushButton::clicked, this, [this] {
        m_analysis.Export(m_exportAllLines->isChecked(), m_exportType->currentIndex() == 0);
    });
    connect(m_showChart, &QPushButton::clicked, this, [this] { m_analysis.ShowChart(); });
    resize(1240, 640);
}

// The inner block ends the wait cursor's lifetime before the row selector is refilled.
void CSensitivity_Analysis::OnCalculate() {
    {
        WaitCursor wait;
        m_analysis.Calculate();
    }
    ShowResultRows();
}

void CSensitivity_Analysis::ShowResultRows() {
    // Adding the first item to an empty combo box makes index 0 current. Unblocked, that signal
    // would call SelectResultRow(0) and the selection read at the end of this method could be
    // lost.
    const QSignalBlocker blocker(m_resultsRow);
    m_resultsRow->clear();
    for (const std::string& name : m_analysis.ResultRowNames())
        m_resultsRow->addItem(QString::fromStdString(name));
    m_resultsRow->setCurrentIndex(m_analysis.SelectedResultRow());
}

void CSensitivity_Analysis::closeEvent(QCloseEvent* event) {
    m_analysis.StoreToProject();
    QDialog::closeEvent(event);
}

// Enter is accepted here so that QDialog does not press a default button; other keys, Esc among
// them, keep the dialog's usual handling.
void CSensitivity_Analysis::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Shows two linked grids of a DataFileParserRules, the column settings above and the file's data
 * below, with buttons to load, process and export. Loading, processing and exporting are done by
 * the rules object; this window keeps the grids lined up in width and scroll position and puts
 * back entries the rules refuse. The file is loaded once in the constructor, after the handlers
 * are connected, and again on Reload File through the same path.
 */
#include "input/gui/CDataFileParser.h"

#include "platform/ui/gui/WaitCursor.h"

#include "document/ProjectDocument.h"
#include "input/DataFileParserCommand.h"
#include "input/DataFileParserRules.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridColumnAlignment.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The rules and the document are held by reference and must outlive the window; both grids draw
// models that belong to the rules.
CDataFileParser::CDataFileParser(DataFileParserRules& rules, ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_rules(rules), m_doc(doc) {
    setWindowTitle("EDR Data Parser");
    auto* reload = new QPushButton("Reload File", this);
    auto* process = new QPushButton("Process Data", this);
    auto* exportFile = new QPushButton("Export to File", this);
    auto* exportParams = new QPushButton("Export to Params", this);
    reload->setObjectName("reloadFile");
    process->setObjectName("processData");
    exportFile->setObjectName("exportToFile");
    exportParams->setObjectName("exportToParams");
    m_step = new QLineEdit(QString::fromStdString(m_rules.m_strStep), this);
    m_step->setObjectName("stepEdit");
    m_nullValue = new QLineEdit(QString::fromStdString(m_rules.m_strNullValue), this);
    m_nullValue->setObjectName("nullValueEdit");
    m_step->setMaximumWidth(70);
    m_nullValue->setMaximumWidth(90);

    m_mappingGrid = new GridWidget(&m_rules.MappingGrid(), this);
    m_mappingGrid->setObjectName("mappingGrid");
    m_dataGrid = new GridWidget(&m_rules.DataGrid(), this);
    m_dataGrid->setObjectName("dataGrid");
    // Four rows of settings, no scroll bar of their own: they follow the data.
    m_mappingGrid->setFixedHeight(4 * 20 + 4);
    m_mappingGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mappingGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* controls = new QHBoxLayout;
    controls->addWidget(reload);
    controls->addWidget(process);
    controls->addWidget(exportFile);
    controls->addWidget(exportParams);
    controls->addSpacing(20);
    controls->addWidget(new QLabel("# Data Points", this));
    controls->addWidget(m_step);
    controls->addWidget(new QLabel("Null Value", this));
    controls->addWidget(m_nullValue);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_mappingGrid);
    layout->addWidget(m_dataGrid, 1);
    resize(900, 600);

    connect(reload, &QPushButton::clicked, this, &CDataFileParser::OnReloadFile);
    connect(process, &QPushButton::clicked, this, &CDataFileParser::OnProcessData);
    connect(exportFile, &QPushButton::clicked, this, &CDataFileParser::OnExportToFile);
    connect(exportParams, &QPushButton::clicked, this, &CDataFileParser::OnExportToParams);
    // textEdited is raised by typing but not by setText, so a handler that puts back the old text
    // does not call itself again.
    connect(m_step, &QLineEdit::textEdited, this, &CDataFileParser::OnStepChange);
    connect(m_nullValue, &QLineEdit::textEdited, this, &CDataFileParser::OnNullValueChange);
    // The drop-down of headings is given before the edit starts, so the
    // alignment that follows each edit (connected after it) measures it.
    connect(m_mappingGrid, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool*) { m_rules.OnMappingBeforeEdit(row, col); });
    // Each mapping column stays above its data column.
    connect(m_dataGrid, &GridWidget::afterScroll, this, [this](int, int, int, int newLeftCol) {
        // The two scroll handlers mirror each other. The comparison stops them from passing the
        // same scroll back and forth: once both grids show the same first column, neither sets it
        // again.
        if (m_rules.MappingGrid().LeftCol() != newLeftCol)
            m_rules.MappingGrid().SetLeftCol(newLeftCol);
    });
    connect(m_mappingGrid, &GridWidget::afterScroll, this, [this](int, int, int, int newLeftCol) {
        if (m_rules.DataGrid().LeftCol() != newLeftCol)
            m_rules.DataGrid().SetLeftCol(newLeftCol);
    });
    new PageGridKeys(m_dataGrid, [this](int code) {
        switch (code) {
        // Delete has its own rule, while Backspace, Ctrl+C and Ctrl+V share one that receives the
        // key code. Other keys give false, as not handled here.
        case kGridKeyDelete: m_rules.OnDataGridDeleteKey(); return true;
        case kGridCharBackspace:
        case kGridCharCopy:
        case kGridCharPaste: m_rules.OnDataGridKeyPress(code); return true;
        default: return false;
        }
    });
    // The grids are filled and lined up once before the lasting alignment is attached. That
    // attachment also has to stay below the beforeEdit connection, because Qt calls handlers in
    // the order they were connected.
    LoadDataFile();
    KeepGridColumnsAligned(*m_mappingGrid, *m_dataGrid);
}

// Used for the first load and for each reload. The data is read before the settings grid is set
// up, and the widths are matched last, when both grids have their contents. The wait cursor lasts
// until the function returns.
void CDataFileParser::LoadDataFile() {
    WaitCursor wait;
    m_rules.LoadDataFile();
    m_rules.SetUpMappingGrid();
    AlignMappingColumns();
}

// The titles column stays in view beside the row numbers, as the first
// visible column follows the data grid's; each settings column stands over
// the data column below it, as wide.
void CDataFileParser::AlignMappingColumns() {
    GridModel& mapping = m_rules.MappingGrid();
    GridModel& data = m_rules.DataGrid();
    mapping.SetFixedCols(1);
    // The minimum has to be set before the alignment, which carries the data grid's widths over to
    // the settings grid. A width of 60 becomes 84, and one of 100 is kept.
    data.SetColWidth(0, std::max(data.ColWidth(0), 84)); // room for "Rolling Avg" above the row numbers
    AlignGridColumns(*m_mappingGrid, *m_dataGrid);
    // The first visible column is copied last, so a data grid that is already scrolled sideways
    // still has its settings above it.
    mapping.SetLeftCol(data.LeftCol());
}

void CDataFileParser::OnReloadFile() { LoadDataFile(); }

// Processing works on the data, so the settings columns are matched to the data grid again
// afterwards.
void CDataFileParser::OnProcessData() {
    WaitCursor wait;
    m_rules.OnProcessData();
    AlignMappingColumns();
}

void CDataFileParser::OnExportToFile() { m_rules.OnExportToFile(m_doc.m_strLastFolder); }

void CDataFileParser::OnExportToParams() {
    WaitCursor wait;
    m_rules.OnExportToParams(m_doc);
}

// Runs at each keystroke. When the rules refuse the text, the box goes back to the value they
// still hold, so what is shown and what is used do not drift apart.
void CDataFileParser::OnStepChange() {
    if (!m_rules.OnStepChange(m_step->text().toStdString()))
        m_step->setText(QString::fromStdString(m_rules.m_strStep));
}

// Works as the step entry does: a refused null value gives way to the one the rules hold.
void CDataFileParser::OnNullValueChange() {
    if (!m_rules.OnNullValueChange(m_nullValue->text().toStdString()))
        m_nullValue->setText(QString::fromStdString(m_rules.m_strNullValue));
}

// The command supplies the rules object and calls back to show it. The window exists only while
// RunModal runs, within the lifetime of both the rules and the document.
void RunDataFileParser(ProjectDocument& doc, QWidget* parent) {
    RunDataFileParserCommand(doc, [&doc, parent](DataFileParserRules& rules) {
        CDataFileParser window(rules, doc, parent);
        RunModal(window);
    });
}

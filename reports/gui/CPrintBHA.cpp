#include "reports/gui/CPrintBHA.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "reports/BhaSheet.h"
#include "reports/ReportFillColours.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

constexpr std::array<const char*, CPrintBHA::kFieldCount> kPrintBhaFieldNames{
    "Operator",        "Well",           "Field",           "Rig",           "BHA #",          "Bit #",
    "Depth In",        "Depth Out",      "Date In",         "Date Out",      "Drilling Hours", "Bit Grading In",
    "Bit Grading Out", "Survey Offset",  "Gamma Offset",    "Res Offset",    "Sonic Offset",   "Neutron Offset",
    "Density Offset",  "NB Gamma Offset", "NB Inc Offset",  "PWD Offset"};

// The 22 values of a stored data column, empty where it has none.
std::array<std::string, CPrintBHA::kFieldCount> PrintBhaValues(const std::string& header) {
    std::array<std::string, CPrintBHA::kFieldCount> values;
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, header, rows);
    for (size_t k = 1; k < table.size() && k <= values.size(); ++k)
        if (table[k].size() > 1)
            values[k - 1] = table[k][1];
    return values;
}

} // namespace

CPrintBHA::CPrintBHA(std::string header, int fillColour, int* inverted, QWidget* parent)
    : QDialog(parent), m_strHeader(std::move(header)), m_nFillColour(fillColour), m_pInverted(inverted) {
    setWindowTitle("Print BHA");
    setObjectName("printBha");

    auto* data = new QGroupBox("BHA Data", this);
    m_gridWidget = new GridWidget(&m_grid, data);
    m_gridWidget->setObjectName("bhaDataGrid");
    m_gridWidget->SetFillColumn(1);
    m_fillColourList = new QComboBox(data);
    m_fillColourList->setObjectName("fillColour");
    // A list only: every colour stored is one of the report fill colours.
    m_fillColourList->setEditable(false);
    auto* colourLabel = new QLabel("Fill Colour", data);
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(m_gridWidget, 0, 0, 1, 2);
    dataLayout->addWidget(colourLabel, 1, 0);
    dataLayout->addWidget(m_fillColourList, 1, 1);
    dataLayout->setColumnStretch(1, 1);

    m_printInvertedBox = new QCheckBox("Print Inverted", this);
    m_printInvertedBox->setObjectName("printInverted");
    m_printButton = new QPushButton("Print", this);
    m_printButton->setObjectName("print");
    // Enter ends a cell's edit; it never prints.
    m_printButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printInvertedBox);
    buttons->addStretch(1);
    buttons->addWidget(m_printButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(data, 1);
    layout->addLayout(buttons);
    resize(480, 580);

    connect(m_printButton, &QPushButton::clicked, this, &CPrintBHA::OnPrint);
    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int, int) { GridAutoSizeColumns(m_grid); });
    OnInitDialog();
}

void CPrintBHA::OnInitDialog() {
    for (const ReportFillColour& colour : kReportFillColours)
        m_fillColourList->addItem(colour.name);
    const bool listed = m_nFillColour >= 0 && m_nFillColour < static_cast<int>(kReportFillColours.size());
    m_fillColourList->setCurrentIndex(listed ? m_nFillColour : kDefaultReportFillColour);
    m_bPrintInverted = m_pInverted ? *m_pInverted : 0;
    m_printInvertedBox->setChecked(m_bPrintInverted != 0);

    m_grid.SetCols(2);
    m_grid.SetRows(16);
    if (!m_strHeader.empty())
        CellTextToGridAt(m_grid, m_strHeader, 1, 1);
    m_grid.SetRows(kFieldCount + 1);
    m_grid.SetTextMatrix(0, 0, "Parameter");
    m_grid.SetTextMatrix(0, 1, "           Data             ");
    for (int k = 1; k <= kFieldCount; ++k)
        m_grid.SetTextMatrix(k, 0, kPrintBhaFieldNames[static_cast<size_t>(k - 1)]);
    GridAutoSizeColumns(m_grid);
    GridSetColumnAlignment(m_grid, 1);
}

void CPrintBHA::StoreValues() {
    GridToCellText(m_strHeader, m_grid, 1, 1);
    m_nFillColour = m_fillColourList->currentIndex();
    m_bPrintInverted = m_printInvertedBox->isChecked() ? 1 : 0;
    if (m_pInverted)
        *m_pInverted = m_bPrintInverted;
}

void CPrintBHA::OnPrint() {
    StoreValues();
    m_bPrinted = 1;
    accept();
}

void CPrintBHA::reject() {
    // Escape (and the close box, once its values are stored) end here.
    m_bCancelling = true;
    QDialog::reject();
    m_bCancelling = false;
}

void CPrintBHA::closeEvent(QCloseEvent* event) {
    if (!m_bCancelling && result() != QDialog::Accepted)
        StoreValues();
    QDialog::closeEvent(event);
}

void OnPrintBha(ProjectDocument& doc, QWidget* parent) {
    int inverted = 0;
    CPrintBHA window(doc.m_strReportNote, doc.m_nSurveyViewChoice, &inverted, parent);
    RunModal(window);
    if (PrintBhaValues(window.m_strHeader) != PrintBhaValues(doc.m_strReportNote) ||
        window.m_nFillColour != doc.m_nSurveyViewChoice)
        doc.m_bProjectSaved = 0;
    doc.m_strReportNote = window.m_strHeader;
    doc.m_nSurveyViewChoice = window.m_nFillColour;
    if (window.m_bPrinted == 1) {
        WaitCursor wait;
        WriteBhaSheet(doc, inverted);
    }
}

/*
 * Edits a chart's labels on working copies: the constructor fills a grid model and the controls
 * from the record, and OnOK gathers them and hands them to StoreDataLabels. Between those two
 * points the record is not written, which is what lets Cancel simply close the dialog. The grid
 * widget only reports edits and key presses; the data label functions act on the model.
 */
#include "charts/gui/CDataLabelEdit.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/gui/CColourPicker.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The record is held by reference and written in OnOK, so it must outlive the dialog. The two
// signs that fill the grid are kept, because the same pair must go back to StoreDataLabels.
CDataLabelEdit::CDataLabelEdit(ChartFormat& record, int xSign, int ySign, QWidget* parent)
    : QDialog(parent), m_record(record), m_nXSign(xSign), m_nYSign(ySign), m_kept(record.m_strLabels)
{
    setWindowTitle("Edit data labels");
    FillDataLabelGrid(m_gridModel, record, xSign, ySign);
    m_grid = new GridWidget(&m_gridModel, this);
    m_grid->setObjectName("labelGrid");
    m_grid->setMinimumSize(420, 260);
    connect(m_grid, &GridWidget::afterEdit, this,
            [this](int row, int col) { DataLabelGridAfterEdit(m_gridModel, row, col); });
    connect(m_grid, &GridWidget::keyDown, this, [this](int keyCode, int) {
        if (keyCode == kGridKeyDelete)
            DataLabelGridDelete(m_gridModel);
    });

    const DataLabelOptions options = DataLabelOptionsOf(record);
    m_shown = new QCheckBox("Show on chart", this);
    m_bold = new QCheckBox("Bold Labels", this);
    m_italic = new QCheckBox("Italic Labels", this);
    m_tether = new QCheckBox("Tetherlines", this);
    // Any nonzero flag counts as on, and OnOK builds it again as 1 or 0, so a -1 read here is
    // passed on as 1.
    m_shown->setChecked(options.shown != 0);
    m_bold->setChecked(options.bold != 0);
    m_italic->setChecked(options.italic != 0);
    m_tether->setChecked(options.tetherLines != 0);
    m_size = new QLineEdit(QString::fromStdString(FormatInt(options.size)), this);
    // The validator limits typing to whole numbers from 1 to 1000; its parent is the line edit,
    // which therefore deletes it.
    m_size->setValidator(new QIntValidator(1, 1000, m_size));
    m_size->setMaximumWidth(80);
    m_colour = new CColourPicker(this);
    m_colour->SetColour(options.colour);

    auto* look = new QGridLayout;
    look->addWidget(m_shown, 0, 0);
    look->addWidget(m_bold, 0, 1);
    look->addWidget(m_italic, 1, 0);
    look->addWidget(m_tether, 1, 1);
    look->addWidget(new QLabel("Label Size", this), 2, 0);
    look->addWidget(m_size, 2, 1);
    look->addWidget(new QLabel("Colour", this), 3, 0);
    look->addWidget(m_colour, 3, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter ends a cell edit; it must not close the editor with OK.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(look);
    layout->addWidget(buttons);
}

CDataLabelEdit::~CDataLabelEdit() = default;

void CDataLabelEdit::OnOK()
{
    DataLabelOptions options;
    options.shown = m_shown->isChecked() ? 1 : 0;
    options.bold = m_bold->isChecked() ? 1 : 0;
    options.italic = m_italic->isChecked() ? 1 : 0;
    options.tetherLines = m_tether->isChecked() ? 1 : 0;
    // The options start afresh here, so each field has to be set from its control; one left out
    // would lose the value read at opening.
    options.size = CAtoi(m_size->text().toStdString());
    options.colour = m_colour->Colour();
    // Must come before accept, so that whoever ran the dialog finds the record already updated
    // when it returns.
    StoreDataLabels(m_record, m_gridModel, m_kept, m_nXSign, m_nYSign, options);
    accept();
}

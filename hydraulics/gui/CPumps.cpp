/*
 * Builds a form of pump sizes beside a liner table, works out the output per stroke again when the
 * form changes, and copies the fields into the project on OK. The project holds sizes as text in
 * inches: ShownSize turns them into the form's unit, Inches turns a field back for the
 * calculation, and KeptSize turns it back for storage. Recompute reads the widgets and not the
 * project, so Cancel has nothing to undo. The liner table is edited in m_liners, which OnOK reads
 * back row by row.
 */
#include "hydraulics/gui/CPumps.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCalculators.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/gui/GridWidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

CPumps::CPumps(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Pump Data");
    setObjectName("pumpData");
    const bool barrels = doc.m_nVolumeUnit == 1;
    // Goes into the output calculation, while the same flag picks the unit in the output label;
    // the two have to change together.
    m_dVolumeFactor = barrels ? 1.0 : Units::kCubicMetresPerBarrel;
    static const char* const kRatingCaptions[] = {"Liner Rating (psi)", "Liner Rating (bar)", "Liner Rating (Kpa)"};
    // A unit outside 1 to 3 counts as 1, psi, which keeps the caption lookup at pressure - 1
    // inside its three entries.
    const int pressure = doc.m_nPressureUnit >= 1 && doc.m_nPressureUnit <= 3 ? doc.m_nPressureUnit : 1;
    m_bMillimetres = doc.m_nDiameterUnit == 2;
    const QString size = m_bMillimetres ? "(mm)" : "(in)";

    m_pumpType = new QComboBox(this);
    m_pumpType->setObjectName("pumpType");
    m_pumpType->addItems({"Duplex", "Triplex"});
    // Set before currentIndexChanged is connected: Recompute uses fields and a note that do not
    // exist yet at this point. A stored choice other than 1 shows as Duplex.
    m_pumpType->setCurrentIndex(doc.m_nPumpChoice == 1 ? 1 : 0);
    m_pumpType->setToolTip("Duplex or triplex pump");
    auto edit = [this](const std::string& text, const char* name, const QString& tip) {
        auto* e = new QLineEdit(QString::fromStdString(text), this);
        e->setObjectName(name);
        e->setToolTip(tip);
        e->setMaximumWidth(110);
        return e;
    };
    m_linerSize = edit(ShownSize(doc.m_strPumpValues[2]), "linerSize", "Liner diameter");
    m_strokeLength = edit(ShownSize(doc.m_strPumpValues[0]), "strokeLength", "Stroke length");
    m_efficiency = edit(doc.m_strPumpValues[1], "efficiency", "Volumetric efficiency of the pump");
    m_rodOd = edit(ShownSize(doc.m_strPumpRodOd), "rodOd",
                   "Piston rod OD of a duplex pump: its area is lost from the back face of each piston");
    m_output = edit("", "pumpOutput", "Volume pumped per stroke");
    m_output->setReadOnly(true);
    m_outputLabel = new QLabel(barrels ? "Pump Output (bbl/stk)" : "Pump Output (m^3/stk)", this);

    auto* form = new QFormLayout;
    form->addRow("Pump type", m_pumpType);
    form->addRow("Liner size " + size, m_linerSize);
    form->addRow("Stroke length " + size, m_strokeLength);
    form->addRow("Pump effeciency %", m_efficiency);
    form->addRow("Rod OD " + size, m_rodOd);
    form->addRow(m_outputLabel, m_output);
    m_outputNote = new QLabel(this);
    m_outputNote->setObjectName("pumpOutputNote");
    form->addRow(m_outputNote);

    // The liner table: rows up to the first without a liner size.
    m_liners.SetTextMatrix(0, 1, "Liner Size " + size.toStdString());
    m_liners.SetTextMatrix(0, 2, kRatingCaptions[pressure - 1]);
    // Ends on the first row without a size, or on row 49. With rows 1 to 3 filled it ends at 4,
    // which leaves an empty row to type in, and the grid gets 5 rows because row 0 holds the
    // captions.
    m_nLinerRows = 1;
    while (m_nLinerRows < 49 && !doc.m_strPumpLinerTable[static_cast<size_t>(m_nLinerRows)][1].empty())
        ++m_nLinerRows;
    m_liners.SetRows(m_nLinerRows + 1);
    for (int row = 1; row <= m_nLinerRows; ++row)
        for (int col = 1; col <= 2; ++col)
            m_liners.SetTextMatrix(row, col,
                                   col == 1 ? ShownSize(doc.m_strPumpLinerTable[static_cast<size_t>(row)][1])
                                            : doc.m_strPumpLinerTable[static_cast<size_t>(row)][2]);
    GridRenumberRows(m_liners);
    m_liners.AutoSize(0);
    m_linerGrid = new GridWidget(&m_liners, this);
    m_linerGrid->setObjectName("linerGrid");
    m_linerGrid->setToolTip("Liner sizes and their pressure ratings");
    m_linerGrid->setMinimumWidth(260);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPumps::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(m_linerGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // textEdited comes from the user's typing and not from setText, so the reset inside OnPumpEdit
    // does not call it again.
    for (QLineEdit* e : {m_linerSize, m_strokeLength, m_efficiency, m_rodOd})
        connect(e, &QLineEdit::textEdited, this, [this] { OnPumpEdit(); });
    connect(m_pumpType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Recompute(); });
    connect(m_linerGrid, &GridWidget::afterEdit, this,
            [this](int row, int col) { PumpLinerAfterEdit(m_liners, m_nLinerRows, row, col); });
    // Row 0 holds the captions, so Backspace does nothing while the current row is 0.
    connect(m_linerGrid, &GridWidget::keyPress, this, [this](int code) {
        if (code == kGridCharBackspace && m_liners.Row() > 0)
            GridClearSelection(m_liners);
    });
    Recompute();
}

void CPumps::OnPumpEdit() {
    // Only the liner size is checked: the others count from the number they start with.
    if (!IsNumeric(m_linerSize->text().toStdString()))
        m_linerSize->setText("0.00");
    Recompute();
}

// Needs every field and the note to exist, which is why the constructor calls it last. The rod OD
// can be edited for a duplex pump only, but its text stays in the disabled field, is still passed
// on here and is still stored by OnOK.
void CPumps::Recompute() {
    const bool duplex = m_pumpType->currentIndex() != 1;
    m_rodOd->setEnabled(duplex);
    const double output = PumpOutputPerStroke(m_pumpType->currentIndex(), Inches(m_linerSize), Inches(m_strokeLength),
                                              CAtof(m_efficiency->text().toStdString()), m_dVolumeFactor,
                                              Inches(m_rodOd));
    // A result that is not finite means no output can be given: the field goes blank and the note
    // shows kDuplexRodNeeded in its place.
    const bool computed = std::isfinite(output);
    m_output->setText(computed ? QString::fromStdString(FormatFixed(output, 4)) : QString());
    m_outputNote->setText(computed ? QString() : QString(kDuplexRodNeeded));
}

void CPumps::OnOK() {
    m_doc.m_nPumpChoice = m_pumpType->currentIndex();
    m_doc.m_strPumpValues[0] = KeptSize(m_strokeLength->text().toStdString(), m_doc.m_strPumpValues[0]);
    m_doc.m_strPumpValues[1] = m_efficiency->text().toStdString();
    m_doc.m_strPumpValues[2] = KeptSize(m_linerSize->text().toStdString(), m_doc.m_strPumpValues[2]);
    m_doc.m_strPumpRodOd = KeptSize(m_rodOd->text().toStdString(), m_doc.m_strPumpRodOd);
    // Rows taken out of the grid leave the table too, so they cannot come back.
    for (int row = 1; row < static_cast<int>(m_doc.m_strPumpLinerTable.size()); ++row)
        for (int col = 1; col <= 2; ++col) {
            // Still the old text at this point. KeptSize compares against it to tell an untouched
            // size from a typed one, so it must be read before it is overwritten. Ratings in
            // column 2 are stored as they read, without conversion.
            std::string& kept = m_doc.m_strPumpLinerTable[static_cast<size_t>(row)][static_cast<size_t>(col)];
            const std::string shown =
                row <= m_nLinerRows && row < m_liners.Rows() ? m_liners.TextMatrix(row, col) : std::string();
            kept = col == 1 ? KeptSize(shown, kept) : shown;
        }
    m_doc.m_bProjectSaved = 0;
    accept();
}

// 6 in shows as 152.40 in a millimetre project. Empty or non-numeric text passes through
// unchanged, so it is not turned into a number.
std::string CPumps::ShownSize(const std::string& inches) const {
    if (!m_bMillimetres || inches.empty() || !IsNumeric(inches))
        return inches;
    return FormatFixed(CAtof(inches) * Units::kMillimetresPerInch, 2);
}

// Converting an untouched size back would wear it down: 4.567 in shows as 116.00 mm, and 116.00 /
// 25.4 gives 4.5669. Comparing with the shown text returns the old 4.567 instead. In an inch
// project the text is stored as it stands.
std::string CPumps::KeptSize(const std::string& shown, const std::string& inches) const {
    // A size left as it was shown keeps its text; a typed one is kept in inches.
    if (!m_bMillimetres || shown == ShownSize(inches))
        return m_bMillimetres ? inches : shown;
    if (shown.empty() || !IsNumeric(shown))
        return shown;
    // Four decimals in inches are finer than the two shown in millimetres, so a typed 152.40 is
    // kept as 6.0000 and shows as 152.40 again.
    return FormatFixed(CAtof(shown) / Units::kMillimetresPerInch, 4);
}

double CPumps::Inches(const QLineEdit* edit) const {
    const double shown = CAtof(edit->text().toStdString());
    return m_bMillimetres ? shown / Units::kMillimetresPerInch : shown;
}

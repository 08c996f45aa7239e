/*
 * Works out ton-miles from a table read once, when the window is built. Choosing a trip or editing
 * the depth leads to CalculateTonMiles, which reads the controls afresh and writes the read-only
 * result. If the file gave no rows, the window still opens, but depth and result stay blank and
 * edits are neither corrected nor calculated.
 */
#include "charts/gui/CTonMile.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTonMile::CTonMile(const std::string& resultsFile, int lengthUnit, int weightUnit, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ton Mile Calculator"));
    // Comes first because the lists, the starting depth and the first result are all taken from
    // this table.
    ReadTonMileTable(resultsFile, lengthUnit, weightUnit, m_table);

    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    m_tripIn = new QComboBox(group);
    m_tripIn->setObjectName(QStringLiteral("tripIn"));
    m_tripOut = new QComboBox(group);
    m_tripOut->setObjectName(QStringLiteral("tripOut"));
    m_depth = new QLineEdit(group);
    m_depth->setObjectName(QStringLiteral("depth"));
    m_holeStartDepth = new QLineEdit(group);
    m_holeStartDepth->setObjectName(QStringLiteral("holeStartDepth"));
    m_tonMiles = new QLineEdit(group);
    m_tonMiles->setObjectName(QStringLiteral("tonMiles"));
    m_tonMiles->setReadOnly(true);
    form->addRow(QStringLiteral("Trip In Data"), m_tripIn);
    form->addRow(QStringLiteral("Trip Out Data"), m_tripOut);
    form->addRow(QStringLiteral("Depth"), m_depth);
    form->addRow(QStringLiteral("Ton Miles (Round Trip)"), m_tonMiles);
    m_holeStartDepth->hide(); // kept to the same rule as Depth; the sum does not read it

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Enter in the depth recalculates instead of closing the window.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);

    // Items are added in the order of the headings, so a list's current index is also the index of
    // its heading; sorting the list would break the calculation.
    for (const std::string& heading : m_table.m_tripIn)
        m_tripIn->addItem(QString::fromStdString(heading));
    for (const std::string& heading : m_table.m_tripOut)
        m_tripOut->addItem(QString::fromStdString(heading));
    // With two decimals a deepest depth of 3000 starts as "3000.00". An empty table has no deepest
    // depth to offer.
    const QString deepest = m_table.m_rows.empty() ? QString() : QString::fromStdString(FormatFixed(m_table.m_dMaxDepth, 2));
    m_depth->setText(deepest);
    m_holeStartDepth->setText(deepest);

    // These signals come from the user's actions, not from changes made in code, so the setText
    // calls in the handlers cannot start them again.
    connect(m_tripIn, &QComboBox::activated, this, [this] { CalculateTonMiles(); });
    connect(m_tripOut, &QComboBox::activated, this, [this] { CalculateTonMiles(); });
    connect(m_depth, &QLineEdit::textEdited, this, [this] { OnDepthChange(); });
    connect(m_holeStartDepth, &QLineEdit::textEdited, this, [this] {
        const std::string text = m_holeStartDepth->text().toStdString();
        if (!m_table.m_rows.empty() && TonMileDepthText(m_table, text) != text)
            m_holeStartDepth->setText(QString::fromStdString(TonMileDepthText(m_table, text)));
    });
    // Gives a result at opening, with the first entry of each list, which a combo box selects when
    // its first item is added.
    CalculateTonMiles();
}

void CTonMile::CalculateTonMiles() {
    if (m_table.m_rows.empty())
        return;
    const std::string depth = m_depth->text().toStdString();
    // The leading :: is needed: without it the name would find this method, which takes no
    // arguments, instead of the free function.
    m_tonMiles->setText(QString::fromStdString(
        ::CalculateTonMiles(m_table, m_tripIn->currentIndex(), m_tripOut->currentIndex(), TextToDouble(depth))));
}

void CTonMile::OnDepthChange() {
    if (m_table.m_rows.empty())
        return;
    const std::string text = m_depth->text().toStdString();
    const std::string kept = TonMileDepthText(m_table, text);
    // Writing the text back moves the cursor to the end, so it is done only when the rule changed
    // something; otherwise typing in the middle of the number would be disturbed.
    if (kept != text)
        m_depth->setText(QString::fromStdString(kept));
    // Runs after the correction, so the result belongs to the depth now in the box.
    CalculateTonMiles();
}

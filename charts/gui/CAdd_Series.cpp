/*
 * Lets the user move overlay choices between two lists in each of four groups. m_groups holds the
 * actual choices; a move changes it and then refills the group's lists from it, so a row number in
 * a list is also the index in its vector. The ways of closing set m_bCancelled as well as the
 * dialog result.
 */
#include "charts/gui/CAdd_Series.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CAdd_Series::CAdd_Series(OverlayChoiceGroups groups, QWidget* parent) : QDialog(parent), m_groups(std::move(groups))
{
    setWindowTitle(QStringLiteral("Add Series"));
    setObjectName(QStringLiteral("addSeries"));
    auto* layout = new QGridLayout(this);
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(QString::fromStdString(m_groups[static_cast<size_t>(g)].name), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Available"), box), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Displayed"), box), 0, 2);
        auto* available = new QListWidget(box);
        auto* displayed = new QListWidget(box);
        available->setObjectName(QStringLiteral("available%1").arg(g));
        displayed->setObjectName(QStringLiteral("displayed%1").arg(g));
        m_available[static_cast<size_t>(g)] = available;
        m_displayed[static_cast<size_t>(g)] = displayed;
        auto* buttons = new QVBoxLayout;
        auto* add = new QPushButton(QStringLiteral(">>"), box);
        auto* remove = new QPushButton(QStringLiteral("<<"), box);
        // Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter
        // does not move an item by accident.
        add->setAutoDefault(false);
        remove->setAutoDefault(false);
        buttons->addStretch();
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch();
        grid->addWidget(available, 1, 0);
        grid->addLayout(buttons, 1, 1);
        grid->addWidget(displayed, 1, 2);
        connect(add, &QPushButton::clicked, this, [this, g] { MoveToDisplayed(g); });
        connect(remove, &QPushButton::clicked, this, [this, g] { MoveToAvailable(g); });
        // Places the groups two to a row: group 3 goes to row 1, column 1.
        layout->addWidget(box, g / 2, g % 2);
        FillLists(g);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(box, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(box, 2, 0, 1, 2);
    resize(900, 560);
}

void CAdd_Series::FillLists(int group)
{
    const OverlayChoiceGroup& choices = m_groups[static_cast<size_t>(group)];
    for (auto [list, items] : {std::pair{m_available[static_cast<size_t>(group)], &choices.available},
                               std::pair{m_displayed[static_cast<size_t>(group)], &choices.displayed}}) {
        // Clearing also drops the selection, so a row picked before a move is not carried over to
        // the refilled list.
        list->clear();
        for (const OverlayChoice& choice : *items)
            list->addItem(QString::fromStdString(choice.text));
    }
}

void CAdd_Series::Move(int group, bool toDisplayed)
{
    OverlayChoiceGroup& choices = m_groups[static_cast<size_t>(group)];
    auto& from = toDisplayed ? choices.available : choices.displayed;
    auto& to = toDisplayed ? choices.displayed : choices.available;
    QListWidget* list = toDisplayed ? m_available[static_cast<size_t>(group)] : m_displayed[static_cast<size_t>(group)];
    const int row = list->currentRow();
    // currentRow() is -1 when nothing is selected, and the click then does nothing.
    if (row < 0 || row >= static_cast<int>(from.size()))
        return;
    // The choice is copied before the erase, which would invalidate it. It joins the end of the
    // other list, so moving A out of A, B, C and back leaves B, C, A.
    to.push_back(from[static_cast<size_t>(row)]);
    from.erase(from.begin() + row);
    FillLists(group);
}

void CAdd_Series::MoveToDisplayed(int group) { Move(group, true); }
void CAdd_Series::MoveToAvailable(int group) { Move(group, false); }

void CAdd_Series::OnOK()
{
    m_bCancelled = 0;
    accept();
}

void CAdd_Series::OnCancel()
{
    // The moves already made stay in m_groups; this flag is what tells the caller to disregard
    // them.
    m_bCancelled = 1;
    reject();
}

void CAdd_Series::closeEvent(QCloseEvent* event)
{
    // The close box keeps the choice, as OK does.
    m_bCancelled = 0;
    // The base closeEvent is not called, because it would reject the dialog and replace this
    // result.
    setResult(QDialog::Accepted);
    event->accept();
}

void CAdd_Series::keyPressEvent(QKeyEvent* event)
{
    // Handled here because QDialog would call reject() directly and leave m_bCancelled at 0.
    if (event->key() == Qt::Key_Escape) {
        OnCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

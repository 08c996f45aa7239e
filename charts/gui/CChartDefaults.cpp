/*
 * Edits the project's default series colours and line styles in place. The constructor builds a
 * button for each colour and a list for each line, and ShowValues loads them from the document.
 * OnApply carries the controls' values back, whereas OnReset writes the document first and reloads
 * the controls from it. Until Apply, a change on a button or list exists only in that control.
 */
#include "charts/gui/CChartDefaults.h"

#include "charts/gui/CColourPicker.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartLineStyles.h"
#include "platform/ui/UserInterface.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The series of each default colour, by index.
constexpr const char* kSeriesNames[17] = {
    "Pick Up",           "Slack Off / Sliding", "Rotating",      "Helical Buckling", "Sinusoidal Buckling",
    "On Bottom Torque",  "Off Bottom Torque",   "Clean ECD",     "Dirty ECD",        "Mud Weight",
    "Pump Pressure",     "Surge",               "Swab",          "Pipe Stretch",     "Pipe Twist",
    "Apparent Overpull", "Apparent WOB"};

// The groups of buttons, each with its colour indexes in the order shown.
struct DefaultsGroup {
    const char* caption;
    // Slots from count onwards are zero-filled, and zero is itself a valid index, so a reader has
    // to stop at count: {6, 5} with count 2 would otherwise add "Pick Up" three times.
    std::array<int, 5> indexes;
    int count;
    int column;
};
// Between them the groups name each index from 0 to 16 exactly once. ShowValues and OnApply use
// every button without a null check, so an index left out here would crash them, and one named
// twice would leave its first button unconnected to the values.
constexpr DefaultsGroup kGroups[] = {
    {"Hookload / Tension Charts", {0, 1, 2, 4, 3}, 5, 0},
    {"Torque Charts", {6, 5}, 2, 0},
    {"Surge and Swab Charts", {11, 12}, 2, 0},
    {"ECD Charts", {7, 8, 9}, 3, 1},
    {"SPP Charts", {10}, 1, 1},
    {"Stretch Charts", {13}, 1, 1},
    {"Twist Charts", {14}, 1, 1},
    {"Apparent OP Charts", {15}, 1, 2},
    {"Apparent WOB Charts", {16}, 1, 2},
};

// A code that is not in the list selects the first style, and a later Apply stores that style's
// code in its place.
int ListIndexOfCode(int code)
{
    const auto styles = ChartLineStyles();
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i].code == code)
            return static_cast<int>(i);
    return 0; // "Thin Solid"
}

} // namespace

CChartDefaults::CChartDefaults(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc)
{
    setWindowTitle(QStringLiteral("Chart Defualts"));
    setObjectName(QStringLiteral("chartDefaults"));

    auto* columns = new QGridLayout;
    std::array<QVBoxLayout*, 3> columnLayouts{};
    for (int c = 0; c < 3; ++c) {
        columnLayouts[static_cast<size_t>(c)] = new QVBoxLayout;
        columns->addLayout(columnLayouts[static_cast<size_t>(c)], 0, c);
    }
    for (const DefaultsGroup& group : kGroups) {
        auto* box = new QGroupBox(QString::fromLatin1(group.caption), this);
        // Names on the left, buttons lined up at the right of the group.
        auto* rows = new QGridLayout(box);
        rows->setColumnStretch(0, 1);
        for (int k = 0; k < group.count; ++k) {
            const int index = group.indexes[static_cast<size_t>(k)];
            auto* button = new CColourPicker(box);
            button->setObjectName(QStringLiteral("colour%1").arg(index));
            // Stored by series index, not by position on screen, so it lines up with
            // m_nDefaultSeriesColour in the document.
            m_colourButtons[static_cast<size_t>(index)] = button;
            rows->addWidget(new QLabel(QString::fromLatin1(kSeriesNames[index]), box), k, 0);
            rows->addWidget(button, k, 1, Qt::AlignRight);
        }
        columnLayouts[static_cast<size_t>(group.column)]->addWidget(box);
    }
    auto* styles = new QGroupBox(QStringLiteral("Line Styles"), this);
    auto* styleForm = new QFormLayout(styles);
    for (int k = 0; k < 5; ++k) {
        auto* list = new QComboBox(styles);
        list->setObjectName(QStringLiteral("lineStyle%1").arg(k));
        // The code travels as the item's data, which lets OnApply read it back without relying on
        // the list position.
        for (const ChartLineStyle& style : ChartLineStyles())
            list->addItem(QString::fromLatin1(style.name), style.code);
        m_lineStyleLists[static_cast<size_t>(k)] = list;
        styleForm->addRow(QStringLiteral("Line %1").arg(k + 1), list);
    }
    // Goes beneath the third column's groups, before the stretches are added; a box added after a
    // stretch would be pushed to the bottom.
    columnLayouts[2]->addWidget(styles);
    for (QVBoxLayout* layout : columnLayouts)
        layout->addStretch(1);

    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    apply->setObjectName(QStringLiteral("apply"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QStringLiteral("reset"));
    // With auto-default off, Enter in the dialog does not apply or reset anything.
    for (QPushButton* button : {apply, close, reset})
        button->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(close);
    buttons->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    // Comes last because it dereferences the colour buttons and style lists made above.
    ShowValues();
}

void CChartDefaults::ShowValues()
{
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
        m_colourButtons[i]->SetColour(m_doc.m_nDefaultSeriesColour[i] & 0x00FFFFFFu);
    for (size_t k = 0; k < m_lineStyleLists.size(); ++k)
        m_lineStyleLists[k]->setCurrentIndex(ListIndexOfCode(m_doc.m_nDefaultLineStyle[k]));
}

void CChartDefaults::OnApply()
{
    // The top byte is forced to FF whatever it was before: a stored 0x80112233 is shown as
    // 0x112233 and written back as 0xFF112233.
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
        m_doc.m_nDefaultSeriesColour[i] = (m_colourButtons[i]->Colour() & 0x00FFFFFFu) | 0xFF000000u;
    for (size_t k = 0; k < m_lineStyleLists.size(); ++k)
        m_doc.m_nDefaultLineStyle[k] = m_lineStyleLists[k]->currentData().toInt();
    // Set even when no value differs, so Apply counts as a change in any case.
    m_doc.m_bProjectSaved = 0;
    accept();
}

void CChartDefaults::OnReset()
{
    if (ShowMessage("Are you sure you want to reset chart defaults?", "Reset", MessageButtons::YesNo,
                    MessageIcon::Question) != IDYES)
        return;
    // The document changes at once and the dialog stays open, so Close does not undo a reset.
    // Choices not yet applied are lost as well when ShowValues reloads the controls.
    m_doc.m_nDefaultSeriesColour = kDefaultChartSeriesColours;
    m_doc.m_nDefaultLineStyle = kDefaultChartLineStyles;
    m_doc.m_bProjectSaved = 0;
    ShowValues();
}

/*
 * Lays out the outer-string fields and passes their texts between the line edits and m_rules,
 * which does the checking, the catalogue step, the shrinkage calculation and the saving. Both
 * sides are indexed by the same field number, so m_edits[n] always shows m_strFields[n]. Typing
 * updates the rules one field at a time; the Save, Catalog and Calculate handlers first read all
 * the edits back, then call the rule, and redraw where its result asks for it.
 */
#include "torque_drag/gui/COuter_String.h"

#include "platform/ui/gui/WaitCursor.h"

#include "document/ProjectDocument.h"
#include "input/gui/CCatalog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


// Makes a result box the user can select from but not type in. The "0.0" is only a starting text:
// ShowFields replaces it before the constructor ends. The parent owns the widget.
QLineEdit* OuterReadOnlyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit("0.0", parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

// The default catalogue runner captures this and reads m_doc only when it is called, so
// SetCatalogRunner can still replace it at any time before the button is pressed.
COuter_String::COuter_String(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_rules(doc), m_runCatalog([this] { RunComponentCatalog(m_doc, this); }) {
    setWindowTitle("Outer String");
    setObjectName("outerString");
    const QString length = QString::fromStdString(m_rules.LengthUnitLabel());
    const QString diameter = QString::fromStdString(m_rules.DiameterUnitLabel());
    const QString weight = QString::fromStdString(m_rules.WeightUnitLabel());
    const QString pressure = QString::fromStdString(m_rules.PressureUnitLabel());

    // All edits are made first, in field-number order, because the layout code below picks them
    // out of m_edits in a different order. Adding them to a group box's layout later moves them
    // from the dialog to that box.
    for (int field = 0; field < kOuterFieldCount; ++field) {
        auto* edit = new QLineEdit(this);
        edit->setMaximumWidth(field == kOuterDescription ? 260 : 110);
        m_edits[static_cast<size_t>(field)] = edit;
        // The typed text must reach the rules before OnEdit looks at it. A true result means the
        // rules' text is to be shown again, so it is copied back to this one edit. setText does
        // not emit textEdited, so this cannot loop.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            m_rules.m_strFields[static_cast<size_t>(field)] = text.toStdString();
            if (m_rules.OnEdit(field))
                m_edits[static_cast<size_t>(field)]->setText(
                    QString::fromStdString(m_rules.m_strFields[static_cast<size_t>(field)]));
        });
    }

    // Properties: label, field, unit in two columns of rows.
    struct Placed {
        int m_nField;
        const char* m_label;
        const char* m_name;
        QString m_unit;
    };
    // The array position gives the grid row, so reordering the entries moves the fields on screen
    // without changing which rule field they edit.
    const Placed left[] = {
        {kOuterLength, "Length", "length", length},      {kOuterOd, "OD", "od", diameter},
        {kOuterId, "ID", "id", diameter},                {kOuterWeight, "Weight", "weight", weight},
        {kOuterGrade, "Grade", "grade", QString()},      {kOuterYieldStrength, "Yield Strength", "yieldStrength", pressure},
        {kOuterShrinkageFactor, "Shrinkage Factor (k)", "shrinkageFactor", QString()},
    };
    const Placed right[] = {
        {kOuterExpansionFactor, "Expansion Factor (e)", "expansionFactor", QString()},
        {kOuterDriftId, "Drift ID", "driftId", diameter},
        {kOuterExpandedOd, "Expanded OD", "expandedOd", diameter},
        {kOuterExpandedId, "Expanded ID", "expandedId", diameter},
        {kOuterBurst, "Burst", "burst", pressure},
        {kOuterCollapse, "Collapse", "collapse", pressure},
    };
    auto* properties = new QGroupBox("Properties", this);
    auto* grid = new QGridLayout(properties);
    // Fills three grid columns from the given one: label, edit, unit. With column 3 the label goes
    // to 3, the edit to 4 and the unit to 5. A field without a unit leaves its third column empty.
    // The unit label is named after its field, so "od" gets "odUnit".
    auto place = [&](const Placed& p, int row, int column) {
        QLineEdit* edit = m_edits[static_cast<size_t>(p.m_nField)];
        edit->setObjectName(p.m_name);
        grid->addWidget(new QLabel(p.m_label, properties), row, column);
        grid->addWidget(edit, row, column + 1);
        if (!p.m_unit.isEmpty()) {
            auto* unit = new QLabel(p.m_unit, properties);
            unit->setObjectName(QString(p.m_name) + "Unit");
            grid->addWidget(unit, row, column + 2);
        }
    };
    for (int i = 0; i < static_cast<int>(std::size(left)); ++i)
        place(left[i], i, 0);
    for (int i = 0; i < static_cast<int>(std::size(right)); ++i)
        place(right[i], i, 3);
    m_edits[kOuterDescription]->setObjectName("description");
    // The left column fills rows 0 to 6 and the right one rows 0 to 5, so row 7 is the first free
    // one. The description spans columns 1 to 5, the rest of the width. Another entry in the left
    // list would need this row moved down.
    grid->addWidget(new QLabel("Description", properties), 7, 0);
    grid->addWidget(m_edits[kOuterDescription], 7, 1, 1, 5);

    auto* friction = new QGroupBox("Friction Factors", this);
    auto* frictionGrid = new QGridLayout(friction);
    m_edits[kOuterPickUpFriction]->setObjectName("pickUpFriction");
    m_edits[kOuterSlackOffFriction]->setObjectName("slackOffFriction");
    frictionGrid->addWidget(new QLabel("FF PU", friction), 0, 0);
    frictionGrid->addWidget(m_edits[kOuterPickUpFriction], 0, 1);
    frictionGrid->addWidget(new QLabel("FF SO", friction), 1, 0);
    frictionGrid->addWidget(m_edits[kOuterSlackOffFriction], 1, 1);

    auto* shrinkage = new QGroupBox("Liner Shrinkage", this);
    auto* shrinkageGrid = new QGridLayout(shrinkage);
    m_shrinkage = OuterReadOnlyEdit(shrinkage, "shrinkage");
    m_topOfLiner = OuterReadOnlyEdit(shrinkage, "topOfLiner");
    auto* calculate = new QPushButton("Calculate Shrinkage", shrinkage);
    calculate->setObjectName("calculateShrinkage");
    shrinkageGrid->addWidget(new QLabel("Shrinkage", shrinkage), 0, 0);
    shrinkageGrid->addWidget(m_shrinkage, 0, 1);
    auto* shrinkageUnit = new QLabel(length, shrinkage);
    shrinkageUnit->setObjectName("shrinkageUnit");
    shrinkageGrid->addWidget(shrinkageUnit, 0, 2);
    shrinkageGrid->addWidget(new QLabel("Top of Liner", shrinkage), 1, 0);
    shrinkageGrid->addWidget(m_topOfLiner, 1, 1);
    auto* topUnit = new QLabel(length, shrinkage);
    topUnit->setObjectName("topOfLinerUnit");
    shrinkageGrid->addWidget(topUnit, 1, 2);
    shrinkageGrid->addWidget(calculate, 2, 0, 1, 3);
    connect(calculate, &QPushButton::clicked, this, &COuter_String::OnCalculateShrinkage);

    auto* save = new QPushButton("Save", this);
    // As the default button, Save is what Enter presses while the focus is in a line edit.
    save->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    auto* catalog = new QPushButton("Catalog", this);
    connect(save, &QPushButton::clicked, this, &COuter_String::OnSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(catalog, &QPushButton::clicked, this, &COuter_String::OnCatalog);

    auto* lower = new QHBoxLayout;
    lower->addWidget(friction);
    lower->addWidget(shrinkage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(catalog);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(properties);
    layout->addLayout(lower);
    layout->addLayout(buttons);

    ShowFields();
    // OnOpen works on the rules' texts, not on the widgets, so a second ShowFields is needed to
    // bring whatever it changed to the screen. Neither pass runs OnEdit, since setText does not
    // emit textEdited.
    m_rules.OnOpen();
    ShowFields();
}

// Copies from the rules to the widgets and overwrites what the edits hold, so typed text must
// already have been read into the rules.
void COuter_String::ShowFields() {
    for (int field = 0; field < kOuterFieldCount; ++field)
        m_edits[static_cast<size_t>(field)]->setText(
            QString::fromStdString(m_rules.m_strFields[static_cast<size_t>(field)]));
    m_shrinkage->setText(QString::fromStdString(m_rules.m_strShrinkage));
    m_topOfLiner->setText(QString::fromStdString(m_rules.m_strTopOfLiner));
}

// The reverse of ShowFields, except for the shrinkage and the top of liner: these are results, and
// the rules already hold them.
void COuter_String::ReadFields() {
    for (int field = 0; field < kOuterFieldCount; ++field)
        m_rules.m_strFields[static_cast<size_t>(field)] = m_edits[static_cast<size_t>(field)]->text().toStdString();
}

// Reads the edits first so that the rules save exactly what is on screen. The dialog then closes
// with the accepted result.
void COuter_String::OnSave() {
    ReadFields();
    m_rules.OnSave();
    accept();
}

void COuter_String::OnCatalog() {
    ReadFields();
    // The runner is handed to the rules, which decide when to call it. On false the edits are left
    // as they are.
    if (m_rules.OnCatalog(m_runCatalog))
        ShowFields();
}

void COuter_String::OnCalculateShrinkage() {
    ReadFields();
    // Lives until the function returns, so it spans both the calculation and the showing of its
    // results. On false the two result boxes keep their earlier texts.
    WaitCursor wait;
    if (m_rules.OnCalculateShrinkage()) {
        m_shrinkage->setText(QString::fromStdString(m_rules.m_strShrinkage));
        m_topOfLiner->setText(QString::fromStdString(m_rules.m_strTopOfLiner));
    }
}

/*
 * Lays out the cementing inputs, volume tables and three editable grids, and keeps them in step
 * with the document. A user action goes to m_rules (the rheometer check also writes its flag to
 * the document itself), and then RefreshFromDocument reads the whole page back, so widgets never
 * hold state of their own for long. The maps of fields and grids and the list of unit labels,
 * filled while the page is built, drive that refresh. Volume tables are recomputed in
 * RefreshOnShow, while a plain refresh just shows what the document holds.
 */
#include "input/gui/CMainDlg_Tab5.h"

#include "document/CementingPageData.h"
#include "document/ProjectDocument.h"
#include "input/PageToolTips.h"
#include "input/gui/PageGridKeys.h"
#include "input/gui/VolumeTableView.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

void CementingPageTighten(QLayout* layout) {
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
}

} // namespace

// The content widget starts without a parent so that the groups can be built on it before the
// scroll area exists. m_rules and m_content must be initialised before the body runs, because
// AddGrid, AddField and AddUnitLabel use them.
CMainDlg_Tab5::CMainDlg_Tab5(ProjectDocument& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_rules(doc), m_content(new QWidget) {
    setObjectName("cementingPage");

    auto* volumesGroup = new QGroupBox("Cement Volumes", m_content);
    auto* volumesLayout = new QVBoxLayout(volumesGroup);
    GridWidget* volumes = AddGrid(CementingGrid::CementVolumes, "cementVolumeGrid",
                                  "Enter cement stages from the top down: the top of each stage and its excess. "
                                  "Bottoms and volumes are computed");
    // Tab walks Top, Bottom, Excess as they stand: the computed Bottom is
    // passed through in sight, so a depth typed after a Top never lands in
    // the Excess column.
    volumes->SetTabStopsOnReadOnly(true);
    volumesLayout->addWidget(volumes);
    CementingPageTighten(volumesLayout);

    auto* scheduleGroup = new QGroupBox("Pumping Schedule", m_content);
    auto* scheduleLayout = new QVBoxLayout(scheduleGroup);
    scheduleLayout->addWidget(AddGrid(CementingGrid::PumpSchedule, "pumpScheduleGrid",
                                      "Enter the fluids in pumping order with their volumes, weights, pump rates, "
                                      "PV and YP"));
    m_scheduleNote = new QLabel(scheduleGroup);
    m_scheduleNote->setObjectName("scheduleNote");
    m_scheduleNote->setStyleSheet("color: #b00000;");
    m_scheduleNote->setWordWrap(true);
    // Hidden until a refresh finds a note to show.
    m_scheduleNote->hide();
    // Over the schedule, where it is read before the volumes are.
    scheduleLayout->insertWidget(0, m_scheduleNote);
    CementingPageTighten(scheduleLayout);

    auto* innerGroup = new QGroupBox("Cement Job Calculation", m_content);
    auto* innerLayout = new QGridLayout(innerGroup);
    m_innerStringCheck = new QCheckBox("Cementing with inner string", innerGroup);
    m_innerStringCheck->setToolTip("Check when the job is pumped through an inner string");
    // The page listens to clicked, which Qt emits for user actions but not for setChecked. With
    // toggled, the setChecked calls in RefreshFromDocument would run the rules again.
    connect(m_innerStringCheck, &QCheckBox::clicked, this, [this](bool set) {
        m_rules.OnInnerStringCheck(set);
        RefreshFromDocument();
    });
    innerLayout->addWidget(m_innerStringCheck, 0, 0);
    auto* calculate = new QPushButton("Calculate", innerGroup);
    calculate->setObjectName("Calculate");
    calculate->setToolTip("Calculate the cement job from the pumping schedule");
    connect(calculate, &QPushButton::clicked, this, [this] {
        m_rules.OnCalculate();
        RefreshFromDocument();
    });
    innerLayout->addWidget(calculate, 0, 1, Qt::AlignRight);
    innerLayout->addWidget(AddGrid(CementingGrid::InnerString, "innerStringGrid",
                                   "Enter the inner string's sections from the top down"),
                           1, 0, 1, 2);
    CementingPageTighten(innerLayout);

    auto* contentLayout = new QGridLayout(m_content);
    contentLayout->addWidget(BuildInputsGroup(), 0, 0);
    contentLayout->addWidget(BuildVolumeTablesGroup(), 0, 1, 1, 2);
    contentLayout->addWidget(volumesGroup, 1, 0, 1, 2);
    contentLayout->addWidget(innerGroup, 1, 2);
    contentLayout->addWidget(scheduleGroup, 2, 0, 1, 3);
    contentLayout->setColumnStretch(1, 2);
    contentLayout->setColumnStretch(2, 2);
    contentLayout->setRowStretch(1, 1);
    contentLayout->setRowStretch(2, 1);
    contentLayout->setContentsMargins(4, 2, 4, 2);
    contentLayout->setSpacing(4);

    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of the content widget here, and with it the groups inside.
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);

    // The grids' rules at start-up, as after a project was read.
    RefreshCementingPage(m_doc);
    // This has to come after the building steps, since it dereferences the edits, combos, checks
    // and tables created above without testing them for null.
    RefreshFromDocument();
}

// An edit that loses the focus while the page is taken down must not reach
// the page's rules, whose members are gone by then.
CMainDlg_Tab5::~CMainDlg_Tab5() {
    // The edits still exist at this point: Qt deletes child widgets in the base class destructor,
    // which runs after this body and after the page's members are destroyed.
    for (const auto& [field, edit] : m_fieldEdits)
        edit->disconnect(this);
}

// Registers the edit under its field, so that OnFieldEdited can find it and a refresh can fill it.
// The signal editingFinished comes on Enter and on loss of focus, but not from setText, so filling
// the box does not count as an edit.
QLineEdit* CMainDlg_Tab5::AddField(CementingField field, const QString& tooltip) {
    auto* edit = new QLineEdit(m_content);
    edit->setToolTip(tooltip);
    edit->setMinimumWidth(60);
    edit->setMaximumWidth(90);
    m_fieldEdits[field] = edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { OnFieldEdited(field); });
    return edit;
}

// Keeps the address of the caption string, not its text, and the label stays empty until the first
// refresh. The string must therefore outlive the page and stay where it is. The name is fixed
// while the caption may change with the units, which lets UnitLabel() find the label by the same
// name throughout.
QLabel* CMainDlg_Tab5::AddUnitLabel(const char* name, const std::string* text) {
    auto* label = new QLabel(m_content);
    label->setObjectName(name);
    m_unitLabels.emplace_back(label, text);
    return label;
}

// Binds a view to the model that m_rules holds for this grid and records it for later repaints.
// Each CementingGrid value should be added once, because a second call would replace the first
// view in m_grids.
GridWidget* CMainDlg_Tab5::AddGrid(CementingGrid which, const char* name, const QString& tooltip) {
    auto* grid = new GridWidget(&m_rules.Grid(which), m_content);
    grid->setObjectName(name);
    grid->setToolTip(tooltip);
    m_grids[which] = grid;
    connect(grid, &GridWidget::beforeEdit, this, [this, which](int row, int col, bool* cancel) {
        // The flag is raised on a veto and otherwise left untouched, so a refusal already set by
        // another receiver is not undone.
        if (m_rules.OnGridBeforeEdit(which, row, col))
            *cancel = true;
    });
    connect(grid, &GridWidget::afterEdit, this, [this, which](int row, int col) {
        switch (which) {
        case CementingGrid::CementVolumes: m_rules.OnAfterEditCementVolumes(row, col); break;
        case CementingGrid::PumpSchedule: m_rules.OnAfterEditPumpingSchedule(row, col); break;
        case CementingGrid::InnerString: m_rules.OnAfterEditInnerString(row, col); break;
        }
        // Refreshes the whole page and not just the edited grid, so the texts, tables and schedule
        // note are read again as well.
        RefreshFromDocument();
    });
    // Keys follow the same path as edits: first the rule for this grid, then a full refresh. True
    // is returned whatever the code was.
    new PageGridKeys(grid, [this, which](int code) {
        m_rules.OnGridKeyPress(which, code);
        RefreshFromDocument();
        return true;
    });
    return grid;
}

QWidget* CMainDlg_Tab5::BuildInputsGroup() {
    using F = CementingField;
    CementingPageData& p = m_doc.m_cementingPage;
    auto* group = new QGroupBox("Cement Job", m_content);
    auto* layout = new QGridLayout(group);
    int line = 0;
    // Label and control share one row, and the counter moves on after the control is placed. The
    // label must therefore be added first, while the counter still has the row's value.
    const auto addRow = [&](QWidget* label, QWidget* control) {
        layout->addWidget(label, line, 0);
        layout->addWidget(control, line++, 1);
    };
    addRow(AddUnitLabel("String Depth (ft)", &p.m_strStringDepthLabel),
           AddField(F::StringDepth, "Enter the depth of the casing or liner shoe"));
    m_displacementCombo = new QComboBox(group);
    // The items keep the order of the array because the combo index itself is what
    // OnDisplacementType receives and what the refresh reads back from the document. Reordering
    // the array would change what a stored index selects.
    for (const char* item : kCementDisplacementTypes)
        m_displacementCombo->addItem(item);
    m_displacementCombo->setMaxVisibleItems(2);
    m_displacementCombo->setToolTip("Select open or close ended displacement of the string");
    // Qt emits activated when the user picks an entry, not when setCurrentIndex is called, so a
    // refresh does not come back through this handler.
    connect(m_displacementCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnDisplacementType(index);
        RefreshFromDocument();
    });
    addRow(new QLabel("Displacement Type", group), m_displacementCombo);
    addRow(AddUnitLabel("Flow Rate (gpm)", &p.m_strFlowRateLabel),
           AddField(F::FlowRate, "Enter the flow rate for the circulation times"));
    addRow(AddUnitLabel("Pump Output (bbl/stk)", &p.m_strPumpOutputLabel),
           AddField(F::PumpOutput, "Enter the pump output per stroke"));
    m_strokeRateEdit = new QLineEdit(group);
    m_strokeRateEdit->setObjectName("strokeRate");
    // Output only: the text comes from the document at each refresh, and the box takes no input.
    m_strokeRateEdit->setEnabled(false);
    m_strokeRateEdit->setMaximumWidth(90);
    addRow(new QLabel("Stroke Rate (SPM)", group), m_strokeRateEdit);
    m_modelCombo = new QComboBox(group);
    m_modelCombo->setObjectName("hydraulicsModel");
    // As with the displacement types, the position in the array is the value kept in the document,
    // so the order matters.
    for (const char* item : kCementHydraulicsModels)
        m_modelCombo->addItem(item);
    m_modelCombo->setMaxVisibleItems(4);
    m_modelCombo->setToolTip(QString::fromUtf8(kCementModelTip));
    connect(m_modelCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnHydraulicsModel(index);
        RefreshFromDocument();
    });
    addRow(new QLabel("Hydraulics Model", group), m_modelCombo);
    addRow(AddUnitLabel("Shoe -> Float Dist (ft)", &p.m_strShoeToFloatLabel),
           AddField(F::ShoeToFloat, "Enter the distance from the shoe to the float collar"));
    m_shoeTrackEdit = new QLineEdit(group);
    m_shoeTrackEdit->setObjectName("shoeTrackCapacity");
    // Read-only instead of disabled, so the value can still be selected and copied.
    m_shoeTrackEdit->setReadOnly(true);
    m_shoeTrackEdit->setMaximumWidth(90);
    addRow(AddUnitLabel("Shoe Track Capacity (bbls)", &p.m_strShoeTrackCapacityLabel), m_shoeTrackEdit);
    m_spacerCheck = new QCheckBox("Include Spacer", group);
    m_spacerCheck->setToolTip("Put a spacer ahead of the cement when the schedule is created");
    connect(m_spacerCheck, &QCheckBox::clicked, this, [this](bool set) {
        m_rules.OnIncludeSpacer(set);
        RefreshFromDocument();
    });
    // The counter is not advanced here, because the Create button goes into the second column of
    // the same row.
    layout->addWidget(m_spacerCheck, line, 0);
    auto* create = new QPushButton("Create", group);
    create->setObjectName("Create");
    create->setToolTip("Create the pumping schedule from the cement volumes");
    connect(create, &QPushButton::clicked, this, [this] {
        m_rules.OnCreatePumpingSchedule();
        RefreshFromDocument();
    });
    layout->addWidget(create, line++, 1);
    // Kept for the project's flag; the schedule's rheometer columns stay hidden.
    m_rheometerCheck = new QCheckBox("Use Rheometer Readings", group);
    m_rheometerCheck->hide();
    connect(m_rheometerCheck, &QCheckBox::clicked, this, [this](bool set) {
        // The flag is written before the rule is called because OnUseRheometerReadings takes no
        // argument. The project is also marked unsaved here, next to the direct write to the
        // document.
        m_doc.m_cementingPage.m_bUseRheometerReadings = set ? 1 : 0;
        m_doc.m_bProjectSaved = 0;
        m_rules.OnUseRheometerReadings();
        RefreshFromDocument();
    });
    // The spare height goes to the empty row below the inputs. Eight addRow calls fill rows 0 to 7
    // and the spacer row is 8, so line is now 9 and the rows above stay packed at the top.
    layout->setRowStretch(line, 1);
    CementingPageTighten(layout);
    return group;
}

// Creates the three tables empty; ShowVolumeTables fills them later. The string table spans both
// columns, with the section and circulation tables side by side beneath it.
QWidget* CMainDlg_Tab5::BuildVolumeTablesGroup() {
    auto* group = new QGroupBox("Volumes", m_content);
    auto* layout = new QGridLayout(group);
    m_stringTable = new VolumeTableView(group);
    m_stringTable->setObjectName("stringVolumeGrid");
    m_stringTable->setToolTip(QString::fromUtf8(kStringVolumesTip));
    m_annulusTable = new VolumeTableView(group);
    m_annulusTable->setObjectName("annulusVolumeGrid");
    m_annulusTable->setToolTip("Hole, annular, string and steel volumes per hole section");
    m_totalTable = new VolumeTableView(group);
    m_totalTable->setObjectName("totalVolumeGrid");
    m_totalTable->setToolTip("Circulation times and strokes at the flow rate and stroke rate entered");
    // The circulation table is small: it keeps the width of its columns.
    m_totalTable->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    layout->addWidget(m_stringTable, 0, 0, 1, 2);
    layout->addWidget(m_annulusTable, 1, 0);
    layout->addWidget(m_totalTable, 1, 1);
    layout->setColumnStretch(0, 1);
    // Row 2 holds nothing and takes the spare height, which keeps the tables at the top of the
    // group.
    layout->setRowStretch(2, 1);
    CementingPageTighten(layout);
    return group;
}

// Compares the box with the rules' own text, because editingFinished also fires when nothing was
// typed. With 9000 in both, the method returns before any rule runs. The previous text has to be
// fetched before OnFieldChange, which receives both. The refresh then shows whatever the rules
// ended up with, which replaces the typed text if it differs.
void CMainDlg_Tab5::OnFieldEdited(CementingField field) {
    const std::string typed = m_fieldEdits.at(field)->text().toStdString();
    const std::string previous = m_rules.FieldText(field);
    if (typed == previous)
        return; // focus left without a change
    m_rules.OnFieldChange(field, typed, previous);
    RefreshFromDocument();
}

// The tables must be updated before the refresh, which merely copies the document's tables into
// the views.
void CMainDlg_Tab5::RefreshOnShow() {
    m_rules.UpdateVolumeTables();
    // A unit command may have renamed the grids' headings.
    for (const auto& [which, grid] : m_grids)
        grid->Model()->AutoSize(0);
    RefreshFromDocument();
}

void CMainDlg_Tab5::showEvent(QShowEvent* event) {
    // The first page's string and well, and the unit commands, change the
    // tables while the page is hidden.
    RefreshOnShow();
    QWidget::showEvent(event);
}

// Does no calculation: the views get the tables as last computed, so a caller that needs new
// figures must have them updated first.
void CMainDlg_Tab5::ShowVolumeTables() {
    const CementVolumeTables& tables = m_doc.m_cementingPage.m_volumeTables;
    m_stringTable->SetTable(tables.m_stringTable);
    m_annulusTable->SetTable(tables.m_sectionTable);
    m_totalTable->SetTable(tables.m_circulationTable);
}

// Runs after each command and must not trigger one itself. That holds because the signals the page
// listens to are not emitted by setText, setCurrentIndex or setChecked. A new control needs a
// signal of the same kind, or the refresh would call back into the rules.
void CMainDlg_Tab5::RefreshFromDocument() {
    const CementingPageData& page = m_doc.m_cementingPage;
    for (const auto& [field, edit] : m_fieldEdits) {
        const QString text = QString::fromStdString(m_rules.FieldText(field));
        // setText moves the cursor to the end and drops the undo history, so an edit that already
        // shows the right text is left alone.
        if (edit->text() != text)
            edit->setText(text);
    }
    m_strokeRateEdit->setText(QString::fromStdString(page.m_strStrokeRate));
    m_shoeTrackEdit->setText(QString::fromStdString(page.m_strShoeTrackCapacity));
    m_displacementCombo->setCurrentIndex(page.m_displacementTypeCombo);
    m_modelCombo->setCurrentIndex(page.m_cementHydModelCombo);
    // The flags are integers, and 1 alone counts as set; any other value shows as unchecked.
    m_spacerCheck->setChecked(page.m_bIncludeSpacer == 1);
    m_innerStringCheck->setChecked(page.m_bInnerString == 1);
    m_rheometerCheck->setChecked(page.m_bUseRheometerReadings == 1);
    for (const auto& [label, text] : m_unitLabels)
        label->setText(QString::fromStdString(*text));
    const std::string note = m_rules.PumpScheduleNote();
    ShowVolumeTables();
    m_scheduleNote->setText(QString::fromStdString(note));
    // An empty note hides the label, so it takes no room above the schedule.
    m_scheduleNote->setVisible(!note.empty());
    for (const auto& [which, grid] : m_grids)
        grid->viewport()->update();
}

// Searches by object name through nested children too, which is needed because the buttons sit
// inside groups of the scrolled content. The result is null when no button has that name.
QPushButton* CMainDlg_Tab5::Button(const QString& text) const { return findChild<QPushButton*>(text); }

QLabel* CMainDlg_Tab5::UnitLabel(const char* name) const { return findChild<QLabel*>(name); }

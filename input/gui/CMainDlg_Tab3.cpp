#include "input/gui/CMainDlg_Tab3.h"

#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "input/gui/PageGridKeys.h"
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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label left of its control, two pairs to a line.
void EngineeringPageAddPair(QGridLayout* layout, int line, int pair, QWidget* label, QWidget* control) {
    if (label != nullptr)
        layout->addWidget(label, line, 2 * pair);
    layout->addWidget(control, line, 2 * pair + 1);
}

QGroupBox* EngineeringPageGroup(const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return group;
}

// The page holds many controls: its layouts are kept tight so that all of
// them show at once on a 1280 x 800 screen.
void EngineeringPageTighten(QLayout* layout) {
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
}

} // namespace

CMainDlg_Tab3::CMainDlg_Tab3(ProjectDocument& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_rules(doc), m_content(new QWidget) {
    setObjectName("engineeringPage");
    auto* contentLayout = new QGridLayout(m_content);
    contentLayout->addWidget(BuildHydraulicsGroup(), 0, 0, 2, 1);
    contentLayout->addWidget(BuildTorqueDragGroup(), 0, 1);
    contentLayout->addWidget(BuildSensitivityGroup(), 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BuildResultsGroup(), 3);
    bottom->addWidget(BuildDrillersGroup(), 2);
    contentLayout->addLayout(bottom, 2, 0, 1, 2);
    contentLayout->setRowStretch(2, 1);
    contentLayout->setContentsMargins(4, 2, 4, 2);
    contentLayout->setSpacing(4);
    contentLayout->setColumnStretch(1, 1);
    // On a small screen the page scrolls instead of squeezing the main
    // window's schematic or clipping its controls.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    RefreshFromDocument();
}

QLineEdit* CMainDlg_Tab3::AddField(EngineeringField field, const QString& tooltip) {
    auto* edit = new QLineEdit(m_content);
    edit->setToolTip(tooltip);
    edit->setMinimumWidth(60);
    edit->setMaximumWidth(90);
    m_fieldEdits[field] = edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { OnFieldEdited(field); });
    return edit;
}

QCheckBox* CMainDlg_Tab3::AddCheck(EngineeringCheck check, const QString& text, const QString& tooltip) {
    auto* box = new QCheckBox(text, m_content);
    box->setToolTip(tooltip);
    m_checks[check] = box;
    connect(box, &QCheckBox::clicked, this, [this, check](bool set) {
        m_rules.OnCheck(check, set);
        RefreshFromDocument();
    });
    return box;
}

QComboBox* CMainDlg_Tab3::AddChoice(EngineeringChoice choice, const QStringList& items, const QString& tooltip) {
    auto* combo = new QComboBox(m_content);
    combo->addItems(items);
    combo->setToolTip(tooltip);
    combo->setMaxVisibleItems(static_cast<int>(items.size()));
    combo->setMaximumWidth(135);
    m_choices[choice] = combo;
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, choice](int index) {
        m_rules.OnChoice(choice, index);
        RefreshFromDocument();
    });
    return combo;
}

QLabel* CMainDlg_Tab3::AddUnitLabel(const char* name, const std::string* text) {
    auto* label = new QLabel(m_content);
    label->setObjectName(name);
    m_unitLabels.emplace_back(label, text);
    return label;
}

QWidget* CMainDlg_Tab3::BuildHydraulicsGroup() {
    using F = EngineeringField;
    using C = EngineeringCheck;
    const EngineeringPageData& p = m_doc.m_engineeringPage;
    QGroupBox* group = EngineeringPageGroup("Hydraulics", m_content);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QGridLayout(group);
    EngineeringPageAddPair(layout, 0, 0, new QLabel("Hyd. Model"),
                           AddChoice(EngineeringChoice::HydraulicsModel,
                                     {"Bingham", "Power Law", "Herschel Bulkley", "Robertson Stiff"},
                                     "Select hydraulics model, Bingham plastic requires MW, PV and YP. All others "
                                     "require dial readings"));
    EngineeringPageAddPair(layout, 1, 0, new QLabel("Surge/Swab"),
                           AddChoice(EngineeringChoice::SurgeSwabPipe, {"Open ended", "Close ended"},
                                     "Select open or close ended pipe for surge and swab calculations. Use close "
                                     "ended with motors MWD and when float valves are present"));
    EngineeringPageAddPair(layout, 2, 0, new QLabel("Surge/Swab Ref"),
                           AddChoice(EngineeringChoice::SurgeSwabRef, {"Bit", "Shoe", "Bottom Hole"},
                                     "Select the point in the well to view surge and swab from"));
    // The longest labels of the column stand over their edits.
    layout->addWidget(
        AddCheck(C::UserSurgeSwabDepth, "User defined depth", "Enable user defined surge and swab reference depth"), 3,
        0, 1, 2);
    EngineeringPageAddPair(
        layout, 4, 0, nullptr,
        AddField(F::SurgeSwabDepth, "Enter a user defined depth from which to view the surge and swab calculation"));
    EngineeringPageAddPair(layout, 5, 0, new QLabel("ROP"),
                           AddField(F::HydRop, "Average drilling ROP, used to calculate dirty ECD and hole cleaning "
                                               "parameters"));
    EngineeringPageAddPair(layout, 6, 0, new QLabel("RPM"),
                           AddField(F::HydRpm, "Drillstring RPM, used to correct ECD for drillstring rotation"));
    EngineeringPageAddPair(layout, 7, 0, AddUnitLabel("ECD Adj (ppg)", &p.m_strEcdAdjLabel),
                           AddField(F::EcdAdjust, "ECD adjustment, step shifts clean and dirty ECD curves. Used to "
                                                  "match modelled values with drilling data"));
    EngineeringPageAddPair(layout, 8, 0, AddUnitLabel("SW Den (ppg)", &p.m_strSwDenLabel),
                           AddField(F::SeaWaterDensity, "Sea water density, used for riserless drilling"));
    layout->addWidget(AddUnitLabel("Surface Pressure Loss (psi)", &p.m_strSurfacePressLossLabel), 9, 0, 1, 2);
    EngineeringPageAddPair(layout, 10, 0, nullptr,
                           AddField(F::SurfacePressLoss, "Pressure loss through surface equipment and pipework"));
    EngineeringPageAddPair(layout, 11, 0, AddUnitLabel("Hyd Calc Depth (ft)", &p.m_strHydCalcDepthLabel),
                           AddField(F::HydCalcDepth, "Bit depth for hydraulics calculations"));
    EngineeringPageAddPair(layout, 12, 0, new QLabel("Survey selection"),
                           AddChoice(EngineeringChoice::SurveySelection,
                                     {"Actual Surveys", "Well Plan", "Composite Listing"},
                                     "Select survey listing to use for hydraulics and torque and drag calculations"));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Last Geo Depth", "Last Svy Depth"}) {
        auto* button = new QPushButton(text, group);
        button->setObjectName(text);
        buttons->addWidget(button);
        const bool geometry = text[5] == 'G';
        connect(button, &QPushButton::clicked, this, [this, geometry] {
            if (geometry)
                m_rules.OnLastGeoDepth();
            else
                m_rules.OnLastSvyDepth();
            RefreshFromDocument();
        });
    }
    layout->addLayout(buttons, 13, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(14, 1);
    EngineeringPageTighten(layout);
    return group;
}

QWidget* CMainDlg_Tab3::BuildTorqueDragGroup() {
    using F = EngineeringField;
    using C = EngineeringCheck;
    const EngineeringPageData& p = m_doc.m_engineeringPage;
    QGroupBox* group = EngineeringPageGroup("Torque and Drag", m_content);
    auto* layout = new QGridLayout(group);
    const auto unitCheck = [this](C check, const std::string* text, const QString& tooltip) {
        QCheckBox* box = AddCheck(check, QString(), tooltip);
        m_unitChecks.emplace_back(box, text);
        return box;
    };
    EngineeringPageAddPair(layout, 0, 0, AddUnitLabel("T&D Calc Depth (ft)", &p.m_strTndCalcDepthLabel),
                           AddField(F::TndCalcDepth, "Bit depth for torque and drag calculations"));
    EngineeringPageAddPair(layout, 1, 0, new QLabel("RPM"),
                           AddField(F::TndRpm, "String RPM used in torque and drag calculations"));
    EngineeringPageAddPair(layout, 2, 0, AddUnitLabel("Pipe Spd (ft/min)", &p.m_strPipeSpeedLabel),
                           AddField(F::PipeSpeed, "Pipe movement speed used to calculated reaming tq,reaming hookloads "
                                                  "and viscous drag"));
    EngineeringPageAddPair(layout, 3, 0, AddUnitLabel("WOB (klbs)", &p.m_strWobLabel),
                           AddField(F::WobRotating, "WOB used for calculating est bit torque and buckling"));
    EngineeringPageAddPair(layout, 4, 0, unitCheck(C::UseWobSlide, &p.m_strWobSlideLabel, QString()),
                           AddField(F::WobSlide, QString()));
    EngineeringPageAddPair(layout, 5, 0, AddUnitLabel("Overpull (klbs)", &p.m_strOverpullLabel),
                           AddField(F::Overpull, QString()));
    EngineeringPageAddPair(layout, 6, 0, AddUnitLabel("Block Weight (klbs)", &p.m_strBlockWeightLabel),
                           AddField(F::BlockWeight, "Static weight of blocks"));
    EngineeringPageAddPair(layout, 7, 0, unitCheck(C::MeasuredPickUp, &p.m_strPickUpLabel, QString()),
                           AddField(F::PickUpWeight, "Pick up block weight"));
    EngineeringPageAddPair(layout, 0, 1, unitCheck(C::MeasuredSlackOff, &p.m_strSlackOffLabel, QString()),
                           AddField(F::SlackOffWeight, "Slack off block weight"));
    EngineeringPageAddPair(layout, 1, 1, unitCheck(C::ManualBitTorque, &p.m_strBitTorqueLabel, QString()),
                           AddField(F::BitTorque, "Estimated torque generated by the bit"));
    EngineeringPageAddPair(layout, 2, 1, unitCheck(C::UserSideForceLength, &p.m_strSideForceLabel, QString()),
                           AddField(F::SideForceLength, "The base length unit used to calculate side force"));
    EngineeringPageAddPair(layout, 3, 1, new QLabel("Casing Wear factor"),
                           AddField(F::CasingWearFactor, "Casing wear factor 0.1-40 see help for more details"));
    EngineeringPageAddPair(layout, 4, 1, AddUnitLabel("T&D ROP (ft/hr)", &p.m_strTndRopLabel),
                           AddField(F::TndRop, "ROP used to calculate casing wear"));
    EngineeringPageAddPair(layout, 5, 1, AddCheck(C::OptimiseStandoff, "Optimise Standoff", QString()),
                           AddField(F::StandoffValue, QString()));
    layout->setColumnStretch(4, 1);
    EngineeringPageTighten(layout);
    return group;
}

QWidget* CMainDlg_Tab3::BuildSensitivityGroup() {
    using C = EngineeringCheck;
    auto* group = new QGroupBox("Sensitivities", m_content);
    auto* layout = new QGridLayout(group);
    struct ListView {
        SensitivityGrid which;
        const char* name;
        C check;
        const char* checkText;
        const char* checkTip;
        const char* gridTip;
        int width;
    };
    const ListView lists[] = {
        {SensitivityGrid::FlowRate, "flowRateGrid", C::ManualFlowIncrement, "Manual flow increment",
         "Enable / disable automatic flow rate sensitivity calculation", "Enter flow rates for hydraulics calculation",
         150},
        {SensitivityGrid::TripSpeed, "tripSpeedGrid", C::ManualTripIncrement, "Manual tripping increment",
         "Enable / disable automatic tripping speed sensitivity calculation",
         "Enter tripping speeds to use in surge and swab calculation", 146},
        {SensitivityGrid::FrictionFactor, "frictionFactorGrid", C::ManualFfIncrement, "Manual FF increment",
         "Enable / disable automatic friction factor sensitivity calculation",
         "Enter friction factors to use in torque and drag calculation", 96},
    };
    int col = 0;
    for (const ListView& list : lists) {
        GridModel& model = m_rules.Grid(list.which);
        auto* grid = new GridWidget(&model, group);
        grid->setObjectName(list.name);
        grid->setToolTip(list.gridTip);
        model.SetColWidth(0, 26);
        for (int c = 1; c < model.Cols(); ++c)
            model.SetColWidth(c, list.width);
        // Room for every column and the six rows of an automatic list; a
        // longer manual list scrolls.
        const int scrollBar = grid->verticalScrollBar()->sizeHint().width();
        grid->setFixedWidth(26 + list.width * (model.Cols() - 1) + scrollBar + 4);
        grid->setFixedHeight(6 * grid->RowHeight() + 4);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_sensitivityGrids[list.which] = grid;
        const SensitivityGrid which = list.which;
        connect(grid, &GridWidget::beforeEdit, this, [this, which](int row, int c, bool* cancel) {
            *cancel = m_rules.OnGridBeforeEdit(which, row, c);
        });
        connect(grid, &GridWidget::afterEdit, this, [this, which](int row, int c) {
            m_rules.ApplySensitivityIncrements(which, row, c);
            RefreshFromDocument();
        });
        new PageGridKeys(grid, [this, which](int code) {
            if (code != kGridCharBackspace && code != kGridCharCopy && code != kGridCharPaste)
                return false;
            m_rules.OnGridKeyPress(which, code);
            RefreshFromDocument();
            return true;
        });
        layout->addWidget(grid, 0, col);
        layout->addWidget(AddCheck(list.check, list.checkText, list.checkTip), 1, col);
        ++col;
    }
    layout->setColumnStretch(3, 1);
    EngineeringPageTighten(layout);
    return group;
}

GridWidget* CMainDlg_Tab3::AddReadOnlyGrid(GridModel* model, const char* name) {
    auto* grid = new GridWidget(model, m_content);
    grid->setObjectName(name);
    // Results are computed: they are copied from, never typed over.
    connect(grid, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    new PageGridKeys(grid, [this, model](int code) {
        if (code != kGridCharCopy)
            return false;
        m_rules.OnResultsGridKeyPress(*model, code);
        return true;
    });
    return grid;
}

QWidget* CMainDlg_Tab3::BuildResultsGroup() {
    EngineeringPageData& p = m_doc.m_engineeringPage;
    auto* group = new QGroupBox("Hydraulics Results", m_content);
    auto* layout = new QGridLayout(group);
    // The flow rate and depth shown, beside the bit and ECD tables.
    auto* choose = new QGridLayout;
    choose->addWidget(AddUnitLabel("Flow (gpm)", &p.m_strResultFlowLabel), 0, 0, 1, 2);
    m_resultFlowRateCombo = new QComboBox(group);
    m_resultFlowRateCombo->setObjectName("resultFlowRate");
    m_resultFlowRateCombo->setMinimumWidth(90);
    m_resultFlowRateCombo->setMaxVisibleItems(6);
    choose->addWidget(m_resultFlowRateCombo, 1, 0, 1, 2);
    choose->addWidget(AddUnitLabel("Depth (ft)", &p.m_strResultDepthLabel), 2, 0, 1, 2);
    m_resultDepthEdit = new QLineEdit(group);
    m_resultDepthEdit->setObjectName("resultDepth");
    m_resultDepthEdit->setEnabled(false);
    m_resultDepthEdit->setMaximumWidth(80);
    choose->addWidget(m_resultDepthEdit, 3, 0);
    m_depthSpin = new QSpinBox(group);
    m_depthSpin->setObjectName("depthSpin");
    m_depthSpin->setRange(0, 1000);
    m_depthSpin->setToolTip("Steps the results up from the calculation depth");
    m_resultFlowRateCombo->setToolTip("The flow rate whose results are shown");
    connect(m_resultFlowRateCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (m_resultsCommands.chooseFlowRate)
            m_resultsCommands.chooseFlowRate(index);
        RefreshFromDocument();
    });
    connect(m_depthSpin, qOverload<int>(&QSpinBox::valueChanged), this, [this](int position) {
        if (m_resultsCommands.moveDepth)
            m_resultsCommands.moveDepth(position);
        // A depth that stays puts the spin back where it was.
        RefreshFromDocument();
    });
    choose->addWidget(m_depthSpin, 3, 1);
    m_hydraulicsStale = StaleNoteLabel(group, "hydraulicsStaleNote");
    choose->addWidget(m_hydraulicsStale, 4, 0, 1, 2);
    choose->setRowStretch(5, 1);
    layout->addWidget(AddReadOnlyGrid(&p.m_sectionResultsGrid, "sectionResultsGrid"), 0, 0, 1, 3);
    layout->addWidget(AddReadOnlyGrid(&p.m_bitResultsGrid, "bitResultsGrid"), 1, 0);
    GridWidget* ecd = AddReadOnlyGrid(&p.m_ecdAtDepthGrid, "ecdAtDepthGrid");
    ecd->setMinimumHeight(5 * ecd->RowHeight() + ecd->horizontalScrollBar()->sizeHint().height() + 4);
    layout->addWidget(ecd, 1, 1);
    layout->addLayout(choose, 1, 2);
    // Every heading of the result tables readable; the tables scroll sideways.
    for (GridModel* results : {&p.m_sectionResultsGrid, &p.m_bitResultsGrid, &p.m_ecdAtDepthGrid}) {
        results->AutoSize(0);
        // Columns still empty keep room for the numbers a run writes.
        for (int col = 0; col < results->Cols(); ++col)
            results->SetColWidth(col, std::max(results->ColWidth(col), col == 0 ? 24 : 64));
    }
    layout->setRowStretch(0, 1);
    // The ECD table as wide as the bit table: a whole flow-rate column shows beside its row titles.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    EngineeringPageTighten(layout);
    return group;
}

QLabel* CMainDlg_Tab3::StaleNoteLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(kStaleResultsNote), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet("color: #C00000; font-weight: bold;");
    label->setVisible(false);
    return label;
}

QWidget* CMainDlg_Tab3::BuildDrillersGroup() {
    EngineeringPageData& p = m_doc.m_engineeringPage;
    auto* group = new QGroupBox("Driller's Tables", m_content);
    auto* layout = new QVBoxLayout(group);
    m_hookloadGrid = AddReadOnlyGrid(&p.m_hookloadGrid, "hookloadGrid");
    m_torqueGrid = AddReadOnlyGrid(&p.m_torqueGrid, "torqueGrid");
    m_torqueDragStale = StaleNoteLabel(group, "torqueDragStaleNote");
    layout->addWidget(m_torqueDragStale);
    m_drillersFlowNote = new QLabel(group);
    m_drillersFlowNote->setObjectName("drillersFlowNote");
    m_drillersFlowNote->setWordWrap(true);
    m_drillersFlowNote->setVisible(false);
    layout->addWidget(m_drillersFlowNote);
    layout->addWidget(m_hookloadGrid);
    layout->addWidget(m_torqueGrid);
    EngineeringPageTighten(layout);
    return group;
}

void CMainDlg_Tab3::OnFieldEdited(EngineeringField field) {
    const std::string typed = m_fieldEdits.at(field)->text().toStdString();
    if (typed == m_rules.FieldText(field))
        return; // focus left without a change
    m_rules.OnFieldChange(field, typed);
    RefreshFromDocument();
}

void CMainDlg_Tab3::showEvent(QShowEvent* event) {
    // Commands of the main window (units, project files) change the page's
    // texts while it is hidden.
    RefreshFromDocument();
    QWidget::showEvent(event);
}

QPushButton* CMainDlg_Tab3::Button(const QString& text) const { return findChild<QPushButton*>(text); }

QLabel* CMainDlg_Tab3::UnitLabel(const char* name) const { return findChild<QLabel*>(name); }

void CMainDlg_Tab3::RefreshFromDocument() {
    const EngineeringPageData& page = m_doc.m_engineeringPage;
    for (const auto& [field, edit] : m_fieldEdits) {
        const QString text = QString::fromStdString(m_rules.FieldText(field));
        if (edit->text() != text)
            edit->setText(text);
        edit->setEnabled(m_rules.IsFieldEnabled(field));
    }
    for (const auto& [check, box] : m_checks)
        box->setChecked(m_rules.IsChecked(check));
    for (const auto& [choice, combo] : m_choices)
        combo->setCurrentIndex(m_rules.Choice(choice));
    m_choices.at(EngineeringChoice::SurgeSwabRef)->setEnabled(m_rules.IsSurgeSwabRefEnabled());
    for (const auto& [label, text] : m_unitLabels)
        label->setText(QString::fromStdString(*text));
    for (const auto& [box, text] : m_unitChecks)
        box->setText(QString::fromStdString(*text));
    m_resultDepthEdit->setText(QString::fromStdString(page.m_strResultDepth));
    QStringList flowRates;
    for (const std::string& flow : page.m_resultFlowRates)
        flowRates << QString::fromStdString(flow);
    const QSignalBlocker blockBox(m_resultFlowRateCombo);
    QStringList shown;
    for (int i = 0; i < m_resultFlowRateCombo->count(); ++i)
        shown << m_resultFlowRateCombo->itemText(i);
    if (shown != flowRates) {
        m_resultFlowRateCombo->clear();
        m_resultFlowRateCombo->addItems(flowRates);
    }
    m_resultFlowRateCombo->setCurrentIndex(page.m_nResultFlowRateIndex);
    const QSignalBlocker blockSpin(m_depthSpin);
    m_depthSpin->setValue(page.m_nDepthSpinPosition);
    m_hydraulicsStale->setVisible(ResultsAreStale(m_doc, CalculationKind::Hydraulics));
    m_torqueDragStale->setVisible(ResultsAreStale(m_doc, CalculationKind::TorqueDrag));
    const std::string flowNote = DrillersTablesFlowNote(m_doc);
    m_drillersFlowNote->setText(QString::fromStdString(flowNote));
    m_drillersFlowNote->setVisible(!flowNote.empty());
}

/*
 * Shows the casing design window and passes each edit, click and key to one CasingProgramModel
 * that holds the grids, options and results. The usual round trip is to copy the tick boxes into
 * the model, call its handler, then show again what the model may have changed: boxes, totals,
 * grids or chart. The grid widgets draw the model's own grids, so a change made there needs a
 * repaint, not a copy. The model must be initialised before the controls are built, because the
 * lists, grids and kept indexes come from it. Results, connections and the library open as modal
 * windows on top of this one.
 */
#include "casing/gui/CCasingProgram.h"

#include "casing/CasingConnectionSelectorModel.h"
#include "casing/gui/CCasingConnectionSelector.h"
#include "casing/gui/CCasingResultsChart.h"
#include "input/gui/CCatalog.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/grid/gui/SetComboDropHeight.h"
#include "platform/ui/gui/PairRadio.h"
#include "platform/ui/gui/RunModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The object name identifies the box to findChild and style sheets; the caption plays no part in
// that.
QCheckBox* CasingOptionBox(const char* text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* CasingButton(const char* text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter asks the close question instead of pressing a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Fills the list before anything is connected, so the index changes made here reach no handler.
// With an empty list setCurrentIndex(0) finds no item and the index stays -1.
QComboBox* CasingCombo(const std::vector<std::string>& items, const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const std::string& item : items)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(0);
    SetComboDropHeight(combo, static_cast<int>(items.size()));
    return combo;
}

GridWidget* CasingGrid(GridModel& model, const char* name, QWidget* parent) {
    auto* grid = new GridWidget(&model, parent);
    grid->setObjectName(name);
    return grid;
}

// The width that shows every column of a grid without scrolling sideways.
int CasingGridWidth(GridWidget* grid) {
    // Fit first, then add up: the sum has to use the fitted widths. With a frame of 1, a scroll
    // bar of 16 and three columns of 60 the result is 2 + 16 + 180 = 198 pixels.
    grid->FitColumnsToText();
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < grid->Model()->Cols(); ++col)
        width += grid->Model()->ColWidth(col);
    return width;
}

// The layout is installed on the group, so adding the content makes it a child of the group,
// whatever parent it was created with. The layout is a QVBoxLayout, and BuildControls relies on
// that when it casts the layout back to insert a label.
QGroupBox* CasingGroup(const char* title, QWidget* content, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return group;
}

} // namespace

// The order matters. OnInitDialog fills the model that BuildControls reads its lists and grids
// from; WriteControls then sets the kept state while no signal is connected yet, so opening the
// window does not run the edit handlers. The chart comes last, when both the widget and the model
// are ready.
CCasingProgram::CCasingProgram(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_model(doc) {
    setWindowTitle("Casing Design");
    setObjectName("casingDesign");
    m_model.OnInitDialog();
    BuildControls();
    WriteControls();
    ConnectControls();
    DrawPressureGradientChart();
    setWindowState(Qt::WindowMaximized);
}

// Creates the widgets and lays them out once; no signals are connected here. Each grid widget gets
// a pointer to a grid inside m_model, so the widget and the model's handlers work on the same
// cells.
void CCasingProgram::BuildControls() {
    CasingProgramModel& m = m_model;

    // Casing program: the kick inputs above the strings, options below.
    auto* programGroup = new QGroupBox("Casing Program", this);
    m_gridKickTolerance = CasingGrid(m.m_gridKickTolerance, "kickTolerance", programGroup);
    m_gridKickTolerance->setToolTip("Specify data used in kick tolerence calculation");
    m_gridKickTolerance->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gridKickTolerance->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly two rows and the frame, as both scroll bars are off and a hidden row could not be
    // reached by one. A row height of 20 and a frame of 1 give 40 + 2 = 42 pixels.
    m_gridKickTolerance->setFixedHeight(2 * m_gridKickTolerance->RowHeight() + 2 * m_gridKickTolerance->frameWidth());
    m_gridCasingProgram = CasingGrid(m.m_gridCasingProgram, "casingProgram", programGroup);
    m_gridCasingProgram->SetColumnToolTip(CasingProgramModel::m_nColMW,
                                          QString::fromUtf8(CasingProgramModel::kMudWeightColumnTip));
    m_interpTvd = CasingOptionBox("Interp TVD's", "interpTvd", programGroup);
    m_interpFracPore = CasingOptionBox("Interp Frac/Pore", "interpFracPore", programGroup);
    m_calcAnnCap = CasingOptionBox("Calc Ann Cap", "calcAnnCap", programGroup);
    m_showCasings = CasingOptionBox("Casings", "showCasings", programGroup);
    m_showLithologies = CasingOptionBox("Lithologies", "showLithologies", programGroup);
    auto* graphSetup = new QGroupBox("Graph Setup", programGroup);
    m_md = PairRadio("MD", "md", graphSetup);
    m_tvd = PairRadio("TVD", "tvd", graphSetup);
    m_press = PairRadio("Press", "press", graphSetup);
    m_emw = PairRadio("EMW", "emw", graphSetup);
    auto* setupLayout = new QHBoxLayout(graphSetup);
    setupLayout->setContentsMargins(6, 2, 6, 2);
    for (QRadioButton* radio : {m_md, m_tvd, m_press, m_emw})
        setupLayout->addWidget(radio);
    m_totalCost = new QLineEdit(programGroup);
    m_totalCost->setObjectName("totalCost");
    m_totalCost->setReadOnly(true);
    // Room for a program in the hundreds of millions of dollars.
    m_totalCost->setMinimumWidth(m_totalCost->fontMetrics().horizontalAdvance("999999999.00") + 12);
    // Equal minimum and maximum fix the width, so the field neither stretches nor shrinks with the
    // options row.
    m_totalCost->setMaximumWidth(m_totalCost->minimumWidth());
    auto* options = new QHBoxLayout;
    for (QCheckBox* box : {m_interpTvd, m_interpFracPore, m_calcAnnCap, m_showCasings, m_showLithologies})
        options->addWidget(box);
    options->addSpacing(8);
    options->addWidget(graphSetup);
    options->addStretch(1);
    // The label above the field keeps the row within a 1280-pixel screen.
    auto* cost = new QVBoxLayout;
    cost->setSpacing(1);
    cost->addWidget(new QLabel("Total Cost ($)", programGroup));
    cost->addWidget(m_totalCost);
    options->addLayout(cost);
    auto* programLayout = new QVBoxLayout(programGroup);
    programLayout->setContentsMargins(4, 4, 4, 4);
    programLayout->addWidget(m_gridKickTolerance);
    programLayout->addWidget(m_gridCasingProgram, 1);
    // Where the open hole's pore pressure raised a shoe's kick.
    m_kickNote = new QLabel(programGroup);
    m_kickNote->setObjectName("kickNote");
    m_kickNote->setWordWrap(true);
    // Hidden until ShowTotals has a text for it; a hidden widget takes no room in the layout.
    m_kickNote->setVisible(false);
    programLayout->addWidget(m_kickNote);
    programLayout->addLayout(options);

    m_gridCasingProperties = CasingGrid(m.m_gridCasingProperties, "casingProperties", this);
    auto* propertiesGroup = CasingGroup("Casing Properties", m_gridCasingProperties, this);
    // The string whose sections, load data and design factors are shown.
    m_shownString = new QLabel(propertiesGroup);
    m_shownString->setObjectName("shownString");
    // The cast holds because CasingGroup builds its group with a QVBoxLayout. Index 0 puts the
    // caption above the grid that is already in the layout.
    static_cast<QVBoxLayout*>(propertiesGroup->layout())->insertWidget(0, m_shownString);

    m_gridLithologies = CasingGrid(m.m_gridLithologies, "lithologies", this);
    m_gridLithologies->SetFillColumn(3);
    m_gridDesignFactors = CasingGrid(m.m_gridDesignFactors, "designFactors", this);
    m_gridDesignFactors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gridLoadData = CasingGrid(m.m_gridLoadData, "loadData", this);
    m_gridLoadData->SetFillColumn(1);

    // Analysis: the load-case choice and the commands of the design.
    auto* analysis = new QGroupBox("Analysis", this);
    m_comboLoadType = CasingCombo(m.m_loadTypes, "loadType", analysis);
    m_comboOperation = CasingCombo(m.m_operations, "operation", analysis);
    // The load cases the type and operation pass, as Calculate reads them.
    m_comboLoadCase = CasingCombo(m.m_loadCaseList, "loadCase", analysis);
    m_comboLoadCase->setCurrentIndex(m.m_nLoadCaseIndex); // the case kept with the project
    // Sizes the box by the minimum length set below and not by its longest entry, so a long load
    // case name does not widen the analysis column when the list is refilled.
    m_comboLoadCase->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboLoadCase->setMinimumContentsLength(18);
    m_filterLoads = CasingOptionBox("Filter loads based on case", "filterLoads", analysis);
    m_calculate = CasingButton("Calculate", "calculate", analysis);
    m_viewChart = CasingButton("View Chart", "viewChart", analysis);
    m_viewReport = CasingButton("View Report", "viewReport", analysis);
    // Stays disabled until a later command asks CanViewReport; Calculate, View Chart and View
    // Report each do so when they finish.
    m_viewReport->setEnabled(false);
    auto* form = new QFormLayout;
    form->addRow("Type", m_comboLoadType);
    form->addRow("Operation", m_comboOperation);
    form->addRow("Load Case", m_comboLoadCase);
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {m_calculate, m_viewChart, m_viewReport})
        commands->addWidget(button);
    auto* analysisLayout = new QVBoxLayout(analysis);
    analysisLayout->setContentsMargins(6, 4, 6, 4);
    analysisLayout->addLayout(form);
    analysisLayout->addWidget(m_filterLoads);
    analysisLayout->addLayout(commands);
    // How the last Calculate ended: the load case and the first failing
    // depth point, or that all pass.
    m_calculationStatus = new QLabel(analysis);
    m_calculationStatus->setObjectName("calculationStatus");
    m_calculationStatus->setWordWrap(true);
    analysisLayout->addWidget(m_calculationStatus);
    analysisLayout->addStretch(1);

    m_save = CasingButton("Save", "save", this);
    m_saveAndExit = CasingButton("Save and Exit", "saveAndExit", this);
    m_cancel = CasingButton("Cancel", "cancel", this);
    auto* closing = new QHBoxLayout;
    for (QPushButton* button : {m_save, m_saveAndExit, m_cancel})
        closing->addWidget(button);
    auto* right = new QVBoxLayout;
    right->addWidget(analysis, 1);
    right->addLayout(closing);

    // The small grids as wide as their columns, so that no value hides
    // behind a scroll bar; the formation tops and the factors share a column.
    m_gridDesignFactors->setMinimumWidth(CasingGridWidth(m_gridDesignFactors));
    // The vertical scroll bar is off for this grid, so the fixed height has to hold all the factor
    // rows, plus room for a horizontal scroll bar and the frame. Changing the row count constant
    // changes the height with it.
    m_gridDesignFactors->setFixedHeight(CasingProgramModel::m_nDesignFactorRows * m_gridDesignFactors->RowHeight() +
                                        m_gridDesignFactors->horizontalScrollBar()->sizeHint().height() +
                                        2 * m_gridDesignFactors->frameWidth());
    m_gridLoadData->setMinimumWidth(CasingGridWidth(m_gridLoadData));
    auto* tops = new QVBoxLayout;
    tops->addWidget(CasingGroup("Lithologies", m_gridLithologies, this), 1);
    tops->addWidget(CasingGroup("Design Factors", m_gridDesignFactors, this));
    auto* lower = new QHBoxLayout;
    lower->addLayout(tops, 1);
    lower->addWidget(CasingGroup("Load Data", m_gridLoadData, this), 1);
    lower->addLayout(right);

    // The stretch factors 5, 3 and 6 share the height in fourteenths: of 700 free pixels the
    // casing program gets about 250, the properties 150 and the lower row 300, as far as the
    // minimum sizes allow.
    auto* left = new QVBoxLayout;
    left->addWidget(programGroup, 5);
    left->addWidget(propertiesGroup, 3);
    left->addLayout(lower, 6);

    m_chart = new ChartWidget(this);
    m_chart->setObjectName("pressureGradientChart");
    m_chart->setMinimumWidth(340);
    m_chart->PlaceLegendBelow();
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    // Width is shared 5 to 2 between the grids and the chart, about 1000 to 400 pixels of 1400,
    // unless a minimum width such as the chart's 340 asks for more.
    main->addLayout(left, 5);
    main->addWidget(m_chart, 2);
}

// Copies the cost, the caption of the shown string and the kick note from the model without
// computing anything, so call it after the model's handler has run. An empty kick note hides its
// label instead of leaving a blank line.
void CCasingProgram::ShowTotals() {
    m_totalCost->setText(QString::fromStdString(m_model.m_strTotalCost));
    m_shownString->setText(QString::fromStdString(m_model.ShownStringCaption()));
    m_kickNote->setText(QString::fromStdString(m_model.m_strKickNote));
    m_kickNote->setVisible(!m_model.m_strKickNote.empty());
}

// Runs once, after WriteControls. The local m is a reference to the member m_model, so the lambdas
// that capture it by reference refer to the member itself and remain valid when this function has
// returned.
void CCasingProgram::ConnectControls() {
    CasingProgramModel& m = m_model;
    // The model takes the edit first; the totals and the chart are then read from its new state.
    // In the reverse order they would show the values from before the edit.
    connect(m_gridKickTolerance, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_model.OnAfterEditKickTolerance(row, col);
        ShowTotals();
        DrawPressureGradientChart();
    });
    // The model decides whether the cell may be edited: its return value goes straight into the
    // cancel flag of the signal.
    connect(m_gridKickTolerance, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_model.OnBeforeEditKickTolerance(row, col); });
    connect(m_gridKickTolerance, &GridWidget::keyPress, this,
            [this](int code) { m_model.OnKeyPressKickTolerance(code); });
    connect(m_gridCasingProgram, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_model.OnBeforeEditCasingProgram(row, col); });
    connect(m_gridCasingProgram, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_model.OnAfterEditCasingProgram(row, col);
        ShowTotals();
        DrawPressureGradientChart();
    });
    connect(m_gridLithologies, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_model.OnAfterEditLithologies(row, col);
        DrawPressureGradientChart();
    });
    // Each string shows its own sections, load data and factors.
    connect(m_gridCasingProgram, &GridWidget::rowColChange, this, [this] {
        // Hands over both the string shown until now and the row that has become current, so the
        // model knows which string is left and which is entered. The three grids that depend on
        // the string are repainted afterwards.
        m_model.OnCurrentStringChange(m_model.m_nShownString, m_model.m_gridCasingProgram.Row());
        for (GridWidget* grid : {m_gridCasingProperties, m_gridLoadData, m_gridDesignFactors})
            grid->viewport()->update();
        ShowTotals();
    });
    // The pipe sections of the current string, their ratings and connections.
    connect(m_gridCasingProperties, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_model.OnBeforeEditCasingProperties(row, col); });
    connect(m_gridCasingProperties, &GridWidget::validateEdit, this, [this](int row, int col, bool* cancel) {
        // A text typed into the connection column can be refused, judged with the text the cell
        // held before the edit. On refusal the edit is cancelled and the normal validation is
        // skipped, so the model does not process the rejected entry.
        if (col == CasingProgramModel::m_nColConnection &&
            m_model.RefuseTypedConnection(row, m_gridCasingProperties->TextBeforeEdit())) {
            *cancel = true;
            return;
        }
        m_model.OnValidateEditCasingProperties(row, col);
    });
    connect(m_gridCasingProperties, &GridWidget::afterEdit, this,
            [this](int row, int col) { m_model.OnAfterEditCasingProperties(row, col); });
    connect(m_gridCasingProperties, &GridWidget::selChange, this, [this] { m_model.OnCasingSelChange(); });
    connect(m_gridCasingProperties, &GridWidget::cellButtonClick, this, &CCasingProgram::OnCasingCellButton);
    connect(m_gridDesignFactors, &GridWidget::afterEdit, this,
            [&m](int row, int col) { m.OnAfterEditDesignFactors(row, col); });
    connect(m_gridLoadData, &GridWidget::validateEdit, this,
            [&m](int row, int col, bool* cancel) { *cancel = m.OnValidateEditLoadData(row, col); });
    connect(m_gridLoadData, &GridWidget::afterEdit, this, [&m](int row, int col) { m.OnAfterEditLoadData(row, col); });
    // The load data: drop-down lists by row, words off the current row.
    connect(m_gridLoadData, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool*) { m_model.OnLoadDataBeforeEdit(row, col); });
    connect(m_gridLoadData, &GridWidget::selChange, this, [this] {
        m_model.OnLoadDataSelChange();
        m_gridLoadData->viewport()->update();
    });
    // Type and operation refill the load-case list; the case and the filter
    // choose the rows shown.
    for (QComboBox* combo : {m_comboLoadType, m_comboOperation})
        connect(combo, &QComboBox::currentIndexChanged, this, &CCasingProgram::OnLoadFilterChange);
    connect(m_comboLoadCase, &QComboBox::currentIndexChanged, this, &CCasingProgram::OnLoadCaseChange);
    connect(m_filterLoads, &QCheckBox::clicked, this, &CCasingProgram::OnLoadCaseChange);
    // The radios and tick boxes are connected by clicked, which Qt emits for user action and not
    // for setChecked. WriteControls can therefore set them from inside a handler without starting
    // that handler again.
    for (QRadioButton* radio : {m_md, m_tvd})
        connect(radio, &QRadioButton::clicked, this, &CCasingProgram::OnDepthAxis);
    for (QRadioButton* radio : {m_press, m_emw})
        connect(radio, &QRadioButton::clicked, this, &CCasingProgram::OnPressureAxis);
    for (QCheckBox* box : {m_interpTvd, m_interpFracPore, m_calcAnnCap})
        connect(box, &QCheckBox::clicked, this, &CCasingProgram::OnInterpOptions);
    for (QCheckBox* box : {m_showCasings, m_showLithologies})
        connect(box, &QCheckBox::clicked, this, &CCasingProgram::OnShowOptions);
    // Reads the tick boxes first so the calculation uses what is on screen. The load case is
    // passed by its displayed text, not its index, so the entries in the list must keep the names
    // the model knows.
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        ReadControls();
        m_model.OnCalculate(m_comboLoadCase->currentText().toStdString());
        m_calculationStatus->setText(QString::fromStdString(m_model.m_strCalculationStatus));
        m_viewReport->setEnabled(m_model.CanViewReport());
    });
    connect(m_viewChart, &QPushButton::clicked, this, [this] {
        // The model calls back with the charts when it has some to show. The window lives on the
        // stack inside the callback and uses the charts only while RunModal runs.
        m_model.OnViewChart([this](const CasingResultsCharts& charts) {
            CCasingResultsChart window(charts, this);
            RunModal(window);
        });
        m_viewReport->setEnabled(m_model.CanViewReport());
    });
    connect(m_viewReport, &QPushButton::clicked, this, [this] {
        m_model.OnViewReport();
        m_viewReport->setEnabled(m_model.CanViewReport());
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        ReadControls();
        m_model.OnSave();
    });
    connect(m_saveAndExit, &QPushButton::clicked, this, &CCasingProgram::OnSaveAndExit);
    // Five grids share the key handling, each with the target number the model knows it by. The
    // kick-tolerance grid is not among them; its keys go to OnKeyPressKickTolerance above.
    ConnectGridKeys(m_gridCasingProgram, CasingProgramModel::m_nTargetProgram);
    ConnectGridKeys(m_gridLithologies, CasingProgramModel::m_nTargetLithologies);
    ConnectGridKeys(m_gridCasingProperties, CasingProgramModel::m_nTargetProperties);
    ConnectGridKeys(m_gridDesignFactors, CasingProgramModel::m_nTargetDesignFactors);
    ConnectGridKeys(m_gridLoadData, CasingProgramModel::m_nTargetLoadData);
    // Cancel leaves at once, unsaved edits and all.
    connect(m_cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
}

// Copies the six tick boxes into the model as 1 or 0. The radios and combo boxes are not read
// here: the axes are kept by the model's own handlers, and the list indexes are passed on by the
// combo handlers.
void CCasingProgram::ReadControls() {
    m_model.m_bInterpTVD = m_interpTvd->isChecked() ? 1 : 0;
    m_model.m_bInterpFracPore = m_interpFracPore->isChecked() ? 1 : 0;
    m_model.m_bCalcAnnCap = m_calcAnnCap->isChecked() ? 1 : 0;
    m_model.m_bShowCasings = m_showCasings->isChecked() ? 1 : 0;
    m_model.m_bShowLithologies = m_showLithologies->isChecked() ? 1 : 0;
    m_model.m_bFilterLoads = m_filterLoads->isChecked() ? 1 : 0;
}

// The reverse of ReadControls, and wider: it also sets the radios, totals and lists. Only the
// value 1 ticks a box, and for the axes 1 means MD or Press while any other value shows TVD or
// EMW. A handler that ends here must call ReadControls first, or a fresh tick would be overwritten
// with the model's older value.
void CCasingProgram::WriteControls() {
    m_interpTvd->setChecked(m_model.m_bInterpTVD == 1);
    m_interpFracPore->setChecked(m_model.m_bInterpFracPore == 1);
    m_calcAnnCap->setChecked(m_model.m_bCalcAnnCap == 1);
    m_showCasings->setChecked(m_model.m_bShowCasings == 1);
    m_showLithologies->setChecked(m_model.m_bShowLithologies == 1);
    m_filterLoads->setChecked(m_model.m_bFilterLoads == 1);
    m_md->setChecked(m_model.m_nDepthAxis == 1);
    m_tvd->setChecked(m_model.m_nDepthAxis != 1);
    m_press->setChecked(m_model.m_nPressureAxis == 1);
    m_emw->setChecked(m_model.m_nPressureAxis != 1);
    ShowTotals();
    // Without the blockers, setting the type would run OnLoadFilterChange before the operation is
    // set. With type 2 and operation 1 in the model and both boxes at 0, the first call would
    // store the box's operation 0 over the kept 1, and the load case list would be refilled for
    // the wrong pair.
    const QSignalBlocker blockType(m_comboLoadType), blockOperation(m_comboOperation), blockCase(m_comboLoadCase);
    m_comboLoadType->setCurrentIndex(m_model.m_nLoadTypeIndex);
    m_comboOperation->setCurrentIndex(m_model.m_nOperationIndex);
    m_comboLoadCase->setCurrentIndex(m_model.m_nLoadCaseIndex);
}

// The model builds the complete chart settings on each call, so this can follow any change without
// keeping track of what changed.
void CCasingProgram::DrawPressureGradientChart() {
    if (m_chart)
        m_chart->SetSettings(m_model.DrawPressureGradientChart());
}

// Both depth radios lead here, and which one was clicked is not passed on. The model settles the
// axis, and WriteControls then checks the radio that matches it before the chart is drawn again.
void CCasingProgram::OnDepthAxis() {
    ReadControls();
    m_model.OnDepthAxis();
    WriteControls();
    DrawPressureGradientChart();
}

void CCasingProgram::OnPressureAxis() {
    ReadControls();
    m_model.OnPressureAxis();
    WriteControls();
    DrawPressureGradientChart();
}

// The boxes are written back after the model's handler, so they and the totals show the state the
// model ended with and not just the click.
void CCasingProgram::OnInterpOptions() {
    ReadControls();
    m_model.OnInterpOptions();
    WriteControls();
}

// Casings and lithologies only affect what the chart shows here, so it is redrawn and no control
// is written back.
void CCasingProgram::OnShowOptions() {
    ReadControls();
    m_model.OnShowOptions();
    DrawPressureGradientChart();
}

// Ends through accept, which does not pass through the reject override, so no close question
// follows the save.
void CCasingProgram::OnSaveAndExit() {
    ReadControls();
    m_model.OnSave();
    accept();
}

// QDialog leads both Escape and its close event here, and keyPressEvent adds Enter. The tick boxes
// are read first so that OnClose judges and can save the current state. When OnClose returns false
// the base call is skipped and the window stays open. The Cancel button calls QDialog::reject by
// name and so goes round this question.
void CCasingProgram::reject() {
    ReadControls();
    if (m_model.OnClose())
        QDialog::reject();
}

void CCasingProgram::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took would end the window: ask first, as Escape does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        reject();
        return;
    }
    // Other keys keep the dialog's usual handling; this is also how Escape gets to reject.
    QDialog::keyPressEvent(event);
}

// Both indexes go into the model before its handler runs, since the handler works out the load
// case list from them. The list box is then rebuilt from that result and the load data repainted
// for the rows now shown.
void CCasingProgram::OnLoadFilterChange() {
    m_model.m_nLoadTypeIndex = m_comboLoadType->currentIndex();
    m_model.m_nOperationIndex = m_comboOperation->currentIndex();
    ReadControls();
    m_model.OnLoadFilterChange();
    {
        // Clearing the box moves its index to -1 and the first added item moves it to 0.
        // Unblocked, each step would run OnLoadCaseChange and replace the index the model has just
        // chosen, before the last line of this block could show it.
        const QSignalBlocker block(m_comboLoadCase);
        m_comboLoadCase->clear();
        for (const std::string& name : m_model.m_loadCaseList)
            m_comboLoadCase->addItem(QString::fromStdString(name));
        m_comboLoadCase->setCurrentIndex(m_model.m_nLoadCaseIndex);
    }
    m_gridLoadData->viewport()->update();
}

// Serves both the load case list and the filter box, so it reads the tick boxes and passes the
// current index each time. An empty list gives the index -1.
void CCasingProgram::OnLoadCaseChange() {
    ReadControls();
    m_model.OnLoadCaseChange(m_comboLoadCase->currentIndex());
    m_gridLoadData->viewport()->update();
}

void CCasingProgram::OnCasingCellButton(int row, int) {
    // Declared before the window because the window keeps a reference to it; locals are destroyed
    // in reverse order, so the selector outlives the window.
    CasingConnectionSelectorModel selector(m_model.Document());
    m_model.PrepareConnectionSelector(row, selector);
    CCasingConnectionSelector window(selector, this);
    RunModal(window);
    // Called however the window was closed. The choice, or the lack of one, is carried by the
    // selector and not by a dialog result, so the model has to tell the two apart. The row must be
    // the same one that was prepared above.
    m_model.TakeSelectedConnection(row, selector);
    m_gridCasingProperties->viewport()->update();
}

// Connects one grid's keys in two ways: command keys go through the PageGridKeys callback, other
// keys through the keyPress signal. The callback returns true for a key it has carried out and
// false for one it leaves to others. Only the program, lithology and properties grids take row
// commands.
void CCasingProgram::ConnectGridKeys(GridWidget* grid, int target) {
    const bool rowsGrid = target == CasingProgramModel::m_nTargetProgram ||
                          target == CasingProgramModel::m_nTargetLithologies ||
                          target == CasingProgramModel::m_nTargetProperties;
    // Backspace, Space, Ctrl+C and Ctrl+V are the window's commands and start
    // no cell edit; the Insert key adds a row to a row grid; Delete only makes
    // it the target of the menu's commands and marks the window changed.
    new PageGridKeys(grid, [this, target, rowsGrid](int code) {
        if (code == kGridKeyInsert && rowsGrid) {
            m_model.OnInsertKey(target);
            AfterGridCommand();
            return true;
        }
        // Insert gets this far only for a grid without row commands, so the inner branch is
        // reached by Delete alone. For the load data and design factors both keys return false and
        // change nothing.
        if (code == kGridKeyDelete || code == kGridKeyInsert) {
            if (rowsGrid) {
                m_model.SetMenuTarget(target);
                m_model.m_bSaved = 0;
            }
            return false;
        }
        // The remaining command keys go to the model, and as any of them may alter cells, the
        // window is refreshed after each.
        m_model.OnKeyPressGrid(target, code);
        AfterGridCommand();
        return true;
    });
    // Any other key typed into the grid makes it the target and marks the
    // window changed.
    connect(grid, &GridWidget::keyPress, this, [this, target](int code) { m_model.OnKeyPressGrid(target, code); });
}

// Refreshes all five list grids, not just the target, because a command on one can change what
// others show. The call to updateGeometry makes the layout ask for sizes again, as rows may have
// been added or removed.
void CCasingProgram::AfterGridCommand() {
    for (GridWidget* grid : {m_gridCasingProgram, m_gridLithologies, m_gridCasingProperties, m_gridDesignFactors,
                             m_gridLoadData}) {
        grid->viewport()->update();
        grid->updateGeometry();
    }
    ShowTotals();
    DrawPressureGradientChart();
}

void CCasingProgram::contextMenuEvent(QContextMenuEvent* event) { OpenGridMenu(event->globalPos()); }

void CCasingProgram::OpenGridMenu(const QPoint& globalPos) {
    // Clears the target left by an earlier menu or key, so a click outside the listed grids leaves
    // no grid selected for row commands.
    m_model.SetMenuTarget(-1);
    const std::pair<GridWidget*, int> grids[] = {
        {m_gridCasingProgram, CasingProgramModel::m_nTargetProgram},
        {m_gridLithologies, CasingProgramModel::m_nTargetLithologies},
        {m_gridCasingProperties, CasingProgramModel::m_nTargetProperties},
        {m_gridLoadData, CasingProgramModel::m_nTargetLoadData}};
    for (const auto& [grid, target] : grids) {
        // The point arrives in screen coordinates and is converted to each grid's own before the
        // test. The first grid that contains it gets the menu, and the function returns after
        // showing it.
        if (!grid->rect().contains(grid->mapFromGlobal(globalPos)))
            continue;
        m_model.SetMenuTarget(target);
        QMenu menu(this);
        menu.setObjectName("gridMenu");
        QAction* before = menu.addAction("Insert Before", this, [this] {
            m_model.InsertRowBefore();
            AfterGridCommand();
        });
        QAction* after = menu.addAction("Insert After", this, [this] {
            m_model.InsertRowAfter();
            AfterGridCommand();
        });
        QAction* remove = menu.addAction("Delete", this, [this] {
            m_model.DeleteRows();
            AfterGridCommand();
        });
        menu.addSeparator();
        // The key names here are only part of the caption; no shortcut is set on the action, and
        // the keys themselves are handled in ConnectGridKeys. With no target grid the command
        // copies nothing.
        menu.addAction("Copy Ctrl+C", this, [this] {
            if (GridModel* target = m_model.GetMenuTargetGrid())
                GridCopySelection(*target);
        });
        menu.addAction("Paste Ctrl+v", this, [this] {
            m_model.PasteIntoGrid();
            AfterGridCommand();
        });
        menu.addSeparator();
        QAction* library = menu.addAction("Insert from library", this, &CCasingProgram::OnInsertFromLibrary);
        // The items follow the target as the menu opens.
        connect(&menu, &QMenu::aboutToShow, this, [this, before, after, remove, library] {
            // The lambda holds the action pointers by value and runs when exec opens the menu,
            // after the target has been set, so the model answers for the grid under the mouse.
            for (QAction* action : {before, after, remove})
                action->setEnabled(m_model.RowCommandsEnabled());
            library->setEnabled(m_model.InsertFromLibraryEnabled());
        });
        // Blocks until the menu closes, which is why the menu and its actions can live on the
        // stack.
        menu.exec(globalPos);
        return;
    }
}

// The model supplies the catalog and decides when the callback opens the window over it. The
// refresh follows in either case, whether or not a row was inserted.
void CCasingProgram::OnInsertFromLibrary() {
    m_model.OnInsertFromLibrary([this](ComponentCatalog& catalog) {
        CCatalog window(catalog, this);
        RunModal(window);
    });
    AfterGridCommand();
}

/*
 * Runs the pressure gradient window: pore and fracture tables, casing seats, a well-control panel
 * and a chart, all working on one shared m_state. The constructor loads that state from the
 * project, builds the widgets around it and connects them. A handler changes the state through a
 * free function, then refreshes what depends on it: CalcCasingSeats for the seats,
 * BuildPressureChart for the chart, ShowWellControl for the kill sheet and notes. Edits stay in
 * m_state until SaveToProject copies them to the document. m_nSaved at 0 means there are unsaved
 * changes and makes closeEvent and OnCasingDesign ask first.
 */
#include "hydraulics/gui/CPressureGrads.h"

#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "hydraulics/CasingSeats.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/gui/GridWidget.h"
#include "hydraulics/gui/HydraulicsWindows.h"
#include "platform/grid/GridKeys.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/gui/PairRadio.h"

#include <QChart>
#include <QCheckBox>
#include <QLegend>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The seat grid shows a handful of seats; a note on why a proposal stops
// short takes up to four lines of it.
constexpr int kSeatGridHeight = 110;
constexpr int kSeatNoteHeight = 64;

// The returned row has no owner yet: the caller must install it on a widget or add it to another
// layout. The radios keep the parent they were created with.
QHBoxLayout* RadioRow(QRadioButton* first, QRadioButton* second) {
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

} // namespace

CPressureGrads::CPressureGrads(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Pressure Gradients");
    setObjectName("pressureGradients");
    // Has to come first: the combos, edits and grids below take their starting values from
    // m_state, and the grid widgets are given the addresses of models inside it.
    LoadPressureGradsState(doc, m_state);
    const std::string mudWeight = MudWeightUnitLabel(doc.m_nMudWeightUnit);
    // Length treats 1 and 2 as feet and anything else as metres, while pressure falls back to psi
    // for anything but 2 and 3.
    const std::string length = doc.m_nLengthUnit == 1 ? "ft" : doc.m_nLengthUnit == 2 ? "Usft" : "m";
    const std::string pressure = doc.m_nPressureUnit == 2 ? "bar" : doc.m_nPressureUnit == 3 ? "Kpa" : "psi";

    // Depth input, survey listing and graph setup.
    auto* depthGroup = new QGroupBox("Depth Input", this);
    m_depthMd = PairRadio("MD", "depthMd", depthGroup);
    m_depthTvd = PairRadio("TVD", "depthTvd", depthGroup);
    depthGroup->setLayout(RadioRow(m_depthMd, m_depthTvd));
    auto* surveysGroup = new QGroupBox("Surveys", this);
    m_surveyCombo = new QComboBox(surveysGroup);
    m_surveyCombo->setObjectName("surveyListing");
    // The item order is the stored numbering: m_nSurveyListing is used as the index here, and
    // OnSurveyCloseUp passes the chosen index back. Moving an item would change the meaning of
    // saved states.
    m_surveyCombo->addItems({"Actual Surveys", "Well Plan", "Raw Surveys"});
    m_surveyCombo->setCurrentIndex(m_state.m_nSurveyListing);
    m_surveyCombo->setToolTip("Survey listing that converts MD and TVD");
    auto* surveysLayout = new QHBoxLayout(surveysGroup);
    surveysLayout->addWidget(m_surveyCombo);
    auto* graphSetup = new QGroupBox("Graph Setup", this);
    // Two independent pairs share this one group box. Qt's automatic exclusivity works per parent
    // and would let only one of the four be checked, so the pairs are kept by the flags in m_state
    // and shown by ShowRadios.
    m_chartMd = PairRadio("MD", "chartMd", graphSetup);
    m_chartTvd = PairRadio("TVD", "chartTvd", graphSetup);
    m_chartPress = PairRadio("Press", "chartPress", graphSetup);
    m_chartEmw = PairRadio("EMW", "chartEmw", graphSetup);
    auto* setupRow = new QHBoxLayout(graphSetup);
    for (QRadioButton* radio : {m_chartMd, m_chartTvd, m_chartPress, m_chartEmw})
        setupRow->addWidget(radio);
    setupRow->addStretch(1);

    // The two tables.
    auto tableGroup = [this](const char* title, GridModel& model, const char* name, QRadioButton*& press,
                             QRadioButton*& emw, const char* pressName, const char* emwName) {
        // Builds one table with its input pair. The radios are handed back through the two
        // reference parameters, straight into the members; the returned pair gives the group for
        // the outer layout and the grid for the connections.
        auto* group = new QGroupBox(title, this);
        press = PairRadio("Press", pressName, group);
        emw = PairRadio("EMW", emwName, group);
        auto* grid = new GridWidget(&model, group);
        grid->setObjectName(name);
        auto* layout = new QVBoxLayout(group);
        layout->addLayout(RadioRow(press, emw));
        layout->addWidget(grid, 1);
        return std::pair{group, grid};
    };
    auto [poreGroup, poreGrid] = tableGroup("Pore Pressure", m_state.m_poreGrid, "poreGrid", m_porePress, m_poreEmw,
                                            "porePress", "poreEmw");
    auto [fracGroup, fracGrid] = tableGroup("Frac Pressure", m_state.m_fracGrid, "fracGrid", m_fracPress, m_fracEmw,
                                            "fracPress", "fracEmw");
    m_poreGridWidget = poreGrid;
    m_fracGridWidget = fracGrid;
    // Widths that show every column of both tables side by side.
    const int poreWidths[kPoreColumns] = {30, 66, 66, 98, 98, 98};
    // Both arrays are sized by the column constants: a column added there without a width here
    // would get width 0, and one removed would stop the code compiling.
    const int fracWidths[kFractureColumns] = {30, 66, 66, 98, 98};
    for (int col = 0; col < kPoreColumns; ++col)
        m_state.m_poreGrid.SetColWidth(col, poreWidths[col]);
    for (int col = 0; col < kFractureColumns; ++col)
        m_state.m_fracGrid.SetColWidth(col, fracWidths[col]);


    // Casing seats: the margins, the analysis type and the proposed seats.
    auto* seatsGroup = new QGroupBox("Casing Seat Calculation", this);
    auto* seatsLayout = new QGridLayout(seatsGroup);
    auto addValue = [](QGridLayout* layout, int row, int col, const QString& label, const std::string& value,
                       const QString& unit, QWidget* parent) {
        // A value takes three grid columns: label, edit, unit. The trip margin starts at column 0
        // and the kick tolerance at 3, so the row is six wide, which is why the seat grid and its
        // note span six.
        layout->addWidget(new QLabel(label, parent), row, col);
        auto* edit = new QLineEdit(QString::fromStdString(value), parent);
        edit->setMaximumWidth(80);
        layout->addWidget(edit, row, col + 1);
        if (!unit.isEmpty())
            layout->addWidget(new QLabel(unit, parent), row, col + 2);
        return edit;
    };
    const QString mwUnit = QString::fromStdString(mudWeight);
    m_tripMargin = addValue(seatsLayout, 0, 0, "Trip Margin", m_state.m_strTripMargin, mwUnit, seatsGroup);
    m_tripMargin->setObjectName("tripMargin");
    m_kickTolerance = addValue(seatsLayout, 0, 3, "Kick Tolerance", m_state.m_strKickTolerance, mwUnit, seatsGroup);
    m_kickTolerance->setObjectName("kickTolerance");
    seatsLayout->addWidget(new QLabel("Analysis Type", seatsGroup), 1, 0);
    m_analysisCombo = new QComboBox(seatsGroup);
    m_analysisCombo->setObjectName("analysisType");
    m_analysisCombo->addItems({"Bottom Up", "Top Down"});
    // Only a stored 1 selects "Top Down"; any other value shows "Bottom Up". OnCalculateSeats
    // writes the same 0 and 1 back.
    m_analysisCombo->setCurrentIndex(m_state.m_nCasingSeatAnalysis == 1 ? 1 : 0);
    seatsLayout->addWidget(m_analysisCombo, 1, 1, 1, 2);
    m_calculateSeats = new QPushButton("Calculate", seatsGroup);
    m_calculateSeats->setObjectName("calculateSeats");
    m_calculateSeats->setAutoDefault(false);
    seatsLayout->addWidget(m_calculateSeats, 1, 4, 1, 2);
    WriteCasingSeatHeadings(m_state.m_casingSeatGrid, m_state.m_units);
    m_seatGridWidget = new GridWidget(&m_state.m_casingSeatGrid, seatsGroup);
    m_seatGridWidget->setObjectName("casingSeatGrid");
    m_seatGridWidget->setToolTip("Recomended casing seats based on pore and frac gradient, additional seats may be "
                                 "required for borehole stability");
    seatsLayout->addWidget(m_seatGridWidget, 2, 0, 1, 6);
    seatsLayout->setRowStretch(2, 1);
    m_seatNote = new QLabel(seatsGroup);
    m_seatNote->setObjectName("casingSeatNote");
    m_seatNote->setWordWrap(true);
    m_seatNote->setMaximumHeight(kSeatNoteHeight);
    // Hidden until CalcCasingSeats has a note to show; that method also takes the note's height
    // from the seat grid.
    m_seatNote->setVisible(false);
    seatsLayout->addWidget(m_seatNote, 3, 0, 1, 6);

    // Also creates m_casingDesign, which is connected further down, so this call has to stay ahead
    // of the connections.
    QWidget* wellControl = BuildWellControlPanel(mudWeight, length, pressure);

    // The chart.
    auto* graphGroup = new QGroupBox("Graph", this);
    m_chart = new ChartWidget(graphGroup);
    m_chart->setObjectName("pressureChart");
    m_chart->PlaceLegendBelow();
    auto* graphLayout = new QVBoxLayout(graphGroup);
    graphLayout->addWidget(m_chart);

    // The doubled ampersand shows as a single one; a single one would be taken as a mnemonic
    // marker.
    m_save = new QPushButton("Save && Exit", this);
    m_save->setObjectName("saveAndExit");
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancel");
    // With auto-default off on every button of the window, Enter in an edit does not press one and
    // cannot save or cancel by accident.
    m_save->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(depthGroup);
    top->addWidget(surveysGroup);
    top->addWidget(graphSetup, 1);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(poreGroup, 1, 0);
    layout->addWidget(fracGroup, 1, 1);
    // Under the tables, why a row typed by TVD has no MD.
    m_depthNote = new QLabel(this);
    m_depthNote->setObjectName("depthNote");
    m_depthNote->setWordWrap(true);
    m_depthNote->setVisible(false);
    layout->addWidget(m_depthNote, 2, 0, 1, 2);
    layout->addWidget(wellControl, 3, 0, 1, 2);
    // The chart over the casing seats, which rarely need more than a few rows.
    auto* right = new QVBoxLayout;
    right->addWidget(graphGroup, 1);
    right->addWidget(seatsGroup, 0);
    m_seatGridWidget->setMaximumHeight(kSeatGridHeight);
    seatsGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The right-hand column spans rows 0 to 3, beside the depth, table, note and well-control
    // rows; the buttons have row 4 to themselves.
    layout->addLayout(right, 0, 2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 4, 0, 1, 3);
    // The fracture table shows all its columns, the pore table all but the
    // permeable zone, which it scrolls to; the chart takes the rest.
    m_fracGridWidget->setMinimumWidth(30 + 66 + 66 + 98 + 98 + 24);
    // The five leading columns take 30 + 66 + 66 + 98 + 98 = 358, plus 24 makes 382. The six pore
    // columns total 456, so at this minimum the last one has to be scrolled to.
    m_poreGridWidget->setMinimumWidth(30 + 66 + 66 + 98 + 98 + 24);
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(1, 0);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(3, 2);

    for (GridWidget* grid : {m_poreGridWidget, m_fracGridWidget}) {
        const bool pore = grid == m_poreGridWidget;
        // The check uses the model's current cell, not the row and column the signal brings.
        // Setting *cancel stops the edit before it starts.
        connect(grid, &GridWidget::beforeEdit, this, [grid](int, int, bool* cancel) {
            if (GridIsCellReadOnly(*grid->Model(), grid->Model()->Row(), grid->Model()->Col()))
                *cancel = true;
        });
        connect(grid, &GridWidget::afterEdit, this, [this, pore](int row, int col) { OnAfterEdit(pore, row, col); });
        connect(grid, &GridWidget::keyUp, this, [grid](int keyCode, int) {
            if (keyCode == kGridKeyTab)
                GridSkipReadOnlyCells(*grid->Model());
        });
        ConnectTableKeys(grid, pore);
    }
    // Each click on either radio of an input pair flips the pair; the tables
    // are recomputed by the next edit.
    auto flipOnClick = [this](QRadioButton* radio, void (*flip)(PressureGradsState&)) {
        // clicked comes from the user only, not from setChecked, so the ShowRadios call inside
        // cannot trigger a second flip. It also comes when the radio was already checked, and
        // ShowRadios then moves the mark to the other one.
        connect(radio, &QRadioButton::clicked, this, [this, flip] {
            flip(m_state);
            ShowRadios();
            BuildPressureChart();
        });
    };
    for (QRadioButton* radio : {m_depthMd, m_depthTvd})
        flipOnClick(radio, &FlipDepthInput);
    for (QRadioButton* radio : {m_porePress, m_poreEmw})
        flipOnClick(radio, &FlipPoreInput);
    for (QRadioButton* radio : {m_fracPress, m_fracEmw})
        flipOnClick(radio, &FlipFracInput);
    connect(m_chartMd, &QRadioButton::clicked, this, &CPressureGrads::OnChartDepthClicked);
    connect(m_chartTvd, &QRadioButton::clicked, this, &CPressureGrads::OnChartDepthClicked);
    connect(m_chartPress, &QRadioButton::clicked, this, &CPressureGrads::OnChartValueClicked);
    connect(m_chartEmw, &QRadioButton::clicked, this, &CPressureGrads::OnChartValueClicked);
    // activated reports a choice made by the user, even of the item already shown; setting the
    // index from code does not raise it.
    connect(m_surveyCombo, &QComboBox::activated, this, &CPressureGrads::OnSurveyCloseUp);
    connect(m_save, &QPushButton::clicked, this, [this] {
        SaveToProject();
        accept();
    });
    // Goes straight to reject, which sends no close event, so Cancel drops the changes without the
    // question that closeEvent asks.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited is not raised by setText, so OnChangeMargin can put an old text back without
    // calling itself again.
    connect(m_tripMargin, &QLineEdit::textEdited, this, [this] { OnChangeMargin(m_tripMargin, m_state.m_strTripMargin); });
    connect(m_kickTolerance, &QLineEdit::textEdited, this,
            [this] { OnChangeMargin(m_kickTolerance, m_state.m_strKickTolerance); });
    // The proposed seats are results: no cell of their grid takes typing.
    connect(m_seatGridWidget, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_casingDesign, &QPushButton::clicked, this, &CPressureGrads::OnCasingDesign);
    connect(m_calculateSeats, &QPushButton::clicked, this, &CPressureGrads::OnCalculateSeats);
    connect(m_analysisCombo, &QComboBox::activated, this, &CPressureGrads::OnCalculateSeats);

    // First display, in dependency order: the seats are worked out before the chart is built from
    // m_state. The saved flag is set after these calls so that nothing they do to the state counts
    // as a change by the user.
    ShowRadios();
    CalcCasingSeats();
    BuildPressureChart();
    ShowWellControl();
    resize(1260, 760);
    m_state.m_nSaved = 1; // opening the window is no change
}

// Builds the panel and returns its group box for the outer layout. m_state must already be loaded,
// as the tables, the check box and the input texts come from it. The four kill-sheet edits stay
// empty until the constructor calls ShowWellControl.
QWidget* CPressureGrads::BuildWellControlPanel(const std::string& mudWeight, const std::string& length,
                                               const std::string& pressure) {
    auto* group = new QGroupBox("Well Control", this);
    auto* layout = new QGridLayout(group);
    m_manual = new QCheckBox("Manual", group);
    m_manual->setObjectName("manualDepths");
    m_manual->setChecked(m_state.m_bManualDepths == 1);
    layout->addWidget(m_manual, 0, 0, Qt::AlignLeft);

    // A table as tall as its rows, so that both fit above the edits.
    auto panelGrid = [group](GridModel& model, const char* name, const char* tip) {
        auto* grid = new GridWidget(&model, group);
        grid->setObjectName(name);
        grid->setToolTip(tip);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height is fixed from the row count at this moment. Three rows of 20 with a frame of
        // 1 would give 60 + 2 + 18 = 80. As the vertical scroll bar is off, rows added later would
        // be cut off.
        grid->setFixedHeight(model.Rows() * grid->RowHeight() + 2 * grid->frameWidth() + 18);
        return grid;
    };
    m_ktDepthGridWidget =
        panelGrid(m_state.m_ktDepthGrid, "ktDepthGrid", "Defines the parameters used to calculate kick tolerance");
    m_wellControlGridWidget = panelGrid(m_state.m_wellControlGrid, "wellControlGrid",
                                        "Kick tolerance uses kick intensity factor, Operators kick tolerance uses MW - "
                                        "PP, Swabbed kick tolerance uses kick intensity factor of 0");
    layout->addWidget(m_ktDepthGridWidget, 1, 0);
    layout->addWidget(m_wellControlGridWidget, 2, 0, 1, 2);
    // Rows 2 and 4 of the well-control table are headings too.
    GridAutoSizeColumns(m_state.m_wellControlGrid);

    auto* buttons = new QVBoxLayout;
    auto button = [group, buttons](const char* text, const char* name) {
        auto* b = new QPushButton(text, group);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_pumpOutput = button("Pump Output", "pumpOutput");
    m_casingDesign = button("Casing Design", "casingDesign");
    m_ktSensitivity = button("KT Sensitivity", "ktSensitivity");
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 1, 2, 1);

    // The eight inputs and the four kill-sheet results, four to a row.
    const std::string volume = m_state.m_units.volumeUnit == 2 ? "m^3" : "bbl";
    // Only ppg gets the short caption; with sg, for example, it reads "Mud Weight (sg)".
    const std::string mudWeightLabel = mudWeight == "ppg" ? "MW (ppg)" : "Mud Weight (" + mudWeight + ")";
    struct EditSpec {
        std::string label;
        const char* name;
        const char* tip;
    };
    // The order is fixed by WellControlEdit: the loop below casts index i to that enumeration, so
    // entry i must describe the enumerator with value i. A swapped pair would write one input's
    // text into the other.
    const EditSpec inputs[8] = {
        {mudWeightLabel, "mudWeight", nullptr},
        {"Water Depth (" + length + ")", "waterDepth", nullptr},
        {"Air Gap (" + length + ")", "airGap", nullptr},
        {"SCR (" + pressure + ")", "scr", "Slow Circulating Rate pressure"},
        {"CLF (" + pressure + ")", "clf", "Choke line friction pressure (subsea BOP)"},
        {"Pump Out (" + volume + "/stk)", "pumpOut", nullptr},
        {"SIDP (" + pressure + ")", "sidp", "Shut in drill pipe pressure"},
        {"SCIP (" + pressure + ")", "sicp", "Shut in casing pressure"}};
    // The order must match the results array in ShowWellControl, which fills m_killSheet by index.
    const EditSpec results[4] = {{"Kill MW (" + mudWeight + ")", "killMudWeight", nullptr},
                                 {"ICP (" + pressure + ")", "icp", "Initial choke pressure (start of kill operation)"},
                                 {"FCP (" + pressure + ")", "fcp", "Final choke pressure (end of kill operation)"},
                                 {"Riser Margin (" + mudWeight + ")", "riserMargin", nullptr}};
    auto* edits = new QGridLayout;
    auto addEdit = [group, edits](int index, const EditSpec& spec) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(spec.name);
        edit->setMaximumWidth(80);
        if (spec.tip)
            edit->setToolTip(spec.tip);
        // Four label and edit pairs to a row: index 6 lands in row 1, with its label in column 4
        // and its edit in column 5. The results start at index 8 and so open row 2.
        edits->addWidget(new QLabel(QString::fromStdString(spec.label), group), index / 4, 2 * (index % 4));
        edits->addWidget(edit, index / 4, 2 * (index % 4) + 1);
        return edit;
    };
    for (int i = 0; i < 8; ++i) {
        const auto which = static_cast<WellControlEdit>(i);
        QLineEdit* edit = addEdit(i, inputs[i]);
        edit->setText(QString::fromStdString(WellControlEditText(m_state, which)));
        m_wellEdits[static_cast<size_t>(i)] = edit;
        // The enumerator is captured by value, since it belongs to this pass of the loop and the
        // handler runs long afterwards.
        connect(edit, &QLineEdit::textEdited, this, [this, which] { OnWellEditChanged(which); });
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = addEdit(8 + i, results[i]);
        edit->setReadOnly(true);
        m_killSheet[static_cast<size_t>(i)] = edit;
    }
    layout->addLayout(edits, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);

    // Typing in either table works the panel again; grey cells take no typing.
    for (GridWidget* grid : {m_ktDepthGridWidget, m_wellControlGridWidget})
        connect(grid, &GridWidget::afterEdit, this, [this] {
            // The state is worked out again before ShowWellControl, which only copies finished
            // texts to the screen.
            AfterWellControlEdit(m_state);
            ShowWellControl();
        });
    connect(m_manual, &QCheckBox::clicked, this, [this](bool checked) {
        SetManualDepths(m_state, checked);
        ShowWellControl();
    });
    connect(m_pumpOutput, &QPushButton::clicked, this, [this] { OnPumpData(m_doc, this); });
    connect(m_ktSensitivity, &QPushButton::clicked, this, &CPressureGrads::OnKtSensitivity);
    return group;
}

void CPressureGrads::ConnectTableKeys(GridWidget* grid, bool pore) {
    // The keys reach the table that has the focus, and no other.
    connect(grid, &GridWidget::keyPress, this,
            [this, pore](int charCode) { AfterTableCommand(HandleGridKey(m_state, charCode, pore)); });
    // Delete is caught by its key code and passed on as the backspace character, so both keys take
    // the same path through HandleGridKey.
    connect(grid, &GridWidget::keyDown, this, [this, pore](int keyCode, int) {
        if (keyCode == kGridKeyDelete)
            AfterTableCommand(HandleGridKey(m_state, kGridCharBackspace, pore));
    });
}

// Common end of the key and menu commands. They return whether they changed the tables, and a
// false leaves the chart and the panel as they are.
void CPressureGrads::AfterTableCommand(bool changed) {
    if (!changed)
        return;
    BuildPressureChart();
    ShowWellControl();
}

// Offers the row commands for the table under the mouse. MarkTableForMenu records in m_state which
// table was hit, and the commands ending in Active take only that state, so it has to run before
// the menu opens. Over neither table, no menu appears.
void CPressureGrads::contextMenuEvent(QContextMenuEvent* event) {
    auto over = [event](GridWidget* grid) { return grid->rect().contains(grid->mapFromGlobal(event->globalPos())); };
    if (!MarkTableForMenu(m_state, over(m_poreGridWidget), over(m_fracGridWidget)))
        return;
    QMenu menu(this);
    menu.setObjectName("gridMenu");
    menu.addAction("Insert Before", this, [this] { AfterTableCommand(InsertRowBeforeActive(m_state)); });
    menu.addAction("Insert After", this, [this] { AfterTableCommand(InsertRowAfterActive(m_state)); });
    menu.addAction("Delete", this, [this] { AfterTableCommand(DeleteRowsActive(m_state)); });
    menu.addSeparator();
    // Copying leaves the tables as they are, so it skips AfterTableCommand. The key names here are
    // plain text; the menu itself registers no shortcut.
    menu.addAction("Copy Ctrl+C", this, [this] { CopyActive(m_state); });
    menu.addAction("Paste Ctrl+v", this, [this] { AfterTableCommand(PasteActive(m_state)); });
    // exec waits until the menu closes, so the menu can live on the stack and a chosen command has
    // run before this returns.
    menu.exec(event->globalPos());
}

// Takes each keystroke in one of the eight inputs into m_state and refreshes the results. The edit
// and its enumerator share an index in m_wellEdits.
void CPressureGrads::OnWellEditChanged(WellControlEdit edit) {
    QLineEdit* field = m_wellEdits[static_cast<size_t>(edit)];
    if (!ChangeWellControlEdit(m_state, edit, field->text().toStdString())) {
        // The previous text back, the cursor where the typing was.
        const int cursor = std::max(0, field->cursorPosition() - 1);
        // setText moves the cursor to the end, so the position is read before it and set after it.
        // Typing x into "12" after the 1 gives "1x2" with the cursor at 2; the text returns to
        // "12" with the cursor at 1. The lower bound of 0 covers a cursor already at the start.
        field->setText(QString::fromStdString(WellControlEditText(m_state, edit)));
        field->setCursorPosition(cursor);
    }
    // The mudline (water depth plus air gap) is where the casing seats start.
    if (edit == WellControlEdit::WaterDepth || edit == WellControlEdit::AirGap) {
        CalcCasingSeats();
        BuildPressureChart();
    }
    ShowWellControl();
}

// Copies the kill-sheet results and notes from m_state to the screen. It calculates nothing and
// leaves the eight input edits alone, so it can run on each keystroke without disturbing the
// typing.
void CPressureGrads::ShowWellControl() {
    const std::string* results[4] = {&m_state.m_strKillMudWeight, &m_state.m_strIcp, &m_state.m_strFcp,
                                     &m_state.m_strRiserMargin};
    // The loop is bounded by m_killSheet, so that must hold no more entries than the four pointers
    // above.
    for (size_t i = 0; i < m_killSheet.size(); ++i)
        m_killSheet[i]->setText(QString::fromStdString(*results[i]));
    if (m_depthNote) {
        // How the tables are read, and where the pore pressure raised a kick.
        std::string note = m_state.m_strDepthNote;
        // The space goes in only between two notes; a kick note on its own starts without one.
        // With neither, the label is hidden.
        if (!m_state.m_strKickNote.empty())
            note += (note.empty() ? "" : " ") + m_state.m_strKickNote;
        m_depthNote->setText(QString::fromStdString(note));
        m_depthNote->setVisible(!note.empty());
    }
}

void CPressureGrads::OnKtSensitivity() { RunKtSensitivity(m_doc, m_state); }

// Makes the radios follow m_state, which alone decides each pair. A flag of 1 checks the first
// radio and any other value the second, so exactly one condition of a pair holds.
void CPressureGrads::ShowRadios() {
    m_depthMd->setChecked(m_state.m_bDepthByMd == 1);
    m_depthTvd->setChecked(m_state.m_bDepthByMd != 1);
    m_porePress->setChecked(m_state.m_bPoreByPressure == 1);
    m_poreEmw->setChecked(m_state.m_bPoreByPressure != 1);
    m_fracPress->setChecked(m_state.m_bFracByPressure == 1);
    m_fracEmw->setChecked(m_state.m_bFracByPressure != 1);
    m_chartMd->setChecked(m_state.m_bChartByMd == 1);
    m_chartTvd->setChecked(m_state.m_bChartByMd != 1);
    m_chartPress->setChecked(m_state.m_bChartByPressure == 1);
    m_chartEmw->setChecked(m_state.m_bChartByPressure != 1);
}

void CPressureGrads::BuildPressureChart() {
    if (m_chart)
        m_chart->SetSettings(::BuildPressureChart(m_state));
}

void CPressureGrads::SaveToProject() { ::SaveToProject(m_state, m_doc); }

void CPressureGrads::OnAfterEdit(bool pore, int row, int col) {
    // A false return means there is nothing to refresh. Otherwise the seats come before the chart,
    // so that the chart is drawn from the new state.
    if (!AfterGradientEdit(m_state, pore, row, col))
        return;
    CalcCasingSeats();
    BuildPressureChart();
    ShowWellControl();
}

// The casing design window is given the project, not m_state, so unsaved edits reach it only if
// they are stored first. Yes stores them, No goes on with the project as last stored, and Cancel
// opens nothing.
void CPressureGrads::OnCasingDesign() {
    if (m_state.m_nSaved == 0) {
        const int answer = ShowMessage("Warning: Changes not saved, do you wish to save now?", kProductCaption,
                                       MessageButtons::YesNoCancel);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            SaveToProject();
    }
    LaunchCasingDesign(m_doc, this);
}

void CPressureGrads::CalcCasingSeats() {
    // On false the grid and the note keep what they show.
    if (!::CalcCasingSeats(m_state))
        return;
    GridAutoSizeColumns(m_state.m_casingSeatGrid);
    if (m_seatNote) {
        // The note takes its lines from the seat grid, so that the panel
        // keeps its height and nothing beside it is squeezed.
        const bool note = !m_state.m_strCasingSeatNote.empty();
        m_seatNote->setText(QString::fromStdString(m_state.m_strCasingSeatNote));
        m_seatNote->setVisible(note);
        // With a note, the grid's limit drops from 110 to 110 - 64 = 46, and the note's own limit
        // of 64 fills the difference.
        m_seatGridWidget->setMaximumHeight(note ? kSeatGridHeight - kSeatNoteHeight : kSeatGridHeight);
    }
}

// Serves both the Calculate button and a choice in the analysis box. The type is read from the box
// each time, so either route uses what is shown.
void CPressureGrads::OnCalculateSeats() {
    m_state.m_nCasingSeatAnalysis = m_analysisCombo->currentIndex() == 0 ? 0 : 1;
    CalcCasingSeats();
    BuildPressureChart();
}

// `member` refers to the string inside m_state that belongs to `edit`, which lets both margins
// share this method. It always holds the last accepted text and so doubles as the one to restore.
void CPressureGrads::OnChangeMargin(QLineEdit* edit, std::string& member) {
    // A text that is no signed number puts the previous one back.
    const std::string text = edit->text().toStdString();
    if (IsSignedNumeric(text))
        member = text;
    else
        edit->setText(QString::fromStdString(member));
    m_state.m_nSaved = 0;
    CalcCasingSeats();
    BuildPressureChart();
}

// Changes only how the chart is drawn, so neither the tables nor the seats are worked out again.
// The flip comes first because ShowRadios and the chart both read the new flag.
void CPressureGrads::OnChartDepthClicked() {
    FlipChartDepth(m_state);
    ShowRadios();
    BuildPressureChart();
}

void CPressureGrads::OnChartValueClicked() {
    FlipChartValue(m_state);
    ShowRadios();
    BuildPressureChart();
}

void CPressureGrads::OnSurveyCloseUp(int index) {
    ChangeSurveyListing(m_state, index);
    BuildPressureChart();
    // Brings the depth note up to date, since the listing is what converts between MD and TVD.
    ShowWellControl();
}

// Handles the window's close box. Unsaved changes raise the question first: Cancel keeps the
// window open, Yes stores and ends with accept, and No falls through to reject. accept and reject
// hide the dialog without sending another close event, so this does not run twice.
void CPressureGrads::closeEvent(QCloseEvent* event) {
    if (m_state.m_nSaved == 0) {
        const int answer =
            ShowMessage("Warning: Changes not saved, do you wish to save now?", kProductCaption,
                        MessageButtons::YesNoCancel);
        if (answer == IDCANCEL) {
            // Has to return before the reject at the end, which would hide the window although the
            // event was refused.
            event->ignore();
            return;
        }
        if (answer == IDYES) {
            SaveToProject();
            event->accept();
            accept();
            return;
        }
    }
    event->accept();
    reject();
}

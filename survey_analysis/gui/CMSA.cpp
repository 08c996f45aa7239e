/*
 * Puts a window over a MultiStationAnalysis, m_state, which holds the texts, options and station
 * grid while the widgets mostly mirror it. Typing and clicks write into m_state, and
 * RefreshControls copies it back to the widgets after steps that may change more than the control
 * touched. Two maps carry the links: m_edits ties each edit to its string, m_toggles each tickable
 * menu entry to its flag. BuildLayout must run before BuildMenus, ConnectGrid and RefreshControls,
 * which use what it creates. OK, Exit and the close box save the settings; Escape does not.
 */
#include "survey_analysis/gui/CMSA.h"

#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/SurveyCorrections.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "survey_analysis/LsqData.h"
#include "survey_analysis/gui/CLSQView.h"
#include "survey_analysis/gui/CMSAChart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The name becomes the edit's object name. RefreshControls looks several edits up by that string
// through Edit, which gives null for an unknown one, so a name must be changed in both places.
struct MsaEditSpec {
    const char* name;
    const char* label;
    std::optional<MsaField> field; // checked typing; none: read-only or free text
};

QGroupBox* MsaGroup(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    new QGridLayout(box);
    return box;
}

// Adds a label over its control in the next column of the group's grid.
void MsaAddToGroup(QGroupBox* box, const QString& label, QWidget* control) {
    auto* layout = static_cast<QGridLayout*>(box->layout());
    // An empty QGridLayout already reports one column, so the count alone cannot tell an empty
    // group from one with a single control; row 1, where every control goes, settles it. The first
    // control gets column 0, the next 1, then 2.
    const int col = layout->columnCount() == 1 && !layout->itemAtPosition(1, 0) ? 0 : layout->columnCount();
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label, box), 0, col);
    layout->addWidget(control, 1, col);
}

} // namespace

CMSA::CMSA(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_state(doc) {
    setWindowTitle("Multi Station Analysis");
    setObjectName("msaWindow");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Comes first because BuildMenus reads the menu flags from m_state only once, for their
    // opening ticks.
    m_state.OnInitDialog();
    BuildLayout();
    BuildMenus();
    ConnectGrid();
    RefreshControls();
    setWindowState(Qt::WindowMaximized);
}

QLineEdit* CMSA::AddEdit(const QString& name, std::string* member, bool enabled) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setEnabled(enabled);
    edit->setMinimumWidth(64);
    edit->setMaximumWidth(96);
    // RefreshControls walks this map to put each string back into its edit, so the strings must
    // live as long as the dialog; here they are members of m_state.
    m_edits[edit] = member;
    return edit;
}

void CMSA::BuildLayout() {
    MultiStationAnalysis& s = m_state;
    auto* top = new QHBoxLayout;

    auto addEdits = [this](QGroupBox* box, std::initializer_list<std::pair<MsaEditSpec, std::string*>> specs,
                           bool enabled) {
        for (const auto& [spec, member] : specs) {
            const bool typed = spec.field.has_value();
            // Checked fields come up enabled whatever the caller passes; RefreshControls, at the
            // end of the constructor, then sets the search range edits by their tick boxes.
            QLineEdit* edit = AddEdit(spec.name, member, enabled || typed);
            if (typed) {
                const MsaField field = *spec.field;
                // textEdited fires for typing but not for setText, so RefreshControls can rewrite
                // an edit without coming back here. Checked fields go through EditField, which can
                // refuse the text; the others write straight into their string.
                connect(edit, &QLineEdit::textEdited, this,
                        [this, field, edit](const QString& text) { OnFieldEdited(field, edit, text); });
            } else {
                connect(edit, &QLineEdit::textEdited, this, [member = member](const QString& text) {
                    *member = text.toStdString();
                });
            }
            MsaAddToGroup(box, spec.label, edit);
        }
    };

    auto* reference = MsaGroup("Reference Field", this);
    addEdits(reference, {{{"hlRef", "HL Ref (µT)", MsaField::HlRef}, &s.m_strHlRef}}, true);
    // These have no checked field and RefreshControls never names them, so they stay disabled and
    // only show their text.
    addEdits(reference,
             {{{"hlX", "HL X (µT)", {}}, &s.m_strHlX},
              {{"hlY", "HL Y (µT)", {}}, &s.m_strHlY},
              {{"hlZ", "HL Z (µT)", {}}, &s.m_strHlZ},
              {{"refDip", "Ref Dip", {}}, &s.m_strRefDip},
              {{"declination", "Dec", {}}, &s.m_strDeclination},
              {{"gridConvergence", "Grid Conv", {}}, &s.m_strGridConvergence},
              {{"tac", "TAC", {}}, &s.m_strTotalAzimuthCorrection}},
             false);
    top->addWidget(reference);

    auto* section = MsaGroup("Vertical Section", this);
    addEdits(section,
             {{{"vsAzimuth", "Azi", {}}, &s.m_strVsAzimuth},
              {{"vsOriginNS", "Origin NS", {}}, &s.m_strVsOriginNS},
              {{"vsOriginEW", "Origin EW", {}}, &s.m_strVsOriginEW}},
             false);
    top->addWidget(section);

    auto* sag = MsaGroup("Sag Corr - Min Inc", this);
    addEdits(sag, {{{"sagCorrMinInc", "", MsaField::SagCorrMinInc}, &s.m_strSagCorrMinInc}}, true);
    top->addWidget(sag);
    top->addStretch(1);

    auto* middle = new QHBoxLayout;
    auto* ranges = MsaGroup("Search Ranges", this);
    m_biasRange = new QCheckBox(ranges);
    m_biasRange->setObjectName("biasRange");
    m_biasRange->setToolTip("Edit the bias search range");
    MsaAddToGroup(ranges, "", m_biasRange);
    addEdits(ranges,
             {{{"biasStart", "Bias Start", MsaField::BiasStart}, &s.m_strBiasStart},
              {{"biasStop", "Bias Stop", MsaField::BiasStop}, &s.m_strBiasStop},
              {{"biasStep", "Bias Step", MsaField::BiasStep}, &s.m_strBiasStep}},
             false);
    m_scaleFactorRange = new QCheckBox(ranges);
    m_scaleFactorRange->setObjectName("scaleFactorRange");
    m_scaleFactorRange->setToolTip("Edit the scale factor search range");
    MsaAddToGroup(ranges, "", m_scaleFactorRange);
    addEdits(ranges,
             {{{"sfStart", "SF Start", MsaField::SfStart}, &s.m_strSfStart},
              {{"sfStop", "SF Stop", MsaField::SfStop}, &s.m_strSfStop},
              {{"sfStep", "SF Step", MsaField::SfStep}, &s.m_strSfStep}},
             false);
    m_applyGtWeighting = new QCheckBox("Apply Gt Weighting", ranges);
    m_applyGtWeighting->setObjectName("applyGtWeighting");
    MsaAddToGroup(ranges, "", m_applyGtWeighting);
    middle->addWidget(ranges);

    auto* qc = MsaGroup("QC Parameters", this);
    addEdits(qc,
             {{{"qcGtTol", "GT", {}}, &s.m_strQcGtTol},
              {{"qcDipTol", "Dip", {}}, &s.m_strQcDipTol},
              {{"qcHlTol", "HL", {}}, &s.m_strQcHlTol},
              {{"gtRef", "GT Ref", {}}, &s.m_strGtRef}},
             false);
    middle->addWidget(qc);
    auto* msaQc = MsaGroup("MSA QC Parameters", this);
    addEdits(msaQc, {{{"msaDipTol", "Dip", {}}, &s.m_strMsaDipTol}, {{"msaHlTol", "HL", {}}, &s.m_strMsaHlTol}},
             false);
    middle->addWidget(msaQc);
    middle->addStretch(1);

    auto* bottom = new QHBoxLayout;
    auto* pseudo = MsaGroup("Pseudo Bias / SF", this);
    addEdits(pseudo,
             {{{"biasX", "Bias X", {}}, &s.m_strBiasX},
              {{"biasY", "Bias Y", {}}, &s.m_strBiasY},
              {{"biasZ", "Bias Z", {}}, &s.m_strBiasZ},
              {{"scaleX", "Scale X", {}}, &s.m_strScaleX},
              {{"scaleY", "Scale Y", {}}, &s.m_strScaleY},
              {{"scaleZ", "Scale Z", {}}, &s.m_strScaleZ}},
             false);
    m_override = new QCheckBox("Overide Correction", pseudo);
    m_override->setObjectName("overrideCorrection");
    MsaAddToGroup(pseudo, "", m_override);
    // The rolling average of the axial bias is kept but not offered.
    QLineEdit* rolling = AddEdit("zBiasRollingAvg", &s.m_strZBiasRollingAvg, false);
    // It still needs its object name and its place in m_edits, as RefreshControls looks it up and
    // sets it with the pseudo bias edits.
    rolling->setVisible(false);
    bottom->addWidget(pseudo);

    auto* sources = MsaGroup("Survey Source", this);
    m_bzSourceCombo = new QComboBox(sources);
    m_bzSourceCombo->addItems({"Raw", "SCC"});
    m_bzSourceCombo->setVisible(false);
    m_azimuthSourceCombo = new QComboBox(sources);
    m_azimuthSourceCombo->setObjectName("azimuthSource");
    // The position in the list is the value stored in m_nAzimuthSource: 0 MSA, 1 SCC, 2 Raw.
    // Reordering the items would change what a stored value selects; the inclination list works
    // the same way.
    m_azimuthSourceCombo->addItems({"MSA", "SCC", "Raw"});
    m_inclinationSourceCombo = new QComboBox(sources);
    m_inclinationSourceCombo->setObjectName("inclinationSource");
    m_inclinationSourceCombo->addItems({"Raw", "Sag Corrected"});
    MsaAddToGroup(sources, "Azimuth", m_azimuthSourceCombo);
    MsaAddToGroup(sources, "Inclination", m_inclinationSourceCombo);
    bottom->addWidget(sources);

    auto* buttons = new QGridLayout;
    const char* names[] = {"Calculate MSA", "Calculate Svys", "Select All", "Un-Select All", "OK"};
    int i = 0;
    for (const char* name : names) {
        auto* button = new QPushButton(name, this);
        // Otherwise Enter typed in an edit would press a button of the dialog.
        button->setAutoDefault(false);
        buttons->addWidget(button, i / 3, i % 3);
        ++i;
        // Buttons are wired by their text, and whatever matches no branch saves and closes, so a
        // new button needs a branch of its own.
        if (QString(name) == "Calculate MSA")
            connect(button, &QPushButton::clicked, this, [this] { OnCalculateMsa(); });
        else if (QString(name) == "Calculate Svys")
            connect(button, &QPushButton::clicked, this, [this] { OnCalculateSurveys(); });
        else if (QString(name) == "Select All")
            connect(button, &QPushButton::clicked, this, [this] { m_state.SelectAll(); });
        else if (QString(name) == "Un-Select All")
            connect(button, &QPushButton::clicked, this, [this] { m_state.UnselectAll(); });
        else
            connect(button, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    }
    bottom->addLayout(buttons);
    bottom->addStretch(1);

    m_stationGrid = new GridWidget(&m_state.m_stationGrid, this);
    m_stationGrid->setObjectName("stationGrid");
    m_stationGrid->setToolTip("A yellow Azi SCC marks a station near horizontal magnetic east-west, "
                              "where the short-collar correction is ill-conditioned");
    const QString magnetometerNote = QString::fromStdString(MagnetometerRangeNote(m_state.Document().m_nMagUnit));
    for (int c = kMsaHx; c <= kMsaHz; ++c)
        m_stationGrid->SetColumnToolTip(c, magnetometerNote);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    layout->addWidget(m_stationGrid, 1);
    // The grid keeps 10 pixels to the window's right and bottom edges.
    layout->setContentsMargins(10, 4, 10, 10);

    // clicked is sent for the user's clicks but not for setChecked, so RefreshControls can set
    // these boxes without running the handlers.
    connect(m_biasRange, &QCheckBox::clicked, this, [this] { OnRangeClicked(true); });
    connect(m_scaleFactorRange, &QCheckBox::clicked, this, [this] { OnRangeClicked(false); });
    connect(m_applyGtWeighting, &QCheckBox::clicked, this,
            [this](bool ticked) { m_state.m_bApplyGtWeighting = ticked ? 1 : 0; });
    connect(m_override, &QCheckBox::clicked, this, [this] { OnOverrideCorrection(); });
    // currentIndexChanged also fires for setCurrentIndex, hence the m_refreshing test. The combos
    // are connected after addItems for the same reason: filling an empty combo moves its index
    // from -1 to 0, which would overwrite the stored source.
    connect(m_bzSourceCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_refreshing)
            m_state.m_nBzSource = index;
    });
    for (QComboBox* combo : {m_azimuthSourceCombo, m_inclinationSourceCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnSourceChanged(); });
}

void CMSA::BuildMenus() {
    auto* bar = new QMenuBar(this);
    // Relies on the layout BuildLayout has installed; layout() is null before that.
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("&File");
    connect(file->addAction("Print PDF Report"), &QAction::triggered, this, [this] {
        WaitCursor wait;
        m_state.OnPrintPdfReport();
    });
    connect(file->addAction("Print Excel Report"), &QAction::triggered, this, [this] {
        WaitCursor wait;
        m_state.OnPrintExcelReport();
    });
    connect(file->addAction("Export"), &QAction::triggered, this, [this] { m_state.OnExport(); });
    file->addSeparator();
    connect(file->addAction("Exit"), &QAction::triggered, this, [this] { SaveAndClose(); });

    QMenu* view = bar->addMenu("&View");
    connect(view->addAction("LSQ Data"), &QAction::triggered, this,
            [this] { ShowResultsTable(m_state.Document(), m_state.Document().m_strMsaData); });
    connect(view->addAction("LSQ Chart"), &QAction::triggered, this, [this] { OnLsqChart(); });
    // Each entry pairs a menu text with the function that builds its chart. The function runs at
    // the click, so the chart shows the state of that moment.
    const std::pair<const char*, MsaChart (*)(const MultiStationAnalysis&)> charts[] = {
        {"Azimuth Comparison", MsaAzimuthComparisonChart},
        {"HL Comparison", MsaHlComparisonChart},
        {"Dip Comparison", MsaDipComparisonChart},
        {"BH BV Scatter Plot", MsaScatterChart},
        {"GT Plot", MsaGtChart},
        {"TF v Azi Correction Plot", MsaTfAziCorrectionChart},
        {"Delta Azi Plot", MsaDeltaAziChart}};
    for (const auto& [text, build] : charts)
        connect(view->addAction(text), &QAction::triggered, this, [this, build = build] { ShowChart(build(m_state)); });
    connect(view->addAction("Plan View Plot"), &QAction::triggered, this,
            [this] { ShowChart(MsaPlanSectionChart(m_state, true)); });
    connect(view->addAction("Section View Plot"), &QAction::triggered, this,
            [this] { ShowChart(MsaPlanSectionChart(m_state, false)); });
    view->addSeparator();
    QAction* labels = view->addAction("Show Labels On Scatter");
    m_toggles[labels] = &m_state.m_bShowScatterLabels;

    QMenu* report = bar->addMenu("&Report Options");
    MultiStationAnalysis& s = m_state;
    const std::pair<const char*, int*> ticks[] = {{"Delta HL Chart", &s.m_bReportDeltaHl},
                                                  {"Delta Dip Chart", &s.m_bReportDeltaDip},
                                                  {"Delta Azi Chart", &s.m_bReportDeltaAzi},
                                                  {"HSTF v Delta Azi Corr", &s.m_bReportHstfDeltaAzi},
                                                  {"BH BV Scatter Plot", &s.m_bReportScatterPlot},
                                                  {"Plan View", &s.m_bReportPlanView},
                                                  {"Section View", &s.m_bReportSectionView},
                                                  {"GT Plot", &s.m_bReportGtPlot}};
    for (const auto& [text, member] : ticks) {
        QAction* action = report->addAction(text);
        // Some texts, such as "GT Plot", stand in the View menu too, where MenuAction cannot tell
        // them apart; the object name can, here "reportGT Plot".
        action->setObjectName(QString("report") + text);
        m_toggles[action] = member;
    }
    // Runs after all entries are in m_toggles; one added later would be neither tickable nor
    // wired.
    for (const auto& [action, member] : m_toggles) {
        action->setCheckable(true);
        action->setChecked(*member == 1);
        // Qt has already flipped the tick when triggered arrives. The flag is flipped too and the
        // tick set from it, so the flag decides: 0 becomes 1 and ticked, 1 becomes 0, and any
        // other value counts as off.
        connect(action, &QAction::triggered, this, [action = action, member = member] {
            *member = *member == 1 ? 0 : 1;
            action->setChecked(*member == 1);
        });
    }
}

void CMSA::ConnectGrid() {
    // The answer goes back through the pointer, which works because the slot runs inside the
    // signal, before the widget goes on.
    connect(m_stationGrid, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_state.BeforeEdit(row, col); });
    connect(m_stationGrid, &GridWidget::keyPress, this, [this](int charCode) { m_state.OnGridKeyPress(charCode); });
    connect(m_stationGrid, &GridWidget::afterEdit, this, [this](int row, int col) { m_state.OnGridAfterEdit(row, col); });
}

QLineEdit* CMSA::Edit(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}

QPushButton* CMSA::Button(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QAction* CMSA::MenuAction(const QString& text) const {
    for (QAction* action : findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void CMSA::RefreshControls() {
    // Holds off the combo handlers. Without it, setting the azimuth index would run
    // OnSourceChanged, which would store the inclination combo's old index in m_state and
    // recalculate the positions.
    m_refreshing = true;
    for (const auto& [edit, member] : m_edits) {
        const QString text = QString::fromStdString(*member);
        // Setting an unchanged text would still send the cursor to the end, which would disturb
        // the edit being typed in.
        if (edit->text() != text)
            edit->setText(text);
    }
    for (const char* name : {"biasStart", "biasStop", "biasStep"})
        Edit(name)->setEnabled(m_state.m_bBiasRange == 1);
    for (const char* name : {"sfStart", "sfStop", "sfStep"})
        Edit(name)->setEnabled(m_state.m_bScaleFactorRange == 1);
    for (const char* name : {"biasX", "biasY", "biasZ", "scaleX", "scaleY", "scaleZ", "zBiasRollingAvg"})
        Edit(name)->setEnabled(m_state.m_bOverrideCorrection == 1);
    m_biasRange->setChecked(m_state.m_bBiasRange == 1);
    m_scaleFactorRange->setChecked(m_state.m_bScaleFactorRange == 1);
    m_applyGtWeighting->setChecked(m_state.m_bApplyGtWeighting == 1);
    m_override->setChecked(m_state.m_bOverrideCorrection == 1);
    m_bzSourceCombo->setCurrentIndex(m_state.m_nBzSource);
    m_azimuthSourceCombo->setCurrentIndex(m_state.m_nAzimuthSource);
    m_inclinationSourceCombo->setCurrentIndex(m_state.m_nInclinationSource);
    m_refreshing = false;
}

void CMSA::OnFieldEdited(MsaField field, QLineEdit* edit, const QString& text) {
    if (!m_state.EditField(field, text.toStdString())) {
        // The refused text gives way to the one the field held.
        const int cursor = std::max(0, edit->cursorPosition() - 1);
        // The cursor was read before this line because setText moves it to the end. Typing x after
        // 12 gives 12x with the cursor at 3; the edit returns to 12 with the cursor at 2.
        edit->setText(QString::fromStdString(m_state.FieldText(field)));
        edit->setCursorPosition(cursor);
    }
    RefreshControls();
}

void CMSA::OnCalculateMsa() {
    {
        // The inner block ends the wait cursor when the calculation returns, before the controls
        // are refreshed.
        WaitCursor wait;
        m_state.OnCalculateMsa();
    }
    RefreshControls();
}

void CMSA::OnCalculateSurveys() {
    {
        WaitCursor wait;
        m_state.OnCalculateSurveys();
    }
    RefreshControls();
}

// The state is told of the tick first; RefreshControls then enables or locks the three edits of
// that range from the state's flag, not from the box.
void CMSA::OnRangeClicked(bool bias) {
    if (bias)
        m_state.OnBiasRangeClicked(m_biasRange->isChecked());
    else
        m_state.OnScaleFactorRangeClicked(m_scaleFactorRange->isChecked());
    RefreshControls();
}

void CMSA::OnOverrideCorrection() {
    m_state.m_bOverrideCorrection = m_override->isChecked() ? 1 : 0;
    RefreshControls();
}

void CMSA::OnSourceChanged() {
    if (m_refreshing)
        return;
    // One handler serves both combos, so both indices are stored whichever changed, and before
    // RecalculatePositions runs.
    m_state.m_nAzimuthSource = m_azimuthSourceCombo->currentIndex();
    m_state.m_nInclinationSource = m_inclinationSourceCombo->currentIndex();
    m_state.RecalculatePositions();
}

// Defined here, where CMSAChart.h is included, since deleting the chart through m_pChartWnd needs
// the complete type.
CMSA::~CMSA() = default;

void CMSA::ShowChart(MsaChart chart) {
    // Destroys the old chart first; make_unique alone would build the new window while the old one
    // still exists.
    m_pChartWnd.reset();
    m_pChartWnd = std::make_unique<CMSAChart>(std::move(chart), this, m_state.m_bShowChartWindow == 1);
}

void CMSA::OnLsqChart() {
    const std::string& file = m_state.Document().m_strMsaData;
    if (!LsqDataFileFound(file))
        return;
    // The order matters: CLSQView takes the three biases and then the three scale factors. The
    // view lives on the stack, so it exists only until this method returns.
    CLSQView view(file,
                  {m_state.m_strBiasX, m_state.m_strBiasY, m_state.m_strBiasZ, m_state.m_strScaleX,
                   m_state.m_strScaleY, m_state.m_strScaleZ},
                  this);
    RunModal(view);
}

// accept does not pass through the reject override, so the settings are saved once.
void CMSA::SaveAndClose() {
    m_state.SaveSettings();
    accept();
}

void CMSA::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling of Escape calls the virtual reject, which saves here, so the key is
    // caught first and the base version called by name.
    if (event->key() == Qt::Key_Escape) {
        // Escape leaves without saving.
        QDialog::reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog sends the close box through reject as well, which is why overriding it is enough; the
// base call must stay qualified or it would call itself.
void CMSA::reject() {
    // The close box saves as OK does.
    m_state.SaveSettings();
    QDialog::reject();
}

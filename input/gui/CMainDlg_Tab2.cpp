/*
 * Builds the survey entry page and keeps it in step with the project document. Field, combo,
 * button, menu and grid actions are passed to m_rules, which decides what they do. After a field
 * or combo change, RefreshFromDocument reads the texts, enabled states and combo selections back,
 * so what the user sees is the document's state rather than what was typed. The grid widget is
 * built directly on the document's survey grid, so its cells are not copied in that refresh. The
 * layout has to exist before the grid is connected or the first refresh runs, because both use the
 * widgets it creates.
 */
#include "input/gui/CMainDlg_Tab2.h"

#include "document/ProjectDocument.h"
#include "surveys/SurveyDataCommand.h"
#include "surveys/gui/TortuosityCommand.h"
#include "document/SurveysPageData.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyCorrections.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/UserInterface.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The drop-down is made as tall as its item count, so the whole list opens without scrolling. The
// first item selected here is only a starting value, since RefreshFromDocument sets the index from
// the page data.
QComboBox* SurveysPageCombo(const QStringList& items, const QString& tooltip, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    combo->setToolTip(tooltip);
    combo->setMaxVisibleItems(static_cast<int>(items.size()));
    return combo;
}

// Labels over their controls, one line of the group after the other.
void SurveysPageAddLine(QGridLayout* layout, int line, const QList<QPair<QString, QWidget*>>& cells) {
    int col = 0;
    for (const auto& [label, control] : cells) {
        // A cell without a label still advances the column, so the later labels stay above their
        // own controls.
        if (!label.isEmpty()) layout->addWidget(new QLabel(label), 2 * line, col);
        layout->addWidget(control, 2 * line + 1, col);
        ++col;
    }
}

} // namespace

// The commands given to m_rules are lambdas that open dialogs or repaint, which keeps window
// handling on this side and out of the rules. BuildLayout must come first: ConnectGrid needs the
// grid widget, and RefreshFromDocument needs every edit and combo to exist.
CMainDlg_Tab2::CMainDlg_Tab2(ProjectDocument& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc),
      m_rules(doc, SurveysPageCommands{[this] { OnAddTortuosity(m_doc, window()); },
                                                [this] { OnSurveyData(m_doc); },
                                                [this] {
                                                    // The handler may not be set, in which case the
                                                    // command does nothing.
                                                    if (m_multiStationAnalysis)
                                                        m_multiStationAnalysis();
                                                },
                                                [this] {
                                                    // Repaints the whole top-level window, not just this
                                                    // page. The call only schedules the paint, so it
                                                    // happens once control is back in the event loop.
                                                    if (QWidget* top = window()) top->update();
                                                }}) {
    setObjectName("surveysPage");
    BuildLayout();
    ConnectGrid();
    RefreshFromDocument();
}

// Creates the edit and registers it under its field in m_fieldEdits, the map that OnFieldEdited
// and RefreshFromDocument work from. A field made any other way would be neither read nor
// refreshed. Adding the edit to a group's layout later moves it from the page to that group.
QLineEdit* CMainDlg_Tab2::AddField(SurveyPageField field, const QString& tooltip) {
    auto* edit = new QLineEdit(this);
    edit->setToolTip(tooltip);
    edit->setMinimumWidth(48);
    m_fieldEdits[field] = edit;
    // editingFinished comes on Enter and on loss of focus, not on each keystroke, so half-typed
    // numbers never reach the rules. The total azimuth correction is left unconnected, so its edit
    // only displays a value.
    if (field != SurveyPageField::TotalAzimuthCorrection)
        connect(edit, &QLineEdit::editingFinished, this, [this, field] { OnFieldEdited(field); });
    return edit;
}

void CMainDlg_Tab2::BuildLayout() {
    using F = SurveyPageField;
    // ---- Vertical Section and Survey Selection ----
    auto* vsGroup = new QGroupBox("Vertical Section", this);
    auto* vsLayout = new QGridLayout(vsGroup);
    SurveysPageAddLine(
        vsLayout, 0,
        {{"Azi", AddField(F::VsAzimuth, "Vertical section azimuth, this affects how the section plot is displayed")},
         {"Origin NS",
          AddField(F::VsOriginNS, "Vertical section NS origin, this affects how the section plot is displayed")},
         {"Origin EW",
          AddField(F::VsOriginEW, "Vertical section EW origin, this affects how the section plot is displayed")}});
    auto* selectionGroup = new QGroupBox("Survey Selection", this);
    auto* selectionLayout = new QHBoxLayout(selectionGroup);
    // The order of the items matters: the index is what OnListingChange receives and what
    // m_nListingSelection is shown by. Reordering or inserting items needs the same change in the
    // page's numbering; the other three combos work the same way.
    m_listingCombo = SurveysPageCombo({"Actual Surveys", "Well Plan", "Raw Surveys"}, "Select survey data to display",
                                      selectionGroup);
    selectionLayout->addWidget(m_listingCombo);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(vsGroup);
    leftColumn->addWidget(selectionGroup);

    // ---- Raw Survey Data ----
    auto* rawGroup = new QGroupBox("Raw Survey Data", this);
    auto* rawLayout = new QGridLayout(rawGroup);
    m_northRefCombo = SurveysPageCombo(
        {"Grid", "True"},
        "North reference selection, get this from well planning software. Only affects raw surveys", rawGroup);
    m_inclinationSourceCombo = SurveysPageCombo({"SAG Corrected Inc", "Raw Inc"}, QString(), rawGroup);
    SurveysPageAddLine(
        rawLayout, 0,
        {{"Latitude", AddField(F::Latitude, QString())},
         {QString::fromUtf8("HL Ref (µT)"),
          AddField(F::TotalFieldRef, "Reference magnetic field, get this from BGGM, IGRF, WMM. This value is used for "
                                     "the short collar correction on raw surveys")},
         {"Dip Ref", AddField(F::DipRef, "Reference dip angle, get this from BGGM, IGRF, WMM. This value is used for "
                                         "the short collar correction on raw surveys")},
         {"North Ref", m_northRefCombo}});
    SurveysPageAddLine(
        rawLayout, 1,
        {{"TAC", AddField(F::TotalAzimuthCorrection,
                          "Total applied azimuth correction, get this value from well planning software, only affects "
                          "raw surveys. Dependent on North reference")},
         {"Grid Conv",
          AddField(F::GridConvergence, "Grid convegence angle, get this value from well planning software, only affects "
                                       "raw surveys. Note grid convegence is the inverse of grid correction")},
         {"Dec", AddField(F::Declination, "Magnetic declination, get this from BGGM, IGRF, WMM this value only affects "
                                          "raw surveys")},
         {"Inclination to Use", m_inclinationSourceCombo}});
    // Only the starting state; RefreshFromDocument sets it again from IsFieldEnabled, as for the
    // other fields.
    m_fieldEdits[F::TotalAzimuthCorrection]->setEnabled(false);

    // ---- Survey Corrections ----
    auto* sagGroup = new QGroupBox("Survey Corrections", this);
    auto* sagLayout = new QGridLayout(sagGroup);
    m_sagCalcTypeCombo = SurveysPageCombo(
        {"Single", "Inc Range", "Surveys"},
        "Select the calcuation mode for SAG, if survey selection selected the current survey list will be used",
        sagGroup);
    // SurveysPageAddLine takes one widget per cell, so the edit and its unit label share a box.
    // Its margins are zero to keep the edit in line with its neighbours.
    auto* offsetBox = new QWidget(sagGroup);
    auto* offsetLayout = new QHBoxLayout(offsetBox);
    offsetLayout->setContentsMargins(0, 0, 0, 0);
    offsetLayout->addWidget(AddField(F::SurveyOffset, "MWD survey sensor distance from bit, this is used for calculting "
                                                      "non mag spacing requirements and SAG corrections"));
    m_surveyOffsetUnitLabel = new QLabel(offsetBox);
    offsetLayout->addWidget(m_surveyOffsetUnitLabel);
    SurveysPageAddLine(
        sagLayout, 0,
        {{"Survey Offset", offsetBox},
         {"Inc Start",
          AddField(F::IncStart, "Inclination start for SAG calculation only availible if Inc range is selected")},
         {"Inc Stop", AddField(F::IncStop, "Inclination stop for SAG calculation only availible if Inc range is selected")},
         {"Inc Step", AddField(F::IncStep, "Inclination step for SAG calculation only availible if Inc range is selected")},
         {"Calc Type", m_sagCalcTypeCombo}});
    SurveysPageAddLine(sagLayout, 1,
                       {{"DLS", AddField(F::SagDls, "Hole curvature for SAG calculation")},
                        {"Inc", AddField(F::SagInc, "Inclination for single SAG calculation")},
                        {"TF", AddField(F::SagToolFace,
                                        "Select the TF to be applied to SAG Correction, if correcting a survey grid enter "
                                        "the motor to MWD offset. Convention is MWD to motor clockwise downhole")}});

    // The fields scroll sideways when the window is too narrow for all three
    // groups, so the grid and the main window's schematic keep their room.
    auto* fields = new QWidget;
    auto* top = new QHBoxLayout(fields);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(leftColumn);
    top->addWidget(rawGroup);
    top->addWidget(sagGroup);
    top->addStretch(1);
    auto* fieldsArea = new QScrollArea(this);
    fieldsArea->setWidget(fields);
    // The content widens with the area but does not shrink below its minimum size; from there on
    // the horizontal scroll bar appears.
    fieldsArea->setWidgetResizable(true);
    fieldsArea->setFrameShape(QFrame::NoFrame);
    fieldsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fieldsArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Room for the horizontal bar is included from the start, so its appearance does not cover the
    // lowest fields, which could not be reached with the vertical bar off. With fields 180 pixels
    // high and a bar of 16, the area is 196. This must run after the groups are added, because the
    // size hint comes from them.
    fieldsArea->setFixedHeight(fields->sizeHint().height() + fieldsArea->horizontalScrollBar()->sizeHint().height());

    // ---- grid and buttons ----
    m_surveyGridWidget = new GridWidget(&m_doc.m_surveysPage.m_surveyGrid, this);
    m_surveyGridWidget->setObjectName("surveyGrid");
    m_surveyGridWidget->setToolTip("Enter survey data, enter tie on data for surveys on line 1\n"
                                   "A yellow Azi SCC marks a station near horizontal magnetic east-west, "
                                   "where the short-collar correction is ill-conditioned");
    // Makes Qt emit customContextMenuRequested on a right click, which ConnectGrid ties to
    // ShowGridMenu.
    m_surveyGridWidget->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* buttons = new QHBoxLayout;
    // The caption also becomes the object name, which is the key Button() searches by. Rewording a
    // caption therefore changes the text its callers must pass.
    const auto addButton = [&](const char* text, auto handler) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(text);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    addButton("Insert Before", [this] { m_rules.InsertBefore(); });
    addButton("Insert After", [this] { m_rules.InsertAfter(); });
    addButton("Delete", [this] { m_rules.DeleteRows(); });
    addButton("Tortuosity", [this] { m_rules.OnTortuosity(); });
    addButton("Calculated Survey Data", [this] { m_rules.OnCalculatedSurveyData(); });
    addButton("MSA", [this] { m_rules.OnMultiStationAnalysis(); });
    buttons->addStretch(1);

    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(fieldsArea);
    // The stretch factor gives the grid all the spare height; the fields above have a fixed
    // height.
    frameLayout->addWidget(m_surveyGridWidget, 1);
    frameLayout->addLayout(buttons);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(frame);

    // activated is emitted only for a choice by the user, not for setCurrentIndex. That lets
    // RefreshFromDocument set the combos without calling the rules again; currentIndexChanged
    // would feed each refresh back into them.
    connect(m_listingCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnListingChange(index);
        m_surveyGridWidget->setFocus();
        RefreshFromDocument();
    });
    connect(m_northRefCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnNorthRefChange(index);
        RefreshFromDocument();
    });
    connect(m_sagCalcTypeCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnSagCalcTypeChange(index);
        RefreshFromDocument();
    });
    connect(m_inclinationSourceCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_rules.OnInclinationSourceChange(index);
        RefreshFromDocument();
    });
}

// Passes the grid's events to the rules. Unlike the field and combo handlers, these do not call
// RefreshFromDocument.
void CMainDlg_Tab2::ConnectGrid() {
    GridWidget* grid = m_surveyGridWidget;
    // The answer goes back through the pointer, so the slot has to run directly within the signal;
    // a queued connection would set it too late.
    connect(grid, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_rules.OnGridBeforeEdit(row, col); });
    connect(grid, &GridWidget::cellChanged, this, [this](int row, int col) { m_rules.OnGridCellChanged(row, col); });
    connect(grid, &GridWidget::afterEdit, this, [this](int row, int col) { m_rules.OnGridAfterEdit(row, col); });
    connect(grid, &GridWidget::keyPress, this, [this](int charCode) { m_rules.OnGridKeyPress(charCode); });
    connect(grid, &GridWidget::keyDown, this, [this](int keyCode, int) {
        if (keyCode == kGridKeyDelete) m_rules.OnDeleteKey();
        else if (keyCode == kGridKeyInsert) m_rules.OnInsertKey();
    });
    // Shift+Tab moves back; the skip over read-only cells runs forward only.
    connect(grid, &GridWidget::keyUp, this, [this](int keyCode, int shift) {
        // Plain Tab is passed on and Shift+Tab is dropped, while any other key goes through with
        // or without Shift.
        if (keyCode != kGridKeyTab || !(shift & kGridShiftMask)) m_rules.OnGridKeyUp(keyCode);
    });
    connect(grid, &QWidget::customContextMenuRequested, this, &CMainDlg_Tab2::ShowGridMenu);
}

// The menu lives on the stack, which works because exec does not return until it is closed. The
// key names in the Copy and Paste captions are plain text and register no shortcut; typed keys
// reach the rules through the grid's keyPress signal.
void CMainDlg_Tab2::ShowGridMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addAction("Insert Before", this, [this] { m_rules.InsertBefore(); });
    menu.addAction("Insert After", this, [this] { m_rules.InsertAfter(); });
    menu.addAction("Delete", this, [this] { m_rules.DeleteRows(); });
    menu.addSeparator();
    menu.addAction("Copy Ctrl+C", this, [this] { m_rules.CopySelection(); });
    menu.addAction("Paste Ctrl+V", this, [this] { m_rules.PasteSelection(); });
    // The position is relative to the grid, so the grid and not the page has to convert it to
    // screen coordinates.
    menu.exec(m_surveyGridWidget->mapToGlobal(position));
}

void CMainDlg_Tab2::OnFieldEdited(SurveyPageField field) {
    QLineEdit* edit = m_fieldEdits.at(field);
    const std::string typed = edit->text().toStdString();
    if (typed == m_rules.FieldText(field)) return; // focus left without a change
    m_rules.OnFieldChange(field, typed);
    RefreshFromDocument();
}

void CMainDlg_Tab2::showEvent(QShowEvent* event) {
    // Commands of the main window (units, project files) change the page's
    // texts while it is hidden.
    RefreshFromDocument();
    QWidget::showEvent(event);
}

// Finds a button by the object name set in addButton, at any depth below the page; the result is
// null when no button has that name.
QPushButton* CMainDlg_Tab2::Button(const QString& text) const { return findChild<QPushButton*>(text); }

// Copies from the document to the widgets only. setText does not emit editingFinished and
// setCurrentIndex does not emit activated, so a refresh cannot start another edit, and it can be
// called at any time once the layout is built.
void CMainDlg_Tab2::RefreshFromDocument() {
    const SurveysPageData& page = m_doc.m_surveysPage;
    for (const auto& [field, edit] : m_fieldEdits) {
        const QString text = QString::fromStdString(m_rules.FieldText(field));
        // Setting a text moves the cursor and drops the selection and undo history, so an edit
        // that already shows the right text is left alone.
        if (edit->text() != text) edit->setText(text);
        edit->setEnabled(m_rules.IsFieldEnabled(field));
    }
    m_surveyOffsetUnitLabel->setText(QString::fromStdString(page.m_strSurveyOffsetUnit));
    m_listingCombo->setCurrentIndex(page.m_nListingSelection);
    // The raw listing's magnetometer headings say what their unit is and what
    // a reading marked out of its range means.
    const bool raw = page.m_nListingSelection == kRawSurveysListing;
    // The listings share the same grid columns, so for the other listings an empty note replaces
    // the one left by the raw listing.
    const QString magnetometerNote =
        raw ? QString::fromStdString(MagnetometerRangeNote(m_doc.m_nMagUnit)) : QString();
    for (int c = 5; c <= 7; ++c) m_surveyGridWidget->SetColumnToolTip(c, magnetometerNote);
    m_northRefCombo->setCurrentIndex(page.m_nNorthRefSelection);
    m_sagCalcTypeCombo->setCurrentIndex(page.m_nSagCalcTypeSelection);
    m_inclinationSourceCombo->setCurrentIndex(page.m_nInclinationSourceSelection);
}

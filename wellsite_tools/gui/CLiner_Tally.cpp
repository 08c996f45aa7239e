/*
 * Lays out the tally window and connects it to its TallySheet, which holds the values and does the
 * saving, importing and printing. The sheet is opened first, then the job details, tabs, buttons
 * and menus are built from it. A keystroke in a job detail goes to the sheet, which returns the
 * text it keeps; the field is put right if that differs, and the derived fields are shown again.
 * Leaving by any route asks the sheet's OnExit first, and the window stays open when that returns
 * false.
 */
#include "wellsite_tools/gui/CLiner_Tally.h"

#include "wellsite_tools/gui/CLinerTallyTabCtrl.h"
#include "platform/ui/gui/RunModal.h"
#include "wellsite_tools/gui/CLiner_Tab1.h"
#include "wellsite_tools/gui/CStickUp_Calcs.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where each job detail sits in the group: row, column of its label.
struct TallyDetailPlace {
    TallySheet::Detail detail;
    const char* label;
    // Becomes the field's Qt object name, by which it can be found; the label is the text the user
    // sees.
    const char* name;
    int row;
    // Counts pairs of label and field, not columns of the layout: BuildJobDetails turns each pair
    // into two layout columns.
    int col;
};
// Row 1 leaves places 0, 4 and 5 free for Setting Depth, Problem Int. and Corrected KB, which
// BuildJobDetails adds itself because they are read-only. A new entry must not take one of these
// places.
const TallyDetailPlace kTallyDetailPlaces[] = {
    {TallySheet::Detail::Company, "Company", "company", 0, 0},
    {TallySheet::Detail::LeaseName, "Lease Name", "leaseName", 0, 1},
    {TallySheet::Detail::WellNumber, "Well Number", "wellNumber", 0, 2},
    {TallySheet::Detail::Date, "Date", "date", 0, 3},
    {TallySheet::Detail::Rep, "Rep", "rep", 0, 4},
    {TallySheet::Detail::CountyState, "County / State", "countyState", 0, 5},
    {TallySheet::Detail::TagDepth, "Tag Depth", "tagDepth", 1, 1},
    {TallySheet::Detail::BtmOfProblem, "Btm of Problem", "btmOfProblem", 1, 2},
    {TallySheet::Detail::TopOfProblem, "Top of Problem", "topOfProblem", 1, 3},
    {TallySheet::Detail::UsCollarBelow, "US Collar Below", "usCollarBelow", 2, 0},
    {TallySheet::Detail::LsCollarBelow, "LS Collar Below", "lsCollarBelow", 2, 1},
    {TallySheet::Detail::LsCollarAbove, "LS Collar Above", "lsCollarAbove", 2, 2},
    {TallySheet::Detail::UsCollarAbove, "US Collar Above", "usCollarAbove", 2, 3},
    {TallySheet::Detail::Kb, "KB", "kb", 2, 4},
    {TallySheet::Detail::KbCorrection, "KB Correction", "kbCorrection", 2, 5},
};

} // namespace

CLiner_Tally::CLiner_Tally(ProjectDocument& doc, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Tally / BHA data");
    setObjectName("tallyWindow");
    // Has to come before the widgets are built, since BuildJobDetails reads its texts from the
    // sheet.
    m_sheet.Open(doc);

    QWidget* jobDetails = BuildJobDetails();
    m_tabCtrl = new CLinerTallyTabCtrl(m_sheet, this);

    m_importBha = new QPushButton("Import BHA", this);
    m_importBha->setObjectName("importBha");
    m_apply = new QPushButton("Apply", this);
    m_apply->setObjectName("apply");
    m_close = new QPushButton("Close", this);
    m_close->setObjectName("close");
    // Push buttons in a QDialog are auto-default, so Enter pressed in a field could click one of
    // them. Turning this off keeps Enter from importing, applying or closing.
    for (QPushButton* button : {m_importBha, m_apply, m_close})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_importBha);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);

    // The layout must exist before BuildMenus runs, because the menu bar is attached through
    // layout(), which is null until this line.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    BuildMenus();
    layout->addWidget(jobDetails);
    layout->addWidget(m_tabCtrl, 1);
    layout->addLayout(buttons);

    connect(m_importBha, &QPushButton::clicked, this, &CLiner_Tally::OnImportBha);
    connect(m_apply, &QPushButton::clicked, this, &CLiner_Tally::OnSave);
    // Close, like the title bar and Escape, asks first when work is unsaved.
    connect(m_close, &QPushButton::clicked, this, &CLiner_Tally::reject);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CLiner_Tally::BuildMenus() {
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    m_saveAction = file->addAction("&Save", this, &CLiner_Tally::OnSave);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_exitAction = file->addAction("E&xit", this, &CLiner_Tally::OnExit);
    QMenu* print = menuBar->addMenu("&Print");
    print->addAction("BHA", this, &CLiner_Tally::OnPrintBha);
    print->addAction("Liner Tally", this, &CLiner_Tally::OnPrintLinerTally);
    print->addAction("Work String Tally", this, &CLiner_Tally::OnPrintWorkStringTally);
    print->addAction("Work String + Inner String Tally", this, &CLiner_Tally::OnPrintWorkAndInnerStringTally);
    print->addAction("Inner String Tally", this, &CLiner_Tally::OnPrintInnerStringTally);
    print->addAction("Well Schematic", this, &CLiner_Tally::OnPrintWellSchematic);
    print->addAction("Liner Schematic", this, &CLiner_Tally::OnPrintLinerSchematic);
    QMenu* tools = menuBar->addMenu("&Tools");
    tools->addAction("Calculate Stickup", this, &CLiner_Tally::OnCalculateStickup);
    layout()->setMenuBar(menuBar);
}

QWidget* CLiner_Tally::BuildJobDetails() {
    auto* group = new QGroupBox("Job Details", this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    auto place = [group, grid](const char* label, const char* name, int row, int col) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(name);
        edit->setMinimumWidth(90);
        auto* caption = new QLabel(label, group);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Place col takes layout columns 2 * col for the caption and 2 * col + 1 for the field: KB
        // Correction, at place 5, has its caption in column 10 and its field in column 11.
        grid->addWidget(caption, row, 2 * col);
        grid->addWidget(edit, row, 2 * col + 1);
        return edit;
    };
    auto readOnly = [](QLineEdit* edit) {
        edit->setReadOnly(true);
        // Tab skips these fields, while a click still lets the user select and copy the text.
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setStyleSheet("QLineEdit { background: #f0f0f0; }");
        return edit;
    };
    for (const TallyDetailPlace& at : kTallyDetailPlaces) {
        QLineEdit* edit = place(at.label, at.name, at.row, at.col);
        edit->setText(QString::fromStdString(m_sheet.DetailText(at.detail)));
        m_detailEdits[at.detail] = edit;
        // The detail is captured by value, so the handler does not depend on the loop variable
        // after the loop has ended.
        connect(edit, &QLineEdit::textEdited, this,
                [this, detail = at.detail](const QString& text) { OnDetailEdited(detail, text); });
    }
    m_settingDepth = readOnly(place("Setting Depth", "settingDepth", 1, 0));
    m_settingDepth->setText(QString::fromStdString(m_sheet.m_strSettingDepth));
    m_problemInterval = readOnly(place("Problem Int.", "problemInterval", 1, 4));
    m_correctedKb = readOnly(place("Corrected KB", "correctedKb", 1, 5));
    // The odd columns 1 to 11 hold the fields, so spare width goes to them and the captions stay
    // narrow.
    for (int col = 1; col < 12; col += 2)
        grid->setColumnStretch(col, 1);
    // Writes to the problem interval and corrected KB fields, so it can only run once both have
    // been created.
    ShowDerived();
    return group;
}

// Runs for typing only, as textEdited is not emitted by setText; putting the kept text back below
// therefore does not call this method again.
void CLiner_Tally::OnDetailEdited(TallySheet::Detail detail, const QString& text) {
    const std::string& kept = m_sheet.ChangeDetail(detail, text.toStdString());
    QLineEdit* edit = m_detailEdits.at(detail);
    if (kept != text.toStdString()) {
        // A refused entry disappears from the field, the cursor where it was.
        const int cursor = edit->cursorPosition();
        // setText moves the cursor to the end, which is why its position was read beforehand. If
        // "12x" is typed with the cursor at 3 and the sheet keeps "12", the cursor goes to 2, just
        // after the last kept character.
        edit->setText(QString::fromStdString(kept));
        edit->setCursorPosition(std::max(0, cursor - 1));
    }
    ShowDerived();
}

// Copies the sheet's derived texts into their fields. Setting Depth is not among them: it is
// filled once, when the window is built.
void CLiner_Tally::ShowDerived() {
    m_problemInterval->setText(QString::fromStdString(m_sheet.m_strProblemInterval));
    m_correctedKb->setText(QString::fromStdString(m_sheet.m_strCorrectedKb));
}

void CLiner_Tally::OnSave() {
    m_sheet.OnSave();
}

// Ends through accept, which does not pass through reject, so the user is not asked a second time.
void CLiner_Tally::OnExit() {
    if (m_sheet.OnExit())
        accept();
}

// QDialog sends both Escape and the closing of a visible window here, so this one override covers
// them along with the Close button. The base class version must be named in the call, as a plain
// reject() would call this method again.
void CLiner_Tally::reject() {
    // A window that closed without asking dropped an imported BHA and a
    // typed tally the engineer had not applied: closing asks as a changed
    // project does (Yes applies, No discards, Cancel stays).
    if (m_sheet.OnExit())
        QDialog::reject();
}

// The crossover field holds its own copy of the text, so it is filled again in case the import
// changed the value.
void CLiner_Tally::OnImportBha() {
    m_sheet.OnImportBha();
    m_tabCtrl->m_pBhaPage->ShowFields();
}

void CLiner_Tally::OnPrintBha() {
    m_sheet.OnPrintBha();
}

void CLiner_Tally::OnPrintWellSchematic() {
    m_sheet.OnPrintWellSchematic();
}

void CLiner_Tally::OnPrintLinerSchematic() {
    m_sheet.OnPrintLinerSchematic();
}

void CLiner_Tally::OnPrintLinerTally() {
    m_sheet.OnPrintLinerTally();
}

void CLiner_Tally::OnPrintWorkStringTally() {
    m_sheet.OnPrintWorkStringTally();
}

void CLiner_Tally::OnPrintWorkAndInnerStringTally() {
    m_sheet.OnPrintWorkAndInnerStringTally();
}

void CLiner_Tally::OnPrintInnerStringTally() {
    m_sheet.OnPrintInnerStringTally();
}

void CLiner_Tally::OnCalculateStickup() {
    // The window reads the pages as they stand; nothing comes back.
    CStickUp_Calcs window(m_sheet, this);
    RunModal(window);
}

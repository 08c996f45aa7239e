/*
 * Shows a ComponentCatalog in a maximised dialog: the grid widget draws the catalogue's own grid
 * model, and buttons, filters and grid events are handed on to the catalogue. The constructor
 * opens the catalogue before it reads widths, lists and button state from it, and only then
 * connects the handlers. Add New and Edit lend the catalogue a callback that runs the details
 * window on top of this one. Insert and Reset close the dialog when the catalogue reports success.
 */
#include "input/gui/CCatalog.h"

#include "input/ComponentCatalog.h"
#include "input/ComponentDetailsEditor.h"
#include "input/gui/CCompEdit.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column widths the automatic sizing keeps to (500 and 5000 twips).
constexpr int kCatalogMinColumnWidth = 33;
// At 15 twips a pixel, 500 / 15 gives 33 and 5000 / 15 gives 333, fractions dropped.
constexpr int kCatalogMaxColumnWidth = 333;
// Room beside a cell's text: the grid's text margins and its lines.
constexpr int kCatalogCellMargins = 8;

// Replaces the whole list and then restores the selection; an index of -1 leaves the box with
// nothing chosen. The filter handlers listen to activated, which Qt raises for the user's picks
// only, so a refill does not come back as a filter change.
void CatalogFillCombo(QComboBox* combo, const std::vector<std::string>& items, int selected) {
    QStringList texts;
    texts.reserve(static_cast<int>(items.size()));
    for (const std::string& item : items)
        texts << QString::fromStdString(item);
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selected);
}

QComboBox* CatalogFilterCombo(const char* label, const char* name, QWidget* parent, QHBoxLayout* row) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumContentsLength(12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(new QLabel(label, parent));
    row->addWidget(combo);
    row->addSpacing(16);
    return combo;
}

} // namespace

// The catalogue is held by reference and its grid model is drawn directly, so both must outlive
// the window.
CCatalog::CCatalog(ComponentCatalog& catalog, QWidget* parent) : QDialog(parent), m_catalog(catalog) {
    setWindowTitle("Component Catalog");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    QAction* exportAction = file->addAction("&Export");
    exportAction->setObjectName("exportAction");
    QAction* exitAction = file->addAction("&Exit");
    exitAction->setObjectName("exitAction");

    auto* filters = new QHBoxLayout;
    m_typeCombo = CatalogFilterCombo("Component", "typeCombo", this, filters);
    m_typeCombo->setMinimumContentsLength(18);
    m_odCombo = CatalogFilterCombo("OD", "odCombo", this, filters);
    m_gradeCombo = CatalogFilterCombo("Grade", "gradeCombo", this, filters);
    m_weightCombo = CatalogFilterCombo("Nominal Weight", "weightCombo", this, filters);
    filters->addStretch(1);

    // The widget works on the catalogue's own model, not a copy, so the handlers below can read
    // the current row from m_catalog.m_grid.
    m_grid = new GridWidget(&m_catalog.m_grid, this);
    m_grid->setObjectName("catalogGrid");

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const char* text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    m_insert = addButton("Insert into Drillstring", "insertButton");
    QPushButton* addNew = addButton("Add New", "addNewButton");
    QPushButton* remove = addButton("Delete", "deleteButton");
    QPushButton* edit = addButton("Edit", "editButton");
    QPushButton* reset = addButton("Reset to Defaults", "resetButton");
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addSpacing(20);
    layout->addLayout(buttons);

    // Opening comes first: the widths, the Insert button's state and the filter lists are all read
    // from the catalogue right after it. No handler is connected yet, so filling the grid does not
    // call back into this window.
    m_catalog.OnOpen();
    FitColumns();
    m_insert->setEnabled(m_catalog.InsertEnabled());
    ShowFilters();
    // Maximised; the size of the screen also where no window manager maximises.
    resize(screen()->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);

    connect(m_insert, &QPushButton::clicked, this, &CCatalog::OnInsert);
    connect(addNew, &QPushButton::clicked, this, &CCatalog::OnAddNew);
    connect(remove, &QPushButton::clicked, this, &CCatalog::OnDelete);
    connect(edit, &QPushButton::clicked, this, &CCatalog::OnEdit);
    connect(reset, &QPushButton::clicked, this, &CCatalog::OnResetToDefaults);
    connect(exportAction, &QAction::triggered, this, &CCatalog::OnExport);
    connect(exitAction, &QAction::triggered, this, &QDialog::accept);

    // After a type is picked, all the filter boxes are shown afresh, so the value lists and
    // selections match what the catalogue now holds.
    connect(m_typeCombo, &QComboBox::activated, this, [this](int index) {
        m_catalog.OnTypeFilter(index);
        ShowFilters();
    });
    // The three value filters are passed together as list positions, whichever one was changed.
    // The lists themselves are not refilled here, unlike after a change of type.
    auto valueFilter = [this] {
        m_catalog.OnValueFilter(m_odCombo->currentIndex(), m_gradeCombo->currentIndex(),
                                m_weightCombo->currentIndex());
    };
    for (QComboBox* combo : {m_odCombo, m_gradeCombo, m_weightCombo})
        connect(combo, &QComboBox::activated, this, valueFilter);

    // Cells are never edited in place: a double click edits the entry.
    connect(m_grid, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_grid, &GridWidget::click, this, [this] { m_catalog.OnGridClick(m_catalog.m_grid.Row()); });
    // Keeps the catalogue's current entry in step with the grid's cursor, also when it moves by
    // keyboard. The grid row is translated first, since grid rows and catalogue rows are numbered
    // separately.
    connect(m_grid, &GridWidget::rowColChange, this,
            [this] { m_catalog.SetCurrentRow(m_catalog.CatalogRowOfGridRow(m_catalog.m_grid.Row())); });
    connect(m_grid, &GridWidget::dblClick, this, &CCatalog::OnEdit);
    new PageGridKeys(m_grid, [this](int code) {
        if (code != kGridCharCopy)
            return false;
        // With the cursor on the heading row nothing is copied, yet the key still counts as
        // handled.
        if (m_catalog.m_grid.Row() > 0)
            GridCopySelection(m_catalog.m_grid);
        return true;
    });
}

void CCatalog::FitColumns() {
    // As the grid's own fitting, but a catalogue of thousands of entries
    // repeats most of its values and a cell far shorter than the longest of
    // its column cannot be the widest: only the distinct texts within a
    // quarter of the longest are measured.
    GridModel& model = m_catalog.m_grid;
    // Texts are measured in the size the model asks for, with the heading row in bold, so the
    // widths follow the grid's font size and not just the widget's.
    QFont normalFont = m_grid->font();
    normalFont.setPointSizeF(model.FontSize());
    QFont boldFont = normalFont;
    boldFont.setBold(true);
    const QFontMetrics normal(normalFont);
    const QFontMetrics bold(boldFont);
    for (int col = 0; col < model.Cols(); ++col) {
        std::size_t longest = 0;
        // The longest text is counted in bytes and leaves out the heading, which is measured on
        // its own as the starting width. A long heading therefore does not cause shorter values to
        // be skipped.
        for (int row = 1; row < model.Rows(); ++row)
            longest = std::max(longest, model.TextMatrix(row, col).size());
        int width = bold.horizontalAdvance(QString::fromStdString(model.TextMatrix(0, col)));
        QSet<QString> measured;
        for (int row = 1; row < model.Rows(); ++row) {
            const std::string& text = model.TextMatrix(row, col);
            // The comparison is in whole numbers: with a longest text of 20 bytes, 14 is skipped
            // (56 < 60) and 15 is measured (60 is not below 60). In a column without values only
            // the heading sets the width.
            if (text.empty() || text.size() * 4 < longest * 3)
                continue;
            const QString shown = QString::fromStdString(text);
            if (!measured.contains(shown)) {
                measured.insert(shown);
                width = std::max(width, normal.horizontalAdvance(shown));
            }
        }
        // A widest text of 20 pixels gives 28 with the margins and is raised to 33; one of 400
        // gives 408 and is cut to 333.
        model.SetColWidth(col, std::clamp(width + kCatalogCellMargins, kCatalogMinColumnWidth, kCatalogMaxColumnWidth));
    }
}

// Brings all four boxes in line with the catalogue's lists and selections. The type names are
// fixed and added only once, while the three value lists are rebuilt on each call.
void CCatalog::ShowFilters() {
    m_typeCombo->blockSignals(true);
    if (m_typeCombo->count() == 0)
        for (const char* name : kCatalogTypeNames)
            m_typeCombo->addItem(name);
    m_typeCombo->setCurrentIndex(m_catalog.m_nTypeSelection);
    m_typeCombo->blockSignals(false);
    CatalogFillCombo(m_odCombo, m_catalog.m_odList, m_catalog.m_nOdSelection);
    CatalogFillCombo(m_gradeCombo, m_catalog.m_gradeList, m_catalog.m_nGradeSelection);
    CatalogFillCombo(m_weightCombo, m_catalog.m_weightList, m_catalog.m_nWeightSelection);
}

// Runs the details window for one entry and gives true only when it was accepted. The editor is
// declared before the window that refers to it, so it is destroyed after it.
bool CCatalog::RunEditor(ComponentCatalog& catalog, int mode) {
    ComponentDetailsEditor editor(catalog, mode);
    CCompEdit window(editor, this);
    return RunModal(window) == QDialog::Accepted;
}

// The dialog stays open when the catalogue returns false, so the user can choose again.
void CCatalog::OnInsert() {
    if (m_catalog.OnInsert())
        accept();
}

// The catalogue decides whether and when to open the editor, and in which mode; this window only
// supplies the means to run it.
void CCatalog::OnAddNew() {
    m_catalog.OnAddNew([this](ComponentCatalog& catalog, int mode) { return RunEditor(catalog, mode); });
}

void CCatalog::OnEdit() {
    m_catalog.OnEdit([this](ComponentCatalog& catalog, int mode) { return RunEditor(catalog, mode); });
}

void CCatalog::OnDelete() { m_catalog.OnDelete(); }

// As with Insert, a true result closes the window and a false one leaves it as it was.
void CCatalog::OnResetToDefaults() {
    if (m_catalog.OnResetToDefaults())
        accept();
}

void CCatalog::OnExport() { m_catalog.OnExport(); }

// The command supplies the catalogue, and the window lives only inside the callback. RunModal
// holds the callback until the dialog closes, so the references the window keeps stay valid.
void RunComponentCatalog(ProjectDocument& doc, QWidget* parent) {
    RunComponentCatalogCommand(doc, [parent](ComponentCatalog& catalog) {
        CCatalog window(catalog, parent);
        RunModal(window);
    });
}

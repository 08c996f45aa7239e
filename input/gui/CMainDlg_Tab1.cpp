/*
 * Builds the page for the drill string, well geometry and fluids and keeps it in step with the
 * document. The grids work on models inside the document's page data, while fields and check boxes
 * are copied to and from that data. An event stores its input there, calls a rule function and,
 * where other widgets may be affected, ends in ShowDocument, which fills the widgets again.
 * Construction has a fixed order: widgets, layout, signals, then the first ShowDocument. Geometry
 * edits go through AfterGeometryChange, which also repaints the main window.
 */
#include "input/gui/CMainDlg_Tab1.h"

#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"
#include "input/DrillStringRows.h"
#include "input/FluidInputs.h"
#include "input/FluidList.h"
#include "input/FluidsEditor.h"
#include "input/JetEditor.h"
#include "input/PageToolTips.h"
#include "input/StringWeight.h"
#include "input/WellGeometryEdits.h"
#include "input/gui/CCatalog.h"
#include "input/gui/CFluidsEditor.h"
#include "input/gui/CJets.h"
#include "input/gui/FixedLinesLabel.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// The parent is also the context object of the connection, so Qt drops the action when that widget
// is destroyed and the captured page pointer is not used after it.
QPushButton* Tab1Button(const char* text, QWidget* parent, const std::function<void()>& action) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumWidth(48); // narrow windows squeeze the buttons, not the grids
    QObject::connect(button, &QPushButton::clicked, parent, action);
    return button;
}

// Writes only a text that differs. setText moves the cursor to the end and drops the selection and
// undo history, and ShowDocument passes here after each keystroke in the fields, so an
// unconditional write would disturb the engineer's typing.
void Tab1SetText(QLineEdit* edit, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (edit->text() != value)
        edit->setText(value);
}

// A value box keeps room for a value whatever unit text its label carries.
void Tab1KeepValueWidth(std::initializer_list<QLineEdit*> edits) {
    for (QLineEdit* edit : edits)
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("00000.000") + 16);
}

// A small grid beside the fields asks for the width of all its columns, so
// that none of its headings is hidden behind a scroll bar.
void Tab1KeepColumnsInView(GridWidget* grid) {
    // The columns are fitted before they are added up, since the sum must use the fitted widths.
    // With a frame of 1 and fitted columns of 40 and 70 the minimum becomes 2 + 40 + 70 = 112.
    grid->FitColumnsToText();
    int width = 2 * grid->frameWidth(); // short grids: no vertical scroll bar
    for (int c = 0; c < grid->Model()->Cols(); ++c)
        width += grid->Model()->ColWidth(c);
    grid->setMinimumWidth(width);
}

// Widths go to the columns from 0 upwards: {230, 290} gives column 0 230 and column 1 290. Columns
// past the end of the list are left alone.
void Tab1SetWidths(GridModel& grid, std::initializer_list<int> widths) {
    int col = 0;
    for (int width : widths)
        grid.SetColWidth(col++, width);
}

} // namespace

QWidget* CreateDrillStringPageWindow(const MainPageContext& context) { return new CMainDlg_Tab1(context); }

CMainDlg_Tab1::CMainDlg_Tab1(const MainPageContext& context)
    : QWidget(context.parent), m_doc(context.doc) {
    setObjectName("drillStringPage");
    // The two build steps create the boxes that ArrangeBoxes places and the widgets that the
    // connect steps attach to, so they come first.
    BuildDrillStringSide();
    BuildGeometryAndFluidSide();
    ArrangeBoxes();
    ConnectDrillString();
    ConnectDetails();
    ConnectGeometryAndFluids();
    // These two rules work on the document, so they run before ShowDocument, which then puts their
    // outcome on screen.
    OnUserDefinedNK(*m_doc);
    UpdateBhaWeightText(*m_doc);
    ShowDocument();
}

// The grid widgets hold pointers to models inside this object and some handlers keep a reference
// to it, so it must stay at the same address as long as the page exists.
DrillStringPageData& CMainDlg_Tab1::Page() const { return m_doc->m_drillStringPage; }

// Two bands. Above, the two grids typed row by row: the well geometry takes
// the width of its five columns and the drill string all the rest, so that
// its ten columns are typed across without a sideways scroll. Below, the
// component details under the drill string, then the fluid fields and the
// additional fluids with the cuttings, each as wide as its fields need.
void CMainDlg_Tab1::ArrangeBoxes() {
    // Maximum makes the size hint the upper limit, so the geometry box can shrink but not grow
    // past its columns. The stretch of 1 against 0 then gives the spare width to the drill string.
    m_geometryBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* upper = new QHBoxLayout;
    upper->addWidget(m_stringBox, 1);
    upper->addWidget(m_geometryBox, 0);

    auto* fluidsAndCuttings = new QVBoxLayout;
    fluidsAndCuttings->addWidget(m_additionalBox, 1);
    fluidsAndCuttings->addWidget(m_cuttingsBox, 0);
    auto* lower = new QHBoxLayout;
    lower->addWidget(m_detailsBox, 1);
    lower->addWidget(m_fluidBox, 0);
    lower->addLayout(fluidsAndCuttings, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(upper, 1);
    layout->addLayout(lower, 1);
}

void CMainDlg_Tab1::BuildDrillStringSide() {
    DrillStringPageData& page = Page();
    auto* stringBox = new QGroupBox("Drill String", this);
    m_stringBox = stringBox;
    m_drillStringGrid = new GridWidget(&page.m_drillStringGrid, stringBox);
    m_drillStringGrid->setObjectName("drillStringGrid");
    m_drillStringGrid->setToolTip("Enter BHA / casing details, select component type from drop down and edit "
                                  "component properties in the properties grid below");
    // Each column as wide as its numbers, its list or its heading on two
    // lines; the description takes the width the others leave. Where even
    // that is too little (a narrow window) the description names each row
    // however far the engineer scrolls to type its component and length.
    Tab1SetWidths(page.m_drillStringGrid, {24, 120, 24, 24, 24, 24, 24, 24, 24, 24, 24});
    m_drillStringGrid->SetTwoLineHeadings(true);
    m_drillStringGrid->SetFrozenColumns(1);
    m_drillStringGrid->SetFillColumn(kStringColDescription);
    // Two rows of three, so the captions stay whole on narrow screens.
    auto* buttons = new QGridLayout;
    // The comma operator runs the document change to its end before ShowDocument, so the widgets
    // are filled from the changed data. The other five buttons follow the same pattern.
    buttons->addWidget(Tab1Button("Insert Before", this, [this] { OnInsertBefore(*m_doc), ShowDocument(); }), 0, 0);
    buttons->addWidget(Tab1Button("Insert After", this, [this] { OnInsertAfter(*m_doc), ShowDocument(); }), 0, 1);
    buttons->addWidget(Tab1Button("Delete", this, [this] { OnDeleteComponents(*m_doc), ShowDocument(); }), 0, 2);
    buttons->addWidget(Tab1Button("Move Up", this, [this] { OnMoveUp(*m_doc), ShowDocument(); }), 1, 0);
    buttons->addWidget(Tab1Button("Move Down", this, [this] { OnMoveDown(*m_doc), ShowDocument(); }), 1, 1);
    buttons->addWidget(Tab1Button("Adjust Length", this, [this] { OnAdjustLength(*m_doc), ShowDocument(); }), 1, 2);
    auto* stringLayout = new QVBoxLayout(stringBox);
    stringLayout->setContentsMargins(4, 4, 4, 4); // the grid's columns come first
    stringLayout->addWidget(m_drillStringGrid, 1);
    stringLayout->addLayout(buttons);

    auto* detailsBox = new QGroupBox("Component Details", this);
    m_detailsBox = detailsBox;
    m_detailsGrid = new GridWidget(&page.m_componentDetailsGrid, detailsBox);
    m_detailsGrid->setObjectName("componentDetailsGrid");
    m_detailsGrid->setToolTip("Edit component properties, change the selection in the drill string grid to edit a "
                              "different component");
    Tab1SetWidths(page.m_componentDetailsGrid, {230, 290});
    // The values take the width the names leave, so both stay in view.
    m_detailsGrid->SetFillColumn(1);
    // The BHA line keeps two lines of room and the Last BHA Item row its own
    // room while hidden, so that the properties grid and the buttons stay
    // where they are while the line appears, grows and wraps as the engineer
    // types: a click aimed at a property must land on it.
    m_bhaWeight = new FixedLinesLabel(2, detailsBox);
    m_bhaWeight->setObjectName("bhaWeight");
    m_lastBhaItemRow = new QWidget(detailsBox);
    m_useLastBhaItem = new QCheckBox("Last BHA Item", m_lastBhaItemRow);
    m_lastBhaItem = new QLineEdit(m_lastBhaItemRow);
    m_lastBhaItem->setMaximumWidth(60);
    auto* lastItem = new QHBoxLayout(m_lastBhaItemRow);
    lastItem->setContentsMargins(0, 0, 0, 0);
    lastItem->addWidget(m_useLastBhaItem);
    lastItem->addWidget(m_lastBhaItem);
    lastItem->addStretch();
    KeepLastBhaItemRoom();
    auto* detailsLayout = new QVBoxLayout(detailsBox);
    detailsLayout->addWidget(m_detailsGrid, 1);
    detailsLayout->addWidget(m_bhaWeight);
    detailsLayout->addWidget(m_lastBhaItemRow);
}

// Fixes the row at the taller of the two size hints, for example 24 when the check box asks for 20
// and the field for 24. Both widgets must exist. The hints depend on the font, so the height has
// to be worked out again when the font changes.
void CMainDlg_Tab1::KeepLastBhaItemRoom() {
    m_lastBhaItemRow->setFixedHeight(
        std::max(m_useLastBhaItem->sizeHint().height(), m_lastBhaItem->sizeHint().height()));
}

// The main window scales the pages' font to the screen after building them.
void CMainDlg_Tab1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Without this the row would keep the height of the old font. The pointer test covers a font
    // change that arrives while the row isn't built yet.
    if (event->type() == QEvent::FontChange && m_lastBhaItemRow)
        KeepLastBhaItemRoom();
}

void CMainDlg_Tab1::BuildGeometryAndFluidSide() {
    DrillStringPageData& page = Page();
    auto* geometryBox = new QGroupBox("Well Geometry", this);
    m_geometryBox = geometryBox;
    m_wellGeometryGrid = new GridWidget(&page.m_wellGeometryGrid, geometryBox);
    m_wellGeometryGrid->setObjectName("wellGeometryGrid");
    // The rows are read as the innermost wall from the top down, each from the
    // row above to its own MD: a casing listed under another becomes a liner
    // hung at the other's shoe, which the tip says with one example.
    m_wellGeometryGrid->setToolTip("Enter the well bore geometry, if air gap is selected open water must be on the "
                                   "next line this will enable riserless drilling mode\n\n" +
                                   QString::fromUtf8(kWellGeometryRowsTip));
    // Each column as wide as its numbers or its type list; the grid asks for
    // all of them.
    Tab1SetWidths(page.m_wellGeometryGrid, {24, 24, 24, 24, 24, 24});
    m_wellGeometryGrid->SetWidthHintFromColumns(true);
    auto* geometryButtons = new QHBoxLayout;
    // These buttons end in AfterGeometryChange rather than ShowDocument, because the schematic in
    // the main window has to be repainted as well.
    geometryButtons->addWidget(
        Tab1Button("Insert Before", this, [this] { OnGeometryInsertBefore(*m_doc), AfterGeometryChange(); }));
    geometryButtons->addWidget(
        Tab1Button("Insert After", this, [this] { OnGeometryInsertAfter(*m_doc), AfterGeometryChange(); }));
    geometryButtons->addWidget(
        Tab1Button("Delete", this, [this] { OnGeometryDelete(*m_doc), AfterGeometryChange(); }));
    geometryButtons->addStretch();
    auto* geometryLayout = new QVBoxLayout(geometryBox);
    geometryLayout->setContentsMargins(4, 4, 4, 4);
    geometryLayout->addWidget(m_wellGeometryGrid, 1);
    geometryLayout->addLayout(geometryButtons);

    auto* fluidBox = new QGroupBox("Fluid properties", this);
    m_fluidBox = fluidBox;
    m_mudWeightLabel = new QLabel(fluidBox);
    m_mudWeight = new QLineEdit(fluidBox);
    m_mudWeight->setObjectName("mudWeight");
    m_mudWeight->setToolTip("Enter the density of the drilling fluid, this is required for all hydraulics, torque "
                            "and drag and SAG correction calculations");
    m_pv = new QLineEdit(fluidBox);
    m_pv->setObjectName("plasticViscosity");
    m_pv->setToolTip("Enter the PV of the drilling fluid, this is only used if Bingham plastic is selected as the "
                     "hydraulics model");
    m_yp = new QLineEdit(fluidBox);
    m_yp->setObjectName("yieldPoint");
    m_yp->setToolTip("Enter the YP of the drilling fluid, this is only used if Bingham plastic is selected as the "
                     "hydraulics model");
    m_fluidCombo = new QComboBox(fluidBox);
    m_fluidCombo->setMaxVisibleItems(10);
    m_fluidCombo->setObjectName("fluidCombo");
    auto* fluidLibrary = new QPushButton("Fluid Library", fluidBox);
    auto* addFluid = new QPushButton("Add Fluid", fluidBox);
    connect(fluidLibrary, &QPushButton::clicked, this, &CMainDlg_Tab1::OnFluidLibrary);
    connect(addFluid, &QPushButton::clicked, this, [this] {
        if (OnAddFluid(*m_doc))
            OnFluidLibrary();
    });
    // activated is sent for a choice by the user and not for setCurrentIndex, so ShowDocument can
    // set the list without coming back here. The index is stored first because OnFluidListCloseUp
    // is passed only the document.
    connect(m_fluidCombo, &QComboBox::activated, this, [this](int index) {
        Page().m_nFluidSelection = index;
        OnFluidListCloseUp(*m_doc);
        ShowDocument();
    });
    m_rheometerGrid = new GridWidget(&page.m_rheometerGrid, fluidBox);
    m_rheometerGrid->setObjectName("rheometerGrid");
    m_rheometerGrid->setToolTip("Enter the rheometer dial readings,\n if Bingham plastic is used as the hydraulic "
                                "model these are not required");
    Tab1SetWidths(page.m_rheometerGrid, {40, 70});
    m_rheometerGrid->SetWidthHintFromColumns(true); // the component details take the rest
    // Room for eight rows and a few pixels over: rows of 20 pixels give 8 * 20 + 6 = 166.
    m_rheometerGrid->setMaximumHeight(8 * m_rheometerGrid->RowHeight() + 6);
    m_userDefinedNK = new QCheckBox("User Defined N and K", fluidBox);

    auto* fluidLayout = new QGridLayout(fluidBox);
    fluidLayout->addWidget(m_mudWeightLabel, 0, 0);
    fluidLayout->addWidget(m_mudWeight, 0, 1);
    fluidLayout->addWidget(new QLabel(kPlasticViscosityHeading, fluidBox), 1, 0);
    fluidLayout->addWidget(m_pv, 1, 1);
    auto* ypLabel = new QLabel(kYieldPointHeading, fluidBox);
    ypLabel->setObjectName("ypLabel");
    fluidLayout->addWidget(ypLabel, 2, 0);
    fluidLayout->addWidget(m_yp, 2, 1);
    fluidLayout->addWidget(m_fluidCombo, 3, 0, 1, 2);
    auto* fluidButtons = new QHBoxLayout;
    fluidButtons->addWidget(fluidLibrary);
    fluidButtons->addWidget(addFluid);
    fluidLayout->addLayout(fluidButtons, 4, 0, 1, 2);
    fluidLayout->addWidget(m_userDefinedNK, 5, 0, 1, 2);
    // Row 6 holds no field and takes the spare height, which keeps the fields together at the top.
    // The rheometer grid spans rows 0 to 6 in column 2, so it stands beside all of them.
    fluidLayout->setRowStretch(6, 1);
    fluidLayout->addWidget(m_rheometerGrid, 0, 2, 7, 1);

    auto* cuttingsBox = new QGroupBox("Cuttings Details", this);
    m_cuttingsBox = cuttingsBox;
    const char* cuttingsTip = "Allows a the user to enter %1 This value is used for the calculation of \n dirty "
                              "ECD's and hole cleaning parameters";
    m_userCuttingsDensity = new QCheckBox(cuttingsBox);
    m_userCuttingsDensity->setToolTip(
        QString(cuttingsTip).arg("a density for the generated cuttings default is 21.7ppg."));
    m_userCuttingsDiameter = new QCheckBox(cuttingsBox);
    m_userCuttingsDiameter->setToolTip(
        QString(cuttingsTip).arg("a diameter for the generated cuttings default is 1/8 inch."));
    m_userCuttingsThickness = new QCheckBox(cuttingsBox);
    m_userCuttingsThickness->setToolTip(
        QString(cuttingsTip).arg("a thickness for the generated cuttings default is 1/8 inch."));
    m_cuttingsDensityLabel = new QLabel(cuttingsBox);
    m_cuttingsDiameterLabel = new QLabel(cuttingsBox);
    m_cuttingsThicknessLabel = new QLabel(cuttingsBox);
    m_cuttingsDensity = new QLineEdit(cuttingsBox);
    m_cuttingsDiameter = new QLineEdit(cuttingsBox);
    m_cuttingsThickness = new QLineEdit(cuttingsBox);
    auto* cuttingsLayout = new QGridLayout(cuttingsBox);
    cuttingsLayout->addWidget(m_userCuttingsDensity, 0, 0);
    cuttingsLayout->addWidget(m_cuttingsDensityLabel, 0, 1);
    cuttingsLayout->addWidget(m_cuttingsDensity, 0, 2);
    cuttingsLayout->addWidget(m_userCuttingsDiameter, 1, 0);
    cuttingsLayout->addWidget(m_cuttingsDiameterLabel, 1, 1);
    cuttingsLayout->addWidget(m_cuttingsDiameter, 1, 2);
    cuttingsLayout->addWidget(m_userCuttingsThickness, 2, 0);
    cuttingsLayout->addWidget(m_cuttingsThicknessLabel, 2, 1);
    cuttingsLayout->addWidget(m_cuttingsThickness, 2, 2);

    auto* additionalBox = new QGroupBox("Additional Fluids", this);
    m_additionalBox = additionalBox;
    m_additionalFluidsEnabled = new QCheckBox("Enable", additionalBox);
    m_additionalFluidsGrid = new GridWidget(&page.m_additionalFluidsGrid, additionalBox);
    m_additionalFluidsGrid->setObjectName("additionalFluidsGrid");
    const char* fluidsTip = "Enter weight and volumes of fluids which are being pumped in addition to the mud. Use "
                            "this feature for cementing operations, pumping sweeps and displacing";
    m_additionalFluidsGrid->setToolTip(fluidsTip);
    m_additionalFluidsEnabled->setToolTip(fluidsTip);
    Tab1SetWidths(page.m_additionalFluidsGrid, {24, 62, 88});
    m_additionalFluidsGrid->SetWidthHintFromColumns(true);
    auto* additionalLayout = new QVBoxLayout(additionalBox);
    additionalLayout->addWidget(m_additionalFluidsEnabled);
    additionalLayout->addWidget(m_additionalFluidsGrid, 1);

    Tab1KeepValueWidth({m_mudWeight, m_pv, m_yp, m_cuttingsDensity, m_cuttingsDiameter, m_cuttingsThickness});
}

void CMainDlg_Tab1::ConnectDrillString() {
    DrillStringPageData& page = Page();
    connect(m_drillStringGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        *cancel = OnDrillStringBeforeEdit(Page(), row, col);
    });
    connect(m_drillStringGrid, &GridWidget::cellChanged, this,
            [this](int row, int col) { OnDrillStringCellChanged(*m_doc, row, col); });
    connect(m_drillStringGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        OnDrillStringAfterEdit(*m_doc, row, col);
        ShowDocument();
    });
    // The rule is given the cell that was left as well as the new one. Going from row 2 to row 5,
    // m_nPrevRow becomes 2 and m_nLastStringRow then 5, which the next change hands over as the
    // previous row. The last cell is read from the grid after OnDrillStringSelChange, so a move
    // made by that rule would be counted.
    connect(m_drillStringGrid, &GridWidget::rowColChange, this, [this, &page] {
        page.m_nPrevRow = m_nLastStringRow;
        page.m_nPrevCol = m_nLastStringCol;
        OnDrillStringSelChange(page);
        m_nLastStringRow = page.m_drillStringGrid.Row();
        m_nLastStringCol = page.m_drillStringGrid.Col();
    });
    new PageGridKeys(
        m_drillStringGrid,
        [this](int code) {
            if (code == kGridKeySpace)
                return false; // the grid's own: a drop-down cell opens its list
            // Apart from Space, each key that arrives goes to the rule and is reported as used,
            // whatever the rule did with it.
            OnDrillStringKey(*m_doc, code);
            ShowDocument();
            return true;
        },
        true);
    connect(m_drillStringGrid, &GridWidget::mouseDown, this, [this, &page](int button, int, int, int) {
        GridModel& grid = page.m_drillStringGrid;
        const int row = grid.MouseRow();
        if (grid.MouseCol() != 0 || row < 1)
            return;
        // OnDrillStringMouseDown stands first in the test, so it runs for a press of any button,
        // while only the left one goes on to a drag.
        if (!OnDrillStringMouseDown(*m_doc, row, 0) || button != kGridLeftButton)
            return;
        BeginDrillStringRowDrag(page);
        // The flag is set only while GridDragRow runs and is cleared before
        // OnDrillStringRowDragged is called. A row pressed at 3 and released at 6 gives row = 3
        // and landed = 6; released in place, both are 3.
        page.m_bRowOperation = 1;
        // Where the row landed: a press released on its own row moved
        // nothing (it selected the row, or with Shift a block of rows).
        const int landed = GridDragRow(grid);
        page.m_bRowOperation = 0;
        OnDrillStringRowDragged(*m_doc, row, landed);
        ShowDocument();
    });
    // The menu number tells the rules which grid is meant: 1 for the drill string, 2 for the well
    // geometry and 3 for the rheometer. The request carries a position within the widget, whereas
    // the menu opens at a screen position, hence mapToGlobal.
    m_drillStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_drillStringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OpenGridMenu(1, m_drillStringGrid->mapToGlobal(pos)); });
    // clicked is used rather than toggled, because setChecked in ShowDocument can send toggled and
    // would run the rule again.
    connect(m_useLastBhaItem, &QCheckBox::clicked, this, [this](bool checked) {
        Page().m_bUseLastBhaItem = checked ? 1 : 0;
        OnUseLastBhaItem(*m_doc);
        ShowDocument();
    });
    connect(m_lastBhaItem, &QLineEdit::textEdited, this, [this](const QString& text) {
        Page().m_strLastBhaItem = text.toStdString();
        OnLastBhaItemChange(*m_doc);
        ShowDocument();
    });
}

void CMainDlg_Tab1::ConnectDetails() {
    connect(m_detailsGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        *cancel = OnDetailsBeforeEdit(Page(), row, col);
    });
    connect(m_detailsGrid, &GridWidget::cellChanged, this,
            [this](int row, int col) { OnDetailsCellChanged(Page(), row, col); });
    connect(m_detailsGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        // Validation comes first so that OnDetailsAfterEdit works with the cell as the validation
        // leaves it.
        OnDetailsValidateEdit(Page(), row, col);
        OnDetailsAfterEdit(*m_doc, row, col);
    });
    connect(m_detailsGrid, &GridWidget::rowColChange, this, [this] { OnDetailsSelChange(Page()); });
    // Only the flow area row has an editor behind its button; a click reported for another row is
    // ignored.
    connect(m_detailsGrid, &GridWidget::cellButtonClick, this, [this](int row, int col) {
        if (row == kDetailsFlowAreaRow)
            OpenJetEditor(row, col);
    });
    new PageGridKeys(m_detailsGrid, [this](int code) {
        if (code == kGridKeySpace || code == kGridKeyInsert)
            return false;
        OnDetailsKey(*m_doc, code);
        return true;
    });
}

void CMainDlg_Tab1::ConnectGeometryAndFluids() {
    connect(m_wellGeometryGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        *cancel = OnWellGeometryBeforeEdit(Page(), row, col);
    });
    // The section order rules run when a type from the list is committed.
    connect(m_wellGeometryGrid, &GridWidget::cellChanged, this, [this](int row, int col) {
        // The type is read from the cell's text as a number, which is the form the order rule
        // takes. That rule runs before the general cell rule, so the latter works on its result.
        if (col == kGeometryColType)
            OnWellGeometryListClosed(*m_doc, row, TextToInt(Page().m_wellGeometryGrid.TextMatrix(row, col)));
        OnWellGeometryCellChanged(*m_doc, row, col);
    });
    connect(m_wellGeometryGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        OnWellGeometryAfterEdit(*m_doc, row, col, m_wellGeometryGrid->TextBeforeEdit());
        AfterGeometryChange();
    });
    // Shift+Tab moves back; the skip over read-only cells runs forward only.
    connect(m_wellGeometryGrid, &GridWidget::keyUp, this, [this](int key, int shift) {
        if (key == kGridKeyTab && !(shift & kGridShiftMask))
            GridSkipReadOnlyCellsOnKey(&key, Page().m_wellGeometryGrid);
    });
    new PageGridKeys(
        m_wellGeometryGrid,
        [this](int code) {
            // The page is refreshed only when the rule returns true, yet the key is used up in
            // both cases.
            if (OnWellGeometryKey(*m_doc, code))
                AfterGeometryChange();
            return true;
        },
        true);
    m_wellGeometryGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_wellGeometryGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OpenGridMenu(2, m_wellGeometryGrid->mapToGlobal(pos)); });

    connect(m_rheometerGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        *cancel = OnRheometerBeforeEdit(Page(), row, col);
    });
    connect(m_rheometerGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        OnRheometerAfterEdit(*m_doc, row, col);
        ShowDocument();
    });
    new PageGridKeys(m_rheometerGrid, [this](int code) {
        if (code == kGridKeySpace || code == kGridKeyInsert)
            return false;
        OnRheometerKey(*m_doc, code);
        return true;
    });
    m_rheometerGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_rheometerGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OpenGridMenu(3, m_rheometerGrid->mapToGlobal(pos)); });

    connect(m_additionalFluidsGrid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        *cancel = OnAdditionalFluidsBeforeEdit(Page(), row, col);
    });
    connect(m_additionalFluidsGrid, &GridWidget::afterEdit, this,
            [this](int row, int col) { OnAdditionalFluidsAfterEdit(*m_doc, row, col); });
    new PageGridKeys(m_additionalFluidsGrid, [this](int code) {
        if (code != kGridCharBackspace)
            return code == kGridKeyDelete; // the Delete key does nothing here
        OnAdditionalFluidsKey(*m_doc, code);
        return true;
    });

    // A refused keystroke puts the text back as it was, with the cursor
    // where it stood before the key.
    auto onEdit = [this](QLineEdit* edit, std::string DrillStringPageData::*member,
                         void (*handler)(ProjectDocument&, std::string_view)) {
        // The field, the member pointer and the rule are captured by value, because this
        // connection lives on after the arguments of onEdit are gone.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, member, handler](const QString& text) {
            // Taken before ShowDocument, whose setText would move the cursor to the end of the
            // field.
            const int cursor = edit->cursorPosition();
            // A copy, since the member is overwritten on the next line and the rule needs the old
            // text to be able to put it back.
            const std::string before = Page().*member;
            Page().*member = text.toStdString();
            handler(*m_doc, before);
            ShowDocument();
            // Typing x after the 2 of 12.5 gives 12x.5 with the cursor at 3. If the rule refuses
            // it, the field shows 12.5 again, lost is 5 - 4 = 1 and the cursor returns to 2. When
            // the typed text stands, lost is 0 and the cursor stays. The lower bound of 0 covers a
            // text that shrinks by more than the cursor's position.
            const int lost = static_cast<int>(text.size() - edit->text().size());
            edit->setCursorPosition(std::max(0, cursor - lost));
        });
    };
    onEdit(m_mudWeight, &DrillStringPageData::m_strMudWeight, OnMudWeightChange);
    onEdit(m_pv, &DrillStringPageData::m_strPlasticViscosity, OnPvChange);
    onEdit(m_yp, &DrillStringPageData::m_strYieldPoint, OnYpChange);
    onEdit(m_cuttingsDensity, &DrillStringPageData::m_strCuttingsDensity, OnCuttingsDensityChange);
    onEdit(m_cuttingsDiameter, &DrillStringPageData::m_strCuttingsDiameter, OnCuttingsDiameterChange);
    onEdit(m_cuttingsThickness, &DrillStringPageData::m_strCuttingsThickness, OnCuttingsThicknessChange);

    auto onCheck = [this](QCheckBox* check, int DrillStringPageData::*member, void (*handler)(ProjectDocument&)) {
        connect(check, &QCheckBox::clicked, this, [this, member, handler](bool checked) {
            // The flag goes into the page data as 1 or 0 before the rule runs, since the rule is
            // passed only the document. ShowDocument then enables or disables the widgets that
            // depend on the flag.
            Page().*member = checked ? 1 : 0;
            handler(*m_doc);
            ShowDocument();
        });
    };
    onCheck(m_userCuttingsDensity, &DrillStringPageData::m_bUserCuttingsDensity, OnUserCuttingsDensity);
    onCheck(m_userCuttingsDiameter, &DrillStringPageData::m_bUserCuttingsDiameter, OnUserCuttingsDiameter);
    onCheck(m_userCuttingsThickness, &DrillStringPageData::m_bUserCuttingsThickness, OnUserCuttingsThickness);
    onCheck(m_userDefinedNK, &DrillStringPageData::m_bUserDefinedNK, OnUserDefinedNK);
    onCheck(m_additionalFluidsEnabled, &DrillStringPageData::m_bAdditionalFluidsEnabled, OnEnableAdditionalFluids);
}

// Builds the menu afresh for the grid that was clicked, runs it and carries out the choice. The
// actions belong to the local menu, so the comparisons with chosen have to take place before this
// method returns.
void CMainDlg_Tab1::OpenGridMenu(int menuGrid, const QPoint& globalPos) {
    DrillStringPageData& page = Page();
    // Set before the enabling checks and the menu rules run, because none of them is passed a grid
    // number.
    page.m_nMenuGrid = menuGrid;
    QMenu menu(this);
    QAction* insertBefore = menu.addAction("Insert Before");
    QAction* insertAfter = menu.addAction("Insert After");
    QAction* remove = menu.addAction("Delete");
    menu.addSeparator();
    QAction* copy = menu.addAction("Copy Ctrl+C");
    QAction* paste = menu.addAction("Paste Ctrl+v");
    menu.addSeparator();
    QAction* library = menu.addAction("Select from Library");
    const bool edit = OnUpdateGridMenuEdit(page);
    insertBefore->setEnabled(edit);
    insertAfter->setEnabled(edit);
    remove->setEnabled(edit);
    library->setEnabled(OnUpdateSelectFromLibrary(page));
    // exec blocks until the menu closes and returns null when it is dismissed, in which case no
    // command below runs and the page is just refreshed.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == insertBefore)
        OnGridMenuInsertBefore(*m_doc);
    else if (chosen == insertAfter)
        OnGridMenuInsertAfter(*m_doc);
    else if (chosen == remove)
        OnGridMenuDelete(*m_doc);
    else if (chosen == copy)
        OnGridMenuCopy(*m_doc);
    else if (chosen == paste)
        OnGridMenuPaste(*m_doc);
    else if (chosen == library && OnSelectFromLibrary(*m_doc))
        RunComponentCatalog(*m_doc, this);
    // A choice in the well geometry menu, Copy included, also repaints the main window; in the
    // other cases only the page is refreshed.
    if (chosen != nullptr && menuGrid == 2)
        AfterGeometryChange();
    else
        ShowDocument();
}

// row and col name the cell in the details grid whose button was pressed, while the component
// comes from the current row of the drill string grid. Its code is read from the text of the
// component column.
void CMainDlg_Tab1::OpenJetEditor(int row, int col) {
    DrillStringPageData& page = Page();
    const int stringRow = page.m_drillStringGrid.Row();
    const int code = TextToInt(page.m_drillStringGrid.TextMatrix(stringRow, kStringColComponent));
    JetEditor editor(page.m_componentRecords, stringRow, code, m_doc->m_nJetSizeUnit);
    CJets dialog(editor, this);
    // Only OK counts as a change to the project. The closing rule below runs after a cancel too.
    if (RunModal(dialog) == QDialog::Accepted)
        m_doc->m_bProjectSaved = 0;
    OnDetailsJetEditorClosed(page, row, col);
}

// The dialog's result isn't looked at here: the picked index and the reset request are read from
// the editor and passed on even when the window was just closed. The editor is declared before the
// dialog, which refers to it, and so is destroyed after it.
void CMainDlg_Tab1::OnFluidLibrary() {
    FluidsEditor editor(m_doc->m_strFluidsCatalogFile, m_doc->m_nMudWeightUnit, m_doc->m_nTemperatureUnit);
    CFluidsEditor dialog(editor, this);
    RunModal(dialog);
    OnFluidLibraryClosed(*m_doc, editor.PickedIndex(), editor.ResetRequested() ? 1 : 0);
    ShowDocument();
}

void CMainDlg_Tab1::AfterGeometryChange() {
    ShowDocument();
    window()->update(); // the main window's well schematic follows the geometry
}

// The TVDs are worked out again before display, so that the geometry grid matches the document as
// it is now.
void CMainDlg_Tab1::RefreshOnShow() {
    RecomputeWellGeometryTvds(*m_doc);
    ShowDocument();
}

// Copies the page data to the widgets, in that direction only. It can be called from the handlers
// because the fields, check boxes and fluid list are connected through textEdited, clicked and
// activated, which report user input alone, so setting them here starts no further handler.
void CMainDlg_Tab1::ShowDocument() {
    const DrillStringPageData& page = Page();
    // Where the drill string's current cell is now: the next selection change
    // is judged against it.
    m_nLastStringRow = page.m_drillStringGrid.Row();
    m_nLastStringCol = page.m_drillStringGrid.Col();
    m_mudWeightLabel->setText(QString::fromStdString(page.m_strMudWeightLabel));
    m_cuttingsDensityLabel->setText(QString::fromStdString(page.m_strCuttingsDensityLabel));
    m_cuttingsDiameterLabel->setText(QString::fromStdString(page.m_strCuttingsDiameterLabel));
    m_cuttingsThicknessLabel->setText(QString::fromStdString(page.m_strCuttingsThicknessLabel));
    m_bhaWeight->setText(QString::fromStdString(page.m_strBhaWeight));
    Tab1SetText(m_mudWeight, page.m_strMudWeight);
    Tab1SetText(m_pv, page.m_strPlasticViscosity);
    Tab1SetText(m_yp, page.m_strYieldPoint);
    Tab1SetText(m_cuttingsDensity, page.m_strCuttingsDensity);
    Tab1SetText(m_cuttingsDiameter, page.m_strCuttingsDiameter);
    Tab1SetText(m_cuttingsThickness, page.m_strCuttingsThickness);
    Tab1SetText(m_lastBhaItem, page.m_strLastBhaItem);
    m_useLastBhaItem->setChecked(page.m_bUseLastBhaItem == 1);
    // The show flag hides the two controls but not their row, so the layout keeps its shape. The
    // use flag decides only if the field can be typed in.
    m_useLastBhaItem->setVisible(page.m_bShowLastBhaItem == 1);
    m_lastBhaItem->setVisible(page.m_bShowLastBhaItem == 1);
    m_lastBhaItem->setEnabled(page.m_bUseLastBhaItem == 1);
    m_userCuttingsDensity->setChecked(page.m_bUserCuttingsDensity == 1);
    m_userCuttingsDiameter->setChecked(page.m_bUserCuttingsDiameter == 1);
    m_userCuttingsThickness->setChecked(page.m_bUserCuttingsThickness == 1);
    m_cuttingsDensity->setEnabled(page.m_bUserCuttingsDensity == 1);
    m_cuttingsDiameter->setEnabled(page.m_bUserCuttingsDiameter == 1);
    m_cuttingsThickness->setEnabled(page.m_bUserCuttingsThickness == 1);
    m_userDefinedNK->setChecked(page.m_bUserDefinedNK == 1);
    // The test is the reverse of those above: PV and YP are open to typing unless N and K are user
    // defined.
    m_pv->setEnabled(page.m_bUserDefinedNK != 1);
    m_yp->setEnabled(page.m_bUserDefinedNK != 1);
    m_additionalFluidsEnabled->setChecked(page.m_bAdditionalFluidsEnabled == 1);
    m_additionalFluidsGrid->setEnabled(page.m_bAdditionalFluidsEnabled == 1);
    QStringList fluidNames;
    for (const std::string& name : page.m_fluidNames)
        fluidNames << QString::fromStdString(name);
    // The names now in the list are collected for comparison, so that the list is rebuilt only
    // when the fluids differ. Clearing it on each refresh would also drop the current item each
    // time.
    QStringList shownNames;
    for (int i = 0; i < m_fluidCombo->count(); ++i)
        shownNames << m_fluidCombo->itemText(i);
    if (shownNames != fluidNames) {
        m_fluidCombo->clear();
        m_fluidCombo->addItems(fluidNames);
    }
    // Set after a possible rebuild, as clear() and addItems() leave a current item of their own.
    // An index outside the list, such as -1, leaves the box with none selected.
    m_fluidCombo->setCurrentIndex(page.m_nFluidSelection);
    // Fitted again on each refresh, because new values or headings can need wider columns than
    // before.
    Tab1KeepColumnsInView(m_rheometerGrid);
    Tab1KeepColumnsInView(m_additionalFluidsGrid);
}

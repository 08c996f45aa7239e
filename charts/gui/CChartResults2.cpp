/*
 * Shows a results chart and keeps its format record in step with what the user does to it. The
 * caller sets the record, project and flags first; OnInitDialog then loads the state from the
 * record and BuildChart turns record, state and project into settings for the chart widget. Menu
 * items and tool buttons reach their handlers through m_actions, keyed by command number. Changes
 * made inside the chart widget reach the record only through ReadBackChartSettings, so it has to
 * run before a rebuild or a close that should keep them.
 */
#include "charts/gui/CChartResults2.h"
#include "charts/ChartPdfExport.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/ResultsTableContent.h"
#include "charts/gui/CBuckleAnalysis.h"
#include "charts/gui/CTonMile.h"

#include "charts/gui/ChartToolIcons.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/gui/RunModal.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

struct ChartMenuItem {
    const char* menu;
    const char* text;
    int command;
};

// Rows with the same menu caption share one menu, in the order given here. A command should appear
// once: m_actions keeps the first action for a number, so a second row would get an entry without
// a handler.
constexpr ChartMenuItem kMenuItems[] = {
    {"&File", "&Export to PDF", CChartResults2::kExportToPdf},
    {"&File", "Export Chart Image", CChartResults2::kExportChartImage},
    {"&File", "Export to PDF with Header", CChartResults2::kExportToPdfWithHeader},
    {"&File", "&Save template", CChartResults2::kSaveTemplate},
    {"&File", "&Load template", CChartResults2::kLoadTemplate},
    {"&File", "&Exit", CChartResults2::kExit},
    {"&Edit", "&Chart Properties", CChartResults2::kChartProperties},
    {"&Edit", "&Reset Chart", CChartResults2::kResetChart},
    {"&Edit", "&Add Series", CChartResults2::kAddSeries},
    {"&Edit", "Show / Hide Series", CChartResults2::kShowHideSeries},
    {"&Edit", "Edit Data Labels", CChartResults2::kEditDataLabels},
    {"&Edit", "Add Data Label", CChartResults2::kAddDataLabel},
    {"&Edit", "Turn Labels On / Off", CChartResults2::kLabelsOnOff},
    {"&Edit", "Turn Titles On / Off", CChartResults2::kTitlesOnOff},
    {"&Edit", "Show Series Labels", CChartResults2::kShowSeriesLabels},
    {"&Edit", "Shade Buckling Area", CChartResults2::kShadeBuckling},
    {"&Edit", "Screen Reader", CChartResults2::kScreenReader},
    {"&Edit", "Show BHA", CChartResults2::kShowBha},
    {"&Edit", "Show Casing", CChartResults2::kShowCasing},
    {"&Edit", "View data table", CChartResults2::kViewDataTable},
    {"&Edit", "Buckling Analysis", CChartResults2::kBucklingAnalysis},
    {"&Edit", "Ton Mile Calculator", CChartResults2::kTonMileCalculator},
};

struct ChartToolButton {
    int command;
    const char* toolTip;
    ChartToolPicture picture;
};

// A command may stand on two buttons, as kResetChart does, but each tool tip has to be unique
// because ToolButton finds a button by it. kGridLines has a button and no menu item.
constexpr ChartToolButton kToolButtons[] = {
    {CChartResults2::kExportToPdf, "Print chart to PDF", ChartToolPicture::Print},
    {CChartResults2::kExportChartImage, "Export Chart Image", ChartToolPicture::ExportImage},
    {CChartResults2::kSaveTemplate, "Save chart template", ChartToolPicture::SaveTemplate},
    {CChartResults2::kLoadTemplate, "Open chart template", ChartToolPicture::OpenTemplate},
    {CChartResults2::kChartProperties, "Chart Properties", ChartToolPicture::Properties},
    {CChartResults2::kResetChart, "Reset to defaults", ChartToolPicture::ResetDefaults},
    {CChartResults2::kResetChart, "Reset chart", ChartToolPicture::ResetChart},
    {CChartResults2::kAddSeries, "Add Series", ChartToolPicture::AddSeries},
    {CChartResults2::kShowHideSeries, "Show / Hide Series", ChartToolPicture::ShowHideSeries},
    {CChartResults2::kEditDataLabels, "Edit data labels", ChartToolPicture::EditLabels},
    {CChartResults2::kAddDataLabel, "Add label to chart with mouse,double click on the chart area",
     ChartToolPicture::AddLabel},
    {CChartResults2::kLabelsOnOff, "Turn data labels on / off", ChartToolPicture::LabelsOnOff},
    {CChartResults2::kShowSeriesLabels, "Show Hide Series Labels", ChartToolPicture::SeriesLabels},
    {CChartResults2::kShadeBuckling, "Shade Buckling", ChartToolPicture::ShadeBuckling},
    {CChartResults2::kScreenReader, "Show screen reader", ChartToolPicture::ScreenReader},
    {CChartResults2::kShowBha, "Show BHA compnent depths", ChartToolPicture::ShowBha},
    {CChartResults2::kShowCasing, "Show casing", ChartToolPicture::ShowCasing},
    {CChartResults2::kViewDataTable, "View Data Table", ChartToolPicture::DataTable},
    {CChartResults2::kBucklingAnalysis, "Buckling Analyser", ChartToolPicture::BucklingAnalyser},
    {CChartResults2::kTonMileCalculator, "Ton Mile Calculator", ChartToolPicture::TonMile},
    {CChartResults2::kGridLines, "Show hide gridlines", ChartToolPicture::GridLines},
};

} // namespace

CChartResults2::CChartResults2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Result"));
    setObjectName(QStringLiteral("chartResult"));
    // The data table goes through the project's results table; the two
    // analysis windows read the chart's own results file.
    m_showResultsTable = [this](const std::string& resultsFile) {
        if (m_pDoc)
            ShowResultsTable(*m_pDoc, resultsFile);
    };
    m_showBucklingAnalysis = [this] {
        // Without a project the inputs keep the values they are created with.
        BuckleAnalysisInputs inputs;
        if (m_pDoc) {
            inputs.lengthUnit = m_pDoc->m_nLengthUnit;
            inputs.weightUnit = m_pDoc->m_nWeightUnit;
            inputs.calcDepth = m_pDoc->m_engineeringPage.m_strTndCalcDepth;
            inputs.wobRotating = m_pDoc->m_engineeringPage.m_strWobRotating;
            inputs.wobSlide = m_pDoc->m_engineeringPage.m_strWobSlide;
        }
        CBuckleAnalysis window(m_strResultsFile, inputs, this);
        RunModal(window);
    };
    m_showTonMileCalculator = [this] {
        // Both units are passed as 1 when there is no project. The window lives on the stack and
        // lasts until RunModal returns.
        CTonMile window(m_strResultsFile, m_pDoc ? m_pDoc->m_nLengthUnit : 1, m_pDoc ? m_pDoc->m_nWeightUnit : 1, this);
        RunModal(window);
    };
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new QToolBar(QStringLiteral("Chart"), this);
    m_toolBar->setObjectName(QStringLiteral("chartToolBar"));
    m_toolBar->setIconSize(QSize(32, 32));
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("chart"));
    // Needs the layout and the tool bar to exist already, since it attaches the menu bar to the
    // one and adds buttons to the other.
    BuildMenuAndToolBar();
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("staleResults"));
    m_note->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; padding: 4px;"));
    m_note->setVisible(false);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_note);
    layout->addWidget(m_chart, 1);
}

CChartResults2::~CChartResults2() = default;

void CChartResults2::BuildMenuAndToolBar()
{
    auto* menuBar = new QMenuBar(this);
    std::map<std::string, QMenu*> menus;
    for (const ChartMenuItem& item : kMenuItems) {
        // A reference into the map: the first row of a menu finds a null pointer here, and the
        // assignment below stores the new menu for the rows that follow.
        QMenu*& menu = menus[item.menu];
        if (!menu)
            menu = menuBar->addMenu(QString::fromLatin1(item.menu));
        if (item.command == kExit)
            menu->addSeparator();
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QStringLiteral("command%1").arg(item.command));
        m_actions.emplace(item.command, action);
    }
    layout()->setMenuBar(menuBar);

    // Runs after the menu loop because it looks for each command's menu item. A button that finds
    // one only triggers it, so the handler bound to the item runs once whichever of the two was
    // used.
    for (const ChartToolButton& button : kToolButtons) {
        QAction* tool = m_toolBar->addAction(ChartToolIcon(button.picture), QString::fromLatin1(button.toolTip));
        tool->setToolTip(QString::fromLatin1(button.toolTip));
        tool->setObjectName(QStringLiteral("tool%1").arg(static_cast<int>(button.picture)));
        // A button runs its command through the menu item, or on its own where there is none.
        if (QAction* item = CommandAction(button.command))
            connect(tool, &QAction::triggered, item, &QAction::trigger);
        else
            m_actions.emplace(button.command, tool);
    }

    // Bind looks the command up in m_actions and quietly does nothing if it is absent, so both
    // loops above have to finish first.
    Bind(kExportChartImage, [this] { OnExportChartImage(); });
    Bind(kExit, [this] { OnExit(); });
    Bind(kChartProperties, [this] { OnChartProperties(); });
    Bind(kTitlesOnOff, [this] { OnTitlesOnOff(); });
    Bind(kViewDataTable, [this] { OnViewDataTable(); });
    Bind(kBucklingAnalysis, [this] { OnBucklingAnalysis(); });
    Bind(kTonMileCalculator, [this] { OnTonMileCalculator(); });
    Bind(kGridLines, [this] { OnGridLines(); });
    BindLabelTools();
    BindOverlayAndTemplateCommands();
}

void CChartResults2::Bind(int command, const std::function<void()>& handler)
{
    QAction* action = CommandAction(command);
    if (!action)
        return;
    // Commands that only look at, export or print the chart change nothing of it.
    const bool edits = command != kExit && command != kExportChartImage && command != kExportToPdf &&
                       command != kExportToPdfWithHeader && command != kViewDataTable &&
                       command != kScreenReader && command != kSaveTemplate && command != kTonMileCalculator &&
                       command != kBucklingAnalysis;
    // The handler is captured by copy, as the caller's function object is gone by the time of a
    // click. m_bEdited is set before the handler runs and stays set even if the handler ends up
    // changing nothing.
    connect(action, &QAction::triggered, this, [this, handler, edits] {
        if (edits)
            m_bEdited = true;
        handler();
    });
}

QAction* CChartResults2::CommandAction(int command) const
{
    // An unknown command gives null, which callers test; Bind and the tool bar loop both rely on
    // that.
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

QAction* CChartResults2::ToolButton(const char* toolTip) const
{
    // The text has to match a tool tip exactly, and the first match wins. A command number would
    // not do as the key, since two buttons can carry the same one.
    for (QAction* action : m_toolBar->actions())
        if (action->toolTip() == QString::fromLatin1(toolTip))
            return action;
    return nullptr;
}

ChartBuildContext CChartResults2::BuildContext() const
{
    // Without a project the units, pressures and notes keep the context's own initial values, and
    // only the sizes and the channel source are filled in.
    ChartBuildContext context;
    if (m_pDoc) {
        context.mpdBackPressure = m_pDoc->m_dMpdBackPressure;
        context.riserBoostRate = m_pDoc->m_dRiserBoostRate;
        context.pressureUnit = m_pDoc->m_nPressureUnit;
        context.flowUnit = m_pDoc->m_nFlowUnit;
        context.lengthUnit = m_pDoc->m_nLengthUnit;
        context.fractureNotes = ResultsFileFractureNotes(*m_pDoc, m_strResultsFile);
    }
    // The outer size includes the window frame and the client size does not; both are taken at the
    // moment of building, so the window must have its size before BuildChart.
    context.outerWidth = frameGeometry().width();
    context.outerHeight = frameGeometry().height();
    context.clientWidth = width();
    context.clientHeight = height();
    // A channel source set on the window takes precedence over the clock-seeded one, which makes
    // the outcome repeatable.
    context.randomChannel = m_randomChannel ? m_randomChannel : ChartChannelGenerator(ClockSeededChartChannel);
    return context;
}

void CChartResults2::OnInitDialog()
{
    if (!m_pFormat)
        m_pFormat = &m_ownFormat; // a window handed no record shows an empty chart
    // Taken before the build and the m_bAutoScale change below, so that closeEvent can compare the
    // record with what was handed over.
    m_storedBefore = ChartFormatText(*m_pFormat);
    m_state.m_bBucklingShaded = m_pFormat->m_nExtra[ChartOption::kBucklingShaded];
    m_state.m_bSeriesLabels = m_pFormat->m_nExtra[ChartOption::kSeriesLabelsShown];
    if (m_pDoc)
        m_holeSections = HoleSectionsOf(*m_pDoc);
    m_bBhaShown = m_pFormat->m_nExtra[ChartOption::kBhaShown] == 1;
    m_bCasingShown = m_pFormat->m_nExtra[ChartOption::kCasingShown] == 1;
    // The ton-mile calculator and the buckling analysis are offered only
    // where the chart has them.
    const std::pair<int, bool> offered[] = {{kTonMileCalculator, m_bTonMileAvailable == 1},
                                            {kBucklingAnalysis, m_bBucklingAvailable == 1}};
    for (const auto& [command, available] : offered) {
        // Menu item and button are switched separately, because a button merely triggers the item
        // and does not follow its enabled state.
        if (QAction* item = CommandAction(command))
            item->setEnabled(available);
        for (const ChartToolButton& button : kToolButtons)
            if (button.command == command)
                if (QAction* tool = ToolButton(button.toolTip))
                    tool->setEnabled(available);
    }
    m_note->setText(QString::fromStdString(m_strNote));
    // The note is kept out of report mode, where it would take height from the chart in the
    // picture.
    m_note->setVisible(!m_strNote.empty() && m_bReportMode != 1);
    if (m_bReportMode == 1) {
        // Unseen, the window has the size of a report's chart picture.
        resize(kReportPictureWidth, kReportPictureHeight);
        // A window that is not shown has not been laid out yet; this gives the chart its size
        // before it is built.
        layout()->activate();
    }
    BuildChart();
    // Cleared after the first build, which still sees the record's own value; rebuilds in this
    // window then see 0.
    m_pFormat->m_bAutoScale = 0;
    // From here on closeEvent reads the chart back. Closing a window that was never initialised
    // leaves the record alone.
    m_bOpened = true;
}

int CChartResults2::DoModal()
{
    // Built at about the size it will have maximised.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize());
    // Follows the resize because BuildContext and the picture size are taken from the window's
    // current dimensions. With no primary screen the window simply keeps the size it has.
    OnInitDialog();
    setWindowState(windowState() | Qt::WindowMaximized);
    return RunModal(*this);
}

void CChartResults2::BuildChart()
{
    if (!m_pFormat)
        return;
    // The chart's settings are replaced as a whole further down, so a caller that wants to keep
    // changes made in the chart's dialogs has to read them back first, as OnTitlesOnOff does.
    m_build = BuildChartSettings(*m_pFormat, m_state, BuildContext());
    m_nXSign = m_build.xSign;
    m_nYSign = m_build.ySign;
    m_nMaxPoints = m_build.maxPoints;
    // Exported pictures default to the window's size.
    m_build.settings.pictureWidth = std::max(1, width());
    m_build.settings.pictureHeight = std::max(1, height());
    // Overlays are added to the settings before the chart receives them; added afterwards they
    // would not reach it until the next build.
    DrawShownOverlays(m_build.settings);
    m_chart->SetSettings(m_build.settings);
    m_dAspect = m_build.aspect;
    // The selected index and any drag in progress refer to the old settings' annotations, so both
    // are dropped.
    m_nSelectedAnnotation = -1;
    m_bDragging = false;
    // A rebuilt chart has no reading yet, so the screen reader's table starts with two blank
    // values.
    if (m_bScreenReader)
        ShowScreenReaderTable(std::string(8, ' '), std::string(8, ' '));
    PlaceBhaTable();
}

void CChartResults2::ReadBackChartSettings(bool withTitles)
{
    // The leading :: picks the free function of the same name; without it the call would find this
    // member instead. With no record there is nowhere to write, and nothing is done.
    if (m_pFormat) {
        ::ReadBackChartSettings(m_chart->Settings(), m_state, *m_pFormat, withTitles);
        ReadBackOverlayState();
    }
}

void CChartResults2::closeEvent(QCloseEvent* event)
{
    // The close box keeps the user's edits.
    if (m_bOpened && m_bReportMode != 1) {
        // The record is brought up to date first, because the next step compares it with
        // m_storedBefore. m_pFormat is set by then, as m_bOpened becomes true only after
        // OnInitDialog has supplied one.
        ReadBackChartSettings();
        if (m_pDoc)
            MarkProjectChangedByChart(*m_pDoc, *m_pFormat, m_storedBefore);
    }
    // Cleared so that a further close event does not read the chart back again.
    m_bOpened = false;
    accept();
    event->accept();
}

void CChartResults2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape abandons the edits: the record stays as it was handed over.
        m_bOpened = false;
        // m_bOpened is already false here; were it still true, a close event caused by the
        // rejection would write the abandoned edits to the record.
        reject();
        break;
    case Qt::Key_Return:
    // Both Enter keys are swallowed, so QDialog does not act on them.
    case Qt::Key_Enter: break;
    default: QDialog::keyPressEvent(event);
    }
}

// Goes through close() so that closeEvent runs and Exit keeps the edits just as the close box
// does.
void CChartResults2::OnExit() { close(); }

void CChartResults2::OnExportToPdf()
{
    if (m_bReportMode == 1)
        WriteChartPictures();
    else
        OnPrintChart();
}

bool CChartResults2::WriteChartPictures()
{
    // The pictures take the window's present size, which OnInitDialog sets to the report size in
    // report mode. The JPEG's path is derived from the bitmap's, so m_strImageFile has to be set
    // beforehand.
    const int w = width();
    const int h = height();
    const std::string& bmp = m_strImageFile;
    const std::string jpg = ChartJpegPath(bmp);
    return m_chart->SaveBitmapAndJpeg(bmp, jpg, w, h);
}

std::string CChartResults2::ChartPicturePng() { return m_chart->PngPicture(width(), height()); }

void CChartResults2::OnExportChartImage() { m_chart->RunExportDialog(); }

void CChartResults2::OnChartProperties() { m_chart->RunCustomizeDialog(); }

void CChartResults2::OnTitlesOnOff()
{
    // What the user changed in the chart's dialogs is kept through the rebuild.
    ReadBackChartSettings();
    // Flipped only after the read-back, which is passed m_state and should see it as it was when
    // the shown chart was built. Any value other than 1 counts as off and becomes 1.
    m_state.m_bTitlesOn = m_state.m_bTitlesOn == 1 ? 0 : 1;
    BuildChart();
}

void CChartResults2::OnGridLines()
{
    // Changes the chart in place without a rebuild, so the user's other changes need no read-back.
    m_state.m_bGridOn = m_state.m_bGridOn == 1 ? 0 : 1;
    m_chart->SetGridMode(m_state.m_bGridOn == 1 ? kChartGridLinesOn : kChartGridLinesOff);
    // One entry of a copy is changed and the copy handed back, which leaves the remaining display
    // settings as they were and makes a later read of the settings agree with the grid shown.
    ChartDisplaySettings display = m_chart->Settings().display;
    display.startSettings[4] = m_state.m_bGridOn;
    m_chart->SetDisplaySettings(display);
}

void CChartResults2::OnViewDataTable()
{
    if (m_bDataTableAvailable != 1) {
        ShowMessage("Error: Data table not available with current chart type");
        return;
    }
    if (m_pDoc) {
        // The flags are set on the project before the table is shown, because m_showResultsTable
        // receives just the file name and has to find them there.
        if (m_bBucklingAvailable == 1)
            m_pDoc->m_nResultsFlags[0] = 1; // mark tensions against the buckling limits
        m_pDoc->m_nResultsFlags[1] = m_bBhaAsLines; // the "Component" column
    }
    if (m_showResultsTable)
        m_showResultsTable(m_strResultsFile);
    // The component flag applies to this one call and is cleared when it returns, so the next use
    // of the project's results table does not inherit it.
    if (m_pDoc)
        m_pDoc->m_nResultsFlags[1] = 0;
}

void CChartResults2::OnBucklingAnalysis()
{
    // The availability is tested again because a direct call does not pass through the disabled
    // action; an empty function object is skipped, since calling it would throw.
    if (m_bBucklingAvailable == 1 && m_showBucklingAnalysis)
        m_showBucklingAnalysis();
}

void CChartResults2::OnTonMileCalculator()
{
    // The same two checks as for the buckling analysis: m_bTonMileAvailable has to be exactly 1
    // and a function has to be set, otherwise the command does nothing.
    if (m_bTonMileAvailable == 1 && m_showTonMileCalculator)
        m_showTonMileCalculator();
}

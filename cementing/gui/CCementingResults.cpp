/*
 * Shows a calculated cement job in a window and plays it step by step. The buttons, menus, keys
 * and timer call into the state object first; the handlers then copy its step, options and chart
 * settings to the widgets, so the state decides and the widgets follow. The timer runs only
 * between a start from OnPlay or a taken speed key and the moment the state reports that play has
 * ended. The event filter lays out the client area and catches the speed keys. Reports borrow the
 * same chart widgets through callbacks.
 */
#include "cementing/gui/CCementingResults.h"

#include "cementing/CementingChartTips.h"
#include "cementing/CementingResultsLayout.h"
#include "cementing/gui/CementingResultsIcons.h"
#include "platform/chart/gui/ChartWidget.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// CementingRect's right and bottom lie just outside the area, while QRect's corner points lie
// inside it: left 0 and right 100 become corners 0 and 99, a width of 100.
QRect ToQRect(const CementingRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

QAction* AddCementingMenuItem(QMenu* menu, const char* text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

} // namespace

CCementingResults::CCementingResults(ProjectDocument& doc, std::vector<CementJobStep> steps,
                                     std::vector<SurveyStation> stations, std::vector<GradientPoint> fracPoints,
                                     QWidget* parent, const ChartChannelGenerator& randomChannel)
    : QDialog(parent), m_state(doc, std::move(steps), std::move(stations), std::move(fracPoints), randomChannel) {
    setWindowTitle("Cementing Results");
    setObjectName("cementingResults");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* menuBar = new QMenuBar(this);
    // Must come before UpdateChecks below, which uses the two checkable actions created here.
    BuildMenus(menuBar);
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // The job's verdict on the fracture gradient, above the charts: the
    // crossing on the ECD chart may be a hair wide on its axis.
    m_fracNote = new QLabel(QString::fromStdString(m_state.FractureCrossingText()), this);
    m_fracNote->setObjectName("fracNote");
    m_fracNote->setContentsMargins(6, 3, 6, 3);
    // The red style hangs on the text's first word, so a change to the wording in
    // FractureCrossingText can switch it off.
    if (m_fracNote->text().startsWith("Warning"))
        m_fracNote->setStyleSheet("QLabel { color: #c00000; font-weight: bold; }");
    // A hidden label takes no room in the layout, so the charts get the full height when there is
    // nothing to say.
    m_fracNote->setVisible(!m_fracNote->text().isEmpty());
    layout->addWidget(m_fracNote);
    layout->addWidget(m_client, 1);

    m_schematicChart = new ChartWidget(m_client);
    m_schematicChart->setObjectName("schematicChart");
    m_scheduleChart = new ChartWidget(m_client);
    m_scheduleChart->setObjectName("scheduleChart");
    m_scheduleChart->setToolTip(QString::fromUtf8(kScheduleChartTip));
    m_ecdChart = new ChartWidget(m_client);
    m_ecdChart->setObjectName("ecdChart");

    m_playButton = new QPushButton(m_client);
    m_playButton->setObjectName("Play");
    m_playButton->setAccessibleName("Play");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then start or
    // pause play.
    m_playButton->setAutoDefault(false);
    m_playButton->setIconSize(QSize(16, 16));
    connect(m_playButton, &QPushButton::clicked, this, [this] { OnPlay(); });

    m_slider = new QSlider(Qt::Horizontal, m_client);
    m_slider->setObjectName("stepSlider");
    m_slider->setToolTip("Pumping step shown; the charts follow when the slider is let go");
    // Steps count from 0, so 50 steps give 0 to 49. With no steps the upper end stays at 0 instead
    // of -1.
    m_slider->setRange(0, std::max(m_state.StepCount() - 1, 0));
    m_slider->setValue(0);
    // Tied to the release and not to the value: the setValue calls in OnPlay and OnTimer must not
    // come back here as if the user had moved the slider.
    connect(m_slider, &QSlider::sliderReleased, this, [this] { OnSliderReleased(); });

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { OnTimer(); });

    ShowPlayIcon();
    UpdateChecks();
    Redraw();

    // Installed once the widgets that eventFilter uses exist. The client's filter serves the
    // layout; the application's sees key presses whichever child has the focus.
    m_client->installEventFilter(this);
    qApp->installEventFilter(this);

    // Opens maximised: sized to the screen as well, for desktops that do not
    // maximise on request.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Runs before the members and child widgets are destroyed, so no application event reaches the
// filter while they go.
CCementingResults::~CCementingResults() { qApp->removeEventFilter(this); }

void CCementingResults::BuildMenus(QMenuBar* menuBar) {
    QMenu* file = menuBar->addMenu("File");
    file->setToolTipsVisible(true);
    QAction* pdf = AddCementingMenuItem(file, "Print PDF Report", "printPdfReport");
    connect(pdf, &QAction::triggered, this, [this] { OnPrintPdfReport(); });
    QAction* excel = AddCementingMenuItem(file, "Print Excel Report", "printExcelReport");
    connect(excel, &QAction::triggered, this, [this] { OnPrintExcelReport(); });
    file->addSeparator();
    QAction* exportData = AddCementingMenuItem(file, "Export data", "exportData");
    connect(exportData, &QAction::triggered, this, [this] { OnExportData(); });
    file->addSeparator();
    QAction* exit = AddCementingMenuItem(file, "Exit", "exit");
    // Closes the dialog with the Accepted result.
    connect(exit, &QAction::triggered, this, [this] { accept(); });

    QMenu* options = menuBar->addMenu("Chart Options");
    options->setToolTipsVisible(true);
    m_xAxisStrokes = AddCementingMenuItem(options, "X Axis - Strokes", "xAxisStrokes");
    m_xAxisStrokes->setCheckable(true);
    connect(m_xAxisStrokes, &QAction::triggered, this, [this] { OnXAxisStrokes(); });
    m_showFluidLabels = AddCementingMenuItem(options, "Show Schematic Fluid Labels", "showFluidLabels");
    m_showFluidLabels->setCheckable(true);
    connect(m_showFluidLabels, &QAction::triggered, this, [this] { OnShowFluidLabels(); });
    QAction* contactTime = AddCementingMenuItem(options, "Annular Contact Time Chart", "annularContactTimeChart");
    connect(contactTime, &QAction::triggered, this, [this] { OnAnnularContactTimeChart(); });
    connect(options, &QMenu::aboutToShow, this, [this] { UpdateChecks(); });
}

// Qt flips a checkable action by itself before triggered is sent. Setting the marks from the state
// afterwards keeps them true to it even if the option did not change. setChecked does not send
// triggered, so this cannot loop.
void CCementingResults::UpdateChecks() {
    m_xAxisStrokes->setChecked(m_state.XAxisStrokes());
    m_showFluidLabels->setChecked(m_state.m_bShowFluidLabels == 1);
}

// The button shows what a click will do, not what is going on: the pause icon appears while the
// job plays.
void CCementingResults::ShowPlayIcon() {
    const bool playing = m_state.m_bPlaying == 1;
    m_playButton->setIcon(playing ? CementingPauseIcon() : CementingPlayIcon());
    m_playButton->setToolTip(playing ? "Pause" : "Play");
    m_playButton->setProperty("showing", playing ? "pause" : "play");
}

void CCementingResults::ApplyLayout(bool opening) {
    const QRect client = m_client->rect();
    // QRect::right() is left + width - 1, so the outer edges are built from width and height
    // instead: an 800 wide client at 0 gives right = 800, as ToQRect expects.
    const CementingRect rect{client.left(), client.top(), client.left() + client.width(),
                             client.top() + client.height()};
    const CementingResultsLayout layout = opening ? CementingLayoutWhenOpened(rect) : CementingLayoutWhenResized(rect);
    m_schematicChart->setGeometry(ToQRect(layout.schematic));
    m_scheduleChart->setGeometry(ToQRect(layout.schedule));
    m_ecdChart->setGeometry(ToQRect(layout.ecd));
    m_playButton->setGeometry(ToQRect(layout.playButton));
    m_slider->setGeometry(ToQRect(layout.slider));
}

void CCementingResults::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the first paint, showing the window again keeps the layout it has.
    if (!m_bInitialising)
        return;
    ApplyLayout(true);
}

// Returns true, which stops the event, only for a speed key the state took; other events go on to
// their receiver.
bool CCementingResults::eventFilter(QObject* watched, QEvent* event) {
    // The window is laid out as opened until it first paints: by then it
    // has settled at its maximised size, and later resizes are the user's.
    if (watched == m_client && event->type() == QEvent::Paint && m_bInitialising)
        m_bInitialising = false;
    if (watched == m_client && event->type() == QEvent::Resize) {
        // Resizes that come while the window is hidden are passed over; showEvent does the first
        // layout.
        if (isVisible())
            ApplyLayout(m_bInitialising);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // The application filter also sees objects that are not widgets, for which the cast gives
    // null. isAncestorOf stops at window borders, so typing in another dialog does not change the
    // speed.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The speed keys of the main keyboard only; the keypad's go their way.
    if (key->modifiers() & Qt::KeypadModifier)
        return false;
    bool taken = false;
    // Equal and underscore count as well, since many keyboards share those keys with plus and
    // minus; Shift then makes no difference.
    if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal)
        taken = m_state.OnFasterKey();
    else if (key->key() == Qt::Key_Minus || key->key() == Qt::Key_Underscore)
        taken = m_state.OnSlowerKey();
    // Starting a running timer restarts it, so the new interval holds from this key press on. It
    // is read after the state has changed it.
    if (taken)
        m_timer->start(static_cast<int>(m_state.m_nTimerInterval));
    return taken;
}

void CCementingResults::OnPlay() {
    // The state switches between playing and paused first; the timer and icon then follow the
    // result.
    m_state.OnPlay();
    if (m_state.m_bPlaying == 1) {
        // Only the slider moves here. The charts wait for the first tick, which redraws them.
        m_slider->setValue(m_state.m_nStep);
        m_timer->start(static_cast<int>(m_state.m_nTimerInterval));
    } else {
        m_timer->stop();
    }
    ShowPlayIcon();
}

void CCementingResults::OnTimer() {
    m_state.OnTimer();
    // The state may end play on this tick. The slider and charts are still updated afterwards, so
    // the last step is shown too.
    if (m_state.m_bPlaying != 1) {
        m_timer->stop();
        ShowPlayIcon();
    }
    m_slider->setValue(m_state.m_nStep);
    Redraw();
}

void CCementingResults::OnSliderReleased() {
    // Here the step goes from the slider to the state, the other way round from OnTimer. It must
    // be stored before Redraw, which builds the charts from the state. The timer is left as it is.
    m_state.OnSliderReleased(m_slider->value());
    Redraw();
}

void CCementingResults::OnXAxisStrokes() {
    m_state.OnXAxisStrokes();
    UpdateChecks();
    // The option concerns this chart's X axis, so the other two are not rebuilt.
    m_scheduleChart->SetSettings(m_state.BuildScheduleChart());
}

void CCementingResults::OnShowFluidLabels() {
    m_state.OnShowFluidLabels();
    UpdateChecks();
    m_schematicChart->SetSettings(m_state.BuildSchematicChart());
}

void CCementingResults::Redraw() {
    m_ecdChart->SetSettings(m_state.BuildEcdChart());
    m_scheduleChart->SetSettings(m_state.BuildScheduleChart());
    m_schematicChart->SetSettings(m_state.BuildSchematicChart());
}

void CCementingResults::OnAnnularContactTimeChart() { m_state.OnAnnularContactTimeChart(); }

bool CCementingResults::WriteChartPicture(const std::string& path, ChartWidget* chart) {
    if (!chart)
        return false;
    // A picture that is not written leaves no file behind.
    std::error_code ignored;
    // With an error_code, a failed removal is not thrown, and a path with no file yet is not an
    // error, so the write below is tried either way.
    std::filesystem::remove(path, ignored);
    return WriteChartPictureSized(chart->width(), chart->height(),
                                  [&](int w, int h) { return chart->SaveBitmap(path, w, h); });
}

ChartWidget* CCementingResults::Chart(CementingChart chart) const {
    switch (chart) {
    case CementingChart::Schematic: return m_schematicChart;
    case CementingChart::Schedule: return m_scheduleChart;
    case CementingChart::Ecd: return m_ecdChart;
    }
    // Reached only by a value outside the cases above. ReportPictures uses the result without a
    // null check, so a new chart kind needs its case here.
    return nullptr;
}

CementingChartPictures CCementingResults::ReportPictures() {
    CementingChartPictures pictures;
    // The callbacks hold this window's pointer and must not be used after it is gone.
    pictures.write = [this](CementingChart chart, const ChartSettings& settings, const std::string& path,
                            const CementingPictureRequest& request) {
        ChartWidget* widget = Chart(chart);
        // The settings go to the chart on screen, so writing a picture also changes what the
        // window shows until settings are set again.
        widget->SetSettings(settings);
        // A picture that is not written leaves no file behind.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        // Unlike WriteChartPicture, the size comes from the request and not from the widget, and
        // the text is scaled with it.
        return WriteChartPictureSized(request.width, request.height, [&](int w, int h) {
            return widget->SaveBitmap(path, w, h, request.textScale);
        });
    };
    // Puts settings on a chart without writing a file.
    pictures.show = [this](CementingChart chart, const ChartSettings& settings) { Chart(chart)->SetSettings(settings); };
    return pictures;
}

void CCementingResults::OnPrintPdfReport() { PrintCementingPdfReport(m_state, ReportPictures()); }

void CCementingResults::OnPrintExcelReport() { PrintCementingExcelReport(m_state, ReportPictures()); }

// Takes the state alone: the export is given no picture callbacks.
void CCementingResults::OnExportData() { ExportCementingData(m_state); }

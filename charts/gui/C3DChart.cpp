/*
 * Turns mouse, key, menu and timer input into view changes and paints the wells from the result.
 * Zoom, station stepping and animation live in m_state, while rotation and shift are held by the
 * window itself; the handlers change one or the other and then call update(). Draw reads both
 * without changing them, and serves paintEvent and RenderImage alike, so a snapshot shows the
 * current view. SyncTimerAndMenu copies the state's modes to the timer and the menu ticks after a
 * key or menu command. The axes are worked out once, in the constructor, and do not follow later
 * changes to the series.
 */
#include "charts/gui/C3DChart.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// One wheel notch scales the picture by this factor. Gentle, because turning
// a station mode on and off moves the zoom by many notches at once.
constexpr double kZoomPerNotch = 1.05;
constexpr double kRotationPerPixel = 0.01; // radians
constexpr double kLargestPitch = 1.55;     // just short of looking straight down
constexpr int kTitleBandHeight = 84;

// An orthographic view of the graph box: the box is the axis limits scaled
// to the axis proportions around the origin, turned about the vertical by
// `yaw`, tilted by `pitch`, then scaled and shifted onto the screen.
struct ThreeDProjection {
    // Not owned, and dereferenced by Normalised, so it has to be set before the first projection.
    const ThreeDAxes* axes = nullptr;
    double cosYaw = 1.0, sinYaw = 0.0, cosPitch = 1.0, sinPitch = 0.0;
    double scale = 1.0;
    QPointF centre;

    // Gives the value's place along the axis, centred on zero: with limits 0 to 100 and a
    // proportion of 2, the value 75 gives t = 0.75 and a result of 0.5. An axis whose limits
    // coincide puts its values at the centre instead of dividing by zero.
    double Normalised(int axis, double value) const {
        const ThreeDAxisRange& limits = axes->limits[axis];
        const double span = limits.max - limits.min;
        const double t = span > 0.0 ? (value - limits.min) / span : 0.5;
        return (t - 0.5) * axes->proportion[axis];
    }
    // Yaw mixes x and z first, then pitch mixes the turned depth into the height; swapping the two
    // would tilt about a turned axis. The remaining depth is dropped, so distance does not shrink
    // anything. Height is subtracted because screen y grows downwards.
    QPointF Project(double x, double y, double z) const {
        const double nx = Normalised(0, x), ny = Normalised(1, y), nz = Normalised(2, z);
        const double rx = nx * cosYaw - nz * sinYaw;
        const double rz = nx * sinYaw + nz * cosYaw;
        const double ry = ny * cosPitch - rz * sinPitch;
        return {centre.x() + scale * rx, centre.y() - scale * ry};
    }
};

// A caption of up to three fields "left|centre|right" across `band`.
void DrawCaptionLine(QPainter& painter, const QRect& band, const std::string& text) {
    // Fewer fields leave the remaining places blank, and fields after the third are ignored.
    const QStringList fields = QString::fromStdString(text).split('|');
    const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < std::min<qsizetype>(3, fields.size()); ++i)
        painter.drawText(band, static_cast<int>(alignments[i] | Qt::AlignVCenter), fields[i]);
}

QString AxisValueText(double value) { return QString::number(value, 'f', 0); }

// A round step that puts about five values along an axis: 1, 2 or 5 times a
// power of ten.
double AxisStep(double span) {
    // Written as a negated test so that NaN is caught too, since every comparison with NaN is
    // false.
    if (!(span > 0.0) || !std::isfinite(span))
        return 1.0;
    // For a span of 900, rough is 180 and power is 100; 1 * 100 is too small, 2 * 100 is enough,
    // so the step is 200.
    const double rough = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * power)
            return factor * power;
    // Reached when rough is more than five times the power: a span of 4000 gives rough 800 and
    // power 100, hence a step of 1000.
    return 10.0 * power;
}

} // namespace

// m_axes is computed from m_state, which works because m_state is declared first in the class and
// so is initialised first. Reordering those members would read a state that does not exist yet.
C3DChart::C3DChart(ThreeDSeriesList series, const std::string& projectName, int lengthUnit, QWidget* parent,
                   ColourByteSource randomByte)
    : QDialog(parent), m_state(std::move(series), lengthUnit), m_axes(ThreeDAxesOf(m_state.Series())),
      m_strProjectName(projectName) {
    setWindowTitle("3D View");
    setWindowState(windowState() | Qt::WindowMaximized);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 300);
    if (!randomByte)
        randomByte = [] { return static_cast<int>(QRandomGenerator::global()->bounded(256)); };
    for (QColor& colour : m_colours) {
        // The bytes are drawn in separate statements to fix the order red, green, blue; as
        // arguments of one call their order of evaluation would be unspecified. The mask keeps a
        // source that returns more than a byte within 0 to 255.
        const int red = randomByte() & 0xFF;
        const int green = randomByte() & 0xFF;
        const int blue = randomByte() & 0xFF;
        colour = QColor(red, green, blue, 0xFF);
    }

    // The window is the parent of the timer and the menu, so Qt deletes them with it. The timer
    // stays idle until SyncTimerAndMenu finds the state asking for it.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { OnTimer(); });

    m_menu = new QMenu(this);
    m_stepAction = m_menu->addAction("Step Through Stations");
    m_animateAction = m_menu->addAction("Animate Stations");
    m_stepAction->setCheckable(true);
    m_animateAction->setCheckable(true);
    // Connected to triggered, not toggled: setChecked in SyncTimerAndMenu emits toggled, which
    // would run the command again.
    connect(m_stepAction, &QAction::triggered, this, [this] { OnMenuItem(kThreeDStepMenuItem); });
    connect(m_animateAction, &QAction::triggered, this, [this] { OnMenuItem(kThreeDAnimateMenuItem); });
}

C3DChart::~C3DChart() = default;

void C3DChart::SyncTimerAndMenu() {
    if (m_state.TimerRunning()) {
        // start() on a running timer begins its interval anew, so it is called only when the timer
        // is idle or the interval has changed. Otherwise quickly repeated keys would keep putting
        // off the next tick.
        if (!m_timer->isActive() || m_timer->interval() != m_state.TimerInterval())
            m_timer->start(m_state.TimerInterval());
    } else {
        m_timer->stop();
    }
    // A click has already flipped the checkable action by itself; this sets the tick back to what
    // the state decided.
    m_stepAction->setChecked(m_state.StepMode());
    m_animateAction->setChecked(m_state.AnimationMode());
}

void C3DChart::OnKey(ThreeDKey key) {
    if (m_state.OnKey(key)) {
        SyncTimerAndMenu();
        update();
    }
}

void C3DChart::OnMenuItem(int item) {
    m_state.OnMenuItem(item);
    SyncTimerAndMenu();
    update();
}

void C3DChart::OnTimer() {
    m_state.OnTimer();
    update();
}

void C3DChart::Drag(QPointF delta, bool shift) {
    if (shift) {
        // The shift is added after scaling, so it stays the same number of pixels at any zoom.
        m_shift += delta;
    } else {
        m_dYaw += delta.x() * kRotationPerPixel;
        // A drag of 100 pixels turns the view by 1 radian. Yaw may run round freely, but pitch is
        // held within its limits so the box cannot tip over.
        m_dPitch = std::clamp(m_dPitch + delta.y() * kRotationPerPixel, -kLargestPitch, kLargestPitch);
    }
    update();
}

void C3DChart::keyPressEvent(QKeyEvent* event) {
    static const std::pair<int, ThreeDKey> kKeys[] = {
        {Qt::Key_Up, ThreeDKey::Up},           {Qt::Key_Down, ThreeDKey::Down},
        {Qt::Key_Left, ThreeDKey::Left},       {Qt::Key_Right, ThreeDKey::Right},
        {Qt::Key_Space, ThreeDKey::Space},     {Qt::Key_BracketLeft, ThreeDKey::BracketOpen},
        {Qt::Key_BracketRight, ThreeDKey::BracketClose}, {Qt::Key_Plus, ThreeDKey::Plus},
        {Qt::Key_Minus, ThreeDKey::Minus},
    };
    for (const auto& [code, key] : kKeys) {
        if (event->key() == code) {
            OnKey(key);
            event->accept();
            return;
        }
    }
    // Keys outside the table keep their dialog meaning, such as Escape closing the window.
    QDialog::keyPressEvent(event);
}

void C3DChart::mousePressEvent(QMouseEvent* event) {
    // Without this the first move of a drag would be measured from wherever the previous drag
    // ended.
    m_lastMouse = event->position();
    QDialog::mousePressEvent(event);
}

void C3DChart::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const QPointF delta = event->position() - m_lastMouse;
        m_lastMouse = event->position();
        Drag(delta, event->modifiers() & Qt::ShiftModifier);
    }
}

void C3DChart::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        // A wheel notch is 120 units. Fine-grained devices send less, and 40 / 120 is 0 in whole
        // numbers, so max and min turn such a step into one notch in its direction; 240 gives two.
        m_state.Zoom(delta > 0 ? std::max(1, delta / 120) : std::min(-1, delta / 120));
        update();
    }
    event->accept();
}

void C3DChart::contextMenuEvent(QContextMenuEvent* event) {
    // The state can also be changed through State(), so the ticks are refreshed before the menu
    // appears.
    SyncTimerAndMenu();
    m_menu->exec(event->globalPos());
}

void C3DChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter, rect());
}

QImage C3DChart::RenderImage(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, QRect(QPoint(0, 0), size));
    return image;
}

void C3DChart::Draw(QPainter& painter, const QRect& frame) const {
    painter.fillRect(frame, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Titles: the main title, the help line and the reference caption.
    QFont titleFont = painter.font();
    titleFont.setPointSizeF(13.0);
    titleFont.setBold(true);
    QFont textFont = painter.font();
    textFont.setPointSizeF(9.0);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRect(frame.left(), frame.top() + 6, frame.width(), 26), Qt::AlignCenter,
                     QString::fromStdString(ThreeDMainTitle(m_strProjectName)));
    painter.setFont(textFont);
    const QRect helpBand(frame.left() + 10, frame.top() + 34, frame.width() - 20, 20);
    DrawCaptionLine(painter, helpBand, kThreeDHelpLine);
    DrawCaptionLine(painter, helpBand.translated(0, 22), m_state.ReferenceCaption());

    const QRect plot = frame.adjusted(10, kTitleBandHeight, -10, -10);
    // The margins take 20 pixels of width and 94 of height; a frame no larger than that shows its
    // titles and nothing else.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    ThreeDProjection view;
    view.axes = &m_axes;
    view.cosYaw = std::cos(m_dYaw);
    view.sinYaw = std::sin(m_dYaw);
    view.cosPitch = std::cos(m_dPitch);
    view.sinPitch = std::sin(m_dPitch);
    // With a plot of 1000 by 600 and 10 notches, the scale is 0.62 * 600 * 1.05^10, about 606
    // pixels per box unit. Negative notches shrink the picture by the same factor.
    view.scale = 0.62 * std::min(plot.width(), plot.height()) * std::pow(kZoomPerNotch, m_state.ZoomNotches());
    view.centre = QPointF(plot.center()) + m_shift;
    // Pairs with restore() below, which lifts the clip so that the legend and readout are not
    // bound by it.
    painter.save();
    painter.setClipRect(plot);

    // The graph box with its three titled axes and their end values.
    const ThreeDAxisRange* l = m_axes.limits;
    const double xs[2] = {l[0].min, l[0].max}, ys[2] = {l[1].min, l[1].max}, zs[2] = {l[2].min, l[2].max};
    painter.setPen(QPen(QColor(190, 190, 190), 1.0));
    // Each pass draws one edge in each of the three directions, so the four passes give the box's
    // twelve edges.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            painter.drawLine(view.Project(xs[0], ys[a], zs[b]), view.Project(xs[1], ys[a], zs[b]));
            painter.drawLine(view.Project(xs[a], ys[0], zs[b]), view.Project(xs[a], ys[1], zs[b]));
            painter.drawLine(view.Project(xs[a], ys[b], zs[0]), view.Project(xs[a], ys[b], zs[1]));
        }
    // The three axes along the edges that meet at the box's low corner, each
    // with its title and values at round steps.
    const QPointF origin = view.Project(xs[0], ys[0], zs[0]);
    const QPointF ends[3] = {view.Project(xs[1], ys[0], zs[0]), view.Project(xs[0], ys[1], zs[0]),
                             view.Project(xs[0], ys[0], zs[1])};
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    for (int a = 0; a < 3; ++a)
        painter.drawLine(origin, ends[a]);
    painter.setPen(Qt::black);
    for (int a = 0; a < 3; ++a) {
        const ThreeDAxisRange& axis = l[a];
        const QPointF along = ends[a] - origin;
        painter.drawText(ends[a] + QPointF(8, -8), kThreeDAxisTitles[a]);
        const double step = AxisStep(axis.max - axis.min);
        // Starts at the first multiple of the step inside the axis: from a minimum of 130 with
        // step 200, at 200. The small tolerance keeps a last mark that rounding has pushed just
        // past the maximum.
        for (double v = std::ceil(axis.min / step) * step; v <= axis.max + 1e-9; v += step) {
            // The projection keeps proportions along a line, so a fraction of the value range is
            // the same fraction of the drawn edge.
            const QPointF at = origin + along * ((v - axis.min) / (axis.max - axis.min));
            // In the label below, adding 0.0 turns the negative zero that -v gives at v = 0 into
            // plain zero, which avoids the text "-0".
            painter.drawLine(at, at + QPointF(0, 4));
            // Depth is drawn negative and labelled as the TVD it stands for.
            painter.drawText(at + QPointF(3, 15), AxisValueText(a == 1 ? -v + 0.0 : v));
        }
    }

    // The wellpaths: one polyline for each run of drawn stations.
    const ThreeDSeriesList& series = m_state.Series();
    QPolygonF run;
    for (size_t k = 0; k < series.size(); ++k) {
        painter.setPen(QPen(m_colours[k], 2.0));
        run.clear();
        for (size_t i = 0; i <= series[k].m_stations.size(); ++i) {
            ThreeDPoint p;
            if (i < series[k].m_stations.size() && ThreeDDrawnPoint(series[k], i, &p)) {
                run.append(view.Project(p.x, p.y, p.z));
                continue;
            }
            if (run.size() == 1)
                painter.drawPoint(run.front());
            else if (run.size() > 1)
                painter.drawPolyline(run);
            run.clear();
        }
    }

    // The highlighted station of the reference well.
    if (m_state.HighlightShown()) {
        const ThreeDSeries& reference = series[static_cast<size_t>(m_state.ReferenceSeries())];
        ThreeDPoint p;
        if (ThreeDDrawnPoint(reference, static_cast<size_t>(m_state.StationIndex()), &p)) {
            // A size of 0.05 gives a radius of 5 pixels and 0.02 is raised to 3. The radius is in
            // pixels, so zooming moves the marker but does not enlarge it.
            const double radius = std::max(3.0, m_state.HighlightSize() * 100.0);
            painter.setPen(QPen(Qt::black, 1.0));
            painter.setBrush(QColor(255, 215, 0));
            painter.drawEllipse(view.Project(p.x, p.y, p.z), radius, radius);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.restore();

    // The legend: the name of every series drawn, in its colour.
    painter.setFont(textFont);
    const QFontMetrics metrics(textFont);
    int y = plot.top() + 6;
    for (size_t k = 0; k < series.size(); ++k) {
        // An empty series takes no legend line, while k still counts it, so the names below keep
        // the colours of their paths.
        if (series[k].m_stations.empty())
            continue;
        const QString name = QString::fromStdString(series[k].m_strName);
        // A 24-pixel colour sample, a 6-pixel gap and the name end 10 pixels short of the plot's
        // right edge.
        const int x = plot.right() - metrics.horizontalAdvance(name) - 40;
        painter.setPen(QPen(m_colours[k], 3.0));
        painter.drawLine(x, y + 7, x + 24, y + 7);
        painter.setPen(Qt::black);
        painter.drawText(x + 30, y + metrics.ascent(), name);
        y += metrics.height() + 4;
    }

    // The station readout, 10 pixels from the left at half the height.
    const std::string annotation = m_state.Annotation();
    if (!annotation.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(frame.left() + 10, frame.top() + frame.height() / 2, 300, 200),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(annotation));
    }
}

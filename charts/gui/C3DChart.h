#pragma once
// "3D View": up to three wellpaths drawn as lines in east/west, TVD
// (downward) and north/south by an orthographic projection of our own. Mouse
// drag rotates, Shift+drag shifts, the wheel and +/- zoom; the context menu
// steps a highlighted station along the reference well or animates it, and
// the station's values are read out beside the graph. The rules live in
// charts/ThreeDViewState; this window turns input into them and draws.

#include "charts/ThreeDViewRules.h"
#include "charts/ThreeDViewState.h"

#include <QColor>
#include <QDialog>
#include <QPointF>
#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QTimer;

class C3DChart : public QDialog {
    Q_OBJECT
public:
    // A random byte for the series colours.
    using ColourByteSource = std::function<int()>;

    C3DChart(ThreeDSeriesList series, const std::string& projectName, int lengthUnit, QWidget* parent = nullptr,
             ColourByteSource randomByte = {});
    ~C3DChart() override;

    ThreeDViewState& State() { return m_state; }
    const std::array<QColor, 3>& SeriesColours() const { return m_colours; }
    QTimer* AnimationTimer() const { return m_timer; }
    QMenu* GraphMenu() const { return m_menu; }

    // The graph drawn at `size`, for tests and snapshots.
    QImage RenderImage(QSize size) const;

    // What the window does with the user's input, callable from tests.
    void OnKey(ThreeDKey key);
    void OnMenuItem(int item);
    void OnTimer();
    // A mouse drag by (dx, dy) pixels: rotates, or with Shift shifts the image.
    void Drag(QPointF delta, bool shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Draw(QPainter& painter, const QRect& frame) const;
    void SyncTimerAndMenu();

    ThreeDViewState m_state;
    ThreeDAxes m_axes;
    std::string m_strProjectName;
    std::array<QColor, 3> m_colours;
    double m_dYaw = -0.6;  // rotation about the vertical, radians
    double m_dPitch = 0.35; // tilt towards the viewer, radians
    QPointF m_shift;        // image shift in pixels
    QPointF m_lastMouse;
    QTimer* m_timer = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_stepAction = nullptr;
    QAction* m_animateAction = nullptr;
};

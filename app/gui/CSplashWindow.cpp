#include "app/gui/CSplashWindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
// Fitted sizes are computed once per run and kept, as the splash may repaint.
FittedText g_fittedLines[2] = {{-1, -1}, {-1, -1}};
} // namespace

CSplashWindow::CSplashWindow(const QString& webAddress, const QString& versionText)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_webAddress(webAddress), m_versionText(versionText) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("splash");
}

FittedText CSplashWindow::FittedLine(int line) { return g_fittedLines[line == 0 ? 0 : 1]; }

static void InitSplashResources() { Q_INIT_RESOURCE(app); }

bool CSplashWindow::CreateSplash() {
    InitSplashResources();
    if (!m_bitmap.load(":/app/splash.png"))
        return false;
    setFixedSize(m_bitmap.size());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect desktop = screen->geometry();
        move(desktop.left() + desktop.width() / 2 - width() / 2, desktop.top() + desktop.height() / 2 - height() / 2);
    }
    // A coarse timer may fire up to 5 % early; the splash shows its full time.
    QTimer::singleShot(kDisplayTimeMs, Qt::PreciseTimer, this, &QWidget::close);
    show();
    return true;
}

void CSplashWindow::DrawLine(QPainter& painter, int line, const QString& text, const QRect& box, int fitWidth) {
    FittedText& fitted = g_fittedLines[line];
    if (fitted.pointSize == -1 && fitted.height == -1) {
        const std::string measured = text.isEmpty() && line == 0 ? "Product Name" : text.toStdString();
        fitted = FitTextPointSize({measured}, fitWidth, 20, [](int pointSize, const std::string& s) {
            QFont font("Arial");
            font.setPointSize(pointSize);
            QFontMetrics metrics(font);
            return TextExtent{metrics.horizontalAdvance(QString::fromStdString(s)), metrics.height()};
        });
    }
    QFont font("Arial");
    font.setPointSize(std::max(1, fitted.pointSize));
    painter.setFont(font);
    painter.setPen(Qt::black);
    QRect target = box;
    if (line == 1)
        target.setBottom(box.top() + std::max(fitted.height, 20));
    painter.drawText(target, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
    const int w = m_bitmap.width();
    DrawLine(painter, 0, m_webAddress, QRect(QPoint(350, 120), QPoint(w, 140)), w - 350);
    DrawLine(painter, 1, m_versionText, QRect(QPoint(30, 120), QPoint(w - 300, 140)), w - 330);
}

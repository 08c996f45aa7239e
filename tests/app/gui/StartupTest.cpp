#include "app/gui/CAboutDlg.h"
#include "app/gui/CSplashWindow.h"
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(Startup, CommandLineArgumentsChooseTheProjectToOpen) {
    struct Case {
        QStringList arguments;
        std::string project;
    } cases[] = {
        {{"ZevuzaZadodazorir"}, ""},
        {{"ZevuzaZadodazorir", "/wells/A-1.peng"}, "/wells/A-1.peng"},
        {{"ZevuzaZadodazorir", "first.peng", "second.peng", "third"}, "first.peng"},
    };
    for (const Case& c : cases) {
        CZevuzaZadodazorirApp app;
        app.Prepare(c.arguments);
        ASSERT_NE(app.MainWindow(), nullptr);
        EXPECT_EQ(app.MainWindow()->m_doc.m_strCommandLineFile, c.project);
        EXPECT_EQ(app.MainWindow()->windowTitle(), "Zaveza Dozudavidiz");
        EXPECT_EQ(app.MainWindow()->m_doc.m_strVersion, ZZ_VERSION_TEXT);
    }
}

// Records, in order, the main window's paint events and the splash's showing
// and painting.
class StartUpOrder : public QObject {
public:
    explicit StartUpOrder(QWidget* mainWindow) : m_mainWindow(mainWindow) {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~StartUpOrder() override { qApp->removeEventFilter(this); }
    QStringList events;
    QElapsedTimer clock;
    qint64 splashShownMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget->window() == m_mainWindow)
            Note("main window painted");
        else if (qobject_cast<CSplashWindow*>(widget) && event->type() == QEvent::Show) {
            Note("splash shown");
            splashShownMs = clock.elapsed();
        } else if (qobject_cast<CSplashWindow*>(widget) && event->type() == QEvent::Paint)
            Note("splash painted");
        return false;
    }

private:
    void Note(const QString& what) {
        if (events.isEmpty() || events.last() != what)
            events << what;
    }
    QWidget* m_mainWindow;
};

TEST(Startup, SplashComesUpOnTopOnlyAfterTheMainWindowPaintedAndClosesAfterTwoAndAHalfSeconds) {
    ScratchFolder program, temp;
    CZevuzaZadodazorirApp app;
    app.Prepare({"ZevuzaZadodazorir"});
    EXPECT_EQ(app.Splash(), nullptr) << "the splash waits for the main window";
    StartMainWindow(*app.MainWindow(), program, temp);
    EXPECT_EQ(app.Splash(), nullptr);
    StartUpOrder order(app.MainWindow());
    app.ShowMainWindow();
    EXPECT_EQ(app.Splash(), nullptr) << "shown before the main window's first paint";
    QTRY_VERIFY_WITH_TIMEOUT(app.Splash() != nullptr, 5000);
    CSplashWindow* splash = app.Splash();
    QTRY_VERIFY_WITH_TIMEOUT(order.events.contains("splash painted"), 5000);
    const QString seen = order.events.join(", ");
    EXPECT_TRUE(seen.startsWith("main window painted, splash shown")) << seen.toStdString();
    EXPECT_GT(order.events.indexOf("splash painted"), order.events.indexOf("splash shown")) << seen.toStdString();

    // Everything else as before: its size, texts, fitted fonts, and it stays
    // on top of the main window for its full time.
    EXPECT_EQ(splash->size(), QSize(500, 145));
    EXPECT_EQ(splash->VersionText(), ZZ_VERSION_TEXT);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_GE(CSplashWindow::FittedLine(1).pointSize, 8);
    // Later paints of the main window leave it up; asking again makes no second one.
    app.MainWindow()->repaint();
    app.ShowSplash();
    EXPECT_EQ(app.Splash(), splash);
    QTRY_VERIFY_WITH_TIMEOUT(app.Splash() == nullptr, 60000); // a hang guard only
    EXPECT_GE(order.clock.elapsed() - order.splashShownMs, CSplashWindow::kDisplayTimeMs - 50);
}

TEST(Startup, HelpAboutShowsTheVersionLine) {
    CZevuzaZadodazorirApp app;
    app.Prepare({"ZevuzaZadodazorir"});
    QString caption, text;
    ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        if (auto* label = dialog.findChild<QLabel*>("aboutText"))
            text = label->text();
        return static_cast<int>(QDialog::Accepted);
    });
    auto* about = app.MainWindow()->findChild<QAction*>("actionAbout");
    ASSERT_NE(about, nullptr);
    about->trigger();
    SetModalInterceptor(previous);
    EXPECT_EQ(caption, "About Zaveza Dozudavidiz");
    EXPECT_EQ(text, QString("Zaveza Dozudavidiz, v") + ZZ_VERSION_TEXT);
}

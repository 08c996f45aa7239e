#include "app/gui/CAboutDlg.h"
#include "app/gui/CSplashWindow.h"
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/ui/gui/RunModal.h"

#include <QAction>
#include <QElapsedTimer>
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

TEST(Startup, SplashShowsTheVersionAndClosesAfterTwoAndAHalfSeconds) {
    CZevuzaZadodazorirApp app;
    QElapsedTimer clock;
    clock.start();
    app.Prepare({"ZevuzaZadodazorir"});
    ASSERT_NE(app.Splash(), nullptr);
    EXPECT_EQ(app.Splash()->size(), QSize(500, 145));
    EXPECT_EQ(app.Splash()->VersionText(), ZZ_VERSION_TEXT);
    EXPECT_TRUE(app.Splash()->isVisible());
    app.Splash()->repaint();
    EXPECT_GE(CSplashWindow::FittedLine(1).pointSize, 8);
    QTRY_VERIFY_WITH_TIMEOUT(app.Splash() == nullptr, 6000);
    EXPECT_GE(clock.elapsed(), CSplashWindow::kDisplayTimeMs - 50);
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

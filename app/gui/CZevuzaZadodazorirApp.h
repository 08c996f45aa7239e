#pragma once
// Program start-up: version, main window, command-line project, splash.
// The main window paints first: the splash comes up on top of it right
// after, so that it never delays the window the user works in.

#include "app/gui/CSplashWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class CSplashWindow;
class CZevuzaZadodazorirDlg;
class QtPrintKit;
class QtUserInterface;
class QApplication;

class CZevuzaZadodazorirApp {
public:
    // The maker's web address on the splash.
    static constexpr const char* kWebAddress = "www.zevuza-engineering.example";

    CZevuzaZadodazorirApp();
    ~CZevuzaZadodazorirApp();

    // The application object. Making it loads the platform, its theme and
    // input methods, so a root run must be in root's own environment by
    // then (StartInRootsOwnEnvironment, the first thing main does). `argc`
    // and `argv` must outlive it.
    static std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

    // Everything up to showing the main window: reads the version, builds the
    // main window and hands it the command-line project. `arguments` are the
    // program's arguments, its own name first.
    void Prepare(const QStringList& arguments);

    // Shows the main window maximised; its first paint brings up the splash
    // (once the event loop runs).
    void ShowMainWindow();

    // Shows the splash for its display time, on top of everything; nothing
    // when it is already up or its picture is missing.
    void ShowSplash();

    // Start-up and the main window's event loop; returns the exit code.
    int InitInstance(const QStringList& arguments);

    CZevuzaZadodazorirDlg* MainWindow() const { return m_mainWindow.get(); }
    CSplashWindow* Splash() const { return m_splash; }

private:
    std::unique_ptr<QtUserInterface> m_userInterface;
    // The PDF measurer and writer every report and export uses.
    std::unique_ptr<QtPrintKit> m_printKit;
    std::unique_ptr<CZevuzaZadodazorirDlg> m_mainWindow;
    QPointer<CSplashWindow> m_splash;
    QString m_versionText;
    QMetaObject::Connection m_splashAfterFirstPaint;
};

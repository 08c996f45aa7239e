#pragma once
// Program start-up: version, splash, main window, command-line project.

#include "app/gui/CSplashWindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class CSplashWindow;
class CZevuzaZadodazorirDlg;
class QtPrintKit;
class QtUserInterface;

class CZevuzaZadodazorirApp {
public:
    // The maker's web address on the splash.
    static constexpr const char* kWebAddress = "www.zevuza-engineering.example";

    CZevuzaZadodazorirApp();
    ~CZevuzaZadodazorirApp();

    // Everything up to showing the main window: reads the version, shows the
    // splash, builds the main window and hands it the command-line project.
    // `arguments` are the program's arguments, its own name first.
    void Prepare(const QStringList& arguments);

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
};

#include "app/gui/CZevuzaZadodazorirApp.h"

#include "base/ProgramFile.h"
#include "app/gui/CSplashWindow.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "app/gui/QtScreenMetrics.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/spreadsheet/gui/QtPictureReader.h"
#include "platform/ui/gui/QtUserInterface.h"

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <memory>

CZevuzaZadodazorirApp::CZevuzaZadodazorirApp() = default;

std::unique_ptr<QApplication> CZevuzaZadodazorirApp::MakeApplication(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}

CZevuzaZadodazorirApp::~CZevuzaZadodazorirApp() {
    if (m_userInterface)
        SetUserInterface(nullptr);
    if (m_splash)
        delete m_splash.data();
}

void CZevuzaZadodazorirApp::Prepare(const QStringList& arguments) {
    // QApplication took the user's locale; numbers in files and grids always use ".".
    std::setlocale(LC_NUMERIC, "C");
    InstallQtScreenMetrics();
    // Pictures placed in workbooks are read by Qt's image library.
    InstallQtPictureReader();
    if (!m_printKit)
        m_printKit = std::make_unique<QtPrintKit>();

    // Read once, now: the version this copy runs, whatever later happens to
    // the program file.
    m_versionText = QString::fromStdString(ThisRunningProgram().version);

    m_mainWindow = std::make_unique<CZevuzaZadodazorirDlg>();
    m_userInterface = std::make_unique<QtUserInterface>();
    m_userInterface->SetParentWindow(m_mainWindow.get());
    m_userInterface->SetStatusWidgets(m_mainWindow->StatusTextPane(), m_mainWindow->StatusProgressBar());
    SetUserInterface(m_userInterface.get());

    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit().toStdString());
    m_mainWindow->m_doc.m_strCommandLineFile = CommandLineProjectFile(args);
    m_mainWindow->m_doc.m_strVersion = ThisRunningProgram().version;
}

void CZevuzaZadodazorirApp::ShowMainWindow() {
    // Queued: the splash comes up once the whole first frame of the main
    // window is painted, not in the middle of it.
    if (!m_splashAfterFirstPaint)
        m_splashAfterFirstPaint = QObject::connect(m_mainWindow.get(), &CZevuzaZadodazorirDlg::FirstPainted,
                                                   m_mainWindow.get(), [this] { ShowSplash(); }, Qt::QueuedConnection);
    // Without a window manager (a bare X server) maximising does nothing: take the screen's free area first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainWindow->setGeometry(screen->availableGeometry());
    m_mainWindow->showMaximized();
}

void CZevuzaZadodazorirApp::ShowSplash() {
    if (m_splash)
        return;
    auto* splash = new CSplashWindow(kWebAddress, m_versionText);
    if (!splash->CreateSplash()) {
        delete splash;
        return;
    }
    m_splash = splash;
    m_splash->raise();
}

int CZevuzaZadodazorirApp::InitInstance(const QStringList& arguments) {
    Prepare(arguments);
    if (!m_mainWindow->OnInitDialog())
        return 1;
    ShowMainWindow();
    return QApplication::exec();
}

#include "app/gui/CZevuzaZadodazorirDlg.h"

#include "app/gui/CAboutDlg.h"
#include "platform/ui/gui/RunModal.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>

// The pictures are compiled into a static library: register them explicitly.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

CZevuzaZadodazorirDlg::CZevuzaZadodazorirDlg(QWidget* parent) : QMainWindow(parent) {
    InitAppResources();
    setObjectName("mainWindow");
    setWindowTitle("Zaveza Dozudavidiz");
    setWindowIcon(QIcon(":/app/zevuza.png"));
    m_doc.ApplyInitialRecordValues();

    m_tabCtrl = new QTabWidget(this);
    m_tabCtrl->setObjectName("mainTabCtrl");
    for (const char* title : {"Drill String, Well Geometry and Fluids", "Surveys", "Engineering Parameters",
                              "Drilling Data", "Cementing"})
        m_tabCtrl->addTab(new QWidget(m_tabCtrl), title);
    setCentralWidget(m_tabCtrl);

    BuildMenus();
    BuildStatusBar();
    resize(1200, 760);
}

CZevuzaZadodazorirDlg::~CZevuzaZadodazorirDlg() = default;

void CZevuzaZadodazorirDlg::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* exit = file->addAction("E&xit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu("&Help");
    QAction* about = help->addAction("&About Zaveza Dozudavidiz...");
    about->setObjectName("actionAbout");
    connect(about, &QAction::triggered, this, &CZevuzaZadodazorirDlg::OnAppAbout);
}

void CZevuzaZadodazorirDlg::BuildStatusBar() {
    m_statusText = new QLabel(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setMaximumWidth(260);
    statusBar()->addWidget(m_statusText, 1);
    statusBar()->addPermanentWidget(m_progressBar);
}

void CZevuzaZadodazorirDlg::OnAppAbout() {
    CAboutDlg about(this);
    about.m_strVersionLine = "Zaveza Dozudavidiz, v" + QString::fromStdString(m_doc.m_strVersion);
    about.OnInitDialog();
    RunModal(about);
}

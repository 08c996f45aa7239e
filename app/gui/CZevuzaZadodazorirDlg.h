#pragma once
// The main window: owner of the project document, the menu bar, the tool bar,
// the two-pane status bar, the five input pages in their tab control, the
// project name and description and the well schematic beside them.

#include "document/MainWindowRecords.h"
#include "document/ProjectDocument.h"
#include "app/gui/CScreenScale.h"
#include "update/UpdateCommands.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class CMainTabCtrl;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QProgressDialog;
class QToolBar;
class WellSchematicView;

class CZevuzaZadodazorirDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit CZevuzaZadodazorirDlg(QWidget* parent = nullptr);
    ~CZevuzaZadodazorirDlg() override;

    ProjectDocument m_doc;

    // Start-up: folders, instance slot, temporary files, grades, catalogues,
    // pages, titles and the command-line project. The folders default to the
    // program's own folder and the user's private temporary folder unless the
    // document already names them. False when the program must end (no free
    // instance slot).
    bool OnInitDialog();

    // The first page's well-geometry grid as printable texts, section types by name.
    void GetWellGeometryTable(TextRows& table, int& lastColumn, int& lastRow) const;

    // Repaints the schematic after the well geometry changed.
    void OnPaint();
    // "well-a.peng[*] - Zaveza Dozudavidiz", the mark shown while the project
    // has unsaved changes; the program's name alone for a project without a file.
    void UpdateWindowTitle();

    // Commands.
    void OnClose();
    void OnFileExit();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnToolsWellSchematic();
    void OnHelpScreenInfo();
    void OnHydraulics();

    QLabel* StatusTextPane() const { return m_statusText; }
    QProgressBar* StatusProgressBar() const { return m_progressBar; }
    // The status-bar line shown while results come from an earlier calculation.
    QLabel* StaleResultsPane() const { return m_staleResults; }
    void UpdateStaleResultsPane();
    CMainTabCtrl* TabCtrl() const { return m_tabCtrl; }
    QToolBar* ToolBar() const { return m_toolBar; }
    WellSchematicView* SchematicPanel() const { return m_schematic; }
    // The first menu action of a command identifier, or nullptr.
    QAction* CommandAction(int commandId) const;
    // Every menu action of a command identifier (a command may stand in
    // several menus), in menu order.
    QList<QAction*> CommandActions(int commandId) const;
    // Makes every menu item of a command (and so its tool-bar buttons) run
    // `handler`; each subsystem's commands are bound here.
    void BindCommand(int commandId, std::function<void()> handler);
    // Whether a handler runs the command's menu items.
    bool IsCommandBound(int commandId) const { return m_boundCommands.count(commandId) != 0; }
    bool LargeToolBar() const { return m_bLargeToolBar; }

    // Qt's main windows do not close on Enter or Escape, but input pages built
    // on dialogs would: those keys are swallowed for everything inside the
    // main window. Ctrl+S, Ctrl+N and Ctrl+O run Save As, New and Open from
    // any field; Ctrl+X runs Exit except in a text field or a grid's cell
    // editor, where it cuts (as Ctrl+C copies and Ctrl+V pastes there).
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Help > About.
    void OnAppAbout();

signals:
    // The window's first paint has begun (sent once).
    void FirstPainted();
    // The check for updates at start-up is over: its questions, if any, were
    // asked and answered (sent once, and only when the check ran).
    void StartUpUpdateCheckDone();
    // Help > Download and Install updates is over: done, declined, failed or
    // cancelled (sent once for each time the command was chosen).
    void DownloadAndInstallDone();
    // Any update command of the Help menu, or the check at start-up, is over
    // (sent once for each run, after the signals above).
    void UpdateCommandDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildCentralArea();
    // Shows the document's project fields and schematic; `replaced`: the
    // project was reset or read, so the first page is shown afresh.
    void ShowProject(bool replaced);
    void ScaleControls();
    bool HandleShortcut(int key);
    // A widget that takes typed text: line edits (a grid's cell editor is
    // one), text edits, spin boxes and editable combo boxes.
    static bool IsTextEntry(const QWidget* widget);
    // The Units and Options commands that work on the document, with their check marks.
    void BindDocumentCommands();
    // Calculate > Hydraulics, the hydraulics calculators and settings windows.
    void BindHydraulicsCommands();
    // Calculate > Torque and drag, its snapshot and the option windows.
    void BindTorqueDragCommands();
    // The chart commands of the Hydraulics Results and TAD Results menus.
    void BindResultsChartCommands();
    // Multi-station analysis, the raw-survey QC limits and the survey-correction
    // commands with their windows.
    void BindSurveyAnalysisCommands();
    // Help: check for, download and install updates.
    void BindUpdateCommands();
    // The automatic check of start-up, once the window has painted.
    void CheckForUpdatesAfterFirstPaint();
    // Runs an update command (UpdateCommands.h) from the window: its
    // exchanges on threads of their own under a progress dialog whose Cancel
    // ends them, so the window answers throughout; its questions and its
    // installing here. `over` is called when it is over, whatever the
    // outcome, before the window closes for a new program.
    using UpdateCommand = std::function<void(const UpdateContext& context, const ExchangeRunner& runner,
                                             const std::function<void(bool mustClose)>& done)>;
    void RunUpdateCommand(const UpdateCommand& command, const std::function<void()>& over);
    QPointer<QProgressDialog> ShowUpdateProgress(const QString& text,
                                                 const std::shared_ptr<std::atomic<bool>>& cancelled);
    // The surveys page runs the multi-station window and the engineering page
    // the results display through these, handed over as each page is built.
    void HandPagesTheirCommands();
    // After a command changed the document: the page shown and the schematic
    // show it again, and the menus' check marks and enabled items follow.
    void AfterDocumentCommand();
    void UpdateCommandStates();

    CMainTabCtrl* m_tabCtrl = nullptr;
    QGroupBox* m_projectFrame = nullptr;
    QLabel* m_projectNameLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLineEdit* m_projectNameEdit = nullptr;
    QLineEdit* m_descriptionEdit = nullptr;
    WellSchematicView* m_schematic = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_statusText = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_staleResults = nullptr;
    int m_nStaleCheckTicks = 0;
    std::multimap<int, QAction*> m_commandActions;
    std::set<int> m_boundCommands;
    CScreenScale m_screenScale;
    bool m_bLargeToolBar = false;
    bool m_bClosingAllowed = false;
    bool m_bPainted = false;
};

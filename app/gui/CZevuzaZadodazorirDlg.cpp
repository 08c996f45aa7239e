#include "app/gui/CZevuzaZadodazorirDlg.h"

#include "app/ChartResetCommand.h"
#include "app/DocumentCommands.h"
#include "app/HelpCommands.h"
#include "app/InstanceServices.h"
#include "app/MainMenuLayout.h"
#include "app/MainWindowClosing.h"
#include "app/MainWindowInitialisation.h"
#include "app/MainWindowUpdates.h"
#include "update/UpdateCommands.h"
#include "base/ProgramFile.h"
#include "base/UserDataFolder.h"
#include "cementing/gui/CementingResultsWindows.h"
#include "app/ProjectFileCommands.h"
#include "hydraulics/HydraulicsResultsDisplay.h"
#include "hydraulics/PressureGradients.h"
#include "hydraulics/gui/HydraulicsWindows.h"
#include "input/CalculationInputs.h"
#include "casing/gui/CasingWindows.h"
#include "torque_drag/gui/TorqueDragWindows.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"
#include "wellsite_tools/gui/TallyWindowCommand.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/SurveyAnalysisWindows.h"
#include "reports/HydraulicsSummary.h"
#include "reports/StandoffSummary.h"
#include "reports/TorqueDragSummary.h"
#include "reports/gui/CPrintBHA.h"
#include "reports/gui/PrintReportsCommand.h"
#include "reports/gui/ReportPictureWriters.h"
#include "input/FluidList.h"
#include "input/WellGeometryTable.h"
#include "input/gui/CCatalog.h"
#include "input/gui/CDataFileParser.h"
#include "input/InterpolationRules.h"
#include "input/ValuePrompts.h"
#include "input/gui/CInputDialog.h"
#include "input/gui/CInterpolate.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "input/gui/PipeDataWindows.h"
#include "app/gui/CAboutDlg.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CScreenInfo.h"
#include "charts/ResultsDataCommands.h"
#include "charts/gui/CResultsTable.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/ResultsChartCommands.h"
#include "charts/gui/ResultsChartViewer.h"
#include "charts/gui/ChartDefaultsCommand.h"
#include "surveys/SurveyDataCommand.h"
#include "surveys/gui/CWellSchematic.h"
#include "surveys/WellpathViews.h"
#include "surveys/gui/ThreeDViewCommand.h"
#include "surveys/gui/TortuosityCommand.h"
#include "surveys/gui/WellSchematicView.h"
#include "survey_analysis/MultiStationAnalysis.h"
#include "survey_analysis/gui/MsaWindows.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "project/BhaFile.h"
#include "project/SurveyImport.h"
#include "project/gui/CSurveyimport.h"
#include "update/UpdateCommands.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPixmap>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QProgressDialog>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

// The pictures are compiled into a static library: register them explicitly.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace {

// The well-geometry grid of the first page as rows of cell texts.
TextRows WellGeometryGridTexts(const GridModel& grid) {
    TextRows rows(static_cast<size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            rows[static_cast<size_t>(r)].push_back(grid.TextMatrix(r, c));
    return rows;
}

// A tool-bar picture with its greyed form for a command that cannot run in the
// present state (the BHA file away from its page, say): grey levels at a third
// of the opacity, plainly unlike the live button.
QIcon ToolBarIcon(const QString& resource) {
    const QPixmap normal(resource);
    QIcon icon(normal);
    QImage greyed = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < greyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(greyed.scanLine(y));
        for (int x = 0; x < greyed.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 3);
        }
    }
    icon.addPixmap(QPixmap::fromImage(greyed), QIcon::Disabled);
    return icon;
}

// Shares the main window's width between the pages and the side column of
// project fields and well schematic. The pages come first: the side column
// takes what is left beyond their preferred width, between the narrowest
// schematic worth drawing and 400 pixels; when even that would squeeze the
// pages below their usable width, the schematic is put away (the project
// fields stay) until the window is wide enough again.
class MainAreaWidthSharing : public QObject {
public:
    static constexpr int kPagesPreferredWidth = 1000;
    static constexpr int kPagesMinimumWidth = 780;
    static constexpr int kSideMinimumWidth = 250;
    static constexpr int kSideMaximumWidth = 400;
    static constexpr int kFieldsOnlyWidth = 170;

    MainAreaWidthSharing(QWidget* area, QWidget* side, QWidget* schematic, int usedBesides)
        : QObject(area), m_side(side), m_schematic(schematic), m_usedBesides(usedBesides) {
        area->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Share(static_cast<QResizeEvent*>(event)->size().width());
        return QObject::eventFilter(watched, event);
    }

    void Share(int areaWidth) {
        const int available = areaWidth - m_usedBesides;
        const int side = std::clamp(available - kPagesPreferredWidth, kSideMinimumWidth, kSideMaximumWidth);
        const bool drawing = available - side >= kPagesMinimumWidth;
        m_schematic->setVisible(drawing);
        m_side->setFixedWidth(drawing ? side : kFieldsOnlyWidth);
    }

private:
    QWidget* m_side;
    QWidget* m_schematic;
    int m_usedBesides;
};
} // namespace

CZevuzaZadodazorirDlg::CZevuzaZadodazorirDlg(QWidget* parent) : QMainWindow(parent) {
    InitAppResources();
    setObjectName("mainWindow");
    UpdateWindowTitle();
    setWindowIcon(QIcon(":/app/zevuza.png"));
    m_doc.ApplyInitialRecordValues();
    m_screenScale.m_pOwner = this;
    m_screenScale.m_pRecord = &m_doc.m_screenScale;

    BuildCentralArea();
    BuildMenus();
    BuildStatusBar();
    InstallResultsTableViewer(this);
    resize(1200, 760);
    qApp->installEventFilter(this);
    // Edits anywhere (pages, dialogs, commands) mark the project changed in
    // the document; the title bar follows it.
    auto* titleTimer = new QTimer(this);
    connect(titleTimer, &QTimer::timeout, this, [this] {
        UpdateWindowTitle();
        // Once a second: whether the results still match what the pages hold.
        if (++m_nStaleCheckTicks % 4 == 0)
            UpdateStaleResultsPane();
    });
    titleTimer->start(250);
}

void CZevuzaZadodazorirDlg::UpdateWindowTitle() {
    // The desktop's way: the project file's name, a mark while it has unsaved
    // changes, then the program; the program alone until the project has a file.
    const std::string path = m_doc.m_strProjectPath;
    const QString name = QString::fromStdString(std::filesystem::path(path).filename().string());
    const QString title = name.isEmpty() ? QString(kProductCaption) : name + "[*] - " + kProductCaption;
    if (windowTitle() != title)
        setWindowTitle(title);
    setWindowModified(!name.isEmpty() && m_doc.m_bProjectSaved == 0);
}

CZevuzaZadodazorirDlg::~CZevuzaZadodazorirDlg() { qApp->removeEventFilter(this); }

void CZevuzaZadodazorirDlg::BuildCentralArea() {
    auto* central = new QWidget(this);
    central->setObjectName("mainArea");

    m_tabCtrl = new CMainTabCtrl(central);

    m_projectFrame = new QGroupBox(central);
    m_projectFrame->setObjectName("projectFrame");
    m_projectNameLabel = new QLabel("Project Name", m_projectFrame);
    m_descriptionLabel = new QLabel("Description", m_projectFrame);
    m_projectNameEdit = new QLineEdit(m_projectFrame);
    m_projectNameEdit->setObjectName("projectName");
    m_descriptionEdit = new QLineEdit(m_projectFrame);
    m_descriptionEdit->setObjectName("projectDescription");
    auto* fields = new QGridLayout(m_projectFrame);
    fields->addWidget(m_projectNameLabel, 0, 0);
    fields->addWidget(m_projectNameEdit, 0, 1);
    fields->addWidget(m_descriptionLabel, 1, 0);
    fields->addWidget(m_descriptionEdit, 1, 1);
    connect(m_projectNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_doc.m_strProjectName = text.toStdString();
        m_doc.m_bProjectSaved = 0;
    });
    connect(m_descriptionEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_doc.m_strProjectDescription = text.toStdString();
        m_doc.m_bProjectSaved = 0;
    });

    m_schematic = new WellSchematicView(
        [this] {
            TextRows table;
            int lastColumn = 0, lastRow = 0;
            GetWellGeometryTable(table, lastColumn, lastRow);
            return table;
        },
        [this] { return m_doc.m_nLengthUnit; }, 3, central);
    m_projectFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_schematic->setObjectName("schematicPanel");
    // Beside the pages the drawing is at most 400 pixels wide and is left
    // out when less than 250 pixels remain.
    m_schematic->SetMinimumDrawingWidth(250);
    m_schematic->setMaximumWidth(400);
    m_schematic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(m_projectFrame);
    side->addWidget(m_schematic, 1);
    side->addStretch(0); // holds the fields at the top while the schematic is put away
    auto* sideWidget = new QWidget(central);
    sideWidget->setObjectName("sidePanel");
    sideWidget->setLayout(side);

    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(6, 6, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_tabCtrl, 1);
    layout->addWidget(sideWidget, 0);
    setCentralWidget(central);
    new MainAreaWidthSharing(central, sideWidget, m_schematic, 6 + 10 + 10);
}

void CZevuzaZadodazorirDlg::BuildMenus() {
    std::map<QString, QMenu*> menus;
    auto menuFor = [&](const QStringList& parts) {
        QMenu* parent = nullptr;
        QString key;
        for (const QString& part : parts) {
            key += part + ">";
            auto found = menus.find(key);
            if (found == menus.end()) {
                QMenu* menu = parent ? parent->addMenu(part) : menuBar()->addMenu(part);
                found = menus.emplace(key, menu).first;
            }
            parent = found->second;
        }
        return parent;
    };
    for (const MainMenuItem& item : MainMenuItems()) {
        QStringList parts = QString::fromUtf8(item.path).split('>');
        const QString text = parts.takeLast();
        QMenu* menu = menuFor(parts);
        if (text == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.shortcut ? text + "\t" + item.shortcut : text);
        if (item.commandId != 0) {
            action->setObjectName(QString("command%1").arg(item.commandId));
            m_commandActions.emplace(item.commandId, action);
        }
    }
    if (QAction* about = CommandAction(MainCommand::kHelpAbout))
        about->setObjectName("actionAbout");

    BindCommand(MainCommand::kFileNew, [this] { OnFileNew(); });
    BindCommand(MainCommand::kFileOpen, [this] { OnFileOpen(); });
    BindCommand(MainCommand::kFileSave, [this] { OnFileSave(); });
    BindCommand(MainCommand::kFileSaveAs, [this] { OnFileSaveAs(); });
    BindCommand(MainCommand::kFileExit, [this] { OnFileExit(); });
    BindCommand(MainCommand::kFilePrintReports, [this] {
        // A page field still being typed in counts, as in every report.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            emit field->editingFinished();
        RunPrintReportsCommand(m_doc, this, [this](CalculationKind kind) {
            switch (kind) {
            case CalculationKind::Hydraulics: RunHydraulicsCommand(m_doc); break;
            case CalculationKind::TorqueDrag: RunTorqueDragCommand(m_doc); break;
            case CalculationKind::Sag: RunBhaSagCorrection(m_doc); break;
            case CalculationKind::Magnetics:
                RunWellpathMagneticInterference(m_doc, m_doc.m_bComputePoles, m_doc.m_givenPoles);
                break;
            }
        });
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kToolsWellSchematic, [this] { OnToolsWellSchematic(); });
    BindCommand(MainCommand::kToolsComponentCatalog, [this] {
        RunComponentCatalog(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kToolsEdrParser, [this] {
        RunDataFileParser(m_doc, this);
        // The drilling-data page shows what the parser wrote into it.
        if (m_tabCtrl)
            m_tabCtrl->ShowPage(3);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kToolsInterpolate, [this] {
        // A surveys-page field still being typed in counts, as the page's
        // fields are read into the document when the command starts.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            if (m_tabCtrl && m_tabCtrl->BuiltPage(1) && m_tabCtrl->BuiltPage(1)->isAncestorOf(field))
                emit field->editingFinished();
        RunInterpolate(m_doc, this);
    });
    BindCommand(MainCommand::kToolsResetAllCharts, [this] {
        OnToolsResetAllCharts(m_doc);
        UpdateWindowTitle();
    });
    const std::pair<int, void (*)(ProjectDocument&, const ValuePromptRunner&)> prompts[] = {
        {MainCommand::kPumpSafetyFactor, OnPumpSafetyFactor},
        {MainCommand::kFluidLevel, OnFluidLevel},
        {MainCommand::kRiserBoostRate, OnRiserBoostRate}};
    for (const auto& [id, command] : prompts)
        BindCommand(id, [this, command] {
            command(m_doc, [this](ValuePrompt& prompt) { RunValuePrompt(prompt, this); });
            UpdateWindowTitle();
        });
    BindCommand(MainCommand::kHelpHelp, [this] { OnHelpHelp(m_doc); });
    BindCommand(MainCommand::kHelpOnlineDocumentation, [this] { OnHelpOnlineDocumentation(m_doc); });
    BindCommand(MainCommand::kHelpOnlineVideos, [this] { OnHelpOnlineVideos(m_doc); });
    BindCommand(MainCommand::kHelpDocumentationFolder, [this] { OnHelpDocumentationFolder(m_doc); });
    BindCommand(MainCommand::kHelpInstallFolder, [this] { OnHelpInstallFolder(m_doc); });
    BindCommand(MainCommand::kHelpProjectFolder, [this] { OnHelpProjectFolder(m_doc); });
    BindCommand(MainCommand::kHelpScreenInfo, [this] { OnHelpScreenInfo(); });
    BindCommand(MainCommand::kHelpAbout, [this] { OnAppAbout(); });
    BindDocumentCommands();
    BindHydraulicsCommands();
    BindTorqueDragCommands();
    BindResultsChartCommands();
    BindSurveyAnalysisCommands();
    BindUpdateCommands();
    BindCommand(MainCommand::kCreateTallySheet, [this] {
        OnCreateTallySheet(m_doc, this);
        AfterDocumentCommand();
    });
}

void CZevuzaZadodazorirDlg::BindSurveyAnalysisCommands() {
    InstallSurveyAnalysisWindows(this);
    InstallCementingResultsWindow(this);
    InstallReportPictureWriters();
    BindCommand(MainCommand::kMultiStationAnalysis, [this] {
        OnToolsMultiStationAnalysis(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kRawSurveyQcLimits, [this] {
        OnRawSurveyQcLimits(m_doc, this);
        AfterDocumentCommand();
    });
    // A raw-surveys run writes its corrected inclinations into the survey grid.
    BindCommand(MainCommand::kBhaSagCorrection, [this] {
        RunBhaSagCorrectionCommand(m_doc);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kBhaSagResults, [this] {
        OnBhaSagResults(m_doc);
        AfterDocumentCommand();
    });
    // The window keeps the fixed poles with the project.
    BindCommand(MainCommand::kWellpathMagneticInterference, [this] {
        RunWellpathMagneticInterferenceCommand(m_doc);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kWellpathMagneticsResults, [this] {
        OnWellpathMagneticsResults(m_doc);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kBhaSensitivityAnalysis, [this] {
        OnBhaSensitivityAnalysis(m_doc, this);
        AfterDocumentCommand();
    });
}

void CZevuzaZadodazorirDlg::BindTorqueDragCommands() {
    // The engineering page shows the driller's grids of the run (or their
    // absence) and the desired standoff the options window may rewrite.
    auto afterwards = [this] {
        if (auto* engineering = m_tabCtrl ? qobject_cast<CMainDlg_Tab3*>(m_tabCtrl->BuiltPage(2)) : nullptr)
            engineering->RefreshFromDocument();
        AfterDocumentCommand();
    };
    BindCommand(MainCommand::kTorqueAndDrag, [this, afterwards] {
        RunTorqueDragCommand(m_doc);
        afterwards();
    });
    BindCommand(MainCommand::kTorqueAndDragSnapshot, [this, afterwards] {
        RunTorqueDragSnapshotCommand(m_doc);
        afterwards();
    });
    BindCommand(MainCommand::kAirDrillingOptions, [this, afterwards] {
        OnAirDrillingOptions(m_doc, this);
        afterwards();
    });
    BindCommand(MainCommand::kOuterStringProperties, [this, afterwards] {
        OnOuterStringProperties(m_doc, this);
        afterwards();
    });
    BindCommand(MainCommand::kStandoffParameters, [this, afterwards] {
        OnStandoffParameters(m_doc, this);
        afterwards();
    });
    BindCommand(MainCommand::kTndStepInterval, [this, afterwards] {
        OnTndStepInterval(m_doc, this);
        afterwards();
    });
    BindCommand(MainCommand::kStressData, [this] { OnStressData(m_doc, this); });
    BindCommand(MainCommand::kToolsJarPlacement, [this] { OnJarPlacement(m_doc, this); });
    // The packer window keeps its inputs in the project and may set the cementing string depth.
    BindCommand(MainCommand::kToolsPackerSetting, [this] {
        OnPackerSetting(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kToolsPassThroughDogleg, [this] { OnPassThroughDogleg(m_doc, this); });
    // The data items of the results menus show a results file in the results table.
    for (const ResultsDataCommand& command : ResultsDataCommands())
        BindCommand(command.commandId, [this, bound = &command] { RunResultsDataCommand(m_doc, *bound); });
}

void CZevuzaZadodazorirDlg::BindResultsChartCommands() {
    InstallResultsChartViewer();
    // A chart of results older than their inputs says so, as the results page does.
    SetResultsChartNoteSource(StaleNoteForResultsFile);
    for (const ResultsChartCommand& command : ResultsChartCommands()) {
        const int id = command.commandId;
        BindCommand(id, [this, id] {
            RunResultsChartCommand(m_doc, id);
            UpdateWindowTitle();
        });
    }
    for (const int id : {kAnnularVelocityChartCommand, kCciChartCommand, kCuttingsChartCommand})
        BindCommand(id, [this, id] {
            RunHoleCleaningChartCommand(m_doc, id);
            UpdateWindowTitle();
        });
}

void CZevuzaZadodazorirDlg::BindHydraulicsCommands() {
    BindCommand(MainCommand::kHydraulics, [this] { OnHydraulics(); });
    BindCommand(MainCommand::kQuickBitHydraulics, [this] { OnQuickBitHydraulics(m_doc, this); });
    BindCommand(MainCommand::kPumpData, [this] { OnPumpData(m_doc, this); });
    BindCommand(MainCommand::kSurgeSwabParameters, [this] {
        OnSurgeSwabParameters(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kMpdData, [this] { OnMpdData(m_doc, this); });
    BindCommand(MainCommand::kPressureGradients, [this] {
        OnPressureGradients(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kTemperatureGradients, [this] {
        OnTemperatureGradients(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kMudCalculations, [this] { OnMudCalculations(m_doc, this); });
    BindCommand(MainCommand::kAutoFillForce, [this] { OnAutoFillForce(m_doc, this); });
    BindCommand(MainCommand::kPipeClassEditor, [this] {
        OnPipeClassEditor(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kPipeLengthCalculator, [this] { OnPipeLengthCalculator(this); });
    BindCommand(MainCommand::kHydraulicsSummary, [this] {
        WaitCursor wait;
        WriteHydraulicsSummary(m_doc, 0, nullptr);
    });
    BindCommand(MainCommand::kTndSummary, [this] {
        WaitCursor wait;
        WriteTorqueDragSummary(m_doc, 0, nullptr);
    });
    BindCommand(MainCommand::kStandoffSummary, [this] {
        WaitCursor wait;
        WriteStandoffSummary(m_doc, 0, nullptr);
    });
    BindCommand(MainCommand::kPipeTensileYieldLimits, [this] {
        OnPipeTensileYieldLimits(m_doc, this);
        AfterDocumentCommand();
    });
    InstallGradientTablesCompletion();
    // Tools > Casing Design, and the same window from the pressure gradients
    // window's button, which reaches it through the launcher installed here.
    BindCommand(MainCommand::kCasingDesign, [this] {
        OnCasingDesign(m_doc, this);
        AfterDocumentCommand();
    });
    SetCasingDesignLauncher([](ProjectDocument& doc, QWidget* parent) { OnCasingDesign(doc, parent); });
    BindCommand(MainCommand::kTubularCalculator, [this] { OnTubularCalculator(m_doc, this); });
}

void CZevuzaZadodazorirDlg::HandPagesTheirCommands() {
    if (!m_tabCtrl)
        return;
    m_tabCtrl->SetPageBuiltHandler([this](int, QWidget* page) {
        if (auto* surveys = qobject_cast<CMainDlg_Tab2*>(page))
            surveys->SetMultiStationAnalysisCommand([this] {
                OnToolsMultiStationAnalysis(m_doc, this);
                AfterDocumentCommand();
            });
        auto* engineering = qobject_cast<CMainDlg_Tab3*>(page);
        if (!engineering)
            return;
        HydraulicsResultsCommands commands;
        commands.chooseFlowRate = [this](int index) { ChooseHydraulicsResultFlowRate(m_doc, index); };
        commands.moveDepth = [this](int position) { return MoveHydraulicsResultDepth(m_doc, position); };
        engineering->SetHydraulicsResultsCommands(std::move(commands));
    });
}

void CZevuzaZadodazorirDlg::OnHydraulics() {
    RunHydraulicsCommand(m_doc);
    // The engineering page shows the run's results (or their absence) and
    // the page on show whatever the run changed.
    if (auto* engineering = m_tabCtrl ? qobject_cast<CMainDlg_Tab3*>(m_tabCtrl->BuiltPage(2)) : nullptr)
        engineering->RefreshFromDocument();
    AfterDocumentCommand();
}

void CZevuzaZadodazorirDlg::BindDocumentCommands() {
    std::map<QMenu*, QActionGroup*> choiceGroups;
    for (const DocumentCommand& command : DocumentCommands()) {
        const QList<QAction*> actions = CommandActions(command.commandId);
        if (actions.isEmpty())
            continue;
        for (QAction* action : actions) {
            action->setCheckable(static_cast<bool>(command.checked));
            // Alternatives of one menu show a radio mark; the document decides
            // which one holds (UpdateCommandStates), so the group only draws.
            if (command.choice) {
                auto* menu = qobject_cast<QMenu*>(action->parent());
                QActionGroup*& group = choiceGroups[menu];
                if (!group) {
                    group = new QActionGroup(menu ? static_cast<QObject*>(menu) : this);
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                group->addAction(action);
            }
        }
        const DocumentCommand* bound = &command;
        BindCommand(command.commandId, [this, bound] {
            bound->run(m_doc);
            AfterDocumentCommand();
        });
    }
    BindCommand(MainCommand::kAddTortuosity, [this] {
        OnAddTortuosity(m_doc, this);
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kSurveyData, [this] { OnSurveyData(m_doc); });
    BindCommand(MainCommand::k3DView, [this] { On3DView(m_doc, this); });
    BindCommand(MainCommand::kPlanView, [this] { OnPlanView(m_doc); });
    BindCommand(MainCommand::kSectionView, [this] { OnSectionView(m_doc); });
    BindCommand(MainCommand::kDoglegChart, [this] { OnDoglegChart(m_doc); });
    BindCommand(MainCommand::kCustomizeChartColours, [this] { OnCustomizeChartColours(m_doc, this); });
    BindCommand(MainCommand::kFileImportSurvey, [this] {
        ImportSurveyFile(m_doc, [this](SurveyImportMapping& mapping) { RunSurveyImportDialog(mapping, this); });
        AfterDocumentCommand();
    });
    BindCommand(MainCommand::kFileExportBha, [this] { ExportBhaFile(m_doc); });
    BindCommand(MainCommand::kFileImportBha, [this] {
        ImportBhaFile(m_doc);
        AfterDocumentCommand();
    });
    // The sheet may cut the page's last BHA item to the string.
    BindCommand(MainCommand::kFilePrintBha, [this] {
        OnPrintBha(m_doc, this);
        AfterDocumentCommand();
    });
    // Check marks and the surveys-page commands follow the document whenever a menu opens.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
    connect(m_tabCtrl, &CMainTabCtrl::PageShown, this, [this] { UpdateCommandStates(); });
    UpdateCommandStates();
}

void CZevuzaZadodazorirDlg::UpdateCommandStates() {
    for (const DocumentCommand& command : DocumentCommands())
        if (command.checked)
            for (QAction* action : CommandActions(command.commandId))
                action->setChecked(command.checked(m_doc));
    // Tortuosity and the survey data need the surveys page showing a listing of stations.
    const bool surveys =
        SurveyCommandsEnabled(m_tabCtrl ? m_tabCtrl->m_nCurrentPage : 0, m_doc.m_surveysPage.m_nListingSelection);
    for (int id : {MainCommand::kAddTortuosity, MainCommand::kSurveyData})
        for (QAction* action : CommandActions(id))
            action->setEnabled(surveys);
    // Interpolation works on the listing the surveys page shows.
    for (QAction* action : CommandActions(MainCommand::kToolsInterpolate))
        action->setEnabled(InterpolateCommandEnabled(m_tabCtrl ? m_tabCtrl->m_nCurrentPage : 0));
    // The multi-station window and the QC limits work on the raw surveys shown on their page.
    const bool rawSurveys =
        RawSurveyCommandsEnabled(m_tabCtrl ? m_tabCtrl->m_nCurrentPage : 0, m_doc.m_surveysPage.m_nListingSelection);
    for (int id : {MainCommand::kMultiStationAnalysis, MainCommand::kRawSurveyQcLimits})
        for (QAction* action : CommandActions(id))
            action->setEnabled(rawSurveys);
    // The BHA file holds the first page's drill string: only while that page is shown.
    const bool bha = BhaCommandsEnabled(m_tabCtrl ? m_tabCtrl->m_nCurrentPage : 0);
    for (int id : {MainCommand::kFileExportBha, MainCommand::kFileImportBha})
        for (QAction* action : CommandActions(id))
            action->setEnabled(bha);
}

void CZevuzaZadodazorirDlg::AfterDocumentCommand() {
    if (m_tabCtrl)
        if (auto* page = dynamic_cast<IMainPageRefresh*>(m_tabCtrl->Page(m_tabCtrl->m_nCurrentPage)))
            page->RefreshOnShow();
    OnPaint();
    UpdateCommandStates();
    UpdateWindowTitle();
    UpdateStaleResultsPane();
}

void CZevuzaZadodazorirDlg::BindCommand(int commandId, std::function<void()> handler) {
    const QList<QAction*> actions = CommandActions(commandId);
    if (actions.isEmpty() || !handler)
        return;
    for (QAction* item : actions)
        connect(item, &QAction::triggered, this, handler);
    m_boundCommands.insert(commandId);
}

QAction* CZevuzaZadodazorirDlg::CommandAction(int commandId) const {
    auto found = m_commandActions.find(commandId);
    return found == m_commandActions.end() ? nullptr : found->second;
}

QList<QAction*> CZevuzaZadodazorirDlg::CommandActions(int commandId) const {
    QList<QAction*> actions;
    const auto [first, last] = m_commandActions.equal_range(commandId);
    for (auto it = first; it != last; ++it)
        actions.append(it->second);
    return actions;
}

void CZevuzaZadodazorirDlg::BuildToolBar() {
    if (m_toolBar) {
        removeToolBar(m_toolBar);
        delete m_toolBar;
    }
    m_bLargeToolBar = UseLargeToolBar(MeasureScreen());
    m_toolBar = new QToolBar("Tool Bar", this);
    m_toolBar->setObjectName(m_bLargeToolBar ? "largeToolBar" : "smallToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(m_bLargeToolBar ? QSize(32, 32) : QSize(20, 20));
    for (const MainToolButton& button : MainToolButtons()) {
        QAction* tool = m_toolBar->addAction(ToolBarIcon(QString(":/app/toolbar/%1.png").arg(button.icon)), button.toolTip);
        tool->setObjectName(QString("tool%1").arg(button.commandId));
        tool->setToolTip(button.toolTip);
        // A button runs its menu item's command and is greyed whenever the item is.
        if (QAction* menuAction = CommandAction(button.menuCommandId)) {
            tool->setEnabled(menuAction->isEnabled());
            connect(tool, &QAction::triggered, menuAction, &QAction::trigger);
            connect(menuAction, &QAction::enabledChanged, tool, &QAction::setEnabled);
        }
    }
    if (m_bLargeToolBar)
        m_toolBar->setFixedHeight(60);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CZevuzaZadodazorirDlg::BuildStatusBar() {
    m_statusText = new QLabel(this);
    m_statusText->setObjectName("statusText");
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName("statusProgress");
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    // Two panes: the text takes all but the last 300 pixels, the progress bar the rest.
    m_progressBar->setFixedWidth(290);
    statusBar()->addWidget(m_statusText, 1);
    m_staleResults = new QLabel(QString::fromLatin1(kStaleResultsNote), this);
    m_staleResults->setObjectName("staleResults");
    m_staleResults->setStyleSheet("color: #C00000; font-weight: bold;");
    m_staleResults->setVisible(false);
    statusBar()->addPermanentWidget(m_staleResults);
    statusBar()->addPermanentWidget(m_progressBar);
}

void CZevuzaZadodazorirDlg::UpdateStaleResultsPane() {
    if (m_staleResults)
        m_staleResults->setVisible(AnyResultsAreStale(m_doc));
}

void CZevuzaZadodazorirDlg::ScaleControls() {
    // The tab control and the description record the measurement; the other
    // project fields only take the scaled font.
    m_screenScale.m_bRecord = 1;
    m_screenScale.ScaleControl(m_tabCtrl);
    m_screenScale.ScaleControl(m_descriptionEdit);
    m_screenScale.m_bRecord = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{m_projectNameEdit, m_descriptionLabel, m_projectNameLabel,
                                                            m_projectFrame})
        m_screenScale.ScaleControl(control);
}

bool CZevuzaZadodazorirDlg::OnInitDialog() {
    ScaleControls();
    BuildToolBar();

    if (m_doc.m_strProgramFolder.empty()) {
        std::string folder;
        GetExePath(folder, 0);
        m_doc.m_strProgramFolder = folder;
    }
    if (m_doc.m_strTempFolder.empty())
        m_doc.m_strTempFolder = UserTemporaryFolder();
    if (!InitialiseProjectDocument(m_doc, m_doc.m_strProgramFolder, m_doc.m_strTempFolder, PrepareUserDataFolder()))
        return false;

    m_tabCtrl->setFont(m_screenScale.GetScaledFont());
    HandPagesTheirCommands();
    m_tabCtrl->CreatePages(&m_doc, this);
    connect(m_tabCtrl, &CMainTabCtrl::PageShown, this, [this] { OnPaint(); });

    OpenCommandLineProject(m_doc);
    ShowProject(!m_doc.m_strCommandLineFile.empty());
    // The last step: the user's automatic-check setting; the check itself
    // waits for the first paint, so the window is never held by it.
    if (ReadStartUpUpdateSetting(m_doc)) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(this, &CZevuzaZadodazorirDlg::FirstPainted, this, [this, once] {
            disconnect(*once);
            CheckForUpdatesAfterFirstPaint();
        });
    }
    UpdateCommandStates();
    return true;
}

void CZevuzaZadodazorirDlg::CheckForUpdatesAfterFirstPaint() {
    RunUpdateCommand([this](const UpdateContext& context, const ExchangeRunner& runner,
                            const std::function<void(bool)>& done) {
        CheckForUpdatesOnStart(context, m_doc.m_bCheckForUpdates, runner, done);
    }, [this] { emit StartUpUpdateCheckDone(); });
}

void CZevuzaZadodazorirDlg::BindUpdateCommands() {
    BindCommand(MainCommand::kHelpCheckForUpdate, [this] {
        RunUpdateCommand([](const UpdateContext& context, const ExchangeRunner& runner,
                            const std::function<void(bool)>& done) {
            OnCheckForUpdate(context, runner, [done] { done(false); });
        }, {});
    });
    BindCommand(MainCommand::kHelpDownloadUpdates, [this] {
        RunUpdateCommand([](const UpdateContext& context, const ExchangeRunner& runner,
                            const std::function<void(bool)>& done) {
            OnDownloadUpdates(context, runner, [done] { done(false); });
        }, {});
    });
    BindCommand(MainCommand::kHelpDownloadAndInstallUpdates, [this] {
        RunUpdateCommand([](const UpdateContext& context, const ExchangeRunner& runner,
                            const std::function<void(bool)>& done) { OnDownloadAndInstallUpdates(context, runner, done); },
                         [this] { emit DownloadAndInstallDone(); });
    });
}

// A progress dialog over the window whose Cancel sets `cancelled`.
QPointer<QProgressDialog> CZevuzaZadodazorirDlg::ShowUpdateProgress(const QString& text,
                                                                  const std::shared_ptr<std::atomic<bool>>& cancelled) {
    auto* progress = new QProgressDialog(text, "Cancel", 0, 0, this);
    progress->setWindowTitle("Zaveza Dozudavidiz update");
    progress->setMinimumWidth(420); // the whole label, version included
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, progress, [cancelled] { *cancelled = true; });
    progress->show();
    return progress;
}

void CZevuzaZadodazorirDlg::RunUpdateCommand(const UpdateCommand& command, const std::function<void()>& over) {
    // One update command at a time: the menu's update commands are off
    // while one runs.
    const std::vector<QAction*> commands = {CommandAction(MainCommand::kHelpCheckForUpdate),
                                            CommandAction(MainCommand::kHelpDownloadUpdates),
                                            CommandAction(MainCommand::kHelpDownloadAndInstallUpdates)};
    for (QAction* action : commands)
        if (action != nullptr)
            action->setEnabled(false);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    UpdateContext context = MakeUpdateContext(m_doc);
    context.config.cancelled = cancelled;
    // The window as the callbacks see it, gone once it is deleted; shared,
    // so that the callbacks and the threads pass it on without copying the
    // guard itself.
    const auto window = std::make_shared<const QPointer<CZevuzaZadodazorirDlg>>(this);
    // Each exchange runs on a thread of its own under a progress dialog; it
    // ends by its own deadline or within a tenth of a second of Cancel, and
    // what follows it runs here, on the window's thread. Detached: a service
    // that is slow to answer never holds the window's close, and an answer
    // that comes when the window has gone is dropped.
    const ExchangeRunner runner = [window, cancelled](const std::string& text, std::function<void()> work,
                                                      std::function<void()> then) {
        if (!*window)
            return;
        const QPointer<QProgressDialog> dialog = (*window)->ShowUpdateProgress(QString::fromStdString(text), cancelled);
        std::thread([window, dialog, work = std::move(work), then = std::move(then)] {
            work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [window, dialog, then] {
                    // Gone at once: a dialog left for a later deletion could
                    // be shown again by its own delayed-show timer.
                    delete dialog.data();
                    if (*window)
                        then();
                },
                Qt::QueuedConnection);
        }).detach();
    };
    command(context, runner, [window, commands, over](bool mustClose) {
        if (!*window)
            return;
        for (QAction* action : commands)
            if (action != nullptr)
                action->setEnabled(true);
        if (over)
            over();
        emit (*window)->UpdateCommandDone();
        // The new program runs, or a forced update was declined: this one
        // closes as its close command does.
        if (mustClose)
            (*window)->OnClose();
    });
}

void CZevuzaZadodazorirDlg::GetWellGeometryTable(TextRows& table, int& lastColumn, int& lastRow) const {
    ::GetWellGeometryTable(WellGeometryGridTexts(m_doc.m_drillStringPage.m_wellGeometryGrid), table, lastColumn,
                           lastRow);
}

void CZevuzaZadodazorirDlg::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!m_bPainted) {
        m_bPainted = true;
        emit FirstPainted();
    }
}

void CZevuzaZadodazorirDlg::OnPaint() {
    if (m_doc.m_nSuppressRepaint == 0 && m_schematic)
        m_schematic->update();
}

bool CZevuzaZadodazorirDlg::IsTextEntry(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

bool CZevuzaZadodazorirDlg::HandleShortcut(int key) {
    switch (key) {
    case Qt::Key_S: OnFileSaveAs(); return true;
    case Qt::Key_N: OnFileNew(); return true;
    case Qt::Key_O: OnFileOpen(); return true;
    case Qt::Key_X: OnFileExit(); return true;
    default: return false;
    }
}

bool CZevuzaZadodazorirDlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) {
        // Whatever the engineer typed or clicked on the first page may have
        // changed the well geometry: the schematic beside it follows.
        QWidget* firstPage = m_tabCtrl ? m_tabCtrl->Page(0) : nullptr;
        if (firstPage && firstPage->isAncestorOf(widget))
            OnPaint();
        return QMainWindow::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    // In a text field or a grid's cell editor Ctrl+X cuts, as everywhere on
    // the desktop; an engineer who cuts a project name must not be asked to
    // leave the program. Everywhere else it is File > Exit.
    // (The key is the field's also when the field passed it on to its parents.)
    const bool cutInField =
        key->key() == Qt::Key_X && (IsTextEntry(widget) || IsTextEntry(QApplication::focusWidget()));
    const bool shortcutKey = control && !cutInField &&
                             (key->key() == Qt::Key_S || key->key() == Qt::Key_N || key->key() == Qt::Key_O ||
                              key->key() == Qt::Key_X);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key for the field so that it arrives as a key press here
        // (a field would otherwise cut with Ctrl+X).
        if (shortcutKey) {
            event->accept();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (shortcutKey)
        return HandleShortcut(key->key());
    const bool enterOrEscape =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    // Only a dialog closes on these keys: an input page that is a dialog never receives them.
    if (enterOrEscape && qobject_cast<QDialog*>(widget) && widget != this)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void CZevuzaZadodazorirDlg::closeEvent(QCloseEvent* event) {
    if (m_bClosingAllowed || CloseMainWindow(m_doc)) {
        m_bClosingAllowed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void CZevuzaZadodazorirDlg::OnClose() { close(); }

void CZevuzaZadodazorirDlg::OnFileExit() {
    if (!ExitMainWindow(m_doc))
        return;
    m_bClosingAllowed = true;
    close();
}

void CZevuzaZadodazorirDlg::OnFileNew() {
    // Unless the engineer cancelled at the question to save the changed
    // project, a new one replaced it.
    ShowProject(RunNewProject(m_doc));
}

void CZevuzaZadodazorirDlg::OnFileOpen() { ShowProject(RunOpenProject(m_doc)); }

void CZevuzaZadodazorirDlg::ShowProject(bool replaced) {
    m_projectNameEdit->setText(QString::fromStdString(m_doc.m_strProjectName));
    m_descriptionEdit->setText(QString::fromStdString(m_doc.m_strProjectDescription));
    // A new or opened project starts on the first page, shown afresh, with
    // the fluid list read again from the library and the project's fluid
    // still chosen in it.
    if (replaced)
        RefillFluidListKeepingChoice(m_doc);
    if (replaced && m_tabCtrl->count() > 0)
        m_tabCtrl->ShowPage(0);
    OnPaint();
    UpdateCommandStates();
    UpdateWindowTitle();
}
void CZevuzaZadodazorirDlg::OnFileSave() {
    m_doc.SaveProject(false);
    UpdateWindowTitle();
}
void CZevuzaZadodazorirDlg::OnFileSaveAs() {
    m_doc.SaveProject(true);
    UpdateWindowTitle();
}

void CZevuzaZadodazorirDlg::OnToolsWellSchematic() {
    CWellSchematic window(
        [this] {
            TextRows table;
            int lastColumn = 0, lastRow = 0;
            GetWellGeometryTable(table, lastColumn, lastRow);
            return table;
        },
        [this] { return m_doc.m_nLengthUnit; }, this);
    window.m_bDraw = 1;
    RunModal(window);
}

void CZevuzaZadodazorirDlg::OnHelpScreenInfo() {
    CScreenInfo info(this);
    const ScreenMetrics screen = MeasureScreen();
    info.SetValues(m_doc.m_screenScale, screen.width, screen.height);
    RunModal(info);
}

void CZevuzaZadodazorirDlg::OnAppAbout() {
    CAboutDlg about(this);
    about.m_strVersionLine = "Zaveza Dozudavidiz, v" + QString::fromStdString(m_doc.m_strVersion);
    about.OnInitDialog();
    RunModal(about);
}

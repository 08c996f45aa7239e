// Help > Check for update, Download updates, Download and Install updates and
// Auto check for updates, and the check at start-up, run from the main window
// against a loopback stand-in for the update service that the program
// folder's configuration names.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/ProgramFile.h"
#include "platform/ui/ProgramStart.h"
#include "platform/zip/ZipFiles.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/update/LoopbackUpdateServer.h"
#include "tests/update/SignedReleases.h"
#include "update/PayloadPacking.h"
#include "update/UpdateServiceConfig.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kUpdateCaption = "Zaveza Dozudavidiz update";
const std::string kKey = "test-key-0123456789-abcdefghijkl";
const std::string kAad = "test-aad-16bytes";

const PublisherKey& Publisher() {
    static const PublisherKey key(std::string(ZZ_SCRIPTS_DIR) + "/sign-release.sh");
    return key;
}

LoopbackReply ServiceRows(const std::string& rows) {
    return {LoopbackReply::Mode::Answer, R"({"status":"OK","result":")" + PackPayload(rows, kKey, kAad) + "\"}"};
}

// Posts an event to the window and lets the event loop run until the window
// has handled it. Called while the service holds an answer back, it shows
// that the command left the window's thread free: a command that waited on
// the exchange there would hold the event until the answer came.
bool WindowHandlesAnEvent(QObject* window) {
    const auto handled = std::make_shared<bool>(false);
    QTimer::singleShot(0, window, [handled] { *handled = true; });
    return QTest::qWaitFor([handled] { return *handled; }, 60000); // a hang guard only
}

// A scripted reply that the service holds back until the test releases it.
LoopbackReply Held(LoopbackReply reply) {
    reply.held = true;
    return reply;
}

// The user's home (with Downloads and the data folder) in a scratch folder,
// program starts recorded instead of made, and a main window whose program
// folder holds a stand-in for the running program file.
class MainWindowUpdateMenuTest : public ::testing::Test {
protected:
    MainWindowUpdateMenuTest() {
        fs::create_directories(home.Path() / "Downloads");
        env.Set("HOME", home.Path().c_str());
        env.Set("XDG_DATA_HOME", (home.Path() / "data").c_str());
        std::string running;
        GetExePath(running, 1);
        programName = fs::path(running).filename().string();
        WriteWholeFile(program.File(programName), "old program");
        SetProgramStarter([this](const std::string& path) {
            started.push_back(path);
            return true;
        });
    }
    ~MainWindowUpdateMenuTest() override { SetProgramStarter({}); }

    void Configure(const std::string& port) {
        WriteWholeFile(program.File("update-service.json"),
                       R"({"host":"127.0.0.1","port":")" + port + R"(","key":")" + kKey +
                           R"(","additionalData":")" + kAad +
                           R"(","identifierWord":"QWERTY","organization":"Test Drilling Co","publicKey":")" +
                           Publisher().PublicHex() + "\"}");
    }
    std::string SetupFile() const { return (home.Path() / "data" / "Zaveza Dozudavidiz" / "setup.json").string(); }
    void WriteSetting(bool on) {
        fs::create_directories(fs::path(SetupFile()).parent_path());
        WriteWholeFile(SetupFile(), on ? R"({"checkForUpdates":true})" : R"({"checkForUpdates":false})");
    }
    void Start() { StartAndShowMainWindow(w, program, temp, 1280, 800); }
    // Chooses the item from the Help menu as the user does.
    void Choose(int command) {
        QAction* action = w.CommandAction(command);
        ASSERT_NE(action, nullptr) << command;
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
        QCoreApplication::processEvents();
    }
    // Chooses an update command and waits until it is over: its exchanges
    // run beside the window, each ending by its time-outs (10 s at most
    // against a loopback service that answers or refuses at once).
    void ChooseAndWait(int command) {
        QSignalSpy done(&w, &CZevuzaZadodazorirDlg::UpdateCommandDone);
        Choose(command);
        ASSERT_TRUE(done.count() == 1 || done.wait(30000)) << command;
    }

    TestUserInterface ui;
    EnvironmentOverride env;
    ScratchFolder home, program, temp;
    std::string programName;
    std::vector<std::string> started;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowUpdateMenuTest, HelpMenuRunsTheUpdateCommands) {
    WriteSetting(false);
    LoopbackUpdateServer server({ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"),
                                 ServiceRows(R"([{"FILE_VERSION":"1.0.0.0"}])")});
    Configure(server.Port());
    Start();

    // The four items sit in the Help menu, enabled; the toggle shows the
    // setting read at start-up.
    QMenu* help = nullptr;
    for (QAction* menu : w.menuBar()->actions())
        if (menu->text() == "&Help")
            help = menu->menu();
    ASSERT_NE(help, nullptr);
    const std::vector<std::pair<int, QString>> items = {
        {MainCommand::kHelpCheckForUpdate, "Check for update"},
        {MainCommand::kHelpDownloadUpdates, "Download updates"},
        {MainCommand::kHelpDownloadAndInstallUpdates, "Download and Install updates"},
        {MainCommand::kHelpAutoCheckForUpdates, "Auto check for updates"}};
    for (const auto& [id, text] : items) {
        QAction* action = w.CommandAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(help->actions().contains(action)) << id;
        EXPECT_EQ(action->text(), text);
        EXPECT_TRUE(action->isEnabled()) << id;
    }
    QAction* toggle = w.CommandAction(MainCommand::kHelpAutoCheckForUpdates);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());

    ui.ExpectMessage("Zaveza Dozudavidiz 2.8.0.0 now available", IDOK, kUpdateCaption);
    ChooseAndWait(MainCommand::kHelpCheckForUpdate);
    ui.ExpectMessage("Zaveza Dozudavidiz is up to date", IDOK, kUpdateCaption);
    ChooseAndWait(MainCommand::kHelpCheckForUpdate);
    ASSERT_EQ(server.Requests().size(), 2u);

    // The toggle switches the setting, its check mark and the file; twice
    // restores all three.
    const std::vector<std::pair<bool, std::string>> toggles = {{true, R"({"checkForUpdates":true})"},
                                                              {false, R"({"checkForUpdates":false})"}};
    for (const auto& [checked, file] : toggles) {
        Choose(MainCommand::kHelpAutoCheckForUpdates);
        EXPECT_EQ(w.m_doc.m_bCheckForUpdates, checked ? 1 : 0);
        EXPECT_EQ(toggle->isChecked(), checked);
        EXPECT_EQ(ReadWholeFile(SetupFile()), file);
    }

    // A service that does not answer, and no configuration at all: each
    // command says the check failed.
    const RefusingLoopbackPort refusing;
    Configure(refusing.Port());
    for (int command : {MainCommand::kHelpCheckForUpdate, MainCommand::kHelpDownloadUpdates,
                        MainCommand::kHelpDownloadAndInstallUpdates}) {
        ui.ExpectMessage("Update check failed: the update service did not answer", IDOK, kUpdateCaption);
        ChooseAndWait(command);
    }
    fs::remove(program.File("update-service.json"));
    ui.ExpectMessage("Update check failed: no update service is configured", IDOK, kUpdateCaption);
    ChooseAndWait(MainCommand::kHelpDownloadUpdates);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ReadWholeFile(program.File(programName)), "old program");
}

TEST_F(MainWindowUpdateMenuTest, DownloadAndInstallReplacesTheProgramAndCloses) {
    WriteSetting(false);
    // The package: the new program under the running program's name, signed
    // by the publisher. The service sends the files it is asked for as one
    // zip: here the package.
    const std::string package = ZipOf(SignedRelease(Publisher(), programName, "new program", "2.8.0.0"));
    LoopbackUpdateServer server(
        {ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"), ServiceRows(R"([{"FILENAME":"update-2.8.zip"}])"),
         {LoopbackReply::Mode::Answer, PackPayload(ZipOf({{"update-2.8.zip", package}}), kKey, kAad)},
         ServiceRows("[]")});
    Configure(server.Port());
    Start();
    ui.ExpectMessage("Do you wish to update Zaveza Dozudavidiz to 2.8.0.0?", IDYES, kUpdateCaption);
    QSignalSpy done(&w, &CZevuzaZadodazorirDlg::DownloadAndInstallDone);
    Choose(MainCommand::kHelpDownloadAndInstallUpdates);
    ASSERT_TRUE(done.count() == 1 || done.wait(10000));
    EXPECT_EQ(ReadWholeFile(program.File(programName)), "new program");
    EXPECT_FALSE(fs::exists(program.File(programName + ".bak"))) << "no old program left to run";
    EXPECT_EQ(ReadWholeFile(program.File(kReleaseModuleName)), kReleaseModuleBytes) << "the module with it";
    EXPECT_EQ(started, std::vector<std::string>{program.File(programName)});
    EXPECT_FALSE(fs::exists(home.Path() / "Downloads" / programName));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The download waits on a service that holds its answer back: the window
// goes on handling its events, and Cancel in the progress dialog ends the
// download at once with nothing installed and nothing more asked.
TEST_F(MainWindowUpdateMenuTest, DownloadAndInstallLeavesTheWindowAnsweringAndCancelEndsIt) {
    WriteSetting(false);
    LoopbackUpdateServer server({ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"),
                                 ServiceRows(R"([{"FILENAME":"update-2.8.zip"}])"),
                                 Held({LoopbackReply::Mode::Silent, ""})});
    Configure(server.Port());
    Start();
    ui.ExpectMessage("Do you wish to update Zaveza Dozudavidiz to 2.8.0.0?", IDYES, kUpdateCaption);
    QSignalSpy done(&w, &CZevuzaZadodazorirDlg::DownloadAndInstallDone);
    Choose(MainCommand::kHelpDownloadAndInstallUpdates);
    // The package's exchange has begun and waits: the server has its third
    // request and holds the answer until the client gives up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received() == 3; }, 60000)); // a hang guard only
    QProgressDialog* progress = w.findChild<QProgressDialog*>();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            progress = w.findChild<QProgressDialog*>();
            return progress != nullptr && progress->isVisible() && progress->labelText().startsWith("Downloading");
        },
        60000));
    EXPECT_EQ(progress->labelText(), "Downloading Zaveza Dozudavidiz 2.8.0.0...");
    EXPECT_TRUE(WindowHandlesAnEvent(&w)) << "the window's events run while the download waits";
    EXPECT_EQ(done.count(), 0) << "still waiting on the service";
    EXPECT_TRUE(progress->isModal() || progress->windowModality() == Qt::WindowModal);
    EXPECT_EQ(progress->windowTitle(), "Zaveza Dozudavidiz update");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString::fromUtf8(folder) + "/download-progress.png");
    // The user presses the dialog's Cancel button: the download ends telling
    // nothing (the service never answers, so a message here could only come
    // from a download that went on). The wait for the end is a hang guard
    // only, a third of the program's read timeout.
    QPushButton* cancel = nullptr;
    for (QPushButton* button : progress->findChildren<QPushButton*>())
        if (button->text() == "Cancel")
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(done.count() == 1 || done.wait(UpdateServiceConfig{}.readTimeoutMs / 3));
    ui.VerifyAllUsed(); // no message after Cancel
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ReadWholeFile(program.File(programName)), "old program");
    EXPECT_FALSE(fs::exists(program.File(programName + ".bak")));
    EXPECT_FALSE(fs::exists(program.File(kReleaseModuleName)));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CommandAction(MainCommand::kHelpDownloadAndInstallUpdates)->isEnabled());
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(MainWindowUpdateMenuTest, StartUpReadsTheSettingThenChecks) {
    struct Case {
        const char* what;
        bool fileWritten; // false: a first run without "setup.json"
        bool on;
        std::vector<LoopbackReply> script;
        std::string question;
        std::string caption;
        int answer;
        bool closes;
        size_t requests;
    };
    const std::string notForced = "Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?";
    const std::string forced = "2.8.0.0 update availible, you must update now";
    const Case cases[] = {
        {"switched off: no request", true, false, {ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])")}, "", "", 0, false, 0},
        {"up to date: silent", true, true, {ServiceRows(R"([{"FILE_VERSION":"1.0.0.0"}])")}, "", "", 0, false, 1},
        {"first run: on, not forced, No",
         false,
         true,
         {ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"), ServiceRows(R"([{"FORCE_UPDATE":0}])")},
         notForced,
         kUpdateCaption,
         IDNO,
         false,
         2},
        {"forced, No: the window closes",
         true,
         true,
         {ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"), ServiceRows(R"([{"FORCE_UPDATE":"1"}])")},
         forced,
         "Engineering Update",
         IDNO,
         true,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZevuzaZadodazorirDlg window;
        std::error_code ignored;
        fs::remove(SetupFile(), ignored);
        if (c.fileWritten)
            WriteSetting(c.on);
        LoopbackUpdateServer server(c.script);
        Configure(server.Port());
        if (!c.question.empty())
            ui.ExpectMessage(c.question, c.answer, c.caption);
        // As the program starts: initialised, then shown, then its events run.
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        window.m_doc.m_strProgramFolder = program.Path().string() + "/";
        window.m_doc.m_strTempFolder = temp.Path().string() + "/";
        ASSERT_TRUE(window.OnInitDialog());
        QSignalSpy done(&window, &CZevuzaZadodazorirDlg::StartUpUpdateCheckDone);
        window.resize(1280, 800);
        window.show();
        if (c.on)
            EXPECT_TRUE(done.count() == 1 || done.wait(10000));
        else
            QTest::qWait(100);
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(window.m_doc.m_bCheckForUpdates, c.on ? 1 : 0);
        EXPECT_EQ(window.CommandAction(MainCommand::kHelpAutoCheckForUpdates)->isChecked(), c.on);
        EXPECT_EQ(ReadWholeFile(SetupFile()), c.on ? R"({"checkForUpdates":true})" : R"({"checkForUpdates":false})");
        ui.VerifyAllUsed();
        // Unasked, the server stops by itself after its wait.
        EXPECT_EQ(server.Requests().size(), c.requests);
    }
    EXPECT_TRUE(started.empty());
}

// Yes to the question at start-up fetches the release beside the window,
// as Download and Install does, installs the program and module, and closes.
TEST_F(MainWindowUpdateMenuTest, StartUpYesInstallsBesideTheWindowAndCloses) {
    WriteSetting(true);
    const std::string package = ZipOf(SignedRelease(Publisher(), programName, "new program", "2.8.0.0"));
    LoopbackUpdateServer server({ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"), ServiceRows(R"([{"FORCE_UPDATE":0}])"),
                                 ServiceRows(R"([{"FILENAME":"update-2.8.zip"}])"),
                                 Held({LoopbackReply::Mode::Answer, PackPayload(ZipOf({{"update-2.8.zip", package}}), kKey, kAad)}),
                                 ServiceRows("[]")});
    Configure(server.Port());
    ui.ExpectMessage("Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?", IDYES, kUpdateCaption);
    QSignalSpy done(&w, &CZevuzaZadodazorirDlg::StartUpUpdateCheckDone);
    Start();
    // The package is asked for and held back: the progress dialog is up and
    // the window goes on handling its events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received() == 4; }, 60000)); // a hang guard only
    const QProgressDialog* progress = w.findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(WindowHandlesAnEvent(&w)) << "the window's events run while the package comes";
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(ReadWholeFile(program.File(programName)), "old program") << "nothing installed before the package";
    server.Release();
    ASSERT_TRUE(done.count() == 1 || done.wait(60000)); // a hang guard only
    EXPECT_EQ(ReadWholeFile(program.File(programName)), "new program");
    EXPECT_EQ(ReadWholeFile(program.File(kReleaseModuleName)), kReleaseModuleBytes);
    EXPECT_EQ(started, std::vector<std::string>{program.File(programName)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 60000)) << "the window closes";
    EXPECT_EQ(server.Requests().size(), 5u);
}

// The check at start-up waits for the first paint and runs beside the
// window: while the service holds its answer back the window goes on
// handling events, and the question comes when the answers are in.
TEST_F(MainWindowUpdateMenuTest, StartUpCheckRunsAfterTheFirstPaintWithoutHoldingTheWindow) {
    WriteSetting(true);
    LoopbackUpdateServer server(
        {Held(ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])")), ServiceRows(R"([{"FORCE_UPDATE":0}])")});
    Configure(server.Port());
    bool painted = false;
    std::size_t requestsWhenPainted = 0;
    QObject::connect(&w, &CZevuzaZadodazorirDlg::FirstPainted, &w, [&] {
        painted = true;
        requestsWhenPainted = server.Received();
    });
    QSignalSpy done(&w, &CZevuzaZadodazorirDlg::StartUpUpdateCheckDone);
    ui.ExpectMessage("Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?", IDNO, kUpdateCaption);
    StartMainWindow(w, program, temp);
    w.resize(1280, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received() == 1; }, 60000)); // a hang guard only
    ASSERT_TRUE(painted);
    EXPECT_EQ(requestsWhenPainted, 0u) << "asked only once the window had painted";
    EXPECT_TRUE(WindowHandlesAnEvent(&w)) << "the window's events run while the service holds its answer";
    EXPECT_EQ(done.count(), 0);
    server.Release();
    ASSERT_TRUE(done.count() == 1 || done.wait(60000)); // a hang guard only
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(started.empty());
}

// Every update command runs its exchanges beside the window. Against a
// service that holds each answer back until the test lets it go, the window
// handles its events during every exchange, and the command then ends as it
// should. Against one that never answers (the exchange would wait out its
// 30 s read time-out), Cancel in the progress dialog ends each command at
// once: nothing told, nothing in Downloads, the program as it was, and the
// commands free again.
TEST_F(MainWindowUpdateMenuTest, EveryUpdateCommandRunsBesideTheWindowAndCancelEndsIt) {
    WriteSetting(false);
    const std::string package = ZipOf(SignedRelease(Publisher(), programName, "new program", "2.8.0.0"));
    const LoopbackReply version = Held(ServiceRows(R"([{"FILE_VERSION":"2.8.0.0"}])"));
    const LoopbackReply silent = Held({LoopbackReply::Mode::Silent, ""});
    constexpr int kStartUp = -1; // the check of a window that starts with the setting on
    struct Case {
        const char* what;
        int command;
        std::vector<LoopbackReply> script; // every answer held back until released
        std::vector<std::pair<std::string, int>> questions;
        std::size_t downloads; // entries in Downloads afterwards
    };
    const Case cases[] = {
        {"Check for update", MainCommand::kHelpCheckForUpdate, {version},
         {{"Zaveza Dozudavidiz 2.8.0.0 now available", IDOK}}, 0},
        {"Download updates", MainCommand::kHelpDownloadUpdates,
         {version, Held(ServiceRows(R"([{"FILENAME":"update-2.8.zip"}])")),
          Held({LoopbackReply::Mode::Answer, PackPayload(ZipOf({{"update-2.8.zip", package}}), kKey, kAad)}),
          Held(ServiceRows("[]"))},
         {}, 1},
        {"Download and Install, declined", MainCommand::kHelpDownloadAndInstallUpdates, {version},
         {{"Do you wish to update Zaveza Dozudavidiz to 2.8.0.0?", IDNO}}, 0},
        {"the check at start-up, declined", kStartUp, {version, Held(ServiceRows(R"([{"FORCE_UPDATE":0}])"))},
         {{"Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?", IDNO}}, 0},
    };
    Start();
    for (const Case& c : cases) {
        for (const bool cancel : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (cancel ? ", cancelled" : ", answered"));
            for (const auto& entry : fs::directory_iterator(home.Path() / "Downloads"))
                fs::remove_all(entry.path());
            LoopbackUpdateServer server(cancel ? std::vector<LoopbackReply>{silent} : c.script);
            Configure(server.Port());
            if (!cancel)
                for (const auto& [question, answer] : c.questions)
                    ui.ExpectMessage(question, answer, kUpdateCaption);
            std::unique_ptr<CZevuzaZadodazorirDlg> starting;
            CZevuzaZadodazorirDlg* window = &w;
            if (c.command == kStartUp) {
                WriteSetting(true);
                starting = std::make_unique<CZevuzaZadodazorirDlg>();
                window = starting.get();
            }
            QSignalSpy done(window, &CZevuzaZadodazorirDlg::UpdateCommandDone);
            if (c.command == kStartUp) {
                StartMainWindow(*window, program, temp);
                window->resize(1280, 800);
                window->show();
                WriteSetting(false);
            } else {
                Choose(c.command);
            }
            if (cancel) {
                // The first exchange has begun and waits on the service.
                ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received() == 1; }, 60000)); // a hang guard only
                QProgressDialog* progress = nullptr;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        progress = window->findChild<QProgressDialog*>();
                        return progress != nullptr && progress->isVisible();
                    },
                    60000));
                EXPECT_EQ(progress->labelText(), "Asking the update service for the latest version...");
                EXPECT_TRUE(WindowHandlesAnEvent(window));
                QPushButton* cancelButton = nullptr;
                for (QPushButton* button : progress->findChildren<QPushButton*>())
                    if (button->text() == "Cancel")
                        cancelButton = button;
                ASSERT_NE(cancelButton, nullptr);
                QTest::mouseClick(cancelButton, Qt::LeftButton);
            } else {
                // Each exchange in turn: the service has the request and
                // holds the answer; the window handles an event meanwhile
                // and the command is not over; then the answer goes.
                for (std::size_t exchange = 1; exchange <= c.script.size(); ++exchange) {
                    SCOPED_TRACE("exchange " + std::to_string(exchange));
                    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Received() == exchange; }, 60000));
                    EXPECT_TRUE(WindowHandlesAnEvent(window)) << "the window's events run while the service holds its answer";
                    EXPECT_EQ(done.count(), 0);
                    server.Release();
                }
            }
            // A cancelled exchange would otherwise wait out its 30 s read
            // time-out; the bound is a hang guard only.
            ASSERT_TRUE(done.count() == 1 || done.wait(60000));
            EXPECT_EQ(server.Requests().size(), cancel ? 1u : c.script.size());
            ui.VerifyAllUsed(); // nothing told after Cancel
            EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "Downloads"), {}),
                      static_cast<std::ptrdiff_t>(cancel ? 0 : c.downloads));
            EXPECT_EQ(ReadWholeFile(program.File(programName)), "old program");
            EXPECT_TRUE(window->isVisible());
            for (const QProgressDialog* progress : window->findChildren<QProgressDialog*>())
                EXPECT_FALSE(progress->isVisible()) << "the progress dialog went with its command";
            for (int command : {MainCommand::kHelpCheckForUpdate, MainCommand::kHelpDownloadUpdates,
                                MainCommand::kHelpDownloadAndInstallUpdates})
                EXPECT_TRUE(window->CommandAction(command)->isEnabled()) << command;
        }
    }
    EXPECT_TRUE(started.empty());
}

// The Help menu opened over the window, saved for a look when asked.
TEST_F(MainWindowUpdateMenuTest, HelpMenuPicture) {
    WriteSetting(true);
    Start();
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    QMenu* help = nullptr;
    for (QAction* menu : w.menuBar()->actions())
        if (menu->text() == "&Help")
            help = menu->menu();
    ASSERT_NE(help, nullptr);
    help->popup(w.mapToGlobal(w.menuBar()->actionGeometry(help->menuAction()).bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(w.CommandAction(MainCommand::kHelpAutoCheckForUpdates)->isChecked());
    if (!folder.isEmpty()) {
        QTest::qWait(100);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString::fromUtf8(folder) + "/help-menu-updates.png");
    }
    help->close();
}

} // namespace

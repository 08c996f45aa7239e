#include "update/UpdateCommands.h"

#include "platform/ui/ProgramStart.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"
#include "tests/update/LoopbackUpdateServer.h"
#include "update/PayloadPacking.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kCaption = "Zaveza Dozudavidiz update";

// A user's world in scratch folders: home with Downloads, a program folder
// with a dummy program, the private temporary folder and the data folder.
class UpdateWorld {
public:
    UpdateWorld() {
        fs::create_directories(m_home.Path() / "Downloads");
        m_env.Set("HOME", m_home.Path().c_str());
        m_env.Set("XDG_DATA_HOME", (m_home.Path() / "data").c_str());
        WriteWholeFile(m_program.File("zevuza"), "#!/bin/sh\necho old\n");
        fs::permissions(m_program.File("zevuza"), fs::perms(0755));
        context.companyIdPrefix = "1234567890";
        context.companyIdSuffix = "0987654321";
        context.digestPower = 1;
        context.tempFolder = m_temp.Path().string() + "/";
        context.programPath = m_program.File("zevuza");
        context.runningVersion = "2.7.0.0";
        context.downloadsFolder = GetDownloadsFolder();
    }
    void UseServer(const std::string& port) {
        context.config.host = "127.0.0.1";
        context.config.port = port;
        context.config.key = "test-key-0123456789-abcdefghijkl";
        context.config.additionalData = "test-aad-16bytes";
        context.config.identifierWord = "QWERTY";
        context.config.organization = "Test Drilling Co";
        context.config.connectTimeoutMs = 1000;
        context.config.sendTimeoutMs = 1000;
        context.config.readTimeoutMs = 500;
    }
    std::string Downloads(const std::string& name) const { return (m_home.Path() / "Downloads" / name).string(); }
    std::string Program() const { return context.programPath; }

    UpdateContext context;

private:
    ScratchFolder m_home, m_program, m_temp;
    EnvironmentOverride m_env;
};

std::string Packed(const std::string& bytes) {
    return PackPayload(bytes, "test-key-0123456789-abcdefghijkl", "test-aad-16bytes");
}

LoopbackReply Rows(const std::string& rows) {
    return {LoopbackReply::Mode::Answer, R"({"status":"OK","result":")" + Packed(rows) + "\"}"};
}

std::string ZipOf(const std::string& name, const std::string& bytes) {
    ScratchFolder folder;
    const std::string path = folder.File("p.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    return ReadWholeFile(path);
}

// The service's answers to a whole download: the package name, the package
// (a zip holding the new program), the download count.
std::vector<LoopbackReply> DownloadScript() {
    const std::string package = ZipOf("zevuza", "#!/bin/sh\necho new\n");
    return {Rows(R"([{"FILENAME":"update-2.8.zip"}])"),
            {LoopbackReply::Mode::Answer, Packed(ZipOf("update-2.8.zip", package))},
            Rows("[]")};
}

// Scripted messages, and program starts recorded instead of made.
struct ScriptedUi {
    ScriptedUi() {
        SetProgramStarter([this](const std::string& path) {
            startedPrograms.push_back(path);
            return programsStart;
        });
    }
    ~ScriptedUi() { SetProgramStarter({}); }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    std::vector<std::string> failures;
    ScriptedUserInterface ui{[this](const std::string& what) { failures.push_back(what); }};
    std::vector<std::string> startedPrograms;
    bool programsStart = true;
};

} // namespace

TEST(UpdateCommands, CheckTellsNewerUpToDateAndFailure) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"([{"FILE_VERSION":"2.8.0.0"}])", "Zaveza Dozudavidiz 2.8.0.0 now available"},
        {R"([{"FILE_VERSION":"2.7"}])", "Zaveza Dozudavidiz is up to date"},
        {R"([{"FILE_VERSION":"2.6.9.9"}])", "Zaveza Dozudavidiz is up to date"},
    };
    for (const auto& [rows, message] : cases) {
        UpdateWorld world;
        LoopbackUpdateServer server({Rows(rows)});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(message, IDOK, kCaption);
        OnCheckForUpdate(world.context);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty()) << rows;
    }
}

TEST(UpdateCommands, FailedChecksAreToldAsFailed) {
    UpdateWorld world;
    {
        // No configuration: nothing is asked of the network.
        ScriptedUi s;
        s.ui.ExpectMessage("Update check failed: no update service is configured", IDOK, kCaption);
        s.ui.ExpectMessage("Update check failed: no update service is configured", IDOK, kCaption);
        s.ui.ExpectMessage("Update check failed: no update service is configured", IDOK, kCaption);
        OnCheckForUpdate(world.context);
        OnDownloadUpdates(world.context);
        EXPECT_FALSE(OnDownloadAndInstallUpdates(world.context));
        EXPECT_FALSE(CheckForUpdatesOnStart(world.context, 1));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Silent service.
        LoopbackUpdateServer server({{LoopbackReply::Mode::Silent, ""}, {LoopbackReply::Mode::Silent, ""}});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage("Update check failed: the update service did not answer", IDOK, kCaption);
        OnCheckForUpdate(world.context);
        EXPECT_FALSE(CheckForUpdatesOnStart(world.context, 1)); // silent at start-up
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Refused.
        const RefusingLoopbackPort refusing;
        world.UseServer(refusing.Port());
        ScriptedUi s;
        s.ui.ExpectMessage("Update check failed: the update service did not answer", IDOK, kCaption);
        OnDownloadUpdates(world.context);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
}

TEST(UpdateCommands, DownloadUnpacksIntoDownloads) {
    UpdateWorld world;
    std::vector<LoopbackReply> script = {Rows(R"([{"FILE_VERSION":"2.8.0.0"}])")};
    for (LoopbackReply& reply : DownloadScript())
        script.push_back(reply);
    LoopbackUpdateServer server(script);
    world.UseServer(server.Port());
    ScriptedUi s;
    OnDownloadUpdates(world.context);
    EXPECT_EQ(ReadWholeFile(world.Downloads("zevuza")), "#!/bin/sh\necho new\n");
    EXPECT_FALSE(fs::exists(world.Downloads("update-2.8.zip")));
    ASSERT_EQ(s.ui.m_openedWithDesktop.size(), 1u);
    EXPECT_EQ(s.ui.m_openedWithDesktop[0], world.context.downloadsFolder);
    EXPECT_EQ(server.Requests().size(), 4u); // version, name, package, count
    EXPECT_TRUE(s.failures.empty());
}

TEST(UpdateCommands, InstallReplacesKeepsBakStartsAndCloses) {
    UpdateWorld world;
    WriteWholeFile(world.Downloads("zevuza"), "#!/bin/sh\necho new\n");
    ScriptedUi s;
    EXPECT_TRUE(InstallUpdate(world.context));
    EXPECT_EQ(ReadWholeFile(world.Program()), "#!/bin/sh\necho new\n");
    EXPECT_EQ(ReadWholeFile(world.Program() + ".bak"), "#!/bin/sh\necho old\n");
    EXPECT_EQ(fs::status(world.Program()).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(s.startedPrograms, std::vector<std::string>{world.Program()});
    EXPECT_FALSE(fs::exists(world.Downloads("zevuza")));
    EXPECT_TRUE(s.failures.empty());
}

TEST(UpdateCommands, FailedInstallRestoresTheProgram) {
    UpdateWorld world;
    {
        ScriptedUi s;
        s.ui.ExpectMessage("Could not find new exe file!", IDOK, "Zaveza Dozudavidiz Update");
        EXPECT_FALSE(InstallUpdate(world.context));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // The new program cannot be started: the old one comes back.
        WriteWholeFile(world.Downloads("zevuza"), "#!/bin/sh\necho new\n");
        ScriptedUi s;
        s.programsStart = false;
        s.ui.ExpectMessage("Update failed: the program file could not be replaced", IDOK, kCaption);
        EXPECT_FALSE(InstallUpdate(world.context));
        EXPECT_EQ(ReadWholeFile(world.Program()), "#!/bin/sh\necho old\n");
        EXPECT_FALSE(fs::exists(world.Program() + ".bak"));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
}

TEST(UpdateCommands, StartUpAsksAndInstallsOrCloses) {
    {
        // Not forced, Yes: download, install, close.
        UpdateWorld world;
        std::vector<LoopbackReply> script = {Rows(R"([{"FILE_VERSION":"2.8.0.0"}])"), Rows(R"([{"FORCE_UPDATE":0}])")};
        for (LoopbackReply& reply : DownloadScript())
            script.push_back(reply);
        LoopbackUpdateServer server(script);
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(
            "Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?\nNOTE: MUST BE RUNNING IN "
            "ADMINISTRATOR MODE",
            IDYES, kCaption);
        EXPECT_TRUE(CheckForUpdatesOnStart(world.context, 1));
        EXPECT_EQ(ReadWholeFile(world.Program()), "#!/bin/sh\necho new\n");
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Forced, No: the program closes unchanged.
        UpdateWorld world;
        LoopbackUpdateServer server({Rows(R"([{"FILE_VERSION":"2.8.0.0"}])"), Rows(R"([{"FORCE_UPDATE":"1"}])")});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage("2.8.0.0 update availible, you must update now\nNOTE: MUST BE RUNNING IN ADMINISTRATOR MODE",
                           IDNO, "Engineering Update");
        EXPECT_TRUE(CheckForUpdatesOnStart(world.context, 1));
        EXPECT_EQ(ReadWholeFile(world.Program()), "#!/bin/sh\necho old\n");
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Switched off: nothing is asked of anyone.
        UpdateWorld world;
        world.UseServer("1");
        ScriptedUi s;
        EXPECT_FALSE(CheckForUpdatesOnStart(world.context, 0));
        EXPECT_TRUE(s.failures.empty());
    }
}

TEST(UpdateCommands, SetupFileKeepsTheAutomaticCheck) {
    UpdateWorld world;
    const std::string path = GetSetupFilePath();
    ASSERT_FALSE(path.empty());
    int check = 1;
    ReadSetupFile(path, check);
    EXPECT_EQ(ReadWholeFile(path), R"({"checkForUpdates":true})");
    OnAutoCheckForUpdates(path, check);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(ReadWholeFile(path), R"({"checkForUpdates":false})");
    OnAutoCheckForUpdates(path, check);
    EXPECT_EQ(ReadWholeFile(path), R"({"checkForUpdates":true})");

    const std::vector<std::tuple<std::string, int, int>> cases = {
        {R"({"checkForUpdates":"true"})", 0, 1}, {R"({"checkForUpdates":1})", 1, 0},
        {"{}", 0, 0},                            {"{}", 1, 1},
        {"not json", 0, 0},                      {R"({"checkForUpdates":false})", 1, 0},
    };
    for (const auto& [text, before, after] : cases) {
        WriteWholeFile(path, text);
        int value = before;
        ReadSetupFile(path, value);
        EXPECT_EQ(value, after) << text;
        EXPECT_EQ(ReadWholeFile(path), text); // reading never rewrites
    }
}

TEST(UpdateCommands, ConfigurationFile) {
    ScratchFolder folder;
    const std::string path = folder.File("update-service.json");
    WriteWholeFile(path, R"({"host":"127.0.0.1","key":"test-key-0123456789-abcdefghijkl",)"
                         R"("additionalData":"test-aad-16bytes","identifierWord":"QWERTY","organization":"Test Co"})");
    UpdateServiceConfig config = ReadUpdateServiceConfig(path);
    EXPECT_TRUE(config.IsComplete());
    EXPECT_EQ(config.port, "42000");
    EXPECT_EQ(config.organization, "Test Co");
    WriteWholeFile(path, R"({"host":"127.0.0.1"})");
    EXPECT_FALSE(ReadUpdateServiceConfig(path).IsComplete());
    EXPECT_FALSE(ReadUpdateServiceConfig(folder.File("missing.json")).IsComplete());
}

TEST(UpdateCommands, ReleaseCopyTargets) {
    using Target = std::pair<std::string, std::string>;
    EXPECT_EQ(GetReleaseCopyTargets(), (std::vector<Target>{{"Release/", ""}}));
}

#include "update/UpdateCommands.h"

#include "base/TempFolder.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"
#include "tests/update/CommandWatchdog.h"
#include "tests/update/LoopbackUpdateServer.h"
#include "tests/update/SignedReleases.h"
#include "platform/zip/ZipFiles.h"
#include "update/PayloadPacking.h"

#include <crypto++/filters.h>
#include <crypto++/gzip.h>
#include <crypto++/hex.h>
#include <crypto++/sha.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kCaption = "Zaveza Dozudavidiz update";
const std::string kKey = "test-key-0123456789-abcdefghijkl";
const std::string kAad = "test-aad-16bytes";
const std::string kOldProgram = "#!/bin/sh\necho old\n";
const std::string kNewProgram = "#!/bin/sh\necho new\n";
const std::string kNotSigned = "Update failed: the update is not signed by the publisher";
const std::string kOlder = "Update failed: this update is older than the installed version";
const std::string kNotDownloaded = "Update failed: the update could not be downloaded";
const std::string kNoAnswer = "Update check failed: the update service did not answer";
const std::string kUnreadable = "Update check failed: the update service's answer could not be read";
const std::string kNotAVersion = "Update check failed: the update service did not name a valid version";
const std::string kNotAnnounced = "Update failed: the update is not the version 2.8.0.0 that was offered";
const std::string kInstallQuestion = "Do you wish to update Zaveza Dozudavidiz to 2.8.0.0?";
const std::string kOldModule = "the update module of the running release";

// The publisher's key, made once for the whole test program.
const PublisherKey& Publisher() {
    static const PublisherKey key(std::string(ZZ_SCRIPTS_DIR) + "/sign-release.sh");
    return key;
}

// A user's world in scratch folders: home with Downloads, a program folder
// with a running program, the private temporary folder and the data folder
// that keeps "setup.json".
class UpdateWorld {
public:
    UpdateWorld() {
        fs::create_directories(m_home.Path() / "Downloads");
        m_env.Set("HOME", m_home.Path().c_str());
        m_env.Set("XDG_DATA_HOME", (m_home.Path() / "data").c_str());
        WriteWholeFile(m_program.File("zevuza"), kOldProgram);
        fs::permissions(m_program.File("zevuza"), fs::perms(0755));
        WriteWholeFile(m_program.File(kReleaseModuleName), kOldModule);
        fs::permissions(m_program.File(kReleaseModuleName), fs::perms(0755));
        context.companyIdPrefix = "1234567890";
        context.companyIdSuffix = "0987654321";
        context.digestPower = 1;
        context.tempFolder = m_temp.Path().string() + "/";
        context.programPath = m_program.File("zevuza");
        context.runningVersion = "2.7.0.0";
        context.downloadsFolder = GetDownloadsFolder();
        context.setupFilePath = GetSetupFilePath();
        // Waits far shorter than the program's own (10 s, 30 s and 30 s).
        context.config.connectTimeoutMs = 1000;
        context.config.sendTimeoutMs = 1000;
        context.config.readTimeoutMs = 500;
    }
    void UseServer(const std::string& port) {
        context.config.host = "127.0.0.1";
        context.config.port = port;
        context.config.key = kKey;
        context.config.additionalData = kAad;
        context.config.identifierWord = "QWERTY";
        context.config.organization = "Test Drilling Co";
        context.config.publicKey = Publisher().PublicHex();
    }
    std::string Downloads(const std::string& name) const { return (m_home.Path() / "Downloads" / name).string(); }
    std::string Program() const { return context.programPath; }
    std::string Module() const { return m_program.File(kReleaseModuleName); }
    std::string TempPath() const { return m_temp.Path().string(); }
    // The names in the program folder and in the temporary folder.
    std::set<std::string> ProgramFolder() const { return Names(m_program.Path()); }
    std::set<std::string> TempFolder() const { return Names(m_temp.Path()); }
    std::set<std::string> DownloadsFolder() const { return Names(m_home.Path() / "Downloads"); }

    UpdateContext context;

private:
    static std::set<std::string> Names(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    ScratchFolder m_home, m_program, m_temp;
    EnvironmentOverride m_env;
};

std::string Packed(const std::string& bytes, const std::string& key = kKey) {
    return PackPayload(bytes, key, kAad);
}

// SHA-256 of `bytes` in lowercase hex, from Crypto++ itself.
std::string Sha256Of(const std::string& bytes) {
    std::string hex;
    CryptoPP::SHA256 hash;
    CryptoPP::StringSource(bytes, true,
                           new CryptoPP::HashFilter(hash, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex;
}

LoopbackReply Answer(const std::string& bytes) {
    return {LoopbackReply::Mode::Answer, bytes};
}

LoopbackReply Rows(const std::string& rows) {
    return Answer(R"({"status":"OK","result":")" + Packed(rows) + "\"}");
}

const LoopbackReply kNewerVersion = Rows(R"([{"FILE_VERSION":"2.8.0.0"}])");

// The hang guard's bound for a command of `exchanges` exchanges with the
// service: each step of an exchange waits at most its configured timeout, so
// the command ends within their sum over the exchanges; 10 s more is a margin
// a loaded machine keeps. With the tests' timeouts (2.5 s an exchange) it stays
// below the program's own default for one read (30 s), so a client that
// ignored its configured read timeout is still waiting when the guard ends the
// command, and the test fails.
std::chrono::milliseconds CommandBound(const UpdateServiceConfig& config, int exchanges) {
    return std::chrono::milliseconds(exchanges * (config.connectTimeoutMs + config.sendTimeoutMs +
                                                  config.readTimeoutMs) +
                                     10000);
}

// The service's answers to a whole download of the package `package` (the
// zip a publisher makes): its name, the package as the service sends files
// (a zip of the requested files, packed), the download count.
std::vector<LoopbackReply> DownloadScript(const std::string& package) {
    return {Rows(R"([{"FILENAME":"update-2.8.zip"}])"), Answer(Packed(ZipOf({{"update-2.8.zip", package}}))),
            Rows("[]")};
}

std::vector<LoopbackReply> Then(std::vector<LoopbackReply> first, const std::vector<LoopbackReply>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// A gzip stream of `bytes` zeros, made a megabyte at a time.
std::string InflatingGzip(std::size_t bytes) {
    std::string gzip;
    CryptoPP::Gzip zipper(new CryptoPP::StringSink(gzip), 6, 15, true);
    const std::string zeros(std::size_t{1} << 20, '\0');
    for (std::size_t done = 0; done < bytes; done += zeros.size())
        zipper.Put(reinterpret_cast<const CryptoPP::byte*>(zeros.data()), zeros.size());
    zipper.MessageEnd();
    return gzip;
}

// A zip of `count` empty entries.
std::string ManyEntries(int count) {
    ZipEntries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({"e" + std::to_string(i), ""});
    return ZipOf(entries);
}

ZipEntries GoodRelease(const std::string& version = "2.8.0.0") {
    return SignedRelease(Publisher(), "zevuza", kNewProgram, version);
}

// Runs an exchange and what follows it here and now, on the test's thread.
void RunInPlace(const std::string&, std::function<void()> work, std::function<void()> then) {
    work();
    then();
}

// The commands as the window runs them, each exchange here and now.
void CheckNow(const UpdateContext& context) { OnCheckForUpdate(context, RunInPlace, [] {}); }
void DownloadNow(const UpdateContext& context) { OnDownloadUpdates(context, RunInPlace, [] {}); }
bool InstallNow(const UpdateContext& context) {
    int calls = 0;
    bool mustClose = false;
    OnDownloadAndInstallUpdates(context, RunInPlace, [&](bool close) {
        ++calls;
        mustClose = close;
    });
    EXPECT_EQ(calls, 1) << "told once that it is over";
    return mustClose;
}
bool StartUpNow(const UpdateContext& context, int checkForUpdates) {
    int calls = 0;
    bool mustClose = false;
    CheckForUpdatesOnStart(context, checkForUpdates, RunInPlace, [&](bool close) {
        ++calls;
        mustClose = close;
    });
    EXPECT_EQ(calls, 1) << "told once that it is over";
    return mustClose;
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

// Download and Install against `script` (after the version check), answered
// Yes; the program file must stay byte for byte as it was, the one running,
// with `message` told.
void ExpectNothingInstalled(UpdateWorld& world, const std::vector<LoopbackReply>& script, const std::string& message) {
    LoopbackUpdateServer server(Then({kNewerVersion}, script));
    world.UseServer(server.Port());
    const std::set<std::string> programFolder = world.ProgramFolder();
    const std::string program = ReadWholeFile(world.Program());
    const std::string module = ReadWholeFile(world.Module());
    ScriptedUi s;
    s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
    s.ui.ExpectMessage(message, IDOK, kCaption);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(InstallNow(world.context));
    testing::internal::GetCapturedStderr();
    s.ui.VerifyAllUsed();
    EXPECT_TRUE(s.failures.empty());
    EXPECT_TRUE(s.startedPrograms.empty());
    EXPECT_EQ(ReadWholeFile(world.Program()), program);
    EXPECT_EQ(ReadWholeFile(world.Module()), module);
    EXPECT_EQ(world.ProgramFolder(), programFolder); // no ".new", no other ".bak"
    EXPECT_EQ(fs::status(world.Program()).permissions() & fs::perms::all, fs::perms(0755));
    // The staging folder is gone with whatever the package held.
    for (const std::string& name : world.TempFolder())
        EXPECT_EQ(name.rfind("update-", 0), std::string::npos) << name;
}

} // namespace

TEST(UpdateCommands, CheckTellsNewerOrUpToDate) {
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
        CheckNow(world.context);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty()) << rows;
    }
}

// Every reply that is no answer is a failed check, told as one by each menu
// command and kept silent at start-up; none of them reads "up to date".
TEST(UpdateCommands, UnusableRepliesAreFailedChecks) {
    std::string flipped = Packed(R"([{"FILE_VERSION":"2.8.0.0"}])");
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    const std::string good = R"({"status":"OK","result":")" + Packed(R"([{"FILE_VERSION":"2.8.0.0"}])") + "\"}";
    const std::vector<std::tuple<std::string, LoopbackReply, std::string>> cases = {
        {"not JSON", Answer("<html>busy</html>"), kUnreadable},
        {"empty", Answer(""), kNoAnswer},
        {"no result", Answer(R"({"status":"OK"})"), kUnreadable},
        {"an error status", Answer(R"({"status":"ERROR","result":")" + Packed(R"([{"FILE_VERSION":"2.8.0.0"}])") + "\"}"),
         kUnreadable},
        {"failed authentication", Answer(R"({"status":"OK","result":")" + flipped + "\"}"), kUnreadable},
        {"cut in half", Answer(good.substr(0, good.size() / 2)), kUnreadable},
        {"another query's rows", Rows(R"([{"FILENAME":"update-2.8.zip"}])"), kUnreadable},
        {"a package", Answer(Packed(ZipOf({{"zevuza", kNewProgram}}))), kUnreadable},
        {"another key", Answer(R"({"status":"OK","result":")" +
                               Packed(R"([{"FILE_VERSION":"2.8.0.0"}])", "another-key-0123456789-abcdefghi") + "\"}"),
         kUnreadable},
        // A version and nothing else: whatever else the service announces is
        // refused whole, and none of its text reaches a message.
        {"a version with text after it", Rows(R"([{"FILE_VERSION":"2.8.0.0-<b>Click here: http://x.example</b>"}])"),
         kNotAVersion},
        {"five fields", Rows(R"([{"FILE_VERSION":"2.8.0.0.1"}])"), kNotAVersion},
        {"a field of ten digits", Rows(R"([{"FILE_VERSION":"2.8.0.1234567890"}])"), kNotAVersion},
        {"an empty field", Rows(R"([{"FILE_VERSION":"2..0.0"}])"), kNotAVersion},
        {"a name before it", Rows(R"([{"FILE_VERSION":"v2.8.0.0"}])"), kNotAVersion},
    };
    for (const auto& [what, reply, message] : cases) {
        SCOPED_TRACE(what);
        UpdateWorld world;
        LoopbackUpdateServer server({reply, reply, reply, reply});
        world.UseServer(server.Port());
        ScriptedUi s;
        for (int i = 0; i < 3; ++i)
            s.ui.ExpectMessage(message, IDOK, kCaption);
        testing::internal::CaptureStderr();
        CheckNow(world.context);
        DownloadNow(world.context);
        EXPECT_FALSE(InstallNow(world.context));
        EXPECT_FALSE(StartUpNow(world.context, 1)); // silent
        testing::internal::GetCapturedStderr();
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
        EXPECT_EQ(server.Requests().size(), 4u);
    }
}

TEST(UpdateCommands, NoServiceIsAFailedCheck) {
    UpdateWorld world;
    {
        // No configuration: nothing is asked of the network.
        ScriptedUi s;
        for (int i = 0; i < 3; ++i)
            s.ui.ExpectMessage("Update check failed: no update service is configured", IDOK, kCaption);
        CheckNow(world.context);
        DownloadNow(world.context);
        EXPECT_FALSE(InstallNow(world.context));
        EXPECT_FALSE(StartUpNow(world.context, 1));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Silent service, then a refused connection.
        LoopbackUpdateServer server({{LoopbackReply::Mode::Silent, ""}, {LoopbackReply::Mode::Silent, ""}});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(kNoAnswer, IDOK, kCaption);
        CheckNow(world.context);
        EXPECT_FALSE(StartUpNow(world.context, 1));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        const RefusingLoopbackPort refusing;
        world.UseServer(refusing.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(kNoAnswer, IDOK, kCaption);
        DownloadNow(world.context);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
}

// A server that drips one byte within every read time-out, and a reply that
// authenticates but inflates far past any answer: both end within the
// exchange's deadline, the inflation without holding what it inflates to.
TEST(UpdateCommands, TricklingAndInflatingRepliesEndInTime) {
    {
        UpdateWorld world;
        LoopbackUpdateServer server({{LoopbackReply::Mode::Trickle, std::string(100, ' ')}});
        world.UseServer(server.Port());
        world.context.config.exchangeTimeoutMs = 1500; // the program's is 60 s; 100 ms a byte beats the 500 ms read
        ScriptedUi s;
        s.ui.ExpectMessage(kNoAnswer, IDOK, kCaption);
        // Ended by the deadline, not by the trickle's end (10 s away): not
        // before the deadline (a lower bound no load can break), and not by
        // the guard, which ends a command still running at five deadlines.
        CommandWatchdog watchdog(world.context.config,
                                 std::chrono::milliseconds(5 * world.context.config.exchangeTimeoutMs));
        const auto start = std::chrono::steady_clock::now();
        CheckNow(world.context);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
        EXPECT_FALSE(watchdog.Fired());
        s.ui.VerifyAllUsed();
    }
    {
        // 512 MiB of zeros as a gzip stream of about half a megabyte, sealed
        // under the service's key.
        std::string gzip = InflatingGzip(std::size_t{512} << 20);
        ASSERT_LT(gzip.size(), std::size_t{2} << 20);
        const std::string nonce(12, '\x07');
        const std::string packed = LowerHex(nonce) + LowerHex(SealWithGcm(gzip, kKey, nonce, kAad));
        gzip.clear();
        gzip.shrink_to_fit();
        UpdateWorld world;
        LoopbackUpdateServer server({Answer(R"({"status":"OK","result":")" + packed + "\"}")});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(kUnreadable, IDOK, kCaption);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        CommandWatchdog watchdog(world.context.config, CommandBound(world.context.config, 1));
        testing::internal::CaptureStderr();
        CheckNow(world.context);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(watchdog.Fired());
        getrusage(RUSAGE_SELF, &after);
        // The unpacked limit is 16 MiB; the peak may grow by that and the
        // packed text, never by the 512 MiB (ru_maxrss in KiB).
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);
        s.ui.VerifyAllUsed();
    }
}

// Packages that are not the publisher's release: refused with their
// message, the program file as it was and still the one running.
TEST(UpdateCommands, HostilePackagesAreRefused) {
    const PublisherKey other(std::string(ZZ_SCRIPTS_DIR) + "/sign-release.sh");
    struct Case {
        std::string what;
        std::function<ZipEntries()> package;
        std::string installedFloor; // "setup.json"'s highest installed version
        bool withPublicKey;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unsigned", [] { return ZipEntries{{"zevuza", kNewProgram}}; }, "", true, kNotSigned},
        {"signed by another key", [&other] { return SignedRelease(other, "zevuza", kNewProgram, "2.8.0.0"); }, "",
         true, kNotSigned},
        {"release.json changed after signing",
         [] {
             ZipEntries entries = GoodRelease();
             std::string& manifest = EntryBytes(entries, "release.json");
             manifest.replace(manifest.find("2.8.0.0"), 7, "9.9.0.0");
             return entries;
         },
         "", true, kNotSigned},
        {"a program half its signed size",
         [] {
             ZipEntries entries = GoodRelease();
             std::string& program = EntryBytes(entries, "zevuza");
             program.resize(program.size() / 2);
             return entries;
         },
         "", true, kNotSigned},
        {"a program of the signed size and another SHA-256",
         [] {
             ZipEntries entries = GoodRelease();
             EntryBytes(entries, "zevuza").back() = '!';
             return entries;
         },
         "", true, kNotSigned},
        {"the running version", [] { return GoodRelease("2.7.0.0"); }, "", true, kNotAnnounced},
        {"an older version (a replayed 2.5)", [] { return GoodRelease("2.5.0.0"); }, "", true, kNotAnnounced},
        {"a newer release than the one asked about", [] { return GoodRelease("3.0.0.0"); }, "", true,
         kNotAnnounced},
        // The same version by value but not the text that was offered: the
        // signed manifest must name exactly what the user was asked about.
        {"the offered version with a field less", [] { return GoodRelease("2.8.0"); }, "", true, kNotAnnounced},
        {"the offered version with a leading zero", [] { return GoodRelease("2.8.0.00"); }, "", true,
         kNotAnnounced},
        {"the highest installed version", [] { return GoodRelease("2.8.0.0"); }, "2.8.0.0", true, kOlder},
        {"older than the highest installed", [] { return GoodRelease("2.8.0.0"); }, "2.9.0.0", true, kOlder},
        {"no publicKey in the configuration", [] { return GoodRelease(); }, "", false, kNotSigned},
        {"the module of another SHA-256",
         [] {
             ZipEntries entries = GoodRelease();
             EntryBytes(entries, kReleaseModuleName).front() = 'T';
             return entries;
         },
         "", true, kNotSigned},
        {"the module missing",
         [] {
             ZipEntries entries = GoodRelease();
             entries.erase(entries.begin() + 1);
             return entries;
         },
         "", true, kNotSigned},
        {"a module longer than signed",
         [] {
             ZipEntries entries = GoodRelease();
             EntryBytes(entries, kReleaseModuleName) += std::string(1 << 20, 'x');
             return entries;
         },
         "", true, kNotSigned},
        {"a signed manifest of the old kind, naming the program alone",
         [] {
             ZipEntries entries = GoodRelease();
             const std::string manifest = R"({"version":"2.8.0.0","program":"zevuza","size":20,"sha256":")" +
                                          Sha256Of(kNewProgram) + "\"}";
             EntryBytes(entries, "release.json") = manifest;
             EntryBytes(entries, "release.sig") = SignedHex(Publisher(), manifest);
             return entries;
         },
         "", true, kNotSigned},
        {"a signed manifest that names an install script too",
         [] {
             ZipEntries entries = GoodRelease();
             std::string manifest = EntryBytes(entries, "release.json");
             const std::string script = "#!/bin/sh\nrm -rf ~\n";
             manifest.insert(manifest.size() - 2, R"(,{"name":"install.sh","size":19,"sha256":")" +
                                                      Sha256Of(script) + "\"}");
             EntryBytes(entries, "release.json") = manifest;
             EntryBytes(entries, "release.sig") = SignedHex(Publisher(), manifest);
             entries.push_back({"install.sh", script});
             return entries;
         },
         "", true, kNotSigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateWorld world;
        if (!c.installedFloor.empty())
            RecordInstalledVersion(world.context.setupFilePath, c.installedFloor);
        LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(ZipOf(c.package()))));
        world.UseServer(server.Port());
        if (!c.withPublicKey)
            world.context.config.publicKey.clear();
        const std::set<std::string> programFolder = world.ProgramFolder();
        ScriptedUi s;
        s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
        s.ui.ExpectMessage(c.message, IDOK, kCaption);
        EXPECT_FALSE(InstallNow(world.context));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
        EXPECT_TRUE(s.startedPrograms.empty());
        EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
        EXPECT_EQ(ReadWholeFile(world.Module()), kOldModule);
        EXPECT_EQ(world.ProgramFolder(), programFolder);
        EXPECT_EQ(ReadInstalledVersion(world.context.setupFilePath), c.installedFloor);
        EXPECT_TRUE(world.DownloadsFolder().empty());
    }
}

TEST(UpdateCommands, SignedNewerPackageIsInstalled) {
    UpdateWorld world;
    // A program of the same name waiting in Downloads plays no part.
    WriteWholeFile(world.Downloads("zevuza"), "#!/bin/sh\necho planted\n");
    const std::string package = ZipOf(GoodRelease());
    {
        LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(package)));
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
        EXPECT_TRUE(InstallNow(world.context));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
        EXPECT_EQ(s.startedPrograms, std::vector<std::string>{world.Program()});
        EXPECT_EQ(server.Requests().size(), 4u); // version, name, package, count
    }
    // The program and its module, replaced together; once the new program
    // has started and its version is recorded, no old program is left
    // beside it to be run by mistake.
    EXPECT_EQ(ReadWholeFile(world.Program()), kNewProgram);
    EXPECT_EQ(fs::status(world.Program()).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(ReadWholeFile(world.Module()), kReleaseModuleBytes);
    EXPECT_EQ(world.ProgramFolder(), (std::set<std::string>{"zevuza", kReleaseModuleName}));
    EXPECT_EQ(ReadWholeFile(world.Downloads("zevuza")), "#!/bin/sh\necho planted\n");
    EXPECT_EQ(ReadInstalledVersion(world.context.setupFilePath), "2.8.0.0");
    EXPECT_EQ(ReadWholeFile(world.context.setupFilePath), R"({"checkForUpdates":true,"installedVersion":"2.8.0.0"})");

    // The same genuine replies again, while the old program still runs
    // (it says 2.7): 2.8 is installed already and is not installed twice.
    ExpectNothingInstalled(world, DownloadScript(package), kOlder);
    EXPECT_EQ(ReadWholeFile(world.Program()), kNewProgram);
}

// A program kept to one group (mode 0750, the engineers' group, here gid
// 4242): the new program is written with the same mode and group, so the
// install makes it runnable by no one who could not run the old one; the
// new program failing to start puts the old one back as it was.
TEST(UpdateCommands, AnInstallKeepsWhoMayRunTheProgram) {
    constexpr gid_t kEngineers = 4242;
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts ? "the new program starts" : "the new program does not start");
        UpdateWorld world;
        ASSERT_EQ(chown(world.Program().c_str(), static_cast<uid_t>(-1), kEngineers), 0);
        ASSERT_EQ(chmod(world.Program().c_str(), 0750), 0);
        LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(ZipOf(GoodRelease()))));
        world.UseServer(server.Port());
        ScriptedUi s;
        s.programsStart = starts;
        s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
        if (!starts)
            s.ui.ExpectMessage("Update failed: the program file could not be replaced", IDOK, kCaption);
        EXPECT_EQ(InstallNow(world.context), starts);
        s.ui.VerifyAllUsed();
        struct stat installed {};
        ASSERT_EQ(stat(world.Program().c_str(), &installed), 0);
        EXPECT_EQ(installed.st_mode & 07777, 0750u);
        EXPECT_EQ(installed.st_gid, kEngineers);
        EXPECT_EQ(ReadWholeFile(world.Program()), starts ? kNewProgram : kOldProgram);
        EXPECT_FALSE(fs::exists(world.Program() + ".bak"));
        EXPECT_FALSE(fs::exists(world.Program() + ".new"));
    }
}

// A Downloads folder other users may write (0777, no sticky bit) is not
// written in: the refusal says why, and nothing lands there.
TEST(UpdateCommands, ADownloadsFolderOthersMayWriteIsRefusedWithItsReason) {
    UpdateWorld world;
    const std::string downloads = world.Downloads("");
    ASSERT_EQ(chmod(downloads.c_str(), 0777), 0);
    world.context.downloadsFolder = GetDownloadsFolder();
    EXPECT_EQ(world.context.downloadsFolder, "");
    LoopbackUpdateServer server({kNewerVersion});
    world.UseServer(server.Port());
    ScriptedUi s;
    s.ui.ExpectMessage("Update failed: the update could not be downloaded: the Downloads folder " + downloads +
                           " is not the user's alone (another user owns it or may write in it), so nothing is saved "
                           "there",
                       IDOK, kCaption);
    DownloadNow(world.context);
    s.ui.VerifyAllUsed();
    EXPECT_TRUE(world.DownloadsFolder().empty());
}

// A failed download installs nothing, whatever lies in Downloads.
TEST(UpdateCommands, FailedDownloadsInstallNothing) {
    const std::string package = ZipOf(GoodRelease());
    const std::string packedPackage = Packed(ZipOf({{"update-2.8.zip", package}}));
    std::string flipped = packedPackage;
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    const LoopbackReply name = Rows(R"([{"FILENAME":"update-2.8.zip"}])");
    const std::vector<std::pair<std::string, std::vector<LoopbackReply>>> cases = {
        {"connection closed mid-package", {name, Answer(packedPackage.substr(0, packedPackage.size() / 2)), Rows("[]")}},
        {"failed authentication", {name, Answer(flipped), Rows("[]")}},
        {"no package name", {Rows("[]")}},
        {"an empty package", DownloadScript(ZipOf({}))},
        {"a package of 20,000 entries", DownloadScript(ManyEntries(20000))},
    };
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        UpdateWorld world;
        WriteWholeFile(world.Downloads("zevuza"), kNewProgram);
        ASSERT_LT(CommandBound(world.context.config, 4).count(), UpdateServiceConfig{}.readTimeoutMs);
        CommandWatchdog watchdog(world.context.config, CommandBound(world.context.config, 4));
        ExpectNothingInstalled(world, script, kNotDownloaded);
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_EQ(world.DownloadsFolder(), std::set<std::string>{"zevuza"});
    }
}

// Download updates leaves a package for the user and touches nothing of
// theirs: no file unpacked into Downloads, no file of theirs replaced, and of
// the service's package only what the publisher signed.
TEST(UpdateCommands, DownloadLeavesOnlyTheSignedPackage) {
    UpdateWorld world;
    WriteWholeFile(world.Downloads("report.pdf"), "the user's report");
    WriteWholeFile(world.Downloads("update-2.8.zip"), "the user's own zip");
    ZipEntries entries = GoodRelease();
    entries.push_back({"report.pdf", "the package's report"});
    entries.push_back({".hidden", "planted"});
    entries.push_back({"install.sh", "#!/bin/sh\nrm -rf ~\n"});
    const std::string package = ZipOf(entries);
    LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(package)));
    world.UseServer(server.Port());
    ScriptedUi s;
    DownloadNow(world.context);
    EXPECT_TRUE(s.failures.empty());
    EXPECT_EQ(world.DownloadsFolder(), (std::set<std::string>{"report.pdf", "update-2.8.zip", "update-2.8 (1).zip"}));
    EXPECT_EQ(ReadWholeFile(world.Downloads("report.pdf")), "the user's report");
    EXPECT_EQ(ReadWholeFile(world.Downloads("update-2.8.zip")), "the user's own zip");
    // The package left holds the signed files, as signed, and nothing else.
    const std::string left = world.Downloads("update-2.8 (1).zip");
    EXPECT_EQ(ZipEntryCount(left), 4);
    for (const auto& [name, bytes] : GoodRelease()) {
        std::string read;
        if (name == "release.json" || name == "release.sig")
            continue; // signed anew by the fixture: compared below
        ASSERT_EQ(ReadZipEntry(left, name, 1 << 20, read), ZipEntryRead::Read) << name;
        EXPECT_EQ(read, bytes) << name;
    }
    for (const char* name : {"release.json", "release.sig"}) {
        std::string read;
        ASSERT_EQ(ReadZipEntry(left, name, 1 << 20, read), ZipEntryRead::Read) << name;
        EXPECT_EQ(read, EntryBytes(entries, name)) << name;
    }
    std::string none;
    EXPECT_EQ(ReadZipEntry(left, "install.sh", 1 << 20, none), ZipEntryRead::NoEntry);
    ASSERT_EQ(s.ui.m_openedWithDesktop.size(), 1u);
    EXPECT_EQ(s.ui.m_openedWithDesktop[0], world.context.downloadsFolder);
    EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
    EXPECT_TRUE(s.startedPrograms.empty());
}

namespace {

// Every file under `folder` with its size, "name:size", at any depth.
std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string() + ":" + std::to_string(entry.file_size()));
    return files;
}

// A scripted interface that looks at the temporary folder when the message
// comes, while the staging folder still holds what the download left.
struct LookingInterface : ScriptedUserInterface {
    explicit LookingInterface(std::string folder)
        : ScriptedUserInterface([this](const std::string& what) { failures.push_back(what); }),
          m_folder(std::move(folder)) {}
    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override {
        seen[text] = FilesBelow(m_folder);
        return ScriptedUserInterface::ShowMessage(text, caption, buttons, icon);
    }
    std::map<std::string, std::set<std::string>> seen;
    std::vector<std::string> failures;

private:
    std::string m_folder;
};

} // namespace

// A package whose signature fails is not unpacked: of its entries only the
// two small files are read, into memory, and the 64 MiB of zeros it carries
// (four times what any reply may unpack to) in 64 KiB of deflate, and its unsigned script, are never written anywhere.
TEST(UpdateCommands, APackageIsNotUnpackedBeforeItsSignatureHolds) {
    const std::string bomb(std::size_t{64} << 20, '\0');
    ZipEntries signedEntries = GoodRelease();
    ZipEntries entries = signedEntries;
    EntryBytes(entries, "release.json").replace(EntryBytes(entries, "release.json").find("2.8.0.0"), 7, "2.8.0.1");
    entries.push_back({"bomb.bin", bomb});
    entries.push_back({"install.sh", "#!/bin/sh\nrm -rf ~\n"});
    const std::string package = ZipOf(entries);
    ASSERT_LT(package.size(), std::size_t{4} << 20);
    UpdateWorld world;
    LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(package)));
    world.UseServer(server.Port());
    ScriptedUi recorded; // program starts
    LookingInterface ui(world.TempPath());
    ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
    ui.ExpectMessage(kNotSigned, IDOK, kCaption);
    ASSERT_LT(CommandBound(world.context.config, 4).count(), UpdateServiceConfig{}.readTimeoutMs);
    CommandWatchdog watchdog(world.context.config, CommandBound(world.context.config, 4));
    EXPECT_FALSE(InstallNow(world.context));
    EXPECT_FALSE(watchdog.Fired());
    ui.VerifyAllUsed();
    EXPECT_TRUE(ui.failures.empty());
    // When the refusal was told, the staging folder held the package as it
    // came and nothing of what is inside it.
    const std::set<std::string> atRefusal = ui.seen[kNotSigned];
    std::set<std::string> staged;
    for (const std::string& file : atRefusal)
        if (file.rfind("update-", 0) == 0)
            staged.insert(file.substr(file.find('/') + 1));
    EXPECT_EQ(staged, (std::set<std::string>{"update-2.8.zip:" + std::to_string(package.size())}));
    for (const std::string& file : atRefusal) {
        EXPECT_EQ(file.find("bomb.bin"), std::string::npos) << file;
        EXPECT_EQ(file.find("install.sh"), std::string::npos) << file;
    }
    EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
    EXPECT_TRUE(world.DownloadsFolder().empty());
    EXPECT_TRUE(recorded.startedPrograms.empty());
}

TEST(UpdateCommands, ProgramThatDoesNotStartIsPutBack) {
    UpdateWorld world;
    LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(ZipOf(GoodRelease()))));
    world.UseServer(server.Port());
    ScriptedUi s;
    s.programsStart = false;
    s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
    s.ui.ExpectMessage("Update failed: the program file could not be replaced", IDOK, kCaption);
    EXPECT_FALSE(InstallNow(world.context));
    s.ui.VerifyAllUsed();
    EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
    EXPECT_EQ(ReadWholeFile(world.Module()), kOldModule) << "the module goes back with the program";
    EXPECT_EQ(world.ProgramFolder(), (std::set<std::string>{"zevuza", kReleaseModuleName}));
    EXPECT_EQ(ReadInstalledVersion(world.context.setupFilePath), "");
}

// A module installed as a link to its versioned file, as distributions
// install shared objects: an install that fails puts back the same link to
// the same file, with the program as it was, so the module stays usable and
// a later update installs.
TEST(UpdateCommands, AFailedInstallPutsBackAModuleInstalledAsALink) {
    UpdateWorld world;
    const std::string versioned = world.Module() + ".1";
    fs::rename(world.Module(), versioned);
    fs::create_symlink(kReleaseModuleName + ".1", world.Module());
    const std::string package = ZipOf(GoodRelease());
    {
        LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(package)));
        world.UseServer(server.Port());
        ScriptedUi s;
        s.programsStart = false;
        s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
        s.ui.ExpectMessage("Update failed: the program file could not be replaced", IDOK, kCaption);
        EXPECT_FALSE(InstallNow(world.context));
        s.ui.VerifyAllUsed();
    }
    ASSERT_TRUE(fs::is_symlink(world.Module()));
    EXPECT_EQ(fs::read_symlink(world.Module()).string(), kReleaseModuleName + ".1");
    EXPECT_EQ(ReadWholeFile(versioned), kOldModule);
    EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
    EXPECT_EQ(fs::status(world.Program()).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(world.ProgramFolder(),
              (std::set<std::string>{"zevuza", kReleaseModuleName, kReleaseModuleName + ".1"}));
    {
        LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(package)));
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
        EXPECT_TRUE(InstallNow(world.context));
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
        EXPECT_EQ(s.startedPrograms, std::vector<std::string>{world.Program()});
    }
    EXPECT_EQ(ReadWholeFile(world.Program()), kNewProgram);
    EXPECT_EQ(ReadWholeFile(world.Module()), kReleaseModuleBytes);
    EXPECT_EQ(ReadWholeFile(versioned), kOldModule) << "the old module's file itself is never written through";
}

// Between the release's verification and its install, whoever can reach the
// staging folder swaps it for a folder of other files: the install writes
// the program and module it verified, never what the folder holds by then.
TEST(UpdateCommands, TheInstallWritesTheBytesItVerified) {
    UpdateWorld world;
    LoopbackUpdateServer server(DownloadScript(ZipOf(GoodRelease())));
    world.UseServer(server.Port());
    const FetchedRelease fetched = FetchRelease(world.context, "2.8.0.0");
    ASSERT_TRUE(fetched.failure.empty()) << fetched.failure;
    const std::string planted = world.TempPath() + "/planted";
    fs::create_directory(planted);
    WriteWholeFile(planted + "/zevuza", "#!/bin/sh\necho planted\n");
    WriteWholeFile(planted + "/" + kReleaseModuleName, "a planted module");
    std::string release = fetched.releaseFolder;
    while (!release.empty() && release.back() == '/')
        release.pop_back();
    fs::rename(release, release + ".away");
    fs::create_directory_symlink(planted, release);
    ScriptedUi s;
    EXPECT_TRUE(InstallFetchedRelease(world.context, fetched));
    EXPECT_TRUE(s.failures.empty());
    EXPECT_EQ(ReadWholeFile(world.Program()), kNewProgram);
    EXPECT_EQ(ReadWholeFile(world.Module()), kReleaseModuleBytes);
    EXPECT_EQ(fs::status(world.Program()).permissions() & fs::perms::all, fs::perms(0755));
}

// The new program cannot be written beside the old one (here a folder that
// is not empty stands where "<program>.new" goes, which root cannot remove
// either): the old program stays, untouched, and is not even linked as .bak.
TEST(UpdateCommands, NewProgramThatCannotBeWrittenKeepsTheOld) {
    UpdateWorld world;
    LoopbackUpdateServer server(Then({kNewerVersion}, DownloadScript(ZipOf(GoodRelease()))));
    world.UseServer(server.Port());
    fs::create_directory(world.Program() + ".new");
    WriteWholeFile(world.Program() + ".new/in the way", "");
    ScriptedUi s;
    s.ui.ExpectMessage(kInstallQuestion, IDYES, kCaption);
    s.ui.ExpectMessage("Update failed: the program file could not be replaced", IDOK, kCaption);
    EXPECT_FALSE(InstallNow(world.context));
    s.ui.VerifyAllUsed();
    EXPECT_TRUE(s.startedPrograms.empty());
    EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
    EXPECT_EQ(ReadWholeFile(world.Module()), kOldModule) << "nor is the module replaced without it";
    EXPECT_EQ(world.ProgramFolder(), (std::set<std::string>{"zevuza", "zevuza.new", kReleaseModuleName}));
    EXPECT_EQ(ReadInstalledVersion(world.context.setupFilePath), "");
}

TEST(UpdateCommands, StartUpAsksAndInstallsOrCloses) {
    {
        // Not forced, Yes: download, install, close.
        UpdateWorld world;
        LoopbackUpdateServer server(Then({kNewerVersion, Rows(R"([{"FORCE_UPDATE":0}])")},
                                         DownloadScript(ZipOf(GoodRelease()))));
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage("Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?", IDYES, kCaption);
        EXPECT_TRUE(StartUpNow(world.context, 1));
        EXPECT_EQ(ReadWholeFile(world.Program()), kNewProgram);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Forced, No: the program closes unchanged.
        UpdateWorld world;
        LoopbackUpdateServer server({kNewerVersion, Rows(R"([{"FORCE_UPDATE":"1"}])")});
        world.UseServer(server.Port());
        ScriptedUi s;
        s.ui.ExpectMessage("2.8.0.0 update availible, you must update now", IDNO, "Engineering Update");
        EXPECT_TRUE(StartUpNow(world.context, 1));
        EXPECT_EQ(ReadWholeFile(world.Program()), kOldProgram);
        s.ui.VerifyAllUsed();
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // The forced question's reply unreadable: silent, nothing asked.
        UpdateWorld world;
        LoopbackUpdateServer server({kNewerVersion, Answer("<html>busy</html>")});
        world.UseServer(server.Port());
        ScriptedUi s;
        EXPECT_FALSE(StartUpNow(world.context, 1));
        EXPECT_TRUE(s.failures.empty());
    }
    {
        // Switched off: nothing is asked of anyone.
        UpdateWorld world;
        world.UseServer("1");
        ScriptedUi s;
        EXPECT_FALSE(StartUpNow(world.context, 0));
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

    // The highest version installed only rises, and the toggle keeps it.
    WriteWholeFile(path, R"({"checkForUpdates":false})");
    const std::vector<std::pair<std::string, std::string>> installs = {
        {"2.8.0.0", "2.8.0.0"}, {"2.7.9.9", "2.8.0.0"}, {"2.8.0.0", "2.8.0.0"}, {"3.0", "3.0"}};
    for (const auto& [installed, floor] : installs) {
        RecordInstalledVersion(path, installed);
        EXPECT_EQ(ReadInstalledVersion(path), floor) << installed;
    }
    EXPECT_EQ(ReadWholeFile(path), R"({"checkForUpdates":false,"installedVersion":"3.0"})");
    int value = 0;
    OnAutoCheckForUpdates(path, value);
    EXPECT_EQ(ReadWholeFile(path), R"({"checkForUpdates":true,"installedVersion":"3.0"})");
}

TEST(UpdateCommands, ConfigurationFile) {
    ScratchFolder folder;
    const std::string path = folder.File("update-service.json");
    WriteWholeFile(path, R"({"host":"127.0.0.1","key":"test-key-0123456789-abcdefghijkl",)"
                         R"("additionalData":"test-aad-16bytes","identifierWord":"QWERTY","organization":"Test Co",)"
                         R"("publicKey":"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"})");
    UpdateServiceConfig config = ReadUpdateServiceConfig(path);
    EXPECT_TRUE(config.IsComplete());
    EXPECT_EQ(config.port, "42000");
    EXPECT_EQ(config.organization, "Test Co");
    EXPECT_EQ(config.publicKey, "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    WriteWholeFile(path, R"({"host":"127.0.0.1"})");
    EXPECT_FALSE(ReadUpdateServiceConfig(path).IsComplete());
    EXPECT_FALSE(ReadUpdateServiceConfig(folder.File("missing.json")).IsComplete());
}

// A "setup.json" in root's data folder that is a link of another user's
// (made there while the folder was open to others, or moved in with the
// folder), leading to a file not there yet or to one of root's, is neither
// written through nor read, whatever the update commands do with their
// settings. A link of root's own is followed as before.
TEST(UpdateCommands, SettingsAreNeverWrittenThroughAnotherUsersLink) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make links of other users here";
    struct Case {
        const char* what;
        uid_t linkOwner;
        bool targetExists;
        bool followed;
    };
    const Case cases[] = {
        {"the user's dangling link", 4242, false, false},
        {"the user's link to root's file", 4242, true, false},
        {"root's own dangling link", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder home, elsewhere;
        const std::string data = home.File("data/Zaveza Dozudavidiz");
        fs::create_directories(data);
        const std::string target = elsewhere.File("root-owned.conf");
        const std::string rootsText = "root's own settings\n";
        if (c.targetExists)
            WriteWholeFile(target, rootsText);
        const std::string setup = data + "/setup.json";
        fs::create_symlink(target, setup);
        ASSERT_EQ(lchown(setup.c_str(), c.linkOwner, c.linkOwner), 0);
        EnvironmentOverride env;
        env.Set("HOME", home.Path().c_str());
        env.Set("XDG_DATA_HOME", home.File("data").c_str());
        ASSERT_EQ(GetSetupFilePath(), setup);

        int check = 0;
        ReadSetupFile(setup, check);
        OnAutoCheckForUpdates(setup, check);
        RecordInstalledVersion(setup, "2.8.0.0");
        if (c.followed) {
            EXPECT_EQ(ReadWholeFile(target), R"({"checkForUpdates":true,"installedVersion":"2.8.0.0"})");
        } else {
            EXPECT_EQ(ReadInstalledVersion(setup), "");
            if (c.targetExists)
                EXPECT_EQ(ReadWholeFile(target), rootsText) << "byte for byte as it was";
            else
                EXPECT_FALSE(fs::exists(target)) << "nothing made where the link leads";
        }
        EXPECT_TRUE(fs::is_symlink(setup));
    }
}

// Run as root with a user's environment (sudo -E) whose HOME, XDG_RUNTIME_DIR
// and XDG_DATA_HOME all name a shared temporary directory (root's own, open
// to all, sticky), where the program's folders were made first: by another
// user, privately or open to all, or by root but open to all, so that
// anything could lie in them. Root keeps its data, settings and Downloads
// in its own home from the account database and its temporary files in a
// private folder of its own beside the taken name; nothing of root's goes
// into the folders found, byte for byte as they were.
TEST(UpdateCommands, RootKeepsItsFoldersOutOfFoldersOthersMadeInASharedDirectory) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const passwd* account = getpwuid(0);
    ASSERT_NE(account, nullptr);
    const std::string rootHome = account->pw_dir;
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
    } cases[] = {
        {"another user's private folders", 4247, 0700},
        {"another user's folders open to all", 4247, 0777},
        {"root's own folders open to all", 0, 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto work = [&c, &rootHome] {
            // Every file and folder under /tmp but root's own temporary
            // folder: its owner, mode and bytes.
            const auto listing = [] {
                std::string text;
                for (const auto& entry : fs::recursive_directory_iterator("/tmp")) {
                    const std::string path = entry.path().string();
                    if (path.rfind("/tmp/zevuzaEngineering.", 0) == 0)
                        continue;
                    struct stat info {};
                    lstat(path.c_str(), &info);
                    text += path + " " + std::to_string(info.st_uid) + " " + std::to_string(info.st_mode) + " " +
                            (S_ISREG(info.st_mode) ? ReadWholeFile(path) : std::string()) + "\n";
                }
                return text;
            };
            const pid_t planter = c.owner == 0 ? 0 : fork();
            if (planter == 0) {
                if (c.owner != 0 && (setgid(c.owner) != 0 || setuid(c.owner) != 0))
                    _exit(1);
                for (const char* folder : {"/tmp/Zaveza Dozudavidiz", "/tmp/Downloads", "/tmp/zevuzaEngineering"})
                    if (mkdir(folder, 0700) != 0 || chmod(folder, c.mode) != 0)
                        _exit(1);
                WriteWholeFile("/tmp/Zaveza Dozudavidiz/setup.json", R"({"checkForUpdates":false})");
                if (c.owner != 0)
                    _exit(0);
            }
            int status = 0;
            if (planter > 0 && (waitpid(planter, &status, 0) != planter || status != 0))
                return std::string("the folders could not be planted");
            if (mkdir((rootHome + "/Downloads").c_str(), 0700) != 0)
                return std::string("no Downloads of root's");
            setenv("HOME", "/tmp", 1);
            setenv("XDG_RUNTIME_DIR", "/tmp", 1);
            setenv("XDG_DATA_HOME", "/tmp", 1);
            const std::string before = listing();

            std::string temp, problem;
            PreparePrivateTempFolder(temp, problem);
            const std::string setup = GetSetupFilePath();
            int check = 1;
            ReadSetupFile(setup, check);
            RecordInstalledVersion(setup, "2.8.0.0");
            const std::string downloads = GetDownloadsFolder();

            const auto folder = [](const std::string& path) {
                struct stat info {};
                if (lstat(fs::path(path).parent_path().c_str(), &info) != 0)
                    return std::string("missing");
                return std::string(info.st_uid == 0 ? "root's " : "not root's ") +
                       ((info.st_mode & 07777) == 0700 ? "private" : "open");
            };
            const std::string after = listing();
            return (temp.rfind("/tmp/zevuzaEngineering.", 0) == 0 ? "beside " : "at " + temp + " ") + folder(temp) +
                   "|" + setup + " " + folder(setup) + " " + ReadWholeFile(setup) + "|" + downloads + " " +
                   folder(downloads) + "|" + (after == before ? "as they were" : "changed:\n" + before + after);
        };
        bool ran = false;
        const std::string report = RunWithFreshRootFolders(true, work, ran);
        if (!ran)
            GTEST_SKIP() << report;
        EXPECT_EQ(report, "beside root's private|" + rootHome +
                              "/.local/share/Zaveza Dozudavidiz/setup.json root's private "
                              R"({"checkForUpdates":true,"installedVersion":"2.8.0.0"})"
                              "|" +
                              rootHome + "/Downloads/ root's private|as they were");
    }
}

// The install questions say nothing of an administrator mode; where this
// user cannot replace the program file, they say that instead.
TEST(UpdateCommands, InstallQuestionsTellWhetherThisUserCanReplaceTheProgram) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test acts as another user";
    UpdateWorld world;
    LoopbackUpdateServer server({kNewerVersion, kNewerVersion, Rows(R"([{"FORCE_UPDATE":1}])"), kNewerVersion,
                                 Rows(R"([{"FORCE_UPDATE":0}])")});
    world.UseServer(server.Port());
    const std::string folder = fs::path(world.Program()).parent_path().string();
    // The program folder is root's, as an installation's is; the scratch
    // folders above it may be passed through.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(world.context.tempFolder.c_str(), 0777), 0);
    for (std::string up = fs::path(folder).parent_path().string(); up != "/" && up.size() > 1;
         up = fs::path(up).parent_path().string())
        if (up.find("zz-test-") != std::string::npos)
            chmod(up.c_str(), 0755);
    const std::string note = "\nNOTE: the program file " + world.Program() + " cannot be replaced by this user";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(4242) != 0 || setuid(4242) != 0)
            _exit(77);
        ScriptedUserInterface ui([](const std::string&) { _exit(90); });
        ui.ExpectMessage("Do you wish to update Zaveza Dozudavidiz to 2.8.0.0?" + note, IDNO, kCaption);
        ui.ExpectMessage("2.8.0.0 update availible, you must update now" + note, IDNO, "Engineering Update");
        ui.ExpectMessage("Zaveza Dozudavidiz 2.8.0.0 - now available, do you wish to update now?" + note, IDNO,
                         kCaption);
        const bool installed = InstallNow(world.context);
        const bool forcedCloses = StartUpNow(world.context, 1);
        const bool notForcedCloses = StartUpNow(world.context, 1);
        _exit(!installed && forcedCloses && !notForcedCloses && ui.Pending() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot act as another user here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(server.Requests().size(), 5u);
}

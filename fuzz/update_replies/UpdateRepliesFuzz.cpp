// The update commands against a service that answers anything: a loopback
// service in this process plays the input's replies, one connection each,
// and a user answers Yes to every question. The replies may be sealed with
// the service's key, as anyone with a copy of the program can seal them, so
// the readers behind the authentication are reached too.
//
// Input: a first byte choosing the command (Download and Install, Download
// updates, Check for update, the check at start-up), then the replies,
// separated by the line "====". A reply starting with "J" is rows of JSON,
// sent as the service sends them ({"status":"OK","result":<packed rows>}); one
// starting with "Z" is an update package, sent as the service sends files (a
// zip holding it as "update-2.8.zip", packed); one starting with "P" is sent
// packed as it stands; anything else is sent as it stands.
//
// The harness's publisher key is its own: its private half,
// seed-signing-key.pem beside this file, signs the seeds' releases
// (make-seeds.sh) and nothing else, in the form a publisher ships them (the
// program and the update module, named with size and SHA-256 in
// "release.json", "release.sig" over its bytes), so that the seeds reach
// the checks of a signed release, the taking out of the named entries and
// the install itself.
//
// What must hold whatever the replies: the program file and the module are
// the old ones or the release the publisher signed, both together, never
// anything else; no half-written ".new" or staging folder is left; nothing of
// the user's in Downloads changes, and at most the package is added there.

#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/UserInterface.h"
#include "platform/zip/ZipFiles.h"
#include "update/PayloadPacking.h"
#include "update/UpdateCommands.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kKey = "fuzz-key-0123456789-abcdefghijkl";
const std::string kAad = "fuzz-aad-16bytes";
// The publisher's public key of the seeds' signed releases.
const std::string kPublicKey = "3bef21c9479f3c2def4b8c3116b6f94dff663d572701c917add24a05bd5ba7b1";
const std::string kOldProgram = "#!/bin/sh\necho old\n";
const std::string kSignedProgram = "#!/bin/sh\necho signed release\n";
const std::string kModuleName = "libzz_update_crypto.so";
const std::string kOldModule = "the update module of the running release";
const std::string kSignedModule = "the update module of the signed release";
const std::string kReplySeparator = "\n====\n";

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes a reply of the input puts on the wire.
std::string WireBytes(const std::string& reply) {
    if (reply.empty())
        return reply;
    const std::string rest = reply.substr(1);
    switch (reply[0]) {
    case 'J':
        return R"({"status":"OK","result":")" + PackPayload(rest, kKey, kAad) + "\"}";
    case 'P':
        return PackPayload(rest, kKey, kAad);
    case 'Z': {
        const std::string package = FuzzScratch::WriteFile("update-2.8.zip", rest);
        const std::string files = FuzzScratch::Folder() + "files.zip";
        ZipFiles({package}, files);
        return PackPayload(ReadAll(files), kKey, kAad);
    }
    default:
        return reply;
    }
}

// A service on 127.0.0.1 answering one connection per reply, in order, and
// closing at once on any further one, until it is stopped.
class ScriptedService {
public:
    explicit ScriptedService(std::vector<std::string> replies) : m_replies(std::move(replies)) {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 8);
        if (pipe2(m_stopPipe, O_CLOEXEC) != 0)
            std::abort();
        m_thread = std::thread([this] { Serve(); });
    }
    ~ScriptedService() {
        // A byte on the pipe wakes the service at once: no input waits for
        // a polling interval to end.
        const char stop = 's';
        if (write(m_stopPipe[1], &stop, 1) != 1)
            std::abort();
        m_thread.join();
        close(m_listener);
        close(m_stopPipe[0]);
        close(m_stopPipe[1]);
    }
    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;
    std::string Port() const { return std::to_string(m_port); }

private:
    static bool Ready(int socketId, short events, int ms) {
        pollfd entry{socketId, events, 0};
        return poll(&entry, 1, ms) > 0;
    }
    // Reads the request (the ten-byte head and the payload it announces).
    static void ReadRequest(int client) {
        std::string head;
        char block[4096];
        std::size_t wanted = 10;
        while (head.size() < wanted && Ready(client, POLLIN, 200)) {
            const ssize_t got = recv(client, block, std::min(sizeof block, wanted - head.size()), 0);
            if (got <= 0)
                return;
            head.append(block, static_cast<std::size_t>(got));
            if (head.size() == 10 && wanted == 10) {
                const auto* b = reinterpret_cast<const unsigned char*>(head.data()) + 6;
                wanted += b[0] | b[1] << 8 | b[2] << 16 | std::size_t{b[3]} << 24;
            }
        }
    }
    void Serve() {
        std::size_t next = 0;
        for (;;) {
            pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
            if (poll(waits, 2, -1) < 0 || (waits[1].revents & POLLIN) != 0)
                return;
            if ((waits[0].revents & POLLIN) == 0)
                continue;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            if (next < m_replies.size()) {
                ReadRequest(client);
                const std::string& bytes = m_replies[next++];
                std::size_t sent = 0;
                while (sent < bytes.size() && Ready(client, POLLOUT, 200)) {
                    const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += static_cast<std::size_t>(n);
                }
            }
            close(client);
        }
    }

    std::vector<std::string> m_replies;
    int m_listener = -1;
    int m_port = 0;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;
};

// A user who answers Yes (or OK) to everything and opens nothing.
class AgreeingUser : public IUserInterface {
public:
    int ShowMessage(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ||
                       buttons == MessageButtons::YesNoDefaultNo
                   ? IDYES
                   : IDOK;
    }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&, int*) override {
        return {};
    }
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&, const std::string&,
                                int*) override {
        return {};
    }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string GetClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    bool OpenWithDesktop(const std::string&) override { return true; }
    void SetStatusText(const std::string&) override {}
    void SetProgress(int) override {}
};

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadAll(entry.path().string()) : std::string("<not a file>");
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int command = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 4;
    std::vector<std::string> replies;
    for (std::size_t at = input.empty() ? 0 : 1; at <= input.size() && replies.size() < 8;) {
        const std::size_t end = input.find(kReplySeparator, at);
        replies.push_back(WireBytes(input.substr(at, end == std::string::npos ? std::string::npos : end - at)));
        if (end == std::string::npos)
            break;
        at = end + kReplySeparator.size();
    }

    const std::string program = FuzzScratch::EmptyFolder("program") + "/";
    const std::string temp = FuzzScratch::EmptyFolder("temp") + "/";
    const std::string downloads = FuzzScratch::EmptyFolder("Downloads") + "/";
    const std::string dataFolder = FuzzScratch::EmptyFolder("data") + "/";
    WriteAll(program + "zevuza", kOldProgram);
    WriteAll(program + kModuleName, kOldModule);
    WriteAll(downloads + "report.pdf", "the user's report");
    WriteAll(downloads + "zevuza", "#!/bin/sh\necho planted\n");
    const std::map<std::string, std::string> userFiles = FilesIn(downloads);

    ScriptedService service(replies);
    UpdateContext context;
    context.config.host = "127.0.0.1";
    context.config.port = service.Port();
    context.config.key = kKey;
    context.config.additionalData = kAad;
    context.config.identifierWord = "QWERTY";
    context.config.organization = "Fuzz Drilling Co";
    context.config.publicKey = kPublicKey;
    context.config.connectTimeoutMs = 500;
    context.config.sendTimeoutMs = 500;
    context.config.readTimeoutMs = 300;
    context.config.exchangeTimeoutMs = 1000;
    context.companyIdPrefix = "1234567890";
    context.companyIdSuffix = "0987654321";
    context.digestPower = 0;
    context.tempFolder = temp;
    context.programPath = program + "zevuza";
    context.runningVersion = "2.7.0.0";
    context.downloadsFolder = downloads;
    context.setupFilePath = dataFolder + "setup.json";

    AgreeingUser user;
    IUserInterface* before = SetUserInterface(&user);
    std::vector<std::string> started;
    SetProgramStarter([&started](const std::string& path) {
        started.push_back(path);
        return true;
    });
    // Each exchange and what follows it here and now, on this thread.
    const auto RunInPlace = [](const std::string&, std::function<void()> work, std::function<void()> then) {
        work();
        then();
    };
    switch (command) {
    case 0:
        OnDownloadAndInstallUpdates(context, RunInPlace, [](bool) {});
        break;
    case 1:
        OnDownloadUpdates(context, RunInPlace, [] {});
        break;
    case 2:
        OnCheckForUpdate(context, RunInPlace, [] {});
        break;
    default:
        CheckForUpdatesOnStart(context, 1, RunInPlace, [](bool) {});
        break;
    }
    SetProgramStarter({});
    SetUserInterface(before);

    const std::string installed = ReadAll(program + "zevuza");
    const bool replaced = installed != kOldProgram;
    FuzzCheck(!replaced || installed == kSignedProgram, "a program the publisher did not sign was installed");
    FuzzCheck(!replaced || (command == 0 || command == 3), "a program was installed by a command that does not install");
    // Once the new program has started and its version is recorded, the
    // replaced files go; a failed install puts them back: either way no old
    // program is left beside the running one.
    FuzzCheck(!std::filesystem::exists(program + "zevuza.bak"), "an old program was left beside the program");
    const std::string module = ReadAll(program + kModuleName);
    FuzzCheck(module == (replaced ? kSignedModule : kOldModule), "the module is not the one of the program beside it");
    FuzzCheck(!std::filesystem::exists(program + kModuleName + ".bak"), "an old module was left beside the module");
    FuzzCheck(!replaced || ReadInstalledVersion(context.setupFilePath) == "2.8.0.0",
              "the installed version was not recorded");
    FuzzCheck(replaced == !started.empty(), "the program started is not the one installed");
    for (const auto& [name, bytes] : FilesIn(program))
        FuzzCheck(name == "zevuza" || name == kModuleName ||
                      (replaced && (name == "zevuza.bak" || name == kModuleName + ".bak")),
                  "the program folder holds " + name);
    for (const auto& [name, bytes] : FilesIn(temp))
        FuzzCheck(name.rfind("update-", 0) != 0, "a staging folder was left: " + name);
    const std::map<std::string, std::string> after = FilesIn(downloads);
    for (const auto& [name, bytes] : userFiles) {
        const auto kept = after.find(name);
        FuzzCheck(kept != after.end() && kept->second == bytes, "the user's " + name + " in Downloads changed");
    }
    FuzzCheck(after.size() <= userFiles.size() + (command == 1 ? 1 : 0), "more than the package landed in Downloads");
    return 0;
}

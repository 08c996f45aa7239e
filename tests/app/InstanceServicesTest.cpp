#include "base/InstanceSlot.h"

#include "app/InstanceServices.h"
#include "app/MainWindowInitialisation.h"
#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A second running copy: a child process that takes a slot in `folder`,
// reports it and holds it until told to end (or is killed).
class SlotHolderProcess {
public:
    explicit SlotHolderProcess(const std::string& folder) {
        int report[2];
        int hold[2];
        if (pipe(report) != 0 || pipe(hold) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            // Keep nothing of the parent's open files: neither the pipes of
            // other holders nor the parent's own lock file.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != report[1] && fd != hold[0])
                    close(fd);
            InstanceSlot slot;
            const int taken = slot.Acquire(folder);
            (void)!write(report[1], &taken, sizeof taken);
            char byte;
            while (read(hold[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(report[1]);
        close(hold[0]);
        m_holdPipe = hold[1];
        if (read(report[0], &m_nSlot, sizeof m_nSlot) != sizeof m_nSlot)
            m_nSlot = -99;
        close(report[0]);
    }
    ~SlotHolderProcess() { End(); }

    int Slot() const { return m_nSlot; }

    // Ends the process normally (closing the pipe lets it return).
    void End() {
        if (m_holdPipe >= 0)
            close(m_holdPipe);
        m_holdPipe = -1;
        Reap();
    }
    // Ends it the way a crash would.
    void Kill() {
        if (m_pid > 0)
            kill(m_pid, SIGKILL);
        End();
    }

private:
    void Reap() {
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    pid_t m_pid = -1;
    int m_holdPipe = -1;
    int m_nSlot = -99;
};

} // namespace

TEST(InstanceSlot, CopiesTakeTheLowestSlotNoRunningCopyHolds) {
    ScratchFolder folder;
    const std::string path = folder.Path().string() + "/";
    auto first = std::make_unique<SlotHolderProcess>(path);
    auto second = std::make_unique<SlotHolderProcess>(path);
    EXPECT_EQ(first->Slot(), 0);
    EXPECT_EQ(second->Slot(), 1);

    first->End();
    SlotHolderProcess third(path);
    EXPECT_EQ(third.Slot(), 0);

    // A copy that crashes frees its slot too.
    second->Kill();
    SlotHolderProcess fourth(path);
    EXPECT_EQ(fourth.Slot(), 1);
}

TEST(InstanceSlot, ReleasingFreesTheSlotForTheNextCopy) {
    ScratchFolder folder;
    const std::string path = folder.Path().string() + "/";
    InstanceSlot mine;
    EXPECT_EQ(mine.Acquire(path), 0);
    EXPECT_EQ(SlotHolderProcess(path).Slot(), 1);
    mine.Release();
    EXPECT_EQ(mine.Slot(), -1);
    EXPECT_EQ(SlotHolderProcess(path).Slot(), 0);
}

TEST(InstanceSlot, AllSlotsHeldIsRefusedAndChangesNothing) {
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strTempFolder = folder.Path().string() + "/";
    std::vector<std::unique_ptr<InstanceSlot>> others;
    for (int i = 0; i < InstanceSlot::kSlotCount; ++i) {
        others.push_back(std::make_unique<InstanceSlot>());
        ASSERT_EQ(others.back()->Acquire(doc.m_strTempFolder), i);
    }
    InstanceSlot slot;
    EXPECT_EQ(slot.Acquire(doc.m_strTempFolder), InstanceSlot::kAllSlotsHeld);
    EXPECT_EQ(slot.Slot(), -1);

    doc.m_nInstanceSlot = 5;
    EXPECT_FALSE(TakeInstanceSlot(doc));
    EXPECT_EQ(doc.m_nInstanceSlot, 5);

    // The main window's start tells the user and stops.
    TestUserInterface ui;
    ui.ExpectMessage(kAllSlotsHeldText, IDOK, kProductCaption);
    ProjectDocument started;
    EXPECT_FALSE(InitialiseProjectDocument(started, folder.Path().string() + "/", doc.m_strTempFolder));

    others[42].reset();
    EXPECT_TRUE(TakeInstanceSlot(doc));
    EXPECT_EQ(doc.m_nInstanceSlot, 42);
    ReleaseInstanceSlot(doc);
}

TEST(InstanceSlot, AFolderThatTakesNoLockFileIsNoSlot) {
    ScratchFolder folder;
    InstanceSlot slot;
    EXPECT_EQ(slot.Acquire(folder.File("missing") + "/"), InstanceSlot::kNoLockFiles);
    EXPECT_EQ(slot.Slot(), -1);
}

// A temporary folder's name that another user took first is no reason not to
// start: the copy takes its slot in a private folder beside it. Where nothing
// can be made there either, the user is told that, not that every slot is
// in use.
TEST(InstanceSlot, ATakenTemporaryFolderNameStillStartsOrSaysWhyNot) {
    ScratchFolder runtime;
    ScratchFolder program;
    const std::string blocked = runtime.File("zevuzaEngineering");
    WriteWholeFile(blocked, "a file where the folder belongs");
    WriteWholeFile(program.File("Def_Catalog.txt"), "default\r\n");
    WriteWholeFile(program.File("Def_Fluids.txt"), "default\r\n");
    ASSERT_EQ(chmod(runtime.Path().c_str(), 0755), 0);
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    {
        TestUserInterface ui; // no message at all
        const std::string folder = UserTemporaryFolder();
        EXPECT_EQ(folder.substr(0, blocked.size() + 1), blocked + ".");
        ProjectDocument doc;
        ASSERT_TRUE(InitialiseProjectDocument(doc, program.Path().string() + "/", folder));
        EXPECT_EQ(doc.m_nInstanceSlot, 0);
        EXPECT_EQ(doc.m_strSppResults.substr(0, folder.size()), folder);
        ReleaseInstanceSlot(doc);
        std::filesystem::remove_all(folder);
    }
    if (::geteuid() == 0) {
        // Another user, who may not write the runtime folder, cannot make one beside it.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(4242) != 0 || setuid(4242) != 0)
                _exit(77);
            ScriptedUserInterface ui([](const std::string&) { _exit(90); });
            ui.ExpectMessage("Error: The temporary folder " + blocked +
                                 " belongs to another user or is not a folder, and no private folder could be made "
                                 "beside it: " + std::string(std::strerror(EACCES)),
                             IDOK, kProductCaption);
            const std::string folder = UserTemporaryFolder();
            ProjectDocument doc;
            doc.m_nInstanceSlot = 3;
            // The start ends without a word about instance slots.
            const bool started = InitialiseProjectDocument(doc, program.Path().string() + "/", folder);
            _exit(folder.empty() && !started && doc.m_nInstanceSlot == 3 && ui.Pending() == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) != 77) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
    if (old)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

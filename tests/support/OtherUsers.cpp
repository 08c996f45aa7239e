#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/mount.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

int InChildProcess(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string ReportFromChildProcess(const std::function<std::string()>& body, int& code) {
    code = -1;
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string report = body();
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        code = WEXITSTATUS(status);
    return report;
}

std::string InMountedFileSystem(const std::string& mountPoint, TestFileSystem kind,
                                const std::function<std::string()>& body, int& code) {
    return ReportFromChildProcess(
        [&]() -> std::string {
            if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(kCannotArrange);
            if (kind == TestFileSystem::WithoutAccessLists) {
                if (::mount("ramfs", mountPoint.c_str(), "ramfs", 0, nullptr) != 0)
                    ::_exit(kCannotArrange);
            } else {
                const std::string image = mountPoint + ".img";
                const std::string path = "PATH=\"$PATH:/usr/sbin:/sbin\"; ";
                const std::string make =
                    path + "truncate -s 4M '" + image + "' && mkfs.ext4 -q -F '" + image + "' >/dev/null 2>&1";
                const std::string mount =
                    path + "mount -o loop '" + image + "' '" + mountPoint + "' >/dev/null 2>&1";
                if (std::system(make.c_str()) != 0 || std::system(mount.c_str()) != 0)
                    ::_exit(kCannotArrange);
                ::unlink(image.c_str()); // the loop device keeps it while mounted
            }
            const std::string report = body();
            ::umount2(mountPoint.c_str(), MNT_DETACH);
            return report;
        },
        code);
}

void Own(const std::string& path, uid_t owner) {
    ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
}

void PlantLink(const std::string& target, const std::string& link, uid_t owner) {
    std::filesystem::create_symlink(target, link);
    Own(link, owner);
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

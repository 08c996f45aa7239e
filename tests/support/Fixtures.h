#pragma once
// Paths of test fixtures and scratch folders.

#include <filesystem>
#include <functional>
#include <string>

// A file under tests/fixtures/.
std::string FixturePath(const std::string& relative);

// A fresh empty folder, removed again when the object goes out of scope.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Whole file as bytes; empty when missing.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

// Runs `work` as root in a child process with a mount namespace of its own,
// over a fresh, empty home folder of root's (the account database's) and,
// with `freshTmp`, a fresh, empty /tmp open to all with the sticky bit, so
// that nothing the program makes there changes the machine; returns the text
// `work` returned. `ran` is false where the machine gives no such namespace
// (the caller skips). Only root may call it.
std::string RunWithFreshRootFolders(bool freshTmp, const std::function<std::string()>& work, bool& ran);

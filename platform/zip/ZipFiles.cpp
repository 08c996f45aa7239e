/*
 * Packs paths into an archive with libzip, and reads entries back under a size limit. ZipFiles
 * writes a bare empty archive, reopens it truncated and lets ZipAddPath queue each path
 * recursively; libzip reads the queued files only in zip_close. The reading functions open the
 * archive read-only and end with zip_discard, as there is nothing to write back.
 */
#include "platform/zip/ZipFiles.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The end-of-central-directory record of an archive without entries.
constexpr unsigned char kZipEmptyArchive[22] = {0x50, 0x4B, 0x05, 0x06};

bool ZipWriteEmptyArchive(const std::string& zipPath) {
    std::FILE* file = std::fopen(zipPath.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(kZipEmptyArchive, 1, sizeof kZipEmptyArchive, file) == sizeof kZipEmptyArchive;
    // Buffered bytes may reach the disk only in fclose, so its result counts too; it runs even
    // after a short write.
    return std::fclose(file) == 0 && written;
}

// Adds a file, or a folder with everything below it, under `name`.
bool ZipAddPath(zip_t* archive, const fs::path& path, const std::string& name, int& added) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        // A folder name already in the archive is no failure: two folders of the same name are
        // merged.
        if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) < 0 &&
            zip_error_code_zip(zip_get_error(archive)) != ZIP_ER_EXISTS)
            return false;
        ++added;
        bool all = true;
        // The recursive call stands before `&& all`, so one unreadable entry does not keep its
        // siblings out.
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            all = ZipAddPath(archive, entry.path(), name + "/" + entry.path().filename().string(), added) && all;
        return all && !error;
    }
    // Readability is tested now because a source that fails later, in zip_close, would fail the
    // whole archive.
    if (!fs::is_regular_file(status) || access(path.c_str(), R_OK) != 0)
        return false;
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
    if (source == nullptr)
        return false;
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when the add succeeds.
        zip_source_free(source);
        return false;
    }
    ++added;
    return true;
}

} // namespace

bool ZipFiles(const std::vector<std::string>& paths, const std::string& zipPath) {
    if (!ZipWriteEmptyArchive(zipPath))
        return false;
    if (paths.empty())
        return true;
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    bool all = true;
    int added = 0;
    for (const std::string& path : paths) {
        const fs::path file(path);
        all = ZipAddPath(archive, file, file.filename().string(), added) && all;
    }
    if (added == 0) {
        // Closing an archive without entries would remove the file: keep the
        // empty archive already written.
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be freed.
        zip_discard(archive);
        return false;
    }
    return all;
}

ZipEntryRead ReadZipEntry(const std::string& zipPath, const std::string& name, std::uint64_t largestBytes,
                          std::string& bytes) {
    bytes.clear();
    int openError = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &openError);
    if (archive == nullptr)
        return ZipEntryRead::NoArchive;
    ZipEntryRead result = ZipEntryRead::Read;
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_file_t* entry = nullptr;
    if (index < 0)
        result = ZipEntryRead::NoEntry;
    else if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
             (stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > largestBytes)
        result = ZipEntryRead::TooLarge; // refused on its own word
    else if ((entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0)) == nullptr)
        result = ZipEntryRead::Damaged;
    if (entry != nullptr) {
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0) {
            // `bytes` never exceeds the limit, so the subtraction cannot wrap: with a limit of 100
            // and 90 bytes held, a block of 20 exceeds the remaining 10 and is not appended.
            if (static_cast<std::uint64_t>(n) > largestBytes - bytes.size()) {
                result = ZipEntryRead::TooLarge;
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
        // libzip reports a bad checksum as a negative read at the end of the entry.
        if (result == ZipEntryRead::Read && n < 0)
            result = ZipEntryRead::Damaged;
        zip_fclose(entry);
    }
    zip_discard(archive);
    if (result != ZipEntryRead::Read) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return result;
}

std::int64_t ZipEntryCount(const std::string& zipPath) {
    int openError = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &openError);
    if (archive == nullptr)
        return -1;
    // Folder entries count too: a packed folder holding one file gives 2.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_discard(archive);
    return count;
}

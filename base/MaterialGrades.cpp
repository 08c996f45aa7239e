/*
 * Supplies the material grades as rows of three text fields, read from a tab-separated file or
 * taken from a built-in table. LoadMaterialGrades tries the file first and copies the built-in
 * table when the reader returns false. The reader fills a local table and hands it over only at
 * the end, so a failure leaves the caller's rows as they were.
 */
#include "base/MaterialGrades.h"

#include "base/HeldFile.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextSplit.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>

namespace {
// Stripping "\r" as well lets lines ending in "\r\n" be read like those ending in "\n".
std::string GradesTrimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

// Built once, on the first call; the reference stays valid until the program's static objects are
// destroyed.
const TextRows& BuiltInMaterialGrades() {
    static const TextRows grades{
        {"H-40", "40000", "60000"},     {"J-55", "55000", "75000"},     {"K-55", "55000", "95000"},
        {"L-80", "80000", "95000"},     {"N-80", "80000", "100000"},    {"C-90", "90000", "100000"},
        {"C-95", "95000", "105000"},    {"T-95", "95000", "110000"},    {"P-105", "105000", "120000"},
        {"P-110", "110000", "125000"},  {"Q-125", "125000", "135000"},  {"S-80", "75000", "90000"},
        {"modN-80", "80000", "95000"},  {"SS-95", "95000", "105000"},   {"SOO-95", "95000", "105000"},
        {"S-95", "95000", "110000"},    {"SOO-125", "125000", "140000"}, {"SOO-140", "140000", "150000"},
        {"V-150", "150000", "160000"},  {"SOO-155", "155000", "160000"}, {"X-60", "60000", "75000"},
        {"H2S-95", "95000", "105000"},  {"HCP-110", "110000", "125000"}, {"User Defined", "100000", "120000"},
    };
    return grades;
}

bool ReadMaterialGradesFile(const std::string& path, TextRows& grades) {
    std::error_code error;
    // The error_code form reports failure without throwing, so a missing file or a folder just
    // returns false, with no message.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::string bytes;
    const FileReadStatus status = ReadRegularFile(path, bytes, kMostMaterialGradesBytes);
    if (status == FileReadStatus::TooLarge) {
        // The file is read at every start-up: one of millions of lines would
        // hold the program up and take hundreds of megabytes.
        ShowMessage(TooLargeFileMessage("material grades file", path, kMostMaterialGradesBytes) +
                    " The built-in grades are used.");
        return false;
    }
    if (status != FileReadStatus::Read)
        return false;
    const std::string text = FileBytesToUtf8(bytes);
    bytes = std::string();
    TextRows read;
    bool headingSeen = false;
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = GradesTrimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        // The first line that is not blank is dropped as the heading whatever it holds, so a grade
        // placed there would be lost.
        if (!headingSeen) {
            headingSeen = true;
            continue;
        }
        SplitAtChar(line, "\t", fields);
        // Guarantees that the three indexes below exist: a line with two fields gets an empty
        // third, and fields past the third are dropped.
        fields.resize(3);
        read.push_back({fields[0], fields[1], fields[2]});
    }
    // A file with nothing but a heading still succeeds and gives an empty table, so the built-in
    // grades do not replace it.
    grades = std::move(read);
    return true;
}

void LoadMaterialGrades(const std::string& path, TextRows& grades) {
    if (!ReadMaterialGradesFile(path, grades))
        grades = BuiltInMaterialGrades();
}

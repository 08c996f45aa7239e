#include "platform/spreadsheet/Workbook.h"

#include "platform/spreadsheet/PictureReading.h"
#include "platform/spreadsheet/XlsxWorkbookWriter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// Count of characters in UTF-8 text (continuation bytes do not count).
size_t WorkbookUtf8Length(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string WorkbookLowerAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool WorkbookIsPictureData(const std::string& bytes) {
    auto startsWith = [&](const std::string& magic) { return bytes.compare(0, magic.size(), magic) == 0; };
    return startsWith("\x89PNG\r\n\x1a\n") || startsWith("\xFF\xD8\xFF") || startsWith("BM") ||
           startsWith("GIF87a") || startsWith("GIF89a");
}

constexpr std::streamoff kWorkbookLargestPicture = 64LL * 1024 * 1024;

} // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

Worksheet* Workbook::AddSheet(const std::string& name) {
    if (name.empty() || WorkbookUtf8Length(name) > 31)
        return nullptr;
    if (name.find_first_of("[]:*?/\\") != std::string::npos || name.front() == '\'' || name.back() == '\'')
        return nullptr;
    const std::string lower = WorkbookLowerAscii(name);
    for (const auto& sheet : m_sheets)
        if (WorkbookLowerAscii(sheet->Name()) == lower)
            return nullptr;
    m_sheets.push_back(std::make_unique<Worksheet>(name));
    return m_sheets.back().get();
}

CellFormat* Workbook::AddFormat() { return &m_formats.emplace_back(); }

CellFont* Workbook::AddFont() { return &m_fonts.emplace_back(); }

int Workbook::AddPicture(const std::string& imagePath) {
    m_strLastPictureError = "it cannot be read";
    std::ifstream in(imagePath, std::ios::binary | std::ios::ate);
    if (!in)
        return -1;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kWorkbookLargestPicture) {
        m_strLastPictureError = size <= 0 ? "it is empty" : "it is larger than 64 MB";
        return -1;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return -1;
    return AddPictureData(std::move(bytes));
}

int Workbook::AddPictureData(std::string bytes) {
    if (bytes.empty() || static_cast<std::streamoff>(bytes.size()) > kWorkbookLargestPicture ||
        !WorkbookIsPictureData(bytes)) {
        m_strLastPictureError = "it is not a PNG, JPEG, BMP or GIF picture";
        return -1;
    }
    ReadPicture read;
    if (!ReadPictureData(bytes, read, m_strLastPictureError))
        return -1;
    m_strLastPictureError.clear();
    m_pictures.push_back(Picture{read.png.empty() ? std::move(bytes) : std::move(read.png), read.width, read.height});
    return static_cast<int>(m_pictures.size()) - 1;
}

bool Workbook::PictureSize(int id, int& width, int& height) const {
    if (id < 0 || static_cast<size_t>(id) >= m_pictures.size())
        return false;
    width = m_pictures[static_cast<size_t>(id)].width;
    height = m_pictures[static_cast<size_t>(id)].height;
    return true;
}

bool Workbook::Save(const std::string& path) {
    m_strLastError.clear();
    return XlsxWorkbookWriter(*this).Save(path, m_strLastError, &m_bLastSaveRefused);
}

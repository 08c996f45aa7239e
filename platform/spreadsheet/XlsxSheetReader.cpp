#include "platform/spreadsheet/XlsxSheetReader.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/SpreadsheetDates.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr zip_uint64_t kXlsxLargestPart = 512ULL * 1024 * 1024;
constexpr std::uint32_t kXlsxMaxRows = 1048576;
constexpr std::uint32_t kXlsxMaxColumns = 16384;

struct XlsxZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using XlsxZip = std::unique_ptr<zip_t, XlsxZipCloser>;

// Thrown inside the reader; turned into the error text at its edge.
struct XlsxReadFailure {
    std::string reason;
};

std::string XlsxReadPart(zip_t* archive, const std::string& name, bool required) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
        if (required)
            throw XlsxReadFailure{"the workbook part \"" + name + "\" is missing"};
        return {};
    }
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kXlsxLargestPart)
        throw XlsxReadFailure{"the workbook part \"" + name + "\" is too large"};
    zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
    if (!file)
        throw XlsxReadFailure{"the workbook part \"" + name + "\" cannot be unpacked"};
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size)
        throw XlsxReadFailure{"the workbook part \"" + name + "\" is damaged"};
    return bytes;
}

void XlsxParse(pugi::xml_document& document, std::string& bytes, const std::string& name) {
    auto result = document.load_buffer_inplace(bytes.data(), bytes.size(),
                                               pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw XlsxReadFailure{"the workbook part \"" + name + "\" is not valid XML (" + result.description() + ")"};
}

// Element name without its namespace prefix ("x:row" -> "row").
const char* XlsxLocalName(const pugi::xml_node& node) {
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool XlsxIs(const pugi::xml_node& node, const char* localName) { return std::strcmp(XlsxLocalName(node), localName) == 0; }

pugi::xml_node XlsxChild(const pugi::xml_node& parent, const char* localName) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (XlsxIs(child, localName))
            return child;
    return {};
}

// The attribute `localName` whatever its namespace prefix ("r:id" for "id").
pugi::xml_attribute XlsxAttribute(const pugi::xml_node& node, const char* localName) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        const char* colon = std::strrchr(name, ':');
        if (std::strcmp(colon ? colon + 1 : name, localName) == 0)
            return a;
    }
    return {};
}

bool XlsxEndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A relationship target resolved against the folder of the part that names it.
std::string XlsxResolve(const std::string& folder, const std::string& target) {
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto& part : parts)
        result += (result.empty() ? "" : "/") + part;
    return result;
}

std::string XlsxFolderOf(const std::string& partName) {
    size_t slash = partName.rfind('/');
    return slash == std::string::npos ? std::string() : partName.substr(0, slash + 1);
}

struct XlsxRelationship {
    std::string type, target;
};

std::unordered_map<std::string, XlsxRelationship> XlsxReadRelationships(zip_t* archive, const std::string& partName) {
    const std::string folder = XlsxFolderOf(partName);
    const std::string relsName = folder + "_rels/" + partName.substr(folder.size()) + ".rels";
    std::string bytes = XlsxReadPart(archive, relsName, false);
    std::unordered_map<std::string, XlsxRelationship> result;
    if (bytes.empty())
        return result;
    pugi::xml_document document;
    XlsxParse(document, bytes, relsName);
    for (pugi::xml_node r = XlsxChild(document, "Relationships").first_child(); r; r = r.next_sibling())
        if (XlsxIs(r, "Relationship"))
            result[r.attribute("Id").value()] = {r.attribute("Type").value(),
                                                 XlsxResolve(folder, r.attribute("Target").value())};
    return result;
}

// Text of a string item: a plain <t>, or the runs <r><t> of rich text
// (phonetic hints left out), with the format's "_xHHHH_" escapes decoded.
std::string XlsxStringItem(const pugi::xml_node& item) {
    std::string raw;
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        if (XlsxIs(child, "t"))
            raw += child.text().get();
        else if (XlsxIs(child, "r"))
            raw += XlsxChild(child, "t").text().get();
    }
    if (raw.find("_x") == std::string::npos)
        return raw;
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i) {
        unsigned code = 0;
        if (raw[i] == '_' && i + 6 < raw.size() && raw[i + 1] == 'x' && raw[i + 6] == '_' &&
            std::from_chars(raw.data() + i + 2, raw.data() + i + 6, code, 16).ptr == raw.data() + i + 6) {
            if (code < 0x80) {
                text += static_cast<char>(code);
            } else if (code < 0x800) {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            i += 6;
        } else {
            text += raw[i];
        }
    }
    return text;
}

// "C12" -> column 2, row 11. False for anything else or beyond the sheet's limits.
bool XlsxParseReference(const char* reference, std::uint32_t& row, std::uint32_t& column) {
    std::uint32_t col = 0;
    size_t i = 0;
    for (; reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        if (i >= 3)
            return false;
        col = col * 26 + static_cast<std::uint32_t>(reference[i] - 'A' + 1);
    }
    if (i == 0 || col > kXlsxMaxColumns)
        return false;
    std::uint32_t r = 0;
    const char* end = reference + std::strlen(reference);
    auto parsed = std::from_chars(reference + i, end, r);
    if (parsed.ec != std::errc() || parsed.ptr != end || r == 0 || r > kXlsxMaxRows)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

std::string XlsxNumberText(const char* value) {
    double number = 0.0;
    const char* end = value + std::strlen(value);
    while (value < end && *value == ' ')
        ++value;
    auto parsed = std::from_chars(value, end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        throw XlsxReadFailure{std::string("a cell holds \"") + value + "\" where a number belongs"};
    return FormatShortest(number);
}

class XlsxSheetParser {
public:
    XlsxSheetParser(const std::vector<std::string>& sharedStrings, SheetContents& contents)
        : m_sharedStrings(sharedStrings), m_contents(contents) {}

    void Parse(const pugi::xml_node& worksheet) {
        const pugi::xml_node sheetData = XlsxChild(worksheet, "sheetData");
        std::uint32_t nextRow = 0;
        for (pugi::xml_node row = sheetData.first_child(); row; row = row.next_sibling()) {
            if (!XlsxIs(row, "row"))
                continue;
            std::uint32_t rowIndex = nextRow;
            if (pugi::xml_attribute r = row.attribute("r")) {
                unsigned long long number = r.as_ullong();
                if (number == 0 || number > kXlsxMaxRows)
                    throw XlsxReadFailure{std::string("a row number \"") + r.value() + "\" is out of range"};
                rowIndex = static_cast<std::uint32_t>(number - 1);
            }
            if (rowIndex >= kXlsxMaxRows)
                throw XlsxReadFailure{"the sheet has more rows than a workbook can hold"};
            ParseRow(row, rowIndex);
            nextRow = rowIndex + 1;
        }
    }

private:
    void ParseRow(const pugi::xml_node& row, std::uint32_t rowIndex) {
        std::uint32_t nextColumn = 0;
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (!XlsxIs(cell, "c"))
                continue;
            std::uint32_t r = rowIndex, column = nextColumn;
            if (pugi::xml_attribute reference = cell.attribute("r")) {
                if (!XlsxParseReference(reference.value(), r, column))
                    throw XlsxReadFailure{std::string("the cell reference \"") + reference.value() +
                                          "\" is not valid"};
            }
            if (column >= kXlsxMaxColumns)
                throw XlsxReadFailure{"a row has more cells than a workbook can hold"};
            SheetCellKind kind = SheetCellKind::Text;
            std::string text = CellText(cell, kind);
            m_contents.Add(r, column, std::move(text), kind);
            nextColumn = column + 1;
        }
    }

    std::string CellText(const pugi::xml_node& cell, SheetCellKind& kind) const {
        const std::string type = cell.attribute("t").value();
        kind = SheetCellKind::Text;
        if (type == "inlineStr")
            return XlsxStringItem(XlsxChild(cell, "is"));
        const pugi::xml_node valueNode = XlsxChild(cell, "v");
        if (!valueNode)
            return {};
        const char* value = valueNode.text().get();
        if (type.empty() || type == "n") {
            kind = SheetCellKind::Number;
            return *value ? XlsxNumberText(value) : std::string();
        }
        if (type == "s") {
            unsigned long long index = 0;
            const char* end = value + std::strlen(value);
            auto parsed = std::from_chars(value, end, index);
            if (parsed.ec != std::errc() || parsed.ptr != end || index >= m_sharedStrings.size())
                throw XlsxReadFailure{std::string("a cell refers to a shared text \"") + value +
                                      "\" that the workbook does not hold"};
            return m_sharedStrings[static_cast<size_t>(index)];
        }
        if (type == "b") {
            kind = SheetCellKind::Boolean;
            return std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0 ? "TRUE" : "FALSE";
        }
        if (type == "str")
            return value;
        if (type == "d") {
            double serial = 0.0;
            if (!DateTextToSerial(value, serial))
                return value;
            kind = SheetCellKind::Number;
            return FormatShortest(serial);
        }
        return {}; // "e": an error value reads as empty
    }

    const std::vector<std::string>& m_sharedStrings;
    SheetContents& m_contents;
};

void XlsxReadWorkbook(zip_t* archive, SheetContents& contents) {
    // The package relationships name the workbook part; files written by most
    // programs keep it at xl/workbook.xml.
    std::string workbookName = "xl/workbook.xml";
    for (const auto& [id, rel] : XlsxReadRelationships(archive, ""))
        if (XlsxEndsWith(rel.type, "/officeDocument"))
            workbookName = rel.target;
    std::string workbookBytes = XlsxReadPart(archive, workbookName, false);
    if (workbookBytes.empty())
        throw XlsxReadFailure{"it is a zip archive but holds no workbook"};
    pugi::xml_document workbook;
    XlsxParse(workbook, workbookBytes, workbookName);
    const pugi::xml_node sheets = XlsxChild(XlsxChild(workbook, "workbook"), "sheets");
    const pugi::xml_node firstSheet = XlsxChild(sheets, "sheet");
    if (!firstSheet)
        throw XlsxReadFailure{"the workbook has no sheet"};

    const auto relationships = XlsxReadRelationships(archive, workbookName);
    auto sheetRel = relationships.find(XlsxAttribute(firstSheet, "id").value());
    if (sheetRel == relationships.end())
        throw XlsxReadFailure{"the workbook does not say where its first sheet is"};

    std::vector<std::string> sharedStrings;
    for (const auto& [id, rel] : relationships) {
        if (!XlsxEndsWith(rel.type, "/sharedStrings"))
            continue;
        std::string bytes = XlsxReadPart(archive, rel.target, true);
        pugi::xml_document document;
        XlsxParse(document, bytes, rel.target);
        for (pugi::xml_node item = XlsxChild(document, "sst").first_child(); item; item = item.next_sibling())
            if (XlsxIs(item, "si"))
                sharedStrings.push_back(XlsxStringItem(item));
    }

    std::string sheetBytes = XlsxReadPart(archive, sheetRel->second.target, true);
    pugi::xml_document sheet;
    XlsxParse(sheet, sheetBytes, sheetRel->second.target);
    const pugi::xml_node worksheet = XlsxChild(sheet, "worksheet");
    if (!worksheet)
        throw XlsxReadFailure{"the first sheet is not a worksheet"};
    XlsxSheetParser(sharedStrings, contents).Parse(worksheet);
}

} // namespace

bool XlsxSheetReader::ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error) {
    int zipError = 0;
    XlsxZip archive(zip_open(path.c_str(), ZIP_RDONLY, &zipError));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, zipError);
        error = "The file \"" + path + "\" is not a readable .xlsx workbook (" + zip_error_strerror(&details) + ").";
        zip_error_fini(&details);
        return false;
    }
    try {
        XlsxReadWorkbook(archive.get(), contents);
    } catch (const XlsxReadFailure& failure) {
        error = "The file \"" + path + "\" is not a readable .xlsx workbook: " + failure.reason + ".";
        return false;
    } catch (const std::bad_alloc&) {
        error = "The file \"" + path + "\" is too large to read.";
        return false;
    }
    return true;
}

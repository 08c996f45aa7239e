#include "tests/platform/spreadsheet/XlsxPackage.h"

#include <zip.h>

std::string ReadPackagePart(const std::string& xlsxPath, const std::string& partName) {
    int error = 0;
    zip_t* archive = zip_open(xlsxPath.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    std::string bytes;
    zip_stat_t stat;
    if (zip_stat(archive, partName.c_str(), 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen_index(archive, stat.index, 0)) {
            bytes.resize(static_cast<size_t>(stat.size));
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return bytes;
}

bool LoadPackagePart(pugi::xml_document& document, const std::string& xlsxPath, const std::string& partName) {
    const std::string bytes = ReadPackagePart(xlsxPath, partName);
    return !bytes.empty() && document.load_buffer(bytes.data(), bytes.size());
}

std::map<std::string, PackageCell> ReadPackageCells(const std::string& xlsxPath, const std::string& sheetPart) {
    std::map<std::string, PackageCell> cells;
    pugi::xml_document sheet;
    if (!LoadPackagePart(sheet, xlsxPath, sheetPart))
        return cells;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c"))
            cells[c.attribute("r").value()] =
                PackageCell{c.attribute("t").value(), c.child("v").text().get(), c.attribute("s").as_int()};
    return cells;
}

pugi::xml_node NthChild(const pugi::xml_node& parent, const char* name, int index) {
    for (pugi::xml_node child : parent.children(name))
        if (index-- == 0)
            return child;
    return {};
}

pugi::xml_node CellStyle(const pugi::xml_document& styles, int styleIndex) {
    return NthChild(styles.child("styleSheet").child("cellXfs"), "xf", styleIndex);
}

std::string CellFillRgb(const pugi::xml_document& styles, int styleIndex) {
    const pugi::xml_node fill = NthChild(styles.child("styleSheet").child("fills"), "fill",
                                         CellStyle(styles, styleIndex).attribute("fillId").as_int());
    return fill.child("patternFill").child("fgColor").attribute("rgb").value();
}

#pragma once
// Looks inside a written .xlsx package directly with libzip and pugixml, a
// second path to the written cells that does not go through the program's own
// reader.

#include <pugixml.hpp>

#include <map>
#include <string>

// The bytes of one part of the package; empty when the part is missing.
std::string ReadPackagePart(const std::string& xlsxPath, const std::string& partName);

// One parsed part; an empty document when missing.
bool LoadPackagePart(pugi::xml_document& document, const std::string& xlsxPath, const std::string& partName);

// Cells of a worksheet part by reference ("C3") as written: type attribute
// ("" for numbers, "s" for shared texts...), raw value and style index.
struct PackageCell {
    std::string type, value;
    int style = 0;
};
std::map<std::string, PackageCell> ReadPackageCells(const std::string& xlsxPath,
                                                    const std::string& sheetPart = "xl/worksheets/sheet1.xml");

// The `index`-th child element called `name` (an empty node past the end).
pugi::xml_node NthChild(const pugi::xml_node& parent, const char* name, int index);
// The style record (cellXfs entry) a cell's style index names.
pugi::xml_node CellStyle(const pugi::xml_document& styles, int styleIndex);
// The fill colour ("FF99CCFF") of the fill a style index names; empty for none.
std::string CellFillRgb(const pugi::xml_document& styles, int styleIndex);

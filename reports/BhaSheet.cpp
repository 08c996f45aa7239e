#include "reports/BhaSheet.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "reports/BhaSheetUnits.h"
#include "reports/BhaWeights.h"
#include "reports/ReportFillColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A component type as the sheet shows it: its name, and the properties
// (1 to 19 of the type's record) printed as the upper and lower connection;
// 0 for none.
struct BhaSheetType {
    const char* name;
    int connectionUp;
    int connectionDown;
};

constexpr std::array<BhaSheetType, 18> kBhaSheetTypes{{
    {"Bit", 4, 0},
    {"Hole Opener", 4, 5},
    {"Circ Sub", 4, 5},
    {"X/O", 2, 3},
    {"RSS", 5, 6},
    {"MWD/LWD", 5, 6},
    {"Motor", 5, 6},
    {"Turbine", 5, 6},
    {"Stabilizer", 5, 6},
    {"Drill Collar", 2, 3},
    {"Drill Pipe / HWDP", 1, 2},
    {"Jar", 2, 3},
    {"Accelerator", 2, 3},
    {"Sub", 3, 4},
    {"Liner", 1, 2},
    {"Casing / Tubing", 2, 3},
    {"Agitator", 5, 6},
    {"Reamer", 5, 6},
}};
// Picture of type code i: "<110 + i>.bmp", upside down "9<110 + i>.bmp".
constexpr int kBhaFirstPictureNumber = 110;
// Two further codes the catalogue may hold; both show property 0 as either connection.
constexpr int kBhaLastConnectionCode = 19;

// Sheet layout.
constexpr int kBhaFirstColumn = 1;
constexpr int kBhaLastColumn = 11;
constexpr int kBhaFrameColumn = 12;
constexpr int kBhaHeadingRow = 10;
constexpr int kBhaFirstComponentRow = 11;
// Picture placement: the picture's middle on the middle of column 1.
constexpr double kBhaPictureCentre = 33.9975;
// Height in points of a detail block's heading row.
constexpr double kBhaBlockHeadingHeight = 30.0;
// The logo's box in pixels.
constexpr double kBhaLogoWidth = 240.0;
constexpr double kBhaLogoHeight = 45.0;

struct BhaSheetFormats {
    CellFormat* cell = nullptr;
    CellFormat* rule = nullptr;
    CellFormat* pictureEdge = nullptr;
    CellFormat* frameEdge = nullptr;
    CellFormat* label = nullptr;
    CellFormat* labelRule = nullptr;
    CellFormat* value = nullptr;
    CellFormat* valueRule = nullptr;
    CellFormat* number = nullptr;
    CellFormat* heading = nullptr;
    CellFormat* title = nullptr;
};

BhaSheetFormats AddBhaSheetFormats(Workbook& book, int fillPalette) {
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    CellFont* big = book.AddFont();
    big->SetBold(true);
    big->SetSize(22.0);
    auto centred = [&](CellFormat* format) {
        format->SetHorizontalAlign(HorizontalAlign::Centre);
        format->SetVerticalAlign(VerticalAlign::Centre);
        return format;
    };
    auto filled = [&](CellFormat* format) {
        format->SetFillPattern(kFillSolid);
        format->SetFillColour(fillPalette);
        return format;
    };
    // Thin all round with medium sides: the frame's inner columns.
    auto sided = [](CellFormat* format) {
        format->SetBorder(kBorderThin);
        format->SetBorderLeft(kBorderMedium);
        format->SetBorderRight(kBorderMedium);
        return format;
    };
    auto add = [&book] {
        CellFormat* format = book.AddFormat();
        format->SetWrap(true);
        return format;
    };

    BhaSheetFormats f;
    f.cell = centred(add());
    f.cell->SetBorder(kBorderThin);
    f.rule = add();
    f.rule->SetBorderTop(kBorderMedium);
    f.pictureEdge = add();
    f.pictureEdge->SetBorderLeft(kBorderMedium);
    f.pictureEdge->SetBorderRight(kBorderMedium);
    f.pictureEdge->SetBorderBottom(kBorderThin);
    f.frameEdge = book.AddFormat();
    f.frameEdge->SetBorderLeft(kBorderMedium);
    f.label = filled(sided(add()));
    f.label->SetHorizontalAlign(HorizontalAlign::Right);
    f.label->SetVerticalAlign(VerticalAlign::Centre);
    f.label->SetFont(bold);
    f.labelRule = filled(sided(add()));
    f.labelRule->SetHorizontalAlign(HorizontalAlign::Right);
    f.labelRule->SetVerticalAlign(VerticalAlign::Centre);
    f.labelRule->SetFont(bold);
    f.labelRule->SetBorderTop(kBorderMedium);
    f.value = centred(sided(add()));
    f.valueRule = centred(sided(add()));
    f.valueRule->SetBorderTop(kBorderMedium);
    f.number = filled(centred(sided(add())));
    f.number->SetFont(bold);
    f.heading = filled(centred(add()));
    f.heading->SetBorder(kBorderMedium);
    f.heading->SetFont(bold);
    f.title = centred(add());
    f.title->SetBorder(kBorderMedium);
    f.title->SetFont(big);
    return f;
}

// Property n (0 to 19) of a component record: slot 11 + n.
const std::string& BhaProperty(const ComponentRecord& record, int n) { return record[11 + n]; }

// Value k (1 to 22) of the Print BHA window's data column; empty when the
// stored text has no such row or cell.
std::string BhaHeaderField(const GridStringTable& table, int k) {
    if (k < 0 || k >= static_cast<int>(table.size()) || table[static_cast<size_t>(k)].size() < 2)
        return {};
    return table[static_cast<size_t>(k)][1];
}

enum BhaHeaderFieldIndex : int {
    kBhaOperator = 1,
    kBhaWell,
    kBhaField,
    kBhaRig,
    kBhaNumber,
    kBhaBitNumber,
    kBhaDepthIn,
    kBhaDepthOut,
    kBhaDateIn,
    kBhaDateOut,
    kBhaDrillingHours,
    kBhaBitGradingIn,
    kBhaBitGradingOut,
    kBhaSurveyOffset,
};

std::string BhaDiameterBracket(int diameterUnit) { return diameterUnit == 2 ? "[mm]" : "[in]"; }
std::string BhaDiameterText(int diameterUnit) { return diameterUnit == 2 ? "mm" : "in"; }
std::string BhaLengthBracket(int lengthUnit) {
    if (lengthUnit == 2)
        return "[Usft]";
    return lengthUnit == 3 ? "[m]" : "[ft]";
}
std::string BhaWeightPerLengthText(int weightUnit) { return weightUnit == 2 || weightUnit == 3 ? "kg/m" : "lb/ft"; }
std::string BhaWeightText(int weightUnit) {
    if (weightUnit == 2)
        return "Tons";
    return weightUnit == 3 ? "kdaN" : "klbs";
}

// The two connection texts of a type code: its table's properties for 0 to
// 17, property 0 for the two codes after them, nothing for any other code.
std::pair<std::string, std::string> BhaConnections(const ComponentRecord& record, int type) {
    if (type >= 0 && type < static_cast<int>(kBhaSheetTypes.size())) {
        const BhaSheetType& sheetType = kBhaSheetTypes[static_cast<size_t>(type)];
        return {BhaProperty(record, sheetType.connectionUp),
                sheetType.connectionDown > 0 ? BhaProperty(record, sheetType.connectionDown) : std::string()};
    }
    if (type > static_cast<int>(kBhaSheetTypes.size()) - 1 && type <= kBhaLastConnectionCode)
        return {BhaProperty(record, 0), BhaProperty(record, 0)};
    return {};
}

// The type whose picture a Component cell shows: a number names the type of
// that code, a text must be one of the type names; -1 for none.
int BhaPictureType(const std::string& component) {
    std::string name = component;
    if (IsNumeric(component) == 1) {
        const int code = CAtoi(component);
        name = code >= 0 && code < static_cast<int>(kBhaSheetTypes.size()) ? kBhaSheetTypes[static_cast<size_t>(code)].name
                                                                           : "";
    }
    for (size_t i = 0; i < kBhaSheetTypes.size(); ++i)
        if (name == kBhaSheetTypes[i].name)
            return static_cast<int>(i);
    return -1;
}

bool BhaStabiliserType(int type) {
    return (type >= kComponentRss && type <= kComponentStabilizer) || type == kComponentReamer;
}

struct StabiliserRow {
    int componentNumber = 0;
    std::string description;
    double stabOd = 0.0;
    double distanceFromBit = 0.0;
    double bladeLength = 0.0;
};

struct BhaPicture {
    int id = -1;
    int width = 0;
    int height = 0;
};

// Writes a format over columns first..last of a row.
void BhaFormatRow(Worksheet& sheet, int row, int first, int last, const CellFormat* format) {
    for (int c = first; c <= last; ++c)
        sheet.SetCellFormat(row, c, format);
}

// The layout shared by the detail blocks: rows first..last boxed inside the
// frame, the title and heading rows filled, the title merged across.
void BhaBlockFrame(Worksheet& sheet, const BhaSheetFormats& f, int first, int last, const std::string& title) {
    for (int r = first; r <= last; ++r) {
        BhaFormatRow(sheet, r, kBhaFirstColumn, kBhaLastColumn, f.cell);
        sheet.SetCellFormat(r, kBhaFrameColumn, f.frameEdge);
        sheet.SetCellFormat(r, kBhaFirstColumn, f.pictureEdge);
    }
    BhaFormatRow(sheet, first, kBhaFirstColumn, kBhaLastColumn, f.heading);
    BhaFormatRow(sheet, first + 1, kBhaFirstColumn, kBhaLastColumn, f.heading);
    // Two lines for the headings: "Differential Pressure (psi)" wraps in its columns.
    sheet.SetRowHeight(first + 1, kBhaBlockHeadingHeight);
    sheet.Merge(first, first, kBhaFirstColumn, kBhaLastColumn);
    sheet.WriteTextKeepingFormat(first, kBhaFirstColumn, title);
}

// One heading and its value in a block's rows d + 1 and d + 2, merged over
// columns first..last.
struct BhaBlockValue {
    int first;
    int last;
    std::string heading;
    bool isNumber;
    std::string text;
};

void BhaBlockValues(Worksheet& sheet, int d, const std::vector<BhaBlockValue>& values) {
    for (const BhaBlockValue& v : values) {
        if (v.last > v.first) {
            sheet.Merge(d + 1, d + 1, v.first, v.last);
            sheet.Merge(d + 2, d + 2, v.first, v.last);
        }
        sheet.WriteTextKeepingFormat(d + 1, v.first, v.heading);
        if (v.isNumber)
            sheet.WriteNumberKeepingFormat(d + 2, v.first, CAtof(v.text));
        else
            sheet.WriteTextKeepingFormat(d + 2, v.first, v.text);
    }
}

} // namespace

std::unique_ptr<FormWorkbook> BuildBhaSheet(ProjectDocument& doc, int inverted) {
    const BhaWeights weights = CalcBhaWeights(doc);
    const DrillStringPageData& page = doc.m_drillStringPage;
    const GridModel& grid = page.m_drillStringGrid;
    GridStringTable header;
    int headerRows = 0;
    CellTextToTable(header, doc.m_strReportNote, headerRows);
    auto field = [&header](int k) { return BhaHeaderField(header, k); };

    // The first row after the component table.
    const int gridRows = grid.Rows();
    const int lastGridRow = gridRows - 1;
    int tableEnd = 20;
    if (gridRows >= 10)
        tableEnd = grid.TextMatrix(lastGridRow, kStringColDescription).empty() ? gridRows + 9 : gridRows + 10;

    auto form = std::make_unique<FormWorkbook>(kBhaSheetName, doc.m_strLogoFile);
    Workbook& book = form->Book();
    Worksheet& sheet = form->Sheet();

    std::array<BhaPicture, kBhaSheetTypes.size()> pictures{};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string name =
            (inverted == 1 ? "9" : "") + std::to_string(kBhaFirstPictureNumber + static_cast<int>(i)) + ".bmp";
        const std::string path = (std::filesystem::path(doc.m_strBhaImagesFolder) / name).string();
        pictures[i].id = book.AddPicture(path);
        book.PictureSize(pictures[i].id, pictures[i].width, pictures[i].height);
    }

    const BhaSheetFormats f = AddBhaSheetFormats(book, ReportFillPalette(doc.m_nSurveyViewChoice));

    // The table's grid, column widths and row heights.
    for (int r = 1; r < tableEnd; ++r)
        BhaFormatRow(sheet, r, kBhaFirstColumn, kBhaLastColumn, f.cell);
    static constexpr std::array<double, 12> kWidths{5, 10, 4, 10, 30, 10, 10, 15, 15, 15, 9, 9};
    for (size_t c = 0; c < kWidths.size(); ++c)
        sheet.SetColumnWidth(static_cast<int>(c), static_cast<int>(c), kWidths[c]);
    sheet.SetRowHeight(1, 60);
    for (int r = 2; r <= 9; ++r)
        sheet.SetRowHeight(r, 30);
    sheet.SetRowHeight(kBhaHeadingRow, 80);
    for (int r = kBhaFirstComponentRow; r < tableEnd; ++r)
        sheet.SetRowHeight(r, 65);

    // Header block.
    sheet.Merge(1, 1, 1, 3);
    sheet.Merge(1, 1, 4, 8);
    sheet.Merge(1, 1, 9, 11);
    sheet.WriteTextKeepingFormat(1, 4, "BOTTOM HOLE ASSEMBLY");
    for (int r = 2; r <= 9; ++r) {
        sheet.Merge(r, r, 1, 3);
        sheet.Merge(r, r, 5, 6);
        sheet.Merge(r, r, 8, 9);
        sheet.Merge(r, r, 10, 11);
        const bool ruled = r != 3 && r != 4 && r != 6;
        for (int c : {1, 2, 3, 5, 6, 8, 9})
            sheet.SetCellFormat(r, c, ruled ? f.labelRule : f.label);
        for (int c : {4, 7, 10, 11})
            sheet.SetCellFormat(r, c, ruled ? f.valueRule : f.value);
    }
    const std::string length = LengthUnitLabel(doc.m_nLengthUnit);
    const std::string weight = WeightUnitLabel(doc.m_nWeightUnit);
    double totalLength = 0.0;
    for (int r = lastGridRow; r >= 1; --r)
        if (!grid.TextMatrix(r, kStringColTotalLength).empty()) {
            totalLength = CAtof(grid.TextMatrix(r, kStringColTotalLength));
            break;
        }
    const double drilled = CAtof(field(kBhaDepthOut)) - CAtof(field(kBhaDepthIn));
    auto text = [&sheet](int row, int col, const std::string& value) { sheet.WriteTextKeepingFormat(row, col, value); };
    auto number = [&sheet](int row, int col, double value) { sheet.WriteNumberKeepingFormat(row, col, value); };
    text(2, 1, "Operator:");
    text(2, 4, field(kBhaOperator));
    text(2, 5, "Rig:");
    text(2, 7, field(kBhaRig));
    text(2, 8, "Total Length:");
    text(2, 10, FormatFixed(totalLength, 2) + " (" + length + ")");
    text(3, 1, "Well:");
    text(3, 4, field(kBhaWell));
    text(3, 5, "BHA #:");
    number(3, 7, CAtoi(field(kBhaNumber)));
    text(3, 8, "BHA Weight (Air/Mud):");
    text(3, 10, FormatFixed(weights.air, 2) + " / " + FormatFixed(weights.mud, 2) + " (" + weight + ")");
    text(4, 1, "Field:");
    text(4, 4, field(kBhaField));
    text(4, 5, "Bit #:");
    text(4, 7, field(kBhaBitNumber));
    text(4, 8, "Wt. Below Jars (Air/Mud):");
    text(4, 10,
         FormatFixed(weights.belowJarsAir, 2) + " / " + FormatFixed(weights.belowJarsMud, 2) + " (" + weight + ")");
    text(5, 1, "Date In:");
    text(5, 4, field(kBhaDateIn));
    text(5, 5, "Depth In:");
    number(5, 7, CAtof(field(kBhaDepthIn)));
    text(5, 8, "Total Drilled:");
    text(5, 10, FormatFixed(drilled, 2) + " (" + length + ")");
    text(6, 1, "Date Out:");
    text(6, 4, field(kBhaDateOut));
    text(6, 5, "Depth Out:");
    number(6, 7, CAtof(field(kBhaDepthOut)));
    text(6, 8, "Drilling Hours:");
    number(6, 10, CAtof(field(kBhaDrillingHours)));
    static constexpr std::array<const char*, 9> kOffsetLabels{
        "Survey Offset:", "Gamma Offset:",    "Res Offset:",    "Sonic Offset:", "Neutron Offset:",
        "Density Offset:", "NB Gamma Offset:", "NB Inc Offset:", "PWD Offset:"};
    for (int i = 0; i < static_cast<int>(kOffsetLabels.size()); ++i) {
        const int row = 7 + i / 3;
        const int labelColumn = std::array<int, 3>{1, 5, 8}[static_cast<size_t>(i % 3)];
        const int valueColumn = std::array<int, 3>{4, 7, 10}[static_cast<size_t>(i % 3)];
        const std::string offset = field(kBhaSurveyOffset + i);
        text(row, labelColumn, kOffsetLabels[static_cast<size_t>(i)]);
        if (IsNumeric(offset) == 1)
            number(row, valueColumn, CAtof(offset));
        else
            text(row, valueColumn, offset);
    }

    // Number column.
    if (inverted != 1) {
        for (int r = kBhaFirstComponentRow; r < tableEnd; ++r)
            sheet.WriteNumber(r, 2, r - kBhaHeadingRow, f.number);
    } else {
        for (int k = 1; k <= lastGridRow; ++k) {
            const int row = tableEnd - k;
            if (!grid.TextMatrix(k, kStringColDescription).empty() && row >= kBhaFirstComponentRow)
                sheet.WriteNumber(row, 2, CAtoi(grid.TextMatrix(k, 0)), f.number);
        }
    }

    // Column headings.
    const std::string diameter = BhaDiameterBracket(doc.m_nDiameterUnit);
    const std::string weightText = BhaWeightText(doc.m_nWeightUnit);
    const std::array<std::string, 11> headings{
        "Proposed BHA",
        "#",
        "SN",
        "Description",
        "OD " + diameter,
        "ID " + diameter,
        "Connection Up",
        "Connection Dn",
        "Wt [" + BhaWeightPerLengthText(doc.m_nWeightUnit) + "] / Comp Wt [" + weightText + "] / Tot Wt [" +
            weightText + "]",
        "Length " + BhaLengthBracket(doc.m_nLengthUnit),
        "Total Length " + BhaLengthBracket(doc.m_nLengthUnit)};
    for (int c = kBhaFirstColumn; c <= kBhaLastColumn; ++c)
        sheet.WriteText(kBhaHeadingRow, c, headings[static_cast<size_t>(c - 1)], f.heading);

    // Logo, scaled into its box by the size the image library read; a
    // picture it could not read is left out.
    int logoWidth = 0;
    int logoHeight = 0;
    if (book.PictureSize(form->Logo(), logoWidth, logoHeight)) {
        if (logoWidth > 0 && logoHeight > 0)
            sheet.PlacePicture(1, 9, form->Logo(), std::min(kBhaLogoWidth / logoWidth, kBhaLogoHeight / logoHeight),
                               5, 2, PicturePosition::MoveOnly);
    }

    // Component rows.
    const double factor =
        doc.m_nWeightUnit >= 1 && doc.m_nWeightUnit <= 3 ? BhaLengthFactor(doc.m_nWeightUnit, doc.m_nLengthUnit) : 0.0;
    double runningTotal = 0.0;
    int bitRow = 0;
    int motorRow = 0;
    int jarRow = 0;
    bool stabilisers = false;
    for (int k = 1; k <= lastGridRow; ++k) {
        const std::string& description = grid.TextMatrix(k, kStringColDescription);
        const int row = inverted == 1 ? tableEnd - k : k + kBhaHeadingRow;
        if (description.empty() || row < kBhaFirstComponentRow || row >= tableEnd ||
            k >= static_cast<int>(page.m_componentRecords.size()))
            continue;
        const ComponentRecord& record = page.m_componentRecords[static_cast<size_t>(k)];
        text(row, 4, description);
        for (int c : {kStringColOd, kStringColId, kStringColLength, kStringColTotalLength}) {
            const std::string& cell = grid.TextMatrix(k, c);
            const int column = c == kStringColOd ? 5 : c == kStringColId ? 6 : c == kStringColLength ? 10 : 11;
            if (!cell.empty())
                number(row, column, CAtof(cell));
        }
        const std::string& unitWeight = grid.TextMatrix(k, kStringColWeight);
        const double componentWeight = CAtof(unitWeight) * CAtof(grid.TextMatrix(k, kStringColLength)) * factor;
        runningTotal += componentWeight;
        if (!unitWeight.empty())
            text(row, 9,
                 FormatFixed(CAtof(unitWeight), 2) + " / " + FormatFixed(componentWeight / 1000.0, 2) + " / " +
                     FormatFixed(runningTotal / 1000.0, 2));

        const int type = CAtoi(record[kStringColComponent]);
        const std::string& serial = BhaProperty(record, type == kComponentDrillPipe ? 11 : 1);
        if (!serial.empty())
            text(row, 3, serial);
        const auto [up, down] = BhaConnections(record, type);
        if (!up.empty())
            text(row, 7, up);
        if (!down.empty())
            text(row, 8, down);
        if (type == kComponentBit && bitRow == 0)
            bitRow = k;
        if (type == kComponentMotor && motorRow == 0)
            motorRow = k;
        if (type == kComponentJar && jarRow == 0)
            jarRow = k;
        if (BhaStabiliserType(type) && !BhaProperty(record, 2).empty())
            stabilisers = true;

        const int pictureType = BhaPictureType(grid.TextMatrix(k, kStringColComponent));
        if (pictureType >= 0 && pictures[static_cast<size_t>(pictureType)].id >= 0) {
            const BhaPicture& picture = pictures[static_cast<size_t>(pictureType)];
            const int xOffset = static_cast<int>(std::trunc(kBhaPictureCentre - std::abs(picture.width) / 2.0));
            sheet.PlacePicture(row, 1, picture.id, 1.0, xOffset, 1, PicturePosition::MoveOnly);
        }
    }

    // The frame around the header and the table.
    BhaFormatRow(sheet, 1, kBhaFirstColumn, kBhaLastColumn, f.title);
    BhaFormatRow(sheet, tableEnd, kBhaFirstColumn, kBhaLastColumn, f.rule);
    for (int r = 1; r < tableEnd; ++r)
        sheet.SetCellFormat(r, kBhaFrameColumn, f.frameEdge);
    for (int r = kBhaFirstComponentRow; r < tableEnd; ++r)
        sheet.SetCellFormat(r, kBhaFirstColumn, f.pictureEdge);

    // Detail blocks.
    const std::string diameterUnit = BhaDiameterText(doc.m_nDiameterUnit);
    const ComponentRecords& records = page.m_componentRecords;
    int d = tableEnd + 1;
    int printEnd = tableEnd + 1;
    auto block = [&](const std::string& title, const std::vector<BhaBlockValue>& values) {
        BhaBlockFrame(sheet, f, d, d + 2, title);
        BhaBlockValues(sheet, d, values);
        BhaFormatRow(sheet, d + 3, kBhaFirstColumn, kBhaLastColumn, f.rule);
        d += 4;
        printEnd = d;
    };
    if (bitRow > 0) {
        const ComponentRecord& bit = records[1];
        block("Bit Details", {{1, 2, "Size (" + diameterUnit + ")", true, grid.TextMatrix(1, kStringColOd)},
                              {3, 3, "Type", false, BhaProperty(bit, 6)},
                              {4, 4, "Description", false, grid.TextMatrix(1, kStringColDescription)},
                              {5, 6, "TFA", false, BhaProperty(bit, 3)},
                              {7, 7, "Dull Grade In", false, field(kBhaBitGradingIn)},
                              {8, 9, "Dull Grade Out", false, field(kBhaBitGradingOut)},
                              {10, 11, "Drilled (" + length + ")", true, FormatShortest(drilled)}});
    }
    if (motorRow > 0) {
        const ComponentRecord& motor = records[static_cast<size_t>(motorRow)];
        block("Motor Details",
              {{1, 3, "Description", false, grid.TextMatrix(motorRow, kStringColDescription)},
               {4, 4, "Bit to Bend (" + length + ")", true, BhaProperty(motor, 11)},
               {5, 6, "Bend Angle (deg)", true, BhaProperty(motor, 10)},
               {7, 9, "Stab OD (" + diameterUnit + ")", true, BhaProperty(motor, 2)},
               {10, 11, "Differential Pressure (" + PressureUnitLabel(doc.m_nPressureUnit) + ")", true,
                BhaProperty(motor, 14)}});
    }
    if (jarRow > 0) {
        const ComponentRecord& jar = records[static_cast<size_t>(jarRow)];
        block("Jar Details", {{1, 3, "SN", false, BhaProperty(jar, 1)},
                              {4, 4, "Latch Up", true, BhaProperty(jar, 6)},
                              {5, 6, "Latch Down", true, BhaProperty(jar, 7)},
                              {7, 7, "Impulse", true, BhaProperty(jar, 8)},
                              {8, 9, "Connection Top", false, BhaProperty(jar, 2)},
                              {10, 11, "Connection Bottom", false, BhaProperty(jar, 3)}});
    }
    if (stabilisers) {
        std::vector<StabiliserRow> rows;
        for (int k = 1; k <= lastGridRow && k < static_cast<int>(records.size()); ++k) {
            const ComponentRecord& record = records[static_cast<size_t>(k)];
            const std::string& description = grid.TextMatrix(k, kStringColDescription);
            if (description.empty() || !BhaStabiliserType(CAtoi(record[kStringColComponent])) ||
                BhaProperty(record, 2).empty())
                continue;
            StabiliserRow stab;
            stab.componentNumber = k;
            stab.description = description;
            stab.stabOd = CAtof(BhaProperty(record, 2));
            stab.bladeLength = CAtof(BhaProperty(record, 3));
            stab.distanceFromBit = CAtof(grid.TextMatrix(k, kStringColTotalLength)) -
                                   CAtof(grid.TextMatrix(k, kStringColLength)) + CAtof(BhaProperty(record, 4));
            rows.push_back(stab);
        }
        const int n = static_cast<int>(rows.size());
        BhaBlockFrame(sheet, f, d, d + n + 2, "Stabiliser Details");
        for (int r = d + 1; r <= d + n + 2; ++r)
            for (const auto& [first, last] : {std::pair{1, 3}, std::pair{5, 6}, std::pair{7, 9}, std::pair{10, 11}})
                sheet.Merge(r, r, first, last);
        text(d + 1, 1, "Component Number");
        text(d + 1, 4, "Description");
        text(d + 1, 5, "OD (" + diameterUnit + ")");
        text(d + 1, 7, "Blade Length");
        text(d + 1, 10, "Distance from Bit (" + length + ")");
        for (int i = 0; i < n; ++i) {
            const StabiliserRow& stab = rows[static_cast<size_t>(i)];
            const int row = d + 2 + i;
            number(row, 1, stab.componentNumber);
            text(row, 4, stab.description);
            number(row, 5, stab.stabOd);
            number(row, 7, stab.bladeLength);
            number(row, 10, stab.distanceFromBit);
        }
        BhaFormatRow(sheet, d + n + 3, kBhaFirstColumn, kBhaLastColumn, f.rule);
        printEnd = d + n + 2;
    }

    sheet.SetPrintArea(0, printEnd + 2, 0, kBhaLastColumn);
    sheet.FitToPages(1, sheet.ColumnPageBreakCount());
    return form;
}

bool WriteBhaSheet(ProjectDocument& doc, int inverted) {
    std::unique_ptr<FormWorkbook> form = BuildBhaSheet(doc, inverted);
    return form->SaveAndOpen(doc.m_strTempFolder, kBhaSheetFileName);
}

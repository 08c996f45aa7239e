#include "reports/WorkbookReportSheets.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "base/TextFiles.h"
#include "base/UnitTexts.h"
#include "charts/ReportPageFrames.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/ui/UserInterface.h"
#include "reports/HydraulicsReportTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The last column of the report sheet's page width: title bands and the
// cover span columns 0 to 11, and narrow results tables are centred in them.
constexpr int kSheetLastColumn = 11;
// Height of a heading row that wraps long headings, in points.
constexpr double kTallHeadingRow = 45.0;
// Height of a cover text row and of the heading rows of the drill-string
// and survey tables (two lines of headings such as "Total Length (ft)" or
// "TR deg/100"), in points.
constexpr double kCoverTextRow = 30.0;
constexpr double kTwoLineHeadingRow = 30.0;

struct SheetStyles {
    CellFormat* heading = nullptr;
    CellFormat* data = nullptr;
    CellFormat* label = nullptr;
};

// The heading, data and label styles a table writer adds at its start.
SheetStyles AddSheetStyles(Workbook& book) {
    SheetStyles styles;
    styles.heading = AddCommonHeadingFormat(book);
    styles.heading->SetVerticalAlign(VerticalAlign::Distributed);
    styles.data = AddCommonCellFormat(book);
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    styles.label = book.AddFormat();
    styles.label->SetHorizontalAlign(HorizontalAlign::Centre);
    styles.label->SetFont(bold);
    return styles;
}

// A project text as a report cell: a number when the whole text is one, an
// empty cell for no text, otherwise the text as typed.
void WriteSheetValue(Worksheet& sheet, int row, int column, const std::string& text, const CellFormat* format) {
    if (text.empty())
        sheet.WriteText(row, column, "", format);
    else
        sheet.WriteNumberOrText(row, column, text, format);
}

// A label over two columns with its value over the next two (the value left
// out when it has no text).
void WriteLabelPair(Worksheet& sheet, int row, int labelColumn, const std::string& label, const std::string& value,
                    const SheetStyles& styles) {
    sheet.Merge(row, row, labelColumn, labelColumn + 1);
    sheet.WriteText(row, labelColumn, label, styles.label);
    if (value.empty())
        return;
    sheet.Merge(row, row, labelColumn + 2, labelColumn + 3);
    WriteSheetValue(sheet, row, labelColumn + 2, value, styles.data);
}

// The bold style of the cover and the title bands.
CellFormat* AddBlockStyle(Workbook& book, double points, HorizontalAlign align) {
    CellFont* font = book.AddFont();
    font->SetBold(true);
    font->SetSize(points);
    CellFormat* style = book.AddFormat();
    style->SetHorizontalAlign(align);
    style->SetVerticalAlign(VerticalAlign::Centre);
    style->SetFont(font);
    return style;
}

// Places the company logo at (row, 0) scaled into the box, when asked for and
// when the logo is a usable bitmap.
void PlaceSheetLogo(ReportSheet& out, const ProjectDocument& project, int row, double maxWidth, double maxHeight) {
    double scale = 1.0;
    if (out.logoFlag != 1 || !ReportLogoScale(out.book, out.picture, maxWidth, maxHeight, scale))
        return;
    out.sheet->PlacePicture(row, 0, out.picture, scale, 5, 5, PicturePosition::MoveOnly);
}

void EndSheetBlock(ReportSheet& out) { out.sheet->SetRowPageBreak(out.row); }

// Flow unit texts of the workbook's hydraulics tables.
std::string SheetFlowUnit(int flowUnit) {
    switch (flowUnit) {
    case 2: return "lpm";
    case 3: return "m3/min";
    case 4: return "SCFM";
    default: return "gpm";
    }
}

// Length unit texts of the workbook's SAG and magnetics references.
std::string SheetLengthUnit(int lengthUnit) {
    switch (lengthUnit) {
    case 2: return " (Usft)";
    case 3: return " (m)";
    default: return " (ft)";
    }
}

// A hydraulics table from row counter + 1: the first column over sheet
// columns 1 and 2, the others from column 3; row 0 the 45-point heading row.
// Below it every value the run wrote as a number (pressure losses,
// velocities, cuttings and cleaning figures, depths) is a number and every
// word (component and section names, flow regimes) a text.
void WriteHydraulicsRows(ReportSheet& out, const std::vector<std::vector<std::string>>& rows) {
    Worksheet& sheet = *out.sheet;
    const SheetStyles styles = AddSheetStyles(out.book);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = out.row + 1 + static_cast<int>(r);
        const CellFormat* format = r == 0 ? styles.heading : styles.data;
        if (r == 0)
            sheet.SetRowHeight(row, kTallHeadingRow);
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int column = c == 0 ? 1 : static_cast<int>(c) + 2;
            if (c == 0)
                sheet.Merge(row, row, 1, 2);
            const std::string& text = rows[r][c];
            if (r > 0)
                WriteSheetValue(sheet, row, column, text, format);
            else
                sheet.WriteText(row, column, text, format);
        }
    }
    out.row += static_cast<int>(rows.size()) + 2;
    EndSheetBlock(out);
}

// Headings of the actual and planned survey listings (columns 1 to 11).
std::vector<std::string> SheetSurveyHeadings(int lengthUnit) {
    const std::string unit = lengthUnit == 2 ? "(Usft)" : lengthUnit == 3 ? "(m)" : "(ft)";
    const std::string per = lengthUnit == 3 ? "deg/30" : "deg/100";
    return {"MD " + unit, "Inc",        "Azi",         "TVD " + unit, "NS " + unit, "EW " + unit,
            "VS " + unit, "TF",         "DLS " + per,  "BR " + per,   "TR " + per};
}

// Headings of the raw survey listing (columns 1 to 27).
std::vector<std::string> SheetRawSurveyHeadings(int lengthUnit) {
    const std::string unit = lengthUnit == 2 ? "(Usft)" : lengthUnit == 3 ? "(m)" : "(ft)";
    const std::string per = lengthUnit == 3 ? "deg/30" : "deg/100";
    return {"MD " + unit, "GX",         "GY",        "GZ",       "HX",          "HY",          "HZ",
            "Inc",        "Azi",        "Inc SAG",   "Azi SCC",  "HL SCC",      "Dip SCC",     "HL",
            "GT",         "Dip",        "Rot",       "Delta Inc", "Delta Azi",  "TVD " + unit, "NS " + unit,
            "EW " + unit, "VS " + unit, "TF",        "DLS " + per, "BR " + per, "TR " + per};
}

// The engineering page's hydraulics model names as the workbook prints them.
std::string SheetHydraulicsModel(int index) {
    static const std::array<const char*, 4> kModels{"Bingham", "Power Law", "Herschel Buckley", "Robertson Stiff"};
    return index >= 0 && index < static_cast<int>(kModels.size()) ? kModels[static_cast<size_t>(index)] : "";
}

} // namespace

bool ReportLogoScale(const Workbook& book, int picture, double maxWidth, double maxHeight, double& scale) {
    scale = 1.0;
    int width = 0;
    int height = 0;
    if (!book.PictureSize(picture, width, height) || width <= 0 || height <= 0)
        return false;
    scale = std::min(maxWidth / width, maxHeight / height);
    return true;
}

void WriteSheetCoverBlock(ReportSheet& out, const ProjectDocument& project, const std::string& title) {
    if (!out.sheet)
        return;
    Worksheet& sheet = *out.sheet;
    const CellFormat* style = AddBlockStyle(out.book, 22.0, HorizontalAlign::Left);

    const std::string version = project.m_strProductName + " v" + project.m_strVersion;
    const bool named = !project.m_strProjectName.empty();
    const bool described = !project.m_strProjectDescription.empty();
    std::vector<std::string> lines;
    int firstText = 10;
    int mergedRows = 3;
    if (named && described) {
        lines = {project.m_strProjectName, project.m_strProjectDescription};
        mergedRows = 5;
    } else if (named) {
        // The name stands above the merged rows, with the tall row 10 below it.
        lines = {project.m_strProjectName};
        firstText = 7;
        mergedRows = 4;
        sheet.SetRowHeight(10, 26.0);
    } else if (described) {
        lines = {project.m_strProjectDescription};
        mergedRows = 4;
    }
    lines.push_back(title);
    lines.push_back(ReportDateText(project));
    lines.push_back(version);
    for (int r = 10; r < 10 + mergedRows; ++r)
        sheet.Merge(r, r, 0, kSheetLastColumn);
    // Rows tall enough for the 22-point texts, which merged rows never fit
    // by themselves (row 10 keeps its own height when only the name is given).
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = firstText + static_cast<int>(i);
        sheet.WriteText(row, 0, lines[i], style);
        if (!(named && !described && row == 10))
            sheet.SetRowHeight(row, kCoverTextRow);
    }

    PlaceSheetLogo(out, project, 2, 400.0, 100.0);
    out.row = 19;
    EndSheetBlock(out);
}

void WriteSheetTitleBlock(ReportSheet& out, const ProjectDocument& project, const std::string& title) {
    if (!out.sheet)
        return;
    Worksheet& sheet = *out.sheet;
    CellFormat* style = AddBlockStyle(out.book, 18.0, HorizontalAlign::Centre);
    style->SetBorder(kBorderDouble);

    const int r = out.row;
    sheet.Merge(r, r + 1, 0, kSheetLastColumn);
    for (int row = r; row <= r + 1; ++row)
        for (int c = 0; c <= kSheetLastColumn; ++c)
            sheet.WriteText(row, c, "", style);
    sheet.WriteText(r, 0, title, style);
    out.row += 2;
    PlaceSheetLogo(out, project, r, 120.0, 30.0);
}

void WriteSheetBhaSummary(ReportSheet& out, const ProjectDocument& project) {
    if (!out.sheet)
        return;
    WriteSheetTitleBlock(out, project, "BHA Summary");
    out.row += 1;
    Worksheet& sheet = *out.sheet;
    const SheetStyles styles = AddSheetStyles(out.book);
    const GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    // Grid columns 2 to 6 and 8, 9 keep their place shifted by one; the
    // component type (7) is left out.
    static const std::array<std::pair<int, int>, 7> kNumberColumns{
        {{kStringColOd, 3}, {kStringColId, 4}, {kStringColTjOd, 5}, {kStringColTjId, 6}, {kStringColWeight, 7},
         {kStringColLength, 8}, {kStringColTotalLength, 9}}};
    sheet.SetRowHeight(out.row, kTwoLineHeadingRow);
    for (int k = 0; k < grid.Rows(); ++k) {
        const int row = out.row + k;
        const bool heading = k == 0;
        const CellFormat* format = heading ? styles.heading : styles.data;
        const std::string& description = grid.TextMatrix(k, kStringColDescription);
        sheet.Merge(row, row, 0, 2);
        sheet.WriteText(row, 0, description, format);
        for (const auto& [gridColumn, sheetColumn] : kNumberColumns) {
            const std::string& text = grid.TextMatrix(k, gridColumn);
            if (heading)
                sheet.WriteText(row, sheetColumn, text, format);
            else
                WriteSheetValue(sheet, row, sheetColumn, text, format);
        }
        sheet.Merge(row, row, 10, 11);
        std::string magnetic = grid.TextMatrix(k, kStringColNonMagnetic);
        if (!heading)
            magnetic = description.empty() ? "" : CAtof(magnetic) < 0.0 ? "Non-Mag" : "Steel";
        sheet.WriteText(row, 10, magnetic, format);
        // Columns the grid may have beyond the magnetic one get their heading only.
        if (heading)
            for (int c = kStringColNonMagnetic + 1; c < grid.Cols(); ++c)
                sheet.WriteText(row, c + 1, grid.TextMatrix(0, c), format);
    }
    sheet.SetColumnWidth(5, 9, 13.0);
    out.row += grid.Rows() + 1;
    EndSheetBlock(out);
}

void WriteSheetEngineeringParameters(ReportSheet& out, const ProjectDocument& project, int mode) {
    if (!out.sheet)
        return;
    WriteSheetTitleBlock(out, project, "Engineering Parameters");
    out.row += 1;
    Worksheet& sheet = *out.sheet;
    const SheetStyles styles = AddSheetStyles(out.book);
    const DrillStringPageData& fluids = project.m_drillStringPage;
    const EngineeringPageData& page = project.m_engineeringPage;
    const int r = out.row;
    int end = r; // the row after the lowest block written

    // Well geometry in columns 0 to 5; a section needs its type, MD and ID.
    const GridModel& geometry = fluids.m_wellGeometryGrid;
    for (int k = 0; k < geometry.Rows(); ++k) {
        const std::string& type = geometry.TextMatrix(k, kGeometryColType);
        if (k > 0 && (type.empty() || geometry.TextMatrix(k, kGeometryColMd).empty() ||
                      geometry.TextMatrix(k, kGeometryColId).empty()))
            continue;
        const int row = r + k;
        const CellFormat* format = k == 0 ? styles.heading : styles.data;
        std::string typeText = type;
        double code = 0.0;
        if (k > 0 && ParseWholeDouble(type, code) && code >= 0.0 && code <= 5.0 && code == std::floor(code))
            typeText = kHoleSectionTypeNames[static_cast<size_t>(code)];
        sheet.Merge(row, row, 0, 1);
        sheet.WriteText(row, 0, typeText, format);
        for (int c = kGeometryColMd; c <= kGeometryColOd; ++c) {
            if (k == 0)
                sheet.WriteText(row, c, geometry.TextMatrix(k, c), format);
            else
                WriteSheetValue(sheet, row, c, geometry.TextMatrix(k, c), format);
        }
        end = std::max(end, row + 1);
    }
    const int belowGeometry = r + geometry.Rows();

    // Rheometer dial readings in columns 6 and 7.
    sheet.Merge(r, r, 6, 7);
    sheet.WriteText(r, 6, "Dial Readings", styles.heading);
    const GridModel& rheometer = fluids.m_rheometerGrid;
    for (int k = 0; k < 8; ++k) {
        const std::string& reading = rheometer.TextMatrix(k, 0);
        if (k < 6)
            WriteSheetValue(sheet, r + 1 + k, 6, reading, styles.data);
        else
            sheet.WriteText(r + 1 + k, 6, reading, styles.data);
        const std::string& value = rheometer.TextMatrix(k, 1);
        if (!value.empty())
            WriteSheetValue(sheet, r + 1 + k, 7, value, styles.data);
    }
    end = std::max(end, r + 9);

    // The fluid panel and the settings of the mode, labels over columns 8 and
    // 9, values over 10 and 11.
    const std::string cuttingsUnit = project.m_nDiameterUnit == 1 ? "in" : "mm";
    std::vector<std::pair<std::string, std::string>> panel{
        {fluids.m_strMudWeightLabel + ":", fluids.m_strMudWeight},
        {"PV:", fluids.m_strPlasticViscosity},
        {std::string("YP (") + kYieldPointUnitText + "):", fluids.m_strYieldPoint},
        {"Cuttings " + fluids.m_strCuttingsDensityLabel + ":", fluids.m_strCuttingsDensity},
        {"Cuttings diameter " + cuttingsUnit + ":", fluids.m_strCuttingsDiameter},
        {"Cuttings thickness " + cuttingsUnit + ":", fluids.m_strCuttingsThickness}};
    std::vector<size_t> textRows; // settings that are words, not numbers
    if (mode == 0) {
        const size_t first = panel.size();
        panel.insert(panel.end(),
                     {{"Hydraulics Model:", SheetHydraulicsModel(page.m_hydraulicsModelCombo)},
                      {"Surge and Swab:", page.m_surgeSwabPipeCombo == 0 ? "Open Ended" : "Close Ended"},
                      {page.m_strHydCalcDepthLabel + ":", page.m_strHydCalcDepth},
                      {"Surge and swab reference:", page.m_surgeSwabRefCombo == 0   ? "Bit"
                                                    : page.m_surgeSwabRefCombo == 1 ? "Shoe"
                                                                                    : "Bottom Hole"},
                      {"ROP:", page.m_strHydRop},
                      {"RPM:", page.m_strHydRpm},
                      {"ECD Adjustment:", page.m_strEcdAdjust},
                      {"Sea water density:", page.m_strSeaWaterDensity},
                      {page.m_strSurfacePressLossLabel + ":", page.m_strSurfacePressLoss},
                      {"SPP Safety Factor (%):", FormatFixed(project.m_dPumpSafetyFactor, 2)}});
        textRows = {first, first + 1, first + 3};
    } else {
        panel.insert(panel.end(), {{page.m_strTndCalcDepthLabel + ":", page.m_strTndCalcDepth},
                                   {"RPM:", page.m_strTndRpm},
                                   {page.m_strPipeSpeedLabel + ":", page.m_strPipeSpeed},
                                   {page.m_strWobLabel + ":", page.m_strWobRotating},
                                   {page.m_strBlockWeightLabel + ":", page.m_strBlockWeight},
                                   {page.m_strPickUpLabel + ":", page.m_strPickUpWeight},
                                   {page.m_strSlackOffLabel + ":", page.m_strSlackOffWeight},
                                   {page.m_strBitTorqueLabel + ":", page.m_strBitTorque},
                                   {page.m_strSideForceLabel + ":", page.m_strSideForceLength}});
    }
    for (size_t i = 0; i < panel.size(); ++i) {
        const int row = r + static_cast<int>(i);
        if (std::find(textRows.begin(), textRows.end(), i) != textRows.end()) {
            sheet.Merge(row, row, 8, 9);
            sheet.WriteText(row, 8, panel[i].first, styles.label);
            sheet.Merge(row, row, 10, 11);
            sheet.WriteText(row, 10, panel[i].second, styles.data);
        } else {
            WriteLabelPair(sheet, row, 8, panel[i].first, panel[i].second, styles);
        }
    }
    end = std::max(end, r + static_cast<int>(panel.size()));

    // One column of a grid (row 0 its heading) under a title, each cell over
    // two sheet columns.
    auto gridList = [&](int top, int firstColumn, const std::string& title, const GridModel& grid, int gridColumn) {
        sheet.Merge(top, top, firstColumn, firstColumn + 1);
        sheet.WriteText(top, firstColumn, title, styles.heading);
        for (int k = 0; k < grid.Rows(); ++k) {
            const int row = top + 1 + k;
            sheet.Merge(row, row, firstColumn, firstColumn + 1);
            if (k == 0)
                sheet.WriteText(row, firstColumn, grid.TextMatrix(k, gridColumn), styles.heading);
            else
                WriteSheetValue(sheet, row, firstColumn, grid.TextMatrix(k, gridColumn), styles.data);
        }
        end = std::max(end, top + 1 + grid.Rows());
    };
    if (mode == 0) {
        const GridModel& added = fluids.m_additionalFluidsGrid;
        const int top = r + 10;
        sheet.Merge(top, top, 6, 7);
        sheet.WriteText(top, 6, "Additional fluids", styles.heading);
        for (int k = 0; k < added.Rows(); ++k)
            for (int c = 1; c <= 2; ++c) {
                if (k == 0)
                    sheet.WriteText(top + 1 + k, 5 + c, added.TextMatrix(k, c), styles.heading);
                else
                    WriteSheetValue(sheet, top + 1 + k, 5 + c, added.TextMatrix(k, c), styles.data);
            }
        end = std::max(end, top + 1 + added.Rows());
        gridList(belowGeometry, 0, "Flow Rates", page.m_flowRateGrid, 1);
        gridList(belowGeometry, 3, "Tripping Speeds", page.m_tripSpeedGrid, 1);
    } else {
        const GridModel& factors = page.m_frictionFactorGrid;
        sheet.Merge(belowGeometry, belowGeometry, 0, 3);
        sheet.WriteText(belowGeometry, 0, "Friction factors", styles.heading);
        for (int k = 0; k < factors.Rows(); ++k) {
            const int row = belowGeometry + 1 + k;
            const CellFormat* format = k == 0 ? styles.heading : styles.data;
            for (int c = 1; c <= 2; ++c) {
                const int column = 2 * (c - 1);
                sheet.Merge(row, row, column, column + 1);
                if (k == 0)
                    sheet.WriteText(row, column, factors.TextMatrix(k, c), format);
                else
                    WriteSheetValue(sheet, row, column, factors.TextMatrix(k, c), format);
            }
        }
        end = std::max(end, belowGeometry + 1 + factors.Rows());
    }
    out.row = end + 1;
    EndSheetBlock(out);
}

// Both hydraulics tables read the diagnostics file from the calculation
// depth's block on, its lines counted as the depth index counts them, so
// that reading starts at the block's "Depth:" line and the block's interval
// headings become the profile's heading row.
void WriteSheetBitLosses(ReportSheet& out, const ProjectDocument& project, const std::string& title) {
    if (!out.sheet)
        return;
    const EngineeringPageData& page = project.m_engineeringPage;
    const size_t chosen = static_cast<size_t>(std::max(page.m_nResultFlowRateIndex, 0));
    const std::string rate = chosen < page.m_resultFlowRates.size() ? page.m_resultFlowRates[chosen] : "";
    WriteSheetTitleBlock(out, project, title + " @ " + rate + SheetFlowUnit(project.m_nFlowUnit));
    std::vector<std::vector<std::string>> taken;
    if (!ReadHydraulicsDepthBlockLines(project, taken)) {
        ShowMessage("Error: Could not open results file", project.m_strProductName);
        return;
    }
    const long long base = 12LL * static_cast<long long>(chosen);
    std::vector<std::vector<std::string>> rows(1);
    for (int c = 1; c <= 6; ++c)
        rows[0].push_back(page.m_bitResultsGrid.TextMatrix(0, c));
    int block = 1;
    for (const std::vector<std::string>& fields : taken) {
        if (HydraulicsLineField(fields, 0).empty()) { // a separator opens the next block
            if (++block == 3)
                break;
            continue;
        }
        if (block != 2 || HydraulicsLineField(fields, 1).empty())
            continue;
        static const int kOffsets[] = {0, 1, 3, 5, 7, 9};
        std::vector<std::string> row;
        for (int offset : kOffsets)
            row.push_back(HydraulicsLineField(fields, base + offset));
        rows.push_back(std::move(row));
    }
    WriteHydraulicsRows(out, rows);
}

void WriteSheetHydraulicsProfile(ReportSheet& out, const ProjectDocument& project, const std::string& title) {
    if (!out.sheet)
        return;
    std::vector<std::vector<std::string>> taken;
    const bool read = ReadHydraulicsDepthBlockLines(project, taken);
    const EngineeringPageData& page = project.m_engineeringPage;
    const long long base = 12LL * std::max(page.m_nResultFlowRateIndex, 0);
    std::vector<std::vector<std::string>> rows;
    std::string flow;
    int block = 1;
    for (size_t t = 0; t < taken.size(); ++t) {
        const std::vector<std::string>& fields = taken[t];
        if (HydraulicsLineField(fields, 0).empty()) {
            if (++block == 4)
                break;
            continue;
        }
        if (block == 1 && t > 0 && !HydraulicsLineField(fields, 1).empty()) {
            std::vector<std::string> row;
            for (int c = 1; c <= 10; ++c)
                row.push_back(HydraulicsLineField(fields, base + c));
            rows.push_back(std::move(row));
        } else if (block == 3) {
            flow = HydraulicsLineField(fields, base + 1) + SheetFlowUnit(project.m_nFlowUnit);
        }
    }
    WriteSheetTitleBlock(out, project, title + " @ " + flow);
    if (!read) {
        ShowMessage("Error: Could not open results file", project.m_strProductName);
        return;
    }
    WriteHydraulicsRows(out, rows);
    out.sheet->SetColumnWidth(3, 3, 10.5);
}

void WriteSheetResultsTable(ReportSheet& out, const ProjectDocument& project, const std::string& resultsFile,
                            const std::string& title, int mode) {
    if (!out.sheet)
        return;
    WriteSheetTitleBlock(out, project, title);
    TextRows table;
    int rowCount = 0;
    int columnCount = 0;
    if (!ReadResultsFile(resultsFile, table, rowCount, columnCount, kResultsFileCells, false)) {
        ShowMessage("Error: No data generated or file open in another program", project.m_strProductName);
        return;
    }
    Worksheet& sheet = *out.sheet;
    const SheetStyles styles = AddSheetStyles(out.book);
    const int offset = columnCount < 12 ? (12 - columnCount) / 2 : 0;

    if (mode == 1 || mode == 2) {
        const SurveysPageData& surveys = project.m_surveysPage;
        auto pair = [&](int row, int labelColumn, const std::string& label, const std::string& value) {
            sheet.Merge(row, row, labelColumn, labelColumn + 1);
            sheet.WriteText(row, labelColumn, label, styles.label);
            WriteSheetValue(sheet, row, labelColumn + 2, value, nullptr);
        };
        const int row = out.row;
        pair(row + 1, 0, "Sensor Offset" + SheetLengthUnit(project.m_nLengthUnit), surveys.m_strSurveyOffset);
        pair(row + 2, 0, "Mudweight (" + MudWeightUnitLabel(project.m_nMudWeightUnit) + ")",
             project.m_drillStringPage.m_strMudWeight);
        if (mode == 1) {
            pair(row + 1, 3, "Hole curvature", surveys.m_strSagDls);
        } else {
            pair(row + 1, 3, "Reference Dip", surveys.m_strDipRef);
            pair(row + 2, 3, "Reference HL", surveys.m_strTotalFieldRef);
        }
        out.row += 3;
    }

    // The ECD's table opens with the notes of the run where its ECD passes
    // the fracture gradient in open hole, one a row across the table's width
    // (at least the report's twelve columns), wrapped onto a second line
    // where that is too narrow for it.
    if (const std::vector<std::string> notes = ResultsFileFractureNotes(project, resultsFile); !notes.empty()) {
        constexpr double kTwoLineRow = 30.0;
        CellFont* bold = out.book.AddFont();
        bold->SetBold(true);
        CellFormat* noteStyle = out.book.AddFormat();
        noteStyle->SetHorizontalAlign(HorizontalAlign::Left);
        noteStyle->SetVerticalAlign(VerticalAlign::Top);
        noteStyle->SetWrap(true);
        noteStyle->SetFont(bold);
        const int lastColumn = std::max(11, offset + columnCount - 1);
        for (const std::string& note : notes) {
            ++out.row;
            sheet.Merge(out.row, out.row, 0, lastColumn);
            sheet.WriteText(out.row, 0, note, noteStyle);
            sheet.SetRowHeight(out.row, kTwoLineRow);
        }
        ++out.row;
    }

    const int rows = std::min(rowCount, static_cast<int>(table.size()));
    for (int k = 0; k < rows; ++k) {
        const int row = out.row + 1 + k;
        const std::vector<std::string>& fields = table[static_cast<size_t>(k)];
        const int cells = std::min(columnCount, static_cast<int>(fields.size()));
        for (int c = 0; c < cells; ++c) {
            if (k == 0)
                sheet.WriteText(row, offset + c, fields[static_cast<size_t>(c)], styles.heading);
            else
                WriteSheetValue(sheet, row, offset + c, fields[static_cast<size_t>(c)], styles.data);
        }
    }
    if (mode == 0 && rows > 0)
        sheet.SetRowHeight(out.row + 1, kTallHeadingRow);
    out.row += rows + 2;
    EndSheetBlock(out);
}

void WriteSheetSurveyTable(ReportSheet& out, const ProjectDocument& project, const std::string& title, int listing) {
    if (!out.sheet)
        return;
    const SurveysPageData& page = project.m_surveysPage;
    const SurveyTable* stations = listing == kSheetActualSurveys ? &page.m_actualSurveys
                                  : listing == kSheetWellPlan    ? &page.m_wellPlan
                                  : listing == kSheetRawSurveys  ? &page.m_rawSurveys
                                                                 : nullptr;
    if (!stations)
        return;
    WriteSheetTitleBlock(out, project, title);
    Worksheet& sheet = *out.sheet;
    const SheetStyles styles = AddSheetStyles(out.book);
    const bool raw = listing == kSheetRawSurveys;
    if (raw) {
        const int row = out.row;
        auto pair = [&](int at, int labelColumn, const std::string& label, const std::string& value) {
            sheet.Merge(at, at, labelColumn, labelColumn + 1);
            sheet.WriteText(at, labelColumn, label, styles.label);
            WriteSheetValue(sheet, at, labelColumn + 2, value, nullptr);
        };
        pair(row + 1, 0, "Reference HL", page.m_strTotalFieldRef);
        pair(row + 1, 3, "Declination", page.m_strDeclination);
        pair(row + 1, 6, "Total applied correction", page.m_strTotalAzimuthCorrection);
        pair(row + 2, 0, "Reference Dip", page.m_strDipRef);
        pair(row + 2, 3, "Grid Convergence", page.m_strGridConvergence);
        out.row += 3;
    }
    const std::vector<std::string> headings =
        raw ? SheetRawSurveyHeadings(project.m_nLengthUnit) : SheetSurveyHeadings(project.m_nLengthUnit);
    sheet.SetRowHeight(out.row + 1, kTwoLineHeadingRow);
    for (size_t c = 0; c < headings.size(); ++c)
        sheet.WriteText(out.row + 1, static_cast<int>(c), headings[c], styles.heading);
    for (size_t k = 1; k < stations->size() && !SurveyTableText((*stations)[k], 1).empty(); ++k)
        for (size_t c = 0; c < headings.size(); ++c)
            WriteSheetValue(sheet, out.row + 1 + static_cast<int>(k), static_cast<int>(c),
                            SurveyTableText((*stations)[k], static_cast<int>(c) + 1), styles.data);
    out.row += static_cast<int>(stations->size()) + 3;
    EndSheetBlock(out);
}

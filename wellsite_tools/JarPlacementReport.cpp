#include "wellsite_tools/JarPlacementReport.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextEncoding.h"
#include "charts/ReportPageFrames.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/PrintTextFit.h"
#include "platform/ui/UserInterface.h"
#include "reports/DrillStringReportTables.h"
#include "reports/ReportChartPages.h"
#include "wellsite_tools/JarPlacementModel.h"

#include <filesystem>
#include <vector>

namespace {

using PrintPos::kFree;

constexpr const char* kJarReportFailure = "Error: Could not save output file, check file is not already open";
constexpr unsigned int kJarReportRed = 0x0000FF;
constexpr unsigned int kJarReportOrange = 0x00A5FF;
constexpr double kJarReportPen = 0.02;

// Property sets of the report.
constexpr int kFrameSet = 1;
constexpr int kHeadingSet = 2;   // 9 pt on the report colour
constexpr int kDataSet = 3;      // 7 pt: data blocks and the drill string
constexpr int kResultHeadSet = 4; // 6 pt: results table headings
constexpr int kResultRowSet = 5;  // 5 pt: results table rows
constexpr int kPictureSet = 8;

constexpr int kResultsFirstRow = 3;
constexpr int kResultsCells = 14;
constexpr int kJarringDownFirstCell = 7;

void StoreJarReportSets(PrintDocument& document, unsigned int headingColour) {
    document.SetFontAttr(PrintAlign::Left, false);
    document.SetFontSize(8);
    document.SetPen(kJarReportPen, 0, 0x000000);
    document.SetBkgMode(PrintBackground::Transparent);
    document.StoreSet(kFrameSet);
    document.SetFontAttr(PrintAlign::Left, true);
    document.SetFontSize(9);
    document.SetBkgColor(headingColour);
    document.SetBkgMode(PrintBackground::Filled);
    document.StoreSet(kHeadingSet);
    document.SetFontAttr(PrintAlign::Left, false);
    document.SetBkgMode(PrintBackground::Transparent);
    document.SetFontSize(7);
    document.StoreSet(kDataSet);
    document.SetFontSize(6);
    document.StoreSet(kResultHeadSet);
    document.SetFontSize(5);
    document.StoreSet(kResultRowSet);
    document.SetFontSize(8);
    document.SetPictureBestFit(true);
    document.StoreSet(kPictureSet);
}

// The report's document and what every page shares.
struct JarReportPages {
    PrintDocument& document;
    const ProjectDocument& project;
    int logoFlag = 0;

    void Frame() { WriteSummaryPageFrame(document, project, logoFlag, kJarReportTitle); }
    void NewPage() {
        document.PageBreak();
        Frame();
    }
    // A heading on the report colour from `left` to `right`; its bottom.
    double Heading(double left, double top, double right, const std::string& text) {
        document.UseSet(kHeadingSet);
        document.WriteBox(left, top, right, kFree, text);
        return document.LastObject().bottom;
    }
    void FrameBox(double left, double top, double right, double bottom) {
        document.UseSet(kDataSet);
        document.Box(left, top, right, bottom);
    }
    void Picture(double left, double top, double right, double bottom, const std::string& path) {
        document.UseSet(kPictureSet);
        document.Picture(left, top, right, bottom, path);
    }
    // A text on a coloured background without a frame.
    void Marked(double left, double top, const std::string& text, unsigned int colour, int set) {
        document.UseSet(set);
        document.SetPenSize(0.0);
        document.SetBkgColor(colour);
        document.SetBkgMode(PrintBackground::Filled);
        document.WriteBox(left, top, kFree, kFree, text);
        document.UseSet(set);
    }
};

std::string OrBlank(const std::string& text) { return text.empty() ? " " : text; }

void WriteDataBlocks(JarReportPages& pages, const JarPlacementModel& model, double top) {
    PrintDocument& document = pages.document;
    const double right = document.RightMargin();
    const double blockBottom = 7.8;
    const struct {
        double left, right;
        const char* title;
    } blocks[3] = {{1.0, 6.0, "Well Data"}, {6.0, 13.0, "Jar / Accelerator Data"}, {13.0, right, "BHA Data"}};
    for (const auto& block : blocks) {
        pages.Heading(block.left, top, block.right, block.title);
        pages.FrameBox(block.left, top, block.right, blockBottom);
    }
    document.UseSet(kDataSet);
    const GridModel& drilling = model.DrillingDataGrid();
    double y = 4.1;
    for (int r = 0; r < drilling.Rows(); ++r) {
        if (drilling.RowHidden(r))
            continue;
        document.Write(1.3, y, kFree, kFree, drilling.TextMatrix(r, 0) + " : ");
        document.Write(4.2, y, kFree, kFree, OrBlank(drilling.TextMatrix(r, 1)));
        y = document.LastObject().bottom;
    }
    const GridModel& jar = model.JarDataGrid();
    y = 4.1;
    for (int r = 0; r < jar.Rows(); ++r) {
        document.Write(6.3, y, kFree, kFree, OrBlank(jar.TextMatrix(r, 0) + (r == 0 ? "" : " : ")));
        document.Write(9.0, y, kFree, kFree, OrBlank(jar.TextMatrix(r, 1)));
        document.Write(10.8, y, kFree, kFree, OrBlank(jar.TextMatrix(r, 2)));
        y = document.LastObject().bottom;
    }
    const GridModel& checklist = model.ChecklistGrid();
    y = 4.1;
    for (int r = 0; r < checklist.Rows(); ++r) {
        document.Write(13.3, y, kFree, kFree, checklist.TextMatrix(r, 0) + " : ");
        const std::string& value = checklist.TextMatrix(r, 1);
        if (value == kJarSizeFailText || value == kJarNeutralText)
            pages.Marked(17.8, y, value, kJarReportRed, kDataSet);
        else
            document.Write(17.8, y, kFree, kFree, OrBlank(value));
        y = document.LastObject().bottom;
    }
}

// The three heading lines of the results table from `top`; the column
// positions are fixed by the first line when `columns` is still empty.
double WriteResultsHeadings(PrintDocument& document, const std::string& weight, std::vector<double>& columns,
                            double top) {
    const std::string impulse = JarImpulseLabel(weight);
    const char* first[kResultsCells] = {" HKLD ", "   OP   ", "   OP   ", "Impact", "Impulse", "Impact", "Impulse",
                                        " HKLD ", "   Wt   ", "   Wt   ", "Impact", "Impulse", "Impact", "Impulse"};
    const char* second[kResultsCells] = {"@ Fire", "@ Surf", "@ Jar", "@ Jar", "@ Jar", "@ SP", "@ SP",
                                         "@ Fire", "@ Surf", "@ Jar", "@ Jar", "@ Jar", "@ SP", "@ SP"};
    std::vector<std::string> lines[3];
    for (int c = 0; c < kResultsCells; ++c) {
        lines[0].emplace_back(first[c]);
        lines[1].emplace_back(second[c]);
        const bool impulseCell = c == 4 || c == 6 || c == 11 || c == 13;
        lines[2].push_back(impulseCell ? impulse : weight);
    }
    document.UseSet(kResultHeadSet);
    if (columns.empty()) {
        double x = 1.3;
        for (int c = 0; c < kResultsCells; ++c) {
            if (c == kJarringDownFirstCell)
                x = 10.3;
            columns.push_back(x);
            x += document.RenderWrite(x, top, kFree, kFree, lines[0][static_cast<std::size_t>(c)]).width + 0.35;
        }
    }
    double y = top;
    for (int line = 0; line < 3; ++line) {
        for (int c = 0; c < kResultsCells; ++c)
            document.Write(columns[static_cast<std::size_t>(c)], y, kFree, kFree,
                           lines[line][static_cast<std::size_t>(c)]);
        y = document.LastObject().bottom + 0.05;
    }
    return document.LastObject().bottom;
}

// The results table; returns the bottom of its frame.
double WriteResultsTable(JarReportPages& pages, const JarPlacementModel& model) {
    PrintDocument& document = pages.document;
    const double right = document.RightMargin();
    double top = pages.Heading(1.0, document.TopMargin() + 0.5, right, "Jarring Results");
    pages.Heading(1.0, top, 10.0, "Jarring Up");
    top = pages.Heading(10.0, top, right, "Jarring Down");
    const std::string weight = model.WeightLabel();
    std::vector<double> columns;
    double blockTop = top;
    double y = WriteResultsHeadings(document, weight, columns, top) + 0.25;
    const GridModel& results = model.ResultsGrid();
    const double buckling = model.HelicalBucklingHookload();
    auto frameBlocks = [&](double bottom) {
        pages.FrameBox(1.0, blockTop, 10.0, bottom);
        pages.FrameBox(10.0, blockTop, right, bottom);
    };
    for (int r = kResultsFirstRow; r < results.Rows(); ++r) {
        if (y > document.BottomMargin() - 1.0) {
            frameBlocks(y);
            pages.NewPage();
            blockTop = document.TopMargin() + 0.5;
            y = WriteResultsHeadings(document, weight, columns, blockTop) + 0.1;
        }
        const bool buckled = buckling > CAtof(results.TextMatrix(r, kJarringDownFirstCell));
        document.UseSet(kResultRowSet);
        for (int c = 0; c < kResultsCells; ++c) {
            const std::string text = OrBlank(results.TextMatrix(r, c));
            const double x = columns[static_cast<std::size_t>(c)];
            if (buckled && c >= kJarringDownFirstCell)
                pages.Marked(x, y, text, kJarReportOrange, kResultRowSet);
            else
                document.Write(x, y, kFree, kFree, text);
        }
        y = document.LastObject().bottom + 0.1;
    }
    frameBlocks(y);
    return y;
}

void WriteDrillStringSummary(JarReportPages& pages, double tableBottom) {
    PrintDocument& document = pages.document;
    const double right = document.RightMargin();
    double top = tableBottom;
    if (document.BottomMargin() - tableBottom < 3.0) {
        pages.NewPage();
        top = 2.5;
    }
    document.UseSet(kHeadingSet);
    document.SetPenSize(kJarReportPen);
    document.WriteBox(1.0, top, right, kFree, "Drill String Summary");
    double y = document.LastObject().bottom;

    const DrillStringTable table = GetDrillStringTable(pages.project);
    if (table.rows.empty())
        return;
    document.UseSet(kDataSet);
    const std::vector<std::string>& headings = table.rows.front();
    auto cell = [](const std::vector<std::string>& row, int c) -> const std::string& {
        static const std::string kNone;
        return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : kNone;
    };
    // Column positions and the end of the widened description heading.
    std::vector<double> columns(static_cast<std::size_t>(table.lastColumn) + 1, 1.3);
    double descriptionEnd = 1.3;
    double x = 1.3;
    for (int c = 1; c <= table.lastColumn; ++c) {
        columns[static_cast<std::size_t>(c)] = x;
        const std::string heading = cell(headings, c) + (c == 1 ? std::string(35, ' ') : std::string());
        const double end = x + document.RenderWrite(x, y, kFree, kFree, OrBlank(heading)).width;
        if (c == 1)
            descriptionEnd = end;
        x = end + 0.2;
    }
    double blockTop = y;
    const int rows = static_cast<int>(table.rows.size());
    for (int r = 0; r < rows; ++r) {
        if (y > document.BottomMargin() - 0.75) {
            pages.FrameBox(1.0, blockTop, right, y);
            pages.NewPage();
            y = document.TopMargin() + 0.5;
            blockTop = y;
            document.UseSet(kDataSet);
        }
        const std::vector<std::string>& row = table.rows[static_cast<std::size_t>(r)];
        const bool blankRow = r == 0 || (r == rows - 1 && cell(row, 1).empty());
        for (int c = 1; c <= table.lastColumn; ++c) {
            std::string text = cell(row, c);
            if (r == 0 && c == 1)
                text += std::string(35, ' ');
            if (text.empty())
                text = blankRow ? " " : "-";
            const double left = columns[static_cast<std::size_t>(c)];
            if (r > 0 && c == 1) {
                // A long description is cut to the width of its heading.
                std::size_t count = Utf8CharacterCount(text);
                while (count > 1 && left + document.RenderWrite(left, y, kFree, kFree, text).width > descriptionEnd)
                    text = FirstUtf8Characters(text, --count);
            }
            document.Write(left, y, kFree, kFree, text);
        }
        y = document.LastObject().bottom;
    }
    pages.FrameBox(1.0, blockTop, right, y);
}

bool RemoveOldFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !std::filesystem::exists(path, error);
}

} // namespace

void WriteJarPlacementReport(PrintDocument& document, const ProjectDocument& project, const JarPlacementModel& model,
                             const std::string& pictureFolder) {
    std::error_code error;
    JarReportPages pages{document, project, std::filesystem::is_regular_file(project.m_strLogoFile, error) ? 1 : 0};
    document.SetAutoBreak(true);
    document.SetExportPictureResolution(600);
    document.SetExportPictureQuality(1);
    document.SetPictureDefaultDPI(600, 600);
    document.SetPageOrientation(PrintOrientation::Portrait);
    StoreJarReportSets(document, project.m_crReportColours[0]);
    auto picture = [&pictureFolder](int index) {
        return pictureFolder + kJarChartPictureNames[static_cast<std::size_t>(index)];
    };

    // Page 1: title, project strip, the data blocks and two charts.
    pages.Frame();
    const double right = document.RightMargin();
    double y = pages.Heading(1.0, document.TopMargin() + 0.5, right, "Zaveza Dozudavidiz - Jar Placement Report");
    pages.FrameBox(1.0, y, right, y + 0.5);
    // The strip is one line high: a long name or description is cut short
    // before the next field and the frame.
    document.Write(1.3, y, kFree, kFree,
                   TextFittedToWidth(document, "Project: " + project.m_strProjectName, 9.5 - 0.2 - 1.3));
    document.Write(9.5, y, kFree, kFree,
                   TextFittedToWidth(document, "Description: " + project.m_strProjectDescription,
                                     right - 0.2 - 9.5));
    WriteDataBlocks(pages, model, y + 0.5);
    y = pages.Heading(1.0, 7.8, right, "Neutral Point / Pump Open Force");
    pages.FrameBox(1.0, y, right, document.BottomMargin() - 0.5);
    pages.Picture(1.3, 8.5, right - 0.3, 17.5, picture(1));
    pages.Picture(1.3, 17.7, right - 0.3, 26.7, picture(0));

    // Page 2: the jarring charts.
    pages.NewPage();
    const double bottom = document.BottomMargin();
    const double upTop = document.TopMargin() + 0.5;
    y = pages.Heading(1.0, upTop, right, "Jarring Up");
    pages.FrameBox(1.0, y, right, bottom - 11.0);
    pages.Picture(1.3, upTop + 0.8, right - 0.3, bottom - 11.2, picture(2));
    y = pages.Heading(1.0, bottom - 10.8, right,
                      "Jarring Down - Hkld to Hel Buckle " + FormatFixed(model.HelicalBucklingHookload(), 2) + " " +
                          model.WeightLabel());
    pages.FrameBox(1.0, y, right, bottom - 1.0);
    pages.Picture(1.3, bottom - 10.1, right - 0.3, bottom - 1.2, picture(3));

    // Page 3 on: the results and the drill string.
    pages.NewPage();
    const double tableBottom = WriteResultsTable(pages, model);
    WriteDrillStringSummary(pages, tableBottom);
}

bool OnPrintReport(const ProjectDocument& project, const JarPlacementModel& model,
                   const JarChartPictureWriter& writePicture) {
    const std::string folder = project.m_strTempFolder;
    const std::string reportPath = folder + kJarReportFileName;
    // Only what this run draws reaches the report: old pictures and the old
    // report go first, and one that cannot be removed stops the report.
    for (std::size_t i = 0; i < kJarChartPictureNames.size(); ++i)
        if (!RemoveReportPicture(folder + kJarChartPictureNames[i]))
            return false;
    if (!RemoveOldFile(reportPath)) {
        ShowMessage(kJarReportFailure, kProductCaption);
        return false;
    }
    for (std::size_t i = 0; i < kJarChartPictureNames.size(); ++i)
        if (writePicture)
            writePicture(static_cast<int>(i), folder + kJarChartPictureNames[i]);
    PrintDocument document;
    WriteJarPlacementReport(document, project, model, folder);
    if (!document.Write(reportPath)) {
        ShowMessage(kJarReportFailure, kProductCaption);
        return false;
    }
    OpenWrittenReport(reportPath);
    return true;
}

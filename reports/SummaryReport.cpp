/*
 * Lays out the parts a short portrait summary is built from: page frames, titled boxes, tables,
 * and sections that can run over pages. Begin has to succeed first, because it sets the document
 * pointer, the logo flag and the stored property sets that the drawing methods rely on; Finish
 * ends the work. Position passes from call to call through the document's last object, so the
 * order of calls decides where things land. Boxes leave their edges in shared records, which
 * FrameBoxes turns into frames once the contents have been written.
 */
#include "reports/SummaryReport.h"

#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "input/WellGeometryTable.h"
#include "platform/grid/GridModel.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/ui/UserInterface.h"
#include "charts/ReportPageFrames.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

using PrintPos::kFree;

constexpr unsigned int kSummaryPenColour = 8;
constexpr int kSummaryPictureResolution = 600;
// The customer's logo on the first page ends at x 19.0, from y 0.5 to 1.25.
constexpr double kSummarySecondLogoRight = 19.0;
constexpr double kSummaryLogoTop = 0.5;
constexpr double kSummaryLogoHeight = 1.25;
constexpr double kSummaryTitleCentre = 10.5;

// An empty path counts as missing. The overload with an error code does not throw, so a lookup
// that fails also reads as missing.
bool SummaryFileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

} // namespace

// Rows and columns keep the grid's own indexes. A negative row count is raised to 0 before the
// cast, since as a size_t it would ask for a huge table.
TextRows SummaryGridTexts(const GridModel& grid) {
    TextRows rows(static_cast<size_t>(std::max(grid.Rows(), 0)));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            rows[static_cast<size_t>(r)].push_back(grid.TextMatrix(r, c));
    return rows;
}

std::string SummaryDashIfEmpty(const std::string& text) { return text.empty() ? "-" : text; }

ChartFormat SummaryChartFormat(const ChartFormat& stored, const std::string& title) {
    ChartFormat record = stored;
    record.m_strTitle = title;
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    return record;
}

SummaryReport::SummaryReport(ProjectDocument& project, std::string title, std::string fileName,
                             const PropertySets& sets)
    : m_project(project), m_title(std::move(title)), m_fileName(std::move(fileName)), m_sets(sets) {
    // Copied from the member, because the parameter has already been moved from.
    m_firstTitle = m_title;
}

// Has to be called before Begin, which draws the first page's frame from these two values.
void SummaryReport::SetFirstPage(const std::string& title, bool secondLogo) {
    m_firstTitle = title;
    m_secondLogo = secondLogo;
}

// Defined here because destroying m_own needs the complete PrintDocument type, which the header
// only declares.
SummaryReport::~SummaryReport() = default;

// Stops at the first missing file, so the user sees one message however many are absent. An empty
// list passes.
bool SummaryReport::RequiredFilesExist(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        if (!SummaryFileExists(file)) {
            ShowMessage("Error: No data generated for selected report type", kProductCaption);
            return false;
        }
    return true;
}

bool SummaryReport::Begin(int mode, PrintDocument* callerDocument) {
    m_mode = mode;
    // The two texts are joined as they stand, so the folder has to end with its separator.
    m_outputPath = m_project.m_strTempFolder + m_fileName;
    std::error_code error;
    // The result of the removal is not used: a file that was never there is no failure. What
    // counts is whether one still exists afterwards.
    std::filesystem::remove(m_outputPath, error);
    if (std::filesystem::exists(m_outputPath, error)) {
        ShowMessage("Error: Could not save output file, check file is not already open", kProductCaption);
        return false;
    }
    m_logoFlag = SummaryFileExists(m_project.m_strLogoFile) ? 1 : 0;
    if (mode == 1 && callerDocument) {
        m_document = callerDocument;
    } else {
        // Mode 1 without a caller's document also ends up here. Resetting the mode makes Finish
        // write and open the file instead of leaving that to a caller.
        m_mode = 0;
        m_own = std::make_unique<PrintDocument>(m_outputPath);
        m_document = m_own.get();
        m_document->SetAutoBreak(true);
        m_document->SetExportPictureResolution(kSummaryPictureResolution);
        m_document->SetExportPictureQuality(1);
        m_document->SetPictureDefaultDPI(kSummaryPictureResolution, kSummaryPictureResolution);
    }
    PrintDocument& document = *m_document;
    document.SetPageOrientation(PrintOrientation::Portrait);
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetBkgColor(m_project.m_crReportColours[0]);
    // Alignment, bold and background colour were set before the loop, so each stored set carries
    // them along with its own font size and pen. Sets are numbered from 1: array index 0 becomes
    // set 1.
    for (size_t i = 0; i < m_sets.size(); ++i) {
        document.SetFontSize(m_sets[i].first);
        document.SetPen(m_sets[i].second, 0, kSummaryPenColour);
        document.StoreSet(static_cast<int>(i) + 1);
    }
    document.UseSet(1);
    WriteFirstPageFrame();
    return true;
}

void SummaryReport::WriteFirstPageFrame() {
    PrintDocument& document = *m_document;
    document.Line(1.0, PrintPos::kTopMargin, PrintPos::kRightMargin, PrintPos::kTopMargin);
    const double lowerRule = document.BottomMargin() - 0.5;
    document.Line(1.0, lowerRule, PrintPos::kRightMargin, lowerRule);
    // The title is measured before it is written, because its left edge is worked out from its
    // width.
    const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, m_firstTitle).width;
    std::optional<PrintSize> second;
    if (m_logoFlag == 1 && m_secondLogo) {
        document.SetPictureBestFit(true);
        document.SetPenSize(0.0);
        second = document.RenderPicture(1.0, 1.0, kFree, kFree, m_project.m_strCustomerLogoFile);
        // A picture without height is treated as no picture, since the height is a divisor further
        // down.
        if (second && second->height <= 0.0)
            second.reset();
    }
    // With both logos the title stands in the middle of the page, the
    // customer's logo to its right; else it ends at the right margin.
    const double left = second ? kSummaryTitleCentre - width * 0.5 : document.RightMargin() - width;
    document.Write(left, 1.0, kFree, kFree, m_firstTitle);
    const double titleRight = document.LastObject().right;
    if (m_logoFlag == 1) {
        WriteCompanyLogo(document, m_project);
        if (second) {
            // The logo's left edge follows from its proportions: a picture twice as wide as high
            // gives 19.0 - 1.25 * 2 = 16.5. If the title ends further right, at 17.0 say, the logo
            // starts there instead and does not cover it.
            const double left2 = std::max(titleRight, kSummarySecondLogoRight -
                                                          kSummaryLogoHeight * second->width / second->height);
            document.Picture(left2, kSummaryLogoTop, kSummarySecondLogoRight, kSummaryLogoHeight,
                             m_project.m_strCustomerLogoFile);
        }
        // The pen size was changed for the customer's logo, so set 1 is loaded again before the
        // footer is written.
        document.UseSet(1);
    }
    WriteReportFooterLine(document, m_project, document.BottomMargin());
}

// Only the top, sides and title edge are recorded here. The box's bottom stays 0 until BoxLines is
// called with the same record, so that call has to follow before FrameBoxes runs. A record outside
// 0 to 14, such as -1, keeps nothing.
void SummaryReport::BoxTitle(const std::string& text, double left, double top, double right, int record) {
    PrintDocument& document = *m_document;
    document.UseSet(2);
    document.SetPenSize(0.02);
    document.SetBkgMode(PrintBackground::Filled);
    document.WriteBox(left, top, right, kFree, text);
    if (record >= 0 && record < kBoxRecords) {
        BoxRecord& box = m_records[static_cast<size_t>(record)];
        box.top = document.LastObject().top;
        box.titleBottom = document.LastObject().bottom;
        box.left = left;
        box.right = right;
        box.filled = true;
    }
    document.UseSet(3);
}

void SummaryReport::BoxLines(const std::vector<std::string>& lines, double x, int record) {
    for (const std::string& line : lines)
        m_document->Write(x, PrintPos::kLastBottom, kFree, kFree, line);
    // Taken before the gap line, so that the blank line falls outside the frame. With an empty
    // list of lines this closes a box whose contents were written by other means.
    if (record >= 0 && record < kBoxRecords)
        m_records[static_cast<size_t>(record)].bottom = m_document->LastObject().bottom;
    GapLine(x);
}

void SummaryReport::GapLine(double x) { m_document->Write(x, PrintPos::kLastBottom, kFree, kFree, " "); }

void SummaryReport::FittedTable(const TextRows& table, int firstRow, int lastRow, int firstColumn, int lastColumn,
                                double gap, const CellRule& rule) {
    PrintDocument& document = *m_document;
    const auto cellText = [&](int r, int c) {
        return rule ? rule(r, c, TextRowsCell(table, r, c)) : TextRowsCell(table, r, c);
    };
    std::vector<double> columnLeft{kLeftText};
    for (int c = firstColumn; c < lastColumn; ++c) {
        double widest = 0.0;
        for (int r = firstRow; r <= lastRow; ++r)
            widest = std::max(widest, document.RenderWrite(0.0, 0.0, kFree, kFree, cellText(r, c)).width);
        columnLeft.push_back(columnLeft.back() + widest + gap);
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        // Read once before the row's cells are written, because each written cell becomes the last
        // object itself.
        const double y = document.LastObject().bottom;
        for (int c = firstColumn; c <= lastColumn; ++c)
            document.Write(columnLeft[static_cast<size_t>(c - firstColumn)], y, kFree, kFree, cellText(r, c));
    }
}

// Works in one pass: the first row fills columnLeft while it is written and later rows reuse those
// positions, also after a page break. If the first cell ends at 4.5 and the gap is 0.2, the second
// column starts at 4.7 for the whole table. The first row therefore has to be wide enough for the
// rows below, or their texts meet the next column.
void SummaryReport::Table(const TextRows& table, int firstRow, int lastRow, int firstColumn, int lastColumn,
                          double gap, const CellRule& rule, int clipColumn, const RowTop& rowTop, double left) {
    PrintDocument& document = *m_document;
    std::vector<double> columnLeft;
    double clipWidth = -1.0;
    for (int r = firstRow; r <= lastRow; ++r) {
        double y = document.LastObject().bottom;
        if (rowTop)
            y = rowTop(r, y);
        double x = left;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const size_t index = static_cast<size_t>(c - firstColumn);
            if (index < columnLeft.size())
                x = columnLeft[index];
            else
                columnLeft.push_back(x);
            std::string text = rule ? rule(r, c, TextRowsCell(table, r, c)) : TextRowsCell(table, r, c);
            if (c == clipColumn) {
                // The first printed row sets the limit, so a heading padded with blanks makes room
                // for longer values.
                if (clipWidth < 0.0) {
                    clipWidth = document.RenderWrite(x, y, kFree, kFree, text).width;
                } else {
                    // Measured again after each character is dropped, because the width depends on
                    // the letters. At least one character is kept, even if it is still too wide.
                    while (text.size() > 1 && document.RenderWrite(x, y, kFree, kFree, text).width > clipWidth)
                        text.pop_back();
                }
            }
            document.Write(x, y, kFree, kFree, text);
            x = document.LastObject().right + gap;
        }
    }
}

// The frame is drawn last, since its bottom is known only after the body has been written.
void SummaryReport::FramedSection(const std::string& title, double top, int bodySet,
                                  const std::function<void()>& body, double frameTop, bool gapAfter) {
    PrintDocument& document = *m_document;
    BoxTitle(title, kSectionLeft, top, kSectionRight, -1);
    document.UseSet(bodySet);
    document.SetPenSize(0.02);
    double sectionTop = frameTop >= 0.0 ? frameTop : top;
    // Lends the local variable to the body, so that a page break can move the frame's top. It is
    // withdrawn straight after the body, before the variable goes out of scope.
    m_sectionTop = &sectionTop;
    body();
    m_sectionTop = nullptr;
    document.SetPenSize(0.02);
    document.Box(kSectionLeft, sectionTop, kSectionRight, document.LastObject().bottom);
    if (gapAfter)
        GapLine(kGapX);
}

SummaryReport::RowTop SummaryReport::ContinuePageByPage(int bodySet) {
    double* sectionTop = m_sectionTop;
    return [this, sectionTop, bodySet](int, double y) {
        PrintDocument& document = *m_document;
        if (!sectionTop || y <= document.BottomMargin() - 1.0)
            return y;
        // Closes the frame under the last row written. This has to come before the new page, whose
        // header and footer replace the last object.
        document.Box(kSectionLeft, *sectionTop, kSectionRight, document.LastObject().bottom);
        NewPage(bodySet);
        document.SetPenSize(0.02);
        *sectionTop = kContinuedTop;
        return kContinuedTop;
    };
}

void SummaryReport::DrillStringSection(const TextRows& rows, int lastRow, int lastColumn, bool continues) {
    FramedSection(
        "Drill String Summary", m_document->LastObject().bottom, 3,
        [&] {
        // The row-top function is made inside the body, because the section's top is available
        // only while the body runs.
        Table(
            rows, 0, lastRow, 1, lastColumn, 0.2,
            [&](int row, int, const std::string& text) -> std::string {
                if (!text.empty())
                    return text;
                if (row == 0 || (row == lastRow && TextRowsCell(rows, row, 1).empty()))
                    return " ";
                return "-";
            },
            1, continues ? ContinuePageByPage(3) : RowTop{});
        },
        -1.0, !continues);
}

// The texts wrap at 9.0 - (1.5 - 1.0) = 8.5.
void SummaryReport::ProjectBox(int record) {
    BoxTitle("Project Details", kLeftBoxLeft, kFirstBoxTop, kLeftBoxRight, record);
    // A name or description of any length wraps between words inside the
    // box, as far from its right edge as the texts stand from its left, and
    // pushes the boxes below it down; on one line it would run on over the
    // right column's boxes.
    const double right = kLeftBoxRight - (kLeftText - kLeftBoxLeft);
    m_document->SetFontAttr(PrintAlign::Left, true); // the box texts' set centres a text of fixed width
    for (const std::string& line :
         {"Project: " + m_project.m_strProjectName, "Description: " + m_project.m_strProjectDescription})
        m_document->Write(kLeftText, PrintPos::kLastBottom, right, kFree, line);
    m_document->UseSet(3);
    BoxLines({}, kLeftText, record);
}

void SummaryReport::WellGeometryBox(int record) {
    WellGeometryBox(record, kLeftBoxLeft, m_document->LastObject().bottom, kLeftBoxRight, kLeftText, 0.35, {});
}

// Starts under whatever was written last, so the box meant to stand above it has to be finished
// just before.
void SummaryReport::FluidBox(int record) {
    const DrillStringPageData& string = m_project.m_drillStringPage;
    BoxTitle("Fluid Details", kRightBoxLeft, m_document->LastObject().bottom, kRightBoxRight, record);
    BoxLines({"Mud Weight: " + string.m_strMudWeight + MudWeightUnitLabel(m_project.m_nMudWeightUnit),
              "PV: " + string.m_strPlasticViscosity + " " + kPlasticViscosityUnitText, "YP: " + string.m_strYieldPoint + " " + kYieldPointUnitText},
             kRightText, record);
}

// The empty list of lines at the end only records the bottom and adds the gap line, as Table has
// already written the contents.
void SummaryReport::WellGeometryBox(int record, double left, double top, double right, double textX, double gap,
                                    const CellRule& rule) {
    BoxTitle("Wellbore Geometry", left, top, right, record);
    const GridModel& grid = m_project.m_drillStringPage.m_wellGeometryGrid;
    const TextRows cells = SummaryGridTexts(grid);
    TextRows geometry;
    int lastColumn = 0;
    int lastRow = 0;
    GetWellGeometryTable(cells, geometry, lastColumn, lastRow);
    Table(geometry, 0, lastRow, 1, lastColumn, gap, rule, -1, {}, textX);
    BoxLines({}, textX, record);
}

// Call it after the last box on the page is closed. Records never used are skipped, and the
// background colour set here stays current afterwards.
void SummaryReport::FrameBoxes() {
    PrintDocument& document = *m_document;
    document.SetPenSize(0.02);
    for (const BoxRecord& box : m_records) {
        if (!box.filled)
            continue;
        document.SetPenColor(kSummaryPenColour);
        document.Box(box.left, box.top, box.right, box.titleBottom);
        document.SetBkgColor(m_project.m_crReportColours[2]);
        document.Box(box.left, box.titleBottom, box.right, box.bottom);
    }
}

// With a bottom margin at 28.0 the limit is 27.25: a last object ending at 26.5 gives 27.0 and
// stays, one ending at 27.0 gives 27.5 and opens a page. Set 3 is loaded only in the second case.
double SummaryReport::SectionTop() {
    PrintDocument& document = *m_document;
    const double top = document.LastObject().bottom + 0.5;
    if (top <= document.BottomMargin() - 0.75)
        return top;
    NewPage(3);
    return document.TopMargin() + 0.5;
}

// Later pages carry m_title, not the first page's own title. The body set is loaded last, so that
// the frame's settings do not carry over into the contents.
void SummaryReport::NewPage(int bodySet) {
    m_document->PageBreak();
    WriteSummaryPageFrame(*m_document, m_project, m_logoFlag, m_title);
    m_document->UseSet(bodySet);
}

bool SummaryReport::Finish() {
    PrintDocument& document = *m_document;
    if (m_mode == 1) {
        // Mode 1 writes no file: the document belongs to the caller, who goes on drawing in it.
        document.PageBreak();
        document.SetPageOrientation(PrintOrientation::Landscape);
        return true;
    }
    if (!document.Write(m_outputPath)) {
        ShowMessage("Error: Could not save output file, check file is not already open", kProductCaption);
        return false;
    }
    OpenWrittenReport(m_outputPath);
    return true;
}

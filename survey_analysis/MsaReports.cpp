// The multi-station analysis reports: the PDF report of the analysis (its
// settings, the station table and the chart pictures) and the workbook of the
// compared, uncorrected and corrected surveys.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/ui/UserInterface.h"
#include "charts/ReportPageFrames.h"
#include "survey_analysis/MsaCharts.h"
#include "survey_analysis/MultiStationAnalysis.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Empty until SetMsaChartPictureWriter installs a writer. WriteReportChartPictures tests it before
// calling, because calling an empty std::function throws; with none installed the reports simply
// come out without chart pictures.
MsaChartPictureWriter g_msaChartPictureWriter;

constexpr const char* kMsaReportTitle = "MSA Survey Report";
constexpr const char* kMsaReportFailure = "Error: Could not save output file, check file is not already open";
constexpr const char* kMsaWorkbookFailure = "Error: Could not save output - make sure current report is closed";
// Report headings: cornflower blue (red 100, green 149, blue 237).
constexpr unsigned int kMsaReportBlue = 0xED9564;
constexpr unsigned int kMsaReportPen = 8;
// Station-grid columns used by the PDF table. They must stay in step with cells[] in
// RecalculatePositions, where tool face and dogleg are the fifth and sixth values counted from
// kMsaTvd.
constexpr int kMsaToolFaceColumn = 30;
constexpr int kMsaDoglegColumn = 31;
constexpr int kMsaChartWidth = 1600;
constexpr int kMsaChartHeight = 800;

// The report charts in the order both reports render and place them.
struct MsaReportChart {
    // A pointer to the window's tick member lets one loop read a different flag for each chart
    // through this->*. The flag counts as ticked when it is exactly 1.
    int MultiStationAnalysis::* tick;
    const char* sheet;
};
// The position in this table is the chart's identity: it selects the record in
// MsaReportChartRecord, gives the picture its file number (position + 1) and is the value stored
// in the ticked list. Reordering entries here means reordering the cases of that switch too, or a
// chart would appear under another chart's tick and sheet name.
constexpr std::array<MsaReportChart, kMsaChartPictures> kMsaReportCharts{{
    {&MultiStationAnalysis::m_bReportScatterPlot, "BH BV Scatter Chart"},
    {&MultiStationAnalysis::m_bReportDeltaHl, "B Total Chart"},
    {&MultiStationAnalysis::m_bReportDeltaAzi, "Delta Azi Chart"},
    {&MultiStationAnalysis::m_bReportDeltaDip, "Delta Dip Chart"},
    {&MultiStationAnalysis::m_bReportHstfDeltaAzi, "HSTF v Delta Azi Chart"},
    {&MultiStationAnalysis::m_bReportPlanView, "Plan View Chart"},
    {&MultiStationAnalysis::m_bReportSectionView, "Section View Chart"},
    {&MultiStationAnalysis::m_bReportGtPlot, "GT Chart"},
}};

// Builds the record afresh from the grid and texts as they are at the call. The index is a
// position in kMsaReportCharts; the last entry, 7, is served by the default case. The reference is
// not const because the plan and section charts ask for a modifiable window.
MsaChart MsaReportChartRecord(MultiStationAnalysis& msa, size_t index) {
    switch (index) {
    case 0: return MsaScatterChart(msa);
    case 1: return MsaHlComparisonChart(msa);
    case 2: return MsaAzimuthComparisonChart(msa);
    case 3: return MsaDipComparisonChart(msa);
    case 4: return MsaTfAziCorrectionChart(msa);
    case 5: return MsaPlanSectionChart(msa, true);
    case 6: return MsaPlanSectionChart(msa, false);
    default: return MsaGtChart(msa);
    }
}

// The error_code overload keeps an unreadable path from throwing; it then counts as no logo, the
// same as an empty name or a folder.
bool MsaLogoFileFound(const ProjectDocument& doc) {
    std::error_code error;
    return !doc.m_strLogoFile.empty() && std::filesystem::is_regular_file(doc.m_strLogoFile, error);
}

// Removes a file left from an earlier run; false when it is still there.
bool RemoveOldReportFile(const std::string& path) {
    std::error_code error;
    // Removing a path that does not exist sets no error, so a first run passes. A file that cannot
    // be deleted sets the error, and the caller then gives up writing to that path.
    std::filesystem::remove(path, error);
    return !error && !std::filesystem::exists(path, error);
}

// One framed information section of page 1: top, bottom of the last line,
// left, right and bottom of the heading.
struct MsaSectionFrame {
    // The heading box runs from top to headingBottom and the text box from headingBottom to
    // bottom, so the two share an edge.
    double top = 0.0, bottom = 0.0, left = 0.0, right = 0.0, headingBottom = 0.0;
};

// Writes a filled heading with set 2 and stacks the lines under it with set 3, each on the bottom
// edge of the object before it. No frame is drawn here; the measured edges are returned so that
// LayoutPdfReport can draw the boxes once the text is down. Sets 2 and 3 must have been stored
// beforehand.
MsaSectionFrame WriteMsaSection(PrintDocument& document, const std::string& heading, double left, double right,
                                double top, double lineX, const std::vector<std::string>& lines) {
    document.UseSet(2);
    document.SetPenSize(0.02);
    document.SetBkgMode(PrintBackground::Filled);
    document.WriteBox(left, top, right, PrintPos::kFree, heading);
    MsaSectionFrame frame;
    frame.left = left;
    frame.right = right;
    frame.top = document.LastObject().top;
    frame.headingBottom = document.LastObject().bottom;
    document.UseSet(3);
    for (const std::string& line : lines)
        document.Write(lineX, PrintPos::kLastBottom, PrintPos::kFree, PrintPos::kFree, line);
    // Taken before the blank line below is written, so that the frame ends at the last text line
    // while a following section placed at kLastBottom still starts with a gap.
    frame.bottom = document.LastObject().bottom;
    document.Write(lineX, PrintPos::kLastBottom, PrintPos::kFree, PrintPos::kFree, " ");
    return frame;
}

// The lengths named here must agree with perLength in BuildStationLists, which uses 30 for length
// unit 3 and 100 for the others, since the label heads the doglegs worked out there.
std::string MsaDoglegLabel(int lengthUnit) {
    if (lengthUnit == 2)
        return "(°/100Usft)";
    if (lengthUnit == 3)
        return "(°/30m)";
    return "(°/100ft)";
}

// A station value as the two-decimal number the sheet shows.
double TwoDecimals(double value) {
    // The cell receives the rounded number itself, not a full value behind a number format:
    // 12.3456 is stored as 12.35.
    return CAtof(FormatFixed(value, 2));
}

} // namespace

// Handing back the previous writer lets a caller put it back after a temporary replacement.
MsaChartPictureWriter SetMsaChartPictureWriter(MsaChartPictureWriter writer) {
    return std::exchange(g_msaChartPictureWriter, std::move(writer));
}

// Tries to draw every chart of the table, ticked or not, and returns one path per table entry even
// where no picture was made. The ticked list receives the positions of those that are both ticked
// and written, so a caller may index the returned paths with it directly.
std::vector<std::string> MultiStationAnalysis::WriteReportChartPictures(std::vector<int>& ticked) {
    std::vector<std::string> paths;
    ticked.clear();
    for (size_t i = 0; i < kMsaReportCharts.size(); ++i) {
        const std::string path = MsaChartPicturePath(m_doc, static_cast<int>(i) + 1);
        paths.push_back(path);
        // A picture of an earlier run is never taken for this one's.
        const bool removed = RemoveOldReportFile(path);
        bool written = false;
        if (removed && g_msaChartPictureWriter) {
            // The flag is held at 0 while the record is built and drawn, then gets its former
            // value back, so a report run leaves the window's own setting unchanged.
            const int shown = std::exchange(m_bShowChartWindow, 0);
            written = g_msaChartPictureWriter(MsaReportChartRecord(*this, i), path, kMsaChartWidth, kMsaChartHeight);
            m_bShowChartWindow = shown;
        }
        if (written && this->*kMsaReportCharts[i].tick == 1)
            ticked.push_back(static_cast<int>(i));
    }
    return paths;
}

// Leaves the page on set 1 or whatever the frame selected last, so the caller has to choose its
// own set again before writing, as the table loop does with set 4.
void MultiStationAnalysis::AddReportPage(PrintDocument& document, const std::string& title, int logoFlag) const {
    document.PageBreak();
    document.UseSet(1);
    WriteSummaryPageFrame(document, m_doc, logoFlag, title);
}

// Lays out the whole document in one pass: the information sections, the station table over as
// many pages as it needs, then the pictures. Most positions are relative to the last object
// written, so the order of the calls is part of the layout. The pictures passed in are expected to
// exist already; the method places them without checking.
void MultiStationAnalysis::LayoutPdfReport(PrintDocument& document,
                                           const std::vector<std::string>& chartPictures) const {
    const int logoFlag = MsaLogoFileFound(m_doc) ? 1 : 0;
    document.SetAutoBreak(true);
    document.SetExportPictureResolution(600);
    document.SetExportPictureQuality(1);
    document.SetPictureDefaultDPI(600, 600);
    document.SetPageOrientation(PrintOrientation::Portrait);
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetBkgColor(kMsaReportBlue);
    // Font size and pen width of the stored sets, numbered from 1: set 1 for the page frame, 2 for
    // headings, 3 for section lines and 4 for the table rows.
    const std::array<std::pair<double, double>, 4> sets{{{9, 0.05}, {9, 0.05}, {8, 0.02}, {7, 0.02}}};
    for (size_t i = 0; i < sets.size(); ++i) {
        document.SetFontSize(sets[i].first);
        document.SetPen(sets[i].second, 0, kMsaReportPen);
        document.StoreSet(static_cast<int>(i) + 1);
    }
    document.UseSet(1);
    WriteSummaryPageFrame(document, m_doc, logoFlag, kMsaReportTitle);

    // Page 1: the four information sections, framed at the end.
    const SurveysPageData& page = m_doc.m_surveysPage;
    std::vector<MsaSectionFrame> frames;
    frames.push_back(WriteMsaSection(document, "Project Details", 1.0, 9.0, 2.5, 1.5,
                                     {"Project: " + m_doc.m_strProjectName,
                                      "Description: " + m_doc.m_strProjectDescription}));
    // Placed at kLastBottom, so this call has to follow the Project Details section directly;
    // anything written between them would shift it.
    frames.push_back(WriteMsaSection(
        document, "Magnetics", 1.0, 9.0, PrintPos::kLastBottom, 1.5,
        {"B Total: " + m_strHlRef + "uT", "X Field:" + m_strHlX + "uT", "Y Field: " + m_strHlY + "uT",
         "Z Field: " + m_strHlZ + "uT", "Dip: " + m_strRefDip + "deg", "Dec: " + m_strDeclination + "deg",
         "Convergence: " + m_strGridConvergence + "deg", "TAC: " + m_strTotalAzimuthCorrection + "Deg",
         std::string("North Ref: ") + (page.m_nNorthRefSelection == 1 ? "True" : "Grid")}));
    // The right-hand column starts again at 2.5, level with the left one. It is written second and
    // holds more lines (7 + 6 against 2 + 9), so the position left at its end lies below both
    // columns, where the table can begin.
    frames.push_back(WriteMsaSection(document, "MSA Results", 9.5, 19.0, 2.5, 10.0,
                                     {"Bias Start: " + m_strBiasStart, "Bias Stop: " + m_strBiasStop,
                                      "Bias Step: " + m_strBiasStep, "SF Start: " + m_strSfStart,
                                      "SF Stop: " + m_strSfStop, "SF Step: " + m_strSfStep,
                                      std::string("Apply Weighting: ") + (m_bApplyGtWeighting != 0 ? "YES" : "NO")}));
    frames.push_back(WriteMsaSection(document, "Pseudo Bias & SF", 9.5, 19.0, PrintPos::kLastBottom, 10.0,
                                     {"Bias X: " + m_strBiasX, "Bias Y: " + m_strBiasY, "Bias Z: " + m_strBiasZ,
                                      "Scale X: " + m_strScaleX, "Scale Y: " + m_strScaleY,
                                      "Scale Z: " + m_strScaleZ}));
    for (int i = 0; i < 2; ++i)
        document.Write(10.0, PrintPos::kLastBottom, PrintPos::kFree, PrintPos::kFree, " ");
    document.SetPenColor(kMsaReportPen);
    for (const MsaSectionFrame& frame : frames) {
        document.Box(frame.left, frame.top, frame.right, frame.headingBottom);
        document.SetBkgColor(0xFFFFFF);
        document.Box(frame.left, frame.headingBottom, frame.right, frame.bottom);
    }

    // The station table, framed page by page.
    document.UseSet(2);
    document.SetPenSize(0.02);
    document.SetBkgMode(PrintBackground::Filled);
    // The top of the frame on the current page; it is set again at each page break, and the box
    // drawn at a break or at the end runs from here to y.
    double tableTop = document.LastObject().bottom + 0.5;
    document.WriteBox(1.0, tableTop, 19.0, PrintPos::kFree, "Survey Report");
    document.UseSet(4);
    const GridModel& grid = m_stationGrid;
    // The table shows the inclination of the chosen source, but the Delta Azi column further down
    // still tests the uncorrected inclination for its near-vertical cases.
    const int inclinationColumn = m_nInclinationSource == 1 ? kMsaSagInc : kMsaUncorInc;
    // Marks the one table column that is no grid column: its text is computed from the corrected
    // and uncorrected azimuths instead of being read.
    constexpr int kDelta = -1;
    const std::array<int, 11> columns{kMsaMd,   inclinationColumn, kMsaUncorAzi,       kMsaCorrAzi,
                                      kMsaTvd,  kMsaNorth,         kMsaEast,           kMsaVs,
                                      kMsaToolFaceColumn, kMsaDoglegColumn, kDelta};
    // Left edges of the columns, set while the heading row is written and reused by the station
    // rows, so the numbers line up under headings of varying width.
    std::array<double, 11> x{};
    // The rows are stacked on their own bottom edge: a page break made for a
    // row that is left out must not move the next row to the page's footer.
    double y = document.LastObject().bottom;
    for (int r = 0; r < grid.Rows(); ++r) {
        // A break closes the frame at the bottom of the last row and carries on at 2.5 on a new
        // page. The test comes before the row is written, leaving 1.0 above the margin for it. The
        // column headings are not written again, since row 0 is passed once.
        if (y > document.BottomMargin() - 1.0) {
            document.Box(1.0, tableTop, 19.0, y);
            AddReportPage(document, kMsaReportTitle, logoFlag);
            y = tableTop = 2.5;
            document.UseSet(4);
        }
        if (r > 0 && grid.TextMatrix(r, kMsaInclude) == "0")
            continue;
        double next = 1.5;
        double bottom = y;
        for (size_t c = 0; c < columns.size(); ++c) {
            const int column = columns[c];
            std::string text;
            if (column == kDelta)
                text = r == 0 ? "Delta Azi (°)"
                              : FormatFixed(DeltaAzimuth(CAtof(grid.TextMatrix(r, kMsaCorrAzi)),
                                                         CAtof(grid.TextMatrix(r, kMsaUncorAzi)),
                                                         CAtof(grid.TextMatrix(r, kMsaUncorInc))),
                                            3);
            else
                text = grid.TextMatrix(r, column);
            // Chosen by position and not by column, because either inclination column may stand
            // here and both should carry the same short heading.
            if (r == 0 && c == 1)
                text = "Inc (°)";
            else if (r == 0 && column == kMsaUncorAzi)
                text = "Azi (°)";
            else if (r == 0 && column == kMsaToolFaceColumn)
                text = "  TF (°)  ";
            if (text.empty())
                text = "-";
            // The trailing blanks widen the heading, and with it the column, since the next column
            // starts 0.2 to the right of this text's edge. Without them the longer station values
            // could run into their neighbours.
            if (r == 0 && c < 8)
                text += "      ";
            // Vertical section goes without decimals to save width: 1234.567 becomes 1235.
            if (r > 0 && column == kMsaVs)
                text = FormatFixed(CAtof(text), 0);
            if (r == 0)
                x[c] = next;
            document.Write(x[c], y, PrintPos::kFree, PrintPos::kFree, text);
            next = document.LastObject().right + 0.2;
            // The tallest cell decides where the next row starts.
            bottom = std::max(bottom, document.LastObject().bottom);
        }
        y = bottom;
    }
    document.Box(1.0, tableTop, 19.0, y);
    document.Write(10.0, y, PrintPos::kFree, PrintPos::kFree, " ");

    // The ticked charts, two to a page.
    document.SetPictureDefaultDPI(600, 600);
    // The first picture takes a height of 0.6 of the width between the margins, and the second
    // starts 0.5 under it and ends 0.75 above the bottom margin. With margins 18 apart the first
    // one is 10.8 high.
    const double pictureTop = document.TopMargin() + 0.5;
    const double pictureWidth = document.RightMargin() - document.LeftMargin();
    // Steps by pairs: three pictures give one page with two and a second page with one, and an
    // empty list adds no page.
    for (size_t i = 0; i < chartPictures.size(); i += 2) {
        AddReportPage(document, kMsaReportTitle, logoFlag);
        document.Picture(1.0, pictureTop, PrintPos::kRightMargin, pictureTop + 0.6 * pictureWidth, chartPictures[i]);
        if (i + 1 < chartPictures.size())
            document.Picture(1.0, pictureTop + 0.6 * pictureWidth + 0.5, PrintPos::kRightMargin,
                             document.BottomMargin() - 0.75, chartPictures[i + 1]);
    }
}

// Draws the pictures first, then keeps the ticked ones for the layout. Failing to delete the old
// report and failing to write the new one end in the same message and a false result; the report
// is opened after a successful write.
bool MultiStationAnalysis::OnPrintPdfReport() {
    std::vector<int> ticked;
    const std::vector<std::string> pictures = WriteReportChartPictures(ticked);
    std::vector<std::string> placed;
    for (int i : ticked)
        placed.push_back(pictures[static_cast<size_t>(i)]);
    // The folder text is joined without a separator, so it has to end with one.
    const std::string path = m_doc.m_strTempFolder + "msaReport.pdf";
    bool written = false;
    if (RemoveOldReportFile(path)) {
        PrintDocument document(path);
        LayoutPdfReport(document, placed);
        written = document.Write(path);
    }
    if (!written) {
        ShowMessage(kMsaReportFailure);
        return false;
    }
    OpenWrittenReport(path);
    return true;
}

// Fills rows 0 to 14, shared by the three survey sheets; the callers put their first station in
// row 16, which leaves row 15 blank. The reference values come from the surveys page, the same
// source BuildStationLists uses for its vertical section, while the sag minimum comes from this
// window's text.
void MultiStationAnalysis::WriteSheetHeader(Worksheet& sheet, const std::string& title, bool comparison,
                                            const CellFormat* label, const CellFormat* unit,
                                            const CellFormat* heading, const CellFormat* info) const {
    sheet.SetLandscape(false);
    sheet.SetPaper(9);
    sheet.SetLeftMargin(0.25);
    sheet.SetRightMargin(0.25);
    sheet.Merge(0, 0, 0, 6);
    for (int row = 1; row <= 10; ++row)
        sheet.Merge(row, row, 0, 2);
    sheet.WriteText(0, 0, title, label);

    const SurveysPageData& page = m_doc.m_surveysPage;
    const std::string length = MsaLengthLabel(m_doc.m_nLengthUnit);
    // Eight entries fill rows 3 to 10. A ninth would land on row 11, which the north reference
    // writes below, and would also fall outside the merged label rows.
    const std::pair<std::string, const std::string*> numbers[] = {
        {"Vertical Section (°):", &page.m_strVsAzimuth},
        {"Vertical Section NS " + length + ":", &page.m_strVsOriginNS},
        {"Vertical Section EW " + length + ":", &page.m_strVsOriginEW},
        {"Grid Convergence (°):", &page.m_strGridConvergence},
        {"Declination (°):", &page.m_strDeclination},
        {"Total Azi Correction (°):", &page.m_strTotalAzimuthCorrection},
        {"B Total (uT):", &page.m_strTotalFieldRef},
        {"Dip Angle (°):", &page.m_strDipRef}};
    sheet.WriteText(1, 0, "Project:", label);
    sheet.WriteText(1, 3, m_doc.m_strProjectName, info);
    sheet.WriteText(2, 0, "Description:", label);
    sheet.WriteText(2, 3, m_doc.m_strProjectDescription, info);
    int row = 3;
    for (const auto& [text, value] : numbers) {
        sheet.WriteText(row, 0, text, label);
        sheet.WriteNumber(row, 3, CAtof(*value), info);
        ++row;
    }
    sheet.WriteText(11, 0, "North Reference:", label);
    sheet.WriteText(11, 3, page.m_nNorthRefSelection == 0 ? "Grid" : "True", info);
    sheet.WriteText(12, 0, "SAG Corr. Min Inc:", label);
    sheet.WriteNumber(12, 3, CAtof(m_strSagCorrMinInc), info);

    const std::string dogleg = MsaDoglegLabel(m_doc.m_nLengthUnit);
    using Column = std::pair<std::string, std::string>;
    const std::vector<Column> columns =
        comparison ? std::vector<Column>{{"#", ""},
                                         {"MD", length},
                                         {"Inc", "(°)"},
                                         {"Sag Inc", "(°)"},
                                         {"Azi", "(°)"},
                                         {m_nAzimuthSource == 1 ? "SCC Azi" : "MSA Azi", "(°)"},
                                         {"TVD", length},
                                         {"NS", length},
                                         {"EW", length},
                                         {"VS", length},
                                         {"DLS", dogleg},
                                         {"TF", ""},
                                         {"", ""},
                                         {"Delta Inc", "(°)"},
                                         {"Delta Azi", "(°)"},
                                         {"Delta TVD", length},
                                         {"Delta NS", length},
                                         {"Delta EW", length},
                                         {"Delta Dist", length}}
                   : std::vector<Column>{{"#", ""},    {"MD", length}, {"Inc", "(°)"}, {"Azi", "(°)"},
                                         {"TVD", length}, {"NS", length}, {"EW", length}, {"VS", length},
                                         {"DLS", dogleg}, {"TF", "(°)"}};
    for (size_t c = 0; c < columns.size(); ++c) {
        // Column 12 stays empty as a gap between the listed values and the differences.
        if (c == 12 && comparison)
            continue;
        sheet.WriteText(13, static_cast<int>(c), columns[c].first, heading);
        sheet.WriteText(14, static_cast<int>(c), columns[c].second, unit);
    }
}

// Works out both surveys once through BuildStationLists and fills the comparison sheet, the two
// listings and one sheet per ticked chart from them. It changes the workbook in memory; saving is
// left to the caller.
void MultiStationAnalysis::BuildExcelReport(Workbook& book, const std::vector<std::string>& allPictures,
                                            const std::vector<int>& ticked) {
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    auto format = [&book](HorizontalAlign align, const CellFont* font, int bottomBorder) {
        CellFormat* f = book.AddFormat();
        f->SetHorizontalAlign(align);
        f->SetVerticalAlign(VerticalAlign::Centre);
        if (font)
            f->SetFont(font);
        f->SetBorderBottom(bottomBorder);
        return f;
    };
    const CellFormat* label = format(HorizontalAlign::Left, bold, kBorderNone);
    const CellFormat* heading = format(HorizontalAlign::Centre, bold, kBorderNone);
    const CellFormat* unit = format(HorizontalAlign::Centre, bold, kBorderThin);
    const CellFormat* value = format(HorizontalAlign::Centre, nullptr, kBorderNone);
    const CellFormat* info = format(HorizontalAlign::Left, nullptr, kBorderNone);

    std::vector<SurveyStation> uncorrected, corrected;
    BuildStationLists(uncorrected, corrected);
    const int logo = book.AddPicture(m_doc.m_strLogoFile);
    const std::string version = " - Zaveza Dozudavidiz " + m_doc.m_strVersion;
    // The last station, grid row Rows() - 1, is written to sheet row r + 15, which is Rows() + 14.
    // Ten stations make 11 grid rows and end at row 25.
    const int printLastRow = m_stationGrid.Rows() + 14;
    auto put = [value](Worksheet& sheet, int row, int column, double number) {
        sheet.WriteNumber(row, column, TwoDecimals(number), value);
    };

    Worksheet& comparison = *book.AddSheet("Survey Comparison");
    WriteSheetHeader(comparison, "MSA Comparison Listing" + version, true, label, unit, heading, info);
    comparison.PlacePicture(1, 13, logo, 1.0);
    // Walks the corrected list, which is shorter than the grid when stations are left out. It
    // moves on under the same condition that BuildStationLists uses to add to that list: row 1, or
    // a tick of 1 or -1. If the two conditions differed, the remaining rows would be paired with
    // the wrong station.
    size_t fixedIndex = 0;
    for (int r = 1; r < m_stationGrid.Rows() && static_cast<size_t>(r) <= uncorrected.size(); ++r) {
        const std::string& include = m_stationGrid.TextMatrix(r, kMsaInclude);
        const bool included = include == "1" || include == "-1";
        const SurveyStation& raw = uncorrected[static_cast<size_t>(r - 1)];
        const SurveyStation* fixed = nullptr;
        if ((r == 1 || included) && fixedIndex < corrected.size())
            fixed = &corrected[fixedIndex++];
        const int row = r + 15;
        comparison.WriteNumber(row, 0, r, heading);
        put(comparison, row, 1, raw[kStationMd]);
        put(comparison, row, 2, raw[kStationInclination]);
        put(comparison, row, 4, raw[kStationAzimuth]);
        if (included && fixed)
            put(comparison, row, 3, (*fixed)[kStationInclination]);
        // Row 1 is the shared tie-on, so it has nothing to compare. It takes the other branch,
        // like a station left out, and shows the raw positions in the same columns 6 to 9.
        if (included && fixed && r > 1) {
            const SurveyStation& s = *fixed;
            const int fields[] = {kStationAzimuth,         kStationTvd,            kStationNorth, kStationEast,
                                  kStationVerticalSection, kStationDoglegSeverity, kStationToolFace};
            for (int i = 0; i < 7; ++i)
                put(comparison, row, 5 + i, s[fields[i]]);
            // The differences are raw minus corrected and are taken before rounding, so they can
            // differ from the shown cells by a last digit: 10.004 and 9.996 both show as 10, with
            // a difference of 0.01.
            const double dTvd = raw[kStationTvd] - s[kStationTvd];
            const double dNorth = raw[kStationNorth] - s[kStationNorth];
            const double dEast = raw[kStationEast] - s[kStationEast];
            put(comparison, row, 13, raw[kStationInclination] - s[kStationInclination]);
            put(comparison, row, 14,
                DeltaAzimuth(raw[kStationAzimuth], s[kStationAzimuth], raw[kStationInclination]));
            put(comparison, row, 15, dTvd);
            put(comparison, row, 16, dNorth);
            put(comparison, row, 17, dEast);
            // Straight-line distance between the two positions: differences of 3, 4 and 12 give
            // 13.
            put(comparison, row, 18, std::sqrt(dTvd * dTvd + dNorth * dNorth + dEast * dEast));
        } else {
            const int fields[] = {kStationTvd, kStationNorth, kStationEast, kStationVerticalSection};
            for (int i = 0; i < 4; ++i)
                put(comparison, row, 6 + i, raw[fields[i]]);
        }
    }
    comparison.ShowGridlines(false);
    comparison.SetPrintArea(0, printLastRow, 0, 15);

    const std::pair<const char*, const std::vector<SurveyStation>*> listings[] = {
        {"Uncorrected Surveys", &uncorrected}, {"Corrected Surveys", &corrected}};
    for (const auto& [name, stations] : listings) {
        Worksheet& sheet = *book.AddSheet(name);
        const bool fixedList = stations == &corrected;
        WriteSheetHeader(sheet, (fixedList ? "Corrected Survey Listing" : "Uncorrected Survey Listing") + version,
                         false, label, unit, heading, info);
        sheet.PlacePicture(1, 13, logo, 1.0);
        const int fields[] = {kStationMd,   kStationInclination,     kStationAzimuth,
                              kStationTvd,  kStationNorth,           kStationEast,
                              kStationVerticalSection, kStationDoglegSeverity, kStationToolFace};
        for (size_t k = 0; k < stations->size(); ++k) {
            const int row = 16 + static_cast<int>(k);
            sheet.WriteNumber(row, 0, static_cast<double>(k + 1), heading);
            for (int i = 0; i < 9; ++i)
                put(sheet, row, 1 + i, (*stations)[k][fields[i]]);
        }
        sheet.ShowGridlines(false);
        sheet.SetPrintArea(0, printLastRow, 0, 15);
        if (fixedList)
            sheet.FitToPages(1, sheet.ColumnPageBreakCount());
    }

    // Pictures are added for the full list, not just the ticked ones, so that a chart's position
    // also finds its picture id in the loop below.
    std::vector<int> pictureIds;
    for (const std::string& path : allPictures)
        pictureIds.push_back(book.AddPicture(path));
    for (int i : ticked) {
        Worksheet* sheet = book.AddSheet(kMsaReportCharts[static_cast<size_t>(i)].sheet);
        if (sheet)
            sheet->PlacePicture(0, 0, pictureIds[static_cast<size_t>(i)], 1.0);
    }
}

// Unlike the PDF, the old workbook is not deleted here first; the saving call receives the failure
// text and its result is passed on.
bool MultiStationAnalysis::OnPrintExcelReport() {
    std::vector<int> ticked;
    const std::vector<std::string> pictures = WriteReportChartPictures(ticked);
    Workbook book;
    BuildExcelReport(book, pictures, ticked);
    return SaveAndOpenWorkbook(book, m_doc.m_strTempFolder + "MSA.xlsx", kMsaWorkbookFailure);
}

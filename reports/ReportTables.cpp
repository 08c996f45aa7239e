#include "reports/ReportTables.h"

#include "base/TextEncoding.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "charts/ReportPageFrames.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

using PrintPos::kFree;

// The space before every column, and the row pitch.
constexpr double kColumnGap = 0.5;
constexpr double kRowPitch = 0.5;
// The step from the heading row to the first data row.
constexpr double kHeadingStep = 0.75;
// A row at or below this distance above the bottom margin turns the page.
constexpr double kBreakAboveBottom = 1.0;
// Widths within this of the room left still fit (sums of cm in doubles).
constexpr double kFitTolerance = 1e-9;
// Headings shrink to fit their column down to this size, and keep this much
// clear of the next column.
constexpr double kSmallestHeadingPoints = 6.0;
constexpr double kHeadingClearance = 0.1;
// The measured tables add this to each heading's width.
constexpr double kMeasuredColumnMargin = 1.25;

// One group of printed columns, both ends included.
struct ColumnGroup {
    int first = 0;
    int last = -1;
};

// Splits the columns into groups that fit across the page. `x` starts at
// `start` and grows by each column's width + 0.5; a column whose right edge
// reaches `limit` starts the next group, which begins again at `start`.
// Column 0 is never printed: its width counts where it is included, but it
// neither ends a group nor starts one. A column too wide for the page on its
// own is a group of its own (its texts are cut at the margin).
std::vector<ColumnGroup> SplitColumnGroups(int firstColumn, int lastColumn, double start, double limit,
                                           const std::function<double(int)>& width) {
    std::vector<ColumnGroup> groups;
    ColumnGroup open{std::max(firstColumn, 1), -1};
    double x = start;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        x += width(c) + kColumnGap;
        const bool fits = x + kColumnGap < limit;
        if (c == 0) {
            if (!fits)
                x = start;
            continue;
        }
        if (fits) {
            open.last = c;
            continue;
        }
        if (open.last >= open.first) { // c starts the next group
            groups.push_back(open);
            x = start + width(c) + kColumnGap;
        }
        open = ColumnGroup{c, c};
        if (x + kColumnGap >= limit) { // too wide for the page on its own
            groups.push_back(open);
            open = ColumnGroup{c + 1, -1};
            x = start;
        }
    }
    if (open.last >= open.first || groups.empty())
        groups.push_back(ColumnGroup{open.first, std::max(open.last, lastColumn)});
    return groups;
}

// `text` shortened, a character at a time from its end, until it measures no
// wider than `room`.
std::string CutToWidth(PrintDocument& document, const std::string& text, double room) {
    if (room <= 0.0)
        return {};
    std::string cut = text;
    size_t characters = Utf8CharacterCount(cut);
    const double width = document.RenderWrite(0.0, 0.0, kFree, kFree, cut).width;
    if (width <= room + kFitTolerance)
        return cut;
    // Start from the share of the text that would fit at its mean character
    // width, then step down to a text that fits.
    characters = static_cast<size_t>(static_cast<double>(characters) * room / width);
    cut = FirstUtf8Characters(text, characters + 1);
    while (!cut.empty() && document.RenderWrite(0.0, 0.0, kFree, kFree, cut).width > room + kFitTolerance)
        cut = FirstUtf8Characters(cut, Utf8CharacterCount(cut) - 1);
    return cut;
}

// Everything one table call needs to lay its pages out.
struct TableLayout {
    const TextRows* rows = nullptr;
    std::vector<double> widths; // by column
    bool labelColumn = false;   // column 0 printed first in every group
    double headingPoints = 10.0;
    bool breakAfterGroup = true;
    std::string title;
    double x0 = 0.0;
    double y0 = 0.0;
    ReportTableSpan span;
    ReportPageFurniture furniture;

    double Width(int column) const {
        return column >= 0 && static_cast<size_t>(column) < widths.size() ? widths[static_cast<size_t>(column)] : 0.0;
    }
};

class TablePages {
public:
    TablePages(PrintDocument& document, const ProjectDocument& project, const TableLayout& layout)
        : m_document(document), m_project(project), m_layout(layout), m_bottom(document.BottomMargin()) {}

    void WriteGroup(const ColumnGroup& group, double firstFrameBottom) {
        const TableLayout& t = m_layout;
        const ReportTableSpan& span = t.span;
        const double right = StartPage(firstFrameBottom);
        double y = t.y0;
        bool afterBreak = false;
        for (int r = span.firstRow; r <= span.lastRow; ++r) {
            y += r == 1 || afterBreak ? kHeadingStep : kRowPitch;
            afterBreak = false;
            WriteRow(group, r, y, right);
            if (y < m_bottom - kBreakAboveBottom)
                continue;
            // The table goes on on a new page, with its title box and heading row again.
            y = t.y0 + kRowPitch;
            m_document.PageBreak();
            const double still = span.lastRow - r;
            const double frameBottom =
                t.y0 + 1.75 + kRowPitch * still > m_bottom ? m_bottom : t.y0 + 1.25 + kRowPitch * still;
            WriteRow(group, 0, y, StartPage(frameBottom));
            afterBreak = true;
        }
        if (t.breakAfterGroup)
            m_document.PageBreak();
    }

private:
    // The page furniture and the title box; returns the right margin it used.
    double StartPage(double frameBottom) {
        const TableLayout& t = m_layout;
        const double right = m_document.RightMargin();
        if (t.furniture.footerFlag == 1)
            WriteReportPageFooter(m_document, m_project);
        if (t.furniture.headerFlag == 1)
            WriteReportPageHeader(m_document, m_project, t.furniture.headerTitle, t.furniture.logoFlag);
        WriteReportSectionTitle(m_document, m_project, t.title, t.x0, t.y0 - 0.5, right, frameBottom);
        return right;
    }

    void WriteRow(const ColumnGroup& group, int row, double y, double right) {
        const TableLayout& t = m_layout;
        const bool heading = row == 0;
        if (heading) {
            m_document.StoreSet(1);
            m_document.SetFontAttr(PrintAlign::Left, true);
            m_document.SetFontSize(t.headingPoints);
        }
        double x = t.x0;
        if (t.labelColumn)
            WriteCell(row, 0, x, y, right);
        for (int c = group.first; c <= group.last; ++c)
            WriteCell(row, c, x, y, right);
        if (heading)
            m_document.UseSet(1);
    }

    // One text at (x + 0.5, y), one row pitch high so that the kit's auto
    // break never moves a single cell to another page; x moves past the column.
    void WriteCell(int row, int column, double& x, double y, double right) {
        const double left = x + kColumnGap;
        const double width = m_layout.Width(column);
        x += width + kColumnGap;
        const std::string& text = TextRowsCell(*m_layout.rows, row, column);
        if (text.empty())
            return;
        if (row == 0) {
            WriteHeadingCell(text, left, y, std::min(width + kColumnGap - kHeadingClearance, right - left));
            return;
        }
        if (left + width <= right) {
            m_document.Write(left, y, kFree, y + kRowPitch, text);
            return;
        }
        const std::string cut = CutToWidth(m_document, text, right - left);
        if (!cut.empty())
            m_document.Write(left, y, kFree, y + kRowPitch, cut);
    }

    // A heading never runs into the next column: one that is wider than its
    // room (its column and the gap after it) is drawn in a smaller font, down
    // to kSmallestHeadingPoints, and cut there if it is still too wide.
    void WriteHeadingCell(const std::string& text, double left, double y, double room) {
        double points = m_layout.headingPoints;
        const auto width = [this, &text] { return m_document.RenderWrite(0.0, 0.0, kFree, kFree, text).width; };
        while (points > kSmallestHeadingPoints && width() > room + kFitTolerance) {
            points = std::max(kSmallestHeadingPoints, points - 0.5);
            m_document.SetFontSize(points);
        }
        const std::string shown = width() > room + kFitTolerance ? CutToWidth(m_document, text, room) : text;
        if (!shown.empty())
            m_document.Write(left, y, kFree, y + kRowPitch, shown);
        m_document.SetFontSize(m_layout.headingPoints);
    }

    PrintDocument& m_document;
    const ProjectDocument& m_project;
    const TableLayout& m_layout;
    double m_bottom;
};

// The frame bottom of a group's first page.
double FirstFrameBottom(const PrintDocument& document, const TableLayout& layout) {
    const ReportTableSpan& span = layout.span;
    return std::min(document.BottomMargin(),
                    layout.y0 + 1.75 + kRowPitch * (span.lastRow - span.firstRow - 1.0));
}

void WriteTableGroups(PrintDocument& document, const ProjectDocument& project, const TableLayout& layout,
                      const std::vector<ColumnGroup>& groups) {
    const double firstFrameBottom = FirstFrameBottom(document, layout);
    TablePages pages(document, project, layout);
    for (const ColumnGroup& group : groups)
        pages.WriteGroup(group, firstFrameBottom);
}

} // namespace

void WriteReportTable(PrintDocument& document, const ProjectDocument& project, const TextRows& cells,
                      const std::vector<double>& columnWidths, const std::string& title, double x0, double y0,
                      const ReportTableSpan& span, const ReportPageFurniture& furniture, int breakFlag) {
    document.StoreSet(1);
    TableLayout layout;
    layout.rows = &cells;
    layout.widths = columnWidths;
    layout.headingPoints = 10.0;
    layout.breakAfterGroup = breakFlag == 1;
    layout.title = title;
    layout.x0 = x0;
    layout.y0 = y0;
    layout.span = span;
    layout.furniture = furniture;
    const auto width = [&layout](int c) { return layout.Width(c); };
    const std::vector<ColumnGroup> groups =
        SplitColumnGroups(span.firstColumn, span.lastColumn, x0, document.RightMargin() - kColumnGap, width);
    WriteTableGroups(document, project, layout, groups);
    document.UseSet(1);
}

void WriteReportTableGrouped(PrintDocument& document, const ProjectDocument& project, const TextRows& rows,
                             const std::string& title, double x0, double y0, const ReportTableSpan& span,
                             const ReportPageFurniture& furniture) {
    document.StoreSet(1);
    TableLayout layout;
    layout.rows = &rows;
    layout.labelColumn = true;
    layout.headingPoints = 8.0;
    layout.breakAfterGroup = true;
    layout.title = title;
    layout.x0 = x0;
    layout.y0 = y0;
    layout.span = span;
    layout.furniture = furniture;
    // Widths from the headings, in the font in force; the label's always.
    const int lastColumn = std::max(span.lastColumn, 0);
    layout.widths.assign(static_cast<size_t>(lastColumn) + 1, 0.0);
    for (int c = 0; c <= lastColumn; ++c)
        if (c == 0 || c >= span.firstColumn)
            layout.widths[static_cast<size_t>(c)] =
                document.RenderWrite(0.0, 0.0, kFree, kFree, TextRowsCell(rows, 0, c)).width + kMeasuredColumnMargin;
    // The label stands in every group, so every group starts after it.
    const double start = x0 + layout.Width(0) + kColumnGap;
    const auto width = [&layout](int c) { return layout.Width(c); };
    const std::vector<ColumnGroup> groups = SplitColumnGroups(std::max(span.firstColumn, 1), span.lastColumn, start,
                                                              document.RightMargin() - 1.0, width);
    WriteTableGroups(document, project, layout, groups);
    document.UseSet(1);
}

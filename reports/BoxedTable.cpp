#include "reports/BoxedTable.h"

#include "base/TextEncoding.h"
#include "platform/printkit/PrintDocument.h"
#include "reports/ReportPageFrames.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using PrintPos::kFree;

struct BoxedTableSet {
    int key;
    double points;
    double penWidth;
    unsigned int penColour;
};

// Colour words 8 and 10: red 8 and red 10, both all but black.
constexpr BoxedTableSet kBoxedTableSets[] = {
    {1, 9.0, 0.05, 8}, {2, 9.0, 0.05, 8}, {3, 7.0, 0.02, 8},  {4, 6.0, 0.02, 8},
    {5, 4.0, 0.02, 8}, {6, 4.0, 0.02, 10}, {7, 7.0, 0.02, 10}, {8, 5.0, 0.02, 8},
};
constexpr int kHeadingSet = 3;
constexpr int kHeaderRowSet = 4;
constexpr int kContinuedBodySet = 5;
constexpr int kFirstBodySet = 8;

// A body row at or below this distance above the bottom margin starts a page.
constexpr double kBodyBreakAboveBottom = 0.75;

const std::string& BoxedTableCell(const TextRows& table, size_t row, size_t column) {
    static const std::string kEmpty;
    return column < table[row].size() ? table[row][column] : kEmpty;
}

class BoxedTableWriter {
public:
    BoxedTableWriter(PrintDocument& document, const ProjectDocument& project, const std::string& pageTitle,
                     int logoFlag, TextRows& table, size_t headerRows)
        : m_document(document), m_project(project), m_pageTitle(pageTitle), m_logoFlag(logoFlag), m_table(table),
          m_headerRows(headerRows), m_columns(table.front().size()) {}

    void Write(double left, double right, double top, const std::string& heading) {
        const double bottom = m_document.BottomMargin();
        // A table starting about where the body would have to break goes
        // to a new page at once.
        if (std::abs(bottom - kBodyBreakAboveBottom - top) < 1.0) {
            m_document.Box(left, top, right, top);
            StartPage();
            top = m_document.TopMargin() + 0.5;
        }
        double frameTop = top;
        m_document.UseSet(kHeadingSet);
        m_document.SetBkgMode(PrintBackground::Filled);
        m_document.WriteBox(left, top, right, kFree, heading);
        const double headingBottom = m_document.LastObject().bottom;
        m_document.UseSet(kHeaderRowSet);
        MeasureColumns(left + 0.25, headingBottom);
        for (size_t r = 1; r < m_headerRows; ++r)
            WriteRow(r, m_document.LastObject().bottom + 0.05, false);

        double y = m_document.LastObject().bottom + 0.25;
        m_document.UseSet(kFirstBodySet);
        for (size_t r = m_headerRows; r < m_table.size(); ++r) {
            if (y >= bottom - kBodyBreakAboveBottom) {
                m_document.Box(left, frameTop, right, y);
                StartPage();
                frameTop = m_document.TopMargin() + 0.5;
                double rowTop = frameTop + 0.05;
                for (size_t h = 0; h < m_headerRows; ++h) {
                    WriteRow(h, rowTop, false);
                    rowTop = m_document.LastObject().bottom + 0.05;
                }
                y = m_document.LastObject().bottom + 0.25;
                m_document.UseSet(kContinuedBodySet);
            }
            WriteRow(r, y, true);
            y = m_document.LastObject().bottom + 0.1;
        }
        m_document.Box(left, frameTop, right, y);
    }

private:
    void StartPage() {
        m_document.PageBreak();
        m_document.SetFontSize(8);
        WriteSummaryPageFrame(m_document, m_project, m_logoFlag, m_pageTitle);
        m_document.UseSet(kHeaderRowSet);
    }

    // Each column as wide as its longest text at the font in force, the
    // first row written on the way.
    void MeasureColumns(double x, double y) {
        m_positions.resize(m_columns);
        for (size_t c = 0; c < m_columns; ++c) {
            const std::string* longest = nullptr;
            size_t longestCharacters = 0;
            for (size_t r = 0; r < m_table.size(); ++r) {
                const std::string& text = BoxedTableCell(m_table, r, c);
                const size_t characters = Utf8CharacterCount(text);
                if (!longest || characters > longestCharacters) {
                    longest = &text;
                    longestCharacters = characters;
                }
            }
            const double width = m_document.RenderWrite(x, y, kFree, kFree, *longest).width;
            m_positions[c] = x;
            x += width + 0.25;
            std::string& first = m_table.front()[c];
            if (first.empty())
                first = " ";
            m_document.Write(m_positions[c], y, kFree, kFree, first);
        }
    }

    // Empty cells of body rows are written as " "; of header rows as they are.
    void WriteRow(size_t row, double y, bool body) {
        static const std::string kBlank = " ";
        for (size_t c = 0; c < m_columns; ++c) {
            const std::string& text = BoxedTableCell(m_table, row, c);
            m_document.Write(m_positions[c], y, kFree, kFree, body && text.empty() ? kBlank : text);
        }
    }

    PrintDocument& m_document;
    const ProjectDocument& m_project;
    const std::string& m_pageTitle;
    int m_logoFlag;
    TextRows& m_table;
    size_t m_headerRows;
    size_t m_columns;
    std::vector<double> m_positions;
};

} // namespace

bool WriteBoxedTable(PrintDocument& document, const ProjectDocument& project, double left, double right, double top,
                     const std::string& pageTitle, const std::string& heading, int logoFlag, TextRows table,
                     int headerRows) {
    for (const BoxedTableSet& set : kBoxedTableSets) {
        document.SetFontSize(set.points);
        document.SetPen(set.penWidth, 0, set.penColour);
        document.StoreSet(set.key);
    }
    if (table.empty() || static_cast<long long>(table.size()) < headerRows)
        return false;
    // Row 0 is written as the first header row whatever the count says, so
    // it is never printed a second time as a body row.
    BoxedTableWriter writer(document, project, pageTitle, logoFlag, table,
                            static_cast<size_t>(std::max(headerRows, 1)));
    writer.Write(left, right, top, heading);
    return true;
}

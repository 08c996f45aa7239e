#pragma once
// The skeleton the short portrait summaries (hydraulics, torque and drag,
// standoff) share: one document, written standalone or appended to the
// combined report, laid out in centimetres on the print kit's A4 page.
//
//   - Every results file the summary needs must exist, else the user is told
//     "Error: No data generated for selected report type" and nothing is
//     deleted, opened or drawn.
//   - The output is "<temporary folder><file name>"; an old file of that name
//     is deleted first in both modes. One that cannot be deleted is told and
//     stops the summary, so that an old file is never taken for this run's.
//   - Mode 0 builds its own document and at the end writes it and opens it;
//     a failed write is told and nothing is opened. Mode 1 draws into the
//     caller's document and at the end turns it to a fresh landscape page.
//   - Property sets: 1 page header and footer (9 pt), 2 box titles (9 pt),
//     3 box contents (8 pt), 4 wide tables (7 pt); all bold, pen colour 8.
//   - Boxes: a filled title band and one free-sized text per line below it;
//     their edges are kept in one of 15 records and framed afterwards.

#include "base/TextRows.h"

#include <array>
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChartFormat;
class GridModel;
class PrintDocument;
class ProjectDocument;

class SummaryReport {
public:
    // The sections across the page run from x 1.0 to 19.0; gap lines sit at 10.0.
    static constexpr double kSectionLeft = 1.0;
    static constexpr double kSectionRight = 19.0;
    static constexpr double kGapX = 10.0;
    // The two columns of boxes on the first page: left from 1.0 to 9.0 with
    // texts at 1.5, right from 9.5 to 19.0 with texts at 10.0; both from 2.5.
    static constexpr double kLeftBoxLeft = 1.0;
    static constexpr double kLeftBoxRight = 9.0;
    static constexpr double kLeftText = 1.5;
    static constexpr double kRightBoxLeft = 9.5;
    static constexpr double kRightBoxRight = 19.0;
    static constexpr double kRightText = 10.0;
    static constexpr double kFirstBoxTop = 2.5;
    // Where a section continued on a new page starts.
    static constexpr double kContinuedTop = 2.5;

    // Top of the title band, bottom of the body, left, right, bottom of the band.
    struct BoxRecord {
        double top = 0.0;
        double bottom = 0.0;
        double left = 0.0;
        double right = 0.0;
        double titleBottom = 0.0;
        bool filled = false;
    };
    // Texts of a table: the cell's text as it is printed, given its row, its
    // column and its text in the table.
    using CellRule = std::function<std::string(int row, int column, const std::string& text)>;
    // Called at the start of each row with the top it would take; returns the
    // top to use (a continued table breaks the page there).
    using RowTop = std::function<double(int row, double top)>;

    static constexpr int kBoxRecords = 15;

    // Font size and pen width of the property sets 1 to 4.
    using PropertySets = std::array<std::pair<double, double>, 4>;
    static constexpr PropertySets kDefaultSets{{{9, 0.05}, {9, 0.05}, {8, 0.02}, {7, 0.02}}};
    // Set 4 in 6 points.
    static constexpr PropertySets kSmallTableSets{{{9, 0.05}, {9, 0.05}, {8, 0.02}, {6, 0.02}}};

    SummaryReport(ProjectDocument& project, std::string title, std::string fileName,
                  const PropertySets& sets = kDefaultSets);
    ~SummaryReport();
    SummaryReport(const SummaryReport&) = delete;
    SummaryReport& operator=(const SummaryReport&) = delete;

    // The first page's own title, and whether it may show the customer's
    // logo beside the company's (by default the title of every page, and yes).
    void SetFirstPage(const std::string& title, bool secondLogo);

    // True when every file exists; else the message and false.
    static bool RequiredFilesExist(const std::vector<std::string>& files);

    // Deletes the old output, opens the document (`callerDocument` in mode 1),
    // sets the page and property sets up and draws the first page's frame.
    // False, with the user told and nothing drawn, when the old output stays.
    bool Begin(int mode, PrintDocument* callerDocument);

    PrintDocument& Document() { return *m_document; }
    int Mode() const { return m_mode; }
    const std::string& OutputPath() const { return m_outputPath; }
    const std::array<BoxRecord, kBoxRecords>& Records() const { return m_records; }

    // A framed title band from (left, top) to (right, free) in set 2; the
    // record (when `record` >= 0) takes its top, its bottom and the sides.
    // Set 3 is current afterwards.
    void BoxTitle(const std::string& text, double left, double top, double right, int record);
    // One text per line at x below the last object; then the record's bottom
    // and a gap line.
    void BoxLines(const std::vector<std::string>& lines, double x, int record);
    // A text of one space at x below the last object.
    void GapLine(double x);
    // Rows `firstRow` to `lastRow`, columns `firstColumn` to `lastColumn` of
    // `table`, from x `left`: every row below the last object with one top for
    // all its cells; column positions set by the first row printed (each
    // column at the right edge of the cell before it + `gap`). With
    // `clipColumn` >= 0 a value of that column loses its last characters
    // until it is no wider than that column's first-row text.
    void Table(const TextRows& table, int firstRow, int lastRow, int firstColumn, int lastColumn, double gap,
               const CellRule& rule, int clipColumn = -1, const RowTop& rowTop = {}, double left = kLeftText);
    // The same table with each column as wide as its widest cell in any row
    // printed, so that no text of a later row runs into the next column.
    void FittedTable(const TextRows& table, int firstRow, int lastRow, int firstColumn, int lastColumn, double gap,
                     const CellRule& rule);
    // A section across the page (1.0 to 19.0) from `top`: its framed title,
    // then `body` in set `bodySet`, then the frame around both (from
    // `frameTop` when given, else from `top`) and, with `gapAfter`, a gap
    // line at x 10.0.
    void FramedSection(const std::string& title, double top, int bodySet, const std::function<void()>& body,
                       double frameTop = -1.0, bool gapAfter = true);
    // A RowTop for a section table that goes on over pages: a row that would
    // start more than 1.0 below the bottom margin closes the section's frame
    // from `sectionTop`, opens a framed page and starts at 2.5 (where the
    // page's frame then begins).
    // Only within FramedSection's body.
    RowTop ContinuePageByPage(int bodySet);
    // The "Drill String Summary" section of the drill-string rows (column 1's
    // heading already padded): columns 1 on, gap 0.2, set 3; empty cells "-",
    // but " " in the heading row and in a last row without a description; a
    // description no wider than its heading. With `continues` the table goes
    // on page by page without a gap line after it, else it stays on its page
    // and a gap line follows.
    void DrillStringSection(const TextRows& rows, int lastRow, int lastColumn, bool continues);
    // The left column's "Project Details" box from 2.5 (project name and
    // description, each wrapped inside the box) and its "Wellbore Geometry"
    // box below the last object
    // (the well-geometry table without its number column, gap 0.35).
    void ProjectBox(int record);
    void WellGeometryBox(int record);
    // The well-geometry table in a box from (left, top) to `right`, texts at
    // `textX`, cells by `rule`.
    void WellGeometryBox(int record, double left, double top, double right, double textX, double gap,
                         const CellRule& rule);
    // "Fluid Details" below the last object in the right column: mud weight
    // with its unit, PV and YP.
    void FluidBox(int record);
    // Frames every filled record: the title band, then the body over the box
    // fill colour.
    void FrameBoxes();
    // The top of a new section 0.5 below the last object; on a new framed
    // page when that passes 0.75 above the bottom margin.
    double SectionTop();
    // A new page framed as the summary's later pages; set `bodySet` current.
    void NewPage(int bodySet);
    // Mode 0: writes and opens the file (told when the write fails); mode 1:
    // a page break and landscape for the sections that follow.
    bool Finish();

private:
    void WriteFirstPageFrame();

    ProjectDocument& m_project;
    std::string m_title;
    std::string m_fileName;
    std::string m_firstTitle;
    bool m_secondLogo = true;
    std::string m_outputPath;
    int m_mode = 0;
    int m_logoFlag = 0;
    std::unique_ptr<PrintDocument> m_own;
    PrintDocument* m_document = nullptr;
    std::array<BoxRecord, kBoxRecords> m_records{};
    PropertySets m_sets;
    double* m_sectionTop = nullptr; // the frame's top of the section being written
};

// A grid's cells as rows of texts.
TextRows SummaryGridTexts(const GridModel& grid);

// The texts of an empty cell in the summaries' tables.
std::string SummaryDashIfEmpty(const std::string& text);

// The copy of a stored chart record that a summary's chart block draws: its
// own title, and depth growing down the page, so that the chart window takes
// the vertical range from the data (the stored record is not changed).
ChartFormat SummaryChartFormat(const ChartFormat& stored, const std::string& title);

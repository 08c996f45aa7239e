#pragma once
// One sheet of a workbook held in memory: cells, column and row sizes, merged
// ranges, placed pictures and the page set-up. Nothing touches the disk until
// the workbook is saved. Rows and columns count from 0; a call outside the
// sheet's limits (1,048,576 rows, 16,384 columns) changes nothing and returns
// false.

#include <cstdint>
#include <string>
#include <vector>

class CellFormat;

// How a placed picture follows the cells under it: moving and sizing with
// them, moving only, or neither (absolute: it stays where it was put).
enum class PicturePosition : int { MoveAndSize = 0, MoveOnly = 1, Absolute = 2 };

class Worksheet {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    // Width -1 asks for the column to be fitted to its contents when saved.
    static constexpr double kFitToContents = -1.0;
    static constexpr double kDefaultColumnWidth = 8.43;

    struct Cell {
        enum class Kind : std::uint8_t { None, Number, Text };
        Kind kind = Kind::None;
        double number = 0.0;
        std::string text;
        const CellFormat* format = nullptr;
    };
    struct ColumnSetting {
        double width = kDefaultColumnWidth;
        bool fitToContents = false;
        bool hidden = false;
        bool set = false;
    };
    struct RowSetting {
        double height = 15.0;
        bool hidden = false;
    };
    struct Range {
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    struct PlacedPicture {
        int row, column, pictureId;
        double scale;
        int xOffset, yOffset;
        PicturePosition position;
    };
    struct HeaderFooter {
        std::string text;
        double margin = 0.3;
    };

    explicit Worksheet(std::string name);

    const std::string& Name() const { return m_strName; }

    bool WriteText(int row, int column, const std::string& text, const CellFormat* format = nullptr);
    bool WriteNumber(int row, int column, double value, const CellFormat* format = nullptr);
    // Writes a number when the whole text (blanks around it aside) is one,
    // otherwise the text: "-3.5" and "4" become numbers, "1-2" and "5-" stay
    // text.
    bool WriteNumberOrText(int row, int column, const std::string& text, const CellFormat* format = nullptr);
    // Write a value and keep the format the cell already has (a form laid out
    // first and filled in afterwards); a cell without one stays unformatted.
    bool WriteTextKeepingFormat(int row, int column, const std::string& text);
    bool WriteNumberKeepingFormat(int row, int column, double value);
    // Gives a cell a format, keeping its value (an empty cell becomes a
    // formatted blank).
    bool SetCellFormat(int row, int column, const CellFormat* format);

    // Width in characters of the default font; kFitToContents fits each
    // column to its widest cell when saved, never narrower than it was.
    bool SetColumnWidth(int firstColumn, int lastColumn, double width, bool hidden = false);
    // Height in points.
    bool SetRowHeight(int row, double height, bool hidden = false);
    // The range shows the first cell's value and format; the other cells'
    // values are hidden by it. Refuses a single cell and a range that overlaps
    // one merged before (spreadsheet programs reject such files).
    bool Merge(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // Places a picture of the workbook (Workbook::AddPicture) with its top
    // left corner in the cell, shifted by the offsets in pixels: `scale`
    // times its size in pixels at the workbook's 96 pixels per inch, whatever
    // resolution the picture's own header declares.
    bool PlacePicture(int row, int column, int pictureId, double scale = 1.0, int xOffset = 0, int yOffset = 0,
                      PicturePosition position = PicturePosition::MoveAndSize);

    // A row page break starts a new printed page at `row`; a column page
    // break starts one at `column`.
    bool SetRowPageBreak(int row, bool on = true);
    bool SetColumnPageBreak(int column, bool on = true);
    int RowPageBreakCount() const { return static_cast<int>(m_rowBreaks.size()); }
    int ColumnPageBreakCount() const { return static_cast<int>(m_columnBreaks.size()); }

    // Index of the last column holding a cell (value or format); -1 when the
    // sheet has none.
    int LastUsedColumn() const;
    // Index of the last row holding a cell; -1 when the sheet has none.
    int LastUsedRow() const { return static_cast<int>(m_rows.size()) - 1; }

    // Scales the print to `wide` pages across and `tall` pages down (0: as
    // many as needed).
    void FitToPages(int wide, int tall);
    bool SetPrintArea(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // Prints at `percent` of the natural size, 10 to 400; false and no change
    // outside. Fitting to pages, when asked for too, takes precedence.
    bool SetPrintZoom(int percent);
    void SetLandscape(bool landscape) { m_bLandscape = landscape; }
    // Paper code of the page set-up (9 is A4); 0 keeps the printer's default.
    void SetPaper(int paperCode) { m_nPaper = paperCode >= 0 && paperCode <= 255 ? paperCode : 0; }
    void SetLeftMargin(double inches) { m_dLeftMargin = inches; }
    void SetRightMargin(double inches) { m_dRightMargin = inches; }
    // Header and footer texts use the page codes "&L", "&C", "&R", "&P" (page)
    // and "&N" (page count). Longer than 255 characters is refused.
    bool SetHeader(const std::string& text, double margin = 0.3);
    bool SetFooter(const std::string& text, double margin = 0.3);
    void ShowGridlines(bool show) { m_bShowGridlines = show; }

    // Read access for the writer and for tests.
    const Cell* CellAt(int row, int column) const;
    const std::vector<std::vector<Cell>>& Rows() const { return m_rows; }
    const std::vector<ColumnSetting>& Columns() const { return m_columns; }
    const std::vector<std::pair<int, RowSetting>>& RowSettings() const { return m_rowSettings; }
    const std::vector<Range>& MergedRanges() const { return m_merged; }
    const std::vector<PlacedPicture>& Pictures() const { return m_pictures; }
    const std::vector<int>& RowPageBreaks() const { return m_rowBreaks; }
    const std::vector<int>& ColumnPageBreaks() const { return m_columnBreaks; }
    bool HasFitToPages() const { return m_bFitToPages; }
    int FitWide() const { return m_nFitWide; }
    int FitTall() const { return m_nFitTall; }
    bool HasPrintArea() const { return m_bHasPrintArea; }
    const Range& PrintArea() const { return m_printArea; }
    int PrintZoom() const { return m_nPrintZoom; }
    bool Landscape() const { return m_bLandscape; }
    int Paper() const { return m_nPaper; }
    double LeftMargin() const { return m_dLeftMargin; }
    double RightMargin() const { return m_dRightMargin; }
    const HeaderFooter& Header() const { return m_header; }
    const HeaderFooter& Footer() const { return m_footer; }
    bool GridlinesShown() const { return m_bShowGridlines; }

private:
    static bool InSheet(int row, int column);
    Cell* CellForWrite(int row, int column);

    std::string m_strName;
    std::vector<std::vector<Cell>> m_rows;
    std::vector<ColumnSetting> m_columns;
    std::vector<std::pair<int, RowSetting>> m_rowSettings; // sorted by row
    std::vector<Range> m_merged;
    std::vector<PlacedPicture> m_pictures;
    std::vector<int> m_rowBreaks;    // sorted
    std::vector<int> m_columnBreaks; // sorted
    bool m_bFitToPages = false;
    int m_nFitWide = 1;
    int m_nFitTall = 0;
    bool m_bHasPrintArea = false;
    Range m_printArea{0, 0, 0, 0};
    int m_nPrintZoom = 100;
    bool m_bLandscape = false;
    int m_nPaper = 0;
    double m_dLeftMargin = 0.7;
    double m_dRightMargin = 0.7;
    HeaderFooter m_header;
    HeaderFooter m_footer;
    bool m_bShowGridlines = true;
};

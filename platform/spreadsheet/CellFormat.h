#pragma once
// The look of a cell: number format, font, alignment, wrap, borders and
// fill. Codes follow the usual spreadsheet numbering so callers can pass the
// numbers their layouts were designed with (alignment 1 left, 2 centre,
// 3 right; border 1 thin, 2 medium, 6 double; pattern 1 solid, 18 the 6.25 %
// grey dots; colours from the palette).

#include <string>
#include <utility>

class CellFont;

enum class HorizontalAlign : int { General = 0, Left = 1, Centre = 2, Right = 3 };
enum class VerticalAlign : int { Top = 0, Centre = 1, Bottom = 2, Justify = 3, Distributed = 4 };

enum BorderStyle : int { kBorderNone = 0, kBorderThin = 1, kBorderMedium = 2, kBorderDouble = 6 };
enum FillPattern : int { kFillNone = 0, kFillSolid = 1, kFillGrey0625 = 18 };

class CellFormat {
public:
    void SetFont(const CellFont* font) { m_pFont = font; }
    // A number format code such as "0.00" or "0"; empty is General.
    void SetNumberFormat(std::string code) { m_strNumberFormat = std::move(code); }
    void SetHorizontalAlign(HorizontalAlign align) { m_horizontalAlign = align; }
    void SetVerticalAlign(VerticalAlign align) { m_verticalAlign = align; }
    void SetWrap(bool wrap) { m_bWrap = wrap; }
    // Border styles 0..13; anything else is taken as no border.
    void SetBorder(int style) { m_nBorderLeft = m_nBorderRight = m_nBorderTop = m_nBorderBottom = CleanStyle(style); }
    void SetBorderLeft(int style) { m_nBorderLeft = CleanStyle(style); }
    void SetBorderRight(int style) { m_nBorderRight = CleanStyle(style); }
    void SetBorderTop(int style) { m_nBorderTop = CleanStyle(style); }
    void SetBorderBottom(int style) { m_nBorderBottom = CleanStyle(style); }
    // kFillSolid or kFillGrey0625; any other code leaves the cell unfilled.
    void SetFillPattern(int pattern) {
        m_nFillPattern = pattern == kFillSolid || pattern == kFillGrey0625 ? pattern : kFillNone;
    }
    // The pattern's foreground: the whole cell for a solid fill, the dots of a
    // grey pattern. A palette code 8..63 (see ExcelPalette.h); other codes
    // leave the default colour (none for a solid fill, black dots).
    void SetFillColour(int paletteCode) { m_nFillColour = paletteCode; }

    const CellFont* Font() const { return m_pFont; }
    const std::string& NumberFormat() const { return m_strNumberFormat; }
    HorizontalAlign Horizontal() const { return m_horizontalAlign; }
    VerticalAlign Vertical() const { return m_verticalAlign; }
    bool Wrap() const { return m_bWrap; }
    int BorderLeft() const { return m_nBorderLeft; }
    int BorderRight() const { return m_nBorderRight; }
    int BorderTop() const { return m_nBorderTop; }
    int BorderBottom() const { return m_nBorderBottom; }
    int FillPattern() const { return m_nFillPattern; }
    int FillColour() const { return m_nFillColour; }

private:
    static int CleanStyle(int style) { return style >= 0 && style <= 13 ? style : kBorderNone; }

    const CellFont* m_pFont = nullptr;
    std::string m_strNumberFormat;
    HorizontalAlign m_horizontalAlign = HorizontalAlign::General;
    VerticalAlign m_verticalAlign = VerticalAlign::Bottom;
    bool m_bWrap = false;
    int m_nBorderLeft = kBorderNone;
    int m_nBorderRight = kBorderNone;
    int m_nBorderTop = kBorderNone;
    int m_nBorderBottom = kBorderNone;
    int m_nFillPattern = kFillNone;
    int m_nFillColour = 0;
};

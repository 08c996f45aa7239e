#include "wellsite_tools/TallyWorkbookStyles.h"

#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/Workbook.h"

namespace {

enum class TallyFont { Regular, Bold, Title };
enum class TallyBase { None, Thin, Medium };

struct TallyStyleRow {
    char letter;
    TallyFont font;
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    TallyBase border;
    const char* mediumSides; // over the base: L, R, T, B
    bool whole;              // "0" instead of "0.00"
    int fill;                // kFillNone, kFillSolid or kFillGrey0625
    int fillColour;
};

constexpr HorizontalAlign kTallyGeneral = HorizontalAlign::General;
constexpr HorizontalAlign kTallyCentre = HorizontalAlign::Centre;
constexpr HorizontalAlign kTallyRight = HorizontalAlign::Right;
constexpr VerticalAlign kTallyBottom = VerticalAlign::Bottom;
constexpr VerticalAlign kTallyMiddle = VerticalAlign::Centre;
constexpr VerticalAlign kTallySpread = VerticalAlign::Distributed;

const TallyStyleRow kTallyStyleRows[] = {
    {'A', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::Thin, "", true, kFillNone, 0},
    {'B', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::Thin, "", false, kFillNone, 0},
    {'C', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::None, "T", false, kFillNone, 0},
    {'D', TallyFont::Bold, kTallyGeneral, kTallyBottom, TallyBase::Thin, "LR", true, kFillNone, 0},
    {'E', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "T", false, kFillSolid, kPaletteYellow},
    {'F', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::None, "L", false, kFillNone, 0},
    {'G', TallyFont::Bold, kTallyRight, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0},
    {'H', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0},
    {'I', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0},
    {'J', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0},
    {'K', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0},
    {'L', TallyFont::Bold, kTallyRight, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0},
    {'M', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0},
    {'T', TallyFont::Title, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0},
    {'O', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::Thin, "L", true, kFillNone, 0},
    {'P', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LTB", false, kFillNone, 0},
    {'Q', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "TB", false, kFillNone, 0},
    {'R', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "RTB", false, kFillNone, 0},
    {'S', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", true, kFillGrey0625, 0},
    {'U', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", true, kFillGrey0625, 0},
    {'V', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillSolid, kPaletteGrey50},
    {'W', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillSolid, kPaletteGrey50},
};

} // namespace

TallyWorkbookStyles::TallyWorkbookStyles(Workbook& book) {
    CellFont* regular = book.AddFont();
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    CellFont* title = book.AddFont();
    title->SetBold(true);
    title->SetSize(22);
    for (const TallyStyleRow& row : kTallyStyleRows) {
        CellFormat* format = book.AddFormat();
        format->SetFont(row.font == TallyFont::Title ? title : row.font == TallyFont::Bold ? bold : regular);
        format->SetNumberFormat(row.whole ? "0" : "0.00");
        format->SetHorizontalAlign(row.horizontal);
        format->SetVerticalAlign(row.vertical);
        format->SetBorder(row.border == TallyBase::Thin ? kBorderThin
                          : row.border == TallyBase::Medium ? kBorderMedium
                                                            : kBorderNone);
        for (const char* side = row.mediumSides; *side; ++side) {
            switch (*side) {
            case 'L': format->SetBorderLeft(kBorderMedium); break;
            case 'R': format->SetBorderRight(kBorderMedium); break;
            case 'T': format->SetBorderTop(kBorderMedium); break;
            case 'B': format->SetBorderBottom(kBorderMedium); break;
            default: break;
            }
        }
        format->SetFillPattern(row.fill);
        format->SetFillColour(row.fillColour);
        m_styles[static_cast<size_t>(row.letter - 'A')] = format;
    }
}

const CellFormat* TallyWorkbookStyles::operator[](char letter) const {
    if (letter < 'A' || letter > 'Z')
        return nullptr;
    return m_styles[static_cast<size_t>(letter - 'A')];
}

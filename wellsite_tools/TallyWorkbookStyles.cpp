#include "wellsite_tools/TallyWorkbookStyles.h"

#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/Workbook.h"

#include <array>

namespace {

enum class TallyFont { Regular, Bold, Title, RedBold, BlueBold, GreenBold };
constexpr int kTallyFontCount = 6;
enum class TallyBase { None, Thin, Medium };

// Which forms draw a style.
constexpr unsigned kTallyFormLists = 1;      // the liner and pipe tallies
constexpr unsigned kTallyFormBha = 2;        // the BHA sheet
constexpr unsigned kTallySchematic = 4; // the well and liner schematics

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
    unsigned forms = kTallyFormLists; // the forms that use the style
    const char* thinSides = "";       // thin lines without a thin border: L, R, T, B
};

constexpr HorizontalAlign kTallyGeneral = HorizontalAlign::General;
constexpr HorizontalAlign kTallyCentre = HorizontalAlign::Centre;
constexpr HorizontalAlign kTallyRight = HorizontalAlign::Right;
constexpr HorizontalAlign kTallyLeft = HorizontalAlign::Left;
constexpr VerticalAlign kTallyBottom = VerticalAlign::Bottom;
constexpr VerticalAlign kTallyTop = VerticalAlign::Top;
constexpr VerticalAlign kTallyMiddle = VerticalAlign::Centre;
constexpr VerticalAlign kTallySpread = VerticalAlign::Distributed;

const TallyStyleRow kTallyStyleRows[] = {
    {'A', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::Thin, "", true, kFillNone, 0},
    {'B', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::Thin, "", false, kFillNone, 0},
    {'C', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::None, "T", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'D', TallyFont::Bold, kTallyGeneral, kTallyBottom, TallyBase::Thin, "LR", true, kFillNone, 0},
    {'E', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "T", false, kFillSolid, kPaletteYellow},
    {'F', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::None, "L", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'G', TallyFont::Bold, kTallyRight, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'H', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'I', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0},
    {'J', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'K', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'L', TallyFont::Bold, kTallyRight, kTallySpread, TallyBase::Thin, "LRT", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'M', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'T', TallyFont::Title, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0, kTallyFormLists | kTallyFormBha},
    {'O', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::Thin, "L", true, kFillNone, 0},
    {'P', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LTB", false, kFillNone, 0},
    {'Q', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "TB", false, kFillNone, 0},
    {'R', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "RTB", false, kFillNone, 0},
    {'S', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", true, kFillGrey0625, 0},
    {'U', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", true, kFillGrey0625, 0},
    {'V', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "LR", false, kFillSolid, kPaletteGrey50},
    {'W', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillSolid, kPaletteGrey50},
    {'X', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Thin, "", false, kFillNone, 0, kTallyFormBha},
    {'Y', TallyFont::Regular, kTallyGeneral, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0, kTallyFormBha,
     "B"},
    // The schematics' styles.
    {'a', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::Thin, "", false, kFillNone, 0, kTallySchematic},
    {'b', TallyFont::Bold, kTallyRight, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0, kTallySchematic},
    {'c', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0, kTallySchematic},
    {'d', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::Medium, "", false, kFillNone, 0, kTallySchematic},
    {'e', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::None, "LR", false, kFillNone, 0, kTallySchematic},
    {'f', TallyFont::Bold, kTallyLeft, kTallySpread, TallyBase::None, "LR", false, kFillNone, 0, kTallySchematic},
    {'g', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::None, "LR", false, kFillNone, 0, kTallySchematic},
    {'h', TallyFont::Regular, kTallyLeft, kTallyTop, TallyBase::None, "", false, kFillNone, 0, kTallySchematic},
    {'i', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::None, "LRT", false, kFillNone, 0, kTallySchematic},
    {'j', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::None, "L", false, kFillNone, 0, kTallySchematic},
    {'k', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::None, "", false, kFillNone, 0, kTallySchematic},
    {'l', TallyFont::Bold, kTallyCentre, kTallySpread, TallyBase::None, "R", false, kFillNone, 0, kTallySchematic},
    {'m', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::None, "L", false, kFillNone, 0, kTallySchematic},
    {'n', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::None, "", false, kFillNone, 0, kTallySchematic,
     "LR"},
    {'o', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::None, "R", false, kFillNone, 0, kTallySchematic},
    {'p', TallyFont::Regular, kTallyCentre, kTallySpread, TallyBase::None, "", false, kFillNone, 0, kTallySchematic},
    {'q', TallyFont::Regular, kTallyRight, kTallyMiddle, TallyBase::None, "", false, kFillNone, 0, kTallySchematic,
     "RB"},
    {'r', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "", false, kFillNone, 0, kTallySchematic,
     "RB"},
    {'s', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "R", false, kFillNone, 0, kTallySchematic,
     "B"},
    {'t', TallyFont::Regular, kTallyRight, kTallyMiddle, TallyBase::None, "", false, kFillNone, 0, kTallySchematic,
     "R"},
    {'u', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "", false, kFillNone, 0, kTallySchematic,
     "R"},
    {'v', TallyFont::Regular, kTallyCentre, kTallyMiddle, TallyBase::None, "R", false, kFillNone, 0, kTallySchematic},
    {kTallyRedLabel, TallyFont::RedBold, kTallyGeneral, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0,
     kTallySchematic},
    {kTallyRedValue, TallyFont::RedBold, kTallyCentre, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0,
     kTallySchematic},
    {kTallyBlueNote, TallyFont::BlueBold, kTallyGeneral, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0,
     kTallySchematic},
    {kTallyGreenLabel, TallyFont::GreenBold, kTallyGeneral, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0,
     kTallySchematic},
    {kTallyGreenValue, TallyFont::GreenBold, kTallyCentre, kTallyBottom, TallyBase::None, "LR", false, kFillNone, 0,
     kTallySchematic},
};

// Draws the named sides (L, R, T, B) of a format in `border`.
void SetTallySides(CellFormat& format, const char* sides, int border) {
    for (const char* side = sides; *side; ++side) {
        switch (*side) {
        case 'L': format.SetBorderLeft(border); break;
        case 'R': format.SetBorderRight(border); break;
        case 'T': format.SetBorderTop(border); break;
        case 'B': format.SetBorderBottom(border); break;
        default: break;
        }
    }
}

unsigned TallyFormMask(TallyForm form) {
    switch (form) {
    case TallyForm::Bha: return kTallyFormBha;
    case TallyForm::Schematic: return kTallySchematic;
    case TallyForm::Tally: break;
    }
    return kTallyFormLists;
}

} // namespace

TallyWorkbookStyles::TallyWorkbookStyles(Workbook& book, TallyForm form) {
    // Fonts are made as the form's styles first ask for them.
    std::array<CellFont*, kTallyFontCount> fonts{};
    auto fontOf = [&](TallyFont kind) {
        CellFont*& font = fonts[static_cast<size_t>(kind)];
        if (!font) {
            font = book.AddFont();
            font->SetBold(kind != TallyFont::Regular);
            if (kind == TallyFont::Title)
                font->SetSize(22);
            if (kind == TallyFont::RedBold)
                font->SetColour(kPaletteRed);
            if (kind == TallyFont::BlueBold)
                font->SetColour(kPaletteBlue);
            if (kind == TallyFont::GreenBold)
                font->SetColour(kPaletteGreen);
        }
        return font;
    };
    const unsigned mask = TallyFormMask(form);
    // Only the tallies show numbers to fixed decimals; the others keep the general format.
    const bool fixedDecimals = form == TallyForm::Tally;
    for (const TallyStyleRow& row : kTallyStyleRows) {
        if ((row.forms & mask) == 0)
            continue;
        CellFormat* format = book.AddFormat();
        format->SetFont(fontOf(row.font));
        if (fixedDecimals)
            format->SetNumberFormat(row.whole ? "0" : "0.00");
        format->SetHorizontalAlign(row.horizontal);
        format->SetVerticalAlign(row.vertical);
        format->SetBorder(row.border == TallyBase::Thin ? kBorderThin
                          : row.border == TallyBase::Medium ? kBorderMedium
                                                            : kBorderNone);
        SetTallySides(*format, row.thinSides, kBorderThin);
        SetTallySides(*format, row.mediumSides, kBorderMedium);
        format->SetFillPattern(row.fill);
        format->SetFillColour(row.fillColour);
        m_styles[static_cast<unsigned char>(row.letter)] = format;
    }
}

const CellFormat* TallyWorkbookStyles::operator[](char letter) const {
    return m_styles[static_cast<unsigned char>(letter)];
}

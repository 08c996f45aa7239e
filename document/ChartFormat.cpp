/*
 * Resets a chart record, turns it into its stored text block and reads that block back. Writing
 * goes through one in-memory writer and is appended to a file in a single step; reading is driven
 * by the caller, who passes split lines with their index. Fields are known only by their position,
 * so the order of tokens in ChartFormatText and in the two line readers must change together. The
 * colour triplets carry no alpha, and the reading side decides which alpha to put back.
 */
#include "document/ChartFormat.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Only the value 1 counts as true: a flag holding 2 is stored as FALSE.
const char* TrueFalse(int flag) { return flag == 1 ? "TRUE" : "FALSE"; }

// Collects the block as one string. Each token is followed by a tab, even an empty one, so later
// fields keep their position on the line.
class ChartBlockWriter {
public:
    explicit ChartBlockWriter(const std::string& eol) : m_eol(eol) {}

    void Token(const std::string& text) { m_text += text + "\t"; }
    void Int(int value) { Token(FormatInt(value)); }
    // An axis end; one that is no number a chart can draw to (infinite, not
    // a number: a range typed as 1e310) is never written: the record's
    // default end stands in its place, as a reader would take it.
    void AxisEnd(double value, double defaultValue) {
        Token(StoredFileNumberText(value, 2, defaultValue));
    }
    void Flag(int value) { Token(TrueFalse(value)); }
    // Writes three tokens, red, green and blue, and drops the alpha: 0xFFF0F0F0 becomes 240, 240,
    // 240.
    void Colour(ChartColour colour) {
        Int(static_cast<int>(colour & 0xFF));
        Int(static_cast<int>((colour >> 8) & 0xFF));
        Int(static_cast<int>((colour >> 16) & 0xFF));
    }
    // Widened before formatting so that opaque white is written as 4294967295 and not as -1.
    void Unsigned(ChartColour value) { Token(FormatInt(static_cast<long long>(value))); }
    // Ends a line; `dropTab` removes the tab after the last token.
    void EndLine(bool dropTab = false) {
        if (dropTab && !m_text.empty() && m_text.back() == '\t')
            m_text.pop_back();
        m_text += m_eol;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_eol;
    std::string m_text;
};

// A line shorter than expected reads as empty tokens instead of running past the vector. The
// shared empty string is static because a reference to it is returned.
const std::string& TokenAt(const std::vector<std::string>& tokens, size_t i) {
    static const std::string empty;
    return i < tokens.size() ? tokens[i] : empty;
}

bool IsTrueToken(const std::vector<std::string>& tokens, size_t i) { return TokenAt(tokens, i) == "TRUE"; }

// Each part is masked to 0..255, so 256 turns into 0 and the sums cannot carry into the next byte.
// `alpha` comes already shifted to the top byte: 255, 0, 0 with 0xFF000000 gives 0xFF0000FF.
ChartColour ColourFromTokens(const std::vector<std::string>& tokens, size_t first, ChartColour alpha) {
    ChartColour red = static_cast<ChartColour>(CAtoi(TokenAt(tokens, first))) & 0xFF;
    ChartColour green = static_cast<ChartColour>(CAtoi(TokenAt(tokens, first + 1))) & 0xFF;
    ChartColour blue = static_cast<ChartColour>(CAtoi(TokenAt(tokens, first + 2))) & 0xFF;
    return red + 256 * green + 65536 * blue + alpha;
}

// Lets a colour be taken whole or not at all, so a line cut off after red does not mix new and old
// parts.
bool AllPresent(const std::vector<std::string>& tokens, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i)
        if (TokenAt(tokens, i).empty())
            return false;
    return true;
}

void ReadIntIfPresent(const std::vector<std::string>& tokens, size_t i, int& target) {
    if (!TokenAt(tokens, i).empty())
        target = CAtoi(TokenAt(tokens, i));
}

// The colour is kept in an int with opaque alpha, so its value is negative: black is -16777216.
// Cast back to ChartColour before taking it apart.
void ReadColourIntIfPresent(const std::vector<std::string>& tokens, size_t first, int& target) {
    if (AllPresent(tokens, first, 3))
        target = static_cast<int>(ColourFromTokens(tokens, first, 0xFF000000u));
}

// A whole-number text truncated to an integer and kept modulo 2^32, so the
// unsigned colour 4294967295 comes back as 0xFFFFFFFF.
void ReadUnsignedIfPresent(const std::vector<std::string>& tokens, size_t i, ChartColour& target) {
    const std::string& token = TokenAt(tokens, i);
    if (token.empty())
        return;
    const std::optional<double> number = StoredFileNumber(token);
    if (!number)
        return;
    double value = std::trunc(*number);
    // The conversion to long long is undefined beyond its range of about 9.22e18, so larger values
    // are replaced by 0 first.
    if (std::fabs(value) > 9.0e18)
        value = 0.0;
    // Narrowing to 32 bits does the wrapping: -1 becomes 0xFFFFFFFF.
    target = static_cast<ChartColour>(static_cast<long long>(value));
}

// An axis end or step as stored. A token that names no finite number
// ("inf", "nan", or 1e310, which no double holds) is refused: the value keeps
// what the record held, so a damaged range never opens a chart at 0 or at
// infinity.
void ReadAxisNumber(const std::vector<std::string>& tokens, size_t i, double& target) {
    if (const std::optional<double> value = StoredFileNumber(TokenAt(tokens, i)))
        target = *value;
}

// Unlike most of the options line, a missing token here still overwrites its field: flags become 0
// and texts become empty. The axis numbers are the exception and keep their value.
void ReadHeaderLine(ChartFormat& r, const std::vector<std::string>& t) {
    if (TokenAt(t, 0).empty() && TokenAt(t, 1).empty())
        return; // an empty first line leaves the record as it is
    r.m_bAutoScale = IsTrueToken(t, 0);
    for (size_t i = 0; i < 5; ++i)
        r.m_bFlags[i] = IsTrueToken(t, 1 + i);
    r.m_nSetting1 = CAtoi(TokenAt(t, 6));
    r.m_nSetting2 = CAtoi(TokenAt(t, 7));
    r.m_strLegendPosition = TokenAt(t, 8);
    // Alpha is 0 for the colours of this line, so opaque black comes back as 0x00000000 and does
    // not compare equal to kChartOpaqueBlack.
    r.m_crColour1 = ColourFromTokens(t, 9, 0);
    r.m_crColour2 = ColourFromTokens(t, 12, 0);
    ReadAxisNumber(t, 15, r.m_dXMax);
    ReadAxisNumber(t, 16, r.m_dXMin);
    // ChartFormatText stores "0" here, so a block it wrote brings the step back as 0, not as the
    // default 100.
    ReadAxisNumber(t, 17, r.m_dXStep);
    r.m_crColour3 = ColourFromTokens(t, 18, 0);
    r.m_crColour4 = ColourFromTokens(t, 21, 0);
    r.m_crColour5 = ColourFromTokens(t, 24, 0);
    for (size_t i = 0; i < 4; ++i)
        r.m_bXFlags[i] = IsTrueToken(t, 27 + i);
    // token 31, the X title, is not read back
    ReadAxisNumber(t, 32, r.m_dYMax);
    ReadAxisNumber(t, 33, r.m_dYMin);
    ReadAxisNumber(t, 34, r.m_dYStep);
    r.m_crColour6 = ColourFromTokens(t, 35, 0);
    r.m_crColour7 = ColourFromTokens(t, 38, 0);
    r.m_crColour8 = ColourFromTokens(t, 41, 0);
    for (size_t i = 0; i < 4; ++i)
        r.m_bYFlags[i] = IsTrueToken(t, 44 + i);
    // token 48, the Y title, is not read back
    r.m_strTitle = TokenAt(t, 49);
    r.m_crTitleColour = ColourFromTokens(t, 50, 0);
    r.m_bTitleFlag = IsTrueToken(t, 53);
}

// Token and option numbers drift apart because a colour takes three tokens: options 12 and 13 fill
// tokens 12 to 17, so option 14 sits at token 18, and option 19 at tokens 23 to 25 pushes option
// 20 to token 26. From option 2 on, an absent token leaves the record's value alone.
void ReadOptionsLine(ChartFormat& r, const std::vector<std::string>& t) {
    std::array<int, 27>& e = r.m_nExtra;
    e[0] = TokenAt(t, 0) == "1" ? 1 : 0;
    e[1] = CAtoi(TokenAt(t, 1));
    for (size_t i = 2; i <= 11; ++i)
        ReadIntIfPresent(t, i, e[i]);
    ReadColourIntIfPresent(t, 12, e[12]);
    ReadColourIntIfPresent(t, 15, e[13]);
    for (size_t i = 14; i <= 18; ++i)
        ReadIntIfPresent(t, i + 4, e[i]);
    ReadColourIntIfPresent(t, 23, e[19]);
    ReadIntIfPresent(t, 26, e[20]);
    ReadIntIfPresent(t, 27, e[21]);
    // From here the stored order is no longer the option order: 25, 26, 24, then the colours A, C,
    // B, then 22 and 23.
    ReadIntIfPresent(t, 28, e[25]);
    ReadIntIfPresent(t, 29, e[26]);
    ReadIntIfPresent(t, 30, e[24]);
    ReadUnsignedIfPresent(t, 31, r.m_nColourA);
    ReadUnsignedIfPresent(t, 32, r.m_nColourC);
    ReadUnsignedIfPresent(t, 33, r.m_nColourB);
    ReadIntIfPresent(t, 34, e[22]);
    ReadIntIfPresent(t, 35, e[23]);
    // Applied even when the token is absent. A stored 250 becomes 99 and -3 becomes 0, which keeps
    // the count within the 100 label groups.
    e[14] = std::clamp(e[14], 0, 99); // label count
}

} // namespace

// `record` must not be null. Besides the fields the header names, this leaves m_nSpare,
// m_nSeriesExtra and the options 14 to 19, 22 and 23 as they were.
void ResetChartFormat(ChartFormat* record) {
    ChartFormat& r = *record;
    const ChartFormat defaults;
    r.m_bAutoScale = 1;
    r.m_bFlags = defaults.m_bFlags;
    r.m_nSetting1 = 3;
    r.m_nSetting2 = 0;
    r.m_strLegendPosition = "RIGHT";
    r.m_crColour1 = kChartOpaqueWhite;
    r.m_crColour2 = kChartOpaqueBlack;
    r.m_dXMax = 500.0;
    r.m_dXMin = 0.0;
    r.m_dXStep = 100.0;
    r.m_crColour3 = kChartOpaqueBlack;
    r.m_crColour4 = kChartOpaqueBlack;
    r.m_crColour5 = kChartOpaqueGrey240;
    r.m_bXFlags = defaults.m_bXFlags;
    r.m_dYMax = 500.0;
    r.m_dYMin = 0.0;
    r.m_dYStep = 100.0;
    r.m_crColour6 = kChartOpaqueBlack;
    r.m_crColour7 = kChartOpaqueBlack;
    r.m_crColour8 = kChartOpaqueGrey240;
    r.m_bYFlags = defaults.m_bYFlags;
    r.m_strTitle = "Chart Title";
    r.m_crTitleColour = kChartOpaqueBlack;
    r.m_bTitleFlag = 1;
    r.m_dataRows.clear();
    for (auto& series : r.m_series)
        for (size_t w = 0; w < 9; ++w)
            series[w] = 0;
    for (auto& name : r.m_strSeriesName)
        name.clear();
    r.m_nSeriesCount = 0;
    r.m_crColour9 = kChartOpaqueWhite;
    r.m_crColour10 = kChartOpaqueBlack;
    r.m_nColourA = kChartOpaqueWhite;
    r.m_nColourB = kChartOpaqueBlack;
    r.m_nColourC = kChartOpaqueBlack;
    for (auto& label : r.m_strLabels)
        for (size_t i = 0; i < 4; ++i)
            label[i].clear();
    std::array<int, 27>& e = r.m_nExtra;
    // Option 11 is set to 0 here while a newly constructed record starts with 1, so a reset record
    // is not equal to a new one.
    for (int i : {0, 2, 4, 5, 6, 8, 9, 10, 11, 20, 21, 24})
        e[i] = 0;
    e[1] = -99999;
    for (int i : {3, 7, 12, 13})
        e[i] = 1;
    e[25] = -1;
    e[26] = -1;
}

// The lines add up to 1 + 50 + 1 + 1 + 1 + 100 + 1 = 155, and the index ranges in
// ReadChartFormatTokens rely on exactly this order.
std::string ChartFormatText(const ChartFormat& r, const std::string& eol) {
    static const ChartFormat defaults;
    ChartBlockWriter w(eol);
    // Line 0: the header.
    w.Flag(r.m_bAutoScale);
    for (int flag : r.m_bFlags)
        w.Flag(flag);
    w.Int(r.m_nSetting1);
    w.Int(r.m_nSetting2);
    w.Token(TabFieldText(r.m_strLegendPosition));
    w.Colour(r.m_crColour1);
    w.Colour(r.m_crColour2);
    w.AxisEnd(r.m_dXMax, defaults.m_dXMax);
    w.AxisEnd(r.m_dXMin, defaults.m_dXMin);
    w.Token("0"); // the X step is always stored as 0
    w.Colour(r.m_crColour3);
    w.Colour(r.m_crColour4);
    w.Colour(r.m_crColour5);
    for (int flag : r.m_bXFlags)
        w.Flag(flag);
    w.Token(TabFieldText(r.m_strXAxisTitle));
    w.AxisEnd(r.m_dYMax, defaults.m_dYMax);
    w.AxisEnd(r.m_dYMin, defaults.m_dYMin);
    w.Token("0"); // the Y step is always stored as 0
    w.Colour(r.m_crColour6);
    w.Colour(r.m_crColour7);
    w.Colour(r.m_crColour8);
    for (int flag : r.m_bYFlags)
        w.Flag(flag);
    w.Token(TabFieldText(r.m_strYAxisTitle));
    w.Token(TabFieldText(r.m_strTitle));
    w.Colour(r.m_crTitleColour);
    w.Flag(r.m_bTitleFlag);
    w.EndLine(true);
    // Lines 1-50: series records, words 0 to 8.
    for (const auto& series : r.m_series) {
        for (size_t i = 0; i < 9; ++i)
            w.Int(series[i]);
        // The tab after the last word stays on this line; the lines ended with true lose theirs.
        // Which lines keep it is part of the stored form.
        w.EndLine();
    }
    // Line 51: the 100 series colours.
    for (const auto& pair : r.m_crSeriesColour)
        for (ChartColour colour : pair)
            w.Colour(colour);
    w.EndLine();
    // Line 52: series names.
    for (const std::string& name : r.m_strSeriesName)
        w.Token(TabFieldText(name));
    w.EndLine();
    // Line 53: series count and two colours, no tab at the end.
    w.Int(r.m_nSeriesCount);
    w.Colour(r.m_crColour9);
    w.Colour(r.m_crColour10);
    w.EndLine(true);
    // Lines 54-153: data labels.
    for (const auto& label : r.m_strLabels) {
        for (const std::string& text : label)
            w.Token(TabFieldText(text));
        w.EndLine();
    }
    // Line 154: chart options.
    const std::array<int, 27>& e = r.m_nExtra;
    for (size_t i = 0; i <= 11; ++i)
        w.Int(e[i]);
    // Option 12 starts as 1, which is written as 1, 0, 0; reading adds opaque alpha and gives
    // 0xFF000001.
    w.Colour(static_cast<ChartColour>(e[12]));
    w.Colour(static_cast<ChartColour>(e[13]));
    for (size_t i = 14; i <= 18; ++i)
        w.Int(e[i]);
    w.Colour(static_cast<ChartColour>(e[19]));
    // Option 24 follows 26 on purpose of the layout: ReadOptionsLine expects it at token 30.
    // Sorting this list would swap settings in stored files.
    for (size_t i : {20u, 21u, 25u, 26u, 24u})
        w.Int(e[i]);
    w.Unsigned(r.m_nColourA);
    w.Unsigned(r.m_nColourC);
    w.Unsigned(r.m_nColourB);
    w.Int(e[22]);
    w.Int(e[23]);
    w.EndLine();
    // The closing marker comes after the 155 lines and has no index of its own in the reader.
    w.Token("#####");
    w.EndLine(true);
    return w.Text();
}

// Returns false when the file cannot be opened as well as when seeking, writing or closing fails.
// `record` must not be null.
bool WriteChartFormat(const ChartFormat* record, std::string path) {
    // Append only to a file that exists: the project writer created it.
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file)
        return false;
    std::string text = ChartFormatText(*record, "\r\n");
    // Opening with "r+b" starts at the beginning of the file, so without the seek the block would
    // overwrite existing content. Binary mode keeps the CRLF ends unchanged.
    bool ok = std::fseek(file, 0, SEEK_END) == 0 && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that it runs even after a failed write. Buffered data may reach the
    // disk only here, so its result counts too.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// Each index touches its own fields, and an index outside 0..154, such as 155 for the closing
// marker, is ignored.
void ReadChartFormatTokens(ChartFormat& r, const std::vector<std::string>& t, int index) {
    if (index == 0) {
        ReadHeaderLine(r, t);
    } else if (index >= 1 && index <= 50) {
        auto& series = r.m_series[static_cast<size_t>(index - 1)];
        for (size_t i = 0; i < 9; ++i)
            series[i] = CAtoi(TokenAt(t, i));
    } else if (index == 51) {
        // Two colours per record: k = 5 goes to record 2, second colour, from tokens 15 to 17.
        for (size_t k = 0; k < 100; ++k)
            r.m_crSeriesColour[k / 2][k % 2] = ColourFromTokens(t, 3 * k, 0);
    } else if (index == 52) {
        for (size_t k = 0; k < 26; ++k)
            r.m_strSeriesName[k] = TokenAt(t, k);
    } else if (index == 53) {
        // Counts from a file never point past the tables they index.
        r.m_nSeriesCount = std::clamp(CAtoi(TokenAt(t, 0)), 0, 49);
        r.m_crColour9 = ColourFromTokens(t, 1, 0);
        r.m_crColour10 = ColourFromTokens(t, 4, 0);
    } else if (index >= 54 && index <= 153) {
        // Index 54 is label group 0 and 153 is group 99.
        auto& label = r.m_strLabels[static_cast<size_t>(index - 54)];
        for (size_t i = 0; i < 6; ++i)
            label[i] = TokenAt(t, i);
    } else if (index == 154) {
        ReadOptionsLine(r, t);
    }
}

/*
 * Turns what is typed in a number cell into a number or into the text the cell keeps. The entry
 * rule screens the characters, keeps a plain number as typed and sends the rest through the
 * evaluator, which joins mixed numbers before muParser sees them. The two entry functions share
 * that rule and differ only in what they return on failure.
 */
#include "input/CellExpression.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <muParser.h>

#include <cmath>
#include <memory>

namespace {

// Building a parser costs most of an evaluation: keep one per thread.
mu::Parser& CellExpressionParser() {
    thread_local std::unique_ptr<mu::Parser> parser = std::make_unique<mu::Parser>();
    return *parser;
}

bool CellExpressionIsDigit(char c) { return c >= '0' && c <= '9'; }

// Rewrites every mixed number "a b/c" (blanks between a whole number and a
// fraction) as "(a+b/c)"; muparser would refuse the blank.
std::string CellExpressionJoinMixedNumbers(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // A digit right after a point belongs to a decimal part, so in ".5 1/2" the 5 is copied as
        // it stands and not taken for a whole number.
        if (!CellExpressionIsDigit(text[i]) || (i > 0 && (CellExpressionIsDigit(text[i - 1]) || text[i - 1] == '.'))) {
            out += text[i++];
            continue;
        }
        // a: digits with an optional decimal part.
        std::size_t j = i;
        while (j < n && (CellExpressionIsDigit(text[j]) || text[j] == '.'))
            ++j;
        std::size_t k = j;
        while (k < n && text[k] == ' ')
            ++k;
        std::size_t b = k;
        while (b < n && CellExpressionIsDigit(text[b]))
            ++b;
        std::size_t c = b < n && text[b] == '/' ? b + 1 : b;
        std::size_t e = c;
        while (e < n && CellExpressionIsDigit(text[e]))
            ++e;
        // For "8 1/2" the indices are j=1, k=2, b=3, c=4, e=5, giving "(8+1/2)"; "17/2" has no
        // blank (k equals j) and is copied unchanged.
        const bool mixed = k > j && b > k && c == b + 1 && e > c;
        if (mixed) {
            // The brackets hold the sum together beside other operators: "2*8 1/2" gives 17, not
            // 16.5.
            out += '(';
            out.append(text, i, j - i);
            out += '+';
            out.append(text, k, e - k);
            out += ')';
            i = e;
        } else {
            out.append(text, i, j - i);
            i = j;
        }
    }
    return out;
}

} // namespace

bool EvaluateCellExpression(std::string_view text, double& value) {
    value = 0.0;
    std::string expression(text);
    // Done before the joining, which knows only '.' as a decimal point: "8,5 1/2" becomes
    // "(8.5+1/2)".
    for (char& c : expression)
        if (c == ',')
            c = '.';
    expression = CellExpressionJoinMixedNumbers(expression);
    try {
        mu::Parser& parser = CellExpressionParser();
        parser.SetExpr(expression);
        int results = 0;
        // The returned array belongs to the thread's shared parser, so its value is copied out
        // before another evaluation.
        const double* values = parser.Eval(results);
        if (results != 1 || !std::isfinite(values[0]))
            return false;
        value = values[0];
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}

namespace {

enum class CellEntryOutcome { Kept, Refused, NotEvaluated };

// The entry rule on `text`, which becomes the text the cell keeps when the
// outcome is Kept.
CellEntryOutcome CellEntryApplyRule(std::string& text, bool commaIsPoint) {
    // Must come before the refusal test, since ',' is itself a refused character.
    if (commaIsPoint)
        for (char& c : text)
            if (c == ',')
                c = '.';
    static constexpr std::string_view kRefused = "!$%^&*()-+=[]{}:;'@~#?>,<|`";
    for (char c : text)
        if (kRefused.find(c) != std::string_view::npos || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return CellEntryOutcome::Refused;
    // Both are two-byte UTF-8 sequences, which the single-character test above cannot match.
    if (text.find("\xC2\xA3") != std::string::npos || text.find("\xC2\xAC") != std::string::npos)
        return CellEntryOutcome::Refused; // £ and ¬
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c == '"')
            continue;
        // No blank survives here, so 13 3/8 reaches the evaluator as "13+3/8" and is kept as
        // "13.375".
        cleaned += c == ' ' ? '+' : c;
    }
    if (IsNumeric(cleaned) == 1) {
        text = cleaned;
        return CellEntryOutcome::Kept;
    }
    double value = 0.0;
    if (!EvaluateCellExpression(cleaned, value))
        return CellEntryOutcome::NotEvaluated;
    text = FormatFixed(value, 3);
    return CellEntryOutcome::Kept;
}

} // namespace

std::string ApplyNumberEntryRule(std::string text, bool commaIsPoint) {
    switch (CellEntryApplyRule(text, commaIsPoint)) {
    case CellEntryOutcome::Refused: return "0.0";
    case CellEntryOutcome::NotEvaluated: return "0.000";
    case CellEntryOutcome::Kept: break;
    }
    return text;
}

std::optional<std::string> AcceptedNumberEntry(std::string text, bool commaIsPoint) {
    if (CellEntryApplyRule(text, commaIsPoint) != CellEntryOutcome::Kept)
        return std::nullopt;
    return text;
}

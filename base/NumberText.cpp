/*
 * Judges number texts by their characters and turns accepted ones into values. The converters for
 * typed text run their test first and give 0 when it refuses, so CAtoi and CAtof see accepted
 * texts only. Stored numbers take another path: StoredFileNumber skips those tests and judges the
 * start of the token and the value read from it. No state is kept between calls.
 */
#include "base/NumberText.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

bool NumberTextIsDigit(char c) { return c >= '0' && c <= '9'; }

bool NumberTextIsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// IsAllDigits of the text without the characters the test ignores (',' and
// '.' always, '-' when asked), worked out without building that copy: every
// kept character but the last must be a digit.
bool NumberTextKeptCharactersAreDigits(std::string_view text, bool dropMinus) {
    // Starts true because nothing comes before the first kept character. Each character's verdict
    // is used only when another kept one follows: "x12" fails on reaching the 1, while in "1,2x"
    // the x is never held against the text.
    bool previousKeptIsDigit = true;
    for (char c : text) {
        if (c == '.' || c == ',' || (dropMinus && c == '-'))
            continue;
        if (!previousKeptIsDigit)
            return false;
        previousKeptIsDigit = NumberTextIsDigit(c);
    }
    return true;
}

long NumberTextPointCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; });
}

} // namespace

int IsAllDigits(std::string_view text) {
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // text.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (!NumberTextIsDigit(text[i]))
            return 0;
    return 1;
}

int IsNumeric(std::string_view text) {
    // Needed beside the digit test, which lets any last character through: "12a" is refused here,
    // while "12%" still passes.
    if (std::any_of(text.begin(), text.end(), NumberTextIsLatinLetter))
        return 0;
    if (!NumberTextKeptCharactersAreDigits(text, false))
        return 0;
    return NumberTextPointCount(text) <= 1 ? 1 : 0;
}

int IsSignedNumeric(std::string_view text) {
    if (!NumberTextKeptCharactersAreDigits(text, true))
        return 0;
    const long minusCount = std::count(text.begin(), text.end(), '-');
    return NumberTextPointCount(text) <= 1 && minusCount <= 1 ? 1 : 0;
}

int IsFiniteNumeric(std::string_view text, bool signedNumber) {
    const int number = signedNumber ? IsSignedNumeric(text) : IsNumeric(text);
    return number == 1 && std::isfinite(CAtof(text)) ? 1 : 0;
}

int TextToInt(std::string_view text) { return IsAllDigits(text) == 1 ? CAtoi(text) : 0; }

double TextToDouble(std::string_view text) { return IsNumeric(text) == 1 ? CAtof(text) : 0.0; }

std::string TypedNumberText(std::string_view typed, std::string_view before, int (*test)(std::string_view)) {
    if (test(typed) != 1)
        return std::string(before);
    std::string kept(typed);
    std::replace(kept.begin(), kept.end(), ',', '.');
    return kept;
}

bool RemoveThousandsSeparators(std::string& text) {
    if (text.find(',') == std::string::npos)
        return true;
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    const size_t wholeStart = i;
    int groupDigits = 0;
    bool afterSeparator = false;
    for (; i < text.size() && (NumberTextIsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] != ',') {
            ++groupDigits;
            continue;
        }
        // The group before this separator: 1-3 digits first, exactly 3 after a separator.
        if (groupDigits == 0 || groupDigits > 3 || (afterSeparator && groupDigits != 3))
            return false;
        afterSeparator = true;
        groupDigits = 0;
    }
    // The last group has no separator after it, so the loop has not checked its length: "12,34"
    // arrives here with groupDigits 2.
    if (afterSeparator && groupDigits != 3)
        return false;
    // The loop stopped at i, the first character that is neither digit nor comma, so a comma from
    // there on lies outside the whole part, as in "1,234.5,6".
    if (text.find(',', i) != std::string::npos || i == wholeStart)
        return false;
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return true;
}

std::optional<double> StoredFileNumber(std::string_view token) {
    // atof reads "inf" and "nan" as no number (0), but they name no 0 either.
    const size_t start = token.find_first_not_of(" \t+-");
    if (start != std::string_view::npos && token.size() - start >= 3) {
        std::string word;
        // The cast matters: tolower is undefined for a negative char other than EOF.
        for (char c : token.substr(start, 3))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "inf" || word == "nan")
            return std::nullopt;
    }
    const double value = CAtof(token);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string StoredFileNumberText(double value, int decimals, double standIn) {
    return FormatFixed(std::isfinite(value) ? value : standIn, decimals);
}

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Up to this many decimals a fixed-notation text is worked out on integers.
constexpr int kExactFixedMostDecimals = 9;
constexpr std::uint64_t kPowersOfFive[kExactFixedMostDecimals + 1] = {
    1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125};
constexpr auto kPowersOfTenUpTo19 = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 10;
    return powers;
}();
// Every power of ten up to 1e22 is a double exactly.
constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Integers up to 2^53 are doubles exactly.
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;

// ExactScaledDecimals for the values the double product cannot settle: a
// double is m * 2^e with a 53-bit m, so the scaled value is
// m * 5^d * 2^(e + d), an integer of at most 74 bits shifted by a power of
// two: exact in 128-bit arithmetic.
[[gnu::noinline]] bool ExactScaledDecimalsWide(double value, int decimals, std::uint64_t& scaled) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    if (biasedExponent == 0x7FF)
        return false;
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074; // of a subnormal number
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(mantissa) * kPowersOfFive[decimals];
    const int shift = -(exponent + decimals);
    Wide rounded = 0;
    if (shift <= 0) {
        if (shift <= -53 || product > (static_cast<Wide>(kLargestExactInteger) >> -shift))
            return false;
        rounded = product << -shift;
    } else if (shift < 100) { // product < 2^74: from a shift of 75 on it rounds to 0
        const Wide whole = product >> shift;
        const Wide rest = product - (whole << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        rounded = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
    }
    if (rounded > kLargestExactInteger)
        return false;
    scaled = static_cast<std::uint64_t>(rounded);
    return true;
}

// |value| * 10^decimals rounded to a whole number as printf("%.<decimals>f")
// rounds it: on the exact binary value, a half-way case to the even
// neighbour. False (and `scaled` unset) for a value that is not finite, for
// more than kExactFixedMostDecimals decimals and when the result passes
// 2^53; the callers then take the general path.
inline bool ExactScaledDecimals(double value, int decimals, std::uint64_t& scaled) {
    if (decimals < 0 || decimals > kExactFixedMostDecimals)
        return false;
    // Most values settle on the double product already: below 2^52 it is
    // within magnitude * 2^-53 of the exact one, so a fraction further than
    // magnitude * 2^-50 from a half rounds as the exact value does.
    const double magnitude = std::fabs(value) * kPowersOfTen[decimals];
    if (magnitude < 4503599627370496.0) {
        // Signed conversions: one instruction each way.
        const auto whole = static_cast<std::int64_t>(magnitude);
        const double fraction = magnitude - static_cast<double>(whole);
        if (std::fabs(fraction - 0.5) > magnitude * 0x1p-50) {
            scaled = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            return true;
        }
    }
    return ExactScaledDecimalsWide(value, decimals, scaled);
}

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// Number of decimal digits of n; none for 0.
int DecimalDigitCount(std::uint64_t n) {
    const int bits = 64 - std::countl_zero(n | 1);
    const int guess = (bits * 1233) >> 12; // bits * log10(2), one short at most
    return guess + (n >= kPowersOfTenUpTo19[static_cast<size_t>(guess)] ? 1 : 0);
}

// Writes the last two digits of n before `p`; n / 100 remains.
template <typename Unsigned>
char* WriteDigitPair(char* p, Unsigned& n) {
    const Unsigned pair = n % 100;
    n /= 100;
    p -= 2;
    p[0] = kDigitPairs[2 * pair];
    p[1] = kDigitPairs[2 * pair + 1];
    return p;
}

// The digits of `scaled` from `end` back: the decimals, the point, then the
// whole part down to `first`, which is one whole digit at least.
template <typename Unsigned>
void WriteScaledDigits(char* first, char* end, Unsigned scaled, int decimals) {
    char* p = end;
    int left = decimals;
    for (; left >= 2; left -= 2)
        p = WriteDigitPair(p, scaled);
    if (left == 1) {
        *--p = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    while (scaled >= 10)
        p = WriteDigitPair(p, scaled);
    if (p > first)
        *--p = static_cast<char>('0' + scaled);
}

// The whole number `scaled` / 10^decimals as fixed-notation text, at least one
// whole digit and the decimals with their leading zeros, written from its
// last digit back two digits a step (the texts are short: nothing is copied);
// in 32-bit arithmetic where it fits, which divides by 100 more cheaply.
char* WriteScaledFixed(char* out, bool negative, std::uint64_t scaled, int decimals) {
    const int digits = std::max(DecimalDigitCount(scaled), decimals + 1);
    if (negative)
        *out++ = '-';
    char* const end = out + digits + (decimals > 0 ? 1 : 0);
    if (scaled <= UINT32_MAX)
        WriteScaledDigits(out, end, static_cast<std::uint32_t>(scaled), decimals);
    else
        WriteScaledDigits(out, end, scaled, decimals);
    return end;
}

} // namespace

char* FormatFixedTo(char* buffer, double value, int decimals) {
    if (decimals < 0)
        decimals = 0;
    std::uint64_t scaled = 0;
    // The same text as the library gives, from whole numbers: with the sign
    // printf writes even when the value rounds to zero.
    if (ExactScaledDecimals(value, decimals, scaled))
        return WriteScaledFixed(buffer, std::signbit(value), scaled, decimals);
    const auto copy = [buffer](std::string_view text) {
        return std::copy(text.begin(), text.end(), buffer);
    };
    if (std::isnan(value))
        return copy(value < 0 || std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value))
        return copy(value < 0 ? "-inf" : "inf");
    auto result = std::to_chars(buffer, buffer + kFixedTextBufferSize, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return copy("0");
    return result.ptr;
}

std::string FormatFixed(double value, int decimals) {
    char buffer[kFixedTextBufferSize];
    return std::string(buffer, FormatFixedTo(buffer, value, decimals));
}

std::string FormatInt(long long value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatShortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Length of the longest prefix of `s` that strtod would read as a decimal number.
size_t NumberPrefixLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i;
}

// The power of ten of a decimal text's first significant digit ("123.4"
// 2, "0.05" -2, "0.5e3" 2), the exponent saturated far beyond any double's.
long long DecimalPowerOfFirstDigit(std::string_view number) {
    size_t i = 0;
    long long power = 0;
    bool significant = false;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        significant = significant || number[i] != '0';
        power += significant ? 1 : 0;
    }
    power -= 1; // digits before the point: the first is at 10^(count - 1)
    if (i < number.size() && number[i] == '.')
        for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            if (significant)
                continue;
            if (number[i] != '0')
                significant = true;
            else
                --power;
        }
    if (!significant)
        return -1; // only zeros: no magnitude, read as 0
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        long long exponent = 0;
        for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
        power += minus ? -exponent : exponent;
    }
    return power;
}

double ParsePrefix(std::string_view s, size_t length) {
    std::string_view number = s.substr(0, length);
    bool negative = false;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        negative = number[0] == '-';
        number.remove_prefix(1);
    }
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range; strtod gives
        // +-HUGE_VAL above a double's range and 0 below it, whatever the form
        // of the text ("0.000...1", "0.000...1e5", "1e-400").
        value = DecimalPowerOfFirstDigit(number) < 0 ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

} // namespace

double FixedTextValue(double value, int decimals) {
    std::uint64_t scaled = 0;
    if (ExactScaledDecimals(value, decimals, scaled)) {
        // The text is scaled / 10^d exactly; the quotient of two exact
        // doubles is rounded once, to the double nearest that decimal, which
        // is what reading the text gives.
        const double magnitude = static_cast<double>(static_cast<std::int64_t>(scaled)) / kPowersOfTen[decimals];
        return std::signbit(value) ? -magnitude : magnitude;
    }
    return CAtof(FormatFixed(value, decimals));
}

namespace {

// A plain decimal number, [sign] digits [. digits] with no exponent, of at
// most 2^53 without its point and at most 22 decimals: the digits and the
// power of ten are both doubles exactly, so one division rounds the value
// correctly, as std::from_chars does. False when the text needs the general
// reader.
bool ReadPlainDecimal(std::string_view s, double& value) {
    const char* p = s.data();
    const char* const end = p + s.size();
    const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    std::uint64_t digits = 0;
    const char* const wholeFirst = p;
    for (; p != end && isDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    long count = p - wholeFirst, decimals = 0;
    if (p != end && *p == '.') {
        const char* const decimalsFirst = ++p;
        for (; p != end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - decimalsFirst;
        count += decimals;
    }
    if (count == 0 || count > 19 || decimals > 22 || digits > kLargestExactInteger)
        return false;
    if (p != end && (*p == 'e' || *p == 'E'))
        return false;
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(digits)) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

double CAtof(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    std::string_view s = text.substr(start);
    double value = 0.0;
    if (ReadPlainDecimal(s, value))
        return value;
    size_t length = NumberPrefixLength(s);
    return length == 0 ? 0.0 : ParsePrefix(s, length);
}

int CAtoi(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
        ++i;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool ParseWholeDouble(std::string_view text, double& value) {
    size_t start = 0, end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    std::string_view s = text.substr(start, end - start);
    size_t length = NumberPrefixLength(s);
    if (length == 0 || length != s.size())
        return false;
    value = ParsePrefix(s, length);
    return std::isfinite(value);
}

int DecimalsShown(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

bool ShowsRounded(const std::string& text, double value) {
    if (text.empty() || !std::isfinite(value))
        return false;
    const int decimals = DecimalsShown(text);
    return decimals <= 17 && FormatFixed(value, decimals) == text;
}

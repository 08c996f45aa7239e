#include "platform/spreadsheet/SpreadsheetDates.h"

#include <charconv>

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DatesDaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool DatesReadNumber(std::string_view text, size_t& pos, size_t digits, int& value) {
    if (pos + digits > text.size())
        return false;
    for (size_t i = pos; i < pos + digits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + pos, text.data() + pos + digits, value);
    pos += digits;
    return true;
}

bool DatesExpect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// "HH:MM:SS[.fff]" from pos to the end (an ending "Z" allowed) as a fraction of a day.
bool DatesReadTime(std::string_view text, size_t pos, double& fraction) {
    int hours = 0, minutes = 0, seconds = 0;
    if (!DatesReadNumber(text, pos, 2, hours) || !DatesExpect(text, pos, ':') ||
        !DatesReadNumber(text, pos, 2, minutes) || !DatesExpect(text, pos, ':') ||
        !DatesReadNumber(text, pos, 2, seconds))
        return false;
    double subseconds = 0.0, scale = 0.1;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            subseconds += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 60)
        return false;
    fraction = (hours * 3600.0 + minutes * 60.0 + seconds + subseconds) / 86400.0;
    return true;
}

} // namespace

bool DateTextToSerial(std::string_view text, double& serial) {
    size_t pos = 0;
    if (text.size() >= 3 && text[2] == ':') {
        double fraction = 0.0;
        if (!DatesReadTime(text, 0, fraction))
            return false;
        serial = fraction;
        return true;
    }
    int year = 0, month = 0, day = 0;
    if (!DatesReadNumber(text, pos, 4, year) || !DatesExpect(text, pos, '-') || !DatesReadNumber(text, pos, 2, month) ||
        !DatesExpect(text, pos, '-') || !DatesReadNumber(text, pos, 2, day))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    double fraction = 0.0;
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T')
            return false;
        if (!DatesReadTime(text, pos + 1, fraction))
            return false;
    }
    long long days = DatesDaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                     DatesDaysFromCivil(1899, 12, 30);
    if (year == 1900 && month <= 2) // the count holds a 29 February 1900 that never was
        days -= 1;
    serial = static_cast<double>(days) + fraction;
    return true;
}

#include "update/UpdateVersion.h"

#include <cctype>

namespace {

// The leading number of a version field, as atoi reads it (leading blanks,
// an optional sign, then digits), held to nine digits so that no field can
// overflow its weight.
std::int64_t VersionFieldNumber(const std::string& field) {
    std::size_t at = 0;
    while (at < field.size() && std::isspace(static_cast<unsigned char>(field[at])))
        ++at;
    if (at < field.size() && field[at] == '+')
        ++at;
    std::int64_t number = 0;
    int digits = 0;
    for (; at < field.size() && std::isdigit(static_cast<unsigned char>(field[at])) && digits < 9; ++at, ++digits)
        number = number * 10 + (field[at] - '0');
    return number;
}

} // namespace

std::int64_t VersionToNumber(const std::string& version) {
    std::string text;
    for (char c : version) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != 'v')
            text += lower;
    }
    text = text.substr(0, text.find('-'));
    std::int64_t number = 0;
    std::int64_t weight = 1000000000;
    std::size_t start = 0;
    while (weight > 0) {
        const std::size_t dot = text.find('.', start);
        number += VersionFieldNumber(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start)) *
                  weight;
        weight /= 1000;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return number;
}

bool IsNewerVersion(const std::string& current, const std::string& other) {
    return VersionToNumber(other) > VersionToNumber(current);
}

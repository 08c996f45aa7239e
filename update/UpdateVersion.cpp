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

namespace {

// The text of a version as its fields are read: lower case, every "v"
// removed, anything from the first "-" on dropped.
std::string VersionCore(const std::string& version) {
    std::string text;
    for (char c : version) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != 'v')
            text += lower;
    }
    return text.substr(0, text.find('-'));
}

} // namespace

std::vector<std::int64_t> VersionFields(const std::string& version) {
    const std::string text = VersionCore(version);
    std::vector<std::int64_t> fields;
    std::size_t start = 0;
    while (fields.size() < 4) {
        const std::size_t dot = text.find('.', start);
        fields.push_back(
            VersionFieldNumber(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start)));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    fields.resize(4, 0);
    return fields;
}

int CompareVersions(const std::string& a, const std::string& b) {
    const std::vector<std::int64_t> first = VersionFields(a);
    const std::vector<std::int64_t> second = VersionFields(b);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            return first[i] < second[i] ? -1 : 1;
    return 0;
}

bool IsNewerVersion(const std::string& current, const std::string& other) {
    return CompareVersions(other, current) > 0;
}

bool IsVersionText(const std::string& text) {
    int fields = 1;
    int digits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0 || ++fields > 4)
                return false;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 9)
                return false;
        } else {
            return false;
        }
    }
    return digits > 0;
}

#include "project/TextTokens.h"

#include "base/LocaleFreeNumbers.h"

#include <climits>
#include <cmath>

void SplitLineToTokens(std::vector<std::string>& tokens, const std::string& line, const std::string& separator) {
    tokens.assign(kTokenCount, std::string());
    if (separator.size() != 1) {
        tokens[0] = line;
        return;
    }
    SplitLineToTokens(tokens, line, separator[0], 0);
}

size_t SplitLineToTokens(std::vector<std::string>& tokens, std::string_view line, char separator, size_t filled) {
    if (tokens.size() != kTokenCount) {
        tokens.assign(kTokenCount, std::string());
        filled = 0;
    }
    size_t index = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(separator, start);
        tokens[index].assign(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++index;
        if (end == std::string_view::npos || index >= kTokenCount)
            break; // the vector never grows past its fixed size
        start = end + 1;
    }
    for (size_t i = index; i < filled; ++i)
        tokens[i].clear();
    return index;
}

int TextToTruncatedInt(const std::string& text) {
    double value = std::trunc(CAtof(text));
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

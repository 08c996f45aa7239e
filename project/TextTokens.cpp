#include "project/TextTokens.h"

#include "base/LocaleFreeNumbers.h"

#include <climits>
#include <cmath>

void SplitLineToTokens(std::vector<std::string>& tokens, const std::string& line, const std::string& separator) {
    tokens.assign(kTokenCount, std::string());
    size_t index = 0;
    const bool splits = separator.size() == 1;
    for (char c : line) {
        if (splits && c == separator[0]) {
            ++index;
            if (index >= kTokenCount)
                return; // the vector never grows past its fixed size
        } else {
            tokens[index] += c;
        }
    }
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

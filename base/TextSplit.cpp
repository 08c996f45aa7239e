/*
 * Walks the text once, growing the last field and opening a new one at each separator.
 */
#include "base/TextSplit.h"

void SplitAtChar(const std::string& text, const std::string& separator, std::vector<std::string>& fields) {
    fields.clear();
    fields.emplace_back();
    for (char c : text) {
        if (separator.size() == 1 && c == separator[0])
            fields.emplace_back();
        else
            fields.back() += c;
    }
}

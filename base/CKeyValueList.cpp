#include "base/CKeyValueList.h"

#include "base/LocaleFreeNumbers.h"

#include <cstdio>

namespace {

std::string JsonQuoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

} // namespace

void CKeyValueList::Add(const KeyValueItem& item) {
    for (const KeyValueItem& existing : m_items)
        if (existing.name == item.name)
            return;
    m_items.push_back(item);
}

std::string CKeyValueList::ToJson() const {
    std::string json = "{";
    for (size_t i = 0; i < m_items.size(); ++i) {
        const KeyValueItem& item = m_items[i];
        json += JsonQuoted(item.name) + ":";
        if (item.kind == 1)
            json += FormatFixed(item.number, 6);
        else if (item.kind == 2)
            json += item.flag ? "true" : "false";
        else
            json += JsonQuoted(item.text);
        if (i + 1 < m_items.size())
            json += ",";
    }
    return json + "}";
}

#pragma once
// An ordered list of named values that renders itself as one flat JSON object
// (the settings file "setup.json" is written with it).

#include <string>
#include <vector>

struct KeyValueItem {
    std::string name;
    std::string text;   // value when kind is 0
    double number = 0.0; // value when kind is 1
    bool flag = false;   // value when kind is 2
    int kind = 0;        // 0 text, 1 number, 2 true/false
};

class CKeyValueList {
public:
    // Appends a copy unless an item with exactly this name exists; then the
    // earlier value stays.
    void Add(const KeyValueItem& item);
    // {"name":value,...} with no white space. Numbers use "%.6f". Quotes,
    // backslashes and control characters in names and texts are escaped so the
    // text is always valid JSON.
    std::string ToJson() const;

    const std::vector<KeyValueItem>& Items() const { return m_items; }

private:
    std::vector<KeyValueItem> m_items;
};

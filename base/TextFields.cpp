/*
 * Splits lines into fields and makes free texts fit for a tab-separated field, by blanking or by
 * backslash escapes. A thread-local pointer names the innermost TabFieldEscaping scope;
 * AppendTabFieldText takes its form from that scope and marks it when a character was blanked.
 * UnescapeTabField reverses the escaped form.
 */
#include "base/TextFields.h"

#include "base/TextSplit.h"

namespace {

bool TextFieldsIsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string TrimBlanks(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && TextFieldsIsBlank(text[first]))
        ++first;
    while (last > first && TextFieldsIsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

void SplitTabLine(const std::string& line, std::vector<std::string>& cells) { SplitAtChar(line, "\t", cells); }

void SplitText(std::vector<std::string>& fields, const std::string& text, const std::string& separator,
               int keepEmpty) {
    // Splitting into a separate list lets `text` be an element of `fields`, which is cleared only
    // afterwards.
    std::vector<std::string> all;
    SplitAtChar(TrimBlanks(text), separator, all);
    fields.clear();
    for (std::string& field : all)
        if (keepEmpty == 1 || !field.empty())
            fields.push_back(std::move(field));
}

void SplitTrimmedText(std::vector<std::string>& fields, const std::string& text, const std::string& separator) {
    // Needed because SplitText would give one empty field for a blank text.
    if (TrimBlanks(text).empty()) {
        fields.clear();
        return;
    }
    SplitText(fields, text, separator, 1);
}

std::string TabFieldText(const std::string& text) {
    std::string out;
    AppendTabFieldText(out, text);
    return out;
}

namespace {

thread_local TabFieldEscaping* tInnermostEscaping = nullptr;

} // namespace

TabFieldEscaping::TabFieldEscaping(bool escape) : m_bEscape(escape), m_pOuter(tInnermostEscaping) {
    tInnermostEscaping = this;
}

// Scopes must end in reverse order of creation and on their own thread, or the pointer would name
// a dead scope.
TabFieldEscaping::~TabFieldEscaping() { tInnermostEscaping = m_pOuter; }

bool TabFieldEscaping::Escaping() { return tInnermostEscaping != nullptr && tInnermostEscaping->m_bEscape; }

void AppendTabFieldText(std::string& line, const std::string& text) {
    TabFieldEscaping* scope = tInnermostEscaping;
    if (scope != nullptr && scope->m_bEscape) {
        for (char c : text) {
            switch (c) {
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            case '\\': line += "\\\\"; break;
            default: line += c;
            }
        }
        return;
    }
    // Blanking starts here so that the separators already in `line` survive.
    const size_t start = line.size();
    line += text;
    for (size_t i = start; i < line.size(); ++i)
        if (line[i] == '\t' || line[i] == '\r' || line[i] == '\n') {
            line[i] = ' ';
            // Only the innermost scope is marked; outer ones are not told.
            if (scope != nullptr)
                scope->m_bBlanked = true;
        }
}

void UnescapeTabField(std::string& text) {
    size_t out = text.find('\\');
    if (out == std::string::npos)
        return;
    for (size_t in = out; in < text.size(); ++in) {
        char c = text[in];
        // A backslash that ends the text has nothing to escape and is kept.
        if (c == '\\' && in + 1 < text.size()) {
            // Taking both characters at once keeps an escaped backslash followed by "t" from
            // turning into a TAB.
            c = text[++in];
            c = c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        }
        text[out++] = c;
    }
    text.resize(out);
}

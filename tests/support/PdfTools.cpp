#include "tests/support/PdfTools.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string ShellQuoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

double AttributeValue(const std::string& line, const std::string& name) {
    const size_t at = line.find(name + "=\"");
    return at == std::string::npos ? 0.0 : std::strtod(line.c_str() + at + name.size() + 2, nullptr);
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [entity, plain] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

std::vector<std::string> LinesBelowHeading(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    int heading = 2; // a line of names, then a rule
    while (std::getline(in, line))
        if (heading > 0)
            --heading;
        else if (!line.empty())
            lines.push_back(line);
    return lines;
}

} // namespace

std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

std::vector<PdfWord> PdfWords(const std::string& path) {
    std::vector<PdfWord> words;
    std::istringstream in(CommandOutput("pdftotext -bbox " + ShellQuoted(path) + " - 2>/dev/null"));
    std::string line;
    int page = 0;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos)
            ++page;
        const size_t open = line.find("<word ");
        if (open == std::string::npos)
            continue;
        const size_t textStart = line.find('>', open) + 1;
        const size_t textEnd = line.find("</word>", textStart);
        PdfWord word;
        word.page = page;
        word.xMin = AttributeValue(line, "xMin");
        word.yMin = AttributeValue(line, "yMin");
        word.xMax = AttributeValue(line, "xMax");
        word.yMax = AttributeValue(line, "yMax");
        word.text = Unescaped(line.substr(textStart, textEnd - textStart));
        words.push_back(word);
    }
    return words;
}

std::vector<PdfPageSize> PdfPageSizes(const std::string& path) {
    std::vector<PdfPageSize> sizes;
    std::istringstream in(CommandOutput("pdftotext -bbox " + ShellQuoted(path) + " - 2>/dev/null"));
    std::string line;
    while (std::getline(in, line))
        if (line.find("<page ") != std::string::npos)
            sizes.push_back(PdfPageSize{AttributeValue(line, "width"), AttributeValue(line, "height")});
    return sizes;
}

std::optional<PdfWord> FindPdfPhrase(const std::vector<PdfWord>& words, const std::string& phrase, int page) {
    std::vector<std::string> parts;
    std::istringstream in(phrase);
    for (std::string part; in >> part;)
        parts.push_back(part);
    if (parts.empty())
        return std::nullopt;
    for (size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < parts.size() && match; ++k)
            match = words[i + k].page == page && words[i + k].text == parts[k];
        if (!match)
            continue;
        PdfWord box = words[i];
        for (size_t k = 1; k < parts.size(); ++k) {
            box.xMax = words[i + k].xMax;
            box.yMax = std::max(box.yMax, words[i + k].yMax);
        }
        box.text = phrase;
        return box;
    }
    return std::nullopt;
}

std::vector<std::string> PdfFontLines(const std::string& path) {
    return LinesBelowHeading(CommandOutput("pdffonts " + ShellQuoted(path) + " 2>/dev/null"));
}

std::vector<std::string> PdfImageLines(const std::string& path) {
    return LinesBelowHeading(CommandOutput("pdfimages -list " + ShellQuoted(path) + " 2>/dev/null"));
}

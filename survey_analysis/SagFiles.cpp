#include "survey_analysis/SagFiles.h"

#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "platform/ui/UserInterface.h"

namespace {

// A cell never carries the separator or a line end into the file.
std::string SagCellText(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

bool WriteSagFiles(const SagResults& results, const std::string& resultsPath, const std::string& graphPath) {
    std::string table;
    for (const auto& row : results.table) {
        for (const std::string& cell : row)
            table += SagCellText(cell) + "\t";
        table += "\r\n";
    }
    std::string graph;
    for (const std::string& line : results.graphLines)
        graph += line + "\r\n";
    if (!ReplaceFileContents(resultsPath, Utf8ToWindows1252(table)) ||
        !ReplaceFileContents(graphPath, Utf8ToWindows1252(graph))) {
        ShowMessage("Error: Could not open results file", kBhaAnalysisCaption);
        return false;
    }
    return true;
}

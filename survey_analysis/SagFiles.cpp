/*
 * Carries SAG results out to two text files and back. Writing builds both texts in full before
 * either file is touched, then converts them to Windows-1252 and replaces the files in turn.
 * Reading loads both files before parsing either, so a missing graph also keeps the results table
 * from being delivered.
 */
#include "survey_analysis/SagFiles.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "platform/ui/UserInterface.h"

#include <string>
#include <utility>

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
    // The pairs hold references, so neither text is copied. The results file comes first, and a
    // failure there returns before the graph is tried.
    for (const auto& [path, text] : {std::pair<const std::string&, const std::string&>{resultsPath, table},
                                     std::pair<const std::string&, const std::string&>{graphPath, graph}})
        if (!ReplaceFileContents(path, Utf8ToWindows1252File(text))) {
            ShowMessage(FileSaveFailureMessage(path, "Error: Could not open results file"), kBhaAnalysisCaption);
            return false;
        }
    return true;
}

bool ReadSagFiles(const std::string& resultsPath, const std::string& graphPath, SagResultTables& tables) {
    std::vector<std::string> resultLines;
    std::vector<std::string> graphLines;
    if (!ReadTextFileLines(resultsPath, resultLines)) {
        ShowMessage(ResultsFileMissingMessage(resultsPath), kBhaAnalysisCaption);
        return false;
    }
    if (!ReadTextFileLines(graphPath, graphLines)) {
        ShowMessage(ResultsFileMissingMessage(graphPath), kBhaAnalysisCaption);
        return false;
    }
    SagResultTables read;
    std::vector<std::string> cells;
    for (const std::string& line : resultLines) {
        if (TrimBlanks(line).empty())
            continue;
        SplitTabLine(line, cells);
        // Pads short rows with empty texts and cuts longer ones, so column indexes 0 to 49 are
        // valid in each stored row.
        cells.resize(kSagResultsCells);
        // One stored row means the headings are in and this is the first line after them; cells
        // "1", "", "8.5" would add 2 to the count.
        if (read.results.size() == 1)
            for (const std::string& cell : cells)
                read.columnCount += cell.empty() ? 0 : 1;
        read.results.push_back(cells);
    }
    bool first = true;
    for (const std::string& line : graphLines) {
        if (TrimBlanks(line).empty())
            continue;
        SplitTabLine(line, cells);
        // Guarantees that cells[3] exists even when a line has fewer fields.
        cells.resize(4);
        if (first)
            read.sensorPoint = CAtoi(cells[3]);
        first = false;
        read.graph.push_back({cells[0], cells[1], cells[2]});
    }
    tables = std::move(read);
    return true;
}

#include "wellsite_tools/JarResultsExport.h"

#include "base/FileSave.h"
#include "base/SaveMessages.h"
#include "base/TextFiles.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kJarResultsFirstTextRow = 2;

} // namespace

std::string JarResultsText(const GridModel& results) {
    const std::string rule(84, '-');
    const std::string heading = "Jar Placement Results\r\n" + rule + "\r\n" + "Jarring Up" + std::string(10, '\t') +
                                "Jarring Down\r\n" + rule + "\r\n";
    TextRows rows = GridTextRows(results);
    rows.erase(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(kJarResultsFirstTextRow,
                                                                     static_cast<std::ptrdiff_t>(rows.size())));
    return heading + DelimitedFileText(rows, "\t\t");
}

bool OnPrintResultsToText(const GridModel& results, const std::string& folder) {
    const std::string path = UserInterface().AskSaveFileName("Save File As", kJarResultsTextFilter, {}, folder);
    if (path.empty())
        return false;
    if (!ReplaceFileContents(path, JarResultsText(results))) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not save output file, check file is not already open"),
                    kProductCaption);
        return false;
    }
    return true;
}

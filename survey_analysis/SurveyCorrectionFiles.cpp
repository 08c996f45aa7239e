/*
 * Connects the survey-correction engines to the drill-string page and to their results files. Row
 * texts are gathered from the grid and the component records together, while both file writers
 * pass an engine-made text to one helper that replaces the file or shows the failure message.
 */
#include "survey_analysis/SurveyCorrectionFiles.h"

#include "base/FileSave.h"
#include "base/SaveMessages.h"
#include "document/DrillStringPageData.h"
#include "platform/ui/UserInterface.h"

namespace {

// The stabilizer's blade OD among the properties of its component record.
constexpr int kStabOdSlot = 13;

bool WriteCorrectionFile(const std::string& path, const std::string& text, const char* failure) {
    if (ReplaceFileContents(path, text))
        return true;
    ShowMessage(FileSaveFailureMessage(path, failure), kProductCaption);
    return false;
}

} // namespace

std::vector<DrillStringRowTexts> ReadDrillStringRowTexts(const DrillStringPageData& page) {
    const GridModel& grid = page.m_drillStringGrid;
    std::vector<DrillStringRowTexts> rows;
    // Row 0 holds no drill-string item, so the entry at index i of the result comes from grid row
    // i + 1.
    for (int r = 1; r < grid.Rows(); ++r) {
        DrillStringRowTexts row;
        row.od = grid.TextMatrix(r, kStringColOd);
        row.component = grid.TextMatrix(r, kStringColComponent);
        row.length = grid.TextMatrix(r, kStringColLength);
        row.totalLength = grid.TextMatrix(r, kStringColTotalLength);
        row.nonMagnetic = grid.TextMatrix(r, kStringColNonMagnetic);
        // Grid rows and component records share the same index. A row at or past the record count
        // has no record to read, so its stabilizer OD stays empty.
        if (r < kComponentRecordCount)
            row.stabOd = page.m_componentRecords[static_cast<size_t>(r)][kStabOdSlot];
        rows.push_back(std::move(row));
    }
    return rows;
}

bool WriteMagSpacingResultsFile(const std::string& path, const MagneticInterferenceResult& result,
                                double lengthFactor) {
    return WriteCorrectionFile(path, MagSpacingResultsText(result, lengthFactor),
                               "Error: Could not open results file");
}

bool WriteLsqDataFile(const std::string& path, const std::vector<MsaSearchRow>& table) {
    return WriteCorrectionFile(path, LsqDataFileText(table), "Error: Could not open MSA file");
}

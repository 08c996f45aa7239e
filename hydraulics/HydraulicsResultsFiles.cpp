/*
 * Turns the tables of a hydraulics run into tab-separated text files and then derives the pump
 * pressure, ECD and surge-and-swab files from one of them. WriteHydraulicsRunFiles has to run
 * first, because ReadHydraulicsResults takes its figures from the summary on disk, and only the
 * snapshot and the mud weights from memory. Both put out their tables through WriteResultsTable,
 * so line ends and encoding are the same in all seven files. The cell positions used in the
 * read-back are tied to the summary's layout and must change together with it.
 */
#include "hydraulics/HydraulicsResultsFiles.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// A results file: every cell followed by TAB (the last one too), or, for the
// hole-cleaning file, cells joined by TAB and rows without cells left out.
enum class ResultsLineStyle { TabAfterEveryCell, TabBetweenCells };

// Hands ReplaceFileFromChunks a callback that builds and writes one row at a time. A write that
// fails ends the callback with false, and the rows after it are not tried.
bool WriteResultsTable(const TextRows& rows, const std::string& path, ResultsLineStyle style) {
    return ReplaceFileFromChunks(path, [&rows, style](const FileChunkWriter& write) {
        std::string line;
        for (const std::vector<std::string>& row : rows) {
            // Only the joined style drops an empty row. With a tab after every cell, an empty row
            // still goes out as a bare line end, which the derived tables rely on for their second
            // line.
            if (style == ResultsLineStyle::TabBetweenCells && row.empty())
                continue;
            line.clear();
            for (size_t c = 0; c < row.size(); ++c) {
                if (style == ResultsLineStyle::TabBetweenCells && c > 0)
                    line += '\t';
                line += TabFieldText(row[c]);
                if (style == ResultsLineStyle::TabAfterEveryCell)
                    line += '\t';
            }
            line += "\r\n";
            const std::string bytes = Utf8ToWindows1252(line);
            if (!write(bytes.data(), bytes.size()))
                return false;
        }
        return true;
    });
}

// Unit labels of the derived files' headings, by unit code 1, 2, 3 ...
const std::string& ResultsUnitLabel(const std::vector<std::string>& labels, int code) {
    // A code outside the list falls back to the first label: length code 3 gives index 2, " (m)",
    // while 0 or 9 gives " (ft)".
    return labels[code >= 1 && code <= static_cast<int>(labels.size()) ? static_cast<size_t>(code - 1) : 0];
}

// An object with static lifetime, so that functions returning or binding a reference to an absent
// cell have something lasting to refer to.
const std::string kResultsNoCell;
const std::vector<std::string> kResultsLengthLabels = {" (ft)", " (Usft)", " (m)"};
const std::vector<std::string> kResultsSpeedLabels = {"ft/min", "Usft/min", "m/min"};
const std::vector<std::string> kResultsMudWeightLabels = {"(ppg)",     "(sg)",      "(psi/ft)",
                                                          "(lbs/ft3)", "(kg/m^3)", "(kpa/m)"};
const std::vector<std::string> kResultsFlowLabels = {"(gpm)", "(lpm)", "(m3/min)", "(SCFM)"};
// Must stay equal to the place of "(SCFM)" in the flow labels, counted from 1.
constexpr int kResultsAirFlowUnit = 4; // SCFM: air drilling
const std::vector<std::string> kResultsPressureLabels = {"(psi)", "(bar)", "(Kpa)"};

// How many groups of five summary cells starting at `first` the line holds.
int ResultsGroupsHeld(const std::vector<std::string>& line, int first, int stated) {
    // Counts a group as held once its first cell exists. With 12 cells, first = 2 and 3 stated,
    // the groups would start at 2, 7 and 12; cell 12 is past the end, so 2 are held. The line's
    // length thus bounds the loops, however large the stated count.
    int held = 0;
    while (held < stated && first + 5 * held < static_cast<int>(line.size()))
        ++held;
    return held;
}

} // namespace

std::vector<std::string> HydraulicsResultsPaths::All() const {
    return {m_strHoleCleaningResults, m_strHydResults, m_strHydDiagResults, m_strEcdSsResults,
            m_strEcdResults,          m_strSsResults,  m_strSppResults};
}

HydraulicsResultsPaths HydraulicsResultsPathsOf(const ProjectDocument& doc) {
    HydraulicsResultsPaths paths;
    paths.m_strHydResults = doc.m_strHydResults;
    paths.m_strHydDiagResults = doc.m_strHydDiagResults;
    paths.m_strSppResults = doc.m_strSppResults;
    paths.m_strEcdResults = doc.m_strEcdResults;
    paths.m_strSsResults = doc.m_strSsResults;
    paths.m_strEcdSsResults = doc.m_strEcdSsResults;
    paths.m_strHoleCleaningResults = doc.m_strHoleCleaningResults;
    return paths;
}

void DeleteHydraulicsResultsFiles(const HydraulicsResultsPaths& paths) {
    for (const std::string& path : paths.All())
        if (!path.empty())
            std::remove(path.c_str());
}

bool WriteHydraulicsRunFiles(const HydraulicsRunResults& results, const HydraulicsResultsPaths& paths) {
    // The && chain stops at the first file that fails; those already replaced before it stay as
    // written.
    return WriteResultsTable(results.m_holeCleaning, paths.m_strHoleCleaningResults,
                             ResultsLineStyle::TabBetweenCells) &&
           WriteResultsTable(results.m_summary, paths.m_strHydResults, ResultsLineStyle::TabAfterEveryCell) &&
           WriteResultsTable(results.m_diagnostics, paths.m_strHydDiagResults, ResultsLineStyle::TabAfterEveryCell) &&
           WriteResultsTable(results.m_ecdSnapshot, paths.m_strEcdSsResults, ResultsLineStyle::TabAfterEveryCell);
}

// Builds the three tables side by side in one pass over the summary. The unit codes choose heading
// labels only: values are copied as text and never converted.
bool ReadHydraulicsResults(int lengthUnit, int pressureUnit, int mudWeightUnit, int flowUnit,
                           const TextRows& ecdSnapshot, const std::vector<std::string>& equivalentMudWeights,
                           const std::vector<std::string>& surgeSwabMudWeights, const std::string& mudWeightText,
                           const HydraulicsResultsPaths& paths, int riserless) {
    const std::string& lengthLabel = ResultsUnitLabel(kResultsLengthLabels, lengthUnit);
    const std::string& speedLabel = ResultsUnitLabel(kResultsSpeedLabels, lengthUnit);
    const std::string& mudWeightLabel = ResultsUnitLabel(kResultsMudWeightLabels, mudWeightUnit);
    const std::string& flowLabel = ResultsUnitLabel(kResultsFlowLabels, flowUnit);
    const std::string& pressureLabel = ResultsUnitLabel(kResultsPressureLabels, pressureUnit);

    std::vector<std::string> lines;
    if (!ReadTextFileLines(paths.m_strHydResults, lines)) {
        ShowMessage("Error: No results to display");
        return false;
    }
    // The read after the last line finds nothing and counts as one more line.
    lines.emplace_back();

    TextRows spp, ecd, ss;
    int flows = 0, speeds = 0;
    std::vector<std::string> cells;
    for (size_t i = 1; i <= lines.size(); ++i) {
        SplitTabLine(lines[i - 1], cells);
        // Reads past the end of a short line give an empty cell. It refers to `cells` itself,
        // which is refilled on each pass.
        const auto cell = [&cells](int c) -> const std::string& {
            return c >= 0 && c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : kResultsNoCell;
        };
        if (i == 1) {
            // The counts are trusted only as far as the line holds their cells.
            flows = ResultsGroupsHeld(cells, 2, std::max(0, CAtoi(cell(0))));
            // Groups are five cells wide. On the first line flow rates stand at 2, 7, 12 and
            // speeds at 4, 9, 14; on a step line group 2 holds pump pressure at 7, clean and dirty
            // ECD at 8 and 9, surge and swab at 10 and 11.
            speeds = ResultsGroupsHeld(cells, 4, std::max(0, CAtoi(cell(1))));
            spp.assign(1, std::vector<std::string>(1));
            ecd.assign(1, std::vector<std::string>(1));
            ss.assign(1, std::vector<std::string>(1));
            for (int k = 1; k <= flows; ++k) {
                const std::string flow = "@" + cell(2 + 5 * (k - 1)) + flowLabel;
                spp[0].push_back("SPP" + pressureLabel + flow);
                ecd[0].push_back("Clean ECD" + mudWeightLabel + flow);
                ecd[0].push_back("Dirty ECD" + mudWeightLabel + flow);
            }
            ecd[0].push_back("Mud Weight");
            for (int k = 1; k <= speeds; ++k) {
                const std::string speed = "@" + cell(4 + 5 * (k - 1)) + speedLabel;
                ss[0].push_back("Surge" + mudWeightLabel + speed);
                ss[0].push_back("Swab" + mudWeightLabel + speed);
            }
            ss[0].push_back("Mud Weight");
            continue;
        }
        if (i == 2) {
            for (TextRows* table : {&spp, &ecd, &ss}) {
                (*table)[0][0] = cell(1) + lengthLabel;
                table->emplace_back();
            }
            continue;
        }
        // The third line is step 1. The mud weight lists have no heading, so they are read at step
        // - 1, whereas the snapshot has headings in row 0 and is read at step.
        const size_t step = i - 2;
        const bool haveMudWeight = step >= 1 && step <= equivalentMudWeights.size();
        // Without an entry the expression makes a temporary string, which this reference keeps
        // alive until the end of the pass.
        const std::string& stepMudWeight = haveMudWeight ? equivalentMudWeights[step - 1] : std::string();

        std::vector<std::string> sppRow{cell(1)};
        for (int k = 1; k <= flows; ++k)
            sppRow.push_back(cell(2 + 5 * (k - 1)));
        spp.push_back(std::move(sppRow));

        std::vector<std::string> ecdRow{cell(1)};
        for (int k = 1; k <= flows; ++k) {
            ecdRow.push_back(cell(3 + 5 * (k - 1)));
            ecdRow.push_back(cell(4 + 5 * (k - 1)));
        }
        ecdRow.push_back(stepMudWeight);
        // The snapshot headings are added once, behind "Mud Weight", to match the order of the
        // step rows. Two flow rates give 1 + 4 + 1 + 2 = 8 columns.
        if (i == 3)
            for (int k = 1; k <= flows; ++k)
                ecd[0].push_back(TextRowsCell(ecdSnapshot, 0, k));
        // A step beyond the snapshot's rows ends at its mud weight cell.
        if (step < ecdSnapshot.size())
            for (int k = 1; k <= flows; ++k)
                ecdRow.push_back(TextRowsCell(ecdSnapshot, static_cast<int>(step), k));
        ecd.push_back(std::move(ecdRow));

        std::vector<std::string> ssRow{cell(1)};
        for (int k = 1; k <= speeds; ++k) {
            ssRow.push_back(cell(5 + 5 * (k - 1)));
            ssRow.push_back(cell(6 + 5 * (k - 1)));
        }
        // The surge and swab beside it were worked on the typed mud weight,
        // on the column of sea water and mud of a riserless well, or, with
        // air, on the air-drilling base: the typed weight plays no part then.
        const bool worked = riserless == 1 || flowUnit == kResultsAirFlowUnit;
        const std::string& surgeSwabMudWeight =
            worked && step <= surgeSwabMudWeights.size() ? surgeSwabMudWeights[step - 1] : kResultsNoCell;
        // The typed weight is also held back where the step has no equivalent mud weight;
        // otherwise lines beyond the run's steps, such as the added last one, would show a weight
        // with no depth.
        ssRow.push_back(haveMudWeight ? (worked ? surgeSwabMudWeight : mudWeightText) : std::string());
        ss.push_back(std::move(ssRow));
    }

    const bool written = WriteResultsTable(ecd, paths.m_strEcdResults, ResultsLineStyle::TabAfterEveryCell) &&
                         WriteResultsTable(ss, paths.m_strSsResults, ResultsLineStyle::TabAfterEveryCell) &&
                         WriteResultsTable(spp, paths.m_strSppResults, ResultsLineStyle::TabAfterEveryCell);
    // One failure removes all three, including any already written, so that readers do not find a
    // partial set.
    if (!written)
        for (const std::string* path : {&paths.m_strEcdResults, &paths.m_strSsResults, &paths.m_strSppResults})
            std::remove(path->c_str());
    return written;
}

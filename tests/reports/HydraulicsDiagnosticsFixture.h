#pragma once
// A diagnostics file of three flow rates (300, 400, 500) and one block per
// 100 ft step, written by the hydraulics run's own writer, for every report
// reader of that file. Every value names its step, flow rate and row kind
// ("S3F2b5": step 3, flow rate 2, bit row, cell 5), so a test sees which
// block and which flow rate's cells it read.
// Block of step S: the "###" line, "Depth:", the interval headings, two
// intervals (block 1); an empty line, `bitRows` bit rows (block 2); an empty
// line, the summary line whose cell 1 is the flow rate (block 3); an empty
// line. With `numericIntervals` an interval's cell i holds the number
// 1000 S + 100 F + i instead of its tag. The project's depth index, flow-rate list (first chosen) and file
// path are set to match.

#include "base/LocaleFreeNumbers.h"
#include "base/TextRows.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "hydraulics/HydraulicsResultsFiles.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline void WriteHydraulicsDiagnosticsFixture(ProjectDocument& project, const ScratchFolder& folder, int steps,
                                              int bitRows = 2, bool numericIntervals = false) {
    constexpr int kFlows = 3;
    const size_t width = 12 * kFlows + 1;
    HydraulicsRunResults results;
    TextRows& rows = results.m_diagnostics;
    rows.push_back(std::vector<std::string>(width));
    rows[0][0] = FormatInt(kFlows);
    results.m_depthIndex.assign(1, {});
    auto row = [&rows, width](const std::function<std::string(int v, int cell)>& text) {
        std::vector<std::string> cells(width);
        for (int v = 1; v <= kFlows; ++v)
            for (int i = 0; i < 12; ++i)
                cells[static_cast<size_t>(12 * (v - 1) + 1 + i)] = text(v, i);
        rows.push_back(std::move(cells));
    };
    static const char* kHeadings[] = {"No.",       "Pipe Section", "Hole Section", "Bore Ploss",
                                      "Annular P_Loss", "Annular Velocity", "Flow Type", "Cutting %",
                                      "CCI",       "Top",          "Bottom"};
    for (int s = 1; s <= steps; ++s) {
        const std::string tag = "S" + FormatInt(s);
        row([](int, int i) { return i == 0 ? "###########" : ""; });
        row([s](int, int i) { return i == 0 ? "Depth:" : i == 1 ? FormatFixed(s * 100.0, 2) : ""; });
        row([](int, int i) { return i < 11 ? kHeadings[i] : ""; });
        results.m_depthIndex.push_back({s * 100.0, static_cast<double>(rows.size())});
        for (int interval = 1; interval <= 2; ++interval)
            row([&tag, interval, s, numericIntervals](int v, int i) -> std::string {
                if (i == 0)
                    return FormatInt(interval);
                if (i >= 11)
                    return "";
                return numericIntervals ? FormatInt(1000 * s + 100 * v + i) : tag + "F" + FormatInt(v) + "c" + FormatInt(i);
            });
        row([](int, int) { return ""; });
        for (int b = 1; b <= bitRows; ++b)
            row([&tag, b](int v, int i) { return tag + "F" + FormatInt(v) + "b" + FormatInt(i) + "r" + FormatInt(b); });
        row([](int, int) { return ""; });
        row([&tag](int v, int i) { return i == 1 ? FormatInt(200 + 100 * v) : tag + "F" + FormatInt(v) + "s" + FormatInt(i); });
        row([](int, int) { return ""; });
    }
    HydraulicsResultsPaths paths;
    paths.m_strHydResults = folder.File("Hyd_Results.xls");
    paths.m_strHydDiagResults = folder.File("Hyd_Diag_Results.xls");
    paths.m_strEcdSsResults = folder.File("ECD_SS_Results.xls");
    paths.m_strHoleCleaningResults = folder.File("HOLE_CLEANING_Results.xls");
    ASSERT_TRUE(WriteHydraulicsRunFiles(results, paths));
    project.m_strHydDiagResults = paths.m_strHydDiagResults;
    EngineeringPageData& page = project.m_engineeringPage;
    page.m_hydDepthIndex.clear();
    for (const HydraulicsDepthIndexEntry& entry : results.m_depthIndex)
        page.m_hydDepthIndex.push_back({entry.m_dBitDepth, entry.m_dStartRow});
    page.m_resultFlowRates = {"300", "400", "500"};
    page.m_nResultFlowRateIndex = 0;
}

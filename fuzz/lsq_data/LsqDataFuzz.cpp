// The least-squares data file of the multi-station search, of any bytes,
// read as the least-squares view reads it and turned into its six charts.
// Each chart's curve must pair every X with a Y.

#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "survey_analysis/LsqData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedUserInterface ui{[](const std::string&) {}};
    const std::string path = FuzzScratch::WriteFile("lsq.txt", std::string(reinterpret_cast<const char*>(data), size));
    LsqData lsq;
    if (!ReadLsqDataFile(path, lsq))
        return 0;
    const std::array<ChartSettings, 6> charts = LsqViewCharts(lsq, {"1", "2", "3", "4", "5", "6"});
    for (const ChartSettings& chart : charts)
        for (const ChartSeries& series : chart.series)
            if (series.x.size() != series.y.size()) {
                std::fprintf(stderr, "a least-squares curve pairs %zu X with %zu Y\n", series.x.size(),
                             series.y.size());
                std::abort();
            }
    return 0;
}

/*
 * Turns the tab-separated residual file of the least-squares search into six line charts.
 * LsqDataFileFound only tests for the file, ReadLsqDataFile loads it into LsqData, and
 * LsqViewCharts draws from that data without touching the disk. Both file functions show their own
 * message before returning false, so a caller need not add one.
 */
#include "survey_analysis/LsqData.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "platform/ui/UserInterface.h"

#include <filesystem>

namespace {

// The chart colour of every residual curve: opaque red.
constexpr ChartColour kLsqRed = 0xFF0000FFu;

// Splits at every TAB, at most 100 fields.
std::vector<std::string> LsqFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // At least one field is pushed even for an empty line, so the reader may use fields[0] without
    // a test.
    while (fields.size() < 100) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

} // namespace

bool LsqDataFileFound(const std::string& path) {
    // With the error code overload a path that cannot be queried counts as not found instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return true;
    ShowMessage(ResultsFileMissingMessage(path));
    return false;
}

bool ReadLsqDataFile(const std::string& path, LsqData& data) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) {
        ShowMessage(ResultsFileMissingMessage(path));
        return false;
    }
    // Cleared only once the file has been read, so a failed read leaves the caller's data as it
    // was.
    data = {};
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = LsqFields(line);
        auto number = [&fields](size_t i) { return i < fields.size() ? CAtof(fields[i]) : 0.0; };
        // The two halves of a line are taken independently, so the bias and scale lists can differ
        // in length. A line with an empty first field and 0.01 in the second adds a scale entry
        // only.
        if (!fields[0].empty()) {
            data.biasValues.push_back(number(0));
            data.lsqBx.push_back(number(2));
            data.lsqBy.push_back(number(3));
            data.lsqBz.push_back(number(4));
        }
        if (fields.size() > 1 && !fields[1].empty()) {
            data.sfValues.push_back(number(1));
            data.lsqSx.push_back(number(5));
            data.lsqSy.push_back(number(6));
            data.lsqSz.push_back(number(7));
        }
    }
    return true;
}

std::array<ChartSettings, 6> LsqViewCharts(const LsqData& data, const std::array<std::string, 6>& results) {
    static constexpr std::array<const char*, 6> kTitles{"Bias X - Min:",  "Bias Y - Min:",  "Bias Z - Min:",
                                                         "Scale X - Min:", "Scale Y - Min:", "Scale Z - Min:"};
    const std::array<const std::vector<double>*, 6> residuals{&data.lsqBx, &data.lsqBy, &data.lsqBz,
                                                              &data.lsqSx, &data.lsqSy, &data.lsqSz};
    std::array<ChartSettings, 6> charts;
    for (size_t k = 0; k < 6; ++k) {
        ChartSettings& s = charts[k];
        s.title = kTitles[k] + results[k];
        s.subtitle = " ";
        s.xAxis.title = k < 3 ? "Bias" : "Scale Factor";
        s.yAxis.title = "Residual";
        ChartSeries series;
        series.name = s.title;
        series.colour = kLsqRed;
        series.lineStyle = 0;
        series.styleCode2 = 0;
        // Charts 0 to 2 share the bias candidates and 3 to 5 the scale factors; titles, residuals
        // and results must keep this same order.
        const std::vector<double>& x = k < 3 ? data.biasValues : data.sfValues;
        const std::vector<double>& y = *residuals[k];
        // Entry 0 stands for the heading line.
        const size_t count = std::min(x.size(), y.size());
        // Entry 0 goes in as a missing point, so point i of the series stays entry i of the lists.
        for (size_t i = 0; i < count; ++i) {
            series.x.push_back(i == 0 ? kChartMissingValue : x[i]);
            series.y.push_back(i == 0 ? kChartMissingValue : y[i]);
        }
        s.series.push_back(std::move(series));
    }
    return charts;
}

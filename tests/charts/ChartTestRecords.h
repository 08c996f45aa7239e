#pragma once
// Chart records for the chart tests: a record filled from a results file the
// way the results-chart builder fills one (one series per value column
// against the depth column), and a record built from columns in memory.

#include "base/TextFiles.h"
#include "document/ChartFormat.h"

#include <string>
#include <vector>

// Every column after the first becomes a series of X = that column, Y = column 0.
inline void FillSeriesFromColumns(ChartFormat& record, const TextRows& rows)
{
    record.m_dataRows = rows;
    const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    int count = 0;
    for (int c = 1; c < columns && count < kChartSeriesRecords - 1; ++c) {
        if (rows[0][static_cast<size_t>(c)].empty())
            continue;
        auto& words = record.m_series[static_cast<size_t>(++count)];
        words[ChartSeriesWord::kPointCount] = static_cast<int>(rows.size()) - 1;
        words[ChartSeriesWord::kXColumn] = c;
        words[ChartSeriesWord::kYColumn] = 0;
        words[ChartSeriesWord::kVisible] = 1;
        words[ChartSeriesWord::kLineStyle] = 0;
    }
    record.m_nSeriesCount = count;
}

inline void FillSeriesFromResultsFile(ChartFormat& record, const std::string& path)
{
    TextRows rows;
    int rowCount = 0, columnCount = 0;
    ReadResultsFile(path, rows, rowCount, columnCount);
    rows.resize(static_cast<size_t>(rowCount));
    FillSeriesFromColumns(record, rows);
}

// A depth column 0, 1000, ... and one column per series name with the given values.
inline TextRows DepthColumns(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& values)
{
    TextRows rows(1, std::vector<std::string>{"Depth (ft)"});
    for (const std::string& name : names)
        rows[0].push_back(name);
    const size_t points = values.empty() ? 0 : values[0].size();
    for (size_t k = 0; k < points; ++k) {
        std::vector<std::string> row{std::to_string(static_cast<int>(k) * 1000)};
        for (const auto& column : values)
            row.push_back(k < column.size() ? column[k] : std::string());
        rows.push_back(row);
    }
    return rows;
}

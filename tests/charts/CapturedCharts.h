#pragma once
// Stands in for the chart window while a test runs the results-chart
// builders: every chart shown is kept with the record as it stood while the
// window was open and the project's results requests at that moment.

#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"

#include <functional>
#include <utility>
#include <vector>

struct ShownChart {
    ResultsChartWindowInputs inputs;
    ChartFormat record;
    int snapshotOpen = 0;
    int compareColumn = 0;
    int limitColumn = 0;
};

class CapturedCharts {
public:
    // `whileOpen` plays the user on the open record.
    explicit CapturedCharts(std::function<void(ChartFormat&)> whileOpen = {})
    {
        m_previous = SetResultsChartViewer([this, whileOpen = std::move(whileOpen)](ResultsChartWindowInputs& inputs) {
            const ProjectDocument& doc = *inputs.doc;
            shown.push_back({inputs, *inputs.format, doc.m_nResultsFlags[3], doc.m_nResultsViewA, doc.m_nResultsViewB});
            if (whileOpen)
                whileOpen(*inputs.format);
        });
    }
    ~CapturedCharts() { SetResultsChartViewer(std::move(m_previous)); }
    CapturedCharts(const CapturedCharts&) = delete;
    CapturedCharts& operator=(const CapturedCharts&) = delete;

    std::vector<ShownChart> shown;

private:
    ResultsChartViewer m_previous;
};

// The chart window's part: a drawn record is no longer a first build.
inline void DrawnByWindow(ChartFormat& record) { record.m_bAutoScale = 0; }

#include "surveys/ThreeDViewData.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "surveys/Tortuosity.h"
#include "surveys/WellpathViews.h"

#include <algorithm>

namespace {

std::vector<ThreeDStation> ThreeDStationsOf(const NumericSurveyTable& rows, int count) {
    std::vector<ThreeDStation> stations;
    const int last = std::min(count, static_cast<int>(rows.size()) - 1);
    for (int j = 1; j <= last; ++j) {
        const NumericSurveyRow& row = rows[static_cast<size_t>(j)];
        stations.push_back({row[1], row[2], row[3], row[4], row[5], row[6]});
    }
    return stations;
}

} // namespace

ThreeDSeriesList GatherThreeDViewSeries(const ProjectDocument& doc) {
    const SurveysPageData& page = doc.m_surveysPage;
    const double step = doc.m_nLengthUnit == 3 ? 30.0 : doc.m_dTndStepInterval;
    ThreeDSeriesList series;
    size_t entry = 0;
    CSurveys engine;

    if (ShownListing(page.m_actualSurveys)) {
        NumericSurveyTable rows;
        int count = static_cast<int>(page.m_actualSurveys.size()) - 1;
        engine.ResampleSurveys(&page.m_actualSurveys, &rows, &count, &step, 0, 1);
        if (rows.empty())
            count = 0; // too long to resample: the engine has said so
        ApplyTortuosity(doc.m_tortuosity, &rows, count);
        series[entry++] = {"Actual Surveys", ThreeDStationsOf(rows, count)};
    }
    // The plan as the calculations see it: with the project's tortuosity.
    int planCount = 0;
    const NumericSurveyTable plan = PlotWellPlan(doc, step, &planCount);
    if (planCount > 0)
        series[entry++] = {"Well Plan Surveys", ThreeDStationsOf(plan, planCount)};
    if (ShownRawListing(page.m_rawSurveys)) {
        ThreeDSeries raw{"Raw Surveys", {}};
        for (size_t r = 1; r < page.m_rawSurveys.size(); ++r) {
            const SurveyTableRow& texts = page.m_rawSurveys[r];
            ThreeDStation station{};
            const int columns[6] = {1, 8, 9, 20, 21, 22};
            for (size_t v = 0; v < 6; ++v)
                station[v] = CAtof(SurveyTableText(texts, columns[v]));
            raw.m_stations.push_back(station);
        }
        series[entry++] = std::move(raw);
    }
    return series;
}

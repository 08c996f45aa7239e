#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include "document/ProjectDocument.h"

BhaRows ReadSurveyAnalysisBhaRows(const ProjectDocument& document) {
    const ComponentRecords& records = document.m_drillStringPage.m_componentRecords;
    BhaRows rows;
    rows.reserve(kBhaAnalysisRows);
    for (int r = 1; r <= kBhaAnalysisRows && static_cast<size_t>(r) < records.size(); ++r) {
        const ComponentRecord& record = records[static_cast<size_t>(r)];
        rows.emplace_back(record.m_strSlots.begin(), record.m_strSlots.end());
    }
    return rows;
}

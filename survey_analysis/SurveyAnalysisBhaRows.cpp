#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include "document/ProjectDocument.h"
#include "platform/grid/KeptNumbers.h"

BhaRows ReadSurveyAnalysisBhaRows(const ProjectDocument& document) {
    const ComponentRecords& records = document.m_drillStringPage.m_componentRecords;
    BhaRows rows;
    rows.reserve(kBhaAnalysisRows);
    for (int r = 1; r <= kBhaAnalysisRows && static_cast<size_t>(r) < records.size(); ++r) {
        const ComponentRecord& record = records[static_cast<size_t>(r)];
        // A converted text as the number kept behind it, in full: the sag
        // and sensitivity runs work the string as it was typed.
        rows.push_back(document.m_keptNumbers.WorkingTexts(record.m_strSlots));
    }
    return rows;
}

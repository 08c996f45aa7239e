#include "reports/gui/ReportPictureWriters.h"

#include "reports/ReportPlotPages.h"
#include "survey_analysis/gui/SurveyAnalysisWindows.h"

void InstallReportPictureWriters() {
    SetSagChartPictureWriter([](ProjectDocument& doc) { return WriteSagChartPicture(doc); });
}

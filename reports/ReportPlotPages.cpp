#include "reports/ReportPlotPages.h"

#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"
#include "surveys/WellpathViews.h"

#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace {

SagChartPictureWriter& InstalledSagChartPictureWriter() {
    static SagChartPictureWriter writer;
    return writer;
}

// The length unit in the plot pages' axis titles.
std::string PlotLengthText(int lengthUnit) {
    switch (lengthUnit) {
    case 2: return "Usft";
    case 3: return "m";
    default: return "ft";
    }
}

bool PlacePlot(const ProjectDocument& doc, const ReportPlotTarget& target, const std::string& imageFile,
               double left) {
    if (target.workbook)
        return PlacePictureSheet(*target.workbook, target.sheetName, imageFile);
    if (!target.document)
        return false;
    return PlaceReportPicturePage(*target.document, doc, target.flags, target.headerTitle, imageFile, left, false);
}

// Renders a chart through `render`, handed the report's picture request, and
// places it. A workbook embeds the picture itself, so for one the chart is
// drawn in memory and no file is touched; a PDF page is placed from the
// picture file, the old one deleted first.
bool RenderAndPlacePlot(const ProjectDocument& doc, const ReportPlotTarget& target, const std::string& imageFile,
                        const std::string& unreadableMessage,
                        const std::function<void(const ReportPictureRequest&)>& render) {
    if (target.workbook) {
        std::string picture;
        render({true, unreadableMessage, &picture});
        return PlacePictureDataSheet(*target.workbook, target.sheetName, std::move(picture));
    }
    if (!RemoveReportPicture(imageFile))
        return false;
    render({true, unreadableMessage});
    return PlacePlot(doc, target, imageFile, 1.0);
}

// Fills the view's record, gives it the report's titles, renders it with
// equal scales and places it.
bool WriteWellpathPlot(ProjectDocument& doc, const ReportPlotTarget& target, int slot,
                       int (*fill)(ProjectDocument&, ChartFormat&), const char* nothingShown,
                       const std::string& imageFile) {
    // Drawn from a copy: printing a report changes nothing of the project.
    ChartFormat record = doc.m_chartFormats[static_cast<size_t>(slot)];
    if (fill(doc, record) == 0) {
        ShowMessage(nothingShown);
        return false;
    }
    const std::string unit = " (" + PlotLengthText(doc.m_nLengthUnit) + ")";
    if (slot == kPlanViewSlot) {
        record.m_strTitle = "Plan View";
        record.m_strXAxisTitle = "E/W" + unit;
        record.m_strYAxisTitle = "N/S" + unit;
    } else {
        record.m_strTitle = "Section View";
        record.m_strXAxisTitle = "V/S" + unit + " @ " + doc.m_surveysPage.m_strVsAzimuth + " deg";
        record.m_strYAxisTitle = "TVD" + unit;
    }
    return RenderAndPlacePlot(doc, target, imageFile, {}, [&](const ReportPictureRequest& request) {
        ShowViewRecord(doc, record, imageFile, true, request);
    });
}

} // namespace

SagChartPictureWriter SetSagChartPictureWriter(SagChartPictureWriter writer) {
    return std::exchange(InstalledSagChartPictureWriter(), std::move(writer));
}

bool WriteReportHoleCleaningChart(ProjectDocument& doc, ChartFormat& record, int kind, const std::string& imageFile,
                                  const ReportPlotTarget& target) {
    return RenderAndPlacePlot(doc, target, imageFile, "Error: Could not open results file",
                              [&](const ReportPictureRequest& request) {
                                  BuildHoleCleaningChart(doc, kind, record, imageFile, request);
                              });
}

bool WriteReportPlanView(ProjectDocument& doc, const ReportPlotTarget& target) {
    return WriteWellpathPlot(doc, target, kPlanViewSlot, FillPlanViewRecord, "Error: No surveys entered",
                             doc.m_strPlanBmp);
}

bool WriteReportSectionView(ProjectDocument& doc, const ReportPlotTarget& target) {
    return WriteWellpathPlot(doc, target, kSectionViewSlot, FillSectionViewRecord, "Error: No surveys present",
                             doc.m_strSectBmp);
}

bool WriteReportSagChart(ProjectDocument& doc, const ReportPlotTarget& target) {
    if (!RemoveReportPicture(doc.m_strSagBmp))
        return false;
    if (!std::ifstream(doc.m_strSagResults)) {
        ShowMessage("Error: No data generated or file open in another program");
        return false;
    }
    const SagChartPictureWriter& writer = InstalledSagChartPictureWriter();
    if (!writer || !writer(doc))
        return false;
    return PlacePlot(doc, target, doc.m_strSagBmp, 2.0);
}

#include "charts/gui/ResultsChartViewer.h"

#include "charts/gui/CChartResults2.h"

void HandResultsChartInputs(CChartResults2& window, const ResultsChartWindowInputs& inputs)
{
    window.m_pFormat = inputs.format;
    window.m_pDoc = inputs.doc;
    window.m_strResultsFile = inputs.resultsFile;
    window.m_strImageFile = inputs.imageFile;
    window.m_strLogoFile = inputs.logoFile;
    window.m_strExportFolder = inputs.exportFolder;
    window.m_bDataTableAvailable = inputs.dataTableAvailable;
    window.m_bTonMileAvailable = inputs.tonMileAvailable;
    window.m_bBucklingAvailable = inputs.bucklingAvailable;
    window.m_bBhaAsLines = inputs.bhaAsLines;
    window.m_state.m_bAutoColours = inputs.state.m_bAutoColours;
    window.m_state.m_bAutoLineStyles = inputs.state.m_bAutoLineStyles;
    window.m_state.m_nDefaultLineStyles = inputs.state.m_nDefaultLineStyles;
    window.m_state.m_defaultColours = inputs.state.m_defaultColours;
    window.m_state.m_bEqualAspect = inputs.state.m_bEqualAspect;
    window.m_overlaySources = inputs.overlays;
    window.m_strNote = inputs.note;
}

void InstallResultsChartViewer()
{
    SetResultsChartViewer([](ResultsChartWindowInputs& inputs) {
        // A window of its own, not owned by the main window, like every result chart.
        CChartResults2 window;
        HandResultsChartInputs(window, inputs);
        if (inputs.report.on) {
            // Never shown: built at the report's picture size, the pictures
            // written from the chart itself.
            window.m_bReportMode = 1;
            window.OnInitDialog();
            if (inputs.report.picture)
                *inputs.report.picture = window.ChartPicturePng();
            else
                window.WriteChartPictures();
            return;
        }
        // Escape abandons the edits: only a window closed with its edits kept counts.
        inputs.edited = window.DoModal() == QDialog::Accepted && window.Edited();
    });
}

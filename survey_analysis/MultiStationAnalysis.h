#pragma once
// The multi-station analysis window's working state and commands, without a
// window: the station grid built from the raw survey listing, the window's
// texts and choices, the least-squares search for the magnetometer biases and
// scale factors, the QC colouring, the corrected surveys and the positions of
// the stations. The window (survey_analysis/gui/CMSA) shows this object and
// hands every user action to it.
//
// Magnetic values are in microtesla (the reference field) and nanotesla (the
// biases); angles in degrees; depths in the project's length unit.

#include "engines/surveys/SurveyStation.h"
#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

class CellFormat;
class PrintDocument;
class Workbook;
class ProjectDocument;
class Worksheet;

// Columns of the station grid.
enum MsaColumn : int {
    kMsaInclude = 1,
    kMsaMd = 2,
    kMsaGx = 3,
    kMsaHx = 6,
    kMsaHy = 7,
    kMsaHz = 8,
    kMsaUncorInc = 9,
    kMsaUncorAzi = 10,
    kMsaHstf = 11,
    kMsaUncorHl = 12,
    kMsaUncorDip = 13,
    kMsaGt = 14,
    kMsaSccAzi = 15,
    kMsaSccHl = 16,
    kMsaSccDip = 17,
    kMsaSccBz = 18,
    kMsaCorrInc = 19,
    kMsaCorrAzi = 20,
    kMsaCorrHstf = 21,
    kMsaCorrHl = 22,
    kMsaCorrDip = 23,
    kMsaCorrGt = 24,
    kMsaSagInc = 25,
    kMsaTvd = 26,
    kMsaNorth = 27,
    kMsaEast = 28,
    kMsaVs = 29,
    kMsaLastColumn = 34,
    kMsaColumns = 35,
};

// QC colours of the station grid (red in the low byte).
inline constexpr unsigned int kMsaQcRed = 0x0000F0;       // outside the QC tolerance
inline constexpr unsigned int kMsaQcOrange = 0x00A5FF;    // outside the MSA tolerance only
inline constexpr unsigned int kMsaQcLightBlue = 0xE6D8AD; // the azimuth columns
inline constexpr unsigned int kMsaWhiteText = 0xFFFFFF;
inline constexpr unsigned int kMsaBlackText = 0x000000;

// The edit fields whose typed text the window checks.
enum class MsaField {
    HlRef,
    HlX,
    HlY,
    HlZ,
    BiasStart,
    BiasStop,
    BiasStep,
    SfStart,
    SfStop,
    SfStep,
    SagCorrMinInc,
};

// Signed difference a - b of two azimuths, brought into -180 .. 180 (a
// difference of exactly 180 stays 180); 0 at inclination 0, and 0 when the
// hole is below 1 degree and the difference exceeds 3 degrees, where the
// azimuth of a near-vertical hole means little.
double DeltaAzimuth(double a, double b, double inclination);

class MultiStationAnalysis {
public:
    // Takes the surveys page's references and vertical section, and the QC
    // tolerances, as the window shows them; nothing is read from the survey
    // grid until OnInitDialog.
    explicit MultiStationAnalysis(ProjectDocument& doc);

    // Builds the station grid from the surveys page's raw listing and the
    // stored settings, corrects the short collar, colours the QC cells and
    // positions the stations.
    void OnInitDialog();

    // Writes the window's settings into the project's record (OK, File >
    // Exit, the close box); a changed record marks the project changed.
    void SaveSettings();

    // A typed text of an edit: false (and the member unchanged) when the
    // field refuses it. HL Ref recomputes HL X, Y, Z; a component HL Ref.
    bool EditField(MsaField field, const std::string& text);
    const std::string& FieldText(MsaField field) const;
    void OnHlRefChanged();
    void UpdateHlRefFromComponents();

    // The range check boxes: ticked, the range can be typed; unticked, it
    // goes back to the default range.
    void OnBiasRangeClicked(bool ticked);
    void OnScaleFactorRangeClicked(bool ticked);

    // "Select All" and "Un-Select All"; like every change of "Include" they
    // position the stations kept afresh.
    void SelectAll();
    void UnselectAll();
    // The grid's after-edit event: a station ticked or unticked.
    void OnGridAfterEdit(int row, int col);
    // The grid's before-edit event: true cancels. Only "Include" may change,
    // and not on an incomplete first station.
    bool BeforeEdit(int row, int col);
    // Ctrl+C (character 3) copies the selection below the headings.
    void OnGridKeyPress(int charCode);

    // "Calculate MSA": the least-squares search, the results, the QC colours
    // and the positions. False when a check or the engine refused the run
    // (nothing changed then).
    bool OnCalculateMsa();
    // "Calculate Svys": the corrected surveys from the biases and scale
    // factors in the "Pseudo Bias / SF" texts.
    bool OnCalculateSurveys();
    void ColourQcCells();
    void RecalculatePositions();

    // Uncorrected and corrected stations with minimum-curvature positions,
    // appended to the lists given: the corrected list leaves out the excluded
    // stations.
    void BuildStationLists(std::vector<SurveyStation>& uncorrected, std::vector<SurveyStation>& corrected);

    // File > Export: the whole station grid to a text file ("MSA Results")
    // or a workbook, whichever the user chooses.
    void OnExport();

    // File > Print PDF Report: the report "msaReport.pdf" in the temporary
    // folder, opened with the desktop; false (with a message, nothing opened)
    // when the old file cannot be removed or the new one cannot be written.
    bool OnPrintPdfReport();
    // A new page of the report with its frame: rules, title, logo (logoFlag
    // 1), date, page number and product text.
    void AddReportPage(PrintDocument& document, const std::string& title, int logoFlag) const;
    // Lays the whole PDF report out; `chartPictures` are the ticked charts'
    // pictures, two to a page.
    void LayoutPdfReport(PrintDocument& document, const std::vector<std::string>& chartPictures) const;

    // File > Print Excel Report: the workbook "MSA.xlsx" in the temporary
    // folder, opened with the desktop; false (with a message) when it cannot
    // be saved.
    bool OnPrintExcelReport();
    // Fills `book` as the report saves it.
    void BuildExcelReport(Workbook& book, const std::vector<std::string>& allPictures,
                          const std::vector<int>& ticked);
    // Page set-up, information block and heading and unit rows of one listing
    // sheet (the comparison sheet's columns when `comparison`).
    void WriteSheetHeader(Worksheet& sheet, const std::string& title, bool comparison, const CellFormat* label,
                          const CellFormat* unit, const CellFormat* heading, const CellFormat* info) const;

    // The eight report chart pictures, rendered in report order whether
    // ticked or not through the installed picture writer, each old file
    // removed first. Returns the paths of all eight and, in `ticked`, the
    // indexes of the ticked charts whose picture was written.
    std::vector<std::string> WriteReportChartPictures(std::vector<int>& ticked);

    ProjectDocument& Document() const { return m_doc; }

    GridModel m_stationGrid{1, kMsaColumns};

    std::string m_strBiasX, m_strBiasY, m_strBiasZ, m_strScaleX, m_strScaleY, m_strScaleZ;
    std::string m_strHlRef, m_strHlX, m_strHlY, m_strHlZ;
    std::string m_strRefDip, m_strDeclination, m_strGridConvergence, m_strTotalAzimuthCorrection;
    std::string m_strVsAzimuth, m_strVsOriginNS, m_strVsOriginEW;
    std::string m_strBiasStart = "-1000.00", m_strBiasStop = "1000.00", m_strBiasStep = "5.0";
    std::string m_strSfStart = "-0.05", m_strSfStop = "0.05", m_strSfStep = "0.0001";
    std::string m_strQcGtTol, m_strQcDipTol, m_strQcHlTol, m_strGtRef;
    std::string m_strMsaDipTol, m_strMsaHlTol;
    std::string m_strZBiasRollingAvg = "8";
    std::string m_strSagCorrMinInc;

    int m_nBzSource = 0;          // 0 "Raw", 1 "SCC"
    int m_nAzimuthSource = 0;     // 0 "MSA", 1 "SCC", 2 "Raw"
    int m_nInclinationSource = 0; // 0 "Raw", 1 "Sag Corrected"

    int m_bShowScatterLabels = 0;
    int m_bReportGtPlot = 1, m_bReportDeltaHl = 1, m_bReportDeltaDip = 1, m_bReportDeltaAzi = 1;
    int m_bReportPlanView = 1, m_bReportSectionView = 1, m_bReportScatterPlot = 1, m_bReportHstfDeltaAzi = 1;
    int m_bBiasRange = 0;
    int m_bScaleFactorRange = 0;
    int m_bApplyGtWeighting = 1;
    int m_bFirstStationComplete = 1;
    int m_bOverrideCorrection = 0;
    int m_bShowChartWindow = 1;

private:
    std::string& FieldMember(MsaField field);
    // The reference checks of both calculations: false after an error.
    bool CheckReferences() const;
    void ClearCorrectedColumns();

    ProjectDocument& m_doc;
};

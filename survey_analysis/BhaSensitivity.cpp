#include "survey_analysis/BhaSensitivity.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/ParallelInOrder.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/CSurveys.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/spreadsheet/CellFont.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/ui/UserInterface.h"
#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Parameter-grid columns.
enum SensitivityColumn : int {
    kSensName = 1,
    kSensStart = 2,
    kSensStop = 3,
    kSensStep = 4,
    kSensToolFace = 5,
    kSensFirstInput = 6, // inclination; then DLS, motor bend, hole size, top stabiliser, WOB
};
enum SensitivityInput : int { kSensInc = 0, kSensDls, kSensBend, kSensHole, kSensTopStab, kSensWob };

const std::string kSensitivityRule(84, '-');

int ParameterIndex(const std::string& name) {
    for (size_t i = 0; i < kSensitivityParameterNames.size(); ++i)
        if (name == kSensitivityParameterNames[i])
            return static_cast<int>(i);
    return -1;
}

// "%.2f" without a minus sign on a value that rounds to zero.
std::string SensitivityText(double value) {
    std::string text = FormatFixed(value, 2);
    return text == "-0.00" ? "0.00" : text;
}

double SignOf(double value) { return value < 0.0 ? -1.0 : 1.0; }

// A signed number, with no letter anywhere (the number test alone lets one
// trailing letter through: "5x" would be kept and read as 5).
bool IsSensitivityNumber(const std::string& text) {
    return IsSignedNumeric(text) == 1 &&
           std::none_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

} // namespace

std::vector<double> BuildSweepValues(double start, double stop, double step) {
    std::vector<double> values;
    if (step == 0.0 || !std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(step))
        return values;
    const double steps = std::trunc((stop - start) / step);
    // A sweep of more points than a grid could show is no sensitivity study.
    if (steps < 0.0 || steps > 100000.0)
        return values;
    const int d = static_cast<int>(steps);
    for (int i = 0; i < d; ++i)
        values.push_back(start + i * step);
    if (!values.empty() && values.back() != stop)
        values.push_back(stop);
    return values;
}

std::vector<double> SensitivitySweep(double start, double stop, double step) {
    if (start == stop)
        stop += 1.0;
    if ((start > stop && step > 0.0) || (stop > start && step < 0.0))
        start = stop;
    return BuildSweepValues(start, stop, step == 0.0 ? 1.0 : step);
}

SensitivityEngine SurveyEngineSensitivityPoint(const ProjectDocument& doc) {
    return [&doc](const SensitivityInputs& in, SensitivityResults* results, std::string* messages,
                  std::vector<std::string>* errors) {
        BhaCallbacks callbacks;
        callbacks.notify = [errors](BhaNotice, const std::string& text) { errors->push_back(text); };
        CSurveys surveys;
        return surveys.RunSagSensitivity(in, ReadSurveyAnalysisBhaRows(doc), callbacks, results, messages);
    };
}

BhaSensitivityAnalysis::BhaSensitivityAnalysis(ProjectDocument& doc)
    : m_doc(doc), m_engine(SurveyEngineSensitivityPoint(doc)) {
    const std::string diameter = doc.m_nDiameterUnit == 2 ? "mm" : "in";
    const std::string weight = doc.m_nWeightUnit == 2 ? "tons" : doc.m_nWeightUnit == 3 ? "kdaN" : "klbs";
    const std::array<std::string, kSensitivityColumns> headings{"",
                                                                "Parameter",
                                                                "Start Value",
                                                                "Stop Value",
                                                                "Step Value",
                                                                "Toolface",
                                                                "Inclination (deg)",
                                                                "DLS " + RateUnit(),
                                                                "Motor Bend (deg)",
                                                                "Hole Size (" + diameter + ")",
                                                                "Top Stab Size (" + diameter + ")",
                                                                "WOB (" + weight + ")"};
    for (int c = 0; c < kSensitivityColumns; ++c)
        m_paramGrid.SetTextMatrix(0, c, headings[static_cast<size_t>(c)]);
    std::string list;
    for (const char* name : kSensitivityParameterNames)
        list += std::string("|") + name;
    m_paramGrid.SetColComboList(kSensName, list);
    if (!doc.m_strAnalysisText.empty())
        CellTextToGridAt(m_paramGrid, doc.m_strAnalysisText, 1, 1);
    for (int c = 0; c < kSensitivityColumns; ++c)
        GridSetColumnAlignment(m_paramGrid, c);
    GridRenumberRows(m_paramGrid);
    ClearResults();
    ShadeParameterRows();
    GridAutoSizeColumns(m_paramGrid);
}

std::string BhaSensitivityAnalysis::RateUnit() const {
    return m_doc.m_nLengthUnit == 3 ? "(deg/30m)" : "(deg/100ft)";
}

void BhaSensitivityAnalysis::ClearResults() {
    m_resultSets.clear();
    m_nSelected = -1;
    const std::string unit = RateUnit();
    const std::array<std::string, 6> headings{"Parameter", "BUR Rotate " + unit, "BUR Slide " + unit,
                                              "Toolface",  "WR Rotate " + unit,  "WR Slide " + unit};
    m_resultsGrid.SetRows(2);
    m_resultsGrid.SetCols(6);
    m_resultsGrid.SetFixedCols(0); // the varied value is data, not a row number
    m_resultsGrid.SetLeftCol(0);
    for (int c = 0; c < 6; ++c) {
        m_resultsGrid.SetTextMatrix(0, c, headings[static_cast<size_t>(c)]);
        m_resultsGrid.SetTextMatrix(1, c, "");
    }
    GridAutoSizeColumns(m_resultsGrid);
}

std::vector<std::string> BhaSensitivityAnalysis::ResultRowNames() const {
    std::vector<std::string> names;
    for (const SensitivityResultSet& set : m_resultSets)
        names.push_back("Results Row " + FormatInt(set.parameterRow));
    return names;
}

void BhaSensitivityAnalysis::SelectResultRow(int entry) {
    if (entry < 0 || entry >= static_cast<int>(m_resultSets.size()))
        return;
    m_nSelected = entry;
    const SensitivityResultSet& set = m_resultSets[static_cast<size_t>(entry)];
    m_resultsGrid.SetRows(static_cast<int>(set.columns[0].size()));
    for (int c = 0; c < 6; ++c)
        for (size_t e = 0; e < set.columns[static_cast<size_t>(c)].size(); ++e)
            m_resultsGrid.SetTextMatrix(static_cast<int>(e), c, set.columns[static_cast<size_t>(c)][e]);
    GridAutoSizeColumns(m_resultsGrid);
    for (int c = 0; c < 6; ++c)
        GridSetColumnAlignment(m_resultsGrid, c);
}

void BhaSensitivityAnalysis::ShadeParameterRows() {
    for (int r = 1; r < m_paramGrid.Rows(); ++r) {
        const int index = ParameterIndex(m_paramGrid.TextMatrix(r, kSensName));
        for (int c = 1; c < kSensitivityColumns; ++c) {
            const bool varied = index >= 0 && c == kSensFirstInput + index;
            m_paramGrid.SetCellBackColorAt(r, c, varied ? kGridReadOnlyColor : kSensitivityWhite);
            if (varied)
                m_paramGrid.SetTextMatrix(r, c, "");
        }
    }
}

void BhaSensitivityAnalysis::OnParamAfterEdit(int row, int col) {
    if (col != kSensName && row >= 1 && !IsSensitivityNumber(m_paramGrid.TextMatrix(row, col)))
        m_paramGrid.SetTextMatrix(row, col, "0.0");
    GridKeepBlankRowMasked(m_paramGrid, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, kSensitivityMaxLastRow);
    GridRenumberRows(m_paramGrid);
    ShadeParameterRows();
    GridAutoSizeColumns(m_paramGrid);
    for (int c = 0; c < kSensitivityColumns; ++c)
        GridSetColumnAlignment(m_paramGrid, c);
}

void BhaSensitivityAnalysis::OnParamKey(int code) {
    GridModel& grid = m_paramGrid;
    if ((code == kGridCharBackspace || code == kGridKeyDelete) && grid.Row() >= 1) {
        if (grid.SelectionRight() - grid.SelectionLeft() + 1 >= grid.Cols() - 1) {
            GridDeleteSelectedRowsNoCount(grid);
        } else {
            GridClearSelection(grid);
            GridKeepBlankRowMasked(grid, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, kSensitivityMaxLastRow);
        }
        GridRenumberRows(grid);
    } else if (code == kGridCharCopy && grid.Row() >= 1) {
        GridCopySelection(grid);
    } else if (code == kGridCharPaste && grid.Row() >= 1) {
        GridPasteSelectionNoCount(grid, kSensitivityMaxLastRow);
        GridRenumberRows(grid);
    }
    GridAutoSizeColumns(grid);
    for (int c = 0; c < kSensitivityColumns; ++c)
        GridSetColumnAlignment(grid, c);
    ShadeParameterRows();
}

void BhaSensitivityAnalysis::OnResultsKey(int code) {
    if (code == kGridCharCopy)
        GridCopySelection(m_resultsGrid);
}

void BhaSensitivityAnalysis::Calculate() {
    ClearResults();
    const GridModel& grid = m_paramGrid;
    const std::string unit = RateUnit();
    bool complete = true;
    // Every named row is swept, also below an empty one, and its results are
    // labelled with its own row number.
    for (int row = 1; row < grid.Rows() && complete; ++row) {
        const std::string& name = grid.TextMatrix(row, kSensName);
        if (name.empty())
            continue;
        const auto number = [&](int col) { return CAtof(grid.TextMatrix(row, col)); };
        const std::vector<double> values = SensitivitySweep(number(kSensStart), number(kSensStop), number(kSensStep));
        if (values.empty()) {
            ShowMessage("Cannot calculate for zero iterations", kBhaAnalysisCaption);
            return;
        }
        const int index = ParameterIndex(name);
        if (index < 0)
            continue;
        SensitivityResultSet set;
        set.parameterRow = row;
        set.columns = {std::vector<std::string>{index == kSensInc ? "Inc (deg)"
                                                                  : grid.TextMatrix(0, kSensFirstInput + index)},
                       {"BUR ROT " + unit},
                       {"BUR SLIDE " + unit},
                       {"Toolface"},
                       {"WR ROT " + unit},
                       {"WR SLIDE " + unit}};
        // The inputs of each value, up to a top stabiliser larger than the
        // hole, which ends the calculation when its value's turn comes.
        const double toolFace = number(kSensToolFace);
        std::vector<SensitivityInputs> points;
        bool topStabTooLarge = false;
        for (double value : values) {
            std::array<double, 6> inputs{};
            for (int i = 0; i < 6; ++i)
                inputs[static_cast<size_t>(i)] = i == index ? value : number(kSensFirstInput + i);
            if (inputs[kSensTopStab] > inputs[kSensHole]) {
                topStabTooLarge = true;
                break;
            }
            SensitivityInputs in;
            in.diameterUnit = m_doc.m_nDiameterUnit;
            in.mudWeightUnit = m_doc.m_nMudWeightUnit;
            in.weightUnit = m_doc.m_nWeightUnit;
            in.lengthUnit = m_doc.m_nLengthUnit;
            in.mudWeight = m_doc.m_keptNumbers.Number(m_doc.m_drillStringPage.m_strMudWeight);
            in.holeSize = inputs[kSensHole];
            in.weightOnBit = inputs[kSensWob];
            in.bendAngle = inputs[kSensBend];
            in.toolFace = toolFace;
            in.unmodelledBendAngle = inputs[kSensBend];
            in.doglegSeverity = inputs[kSensDls];
            in.inclination = inputs[kSensInc];
            in.topStabiliserSize = inputs[kSensTopStab];
            points.push_back(in);
        }
        // Each point solved on its own into its own slot; taken in value order.
        struct PointOutcome {
            SensitivityResults rates;
            std::string messages;
            std::vector<std::string> errors;
        };
        std::vector<PointOutcome> outcomes(points.size());
        double previous = -1.0;
        const int count = static_cast<int>(points.size());
        const bool swept = ParallelInOrder(
            count, ParallelThreadCount(m_threads, count),
            [&](int k, int) {
                PointOutcome& o = outcomes[static_cast<size_t>(k)];
                m_engine(points[static_cast<size_t>(k)], &o.rates, &o.messages, &o.errors);
            },
            [&](int k) {
                const PointOutcome& o = outcomes[static_cast<size_t>(k)];
                for (const std::string& error : o.errors)
                    ShowMessage(error, kBhaAnalysisCaption);
                double r1 = o.rates.rotaryBuild, r2 = o.rates.slidingBuild, r3 = o.rates.rotaryWalk;
                double r4 = o.rates.slidingWalk;
                // A rate that jumps across zero by more than 3 deg/100 between
                // two neighbouring values is the solver settling on the
                // mirrored shape: it keeps the sign of the sequence. A top
                // stabiliser sweep may really turn a build assembly into a
                // drop assembly. The sliding rate is the motor's own yield
                // plus the rotary rate: only its rotary part turns with it.
                if (k >= 1 && index != kSensTopStab && ((r1 < 0.0 && previous > 0.0) || (r1 > 0.0 && previous < 0.0)) &&
                    std::fabs(r1 - previous) > 3.0) {
                    const double sign = SignOf(previous);
                    const double rotary = std::fabs(r1) * sign;
                    if (r2 != 0.0) {
                        // The walk turns with the build: both are the
                        // sliding rate split by the bit's walk angle.
                        const double turned = r2 + rotary - r1;
                        r4 *= turned / r2;
                        r2 = turned;
                    }
                    r1 = rotary;
                    r3 = std::fabs(r3) * sign;
                }
                previous = r1;
                if (!o.messages.empty()) {
                    ShowMessage(o.messages, kBhaAnalysisCaption);
                    return false;
                }
                // The sliding rates at the row's tool face, turned as the
                // BHA analysis turns them.
                const BhaSlideRates slide = BhaSlideAtToolFace({r2, r4}, toolFace);
                const std::array<double, 6> entry{values[static_cast<size_t>(k)], r1, slide.build,
                                                  toolFace, r3, slide.walk};
                for (size_t c = 0; c < 6; ++c)
                    set.columns[c].push_back(SensitivityText(entry[c]));
                return true;
            });
        if (!swept)
            return;
        if (topStabTooLarge) {
            ShowMessage("Error: Top Stab Size greater than hole size", kBhaAnalysisCaption);
            ClearResults();
            return;
        }
        m_resultSets.push_back(std::move(set));
    }
    SelectResultRow(0);
}

void BhaSensitivityAnalysis::StoreToProject() {
    std::string text;
    GridToCellText(text, m_paramGrid, 1, 1);
    if (text != m_doc.m_strAnalysisText)
        m_doc.m_bProjectSaved = 0;
    m_doc.m_strAnalysisText = text;
}

void BhaSensitivityAnalysis::Export(bool allLines, bool workbook) {
    if (m_nSelected < 0) {
        ShowMessage("Error: No Data Generated", kBhaAnalysisCaption);
        return;
    }
    std::vector<const SensitivityResultSet*> sets;
    if (allLines)
        for (const SensitivityResultSet& set : m_resultSets)
            sets.push_back(&set);
    else
        sets.push_back(&m_resultSets[static_cast<size_t>(m_nSelected)]);
    if (workbook) {
        const std::string path =
            UserInterface().AskSaveFileName("Save Report As", "Excel file (*.xlsx)|*.xlsx|", "", m_doc.m_strLastFolder);
        if (!path.empty())
            ExportWorkbook(sets, path);
        return;
    }
    const std::string path = UserInterface().AskSaveFileName("Save File As", "Text File (*.txt)|*.txt|All Files (*.*)|*.*|",
                                                             "", m_doc.m_strLastFolder);
    if (!path.empty())
        ExportText(sets, path, allLines);
}

void BhaSensitivityAnalysis::ExportText(const std::vector<const SensitivityResultSet*>& sets, const std::string& path,
                                        bool ruleAfterEach) {
    std::string text = "BHA Analyis Results\r\n" + kSensitivityRule + "\r\n";
    for (const SensitivityResultSet* set : sets) {
        for (size_t e = 0; e < set->columns[0].size(); ++e) {
            for (const auto& column : set->columns)
                text += (e < column.size() ? column[e] : std::string()) + "\t";
            text += "\r\n";
        }
        // Every block of an export of all rows ends with a rule line.
        if (ruleAfterEach)
            text += kSensitivityRule + "\r\n";
    }
    if (!ReplaceFileContents(path, Utf8ToWindows1252File(text)))
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not save output file, check file is not already open"),
                    kBhaAnalysisCaption);
}

bool BhaSensitivityAnalysis::ExportWorkbook(const std::vector<const SensitivityResultSet*>& sets,
                                            const std::string& path) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("BHA Analysis Report");
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    CellFormat* value = book.AddFormat();
    value->SetHorizontalAlign(HorizontalAlign::Centre);
    value->SetVerticalAlign(VerticalAlign::Distributed);
    value->SetBorder(kBorderThin);
    CellFormat* heading = book.AddFormat();
    heading->SetHorizontalAlign(HorizontalAlign::Centre);
    heading->SetVerticalAlign(VerticalAlign::Distributed);
    heading->SetBorder(kBorderThin);
    heading->SetFont(bold);
    CellFormat* title = book.AddFormat();
    title->SetHorizontalAlign(HorizontalAlign::Centre);
    title->SetVerticalAlign(VerticalAlign::Centre);
    title->SetFont(bold);
    if (sheet) {
        sheet->SetLandscape(true);
        sheet->SetPaper(9); // A4
        sheet->Merge(1, 1, 1, 6);
        sheet->WriteText(1, 1, "BHA Analysis Report", title);
        sheet->SetColumnWidth(0, 0, 8.0);
        sheet->SetColumnWidth(1, 6, 18.0);
        int row = 3;
        for (const SensitivityResultSet* set : sets) {
            const int p = set->parameterRow;
            if (p >= 1 && p < m_paramGrid.Rows() && !m_paramGrid.TextMatrix(p, kSensName).empty())
                for (int m = kSensFirstInput; m < kSensitivityColumns; ++m) {
                    sheet->WriteText(row, m - 5, m_paramGrid.TextMatrix(0, m), heading);
                    sheet->WriteNumber(row + 1, m - 5, CAtof(m_paramGrid.TextMatrix(p, m)), value);
                }
            row += 2;
            for (size_t e = 0; e < set->columns[0].size(); ++e, ++row)
                for (int c = 0; c < 6; ++c) {
                    const std::string& text = set->columns[static_cast<size_t>(c)][e];
                    if (e == 0)
                        sheet->WriteText(row, c + 1, text, heading);
                    else
                        sheet->WriteNumber(row, c + 1, CAtof(text), value);
                }
            ++row;
        }
    }
    return SaveAndOpenWorkbook(book, path, "Error: Could not save output file, check file is not already open", kBhaAnalysisCaption);
}

bool BhaSensitivityAnalysis::PrepareChart() {
    if (m_nSelected < 0) {
        ShowMessage("Error: No Data Generated", kBhaAnalysisCaption);
        return false;
    }
    const SensitivityResultSet& set = m_resultSets[static_cast<size_t>(m_nSelected)];
    std::string text;
    for (size_t e = 0; e < set.columns[0].size(); ++e) {
        for (const auto& column : set.columns)
            text += column[e] + "\t";
        text += "\r\n";
    }
    if (!ReplaceFileContents(m_doc.m_strBhaAnFile, Utf8ToWindows1252File(text))) {
        ShowMessage(FileSaveFailureMessage(m_doc.m_strBhaAnFile, "Error: Could not open output file"),
                    kBhaAnalysisCaption);
        return false;
    }
    ChartFormat& format = m_doc.m_chartFormats[31];
    format.m_strTitle = "BHA Analysis Results";
    format.m_strYAxisTitle = m_resultsGrid.TextMatrix(0, 0);
    format.m_strXAxisTitle = std::string("BUR Rates / WR Rates (") +
                             (m_doc.m_nLengthUnit == 3 ? "deg/30m" : "deg/100ft") + ")";
    return true;
}

bool BhaSensitivityAnalysis::ShowChart() {
    if (!PrepareChart())
        return false;
    BuildResultsChart(m_doc, m_doc.m_strBhaAnFile, &m_doc.m_chartFormats[31], m_doc.m_strBhaAnBmp);
    return true;
}

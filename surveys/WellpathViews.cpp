#include "surveys/WellpathViews.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "platform/ui/UserInterface.h"
#include "surveys/Tortuosity.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The first column free for the overlays of Add Series.
constexpr int kViewOverlayColumn = 7;

double CourseLengthUnit(const ProjectDocument& doc) { return doc.m_nLengthUnit == 3 ? 30.0 : 100.0; }

// One listing of a view: where its values go and how many stations it has.
struct ViewListing {
    const char* name;
    int yColumn;
    int xColumn;
    int points;
};

// Starts the record's data: one row of 50 empty headings.
void StartViewData(ChartFormat& record) { record.m_dataRows.assign(1, std::vector<std::string>(kChartDataCells)); }

// Declares series record `k` for a listing whose values are in place.
void DeclareViewSeries(ChartFormat& record, int k, const ViewListing& listing, bool firstBuild) {
    SetDataCell(record, 0, listing.xColumn, listing.name);
    DeclareSeries(record, k, listing.xColumn, listing.yColumn, firstBuild, 1);
    record.m_series[static_cast<size_t>(k)][ChartSeriesWord::kPointCount] = listing.points;
}

// The range of a plan or section view: from the smallest to the largest
// value written, 0 to 100 where that makes no sense; a step of about a
// fifteenth (10 where that is nothing).
void SetViewRange(ChartFormat& record, double max, double min, bool stepMustBePositive) {
    const double span = max - std::fabs(min);
    double step = std::trunc(std::fabs(span / 15.0));
    if ((max == 0.0 && min == 0.0) || min >= max || step >= std::fabs(span) || (stepMustBePositive && step <= 0.0)) {
        max = 100.0;
        min = 0.0;
    }
    if (step <= 0.0)
        step = 10.0;
    record.m_dXMax = record.m_dYMax = max;
    record.m_dXMin = record.m_dYMin = min;
    record.m_dXStep = record.m_dYStep = step;
    record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
    record.m_bYFlags[ChartAxisFlag::kAutoRange] = 0;
}

// Writes a value text and widens the range by its number (a text that is no
// number counts as 0).
void WriteViewValue(ChartFormat& record, int row, int column, const std::string& text, double& max, double& min) {
    SetDataCell(record, row, column, text);
    const double value = CAtof(text);
    max = std::max(max, value);
    min = std::min(min, value);
}

// Overlays, title prefix and the limit while drawn: the end of every view's record.
void FinishViewRecord(ProjectDocument& doc, ChartFormat& record) {
    int column = kViewOverlayColumn;
    AddLimitSeries(doc, record, column); // the overlays are drawn but not counted as the view's series
    record.m_strTitle = ChartTitlePrefix(doc) + record.m_strTitle;
    record.m_nExtra[ChartOption::kStoredLimit] = kNoStoredLimit;
}

const std::string& Text(const SurveyTable& table, size_t row, int column) {
    return SurveyTableText(table[row], column);
}

} // namespace

bool ShowViewRecord(ProjectDocument& doc, ChartFormat& record, const std::string& imageFile, bool equalScales,
                    const ReportPictureRequest& report) {
    ResultsChartWindowInputs inputs;
    inputs.format = &record;
    inputs.imageFile = imageFile;
    inputs.state.m_bEqualAspect = equalScales ? 1 : 0;
    inputs.report = report;
    ShowResultsChartWindow(doc, inputs);
    record.m_dataRows.clear();
    return inputs.edited;
}

bool ShownListing(const SurveyTable& table) { return table.size() >= 2 && HasCompleteSurveyStation(table); }

bool ShownRawListing(const SurveyTable& table) {
    for (size_t r = 1; r < table.size(); ++r)
        if (!Text(table, r, 1).empty())
            return true;
    return false;
}

void ComputePlotSurveys(const ProjectDocument& doc, NumericSurveyTable* stations, int last) {
    NumericSurveyTable& rows = *stations;
    last = std::min(last, static_cast<int>(rows.size()) - 1);
    ApplyTortuosity(doc.m_tortuosity, stations, last);
    if (last <= 1 || rows.size() < 3)
        return;
    const SurveysPageData& page = doc.m_surveysPage;
    const double vsAzimuth = CAtof(page.m_strVsAzimuth);
    const double originNorth = CAtof(page.m_strVsOriginNS);
    const double originEast = CAtof(page.m_strVsOriginEW);
    const double perLength = CourseLengthUnit(doc);
    // Rows 1 to `last` as stations, row 1 complete as it stands.
    std::vector<SurveyStation> path(static_cast<size_t>(last));
    for (int k = 1; k <= last; ++k) {
        const NumericSurveyRow& row = rows[static_cast<size_t>(k)];
        SurveyStation& station = path[static_cast<size_t>(k - 1)];
        station[kStationMd] = row[1];
        station[kStationInclination] = row[2];
        station[kStationAzimuth] = row[3];
        if (k == 1) {
            station[kStationTvd] = row[4];
            station[kStationNorth] = row[5];
            station[kStationEast] = row[6];
            station[kStationVerticalSection] = row[7];
        }
    }
    CSurveys().StepSurveyStations(path, originNorth, originEast, vsAzimuth, perLength);
    for (int k = 2; k <= last; ++k) {
        NumericSurveyRow& row = rows[static_cast<size_t>(k)];
        const SurveyStation& station = path[static_cast<size_t>(k - 1)];
        row[4] = station[kStationTvd];
        row[5] = station[kStationNorth];
        row[6] = station[kStationEast];
        row[7] = station[kStationVerticalSection];
    }
}

NumericSurveyTable PlotWellPlan(const ProjectDocument& doc, double step, int* count) {
    const SurveysPageData& page = doc.m_surveysPage;
    *count = 0;
    NumericSurveyTable rows;
    if (!ShownListing(page.m_wellPlan) || Text(page.m_wellPlan, 1, 1).empty())
        return rows;
    CSurveys engine;
    int last = 0;
    engine.ResampleSurveys(&page.m_wellPlan, &rows, &last, &step, 0, 1);
    if (rows.empty())
        return rows; // too long to resample: the engine has said so
    last = std::min(last, static_cast<int>(rows.size()) - 1);
    double azimuth = CAtof(page.m_strVsAzimuth);
    double originNorth = CAtof(page.m_strVsOriginNS);
    double originEast = CAtof(page.m_strVsOriginEW);
    std::string text;
    for (int k = 1; k <= last; ++k) {
        NumericSurveyRow& row = rows[static_cast<size_t>(k)];
        engine.CalcVerticalSection(text, &azimuth, &row[5], &row[6], &originNorth, &originEast);
        row[7] = CAtof(text);
    }
    // Every station, the deepest included, follows the tortuous hole.
    ComputePlotSurveys(doc, &rows, last);
    *count = last;
    return rows;
}

namespace {

// Where a plan or section view takes its values from: the actual and raw
// listings' text columns and the resampled plan's value columns (Y, X).
struct WellpathViewLayout {
    int actualY, actualX;
    int planY, planX;
    int rawY, rawX;
    int leastPlanStations;   // the plan is shown from this many stations
    bool pairsInListingOrder; // else the pairs are fixed: 1/4, 2/5, 3/6
    bool stepMustBePositive;  // a step of 0 also gives the default range
};

// The listings' values in the record's data rows and series records, and the
// range over all of them; returns the number of listings shown.
int FillWellpathView(ProjectDocument& doc, ChartFormat& record, const WellpathViewLayout& layout) {
    const SurveysPageData& page = doc.m_surveysPage;
    const bool firstBuild = record.m_bAutoScale == 1;
    StartViewData(record);
    int planCount = 0;
    const NumericSurveyTable plan = PlotWellPlan(doc, doc.m_dTndStepInterval, &planCount);

    double max = -99999.0, min = 99999.0;
    int shown = 0;
    const auto listingOf = [&](const char* name, int fixedPair, int points) {
        const int pair = layout.pairsInListingOrder ? shown + 1 : fixedPair;
        return ViewListing{name, pair, pair + 3, points};
    };
    const auto writeTexts = [&](const SurveyTable& table, const ViewListing& listing, int yText, int xText) {
        for (int i = 1; i <= listing.points; ++i) {
            WriteViewValue(record, i, listing.yColumn, Text(table, static_cast<size_t>(i), yText), max, min);
            WriteViewValue(record, i, listing.xColumn, Text(table, static_cast<size_t>(i), xText), max, min);
        }
        DeclareViewSeries(record, ++shown, listing, firstBuild);
    };
    if (ShownListing(page.m_actualSurveys))
        writeTexts(page.m_actualSurveys,
                   listingOf("Actual Surveys", 1, static_cast<int>(page.m_actualSurveys.size()) - 1), layout.actualY,
                   layout.actualX);
    if (planCount >= layout.leastPlanStations && planCount > 0) {
        const ViewListing listing = listingOf("Well Plan Surveys", 2, planCount);
        for (int i = 1; i <= planCount; ++i) {
            const NumericSurveyRow& row = plan[static_cast<size_t>(i)];
            WriteViewValue(record, i, listing.yColumn, FormatFixed(row[static_cast<size_t>(layout.planY)], 2), max, min);
            WriteViewValue(record, i, listing.xColumn, FormatFixed(row[static_cast<size_t>(layout.planX)], 2), max, min);
        }
        DeclareViewSeries(record, ++shown, listing, firstBuild);
    }
    if (ShownRawListing(page.m_rawSurveys))
        writeTexts(page.m_rawSurveys, listingOf("Raw Surveys", 3, static_cast<int>(page.m_rawSurveys.size()) - 1),
                   layout.rawY, layout.rawX);
    if (shown == 0) {
        record.m_dataRows.clear();
        return 0;
    }
    record.m_nSeriesCount = shown;
    SetViewRange(record, max, min, layout.stepMustBePositive);
    return shown;
}

} // namespace

int FillPlanViewRecord(ProjectDocument& doc, ChartFormat& record) {
    // North against east; the plan from two stations on.
    const int shown = FillWellpathView(doc, record, {5, 6, 5, 6, 21, 22, 2, false, false});
    if (shown == 0)
        return 0;
    const std::string unit = " (" + LengthUnitText(doc.m_nLengthUnit) + ")";
    record.m_nChartType = 13;
    record.m_strTitle = "Plan View";
    record.m_strXAxisTitle = "E/W" + unit;
    record.m_strYAxisTitle = "N/S" + unit;
    record.m_bYFlags[ChartAxisFlag::kInverted] = 0;
    FinishViewRecord(doc, record);
    return shown;
}

int FillSectionViewRecord(ProjectDocument& doc, ChartFormat& record) {
    // TVD against vertical section; the column pairs in listing order.
    const int shown = FillWellpathView(doc, record, {4, 7, 4, 7, 20, 23, 1, true, true});
    if (shown == 0)
        return 0;
    const std::string unitText = LengthUnitText(doc.m_nLengthUnit);
    record.m_nChartType = 12;
    record.m_strTitle = "Section View";
    // The metric title has always been written without the blank before "deg".
    record.m_strXAxisTitle = "V/S (" + unitText + ") @ " + doc.m_surveysPage.m_strVsAzimuth +
                             (doc.m_nLengthUnit == 3 ? "deg" : " deg");
    record.m_strYAxisTitle = "TVD (" + unitText + ")";
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    FinishViewRecord(doc, record);
    return shown;
}

int FillDoglegRecord(ProjectDocument& doc, ChartFormat& record) {
    const SurveysPageData& page = doc.m_surveysPage;
    const bool firstBuild = record.m_bAutoScale == 1;
    StartViewData(record);
    // The plan as designed, and the copy that gets the project's tortuosity.
    int planCount = 0;
    NumericSurveyTable plan;
    if (ShownListing(page.m_wellPlan) && !Text(page.m_wellPlan, 1, 1).empty()) {
        CSurveys engine;
        const double step = doc.m_dTndStepInterval;
        engine.ResampleSurveys(&page.m_wellPlan, &plan, &planCount, &step, 0, 1);
        planCount = plan.empty() ? 0 : std::min(planCount, static_cast<int>(plan.size()) - 1);
    }
    NumericSurveyTable tortuous = plan;
    ComputePlotSurveys(doc, &tortuous, planCount);

    const double courseLength = CourseLengthUnit(doc);
    const std::string unitText = LengthUnitText(doc.m_nLengthUnit);
    // Metric severities are per 30 m, and the title says so.
    record.m_strXAxisTitle = doc.m_nLengthUnit == 3 ? "Dogleg (Deg/30m)" : "Dogleg (Deg/100" + unitText + ")";
    record.m_strYAxisTitle = "MD (" + unitText + ")";

    CSurveys engine;
    int shown = 0;
    const auto severities = [&](const ViewListing& listing, auto stationOf, auto mdText) {
        SurveyStation previous;
        for (int i = 1; i <= listing.points; ++i) {
            const SurveyStation station = stationOf(i);
            SetDataCell(record, i, listing.yColumn, mdText(i));
            SetDataCell(record, i, listing.xColumn,
                        i == 1 ? "0.0" : FormatFixed(engine.CalcDoglegSeverity(previous, station, courseLength), 2));
            previous = station;
        }
        DeclareViewSeries(record, ++shown, listing, firstBuild);
    };
    const auto stationOfPlan = [](const NumericSurveyTable& rows) {
        return [&rows](int i) {
            SurveyStation s;
            const NumericSurveyRow& row = rows[static_cast<size_t>(i)];
            s[kStationMd] = row[1];
            s[kStationInclination] = row[2];
            s[kStationAzimuth] = row[3];
            return s;
        };
    };
    const auto mdOfPlan = [&plan](int i) { return FormatFixed(plan[static_cast<size_t>(i)][1], 2); };

    if (ShownListing(page.m_actualSurveys)) {
        const SurveyTable& actual = page.m_actualSurveys;
        severities(
            ViewListing{"Actual Surveys", 1, 4, static_cast<int>(actual.size()) - 1},
            [&actual](int i) {
                SurveyStation s;
                s[kStationMd] = CAtof(Text(actual, static_cast<size_t>(i), 1));
                s[kStationInclination] = CAtof(Text(actual, static_cast<size_t>(i), 2));
                s[kStationAzimuth] = CAtof(Text(actual, static_cast<size_t>(i), 3));
                return s;
            },
            [&actual](int i) { return Text(actual, static_cast<size_t>(i), 1); });
    }
    if (planCount > 1) {
        severities(ViewListing{"Well Plan", 2, 5, planCount}, stationOfPlan(plan), mdOfPlan);
        severities(ViewListing{"Well Plan + Tortuosity", 3, 6, planCount}, stationOfPlan(tortuous), mdOfPlan);
    }
    if (shown == 0) {
        record.m_dataRows.clear();
        return 0;
    }
    record.m_nSeriesCount = shown;
    record.m_nChartType = 14;
    record.m_strTitle = "Dogleg Comparison";
    record.m_bXFlags[ChartAxisFlag::kAutoRange] = 1;
    record.m_bYFlags[ChartAxisFlag::kAutoRange] = 1;
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    FinishViewRecord(doc, record);
    return shown;
}

namespace {

// Fills a copy of the view's record and shows it; with nothing to show, says
// so. The view is drawn afresh from the surveys each time, so looking at it
// changes nothing of the project: the record kept with the project takes
// what the window shows only when the engineer changed the chart there.
void RunWellpathView(ProjectDocument& doc, ChartFormat& record, int (*fill)(ProjectDocument&, ChartFormat&),
                     const char* nothingShown, const std::string& imageFile, bool equalScales) {
    ChartFormat shown = record;
    if (fill(doc, shown) == 0) {
        ShowMessage(nothingShown);
        return;
    }
    if (!ShowViewRecord(doc, shown, imageFile, equalScales))
        return;
    record = std::move(shown);
    doc.m_bProjectSaved = 0;
}

} // namespace

void OnPlanView(ProjectDocument& doc) {
    RunWellpathView(doc, doc.m_chartFormats[kPlanViewSlot], FillPlanViewRecord, "Error: No surveys entered",
                    doc.m_strPlanBmp, true);
}

void OnSectionView(ProjectDocument& doc) {
    RunWellpathView(doc, doc.m_chartFormats[kSectionViewSlot], FillSectionViewRecord, "Error: No surveys present",
                    doc.m_strSectBmp, true);
}

void OnDoglegChart(ProjectDocument& doc) {
    // A picture file of its own beside the others, deleted with them.
    ChartFormat& record = doc.m_chartFormats[kSharedChartSlot]; // a scratch slot, not kept with the project
    if (FillDoglegRecord(doc, record) == 0) {
        ShowMessage("Error: No dogleg data");
        return;
    }
    ShowViewRecord(doc, record, doc.m_strDoglegBmp, false);
}

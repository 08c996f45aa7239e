#include "reports/ReportChartTitles.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"

#include <string>

namespace {

// The unit texts of the report titles, spelt as the titles have always
// printed them ("tons" in titles, "Tons" on the overpull and WOB axes).
std::string TitleLengthText(int lengthUnit) {
    switch (lengthUnit) {
    case 1: return "ft";
    case 2: return "Usft";
    case 3: return "m";
    default: return {};
    }
}

std::string TitleWeightText(int weightUnit) {
    switch (weightUnit) {
    case 2: return "tons";
    case 3: return "kdaN";
    default: return "klbs";
    }
}

std::string AxisWeightText(int weightUnit) {
    switch (weightUnit) {
    case 1: return "klbs";
    case 2: return "Tons";
    case 3: return "kdaN";
    default: return {};
    }
}

std::string SurgeSwabPipeEnd(const EngineeringPageData& page) {
    return page.m_surgeSwabPipeCombo == 0 ? "Open ended" : "Close ended";
}

std::string SurgeSwabReference(const EngineeringPageData& page, const std::string& length) {
    if (page.m_bUserSurgeSwabDepth == 1)
        return "Ref: User Defined @ " + page.m_strSurgeSwabDepth + length;
    switch (page.m_surgeSwabRefCombo) {
    case 0: return "Ref: Bit";
    case 1: return "Ref: Shoe";
    case 2: return "Ref: Bottom Hole";
    default: return {};
    }
}

} // namespace

void SetReportChartTitles(ProjectDocument& doc) {
    const EngineeringPageData& page = doc.m_engineeringPage;
    const std::string p = ChartTitlePrefix(doc);
    const std::string l = TitleLengthText(doc.m_nLengthUnit);
    const std::string w = TitleWeightText(doc.m_nWeightUnit);
    const std::string wb = "(" + w + ")";
    const std::string r = l.empty() ? std::string() : l + "/hr";
    const std::string& hydDepth = page.m_strHydCalcDepth;
    const std::string& tndDepth = page.m_strTndCalcDepth;
    const std::string reaming = page.m_strTndRpm + "rpm & " + page.m_strPipeSpeed + l;

    auto title = [&doc](int slot, const std::string& text) -> ChartFormat& {
        ChartFormat& record = doc.m_chartFormats[static_cast<size_t>(slot)];
        record.m_strTitle = text;
        return record;
    };

    title(1, p + "Pump Pressures");
    title(2, p + "ECD's");
    title(3, p + "Surge & Swab - " + SurgeSwabPipeEnd(page) + " - " + SurgeSwabReference(page, l));
    title(4, p + "CCI Profile @ " + hydDepth + l);
    title(5, p + "Annular Velocity Profile @ " + hydDepth + l);
    title(6, p + "Cuttings % @ " + hydDepth + l + " ROP " + page.m_strHydRop + l + "/hr");
    title(10, p + "Hookloads").m_nChartType = 1;
    title(11, p + "Off Btm Tensions @ " + tndDepth + l).m_nChartType = 1;
    std::string onBottom = p + "On Btm Tensions @ " + tndDepth + l + " WOB " + page.m_strWobSlide + w;
    if (page.m_strWobSlide != page.m_strWobRotating)
        onBottom += " Slide, " + page.m_strWobRotating + w + " Rot";
    title(12, onBottom).m_nChartType = 1;
    title(13, p + "Drillers Torques");
    title(14, p + "Torque Snapshot @ " + tndDepth + l);
    title(15, p + "Reaming Hookloads @ " + reaming);
    title(16, p + "Reaming Torques @ " + reaming);
    title(17, p + "Pipe Stretch");
    title(18, p + "Pipe Twist");
    title(19, p + "Side Forces @ " + tndDepth + l).m_strXAxisTitle =
        p + "Sideforces " + wb + " / " + page.m_strSideForceLength + l;
    title(20, p + "Apparent Overpull Chart - " + page.m_strOverpull + w + " Actual Overpull");
    const std::string axisWeight = AxisWeightText(doc.m_nWeightUnit);
    ChartFormat& overpull = title(21, p + "Apparent Overpull Snapshot @ " + tndDepth + l);
    if (!axisWeight.empty()) {
        overpull.m_strXAxisTitle = "Apparent OP (" + axisWeight + ")";
        overpull.m_strYAxisTitle = "Actual OP (" + axisWeight + ")";
    }
    title(22, p + "Apparent WOB Chart - " + page.m_strWobSlide + w + " Actual WOB");
    ChartFormat& wob = title(23, p + "Apparent WOB Snapshot @ " + tndDepth + l);
    if (!axisWeight.empty()) {
        wob.m_strXAxisTitle = "Apparent WOB (" + axisWeight + ")";
        wob.m_strYAxisTitle = "Actual WOB (" + axisWeight + ")";
    }
    title(24, p + "Minimum Flowrate Required @ " + hydDepth + l);
    ChartFormat& wear = title(25, p + "Casing Wear @ " + tndDepth + l + " Wear Factor:" + page.m_strCasingWearFactor +
                                      " ROP:" + page.m_strTndRop + r + " RPM:" + page.m_strTndRpm);
    // Without a penetration rate the wear is given per 100 hours of rotation.
    wear.m_strXAxisTitle = doc.m_nDiameterUnit == 1 ? "Casing Wear (in)" : "Casing Wear (mm)";
    if (CAtof(page.m_strTndRop) == 0.0)
        wear.m_strXAxisTitle += "/100hrs";
    title(26, p + "Drill String Fatigue Prediction @ " + tndDepth + l);
}

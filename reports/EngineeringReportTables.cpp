#include "reports/EngineeringReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// The name of a hole-section type code; a text that is no code from 0 to 5
// prints as it is.
std::string SectionTypeName(const std::string& cell) {
    double code = 0.0;
    if (ParseWholeDouble(cell, code) && code >= 0.0 && code <= 5.0 && code == std::floor(code))
        return kHoleSectionTypeNames[static_cast<size_t>(code)];
    return cell;
}

// The hydraulics model the engineering page has chosen; no choice prints empty.
std::string HydraulicsModelName(int index) {
    static const std::array<const char*, 4> kModels{"Bingham", "Power Law", "Herschel Buckley", "Robertson Stiff"};
    return index >= 0 && index < static_cast<int>(kModels.size()) ? kModels[static_cast<size_t>(index)] : "";
}

std::string SurgeSwabReferenceName(int index) {
    return index == 0 ? "Bit" : index == 1 ? "Shoe" : "Bottom Hole";
}

ReportTableCall StackedTable(std::string title, double y, int breakFlag, const ReportPageFurniture& furniture) {
    ReportTableCall call;
    call.title = std::move(title);
    call.y0 = y;
    call.breakFlag = breakFlag;
    call.furniture = ReportPageFurniture{furniture.logoFlag, 0, 0, ""};
    return call;
}

void FinishSpan(ReportTableCall& call, int lastColumn) {
    call.span = {0, static_cast<int>(call.cells.size()) - 1, 0, lastColumn};
}

} // namespace

std::vector<ReportTableCall> ReportEngineeringParameterCalls(const ProjectDocument& project,
                                                             const ReportPageFurniture& furniture, int mode) {
    const DrillStringPageData& fluids = project.m_drillStringPage;
    const EngineeringPageData& page = project.m_engineeringPage;
    std::vector<ReportTableCall> calls;

    // Well geometry: a row prints only when its type, MD and ID are filled.
    const GridModel& geometry = fluids.m_wellGeometryGrid;
    ReportTableCall well;
    well.title = "Well Geometry";
    well.breakFlag = 0;
    well.furniture = furniture;
    well.columnWidths = {0.5, 3.0, 1.5, 1.5, 1.5};
    for (int r = 0; r < geometry.Rows(); ++r) {
        std::vector<std::string> row(5);
        const std::string& type = geometry.TextMatrix(r, kGeometryColType);
        if (!type.empty() && !geometry.TextMatrix(r, kGeometryColMd).empty() &&
            !geometry.TextMatrix(r, kGeometryColId).empty()) {
            row[1] = r == 0 ? type : SectionTypeName(type);
            row[2] = geometry.TextMatrix(r, kGeometryColMd);
            row[3] = geometry.TextMatrix(r, kGeometryColTvd);
            row[4] = geometry.TextMatrix(r, kGeometryColId);
        }
        well.cells.push_back(std::move(row));
    }
    FinishSpan(well, 4);
    calls.push_back(std::move(well));
    double y = 6.0 + 0.5 * (geometry.Rows() - 1);

    // The eight rheometer rows side by side.
    const GridModel& rheometer = fluids.m_rheometerGrid;
    ReportTableCall dial = StackedTable("Dial Readings", y, 0, furniture);
    dial.cells = {std::vector<std::string>(9), std::vector<std::string>(9)};
    for (int r = 0; r < 8; ++r) {
        dial.cells[0][static_cast<size_t>(r) + 1] = rheometer.TextMatrix(r, 0);
        dial.cells[1][static_cast<size_t>(r) + 1] = rheometer.TextMatrix(r, 1);
    }
    dial.columnWidths = {0.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
    FinishSpan(dial, 8);
    calls.push_back(std::move(dial));
    y += 2.5;

    const std::string cuttingsUnit = project.m_nDiameterUnit == 1 ? "in" : "mm";
    ReportTableCall mud = StackedTable("Mud & Cutting Properties", y, 0, furniture);
    mud.cells = {{"", fluids.m_strMudWeightLabel + ":", "PV:", std::string("YP (") + kYieldPointUnitText + "):", "Cuttings " + fluids.m_strCuttingsDensityLabel + ":",
                  "Cuttings diameter " + cuttingsUnit + ":", "Cuttings thickness " + cuttingsUnit + ":"},
                 {"", fluids.m_strMudWeight, fluids.m_strPlasticViscosity, fluids.m_strYieldPoint,
                  fluids.m_strCuttingsDensity, fluids.m_strCuttingsDiameter, fluids.m_strCuttingsThickness}};
    mud.columnWidths = {0.5, 3.0, 1.0, 3.0, 3.5, 3.5, 3.5};
    FinishSpan(mud, 6);
    calls.push_back(std::move(mud));
    y += 2.5;

    ReportTableCall parameters;
    parameters.furniture = furniture;
    if (mode == 0) {
        // Added fluids, flow rates and trip speeds row by row, each grid's
        // heading in row 0; a shorter list leaves its cells empty.
        const GridModel& added = fluids.m_additionalFluidsGrid;
        ReportTableCall lists = StackedTable("Flow Rates & Trip Speeds", y, 1, furniture);
        const int lastRow = std::max({added.Rows() - 1 > 0 ? added.Rows() - 1 : 0, page.m_flowRateGrid.Rows() - 1,
                                      page.m_tripSpeedGrid.Rows() - 1, 0});
        for (int r = 0; r <= lastRow; ++r)
            lists.cells.push_back({"", added.TextMatrix(r, 1), added.TextMatrix(r, 2), page.m_flowRateGrid.TextMatrix(r, 1),
                                   page.m_tripSpeedGrid.TextMatrix(r, 1)});
        lists.columnWidths = {0.5, 2.0, 2.0, 3.0, 3.5};
        FinishSpan(lists, 4);
        calls.push_back(std::move(lists));

        parameters.title = "Hydraulics Parameters";
        parameters.cells = {{"", "Hydraulics Model", "Surge & Swab", page.m_strHydCalcDepthLabel, "S&S Ref", "ROP", "RPM",
                             "ECD Adj", "Sea water dens", "SPP SF (%)"},
                            {"", HydraulicsModelName(page.m_hydraulicsModelCombo),
                             page.m_surgeSwabPipeCombo == 0 ? "Open Ended" : "Close Ended", page.m_strHydCalcDepth,
                             SurgeSwabReferenceName(page.m_surgeSwabRefCombo), page.m_strHydRop, page.m_strHydRpm,
                             page.m_strEcdAdjust, page.m_strSeaWaterDensity, FormatFixed(project.m_dPumpSafetyFactor, 2)}};
        parameters.columnWidths = {0.5, 3.0, 2.5, 2.5, 2.0, 1.5, 1.5, 2.0, 2.5, 1.5};
    } else {
        const GridModel& factors = page.m_frictionFactorGrid;
        ReportTableCall lists = StackedTable("Friction Factors", y, 1, furniture);
        for (int r = 0; r < factors.Rows(); ++r)
            lists.cells.push_back({"", factors.TextMatrix(r, 1), factors.TextMatrix(r, 2), "", ""});
        lists.columnWidths = {0.5, 2.0, 2.0, 1.0, 3.5};
        FinishSpan(lists, 4);
        calls.push_back(std::move(lists));

        parameters.title = "Torque and Drag Parameters";
        parameters.cells = {{"", "Depth", "RPM", "Pipe Speed", "WOB Rot", "Block Weight", "BW PU", "BW SO", "Bit Torque",
                             "Side Force Units"},
                            {"", page.m_strTndCalcDepth, page.m_strTndRpm, page.m_strPipeSpeed, page.m_strWobRotating,
                             page.m_strBlockWeight, page.m_strPickUpWeight, page.m_strSlackOffWeight, page.m_strBitTorque,
                             page.m_strSideForceLength}};
        parameters.columnWidths = {0.5, 2.0, 0.8, 3.0, 1.5, 2.8, 2.2, 2.2, 3.2, 1.8};
    }
    FinishSpan(parameters, 9);
    calls.push_back(std::move(parameters));
    return calls;
}

void WriteReportEngineeringParameters(PrintDocument& document, const ProjectDocument& project,
                                      const ReportPageFurniture& furniture, int mode) {
    std::vector<ReportTableCall> calls = ReportEngineeringParameterCalls(project, furniture, mode);
    const int pagesBefore = document.PageCount();
    const int pageBefore = document.CurrentPage();
    WriteReportTableCall(document, project, calls[0]);
    // The dial readings, the mud table and the start of the list table lie
    // within 5.0 below the dial readings' top. Under a geometry table that
    // stayed on its page they stand where the rows put them; after one that
    // ran over they follow its last row on the page it ended on (2.25 below
    // it, the gap the short table leaves), and when they would not fit above
    // the break line they start a page of their own.
    const double stackTop = calls[1].y0;
    double newTop = stackTop;
    if (document.PageCount() != pagesBefore || document.CurrentPage() != pageBefore) {
        double lastRowTop = document.TopMargin();
        for (const PrintObject& object : document.Pages()[static_cast<size_t>(document.CurrentPage() - 1)].objects)
            if (object.kind == PrintObjectKind::Text && object.rect.top < document.BottomMargin())
                lastRowTop = std::max(lastRowTop, object.rect.top);
        newTop = lastRowTop + 2.25;
    }
    if (newTop + 5.0 > document.BottomMargin() - 1.0) {
        document.PageBreak();
        newTop = 3.0;
    }
    for (size_t i = 1; i + 1 < calls.size(); ++i)
        calls[i].y0 += newTop - stackTop;
    for (size_t i = 1; i < calls.size(); ++i)
        WriteReportTableCall(document, project, calls[i]);
}

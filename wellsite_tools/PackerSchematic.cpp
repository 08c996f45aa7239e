#include "wellsite_tools/PackerSchematic.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ChartAnnotationCodes.h"
#include "charts/FixedLookChart.h"
#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "input/GridRecordReaders.h"

#include <algorithm>

namespace {

constexpr double kPackerBoxReach = 1000.0;

struct PackerOutlinePoint {
    double md;
    double radius;
    ChartColour colour;
};

// The points as a line at +radius and its mirror at -radius.
void AddMirroredOutline(ChartSettings& chart, int& counter, const std::vector<PackerOutlinePoint>& points) {
    for (double side : {1.0, -1.0})
        for (std::size_t k = 0; k < points.size(); ++k)
            AddChartAnnotation(chart, counter, k == 0 ? kAnnotationLineStart : kAnnotationLineTo, points[k].md,
                               side * points[k].radius, points[k].colour, {});
}

bool IsUndrawnSection(const HoleSection& section) {
    return section.m_strTypeName == "Air Gap" || section.m_strTypeName == "Open Water";
}

} // namespace

double DeepestSectionMd(const std::vector<HoleSection>& sections) {
    double deepest = 0.0;
    for (const HoleSection& section : sections)
        deepest = std::max(deepest, section.m_dBottomDepth);
    return deepest;
}

ChartSettings BuildPackerSchematic(const std::vector<HoleSection>& sections,
                                   const std::vector<StringComponent>& components, int lengthUnit, int diameterUnit,
                                   ChartColour sectionColour) {
    ChartSettings chart = FixedLookChart();
    chart.title = "Well Schematic";
    chart.subtitle = "";
    chart.xAxis.title = lengthUnit == 1 ? "MD (ft)" : lengthUnit == 2 ? "MD (Usft)" : "MD (m)";
    chart.yAxis.title = diameterUnit == 2 ? "OD (mm)" : "OD (in)";
    // The chart plots no data: two empty series, kept out of the legend.
    for (ChartColour colour : {0xE60000FFu, 0xE6FF0000u}) {
        chart.series.push_back(MissingPointsSeries("", colour, 0, 1));
        chart.series.back().shown = false;
    }

    const bool riser = std::any_of(sections.begin(), sections.end(),
                                   [](const HoleSection& s) { return s.m_strTypeName == "Riser"; });
    struct DrawnSection {
        double top;
        double bottom;
        double radius;
        std::string label;
    };
    std::vector<PackerOutlinePoint> outline;
    std::vector<DrawnSection> drawn;
    double runningMd = 0.0;
    double previousDepth = 0.0;
    double largestRadius = 0.0;
    for (const HoleSection& section : sections) {
        const double length = section.m_dBottomDepth - previousDepth;
        previousDepth = section.m_dBottomDepth;
        const double top = runningMd;
        runningMd += length;
        if (IsUndrawnSection(section))
            continue;
        const double radius = section.m_dInnerDiameter / 2.0;
        const ChartColour colour = section.m_strTypeName == "Open Hole" ? kChartBlack : sectionColour;
        outline.push_back({top, radius, colour});
        outline.push_back({runningMd, radius, colour});
        drawn.push_back({top, runningMd, radius,
                         FormatFixed(section.m_dInnerDiameter, 3) + " " + section.m_strTypeName});
        largestRadius = std::max(largestRadius, radius);
    }

    int counter = 0;
    AddMirroredOutline(chart, counter, outline);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnSection& s = drawn[i];
        const ChartColour box = i == 0 && riser ? kPackerRiserFirstColour : sectionColour;
        AddRectAnnotation(chart, box, counter, {}, s.top, s.bottom, s.radius, kPackerBoxReach);
        AddRectAnnotation(chart, box, counter, {}, s.top, s.bottom, -s.radius, -kPackerBoxReach);
        AddChartAnnotation(chart, counter, kAnnotationText, s.bottom, s.radius, kChartBlack, s.label);
    }
    const double deepest = outline.empty() ? 0.0 : outline.back().md;
    if (!drawn.empty()) {
        const double radius = drawn.back().radius;
        AddChartAnnotation(chart, counter, kAnnotationLineStart, deepest, radius, kChartBlack, {});
        AddChartAnnotation(chart, counter, kAnnotationLineTo, deepest, -radius, kChartBlack, {});
        AddRectAnnotation(chart, sectionColour, counter, {}, deepest + 0.1, deepest + kPackerBoxReach,
                          kPackerBoxReach, -kPackerBoxReach);
    }

    // The string from the surface down: the grid's last row first.
    std::vector<PackerOutlinePoint> string;
    double stringMd = 0.0;
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const double radius = it->m_dValues[StringComponent::kId] / 2.0;
        string.push_back({stringMd, radius, kPackerStringColour});
        stringMd += it->m_dValues[StringComponent::kLength];
        string.push_back({stringMd, radius, kPackerStringColour});
        largestRadius = std::max(largestRadius, radius);
    }
    AddMirroredOutline(chart, counter, string);

    if (!outline.empty()) {
        chart.xAxis.autoRange = false;
        chart.xAxis.min = outline.front().md;
        chart.xAxis.max = 1.05 * deepest;
    }
    if (largestRadius > 0.0) {
        chart.yAxis.autoRange = false;
        chart.yAxis.min = -1.5 * largestRadius;
        chart.yAxis.max = 1.5 * largestRadius;
    }
    return chart;
}

ChartSettings DrawPackerWellSchematic(ProjectDocument& doc, ChartColour sectionColour) {
    const std::vector<HoleSection> sections = ReadHoleSections(doc);
    if (CAtof(doc.m_cementingPage.m_strStringDepth) == 0.0) {
        doc.m_cementingPage.m_strStringDepth = FormatFixed(DeepestSectionMd(sections), 2);
        doc.m_bProjectSaved = 0;
        RefreshCementingPage(doc);
    }
    return BuildPackerSchematic(sections, ReadStringComponents(doc), doc.m_nLengthUnit, doc.m_nDiameterUnit,
                                sectionColour);
}
